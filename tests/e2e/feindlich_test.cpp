// SPDX-License-Identifier: GPL-3.0-or-later
// The real program meeting a "vfo.cfg" that a hostile or unlucky user left:
// a FIFO, a device, endless or huge files, links planted in a shared folder,
// a file it may not read or that fails while it is read. The window comes
// up with bounded memory, and quitting never replaces what the program did
// not read, what is not a regular file, or a file it should not reach.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "programm_test.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr uid_t kNobody = 65534;

// The first message without a settings file (COM2), and with a file whose
// every line takes its fallback (COM1).
const Bytes kOhneDatei{0x42, 0x60, 0xE5, 0x30, 0x50};
const Bytes kAlleFallbacks{0xCD, 0xCC, 0xCC, 0x0C, 0x50};

// What can be seen of a path without reading more than a little of it: the
// entry itself, what it leads to, and the content of a small regular file.
std::string stand(const fs::path& pfad) {
  std::ostringstream text;
  for (const bool folgen : {false, true}) {
    struct stat st {};
    const int r = folgen ? ::stat(pfad.c_str(), &st) : ::lstat(pfad.c_str(), &st);
    if (r != 0) {
      text << "missing;";
      continue;
    }
    text << std::oct << st.st_mode << std::dec << ' ' << st.st_uid << ' ' << st.st_size << ' '
         << st.st_rdev << ' ' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec << ';';
    if (folgen && S_ISREG(st.st_mode) && st.st_size < 4096) {
      std::ifstream datei(pfad, std::ios::binary);
      text << datei.rdbuf();
    }
  }
  return text.str();
}

std::set<std::string> eintraege(const fs::path& ordner) {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
  return namen;
}

void pruefenNull(int ergebnis, const std::string& was) {
  if (ergebnis != 0) throw std::runtime_error(was + ": " + std::strerror(errno));
}

class Feindlich : public ProgrammTest {
 protected:
  // A shell script that starts the program wen as zeile says, standing in
  // for the program in the next runs.
  void startAls(const std::string& zeile, const fs::path& wen) {
    const fs::path skript = ordner.pfad() / "start.sh";
    dateiSchreiben(skript, "#!/bin/sh\nexec " + zeile + " " + wen.string() + " \"$@\"\n");
    fs::permissions(skript, fs::perms::owner_all);
    setenv("VFO_PROGRAMM", skript.c_str(), 1);
  }
  ~Feindlich() override {
    if (vorgegeben.empty()) {
      unsetenv("VFO_PROGRAMM");
    } else {
      setenv("VFO_PROGRAMM", vorgegeben.c_str(), 1);
    }
  }

  // The program under test, also where VFO_PROGRAMM names another build.
  const char* const umgebung = std::getenv("VFO_PROGRAMM");
  const std::string vorgegeben = umgebung != nullptr ? umgebung : "";
  const fs::path programm = vfoProgramm();

  // The peak memory of a start without a file, the measure for the rest; 0
  // when that start failed.
  long ohneDateiSpeicher() {
    VfoLauf vfo(ports, optionen());
    if (ports[1].lesen(5) != kOhneDatei || x.fenster(vfo.pid(), kTitel) == 0u) {
      ADD_FAILURE() << "a start without a file did not come up";
      return 0;
    }
    return vfo.toeten();
  }

  // Quits with q: the error box comes instead, and after it the window is
  // still there. Then the close box ends the program without saving.
  void quitVerweigertDannSchliessen(VfoLauf& vfo, pid_t pid, Window w) {
    x.taste(w, "q");
    const Window box = x.fenster(pid, "Vfo");
    ASSERT_NE(box, 0u) << "no error box";
    EXPECT_EQ(x.titel(box), "Vfo");
    x.taste(box, "Return");
    EXPECT_EQ(x.fenster(pid, x.titel(w)), w);
    EXPECT_FALSE(vfo.ende(std::chrono::milliseconds(0)));
    x.schliessen(w);
    EXPECT_EQ(vfo.ende(), 0);
  }
};

