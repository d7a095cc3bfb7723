// SPDX-License-Identifier: GPL-3.0-or-later
#include "vfo_lauf.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

PtyPaar::PtyPaar() {
  char name[256];
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    throw std::runtime_error("openpty failed");
  }
  slavePfad_ = name;
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

PtyPaar::~PtyPaar() {
  masterSchliessen();
  if (slave_ >= 0) close(slave_);
}

void PtyPaar::masterSchliessen() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

int PtyPaar::geschwindigkeit() const {
  termios t{};
  tcgetattr(slave_, &t);
  switch (cfgetospeed(&t)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    default: return -1;
  }
}

std::vector<std::uint8_t> PtyPaar::lesen(std::size_t anzahl, std::chrono::milliseconds frist) {
  std::vector<std::uint8_t> bytes;
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (bytes.size() < anzahl) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        ende - std::chrono::steady_clock::now());
    if (rest.count() <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(rest.count())) <= 0) break;
    std::uint8_t puffer[256];
    const ssize_t n = read(master_, puffer, std::min(sizeof puffer, anzahl - bytes.size()));
    if (n <= 0) break;
    bytes.insert(bytes.end(), puffer, puffer + n);
  }
  return bytes;
}

std::vector<std::uint8_t> PtyPaar::alles(std::chrono::milliseconds frist) {
  std::vector<std::uint8_t> bytes;
  for (;;) {
    auto teil = lesen(4096, frist);
    if (teil.empty()) return bytes;
    bytes.insert(bytes.end(), teil.begin(), teil.end());
  }
}

namespace {

std::filesystem::path neuerOrdner(const std::filesystem::path& in) {
  std::string muster = (in / "vfo-e2e-XXXXXX").string();
  if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return muster;
}

}  // namespace

TempOrdner::TempOrdner() : pfad_(neuerOrdner(std::filesystem::temp_directory_path())) {}

TempOrdner::TempOrdner(FuerAlle) : pfad_(neuerOrdner("/tmp")) {
  std::filesystem::permissions(pfad_, static_cast<std::filesystem::perms>(0755));
}

TempOrdner::~TempOrdner() {
  std::error_code fehler;
  std::filesystem::remove_all(pfad_, fehler);
}

namespace {

[[noreturn]] void kindFehler(const char* was) {
  perror(was);
  _exit(126);
}

// In the child: a private mount namespace with the pty slaves over
// /dev/ttyS0..3. Where a ttyS node is missing, a tmpfs over /dev takes the
// nodes the program needs and empty files to mount the slaves on.
void portsEinhaengen(const std::array<PtyPaar, 4>& ports) {
  if (unshare(CLONE_NEWNS) != 0) kindFehler("unshare");
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) kindFehler("mount private");
  bool alleDa = true;
  for (int n = 0; n < 4; ++n) {
    alleDa = alleDa && access(("/dev/ttyS" + std::to_string(n)).c_str(), F_OK) == 0;
  }
  if (!alleDa) {
    // Lay a tmpfs over /dev and bind back, through a descriptor of the real
    // /dev, the nodes the program needs, plus empty files for the slaves.
    const int echt = open("/dev", O_PATH | O_DIRECTORY);
    if (echt < 0) kindFehler("open /dev");
    const std::string quelle = "/proc/self/fd/" + std::to_string(echt) + "/";
    if (mount("tmpfs", "/dev", "tmpfs", 0, "mode=755") != 0) kindFehler("tmpfs /dev");
    for (const char* knoten : {"null", "zero", "urandom", "random", "tty", "ptmx"}) {
      const std::string ziel = std::string("/dev/") + knoten;
      close(open(ziel.c_str(), O_CREAT | O_WRONLY, 0666));
      mount((quelle + knoten).c_str(), ziel.c_str(), nullptr, MS_BIND, nullptr);
    }
    for (const char* ordner : {"pts", "shm"}) {
      const std::string ziel = std::string("/dev/") + ordner;
      mkdir(ziel.c_str(), 0755);
      mount((quelle + ordner).c_str(), ziel.c_str(), nullptr, MS_BIND | MS_REC, nullptr);
    }
    close(echt);
    for (int n = 0; n < 4; ++n) {
      close(open(("/dev/ttyS" + std::to_string(n)).c_str(), O_CREAT | O_WRONLY, 0660));
    }
  }
  for (int n = 0; n < 4; ++n) {
    const std::string ziel = "/dev/ttyS" + std::to_string(n);
    if (mount(ports[static_cast<std::size_t>(n)].slavePfad().c_str(), ziel.c_str(), nullptr,
              MS_BIND, nullptr) != 0) {
      kindFehler("bind pty");
    }
  }
}

}  // namespace

VfoLauf::VfoLauf(std::array<PtyPaar, 4>& ports, const Optionen& optionen) {
  const std::string programm = vfoProgramm().string();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ != 0) return;

  portsEinhaengen(ports);
  for (const auto& zeile : optionen.vorbereitung) {
    if (std::system(zeile.c_str()) != 0) kindFehler(zeile.c_str());
  }
  if (chdir(optionen.arbeitsordner.c_str()) != 0) kindFehler("chdir");
  if (optionen.konfiguration) {
    setenv("XDG_CONFIG_HOME",
           optionen.konfiguration->empty() ? "/nonexistent/vfo-e2e" : optionen.konfiguration->c_str(), 1);
  }
  for (const auto& [datei, ziel] : {std::pair{&optionen.ausgabe, 1}, {&optionen.fehlerausgabe, 2}}) {
    if (datei->empty()) continue;
    const int fd = open(datei->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, ziel) < 0) kindFehler("umleiten");
    close(fd);
  }
  if (optionen.ohneAnzeige) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  } else if (optionen.display.empty()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", optionen.display.c_str(), 1);
  }
  std::vector<char*> argv{const_cast<char*>("vfo")};
  for (const auto& a : optionen.argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(programm.c_str(), argv.data());
  kindFehler("exec vfo");
}

VfoLauf::~VfoLauf() {
  if (pid_ > 0 && !beendet_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> VfoLauf::ende(std::chrono::milliseconds frist) {
  const auto schluss = std::chrono::steady_clock::now() + frist;
  do {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      beendet_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < schluss);
  return std::nullopt;
}

long VfoLauf::toeten() {
  if (beendet_) return 0;
  kill(pid_, SIGKILL);
  int status = 0;
  rusage nutzung{};
  wait4(pid_, &status, 0, &nutzung);
  beendet_ = true;
  return nutzung.ru_maxrss;
}

int VfoLauf::imNamensraum(const std::string& zeile) const {
  const std::string namensraum = "/proc/" + std::to_string(pid_) + "/ns/mnt";
  const pid_t kind = fork();
  if (kind < 0) throw std::runtime_error("fork failed");
  if (kind == 0) {
    const int fd = open(namensraum.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || setns(fd, CLONE_NEWNS) != 0) kindFehler("setns");
    const int status = std::system(zeile.c_str());
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
  }
  int status = 0;
  waitpid(kind, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path vfoProgramm() {
  const char* pfad = std::getenv("VFO_PROGRAMM");
  return pfad != nullptr ? pfad : VFO_PROGRAMM;
}

std::vector<std::uint8_t> dateiInhalt(const std::filesystem::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void dateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}
