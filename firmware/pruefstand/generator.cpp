// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual generator: the real firmware on a simulated board, in real
// time, its serial line on a pseudo-terminal. Prints the pty's path for
// `vfo --com 2=PATH`, then one line for every frequency the chip would now
// generate.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platine.h"

namespace {

volatile sig_atomic_t ende = 0;

void beenden(int) { ende = 1; }

int geschwindigkeit(int slave) {
  termios t{};
  if (tcgetattr(slave, &t) != 0) return 9600;
  switch (cfgetospeed(&t)) {
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    default: return 9600;
  }
}

// 14074000 as "14.074.000", as the program shows its frequencies.
std::string gruppiert(long long hz) {
  const std::string ziffern = std::to_string(hz < 0 ? -hz : hz);
  std::string text = hz < 0 ? "-" : "";
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && (ziffern.size() - i) % 3 == 0) text += '.';
    text += ziffern[i];
  }
  return text;
}

void hilfe(const char* name) {
  std::printf(
      "Aufruf: %s [--chip ad9850|ad9851|si5351] [--takt HZ] [--link PFAD]\n"
      "Startet die Generator-Firmware auf einer simulierten Platine; ihre serielle\n"
      "Leitung ist ein Pseudo-Terminal (für vfo --com 2=PFAD). Jede Frequenz, die\n"
      "der Chip nun erzeugen würde, erscheint als eine Zeile.\n"
      "  --chip   das Firmware-Abbild (Vorgabe ad9850)\n"
      "  --takt   der Takt des DDS in Hz, wie Taktfrequenz in vfo.cfg (Vorgabe\n"
      "           100000000); der Si5351 rechnet mit dem Takt seines Abbilds (%u)\n"
      "  --link   legt einen symbolischen Link PFAD auf das Pseudo-Terminal an\n",
      name, static_cast<unsigned>(VFO_SI5351_TAKT));
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a line as soon as the chip is loaded
  std::string chipName = "ad9850";
  std::uint32_t takt = 100000000;
  std::string link;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      hilfe(argv[0]);
      return 0;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s: %s braucht einen Wert\n", argv[0], a.c_str());
      return 2;
    }
    const std::string wert = argv[++i];
    if (a == "--chip") {
      chipName = wert;
    } else if (a == "--takt") {
      char* rest = nullptr;
      const unsigned long long t = std::strtoull(wert.c_str(), &rest, 10);
      if (rest == wert.c_str() || *rest != '\0' || t == 0 || t > 0x7FFFFFFFull) {
        std::fprintf(stderr, "%s: ungültiger Takt: %s\n", argv[0], wert.c_str());
        return 2;
      }
      takt = static_cast<std::uint32_t>(t);
    } else if (a == "--link") {
      link = wert;
    } else {
      std::fprintf(stderr, "%s: unbekannte Option %s\n", argv[0], a.c_str());
      return 2;
    }
  }
  Platine::Chip chip;
  const char* bild;
  if (chipName == "ad9850") {
    chip = Platine::Chip::ad9850;
    bild = VFO_FIRMWARE_AD9850;
  } else if (chipName == "ad9851") {
    chip = Platine::Chip::ad9851;
    bild = VFO_FIRMWARE_AD9851;
  } else if (chipName == "si5351") {
    chip = Platine::Chip::si5351;
    bild = VFO_FIRMWARE_SI5351;
  } else {
    std::fprintf(stderr, "%s: unbekannter Chip %s (ad9850, ad9851, si5351)\n", argv[0], chipName.c_str());
    return 2;
  }

  int master = -1, slave = -1;
  char pfad[256];
  if (openpty(&master, &slave, pfad, nullptr, nullptr) != 0) {
    std::perror("openpty");
    return 1;
  }
  // Raw, so that every byte reaches the board as the program wrote it.
  termios roh{};
  tcgetattr(slave, &roh);
  cfmakeraw(&roh);
  tcsetattr(slave, TCSANOW, &roh);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  if (!link.empty()) {
    std::error_code fehler;
    std::filesystem::remove(link, fehler);
    std::filesystem::create_symlink(pfad, link, fehler);
    if (fehler) {
      std::fprintf(stderr, "%s: Link %s: %s\n", argv[0], link.c_str(), fehler.message().c_str());
      return 1;
    }
  }
  struct sigaction aktion{};
  aktion.sa_handler = beenden;
  sigaction(SIGINT, &aktion, nullptr);
  sigaction(SIGTERM, &aktion, nullptr);

  Platine platine(bild, chip);

  std::printf("Generator %s an %s: vfo --com 2=%s\n", chipName.c_str(), pfad,
              link.empty() ? pfad : link.c_str());

  // The board runs in step with the wall clock, a millisecond at a time.
  const auto beginn = std::chrono::steady_clock::now();
  std::size_t gemeldet = 0;
  std::vector<std::uint8_t> bytes(4096);
  while (!ende) {
    const ssize_t n = read(master, bytes.data(), bytes.size());
    if (n > 0) {
      platine.senden(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n), geschwindigkeit(slave));
    }
    platine.laufen(0.001);
    const auto& ladungen = platine.ladungen();
    for (; gemeldet < ladungen.size(); ++gemeldet) {
      const auto& l = ladungen[gemeldet];
      if (chip == Platine::Chip::si5351) {
        if (l.ausgang) {
          std::printf("%s Hz  CLK0 %.3Lf Hz\n", gruppiert(std::llround(static_cast<double>(l.frequenz))).c_str(),
                      l.frequenz);
        } else {
          std::printf("aus\n");
        }
      } else {
        std::printf("%s Hz  Wort 0x%08" PRIX32 "\n",
                    gruppiert(std::llround(static_cast<double>(ddsFrequenz(l.wort, takt)))).c_str(), l.wort);
      }
    }
    const auto soll = beginn + std::chrono::microseconds(
                                   static_cast<long long>(static_cast<double>(platine.zyklus()) / Platine::kTakt * 1e6));
    std::this_thread::sleep_until(soll);
  }
  if (!link.empty()) {
    std::error_code fehler;
    std::filesystem::remove(link, fehler);
  }
  return 0;
}
