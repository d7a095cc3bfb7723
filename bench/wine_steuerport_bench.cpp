// SPDX-License-Identifier: GPL-3.0-or-later
// The control port of the real vfo.exe under Wine (COM2 on a pty, the port
// kept on in vfo.conf): from a set_freq sent over 127.0.0.1 to its answer,
// and to its five bytes at the pty; get_freq's round trip beside it; then an
// honest client's wait while others flood the port (flut_messen.h). Runs in
// a Wine prefix of its own, made and removed here (about half a minute);
// vfo.exe is the one the Windows tests built (ctest -L windows).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../tests/e2e/tcp_kunde.h"
#include "../tests/serial/pty.h"
#include "../tests/settings/testordner.h"
#include "../tests/wine/wine_lauf.h"
#include "flut_messen.h"
#include "wine_praefix.h"

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

double mikro(Uhr::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void zeigen(const char* was, std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const auto an = [&werte](double q) { return werte[static_cast<std::size_t>(q * (werte.size() - 1))]; };
  std::printf("%-34s p50 %8.1f us   p90 %8.1f us   p99 %8.1f us   (n=%zu)\n", was, an(0.5), an(0.9),
              an(0.99), werte.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  const int anzahl = argc > 1 ? std::atoi(argv[1]) : 500;
  const WinePraefix praefix(VFO_WINE_ORDNER);
  if (!praefix.angelegt()) return 1;
  int ergebnis = 0;
  Pty com2;
  comVerweisen(2, com2.pfad());
  const int port = freierPort();
  fs::path conf;
  for (const auto& e : fs::directory_iterator(fs::path(laufwerkC()) / "users")) {
    if (e.path().filename() != "Public") conf = e.path() / "AppData/Roaming/vfo/vfo.conf";
  }
  fs::create_directories(conf.parent_path());
  dateiSchreiben(conf, "[Steuerport]\nan=true\nport=" + std::to_string(port) + "\n");
  Testordner ordner;
  WineProgramm vfo({VFO_WINDOWS_PROGRAMM}, ordner.pfad().string());
  com2.lesen(5, std::chrono::seconds(60));
  if (!lauschtBinnen(port, std::chrono::seconds(30))) {
    std::fprintf(stderr, "vfo.exe does not listen\n");
    ergebnis = 1;
  } else {
    TcpKunde kunde(port);
    std::vector<double> antwort, leitung, lesen;
    for (int i = 0; i < anzahl && ergebnis == 0; ++i) {
      const std::string hz = std::to_string(7000000 + i % 1000);
      const auto anfang = Uhr::now();
      kunde.senden("F " + hz + "\n");
      const auto rprt = kunde.zeile();
      const auto beantwortet = Uhr::now();
      const auto bytes = com2.lesen(5);
      const auto gesendet = Uhr::now();
      if (rprt != "RPRT 0" || bytes.size() != 5) ergebnis = 1;
      antwort.push_back(mikro(beantwortet - anfang));
      leitung.push_back(mikro(gesendet - anfang));
      const auto vorher = Uhr::now();
      if (kunde.frage("f") != hz + "\n") ergebnis = 1;
      lesen.push_back(mikro(Uhr::now() - vorher));
    }
    std::printf("vfo.exe under Wine, control port on 127.0.0.1, one connection:\n");
    zeigen("set_freq to RPRT 0", antwort);
    zeigen("set_freq to 5 bytes at COM2", leitung);
    zeigen("get_freq round trip", lesen);
    if (ergebnis != 0) std::fprintf(stderr, "a wrong answer or a missing message\n");
    // COM2 takes the flood's messages as a device does.
    std::atomic<bool> fertig{false};
    std::thread geraet([&] {
      while (!fertig) com2.lesen(1 << 16, std::chrono::milliseconds(100));
    });
    if (!flutMessen("vfo.exe under Wine", port, 100)) ergebnis = 1;
    fertig = true;
    geraet.join();
  }
  return ergebnis;
}
