#include "settings/dateisystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

#include "settings/ea_fehler.h"

namespace fs = std::filesystem;

namespace {

// The errno values that mean what one of the messages says. Any other is
// reported with its own number.
std::optional<int> meldungsCode(int fehler) {
  switch (fehler) {
    case ENOENT:
      return 2;
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
    case EINVAL:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
      return 5;
    case ENOSPC:
    case EDQUOT:
      return 101;
    default:
      return std::nullopt;
  }
}

int eaCode(int fehler) { return meldungsCode(fehler).value_or(fehler); }

[[noreturn]] void eaFehlerWerfen(int fehler) {
  if (const auto code = meldungsCode(fehler)) throw EAFehler(*code);
  throw EAFehler::ohneMeldung(fehler);
}

// A link stands for the file it points to, as an editor saves through it:
// the link stays and its target gets the new content, even when the target
// does not exist yet. 40 links in a row are as many as the kernel follows.
std::string zielHinterLinks(std::string pfad) {
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
    std::error_code fehler;
    const fs::path ziel = fs::read_symlink(pfad, fehler);
    if (fehler) eaFehlerWerfen(fehler.value());
    pfad = (fs::path(pfad).parent_path() / ziel).string();
  }
  eaFehlerWerfen(ELOOP);
}

// The new content goes to a file of its own beside the target and takes the
// target's place only when it is complete. On every other way out it is
// removed again.
class Zwischendatei {
 public:
  explicit Zwischendatei(const std::string& ziel) {
    static constexpr std::string_view kZeichen =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device zufall;
    std::uniform_int_distribution<std::size_t> wahl(0, kZeichen.size() - 1);
    // O_EXCL never opens what is already there, not even through a link;
    // a name taken by chance just means another try. Mode 0666 lets the
    // umask and the folder's default ACL decide a new file's permissions.
    for (int versuch = 0; versuch < 100; ++versuch) {
      std::string name = ziel + '.';
      for (int i = 0; i < 6; ++i) name += kZeichen[wahl(zufall)];
      const int fd = ::open(name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd >= 0) {
        handle_ = DateiHandle(fd);
        name_ = std::move(name);
        return;
      }
      if (errno != EEXIST) eaFehlerWerfen(errno);
    }
    eaFehlerWerfen(EEXIST);
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;
  ~Zwischendatei() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  void schreiben(std::string_view inhalt) {
    while (!inhalt.empty()) {
      const ssize_t n = ::write(handle_.fd(), inhalt.data(), inhalt.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        eaFehlerWerfen(errno);
      }
      inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // On disk before the rename: otherwise a crash right after it can leave
  // an empty file in the target's place.
  void sichern() {
    if (::fsync(handle_.fd()) != 0) eaFehlerWerfen(errno);
  }

  void rechteSetzen(mode_t modus) {
    if (::fchmod(handle_.fd(), modus) != 0) eaFehlerWerfen(errno);
  }

  // Some file systems report a failed write only here.
  void schliessen() {
    if (::close(handle_.freigeben()) != 0) eaFehlerWerfen(errno);
  }

  void anStelleVon(const std::string& ziel) {
    if (::rename(name_.c_str(), ziel.c_str()) != 0) eaFehlerWerfen(errno);
    name_.clear();
  }

 private:
  DateiHandle handle_;
  std::string name_;
};

// Makes the rename itself durable. Best effort: the file is complete either
// way, and not every file system can sync a folder.
void ordnerSichern(const std::string& ziel) {
  const fs::path ordner = fs::path(ziel).parent_path();
  const DateiHandle handle(::open(ordner.empty() ? "." : ordner.c_str(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.offen()) static_cast<void>(::fsync(handle.fd()));
}

}  // namespace

int dateiOeffnenLesen(const std::string& name, DateiHandle& handle) {
  handle.schliessen();
  DateiHandle datei(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!datei.offen()) return eaCode(errno);
  struct stat st {};
  if (::fstat(datei.fd(), &st) != 0) return eaCode(errno);
  // Linux opens a folder like a file and fails only at the first read;
  // a folder of that name is no settings file.
  if (S_ISDIR(st.st_mode)) return eaCode(EISDIR);
  handle = std::move(datei);
  return 0;
}

std::size_t dateiLesen(const DateiHandle& handle, char* ziel, std::size_t groesse) {
  for (;;) {
    const ssize_t n = ::read(handle.fd(), ziel, groesse);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) eaFehlerWerfen(errno);
  }
}

void dateiErsetzen(const std::string& name, std::string_view inhalt) {
  const std::string ziel = zielHinterLinks(name);

  // The new file keeps the old one's permission bits. A file its owner made
  // read-only is not replaced either, although the folder would allow it.
  std::optional<mode_t> modus;
  struct stat alt {};
  if (::stat(ziel.c_str(), &alt) == 0) {
    if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) eaFehlerWerfen(errno);
    modus = alt.st_mode & 07777;
  } else if (errno != ENOENT) {
    eaFehlerWerfen(errno);
  }

  Zwischendatei neu(ziel);
  neu.schreiben(inhalt);
  if (modus) neu.rechteSetzen(*modus);
  neu.sichern();
  neu.schliessen();
  neu.anStelleVon(ziel);
  ordnerSichern(ziel);
}
