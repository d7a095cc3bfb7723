// SPDX-License-Identifier: GPL-3.0-or-later
// The real vfo.exe's port under Wine on the run's Xvfb: any COM port behind
// a COM item (stored in ports.ini, or chosen in "Gerät zuordnen"), a line
// slower than the keys, a port that takes nothing, and a port that goes
// away and comes back.

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fenster_unter_wine.h"
#include "tests/gemeinsam/beispiel.h"
#include "tuning/abstimmwort.h"

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The message for a VFO frequency at the built-in 100 MHz clock.
Bytes nachricht(std::int32_t vfo) {
  const Abstimmnachricht n = abstimmnachricht(abstimmwort(vfo, 100000000));
  return Bytes(n.begin(), n.end());
}

// A start without vfo.cfg: dial 10.1 MHz on 30 m, the IF of 9 MHz added.
const std::int32_t kStartVfo = 19100000;

// vfo.cfg as quitting writes it after a start without one.
std::string gespeichert(const std::string& startfrequenz) {
  std::string text = kBeispielCfg;
  text.replace(text.find("=14000000"), 9, "=" + startfrequenz);
  return text;
}

// ports.ini lies in the prefix, which all the tests share; the program is
// gone before it is removed.
class PortUnterWine : public FensterUnterWine {
 protected:
  void SetUp() override {
    FensterUnterWine::SetUp();
    fs::remove(portsIni());
  }
  void TearDown() override {
    vfo_.reset();
    fs::remove(portsIni());
  }

  static fs::path portsIni() { return fs::path(appData()) / "vfo" / "ports.ini"; }
};

// COM2 leads to the port ports.ini names for it; from COM10 on Windows
// knows it only as \\.\COMn. The title keeps "COM 2".
TEST_F(PortUnterWine, StoredAssignmentLeadsTheItemToAnyComPort) {
  for (const int nummer : {7, 12}) {
    SCOPED_TRACE("COM" + std::to_string(nummer));
    Pty port;
    comVerweisen(nummer, port.pfad());
    fs::create_directories(portsIni().parent_path());
    dateiSchreiben(portsIni(), "[General]\r\nCOM2=com" + std::to_string(nummer) + "\r\n");
    ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo), port));
    anzeige_.taste(fenster_, "F3");
    EXPECT_EQ(port.lesen(5), nachricht(kStartVfo + 100));
    EXPECT_TRUE(com2_.nichtsAngekommen());
    anzeige_.schliessen(fenster_);
    endetMitNull();
  }
}

// A port ports.ini names that is not there at start is awaited: once it
// comes, the current message goes out there without a key.
TEST_F(PortUnterWine, StoredPortMissingAtStartIsAwaited) {
  Pty com9;
  comVerweisen(9, com9.pfad());
  comEntfernen(9);
  fs::create_directories(portsIni().parent_path());
  dateiSchreiben(portsIni(), "[General]\r\nCOM2=COM9\r\n");
  programmStarten();
  ASSERT_NO_FATAL_FAILURE(fensterAbwarten());
  anzeige_.taste(fenster_, "F3");
  comVerweisen(9, com9.pfad());
  EXPECT_EQ(com9.lesen(5, 10s), nachricht(kStartVfo + 100));
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.schliessen(fenster_);
  endetMitNull();
}

