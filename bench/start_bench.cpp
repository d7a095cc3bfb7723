// Start-up to first byte, and peak memory after start-up: the real vfo
// against a bare Qt window, started alternately, each until its first output
// reaches a pty. Prints medians and ratios.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "vfo_lauf.h"

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
  double millisekunden;
  long spitzeKiB;  // peak resident memory
};

// Waits for the process to end after SIGKILL and takes its peak RSS.
long beendenUndSpitze(pid_t pid) {
  kill(pid, SIGKILL);
  int status;
  rusage nutzung{};
  wait4(pid, &status, 0, &nutzung);
  return nutzung.ru_maxrss;
}

Messung vfoMessen() {
  TempOrdner ordner;
  std::array<PtyPaar, 4> ports;
  const auto anfang = Uhr::now();
  VfoLauf vfo(ports, {"", ordner.pfad(), {}});
  const auto bytes = ports[1].lesen(5);
  const auto zeit = Uhr::now() - anfang;
  if (bytes.size() != 5) std::fprintf(stderr, "vfo sent %zu bytes\n", bytes.size());
  // The window is shown and the event loop running shortly after; give it
  // that time so the peak includes the shown window, as for the yardstick.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return {std::chrono::duration<double, std::milli>(zeit).count(), vfo.toeten()};
}

Messung leeresFensterMessen() {
  PtyPaar pty;
  const auto anfang = Uhr::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(LEERES_FENSTER, "leeres_fenster", pty.slavePfad().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  pty.lesen(1);
  const auto zeit = Uhr::now() - anfang;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return {std::chrono::duration<double, std::milli>(zeit).count(), beendenUndSpitze(pid)};
}

double median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runden = argc > 1 ? std::stoi(argv[1]) : 20;
  std::vector<double> vfoZeit, leerZeit, vfoSpitze, leerSpitze;
  for (int i = 0; i < runden; ++i) {
    const Messung v = vfoMessen();
    const Messung l = leeresFensterMessen();
    vfoZeit.push_back(v.millisekunden);
    vfoSpitze.push_back(static_cast<double>(v.spitzeKiB));
    leerZeit.push_back(l.millisekunden);
    leerSpitze.push_back(static_cast<double>(l.spitzeKiB));
  }
  const double vz = median(vfoZeit), lz = median(leerZeit);
  const double vs = median(vfoSpitze), ls = median(leerSpitze);
  std::printf("start-up to first byte, median of %d (offscreen)\n", runden);
  std::printf("  vfo, fifth byte of the first message: %8.1f ms\n", vz);
  std::printf("  bare Qt window, marker after show():  %8.1f ms\n", lz);
  std::printf("  ratio vfo / bare window:              %8.2f (goal <= 1.0)\n", vz / lz);
  std::printf("peak resident memory after start-up, median\n");
  std::printf("  vfo:         %8.0f KiB\n", vs);
  std::printf("  bare window: %8.0f KiB\n", ls);
  std::printf("  ratio:       %8.2f (goal <= 1.2)\n", vs / ls);
}