// Whatever vfo.cfg is, the window comes up, memory stays near that of a
// start without a file, and a file the program did not read completely, or
// did not read because it is no regular file, stays exactly as it was.
TEST_F(Feindlich, OddSettingsFilesNeitherHangNorGrowNorGetReplaced) {
  struct Fall {
    std::string name;
    std::function<void(const fs::path&)> anlegen;  // makes vfo.cfg in the folder
    std::size_t port;
    Bytes nachricht;
  };
  const Fall faelle[] = {
      {"FIFO", [](const fs::path& p) { pruefenNull(::mkfifo(p.c_str(), 0644), "mkfifo"); }, 1,
       kOhneDatei},
      {"character device",
       [](const fs::path& p) {
         pruefenNull(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), "mknod");
       },
       1, kOhneDatei},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, 1,
       kOhneDatei},
      // Sparse: three gigabytes of zero bytes, one endless line.
      {"3 GB file",
       [](const fs::path& p) {
         dateiSchreiben(p, "");
         fs::resize_file(p, 3ull << 30);
       },
       0, kAlleFallbacks},
      // The lines after the long one are read: the port line chooses COM4.
      {"a line of 200 KiB",
       [](const fs::path& p) {
         std::string text = "Startfrequenz    =" + std::string(200 << 10, ' ') + "7050000\r\n";
         for (int i = 1; i < 15; ++i) text += "\r\n";
         dateiSchreiben(p, text + "Comport          =4\r\n");
       },
       3, kAlleFallbacks},
  };

  const long basis = ohneDateiSpeicher();
  ASSERT_GT(basis, 0);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TempOrdner arbeit;
    const fs::path cfg = arbeit.pfad() / "vfo.cfg";
    f.anlegen(cfg);
    const std::string vorher = stand(cfg);
    long spitze = 0;
    {
      VfoLauf vfo(ports, {xvfb.display(), arbeit.pfad(), {}, {}});
      EXPECT_EQ(ports[f.port].lesen(5), f.nachricht);
      const Window w = x.fenster(vfo.pid(), kTitel);
      ASSERT_NE(w, 0u) << "no window";
      quitVerweigertDannSchliessen(vfo, vfo.pid(), w);
    }
    // The peak of a second run, killed once its window is up.
    {
      VfoLauf vfo(ports, {xvfb.display(), arbeit.pfad(), {}, {}});
      EXPECT_EQ(ports[f.port].lesen(5), f.nachricht);
      ASSERT_NE(x.fenster(vfo.pid(), kTitel), 0u);
      spitze = vfo.toeten();
    }
    std::cout << f.name << ": peak " << spitze << " KiB, without a file " << basis << " KiB\n";
    EXPECT_LT(spitze, basis + 16 * 1024);
    EXPECT_EQ(stand(cfg), vorher);
    EXPECT_EQ(eintraege(arbeit.pfad()), std::set<std::string>{"vfo.cfg"});
  }
}

// Saving through links: in a sticky folder anyone may write to, a link that
// another user planted is not followed, nor is a link to a file that is not
// there or to a device. A user's own link to a file of theirs is. The
// program runs as root, the links belong to nobody.
TEST_F(Feindlich, QuitFollowsNoPlantedLinkAndReplacesOnlyRegularFiles) {
  struct Fall {
    std::string name;
    std::string ziel;  // where vfo.cfg leads, inside the test folder
    bool anlegen;      // the target is an old settings file
    uid_t besitzer;    // of the link
    bool speichert;
  };
  const Fall faelle[] = {
      {"another user's link to root's file", "fremd/opfer", true, kNobody, false},
      {"another user's link to nothing", "fremd/neu", false, kNobody, false},
      {"own link to nothing", "fremd/neu", false, 0, false},
      {"own link to a device", "fremd/geraet", false, 0, false},
      {"own link to own file", "fremd/opfer", true, 0, true},
  };
  fs::permissions(ordner.pfad(), static_cast<fs::perms>(0755));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path geteilt = ordner.pfad() / "geteilt";
    const fs::path fremd = ordner.pfad() / "fremd";
    fs::remove_all(geteilt);
    fs::remove_all(fremd);
    fs::create_directory(geteilt);
    fs::permissions(geteilt, static_cast<fs::perms>(01777));
    fs::create_directory(fremd);
    const fs::path ziel = ordner.pfad() / f.ziel;
    if (f.anlegen) dateiSchreiben(ziel, "Startfrequenz    =7050000\r\n");
    if (f.ziel == "fremd/geraet") {
      pruefenNull(::mknod(ziel.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), "mknod");
    }
    const fs::path cfg = geteilt / "vfo.cfg";
    fs::create_symlink(ziel, cfg);
    pruefenNull(::lchown(cfg.c_str(), f.besitzer, f.besitzer), "lchown");
    const std::string vorher = stand(ziel);

    VfoLauf vfo(ports, {xvfb.display(), geteilt, {}, {}});
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    if (f.speichert) {
      x.taste(w, "q");
      ASSERT_EQ(vfo.ende(), 0);
      const auto inhalt = dateiInhalt(ziel);
      EXPECT_EQ(std::string(inhalt.begin(), inhalt.end()).rfind("Startfrequenz    =7050000\r\n", 0),
                0u);
      EXPECT_EQ(inhalt.size(), 486u);
    } else {
      quitVerweigertDannSchliessen(vfo, vfo.pid(), w);
      EXPECT_EQ(stand(ziel), vorher);
    }
    EXPECT_TRUE(fs::is_symlink(cfg));
    EXPECT_EQ(eintraege(geteilt), std::set<std::string>{"vfo.cfg"});
    EXPECT_EQ(eintraege(fremd).size(), f.anlegen || f.ziel == "fremd/geraet" ? 1u : 0u);
  }
}

