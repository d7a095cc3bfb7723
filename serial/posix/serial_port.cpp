// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/posix/posix_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

std::array<std::string, kAnzahlPorts> geraetePfade{
    "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
std::array<bool, kAnzahlPorts> geraeteZugeordnet{};

namespace {

// Closes the descriptor unless it is handed on.
class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int freigeben() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// A number that is the whole text.
std::optional<unsigned> zahl(std::string_view text) {
  unsigned wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}

// Whether the device belongs to a tty driver, by its numbers. The kernel
// lists every tty driver in /proc/tty/drivers, its major and its minors last
// but one ("serial  /dev/ttyS  4 64-111 serial"). It is read at every open:
// a driver loaded since (usbserial, when an adapter is plugged in) counts.
// Nothing when the list cannot be read.
std::optional<bool> ttyTreiber(dev_t geraet) {
  // Read with the plain calls: the list is small, and iostreams would touch
  // code the program uses nowhere else, at every start.
  const int fd = ::open("/proc/tty/drivers", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string inhalt;
  char block[4096];
  ssize_t n = 0;
  while ((n = ::read(fd, block, sizeof block)) > 0) inhalt.append(block, static_cast<std::size_t>(n));
  ::close(fd);
  if (n < 0) return std::nullopt;
  std::string_view rest = inhalt;
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    std::string_view zeile = rest.substr(0, ende);
    rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    std::vector<std::string_view> w;
    while (!zeile.empty()) {
      const std::size_t anfang = zeile.find_first_not_of(' ');
      if (anfang == std::string_view::npos) break;
      zeile.remove_prefix(anfang);
      const std::size_t luecke = zeile.find(' ');
      w.push_back(zeile.substr(0, luecke));
      zeile.remove_prefix(luecke == std::string_view::npos ? zeile.size() : luecke);
    }
    if (w.size() < 3) continue;
    const std::string_view bereich = w[w.size() - 2];
    const std::size_t strich = bereich.find('-');
    const auto haupt = zahl(w[w.size() - 3]);
    const auto von = zahl(bereich.substr(0, strich));
    const auto bis = strich == std::string_view::npos ? von : zahl(bereich.substr(strich + 1));
    if (!haupt || !von || !bis) continue;
    if (major(geraet) == *haupt && minor(geraet) >= *von && minor(geraet) <= *bis) return true;
  }
  return false;
}

speed_t geschwindigkeit(std::int32_t baudrate) {
  switch (baudrate) {
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
  }
}

}  // namespace

PortGrund grundAusFehler(int fehler) {
  switch (fehler) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
      return PortGrund::keinGeraet;
    case EACCES:
    case EPERM:
    case EROFS:
      return PortGrund::keineBerechtigung;
    case EBUSY:  // TIOCEXCL of another program
    case EWOULDBLOCK:  // its lock
      return PortGrund::belegt;
    case EIO:
      return PortGrund::antwortetNicht;
    default:
      return PortGrund::anderer;
  }
}

