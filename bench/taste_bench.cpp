// Key to wire: the real window (offscreen) after the real start-up, COM2 on a
// pty. For each press of F3 the time from the key event to the fifth byte of
// the tuning message being readable at the pty master, each press finding the
// line free; then the growth of resident memory over a million further Up
// commands, the newest message on the wire at the end.
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/anlauf.h"
#include "posix_port.h"
#include "serial/sendeleitung.h"
#include "serial/serial_port.h"
#include "tuning/abstimmwort.h"
#include "tuning/port_senke.h"
#include "tuning/vfo_zustand.h"
#include "ui/tform1.h"
#include "vfo_lauf.h"

namespace {

using Uhr = std::chrono::steady_clock;

long residentKiB() {
  long seiten = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The message the current dial frequency must produce.
std::array<std::uint8_t, 5> erwartet(const VfoZustand& z, bool zfEin) {
  const std::int32_t v = vfoFrequenz(z.Frequenz, zfEin, z.ZfAddieren, z.Zwischenfrequenz);
  return abstimmnachricht(abstimmwort(v, z.Taktfrequenz));
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int druecke = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int befehle = argc > 2 ? std::atoi(argv[2]) : 1000000;

  TempOrdner ordner;  // no vfo.cfg: built-in defaults, COM2
  if (chdir(ordner.pfad().c_str()) != 0) return 1;
  PtyPaar com2;
  geraetePfade[1] = com2.slavePfad();

  PortSenke port(vfoZustand);
  TForm1 form(vfoZustand, port);
  vfoZustand.Form1 = &form;
  FormCreate(form, vfoZustand, port.leitung());
  form.show();
  QApplication::processEvents();
  com2.lesen(5);  // the first message of start-up

  // The floor under every figure: the same five bytes written straight to the
  // port, until readable at the pty master (the kernel's pty hand-over).
  std::vector<double> boden;
  const auto nachricht = erwartet(vfoZustand, form.zfEinrechnen());
  for (int i = 0; i < druecke; ++i) {
    std::uint32_t geschrieben = 0;
    const auto anfang = Uhr::now();
    portSchreiben(vfoZustand.PortHandle, nachricht.data(), 5, geschrieben);
    com2.lesen(5);
    boden.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - anfang).count());
  }

  // The line carries one message in 5.2 ms at 9600 bit/s; a key pressed
  // sooner waits for it (bench_leitung measures that). Every press here comes
  // after that time, as a person's presses do, so it finds the line free.
  const auto nachrichtZeit = std::chrono::microseconds(1000000 * kBitsJeNachricht / 9600 + 100);
  std::vector<double> mikro;
  int richtig = 0;
  for (int i = 0; i < druecke; ++i) {
    std::this_thread::sleep_for(nachrichtZeit);
    const auto anfang = Uhr::now();
    QTest::keyClick(&form, Qt::Key_F3);
    const auto bytes = com2.lesen(5);
    mikro.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - anfang).count());
    const auto soll = erwartet(vfoZustand, form.zfEinrechnen());
    richtig += bytes.size() == 5 && std::equal(bytes.begin(), bytes.end(), soll.begin());
    QApplication::processEvents();  // what the window does after the command, untimed
  }
  std::sort(mikro.begin(), mikro.end());
  std::sort(boden.begin(), boden.end());
  auto quantil = [](const std::vector<double>& werte, double q) {
    return werte[std::min(werte.size() - 1, static_cast<std::size_t>(q * werte.size()))];
  };
  std::printf("key to wire, %d presses of F3 (offscreen, pty as COM2)\n", druecke);
  std::printf("  p50 %.1f us, p99 %.1f us, max %.1f us (goal: p99 < 50 us)\n",
              quantil(mikro, 0.5), quantil(mikro, 0.99), mikro.back());
  std::printf("  the port write alone, same pty: p50 %.1f us, p99 %.1f us\n",
              quantil(boden, 0.5), quantil(boden, 0.99));
  std::printf("  messages correct: %d of %d\n", richtig, druecke);

  // A 10 Hz step keeps a million steps below the limit.
  QTest::keyClick(&form, Qt::Key_F11);
  com2.alles(std::chrono::milliseconds(50));
  // Far faster than the line: the newest message replaces those that have
  // not started, so the few that go out fit the pty's buffer.
  const long vorher = residentKiB();
  for (int i = 0; i < befehle; ++i) form.abstimmung().Button1Click();
  const long nachher = residentKiB();
  const auto draht = com2.alles(std::chrono::milliseconds(50));
  const auto soll = erwartet(vfoZustand, form.zfEinrechnen());
  bool ganz = draht.size() % 5 == 0;
  for (std::size_t i = 4; i < draht.size(); i += 5) ganz = ganz && draht[i] == 0x50;
  const bool letzte = draht.size() >= 5 && std::equal(soll.begin(), soll.end(), draht.end() - 5);
  std::printf("memory over %d Up commands\n", befehle);
  std::printf("  resident before %ld KiB, after %ld KiB, growth %ld KiB (goal < 1024 KiB)\n",
              vorher, nachher, nachher - vorher);
  std::printf("  messages on the wire %zu, all whole: %s, the last one the dial's: %s\n",
              draht.size() / 5, ganz ? "yes" : "no", letzte ? "yes" : "no");
  return richtig == druecke && ganz && letzte ? 0 : 1;
}