// The new file never carries set-user-ID, set-group-ID or the sticky bit of
// the old one; the permission bits it keeps.
TEST_F(Feindlich, QuitDropsSetIdAndStickyBits) {
  dateiSchreiben(cfg(), "Startfrequenz    =7050000\r\n");
  pruefenNull(::chmod(cfg().c_str(), 07775), "chmod");
  VfoLauf vfo(ports, optionen());
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  struct stat st {};
  ASSERT_EQ(::stat(cfg().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0775u);
  EXPECT_EQ(dateiInhalt(cfg()).size(), 486u);
}

// A file the program could not read completely at start is not replaced by
// what it did not read: one it may not read (it runs as nobody), and one
// whose first read fails (strace injects EIO). The read error ends start-up
// with its error box, as before; quitting then fails the same way as a
// failed save.
TEST_F(Feindlich, QuitKeepsAFileThatCouldNotBeRead) {
  // Where nobody can reach the program and its folder: the build tree may
  // lie in a home only root can enter.
  const TempOrdner fuerAlle{TempOrdner::FuerAlle{}};
  const fs::path kopie = fuerAlle.pfad() / "vfo";
  fs::copy_file(programm, kopie);
  fs::permissions(kopie, static_cast<fs::perms>(0755));
  const fs::path arbeit = fuerAlle.pfad() / "arbeit";
  fs::create_directory(arbeit);
  pruefenNull(::chown(arbeit.c_str(), kNobody, kNobody), "chown");
  const fs::path cfg = arbeit / "vfo.cfg";
  const std::string alt = "Startfrequenz    =7050000\r\n";

  dateiSchreiben(cfg, alt);
  {
    // LeakSanitizer, in a sanitizer build, cannot work under ptrace.
    startAls("env ASAN_OPTIONS=${ASAN_OPTIONS}:detect_leaks=0 strace -f -qq -o /dev/null "
             "-e trace=read -e inject=read:error=EIO:when=1 -P " + cfg.string(), programm);
    VfoLauf vfo(ports, {xvfb.display(), arbeit, {}, {}});
    // strace runs the program as a child of its own, after a child that only
    // tries ptrace out.
    pid_t kind = 0;
    const std::string kinder = "/proc/" + std::to_string(vfo.pid()) + "/task/" +
                               std::to_string(vfo.pid()) + "/children";
    for (int i = 0; i < 500 && kind == 0; ++i) {
      std::ifstream liste(kinder);
      for (pid_t p; liste >> p;) {
        std::error_code fehler;
        if (fs::read_symlink("/proc/" + std::to_string(p) + "/exe", fehler) == programm) {
          kind = p;
        }
      }
      if (kind == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(kind, 0);
    const Window anlaufBox = x.fenster(kind, "Vfo");
    ASSERT_NE(anlaufBox, 0u) << "the read error at start";
    x.taste(anlaufBox, "Return");
    const Window w = x.fenster(kind, "Form1");
    ASSERT_NE(w, 0u);
    quitVerweigertDannSchliessen(vfo, kind, w);
  }
  EXPECT_EQ(dateiInhalt(cfg), Bytes(alt.begin(), alt.end()));

  // Write-only for its owner nobody: the program may replace it, not read it.
  pruefenNull(::chown(cfg.c_str(), kNobody, kNobody), "chown");
  fs::permissions(cfg, fs::perms::owner_write);
  {
    startAls("setpriv --reuid=65534 --regid=65534 --clear-groups", kopie);
    VfoLauf vfo(ports, {xvfb.display(), arbeit, {}, {}});
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x.titel(w), kTitel + "2 /9600") << "the built-in defaults";
    quitVerweigertDannSchliessen(vfo, vfo.pid(), w);
  }
  fs::permissions(cfg, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dateiInhalt(cfg), Bytes(alt.begin(), alt.end()));
  EXPECT_EQ(eintraege(arbeit), std::set<std::string>{"vfo.cfg"});
}

// The port mapping, ports.ini in the config folder, meets the same rules as
// vfo.cfg: a FIFO, a device, a folder, a link to /dev/zero, a file of 10 MB
// and a link that another user planted in a shared folder each give the
// built-in ports at once (the first message on /dev/ttyS1), one line on
// standard error, memory near that of a start without the file, and the
// thing stays as it was. Were any of them read, COM2 would be a device that
// is not there, and nothing would reach /dev/ttyS1.
TEST_F(Feindlich, OddPortMappingsNeitherHangNorGrowNorGetReplaced) {
  const std::string zuordnung = "[General]\nCOM2=" + (ordner.pfad() / "fehlt").string() + "\n";
  struct Fall {
    std::string name;
    std::function<void(const fs::path&)> anlegen;  // makes ports.ini at the path
    std::string grund;                             // on standard error
  };
  const Fall faelle[] = {
      {"FIFO", [](const fs::path& p) { pruefenNull(::mkfifo(p.c_str(), 0644), "mkfifo"); },
       "Dateizugriff verweigert"},
      {"character device",
       [](const fs::path& p) {
         pruefenNull(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), "mknod");
       },
       "Dateizugriff verweigert"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "Dateizugriff verweigert"},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "Dateizugriff verweigert"},
      {"10 MB file",
       [&](const fs::path& p) {
         dateiSchreiben(p, zuordnung + std::string(10 << 20, ';') + "\n");
       },
       "Datei größer als 1 MiB"},
      {"another user's link to root's file",
       [&](const fs::path& p) {
         const fs::path opfer = ordner.pfad() / "opfer.ini";
         dateiSchreiben(opfer, zuordnung);
         fs::permissions(p.parent_path(), static_cast<fs::perms>(01777));
         fs::create_symlink(opfer, p);
         pruefenNull(::lchown(p.c_str(), kNobody, kNobody), "lchown");
       },
       "Dateizugriff verweigert"},
  };

  const long basis = ohneDateiSpeicher();
  ASSERT_GT(basis, 0);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TempOrdner konfiguration;
    fs::create_directory(konfiguration.pfad() / "vfo");
    const fs::path ini = konfiguration.pfad() / "vfo" / "ports.ini";
    f.anlegen(ini);
    const std::string vorher = stand(ini);
    const fs::path fehler = ordner.pfad() / "stderr";
    {
      VfoLauf::Optionen o = optionen();
      o.konfiguration = konfiguration.pfad();
      o.fehlerausgabe = fehler;
      VfoLauf vfo(ports, o);
      EXPECT_EQ(ports[1].lesen(5), kOhneDatei);
      const Window w = x.fenster(vfo.pid(), kTitel);
      ASSERT_NE(w, 0u) << "no window";
      x.taste(w, "q");
      EXPECT_EQ(vfo.ende(), 0);
    }
    // The program's own lines, without any notes of Qt's.
    const auto text = dateiInhalt(fehler);
    std::istringstream zeilen(std::string(text.begin(), text.end()));
    std::string eigene;
    for (std::string zeile; std::getline(zeilen, zeile);) {
      if (zeile.rfind("vfo: ", 0) == 0) eigene += zeile + "\n";
    }
    EXPECT_EQ(eigene,
              "vfo: " + ini.string() + " nicht gelesen (" + f.grund +
                  "); ohne gespeicherte Zuordnung\n");
    {
      VfoLauf::Optionen o = optionen();
      o.konfiguration = konfiguration.pfad();
      VfoLauf vfo(ports, o);
      EXPECT_EQ(ports[1].lesen(5), kOhneDatei);
      ASSERT_NE(x.fenster(vfo.pid(), kTitel), 0u);
      const long spitze = vfo.toeten();
      std::cout << f.name << ": peak " << spitze << " KiB, without a file " << basis << " KiB\n";
      EXPECT_LT(spitze, basis + 8 * 1024);
    }
    EXPECT_EQ(stand(ini), vorher);
    EXPECT_EQ(eintraege(konfiguration.pfad() / "vfo"), std::set<std::string>{"ports.ini"});
    fs::remove(cfg());
  }
}

}  // namespace