int geraetOeffnen(const std::string& pfad, PortGrund& grund) {
  // Only a terminal is opened: opening a FIFO wakes whoever waits at its
  // other end, and opening some devices acts (a watchdog starts counting).
  // The path is first held without opening what it leads to (O_PATH reaches
  // no driver), the device's numbers are checked, and then that very file is
  // opened through the held descriptor: pointing the name elsewhere in
  // between changes nothing. A link (a /dev/serial/by-id name) is followed.
  const Deskriptor ort(::open(pfad.c_str(), O_PATH | O_CLOEXEC));
  if (ort.get() < 0) {
    grund = grundAusFehler(errno);
    return kPortFehler;
  }
  struct stat art {};
  if (::fstat(ort.get(), &art) != 0) {
    grund = grundAusFehler(errno);
    return kPortFehler;
  }
  const std::optional<bool> terminal =
      S_ISCHR(art.st_mode) ? ttyTreiber(art.st_rdev) : std::optional<bool>(false);
  if (!terminal) {
    grund = PortGrund::anderer;
    return kPortFehler;
  }
  if (!*terminal) {
    grund = PortGrund::keinTerminal;
    return kPortFehler;
  }
  // O_NONBLOCK: a port without CLOCAL would otherwise wait in open() for a
  // carrier that a generator never raises; and no write may ever wait. The
  // open checks the permissions, as one by the path would.
  const std::string gehalten = "/proc/self/fd/" + std::to_string(ort.get());
  Deskriptor fd(::open(gehalten.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    grund = grundAusFehler(errno);
    return kPortFehler;
  }
  // TIOCEXCL keeps out everyone but root; the advisory lock keeps out root
  // too. Lock first, so a port someone else holds is left untouched.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    grund = grundAusFehler(errno);
    return kPortFehler;
  }
  // Linux has just raised DTR and RTS; drop them at once. Failures (a pty has
  // no modem lines) are ignored like every other set-up failure.
  const int linien = TIOCM_DTR | TIOCM_RTS;
  ::ioctl(fd.get(), TIOCMBIC, &linien);
  ::ioctl(fd.get(), TIOCEXCL);
  grund = PortGrund::offen;
  return fd.freigeben();
}

termios leitungEinstellen(const termios& alt, std::int32_t baudrate) {
  termios neu = alt;
  neu.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | INPCK |
                                        ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                                        IXOFF | IXANY);
  neu.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  neu.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  neu.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  neu.c_cflag |= CS8 | CREAD | CLOCAL;
  // Nothing is ever read; should anything read, it returns at once.
  neu.c_cc[VMIN] = 0;
  neu.c_cc[VTIME] = 0;
  const speed_t speed = geschwindigkeit(baudrate);
  ::cfsetispeed(&neu, speed);
  ::cfsetospeed(&neu, speed);
  return neu;
}

void leitungEinrichten(int fd, std::int32_t baudrate, termios& dcb) {
  // The suggested queue sizes (2 bytes in, 5 out) have no POSIX equivalent:
  // the tty layer sizes its buffers itself.
  ::tcgetattr(fd, &dcb);
  dcb = leitungEinstellen(dcb, baudrate);
  ::tcsetattr(fd, TCSANOW, &dcb);
}

void portSchreiben(PortHandleTyp handle, const std::uint8_t* daten,
                   std::uint32_t anzahl, std::uint32_t& geschrieben) {
  geschrieben = 0;
  if (!portOffen(handle)) return;
  // A tty that has gone away answers EIO; it raises no SIGPIPE.
  while (geschrieben < anzahl) {
    const ssize_t n = ::write(handle, daten + geschrieben, anzahl - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    geschrieben += static_cast<std::uint32_t>(n);
  }
}

std::string geraetePfad(int index) {
  return index >= 0 && index < kAnzahlPorts ? geraetePfade[static_cast<std::size_t>(index)]
                                            : std::string();
}

bool geraetZugeordnet(int index) {
  return index >= 0 && index < kAnzahlPorts && geraeteZugeordnet[static_cast<std::size_t>(index)];
}

std::optional<std::string> geraetName(const std::string& eingabe) {
  const std::size_t anfang = eingabe.find_first_not_of(" \t");
  if (anfang == std::string::npos) return std::nullopt;
  return eingabe.substr(anfang, eingabe.find_last_not_of(" \t") + 1 - anfang);
}

void eintragZuordnen(int index, const std::string& eintrag) { geraetZuordnen(index, eintrag); }

bool geraetZuordnen(int index, const std::string& pfad) {
  if (index < 0 || index >= kAnzahlPorts || pfad.empty()) return false;
  geraetePfade[static_cast<std::size_t>(index)] = pfad;
  geraeteZugeordnet[static_cast<std::size_t>(index)] = true;
  return true;
}
