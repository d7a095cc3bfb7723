#include "serial/posix/posix_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

std::array<std::string, kAnzahlPorts> geraetePfade{
    "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

namespace {

bool offen(PortHandleTyp handle) { return handle >= 0; }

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

speed_t geschwindigkeit(std::int32_t baudrate) {
  switch (baudrate) {
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    default: return B9600;
  }
}

}  // namespace

PortHandleTyp PortOeffnen(std::uint8_t index) {
  if (index >= geraetePfade.size()) return kPortFehler;
  // O_NONBLOCK: a port without CLOCAL would otherwise wait in open() for a
  // carrier that a generator never raises.
  Deskriptor fd(::open(geraetePfade[index].c_str(),
                       O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return kPortFehler;
  // TIOCEXCL keeps out everyone but root; the advisory lock keeps out root
  // too. Lock first, so a port someone else holds is left untouched.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return kPortFehler;
  // Linux has just raised DTR and RTS; drop them at once. Failures (a pty has
  // no modem lines) are ignored like every other set-up failure.
  const int linien = TIOCM_DTR | TIOCM_RTS;
  ::ioctl(fd.get(), TIOCMBIC, &linien);
  ::ioctl(fd.get(), TIOCEXCL);
  // From here on writes block until the driver has taken every byte.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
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

void portEinrichten(int portIndex, std::int32_t baudrate, PortHandleTyp& handle,
                    PortDcbTyp& dcb) {
  if (portIndex >= 0 && portIndex < kAnzahlPorts) {
    handle = PortOeffnen(static_cast<std::uint8_t>(portIndex));
  }
  if (!offen(handle)) return;
  // The suggested queue sizes (2 bytes in, 5 out) have no POSIX equivalent:
  // the tty layer sizes its buffers itself.
  ::tcgetattr(handle, &dcb);
  dcb = leitungEinstellen(dcb, baudrate);
  ::tcsetattr(handle, TCSANOW, &dcb);
}

void portSchreiben(PortHandleTyp handle, const std::uint8_t* daten,
                   std::uint32_t anzahl, std::uint32_t& geschrieben) {
  geschrieben = 0;
  if (!offen(handle)) return;
  // Failures end the write without a word: the program has no way to repair
  // a line, and the next tuning message carries the whole word again. A tty
  // that has gone away answers EIO; it raises no SIGPIPE.
  while (geschrieben < anzahl) {
    const ssize_t n = ::write(handle, daten + geschrieben, anzahl - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    geschrieben += static_cast<std::uint32_t>(n);
  }
}