// What vfo.exe wrote to standard error so far, waiting up to 20 s for text:
// each line must be there while it runs, not only at its end.
::testing::AssertionResult fehlerZeile(const fs::path& datei, const std::string& text) {
  std::string gelesen;
  for (int i = 0; i < 200; ++i) {
    if (fs::exists(datei)) gelesen = dateiLesen(datei);
    if (gelesen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(100ms);
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" not in:\n" << gelesen;
}

// An entry of ports.ini edited by hand that names no port: COM2 stays shut,
// stderr says why while the program runs, and nothing goes to Windows' own
// COM2. A ports.ini that cannot be read is said at once as well.
TEST_F(PortUnterWine, AnEntryThatNamesNoPortKeepsTheItemShutAndSaysWhy) {
  const fs::path fehler = ordner_.pfad() / "stderr.txt";
  struct Fall {
    const char* eintrag;  // nullptr: ports.ini a folder
    std::string zeile;
  };
  const Fall faelle[] = {
      {"COM0", "ports.ini: COM2=„COM0“ ist keine Schnittstelle; COM2 bleibt geschlossen"},
      {"COM 7", "ports.ini: COM2=„COM 7“ ist keine Schnittstelle; COM2 bleibt geschlossen"},
      {"COM257", "ports.ini: COM2=„COM257“ ist keine Schnittstelle; COM2 bleibt geschlossen"},
      {"/dev/ttyUSB0", "ports.ini: COM2=„/dev/ttyUSB0“ ist keine Schnittstelle; COM2 bleibt geschlossen"},
      {nullptr, "ports.ini nicht gelesen ("},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eintrag ? f.eintrag : "folder");
    fs::remove_all(portsIni());
    fs::remove(fehler);
    fs::create_directories(portsIni().parent_path());
    if (f.eintrag) {
      dateiSchreiben(portsIni(), std::string("[General]\r\nCOM2=") + f.eintrag + "\r\n");
    } else {
      fs::create_directory(portsIni());
    }
    vfo_ = std::make_unique<WineProgramm>(std::vector<std::string>{VFO_WINDOWS_PROGRAMM},
                                          ordner_.pfad().string(), std::vector<std::string>{},
                                          fehler.string());
    ASSERT_NO_FATAL_FAILURE(fensterAbwarten());
    EXPECT_TRUE(fehlerZeile(fehler, f.zeile));
    if (f.eintrag) {
      anzeige_.taste(fenster_, "F3");
      EXPECT_TRUE(com2_.nichtsAngekommen());
    } else {
      EXPECT_EQ(com2_.lesen(5, 10s), nachricht(kStartVfo));
    }
    anzeige_.schliessen(fenster_);
    endetMitNull();
  }
  fs::remove_all(portsIni());
  fs::remove(fehler);
}

// "Extras" -> "Gerät zuordnen ...": the name typed moves the port at once,
// the dial's message goes out there, and ports.ini keeps it for the next
// start. A name that is no COM port is refused and changes nothing: the
// chooser stays open and says why.
TEST_F(PortUnterWine, ChooserMovesThePortAtOnceAndKeepsIt) {
  Pty com7;
  comVerweisen(7, com7.pfad());
  ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo)));

  // The second entry of the Extras menu; the open menu keeps the focus.
  anzeige_.taste(fenster_, "x", true);
  anzeige_.taste("Down");
  anzeige_.taste("Return");
  const Window dialog = box("Gerät zuordnen");
  ASSERT_NE(dialog, 0u) << "no chooser";
  // Typed into the name, its text selected: with Alt+G at first, and
  // after a refusal, where the name keeps the focus.
  const auto waehlen = [&](const std::string& name) {
    for (char c : name) anzeige_.taste(dialog, std::string(1, c));
    anzeige_.taste(dialog, "Return");
  };

  anzeige_.taste(dialog, "g", true);
  waehlen("lpt1");
  EXPECT_TRUE(zeigt("Gerät zuordnen", "\"lpt1\" ist keine serielle Schnittstelle (COM1 bis COM256)\n"));
  EXPECT_EQ(anzeige_.fenster(vfo_->pid(), "Vfo", 300ms), 0u) << "an error box over the chooser";
  EXPECT_FALSE(fs::exists(portsIni()));

  waehlen("com7");
  EXPECT_EQ(com7.lesen(5), nachricht(kStartVfo));
  for (int i = 0; i < 50 && box("Gerät zuordnen", 0ms) != 0; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(box("Gerät zuordnen", 0ms), 0u) << "the chooser stayed open";
  anzeige_.taste(fenster_, "F3");
  EXPECT_EQ(com7.lesen(5), nachricht(kStartVfo + 100));
  EXPECT_TRUE(com2_.nichtsAngekommen());
  EXPECT_EQ(anzeige_.titel(fenster_), kTitel);
  EXPECT_EQ(dateiLesen(portsIni()), "[General]\r\nCOM2=COM7\r\n");
  anzeige_.schliessen(fenster_);
  endetMitNull();

  ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo), com7));
  anzeige_.schliessen(fenster_);
  endetMitNull();
}

// Reads the master one byte per byte time of a 9600 bit/s line, as a UART
// would hand them on, and notes when each byte came.
class Leitung {
 public:
  // bytesJeSekunde 0: every byte as soon as it is there.
  Leitung(int master, int bytesJeSekunde)
      : master_(master), abstand_(bytesJeSekunde > 0 ? 1000000 / bytesJeSekunde : 0),
        faden_([this] { lauf(); }) {}
  ~Leitung() {
    ende_ = true;
    faden_.join();
  }
  std::vector<std::pair<std::uint8_t, Uhr::time_point>> bytes() {
    std::lock_guard<std::mutex> sperre(m_);
    return bytes_;
  }

