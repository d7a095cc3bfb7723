// SPDX-License-Identifier: GPL-3.0-or-later
// The real program and the devices behind its COM ports: a USB adapter under
// its /dev/serial/by-id name, chosen by the stored mapping or by --com;
// pulled out and plugged back while the program runs; a line that takes no
// bytes; a port held by a second copy; things at a port's path that are no
// serial device.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "programm_test.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The first message without a settings file (10.100.000 Hz, IF subtracted)
// and the one after the first Up.
const Bytes kErste{0x42, 0x60, 0xE5, 0x30, 0x50};
const Bytes kNachHoch{0x09, 0x71, 0xE5, 0x30, 0x50};

std::string inhalt(const fs::path& pfad) {
  std::ifstream datei(pfad);
  std::stringstream text;
  text << datei.rdbuf();
  return text.str();
}

class Port : public ProgrammTest {
 protected:
  Port() {
    fs::create_directories(ordner.pfad() / "by-id");
    anschliessen();
  }

  // The adapter: a pty behind a by-id-style link, replaced in one rename as
  // udev does when it is plugged in again.
  void anschliessen() {
    adapter = std::make_unique<PtyPaar>();
    const fs::path neu = ordner.pfad() / "by-id" / "neu";
    fs::create_symlink(adapter->slavePfad(), neu);
    fs::rename(neu, verweis());
  }
  fs::path verweis() const {
    return ordner.pfad() / "by-id" / "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  }
  fs::path fehler() const { return ordner.pfad() / "stderr.txt"; }
  // The program's own lines on standard error, without Qt's.
  std::string meldungen() const {
    std::istringstream text(inhalt(fehler()));
    std::string zeilen;
    for (std::string zeile; std::getline(text, zeile);) {
      if (zeile.rfind("vfo: ", 0) == 0) zeilen += zeile + "\n";
    }
    return zeilen;
  }

  // A configuration folder whose ports.ini puts the adapter's link behind COM2.
  fs::path gespeicherteZuordnung() const {
    const fs::path konfiguration = ordner.pfad() / "konfiguration";
    fs::create_directories(konfiguration / "vfo");
    dateiSchreiben(konfiguration / "vfo" / "ports.ini",
                   "[General]\nCOM2=" + verweis().string() + "\n");
    return konfiguration;
  }

  // How a run gets its device: a configuration folder, arguments or both.
  struct Zuordnungsfall {
    const char* name;
    fs::path konfiguration;
    std::vector<std::string> argumente;
  };

  VfoLauf::Optionen mitAusgabe(std::vector<std::string> argumente = {}) {
    VfoLauf::Optionen o = optionen();
    o.argumente = std::move(argumente);
    o.fehlerausgabe = fehler();
    return o;
  }

  // Waits until standard error holds the text.
  bool gemeldet(const std::string& text) {
    for (int i = 0; i < 500; ++i) {
      if (meldungen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "standard error:\n" << meldungen();
    return false;
  }

  std::unique_ptr<PtyPaar> adapter;
};

TEST_F(Port, AdapterByItsStableNameAsCom2ByStoredMappingOrByOption) {
  const fs::path konfiguration = gespeicherteZuordnung();

  const Zuordnungsfall faelle[] = {
      {"stored", konfiguration, {}},
      {"--com", {}, {"--com", "2=" + verweis().string()}},
      // --com wins over the stored mapping for this run.
      {"--com over stored", konfiguration, {"--com", "2=" + verweis().string(), "--com", "1=/dev/ttyS3"}},
  };
  for (const Zuordnungsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    VfoLauf::Optionen o = mitAusgabe(f.argumente);
    o.konfiguration = f.konfiguration;
    VfoLauf vfo(ports, o);
    EXPECT_EQ(adapter->lesen(5), kErste);
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
    EXPECT_EQ(adapter->geschwindigkeit(), 9600);
    x.taste(w, "F3");
    EXPECT_EQ(adapter->lesen(5), kNachHoch);
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
    for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
    // vfo.cfg knows nothing of the mapping: COM2 as always.
    EXPECT_NE(inhalt(cfg()).find("Comport          =2\r\n"), std::string::npos);
    EXPECT_EQ(meldungen(), "");
    fs::remove(cfg());
  }
  // Only the chooser stores; a run with --com left the file as it was.
  EXPECT_EQ(inhalt(konfiguration / "vfo" / "ports.ini"),
            "[General]\nCOM2=" + verweis().string() + "\n");
}

TEST_F(Port, PulledOutAndPluggedBackTheDialFrequencyReturnsWithoutAKey) {
  VfoLauf vfo(ports, mitAusgabe({"--com", "2=" + verweis().string()}));
  ASSERT_EQ(adapter->lesen(5), kErste);
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.taste(w, "F3");
  ASSERT_EQ(adapter->lesen(5), kNachHoch);

  adapter->masterSchliessen();
  ASSERT_TRUE(gemeldet("vfo: COM2 (" + verweis().string() +
                       ") ist nicht offen: antwortet nicht mehr; wird wieder geöffnet, sobald "
                       "das Gerät zurück ist\n"));
  anschliessen();
  EXPECT_EQ(adapter->lesen(5), kNachHoch);
  ASSERT_TRUE(gemeldet("vfo: COM2 (" + verweis().string() + ") ist offen\n"));
  EXPECT_EQ(adapter->geschwindigkeit(), 9600);

  x.taste(w, "F3");
  EXPECT_EQ(adapter->lesen(5), (Bytes{0xCF, 0x81, 0xE5, 0x30, 0x50}));
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  EXPECT_NE(inhalt(cfg()).find("Startfrequenz    =10100200\r\n"), std::string::npos);
}

// An adapter the user chose, by --com or by the stored mapping, that is not
// plugged in at start: red lamp with the reason, and once it is there it is
// opened with the same set-up and the dial's message goes out, no key pressed.
TEST_F(Port, ChosenAdapterPluggedInAfterStartIsOpenedWithoutAKey) {
  const fs::path konfiguration = gespeicherteZuordnung();
  const Zuordnungsfall faelle[] = {
      {"--com", {}, {"--com", "2=" + verweis().string()}},
      {"stored", konfiguration, {}},
  };
  for (const Zuordnungsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The link leads nowhere, as /dev/serial/by-id/... before the adapter is in.
    adapter.reset();
    fs::remove(verweis());
    fs::create_symlink(ordner.pfad() / "by-id" / "ttyUSB0", verweis());
    VfoLauf::Optionen o = mitAusgabe(f.argumente);
    o.konfiguration = f.konfiguration;
    VfoLauf vfo(ports, o);
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
    ASSERT_TRUE(gemeldet("vfo: COM2 (" + verweis().string() +
                         ") ist nicht offen: kein solches Gerät; wird geöffnet, sobald es "
                         "angesteckt ist\n"));
    anschliessen();
    EXPECT_EQ(adapter->lesen(5), kErste);
    ASSERT_TRUE(gemeldet("vfo: COM2 (" + verweis().string() + ") ist offen\n"));
    EXPECT_EQ(adapter->geschwindigkeit(), 9600);
    x.taste(w, "F3");
    EXPECT_EQ(adapter->lesen(5), kNachHoch);
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
    for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
    fs::remove(cfg());
  }
}

// The pty is filled up before the program starts and nobody reads it: no
// write of the program gets a byte through, and still every key is taken and
// the quit saves.
TEST_F(Port, LineThatTakesNoBytesLeavesTheWindowWorking) {
  const int fd = open(adapter->slavePfad().c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::vector<std::uint8_t> fuellung(512, 0);
  std::size_t voll = 0;
  for (ssize_t n; (n = write(fd, fuellung.data(), fuellung.size())) > 0;) voll += static_cast<std::size_t>(n);
  close(fd);

  VfoLauf vfo(ports, mitAusgabe({"--com", "2=" + verweis().string()}));
  const Window w = x.fenster(vfo.pid(), kTitel);
  ASSERT_NE(w, 0u);
  x.tasten(w, "F3", 1000);
  x.taste(w, "q");
  ASSERT_EQ(vfo.ende(), 0);
  EXPECT_NE(inhalt(cfg()).find("Startfrequenz    =10200000\r\n"), std::string::npos);
  EXPECT_EQ(adapter->lesen(voll).size(), voll);
}

TEST_F(Port, SecondCopyOnTheSamePortSaysItIsHeld) {
  VfoLauf erste(ports, optionen());
  ASSERT_EQ(ports[1].lesen(5), kErste);
  ASSERT_NE(x.fenster(erste.pid(), kTitel), 0u);

  VfoLauf zweite(ports, mitAusgabe());
  const Window w = x.fenster(zweite.pid(), kTitel);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
  EXPECT_EQ(meldungen(),
            "vfo: COM2 (/dev/ttyS1) ist nicht offen: von einem anderen Programm belegt\n");
  x.taste(w, "F3");
  EXPECT_TRUE(ports[1].alles().empty());
}

// --list-ports answers without a display and opens nothing; a --com that
// names no COM port or no path ends the run before anything starts.
TEST_F(Port, ListPortsAndBadComAnswerWithoutTouchingAPort) {
  const fs::path ausgabe = ordner.pfad() / "stdout.txt";
  VfoLauf::Optionen o = mitAusgabe({"--list-ports"});
  o.display.clear();
  o.ausgabe = ausgabe;
  {
    VfoLauf vfo(ports, o);
    EXPECT_EQ(vfo.ende(), 0);
  }
  std::istringstream zeilen(inhalt(ausgabe));
  for (std::string zeile; std::getline(zeilen, zeile);) EXPECT_EQ(zeile.rfind("/dev/", 0), 0u) << zeile;
  EXPECT_EQ(meldungen(), "");

  for (const std::string wert : {"5=/dev/ttyUSB0", "0=/dev/ttyUSB0", "2=", "/dev/ttyUSB0"}) {
    SCOPED_TRACE(wert);
    fs::remove(fehler());
    o.argumente = {"--com", wert};
    VfoLauf vfo(ports, o);
    EXPECT_EQ(vfo.ende(), 2);
    EXPECT_EQ(meldungen(), "vfo: --com \"" + wert +
                               "\": erwartet N=PFAD mit N von 1 bis 4 (alle Optionen: vfo --help)\n");
  }
  for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
  EXPECT_TRUE(adapter->alles().empty());
  EXPECT_FALSE(fs::exists(cfg()));
}

// A FIFO, a file or /dev/null at the port's path is no port: nothing is
// written to it, nothing blocks, and standard error says why.
TEST_F(Port, SomethingThatIsNoSerialDeviceIsNoPort) {
  const fs::path fifo = ordner.pfad() / "fifo", datei = ordner.pfad() / "datei";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  dateiSchreiben(datei, "");
  // The test holds the FIFO's reading end, so a writer would not block but
  // leave its bytes there.
  const int leser = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(leser, 0);
  for (const fs::path& pfad : {fifo, datei, fs::path("/dev/null")}) {
    SCOPED_TRACE(pfad.string());
    fs::remove(fehler());
    VfoLauf::Optionen o = mitAusgabe();
    o.vorbereitung.push_back("mount --bind " + pfad.string() + " /dev/ttyS1");
    VfoLauf vfo(ports, o);
    const Window w = x.fenster(vfo.pid(), kTitel);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
    x.tasten(w, "F3", 20);
    x.taste(w, "q");
    ASSERT_EQ(vfo.ende(), 0);
    EXPECT_EQ(meldungen(),
              "vfo: COM2 (/dev/ttyS1) ist nicht offen: keine serielle Schnittstelle\n");
    EXPECT_NE(inhalt(cfg()).find("Startfrequenz    =10102000\r\n"), std::string::npos);
    fs::remove(cfg());
  }
  char byte;
  EXPECT_LE(read(leser, &byte, 1), 0);
  close(leser);
  EXPECT_EQ(fs::file_size(datei), 0u);
  for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
}

// A character device that is no terminal is never opened, whatever name
// leads to it: opening one can act (a watchdog starts counting). strace
// records every open call of the program; only a path-only look (O_PATH) may
// name the device. Nor does the device open when the adapter's link is
// pointed at it right after the program has looked at the adapter (a
// preloaded helper renames a link over it then): the program opens the file
// it checked, and its first message arrives there.
TEST_F(Port, ACharacterDeviceThatIsNoTerminalIsNeverOpened) {
  // /dev/null's numbers, outside /dev.
  const fs::path geraet = ordner.pfad() / "geraet";
  ASSERT_EQ(mknod(geraet.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  const fs::path link = ordner.pfad() / "verweis";
  fs::create_symlink(geraet, link);
  struct stat pty {};
  ASSERT_EQ(stat(adapter->slavePfad().c_str(), &pty), 0);

  const struct {
    const char* name;
    fs::path com2;
    bool getauscht;
  } faelle[] = {
      {"the device", geraet, false},
      {"a link to it", link, false},
      {"the adapter's link, pointed at it after the look", verweis(), true},
  };
  const std::string programm = vfoProgramm().string();
  // The program is started through a script for this test only.
  struct Zurueck {
    const char* wert = std::getenv("VFO_PROGRAMM");
    const std::string vorher = wert != nullptr ? wert : "";
    ~Zurueck() {
      if (wert != nullptr) {
        setenv("VFO_PROGRAMM", vorher.c_str(), 1);
      } else {
        unsetenv("VFO_PROGRAMM");
      }
    }
  } zurueck;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path protokolle = ordner.pfad() / "strace";
    fs::remove_all(protokolle);
    fs::create_directory(protokolle);
    std::string tausch;
    if (f.getauscht) {
      const fs::path neu = ordner.pfad() / "tausch";
      fs::create_symlink(geraet, neu);
      tausch = " -E LD_PRELOAD=" VFO_TAUSCH " -E VFO_TAUSCH_GERAET=" +
               std::to_string(major(pty.st_rdev)) + ":" + std::to_string(minor(pty.st_rdev)) +
               " -E VFO_TAUSCH_NEU=" + neu.string() + " -E VFO_TAUSCH_ALT=" + verweis().string();
    }
    // One file per thread: no call is split over two lines.
    const fs::path skript = ordner.pfad() / "start.sh";
    dateiSchreiben(skript,
                   "#!/bin/sh\nexec env ASAN_OPTIONS=${ASAN_OPTIONS}:detect_leaks=0:"
                   "verify_asan_link_order=0 strace -ff -qq -y -o " + (protokolle / "p").string() +
                       " -e trace=open,openat,openat2" + tausch + " " + programm + " \"$@\"\n");
    fs::permissions(skript, fs::perms::owner_all);
    setenv("VFO_PROGRAMM", skript.c_str(), 1);
    fs::remove(fehler());
    {
      VfoLauf vfo(ports, mitAusgabe({"--com", "2=" + f.com2.string()}));
      if (f.getauscht) {
        EXPECT_EQ(adapter->lesen(5), kErste);
      }
      // The window belongs to strace's child.
      const Window w = x.fenster(0, kTitel);
      ASSERT_NE(w, 0u);
      EXPECT_EQ(x.titel(w), kTitel + "2 /9600");
      if (!f.getauscht) {
        EXPECT_TRUE(gemeldet("vfo: COM2 (" + f.com2.string() +
                             ") ist nicht offen: keine serielle Schnittstelle\n"));
      }
      x.taste(w, "q");
      EXPECT_EQ(vfo.ende(), 0);
    }

    std::vector<std::string> geraetGeoeffnet;
    bool adapterGeoeffnet = false;
    for (const auto& datei : fs::directory_iterator(protokolle)) {
      std::istringstream zeilen(inhalt(datei.path()));
      for (std::string zeile; std::getline(zeilen, zeile);) {
        const bool pfadAllein = zeile.find("O_PATH") != std::string::npos;
        if (zeile.find(geraet.string()) != std::string::npos && !pfadAllein) {
          geraetGeoeffnet.push_back(zeile);
        }
        if (zeile.find(adapter->slavePfad() + ">") != std::string::npos && !pfadAllein) {
          adapterGeoeffnet = true;
        }
      }
    }
    EXPECT_EQ(geraetGeoeffnet, std::vector<std::string>{});
    if (f.getauscht) {
      // The link was swapped, and strace saw the open that did happen.
      EXPECT_EQ(fs::read_symlink(verweis()), geraet);
      EXPECT_TRUE(adapterGeoeffnet);
    }
    EXPECT_EQ(meldungen().empty(), f.getauscht) << meldungen();
  }
  for (auto& port : ports) EXPECT_TRUE(port.alles().empty());
}

}  // namespace
