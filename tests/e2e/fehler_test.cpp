// SPDX-License-Identifier: GPL-3.0-or-later
// The real program meeting faults as a user would: the serial adapter pulled
// out, the port held by another program, a settings folder it may not write
// or that is full, and the program killed in the middle of saving.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "settings/cfg_schreiben.h"
#include "settings/text_datei.h"
#include "tuning/vfo_zustand.h"
#include "programm_test.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Uhr = std::chrono::steady_clock;

std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<std::string> zeilen(const std::string& inhalt) {
  std::vector<std::string> liste;
  for (std::size_t anfang = 0; anfang < inhalt.size();) {
    const std::size_t ende = inhalt.find("\r\n", anfang);
    if (ende == std::string::npos) {
      liste.push_back(inhalt.substr(anfang));
      break;
    }
    liste.push_back(inhalt.substr(anfang, ende - anfang));
    anfang = ende + 2;
  }
  return liste;
}

long mikro(Uhr::duration d) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

std::set<std::string> eintraege(const fs::path& ordner) {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
  return namen;
}

// The program's working folder as the program sees it, also inside a mount
// that only its namespace has; it stays readable after the program ended.
class Arbeitsordner {
 public:
  explicit Arbeitsordner(pid_t pid)
      : fd_(open(("/proc/" + std::to_string(pid) + "/cwd").c_str(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~Arbeitsordner() {
    if (fd_ >= 0) close(fd_);
  }
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;

  bool offen() const { return fd_ >= 0; }
  fs::path pfad() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

// Files created, written, closed and renamed in a folder, as it happens.
class Ordnerwache {
 public:
  explicit Ordnerwache(const fs::path& ordner) : fd_(inotify_init1(IN_CLOEXEC)) {
    constexpr std::uint32_t kArten = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;
    if (fd_ < 0 || inotify_add_watch(fd_, ordner.c_str(), kArten) < 0) {
      throw std::runtime_error("inotify");
    }
  }
  ~Ordnerwache() { close(fd_); }
  Ordnerwache(const Ordnerwache&) = delete;
  Ordnerwache& operator=(const Ordnerwache&) = delete;

  // The moment the next event of that kind was read; nullopt when none comes
  // in time. Events of other kinds before it are dropped.
  std::optional<Uhr::time_point> warten(
      std::uint32_t art, std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    const auto schluss = Uhr::now() + frist;
    for (;;) {
      while (!gelesen_.empty()) {
        const auto [maske, zeit] = gelesen_.front();
        gelesen_.pop_front();
        if (maske & art) return zeit;
      }
      const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(schluss - Uhr::now());
      pollfd p{fd_, POLLIN, 0};
      if (rest.count() <= 0 || poll(&p, 1, static_cast<int>(rest.count())) <= 0) {
        return std::nullopt;
      }
      alignas(inotify_event) char puffer[4096];
      const ssize_t n = read(fd_, puffer, sizeof puffer);
      const auto jetzt = Uhr::now();
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
        gelesen_.emplace_back(e->mask, jetzt);
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
  }

 private:
  int fd_;
  std::deque<std::pair<std::uint32_t, Uhr::time_point>> gelesen_;
};

class Fehler : public ProgrammTest {};

// Without a settings file the program starts on COM2 at 10.100.000 Hz with
// the 100 Hz step.
TEST_F(Fehler, AdapterPulledOutWhileRunningKeepsTheProgramWorking) {
  VfoLauf vfo(ports, optionen());
  ASSERT_EQ(ports[1].lesen(5).size(), 5u);
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "F3");
  ASSERT_EQ(ports[1].lesen(5).size(), 5u);

  ports[1].masterSchliessen();
  for (const char* taste : {"F3", "F3", "F3", "F4"}) x.taste(w, taste);
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  const auto datei = zeilen(text(dateiInhalt(cfg())));
  ASSERT_EQ(datei.size(), 19u);
  EXPECT_EQ(datei[0], "Startfrequenz    =10100300");
}

TEST_F(Fehler, PortHeldByAnotherProgramIsLeftAloneWithoutAMessage) {
  const int fremd = open(ports[1].slavePfad().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(fremd, 0);
  ASSERT_EQ(flock(fremd, LOCK_EX | LOCK_NB), 0);

  VfoLauf vfo(ports, optionen());
  // A message box at start-up would hold the window back until answered.
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
  x.taste(w, "F3");
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  close(fremd);

  // Whatever the program wrote is in the ptys by now.
  for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
  const auto datei = zeilen(text(dateiInhalt(cfg())));
  ASSERT_EQ(datei.size(), 19u);
  EXPECT_EQ(datei[0], "Startfrequenz    =10100100");
}

// A quit that cannot save shows the error and leaves the window open; once
// the cause is gone, the next quit saves: a read-only folder, a file its
// owner made read-only, a full disk. The old file has the start
// frequency alone, so the program runs on COM1 with the 10 kHz step.
TEST_F(Fehler, QuitThatCannotSaveKeepsTheOldFileAndTheWindow) {
  struct Fall {
    std::string name;
    std::vector<std::string> vorbereitung;  // $W: the working folder, $A: the old file
    std::string abhilfe;
    std::set<std::string> eintraege;  // of the folder after the failed quit
  };
  const Fall faelle[] = {
      {"read-only folder",
       {"cp $A $W/vfo.cfg", "mount --bind $W $W", "mount -o remount,bind,ro $W"},
       "mount -o remount,bind,rw $W",
       {"vfo.cfg"}},
      // The tests run as root, whom the kernel lets write any file.
      {"read-only file", {"cp $A $W/vfo.cfg", "chmod 0444 $W/vfo.cfg"}, "chmod 0644 $W/vfo.cfg",
       {"vfo.cfg"}},
      // A new file gets an inode but no page to write in.
      {"full file system",
       {"mount -t tmpfs -o size=64k tmpfs $W", "cp $A $W/vfo.cfg",
        "! dd if=/dev/zero of=$W/fuellung bs=4k 2>/dev/null"},
       "rm $W/fuellung",
       {"vfo.cfg", "fuellung"}},
  };
  const std::string alt = "Startfrequenz    =7050000\r\n";
  const fs::path altPfad = ordner.pfad() / "alt.cfg";
  dateiSchreiben(altPfad, alt);
  const fs::path arbeit = ordner.pfad() / "arbeit";
  fs::create_directory(arbeit);
  const std::string variablen = "W=" + arbeit.string() + " A=" + altPfad.string() + "; ";
  const auto einsetzen = [&](const std::string& zeile) { return variablen + zeile; };

  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    VfoLauf::Optionen o{xvfb.display(), arbeit, {}, {}};
    for (const auto& zeile : f.vorbereitung) o.vorbereitung.push_back(einsetzen(zeile));
    VfoLauf vfo(ports, o);
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    const Arbeitsordner blick(vfo.pid());
    ASSERT_TRUE(blick.offen());
    x.taste(w, "F3");
    x.taste(w, "q");

    const Window box = x.fenster(vfo.pid(), "Vfo");
    ASSERT_NE(box, 0u);
    EXPECT_EQ(x.titel(box), "Vfo");
    EXPECT_EQ(text(dateiInhalt(blick.pfad() / "vfo.cfg")), alt);
    EXPECT_EQ(eintraege(blick.pfad()), f.eintraege);
    x.taste(box, "Return");
    EXPECT_EQ(x.fenster(vfo.pid(), kTitel), w);
    EXPECT_FALSE(vfo.ende(std::chrono::milliseconds(0)));

    ASSERT_EQ(vfo.imNamensraum(einsetzen(f.abhilfe)), 0);
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
    const auto datei = zeilen(text(dateiInhalt(blick.pfad() / "vfo.cfg")));
    ASSERT_EQ(datei.size(), 19u);
    EXPECT_EQ(datei[0], "Startfrequenz    =7060000");
  }
}

// SIGKILL at random moments around the save of a quit. Each round starts
// from an old file whose lines carry no key text, which the program reads all
// the same and writes back with its keys: the old and the new file always
// differ. A round takes a whole start of the program; Schreiber below kills
// the same writer many more times.
TEST_F(Fehler, KilledWhileSavingLeavesTheOldOrTheNewFileWhole) {
  constexpr int kRunden = 60;
  constexpr unsigned kSaat = 4711;
  std::cout << "seed " << kSaat << "\n";
  RecordProperty("seed", static_cast<int>(kSaat));

  // A first quit without a file gives the layout, and how long a quit and
  // the save in it take here: the kills are spread over those spans. A save
  // starts with the first file created or written and ends when one is
  // renamed or closed after writing, however the program goes about it.
  constexpr std::uint32_t kBeginn = IN_CREATE | IN_MODIFY;
  constexpr std::uint32_t kFertig = IN_CLOSE_WRITE | IN_MOVED_TO;
  std::vector<std::string> vorlage;
  Uhr::duration bisGespeichert, speichern;
  {
    VfoLauf vfo(ports, optionen());
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    Ordnerwache wache(ordner.pfad());
    x.taste(w, "q");
    const auto gedrueckt = Uhr::now();
    const auto begonnen = wache.warten(kBeginn);
    const auto fertig = wache.warten(kFertig);
    ASSERT_TRUE(begonnen && fertig);
    ASSERT_EQ(vfo.ende(), 0);
    bisGespeichert = *fertig - gedrueckt;
    speichern = *fertig - *begonnen;
    vorlage = zeilen(text(dateiInhalt(cfg())));
    ASSERT_EQ(vorlage.size(), 19u);
  }
  std::cout << "quit to saved " << mikro(bisGespeichert) << " us, save " << mikro(speichern)
            << " us\n";

  std::mt19937 zufall(kSaat);
  std::uniform_int_distribution<long> nachTaste(0, mikro(bisGespeichert) * 3 / 2);
  std::uniform_int_distribution<long> nachBeginn(0, mikro(speichern));
  const auto dateien = [&](int runde) {
    std::string alt, neu;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
      const std::size_t gleich = vorlage[i].find('=') + 1;
      const std::string wert =
          i == 0 ? std::to_string(7000000 + 100 * runde) : vorlage[i].substr(gleich);
      alt += "=" + wert + "\r\n";
      neu += vorlage[i].substr(0, gleich) + wert + "\r\n";
    }
    return std::pair{alt, neu};
  };

  int alteDatei = 0, neueDatei = 0, mitten = 0;
  std::set<std::string> reste{"vfo.cfg"};
  for (int runde = 0; runde < kRunden; ++runde) {
    SCOPED_TRACE("round " + std::to_string(runde));
    const auto [alt, neu] = dateien(runde);
    dateiSchreiben(cfg(), alt);
    VfoLauf vfo(ports, optionen());
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    ports[1].lesen(5);
    Ordnerwache wache(ordner.pfad());
    x.taste(w, "q");
    // One round in four from the key, the others from the start of the save.
    const bool abTaste = runde % 4 == 0;
    if (!abTaste) {
      ASSERT_TRUE(wache.warten(kBeginn));
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(abTaste ? nachTaste(zufall) : nachBeginn(zufall)));
    vfo.toeten();

    const std::string jetzt = text(dateiInhalt(cfg()));
    if (jetzt == alt) {
      ++alteDatei;
      // The save had begun, so the kill came before it took effect.
      if (!abTaste) ++mitten;
    } else if (jetzt == neu) {
      ++neueDatei;
    } else {
      ADD_FAILURE() << "vfo.cfg is neither old nor new:\n" << jetzt;
    }
    // What a kill leaves beside it is an unfinished copy of the new file.
    for (const auto& name : eintraege(ordner.pfad())) {
      if (!reste.insert(name).second) continue;
      const std::string teil = text(dateiInhalt(ordner.pfad() / name));
      EXPECT_EQ(neu.substr(0, teil.size()), teil) << name;
    }
  }
  std::cout << kRunden << " kills, " << mitten << " of them during the save: old file " << alteDatei
            << ", new file " << neueDatei << ", temporary files left " << reste.size() - 1 << "\n";
  // Kills in the middle of the save and after it.
  EXPECT_GT(mitten, 0);
  EXPECT_GT(neueDatei, 0);

  // The files left behind do not disturb the next start and quit.
  const auto [alt, neu] = dateien(kRunden);
  dateiSchreiben(cfg(), alt);
  VfoLauf vfo(ports, optionen());
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  EXPECT_EQ(text(dateiInhalt(cfg())), neu);
}

// The program's writer, killed far more often than whole runs of the program
// allow: a child process saves over and over, line 1 counting up, until
// SIGKILL comes at a random moment. The file then holds the last complete
// save, and an unfinished temporary file can only belong to the next one.
TEST(Schreiber, KilledAtRandomLeavesTheOldOrTheNewFileWhole) {
  constexpr int kRunden = 300;
  constexpr unsigned kSaat = 815;
  std::cout << "seed " << kSaat << "\n";
  RecordProperty("seed", static_cast<int>(kSaat));

  TempOrdner ordner;
  const fs::path cfg = ordner.pfad() / "vfo.cfg";
  VfoZustand zustand;
  const auto inhalt = [&zustand](std::int32_t nummer) {
    zustand.Frequenz = nummer;
    return cfgInhalt(cfgWerte(zustand, true, 1, 3, 3, 0));
  };
  TextDatei datei;
  datei.zuweisen(cfg.string());
  cfgSchreiben(datei, inhalt(0));
  std::int32_t stand = 0;
  // The writer, started in a child process of its own.
  const auto schreiberStarten = [&](std::int32_t bis) {
    const pid_t kind = fork();
    if (kind == 0) {
      try {
        for (std::int32_t nummer = stand + 1; nummer <= bis; ++nummer) {
          cfgSchreiben(datei, inhalt(nummer));
        }
        _exit(0);
      } catch (...) {
        _exit(1);
      }
    }
    return kind;
  };

  // The kills are spread from the fork over as long as a child takes to
  // start and save twice.
  const auto anfang = Uhr::now();
  const pid_t probe = schreiberStarten(2);
  ASSERT_GT(probe, 0);
  int status = 0;
  waitpid(probe, &status, 0);
  const auto spanne = Uhr::now() - anfang;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  stand = 2;
  ASSERT_EQ(text(dateiInhalt(cfg)), inhalt(stand));

  std::mt19937 zufall(kSaat);
  std::uniform_int_distribution<long> warten(0, mikro(spanne));
  int unveraendert = 0;
  std::set<std::string> reste{"vfo.cfg"};
  for (int runde = 0; runde < kRunden; ++runde) {
    SCOPED_TRACE("round " + std::to_string(runde));
    const pid_t kind = schreiberStarten(std::numeric_limits<std::int32_t>::max());
    ASSERT_GT(kind, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(warten(zufall)));
    kill(kind, SIGKILL);
    waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed";

    const std::string jetzt = text(dateiInhalt(cfg));
    const std::string kopf = "Startfrequenz    =";
    ASSERT_EQ(jetzt.rfind(kopf, 0), 0u) << jetzt;
    const std::int32_t nummer = std::atoi(jetzt.c_str() + kopf.size());
    ASSERT_EQ(jetzt, inhalt(nummer));
    EXPECT_GE(nummer, stand);
    if (nummer == stand) ++unveraendert;
    stand = nummer;
    for (const auto& name : eintraege(ordner.pfad())) {
      if (!reste.insert(name).second) continue;
      const std::string teil = text(dateiInhalt(ordner.pfad() / name));
      EXPECT_EQ(inhalt(stand + 1).substr(0, teil.size()), teil) << name;
    }
  }
  std::cout << "start and two saves " << mikro(spanne) << " us\n";
  std::cout << kRunden << " kills: old file " << unveraendert << ", new file "
            << kRunden - unveraendert << ", temporary files left " << reste.size() - 1 << "\n";
  // Kills before the first save was complete, and in the middle of a save.
  EXPECT_GT(unveraendert, 0);
  EXPECT_GT(reste.size(), 1u);
}

}  // namespace