 private:
  void lauf() {
    auto naechste = Uhr::now();
    while (!ende_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 20) != 1) {
        naechste = Uhr::now();
        continue;
      }
      std::uint8_t b = 0;
      if (::read(master_, &b, 1) != 1) break;
      {
        std::lock_guard<std::mutex> sperre(m_);
        bytes_.emplace_back(b, Uhr::now());
      }
      naechste += std::chrono::microseconds(abstand_);
      std::this_thread::sleep_until(naechste);
    }
  }

  int master_;
  int abstand_;  // microseconds from byte to byte
  std::atomic<bool> ende_{false};
  std::mutex m_;
  std::vector<std::pair<std::uint8_t, Uhr::time_point>> bytes_;
  std::thread faden_;
};

// F3 400 times, one every 4 ms, faster than the 5.2 ms a message takes at
// 9600 bit/s, at a reader of bytesJeSekunde (0: at once): the bytes that
// arrived until the line has been quiet for half a second, and when the
// last key was sent.
struct Lauf {
  std::vector<std::pair<std::uint8_t, Uhr::time_point>> bytes;
  Uhr::time_point letzteTaste;
};

constexpr int kTasten = 400;

Lauf tastenLauf(XAnzeige& anzeige, Window fenster, Pty& port, int bytesJeSekunde) {
  Lauf lauf;
  Leitung leitung(port.master(), bytesJeSekunde);
  anzeige.tasten(fenster, "F3", kTasten, 4ms);
  lauf.letzteTaste = Uhr::now();
  for (const auto schluss = Uhr::now() + 20s; Uhr::now() < schluss;) {
    std::this_thread::sleep_for(100ms);
    lauf.bytes = leitung.bytes();
    if (!lauf.bytes.empty() && Uhr::now() - lauf.bytes.back().second > 500ms) break;
  }
  return lauf;
}

// Every message whole and one of the dial's frequencies from vfo on (over
// both runs); the
// last one, and the time from the last key to its last byte.
std::pair<Bytes, std::chrono::milliseconds> pruefen(const Lauf& lauf, std::int32_t vfo) {
  const auto& bytes = lauf.bytes;
  EXPECT_GE(bytes.size(), 5u);
  EXPECT_EQ(bytes.size() % 5, 0u);
  if (bytes.size() < 5) return {};
  std::vector<Bytes> gueltig;
  for (int k = 0; k <= 2 * kTasten; ++k) gueltig.push_back(nachricht(vfo + k * 100));
  for (std::size_t i = 0; i + 5 <= bytes.size(); i += 5) {
    Bytes n;
    for (std::size_t j = i; j < i + 5; ++j) n.push_back(bytes[j].first);
    EXPECT_NE(std::find(gueltig.begin(), gueltig.end(), n), gueltig.end()) << "message at byte " << i;
  }
  Bytes letzte;
  for (std::size_t j = bytes.size() - 5; j < bytes.size(); ++j) letzte.push_back(bytes[j].first);
  return {letzte, std::chrono::duration_cast<std::chrono::milliseconds>(bytes.back().second -
                                                                       lauf.letzteTaste)};
}

// The keys on a line read at once show how long the window itself takes;
// then the same on a pty read at the pace of a 9600 bit/s line (960 bytes
// a second): every message arrives whole and is one of the dial's
// frequencies on the way, and the generator ends on the dial's frequency
// (as quitting saves it) soon after the last key.
TEST_F(PortUnterWine, SlowLineEndsOnTheDialSoonAfterTheLastKey) {
  ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo)));
  const Lauf frei = tastenLauf(anzeige_, fenster_, com2_, 0);
  const auto [freiLetzte, fensterZeit] = pruefen(frei, kStartVfo);
  ASSERT_EQ(freiLetzte.size(), 5u);
  const Lauf langsam = tastenLauf(anzeige_, fenster_, com2_, 960);
  const auto [letzte, nachlauf] = pruefen(langsam, kStartVfo);
  std::cout << "vfo.exe under Wine, 400 F3 keys every 4 ms: read at once " << frei.bytes.size() / 5
            << " messages, the last " << fensterZeit.count() << " ms after the last key; read at 960 "
            << "bytes/s " << langsam.bytes.size() / 5 << " messages, the last " << nachlauf.count()
            << " ms after the last key\n";
  // What Wine and X themselves lag behind the keys on a busy machine (the
  // run read at once, a few milliseconds when idle) is not the sender's.
  EXPECT_LE(nachlauf, 250ms + fensterZeit);
  anzeige_.taste(fenster_, "q");
  ASSERT_EQ(vfo_->ende(20s), 0);
  const std::string cfg = dateiLesen(ordner_.cfg());
  const std::size_t stelle = cfg.find("Startfrequenz    =");
  ASSERT_NE(stelle, std::string::npos) << cfg;
  const std::int32_t skala = std::stoi(cfg.substr(stelle + 18));
  EXPECT_EQ(letzte, nachricht(skala + 9000000)) << "dial " << skala;
}

