// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dateisystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string_view>

#include "settings/ea_fehler.h"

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

EAFehler eaFehler(int fehler) {
  if (const auto code = meldungsCode(fehler)) return EAFehler(*code);
  return EAFehler::ohneMeldung(fehler);
}

[[noreturn]] void eaFehlerWerfen(int fehler) { throw eaFehler(fehler); }

// The names of a path, without empty ones and ".".
std::deque<std::string> teile(std::string_view pfad) {
  std::deque<std::string> liste;
  while (!pfad.empty()) {
    const std::size_t schnitt = pfad.find('/');
    const std::string_view teil = pfad.substr(0, schnitt);
    if (!teil.empty() && teil != ".") liste.emplace_back(teil);
    if (schnitt == std::string_view::npos) break;
    pfad.remove_prefix(schnitt + 1);
  }
  return liste;
}

// Opens one name inside a held folder, never through a link: a link there,
// or one swapped in since the name was looked at, fails the open. openat2
// has the kernel refuse it where it has the call; elsewhere O_NOFOLLOW does
// the same for the one name, and the caller checks what it got.
int imOrdnerOeffnen(int ordner, const std::string& name, int art) {
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
  static std::atomic<bool> ohneOpenat2{false};
  if (!ohneOpenat2.load(std::memory_order_relaxed)) {
    open_how wie{};
    wie.flags = static_cast<std::uint64_t>(art | O_CLOEXEC);
    wie.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
    const long fd = ::syscall(SYS_openat2, ordner, name.c_str(), &wie, sizeof wie);
    // An older kernel, or a sandbox that forbids the call.
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<int>(fd);
    ohneOpenat2.store(true, std::memory_order_relaxed);
  }
#endif
  return ::openat(ordner, name.c_str(), art | O_NOFOLLOW | O_CLOEXEC);
}

// A folder to walk on, held by its descriptor; it needs only search
// permission, as a path lookup does.
DateiHandle ordnerOeffnen(int ordner, const std::string& name) {
  DateiHandle neu(name == ".." ? ::openat(ordner, "..", O_PATH | O_DIRECTORY | O_CLOEXEC)
                               : imOrdnerOeffnen(ordner, name, O_PATH | O_DIRECTORY));
  if (!neu.offen()) eaFehlerWerfen(errno);
  // O_PATH with O_NOFOLLOW may open a link itself rather than fail.
  struct stat st {};
  if (::fstat(neu.fd(), &st) != 0) eaFehlerWerfen(errno);
  if (!S_ISDIR(st.st_mode)) eaFehlerWerfen(S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR);
  return neu;
}

DateiHandle wurzel(bool absolut) {
  DateiHandle ordner(::open(absolut ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!ordner.offen()) eaFehlerWerfen(errno);
  return ordner;
}

std::string linkZiel(int ordner, const std::string& name) {
  std::string ziel(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(ordner, name.c_str(), ziel.data(), ziel.size());
    if (n < 0) eaFehlerWerfen(errno);
    if (static_cast<std::size_t>(n) < ziel.size()) {
      ziel.resize(static_cast<std::size_t>(n));
      return ziel;
    }
    ziel.resize(ziel.size() * 2);
  }
}

// The rule of the kernel's fs.protected_symlinks, which is not set
// everywhere: in a sticky folder that others may write to, only a link of the
// user's own or of the folder's owner is followed. Otherwise anyone could
// plant "vfo.cfg" there, leading to a file of the user's.
void linkPruefen(int ordner, const struct stat& link) {
  struct stat o {};
  if (::fstat(ordner, &o) != 0) eaFehlerWerfen(errno);
  const bool geteilt = (o.st_mode & S_ISVTX) != 0 && (o.st_mode & S_IWOTH) != 0;
  if (geteilt && link.st_uid != ::geteuid() && link.st_uid != o.st_uid) eaFehlerWerfen(EACCES);
}

struct Ziel {
  DateiHandle ordner;  // the folder that holds the name, held open
  std::string name;    // a name in it that is no link; it need not exist
  bool hinterLink;     // reached through at least one link
};

// Where a name leads, link by link, every link on the way checked as the
// kernel would with fs.protected_symlinks set. A user's own link to a file of
// theirs leads there, as an editor saves through it. The walk holds each
// folder it reaches open and looks up the next name inside it, so no folder
// swapped in by name meanwhile can lead it, or the save after it, elsewhere.
// 40 links in a row are as many as the kernel follows.
Ziel aufloesen(const std::string& name) {
  DateiHandle ordner = wurzel(name.starts_with('/'));
  std::deque<std::string> offen = teile(name);
  bool hinterLink = false;
  for (int links = 0; !offen.empty();) {
    const std::string teil = std::move(offen.front());
    offen.pop_front();
    if (teil == "..") {
      ordner = ordnerOeffnen(ordner.fd(), teil);
      continue;
    }
    struct stat st {};
    if (::fstatat(ordner.fd(), teil.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && offen.empty()) return {std::move(ordner), teil, hinterLink};
      eaFehlerWerfen(errno);
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > 40) eaFehlerWerfen(ELOOP);
      linkPruefen(ordner.fd(), st);
      const std::string ziel = linkZiel(ordner.fd(), teil);
      if (ziel.starts_with('/')) ordner = wurzel(true);
      std::deque<std::string> weiter = teile(ziel);
      offen.insert(offen.begin(), weiter.begin(), weiter.end());
      hinterLink = true;
      continue;
    }
    if (offen.empty()) return {std::move(ordner), teil, hinterLink};
    ordner = ordnerOeffnen(ordner.fd(), teil);
  }
  // The path names a folder: what stands there is no file.
  return {std::move(ordner), ".", hinterLink};
}

