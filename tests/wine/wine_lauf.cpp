// SPDX-License-Identifier: GPL-3.0-or-later
#include "wine_lauf.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kOrdner = VFO_WINE_ORDNER;
const std::string kProtokoll = kOrdner + "/wine-stderr.log";
const char* const kWine = "/usr/lib/wine/wine64";
// How often a program that Wine does not start is started before the test
// fails.
constexpr int kVersuche = 3;

[[noreturn]] void systemFehler(const std::string& was) {
  throw std::system_error(errno, std::generic_category(), was);
}

// This process's environment without what would steer Wine elsewhere (a
// display, another prefix, its debug output), plus the run's display and
// ours.
std::vector<std::string> umgebungFuerWine(const std::vector<std::string>& dazu) {
  static const char* const kWeg[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "WINEPREFIX=",
                                     "WINEDEBUG=", "WINEDLLOVERRIDES="};
  std::vector<std::string> umgebung;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string eintrag = *e;
    if (std::none_of(std::begin(kWeg), std::end(kWeg),
                     [&](const char* weg) { return eintrag.starts_with(weg); })) {
      umgebung.push_back(eintrag);
    }
  }
  umgebung.push_back("WINEPREFIX=" + kOrdner + "/praefix");
  umgebung.push_back("WINEDEBUG=-all");
  umgebung.push_back("DISPLAY=" + wineAnzeige());
  umgebung.insert(umgebung.end(), dazu.begin(), dazu.end());
  return umgebung;
}

std::vector<char*> zeiger(std::vector<std::string>& texte) {
  std::vector<char*> z;
  for (auto& t : texte) z.push_back(t.data());
  z.push_back(nullptr);
  return z;
}

// A run that ended with an error and printed nothing.
bool nichtGestartet(const std::optional<int>& status, const std::string& ausgabe) {
  return status.value_or(0) != 0 && ausgabe.empty();
}

// What the file got from stelle on: its last 2000 characters at the most.
std::string zuwachs(const std::string& datei, std::uintmax_t stelle) {
  std::ifstream f(datei, std::ios::binary);
  f.seekg(static_cast<std::streamoff>(stelle));
  std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  if (text.empty()) return "(nothing)";
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

}  // namespace