// A port that takes nothing more holds neither keys nor quitting nor saving.
TEST_F(PortUnterWine, PortThatTakesNothingHoldsNeitherKeysNorQuitNorSaving) {
  ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo)));
  const std::size_t voll = com2_.fuellen();
  for (int i = 0; i < 10; ++i) anzeige_.taste(fenster_, "F3");
  anzeige_.taste(fenster_, "q");
  endetMitNull();
  EXPECT_EQ(dateiLesen(ordner_.cfg()), gespeichert("10101000"));
  EXPECT_EQ(com2_.lesen(voll).size(), voll);
}

// The pty behind COM2 goes (its master closed, its link removed) and a new
// one comes: the current message arrives there without a key.
TEST_F(PortUnterWine, PortThatGoesAndComesBackGetsTheCurrentMessage) {
  ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo)));
  anzeige_.taste(fenster_, "F3");
  ASSERT_EQ(com2_.lesen(5), nachricht(kStartVfo + 100));
  com2_.masterSchliessen();
  comEntfernen(2);
  std::this_thread::sleep_for(1s);
  Pty neu;
  comVerweisen(2, neu.pfad());
  EXPECT_EQ(neu.lesen(5, 10s), nachricht(kStartVfo + 100));
  anzeige_.taste(fenster_, "F3");
  EXPECT_EQ(neu.lesen(5), nachricht(kStartVfo + 200));
  anzeige_.schliessen(fenster_);
  endetMitNull();
}

// A right click on the Port group opens its context menu with the entry of
// "Extras" that assigns a device, and that entry opens the chooser, which
// "Aktualisieren" keeps open.
TEST_F(PortUnterWine, PortGroupContextMenuOpensTheChooser) {
  ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo)));
  // Inside the Port group's frame, below its caption (the menu bar above).
  anzeige_.klicken(fenster_, 124, 530, 3);
  anzeige_.taste("Down");
  anzeige_.taste("Return");
  const Window dialog = box("Gerät zuordnen");
  ASSERT_NE(dialog, 0u) << "no chooser from the context menu";
  EXPECT_TRUE(zeigt("Gerät zuordnen", "&Aktualisieren\n"));
  anzeige_.taste(dialog, "a", true);
  EXPECT_NE(box("Gerät zuordnen", 1s), 0u) << "Aktualisieren closed the chooser";
  anzeige_.taste(dialog, "Escape");
  for (int i = 0; i < 50 && box("Gerät zuordnen", 0ms) != 0; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(box("Gerät zuordnen", 0ms), 0u) << "Escape left the chooser open";
  EXPECT_TRUE(com2_.nichtsAngekommen());
  anzeige_.schliessen(fenster_);
  endetMitNull();
}

// A key pressed while the port is away (its pty gone, its link removed):
// once a new device is at the same place, that key's message arrives there
// without another key. Windows' own COM2 as well as a COM7 put behind it.
TEST_F(PortUnterWine, KeyWhileThePortIsAwayArrivesWhenItComesBack) {
  for (const int nummer : {2, 7}) {
    SCOPED_TRACE("COM" + std::to_string(nummer));
    fs::remove(portsIni());
    auto port = std::make_unique<Pty>();
    comVerweisen(nummer, port->pfad());
    if (nummer != 2) {
      fs::create_directories(portsIni().parent_path());
      dateiSchreiben(portsIni(), "[General]\r\nCOM2=COM" + std::to_string(nummer) + "\r\n");
    }
    ASSERT_NO_FATAL_FAILURE(starten(nachricht(kStartVfo), *port));
    anzeige_.taste(fenster_, "F3");
    ASSERT_EQ(port->lesen(5), nachricht(kStartVfo + 100));
    port->masterSchliessen();
    comEntfernen(nummer);
    anzeige_.taste(fenster_, "F3");
    std::this_thread::sleep_for(1s);
    port = std::make_unique<Pty>();
    comVerweisen(nummer, port->pfad());
    EXPECT_EQ(port->lesen(5, 10s), nachricht(kStartVfo + 200));
    anzeige_.taste(fenster_, "F3");
    EXPECT_EQ(port->lesen(5), nachricht(kStartVfo + 300));
    anzeige_.schliessen(fenster_);
    endetMitNull();
    // The next start finds COM2 as the fixture left it.
    comVerweisen(2, com2_.pfad());
  }
}

}  // namespace
