// SPDX-License-Identifier: GPL-3.0-or-later
// The control port of the real vfo (offscreen, COM2 on a pty) over one
// persistent connection: set_freq until its answer is in and its tuning
// message has arrived at the pty, and get_freq. In turns with them, the
// floor: Hamlib's own rigctld -m 1 answering \chk_vfo, which calls no
// backend at all; and, to show what of F is the machine's, a bare server
// that does nothing but F's reads and writes. Then the cost of one rigctl
// -m 2 process setting the frequency against each.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "nachricht_schreiben.h"
#include "nackter_server.h"
#include "serial/sendeleitung.h"
#include "tcp_kunde.h"
#include "vfo_lauf.h"

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

struct Verteilung {
  double p50, p99;
};

Verteilung verteilung(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const auto an = [&werte](double q) { return werte[static_cast<std::size_t>(q * (werte.size() - 1))]; };
  return {an(0.50), an(0.99)};
}

double mikro(Uhr::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Round trips of one line; false at the first wrong answer.
bool rundreisen(TcpKunde& kunde, const std::string& zeile, const std::string& antwort, int anzahl,
                std::vector<double>& zeiten) {
  for (int i = 0; i < anzahl; ++i) {
    const auto anfang = Uhr::now();
    if (kunde.frage(zeile) != antwort) return false;
    zeiten.push_back(mikro(Uhr::now() - anfang));
  }
  return true;
}

std::string frequenz(int i) { return std::to_string(7000000 + i % 1000); }

// One F until its RPRT 0 is in and its five bytes are at the pty.
bool setzen(TcpKunde& kunde, PtyPaar& pty, int i) {
  return kunde.frage("F " + frequenz(i)) == "RPRT 0\n" && pty.lesen(5).size() == 5;
}

// F back to back; false at the first wrong answer or missing message.
bool setzenDicht(TcpKunde& kunde, PtyPaar& pty, int anzahl, std::vector<double>& zeiten) {
  for (int i = 0; i < anzahl; ++i) {
    const auto anfang = Uhr::now();
    if (!setzen(kunde, pty, i)) return false;
    zeiten.push_back(mikro(Uhr::now() - anfang));
  }
  return true;
}

pid_t starten(std::vector<std::string> argumente) {
  std::vector<char*> argv;
  for (auto& a : argumente) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&aktionen);
  return pid;
}