// The new content goes to a file of its own beside the target and takes the
// target's place only when it is complete. On every other way out it is
// removed again. Everything happens inside the one folder opened before.
class Zwischendatei {
 public:
  Zwischendatei(int ordner, const std::string& ziel) : ordner_(ordner) {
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
      const int fd = ::openat(ordner_, name.c_str(),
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
    if (!name_.empty()) ::unlinkat(ordner_, name_.c_str(), 0);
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

  // The rename replaces the name itself and never follows it.
  void anStelleVon(const std::string& ziel) {
    if (::renameat(ordner_, name_.c_str(), ordner_, ziel.c_str()) != 0) eaFehlerWerfen(errno);
    name_.clear();
  }

 private:
  int ordner_;
  DateiHandle handle_;
  std::string name_;
};

}  // namespace

// A missing folder on the way is ENOENT as well.
bool dateiFehlt(const EAFehler& fehler) { return fehler.code() == 2; }

std::optional<EAFehler> dateiOeffnenLesen(const std::string& name, DateiHandle& handle) {
  handle.schliessen();
  try {
    const Ziel ziel = aufloesen(name);
    // Only a regular file is read, and a device is not even opened: opening
    // one can wait, or do something (a serial line raises DTR).
    struct stat st {};
    if (::fstatat(ziel.ordner.fd(), ziel.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      return eaFehler(errno);
    }
    if (!S_ISREG(st.st_mode)) return eaFehler(EACCES);
    // Should it have been swapped for a FIFO meanwhile, the open does not
    // wait for a writer, and the check after it finds out.
    DateiHandle datei(imOrdnerOeffnen(ziel.ordner.fd(), ziel.name, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!datei.offen()) return eaFehler(errno);
    if (::fstat(datei.fd(), &st) != 0) return eaFehler(errno);
    if (!S_ISREG(st.st_mode)) return eaFehler(EACCES);
    const int art = ::fcntl(datei.fd(), F_GETFL);
    if (art < 0 || ::fcntl(datei.fd(), F_SETFL, art & ~O_NONBLOCK) != 0) return eaFehler(errno);
    handle = std::move(datei);
    return std::nullopt;
  } catch (const EAFehler& e) {
    return e;
  }
}

std::size_t dateiLesen(const DateiHandle& handle, char* ziel, std::size_t groesse) {
  for (;;) {
    const ssize_t n = ::read(handle.fd(), ziel, groesse);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) eaFehlerWerfen(errno);
  }
}

void dateiErsetzen(const std::string& name, std::string_view inhalt) {
  const Ziel ziel = aufloesen(name);
  const int ordner = ziel.ordner.fd();
  const std::string& dateiname = ziel.name;

  // Only a regular file is replaced, and a link is not followed to create
  // the file it names. The new file keeps the old one's permission bits, but
  // never set-user-ID, set-group-ID or sticky. A file its owner made
  // read-only is not replaced either, although the folder would allow it.
  // The kernel lets root write any file, so for root the owner's write bit
  // decides, as the read-only attribute does for everyone on Windows.
  std::optional<mode_t> modus;
  struct stat alt {};
  if (::fstatat(ordner, dateiname.c_str(), &alt, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(alt.st_mode)) eaFehlerWerfen(EACCES);
    if (::faccessat(ordner, dateiname.c_str(), W_OK, AT_EACCESS) != 0) {
      eaFehlerWerfen(errno);
    }
    if (::geteuid() == 0 && (alt.st_mode & S_IWUSR) == 0) eaFehlerWerfen(EACCES);
    modus = alt.st_mode & 0777;
  } else if (errno != ENOENT) {
    eaFehlerWerfen(errno);
  } else if (ziel.hinterLink) {
    eaFehlerWerfen(ENOENT);
  }

  Zwischendatei neu(ordner, dateiname);
  neu.schreiben(inhalt);
  if (modus) neu.rechteSetzen(*modus);
  neu.sichern();
  neu.schliessen();
  neu.anStelleVon(dateiname);
  // Makes the rename itself durable. Best effort: the file is complete
  // either way, and not every file system can sync a folder. The held
  // descriptor only finds the folder, so it is opened once more through it.
  const DateiHandle lesbar(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (lesbar.offen()) static_cast<void>(::fsync(lesbar.fd()));
}

void ordnerAnlegen(const std::string& datei) {
  const std::size_t schnitt = datei.find_last_of('/');
  if (schnitt == std::string::npos || schnitt == 0) return;
  const std::string ordner = datei.substr(0, schnitt);
  if (::mkdir(ordner.c_str(), 0777) == 0 || errno == EEXIST) return;
  if (errno != ENOENT) eaFehlerWerfen(errno);
  // Only what is missing is made: the folders further up stay untouched.
  ordnerAnlegen(ordner);
  if (::mkdir(ordner.c_str(), 0777) != 0 && errno != EEXIST) eaFehlerWerfen(errno);
}