WineProgramm::WineProgramm(const std::vector<std::string>& argumente, const std::string& ordner,
                           const std::vector<std::string>& umgebung,
                           const std::string& fehlerDatei) {
  // Wine's services, started by the first program, live on and inherit its
  // descriptors: the output goes to a file, not to a pipe that would then
  // never see its end, and nothing else of this process is passed on.
  std::string ausgabeName = (fs::temp_directory_path() / "vfo-wine-ausgabe.XXXXXX").string();
  ausgabe_ = ::mkostemp(ausgabeName.data(), O_CLOEXEC);
  if (ausgabe_ < 0) systemFehler("mkostemp");
  ::unlink(ausgabeName.c_str());
  const int fehler = ::open(fehlerDatei.empty() ? kProtokoll.c_str() : fehlerDatei.c_str(),
                            O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const int nichts = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fehler < 0 || nichts < 0) systemFehler("open");

  std::vector<std::string> args = {kWine};
  args.insert(args.end(), argumente.begin(), argumente.end());
  std::vector<std::string> env = umgebungFuerWine(umgebung);
  const auto argv = zeiger(args);
  const auto envp = zeiger(env);

  pid_ = ::fork();
  if (pid_ < 0) systemFehler("fork");
  if (pid_ == 0) {
    if (::dup2(nichts, 0) < 0 || ::dup2(ausgabe_, 1) < 0 || ::dup2(fehler, 2) < 0) ::_exit(126);
    ::close_range(3, ~0U, 0);
    if (::chdir(ordner.c_str()) != 0) ::_exit(125);
    ::execve(kWine, argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(nichts);
  ::close(fehler);
}

WineProgramm::~WineProgramm() {
  if (!beendet_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ::close(ausgabe_);
}

std::optional<int> WineProgramm::ende(std::chrono::milliseconds frist) {
  const auto schluss = std::chrono::steady_clock::now() + frist;
  while (!beendet_) {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r < 0 && errno != EINTR) systemFehler("waitpid");
    if (r == pid_) {
      beendet_ = true;
      if (WIFEXITED(status)) status_ = WEXITSTATUS(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= schluss) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string WineProgramm::ausgabe() const {
  std::string text;
  char block[4096];
  for (off_t stelle = 0;;) {
    const ssize_t n = ::pread(ausgabe_, block, sizeof block, stelle);
    if (n <= 0) break;
    text.append(block, static_cast<std::size_t>(n));
    stelle += n;
  }
  return text;
}

std::unique_ptr<WineProgramm> beharrlichStarten(const std::vector<std::string>& argumente,
                                                const std::vector<std::string>& umgebung,
                                                std::chrono::milliseconds frist,
                                                const std::function<bool()>& bis) {
  using namespace std::chrono_literals;
  std::error_code keineGroesse;
  const std::uintmax_t protokollVorher = fs::file_size(kProtokoll, keineGroesse);
  for (int versuch = 1;; ++versuch) {
    auto programm = std::make_unique<WineProgramm>(argumente, fs::current_path().string(), umgebung);
    const auto schluss = std::chrono::steady_clock::now() + frist;
    while (!(bis && bis()) && !programm->ende(0ms) && std::chrono::steady_clock::now() < schluss) {
      std::this_thread::sleep_for(20ms);
    }
    const std::optional<int> status = programm->ende(0ms);
    if (!nichtGestartet(status, programm->ausgabe())) return programm;
    if (versuch == kVersuche) {
      ADD_FAILURE() << "Wine did not start " << argumente.front() << ": wine64 ended with exit code "
                    << *status << " and printed nothing, " << kVersuche
                    << " times; wine-stderr.log meanwhile:\n"
                    << zuwachs(kProtokoll, keineGroesse ? 0 : protokollVorher);
      return programm;
    }
  }
}

WineLauf windowsTestsLaufen(const std::string& filter, const std::vector<std::string>& umgebung) {
  const auto programm = beharrlichStarten({VFO_WINDOWS_TESTPROGRAMM, "--gtest_filter=" + filter},
                                          umgebung, std::chrono::hours(1));
  WineLauf lauf;
  lauf.status = programm->ende(std::chrono::milliseconds(0)).value_or(-1);
  lauf.ausgabe = programm->ausgabe();
  return lauf;
}

bool bestanden(const WineLauf& lauf, const std::string& test) {
  return lauf.status == 0 && lauf.ausgabe.find("[       OK ] " + test + " (") != std::string::npos;
}

void comVerweisen(int nummer, const std::string& pfad) {
  const fs::path link = fs::path(kOrdner) / "ports" / ("com" + std::to_string(nummer));
  const fs::path neu = link.string() + ".neu";
  fs::remove(neu);
  fs::create_symlink(pfad, neu);
  fs::rename(neu, link);
  if (nummer <= 4) return;
  const fs::path dos = fs::path(kOrdner) / "praefix" / "dosdevices" / ("com" + std::to_string(nummer));
  std::error_code fehler;
  if (fs::read_symlink(dos, fehler) == link) return;
  fs::remove(dos);
  fs::create_symlink(link, dos);
}

void comEntfernen(int nummer) {
  fs::remove(fs::path(kOrdner) / "ports" / ("com" + std::to_string(nummer)));
}

std::string appData() {
  for (const auto& benutzer : fs::directory_iterator(laufwerkC() + "/users")) {
    if (benutzer.path().filename() != "Public" && benutzer.is_directory() && !benutzer.is_symlink()) {
      return (benutzer.path() / "AppData" / "Roaming").string();
    }
  }
  throw std::runtime_error("no user in " + laufwerkC() + "/users");
}

std::string wineAnzeige() {
  std::ifstream datei(kOrdner + "/anzeige");
  std::string nummer;
  if (!std::getline(datei, nummer) || nummer.empty()) {
    throw std::runtime_error("no display in " + kOrdner + "/anzeige");
  }
  return ":" + nummer;
}

std::string laufwerkC() { return kOrdner + "/praefix/drive_c"; }

std::string windowsPfad(const std::string& pfad) {
  std::string name = "Z:" + pfad;
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

void alleBestanden(const WineLauf& lauf, int mehrAls) {
  std::smatch treffer;
  const std::regex bestanden(R"(\[  PASSED  \] (\d+) tests?\.)");
  ASSERT_TRUE(std::regex_search(lauf.ausgabe, treffer, bestanden)) << lauf.ausgabe;
  EXPECT_GT(std::stoi(treffer[1]), mehrAls);
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find("[  FAILED  ]"), std::string::npos) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe.find("[  SKIPPED ]"), std::string::npos) << lauf.ausgabe;
}