// Median wall time of a whole rigctl -m 2 process: open, set_freq, close.
double einmalRigctl(int port, int laeufe, int& fehler) {
  std::vector<double> zeiten;
  for (int i = 0; i < laeufe; ++i) {
    const auto anfang = Uhr::now();
    const pid_t pid = starten({"rigctl", "-m", "2", "-r", "127.0.0.1:" + std::to_string(port), "F",
                               std::to_string(7000000 + i)});
    int status = 0;
    waitpid(pid, &status, 0);
    zeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++fehler;
  }
  return verteilung(zeiten).p50;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int anzahl = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int prozesse = argc > 2 ? std::atoi(argv[2]) : 50;

  // vfo from a first start: dial 0 .. 26000000 Hz can be tuned.
  TempOrdner ordner;
  std::array<PtyPaar, 4> ports;
  const int vfoPort = freierPort();
  VfoLauf vfo(ports, {"", ordner.pfad(), {}, {"--rigctld=127.0.0.1:" + std::to_string(vfoPort)}});
  ports[1].lesen(5);
  TcpKunde kunde(vfoPort);

  // Hamlib's reference server, the dummy rig.
  const int refPort = freierPort();
  const pid_t rigctld = starten({"rigctld", "-m", "1", "-T", "127.0.0.1", "-t", std::to_string(refPort)});
  TcpKunde referenz(refPort);
  NackterServer nackt;
  TcpKunde nacktKunde(nackt.port());

  // The line carries one message in 5.2 ms at 9600 bit/s, and a message
  // that comes sooner waits for it (bench_leitung measures that). Each F
  // comes after that time, so that it finds the line free; rigctld's empty
  // command and f get the same pause before them, so that the machine's
  // wake-up from idle weighs on all three alike. Taken in turns.
  const auto pause = std::chrono::microseconds(1000000 * kBitsJeNachricht / 9600 + 100);
  // What F pays beyond f and rigctld does not: the message's write until
  // the fifth byte is readable at the master, on a pty of the bench's own,
  // taken the same way.
  PtyPaar bodenPty;
  std::vector<double> gesetzt, lesen, pruefen, pruefenDicht, boden, nacktSetzen,
      nacktDicht;
  int richtig = 0;
  bool lesenOk = referenz.verbunden(), pruefenOk = referenz.verbunden();
  bool nacktOk = nacktKunde.verbunden();
  for (int i = 0; i < anzahl && lesenOk && pruefenOk && nacktOk; ++i) {
    const std::string hz = frequenz(i);
    std::this_thread::sleep_for(pause);
    auto anfang = Uhr::now();
    const bool ok = setzen(kunde, ports[1], i);
    gesetzt.push_back(mikro(Uhr::now() - anfang));
    richtig += ok;

    std::this_thread::sleep_for(pause);
    anfang = Uhr::now();
    pruefenOk = referenz.frage("\\chk_vfo") == "0\n";
    pruefen.push_back(mikro(Uhr::now() - anfang));

    std::this_thread::sleep_for(pause);
    anfang = Uhr::now();
    lesenOk = kunde.frage("f") == hz + "\n";
    lesen.push_back(mikro(Uhr::now() - anfang));

    std::this_thread::sleep_for(pause);
    anfang = Uhr::now();
    nachrichtSchreiben(bodenPty.slave());
    bodenPty.lesen(5);
    boden.push_back(mikro(Uhr::now() - anfang));

    std::this_thread::sleep_for(pause);
    anfang = Uhr::now();
    nacktOk = setzen(nacktKunde, nackt.pty(), i);
    nacktSetzen.push_back(mikro(Uhr::now() - anfang));
  }
  // rigctld's empty command and the bare server's F back to back, as a
  // server that is kept busy answers them: warm, without the wake-ups from
  // idle. vfo's F cannot be taken so: a message sooner than one message
  // time after the last waits for the line.
  pruefenOk = pruefenOk && rundreisen(referenz, "\\chk_vfo", "0\n", anzahl, pruefenDicht);
  nacktOk = nacktOk && setzenDicht(nacktKunde, nackt.pty(), anzahl, nacktDicht);

  int fehlerVfo = 0, fehlerRef = 0;
  const double einmalVfo = einmalRigctl(vfoPort, prozesse, fehlerVfo);
  ports[1].alles(std::chrono::milliseconds(100));
  const double einmalRef = einmalRigctl(refPort, prozesse, fehlerRef);
  kill(rigctld, SIGTERM);
  waitpid(rigctld, nullptr, 0);

  const Verteilung s = verteilung(gesetzt), l = verteilung(lesen), p = verteilung(pruefen),
                   d = verteilung(pruefenDicht), b = verteilung(boden), n = verteilung(nacktSetzen);
  const Verteilung nd = nacktOk ? verteilung(nacktDicht) : Verteilung{};
  std::printf("control port, one connection, %d commands each, taken in turns, each after a pause\n"
              "of one message time (vfo offscreen, pty as COM2)\n", anzahl);
  std::printf("  F <hz> to RPRT 0 and the message at the pty: p50 %.1f us, p99 %.1f us (%d of %d right)\n",
              s.p50, s.p99, richtig, anzahl);
  std::printf("  f:                                         p50 %.1f us, p99 %.1f us%s\n", l.p50, l.p99,
              lesenOk ? "" : " (WRONG ANSWER)");
  std::printf("  floor, rigctld -m 1 \\chk_vfo (no backend):  p50 %.1f us, p99 %.1f us%s\n", p.p50, p.p99,
              pruefenOk ? "" : " (WRONG ANSWER)");
  std::printf("  goal: F p50 <= \\chk_vfo p50 taken the same way: %s (%.2fx)\n",
              s.p50 <= p.p50 ? "met" : "missed", s.p50 / p.p50);
  std::printf("  f p50 / \\chk_vfo p50: %.2fx\n", l.p50 / p.p50);
  std::printf("  the message's write alone to a pty: p50 %.1f us, p99 %.1f us; F p50 - f p50: %.1f us\n",
              b.p50, b.p99, s.p50 - l.p50);
  std::printf("  a bare server doing only F's reads and writes (poll, read, the write,\n"
              "  the answer): p50 %.1f us, p99 %.1f us = %.2fx of \\chk_vfo; vfo's F is %.2fx of it%s\n",
              n.p50, n.p99, n.p50 / p.p50, s.p50 / n.p50, nacktOk ? "" : " (WRONG ANSWER)");
  std::printf("back to back, without the pause (vfo's F waits for the line then), %d commands each\n"
              "  rigctld -m 1 \\chk_vfo: p50 %.1f us, p99 %.1f us; the bare server's F: p50 %.1f us,\n"
              "  p99 %.1f us = %.2fx of it; vfo's F after the pause is %.2fx of that \\chk_vfo\n",
              anzahl, d.p50, d.p99, nd.p50, nd.p99, nd.p50 / d.p50, s.p50 / d.p50);
  std::printf("one rigctl -m 2 process, F <hz>, median of %d\n", prozesse);
  std::printf("  against vfo: %.1f ms, against rigctld -m 1: %.1f ms (failed runs: %d, %d)\n", einmalVfo,
              einmalRef, fehlerVfo, fehlerRef);
  const bool alleRichtig = richtig == anzahl && lesenOk && pruefenOk && nacktOk;
  return alleRichtig && fehlerVfo == 0 && fehlerRef == 0 ? 0 : 1;
}
