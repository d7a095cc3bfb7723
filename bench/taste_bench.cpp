// SPDX-License-Identifier: GPL-3.0-or-later
// Key and wheel to wire: the real window (offscreen) after the real start-up,
// COM2 on a pty. For each press of F3 and each notch of the mouse wheel over
// a digit of the dial the time from the event to the fifth byte of the tuning
// message being readable at the pty master, each event finding the line free,
// beside two floors taken the same way: the message's write straight to
// the port, and a bare Qt window that writes it for the same event. Then the
// growth of resident memory over a million further Up commands, the newest
// message on the wire at the end.
#include <unistd.h>

#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "fenster_lauf.h"
#include "nachricht_schreiben.h"
#include "nacktes_fenster.h"
#include "serial/sendeleitung.h"
#include "tuning/vfo_zustand.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/tform1.h"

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

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int druecke = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int befehle = argc > 2 ? std::atoi(argv[2]) : 1000000;

  FensterLauf lauf;
  PtyPaar& com2 = lauf.com2;
  TForm1& form = lauf.form;
  ZeitSenke& port = lauf.zeit;

  // The line carries one message in 5.2 ms at 9600 bit/s; an event sooner
  // waits for it (bench_leitung measures that). Every event here comes after
  // that time, as a person's presses do, so it finds the line free; each
  // floor is taken after the same pause, so that the machine's wake-up from
  // idle weighs on all alike.
  const auto nachrichtZeit = std::chrono::microseconds(1000000 * kBitsJeNachricht / 9600 + 100);
  auto us = [](Uhr::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };

  // The first floor: the same write of the five bytes straight to
  // the pty slave, until the fifth byte is readable at the master (the
  // kernel's pty hand-over).
  std::vector<double> unten;
  auto boden = [&] {
    const auto nachricht = erwarteteNachricht(form);
    std::this_thread::sleep_for(nachrichtZeit);
    const auto anfang = Uhr::now();
    nachrichtSchreiben(com2.slave(), nachricht);
    com2.lesen(5);
    unten.push_back(us(Uhr::now() - anfang));
  };

  // The second floor: a bare Qt window that writes the message for F3 and
  // for a wheel notch and does nothing else, on a pty of its own.
  PtyPaar nacktPort;
  NacktesFenster nackt(nacktPort.slave());
  nackt.show();
  QApplication::processEvents();

  // F3 as QTest types it: press and release, the shortcut found by Qt.
  auto taste = [](QWidget& fenster) {
    return [&fenster] {
      const auto anfang = Uhr::now();
      QTest::keyClick(&fenster, Qt::Key_F3);
      return anfang;
    };
  };

  // One notch up, delivered to a label as the window system's events are,
  // so Qt may pass it on to the parents: over the tens digit of the dial.
  Beschriftung* skala = form.Label1;
  const QString text = skala->text();
  const QFontMetrics metrik = skala->fontMetrics();
  const qsizetype zehner = text.indexOf(u' ') - 2;
  const QPointF punkt((metrik.horizontalAdvance(text.left(zehner)) +
                       metrik.horizontalAdvance(text.left(zehner + 1))) / 2.0,
                      skala->height() / 2.0);
  auto raste = [&punkt](QWidget* ziel) {
    return [&punkt, ziel] {
      QWheelEvent rad(punkt, ziel->mapToGlobal(punkt), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
      QSpontaneKeyEvent::setSpontaneous(&rad);
      const auto anfang = Uhr::now();
      QApplication::instance()->notify(ziel, &rad);
      return anfang;
    };
  };

  struct Messung {
    std::vector<double> mikro;
    std::vector<double> vorDemSchreiben;  // event to the first write
    int richtig = 0;
  };
  // The shortcut acts in the active window; both windows take turns, untimed.
  auto messen = [&](auto ausloesen, QWidget& fenster, PtyPaar& pty, Messung& m, auto soll,
                    const Uhr::time_point& geschrieben) {
    if (QApplication::activeWindow() != &fenster) {
      QApplication::setActiveWindow(&fenster);
      QApplication::processEvents();
    }
    std::this_thread::sleep_for(nachrichtZeit);
    const auto anfang = ausloesen();
    const auto bytes = pty.lesen(5, std::chrono::seconds(1));
    m.mikro.push_back(us(Uhr::now() - anfang));
    m.vorDemSchreiben.push_back(us(geschrieben - anfang));
    const auto erwartet = soll();
    m.richtig += bytes.size() == 5 && std::equal(bytes.begin(), bytes.end(), erwartet.begin());
    QApplication::processEvents();  // what the window does after the command, untimed
  };
  const auto vfoSoll = [&] { return erwarteteNachricht(form); };
  const auto nacktSoll = [] { return kFesteNachricht; };

  // Taken in turns, so that other load on the machine falls on all alike.
  Messung tasten, rasten, nacktTasten, nacktRasten;
  bool zehnerGedreht = true;
  for (int i = 0; i < druecke; ++i) {
    boden();
    messen(taste(nackt), nackt, nacktPort, nacktTasten, nacktSoll, nackt.ersteSchreibung);
    messen(raste(nackt.text), nackt, nacktPort, nacktRasten, nacktSoll, nackt.ersteSchreibung);
    messen(taste(form), form, com2, tasten, vfoSoll, port.ersteSchreibung);
    const std::int32_t vorher = form.abstimmung().zustand().Frequenz;
    messen(raste(skala), form, com2, rasten, vfoSoll, port.ersteSchreibung);
    zehnerGedreht = zehnerGedreht && form.abstimmung().zustand().Frequenz - vorher == 10;
  }
  std::sort(unten.begin(), unten.end());
  for (Messung* m : {&tasten, &rasten, &nacktTasten, &nacktRasten}) {
    std::sort(m->mikro.begin(), m->mikro.end());
    std::sort(m->vorDemSchreiben.begin(), m->vorDemSchreiben.end());
  }

  auto quantil = [](const std::vector<double>& werte, double q) {
    return werte[std::min(werte.size() - 1, static_cast<std::size_t>(q * werte.size()))];
  };
  const double bodenP50 = quantil(unten, 0.5);
  auto zeile = [&](const char* was, const Messung& m, const Messung& nackt) {
    const double p50 = quantil(m.mikro, 0.5), p99 = quantil(m.mikro, 0.99);
    const double n50 = quantil(nackt.mikro, 0.5), n99 = quantil(nackt.mikro, 0.99);
    std::printf("  %s: p50 %.1f us, p99 %.1f us, max %.1f us\n", was, p50, p99, m.mikro.back());
    std::printf("    bare Qt window, the same event: p50 %.1f us, p99 %.1f us, max %.1f us\n", n50, n99,
                nackt.mikro.back());
    std::printf("    own share over the bare window: p50 %+.1f us (goal <= 10 us: %s), p99 %.2fx"
                " (goal <= 2x: %s)\n",
                p50 - n50, p50 - n50 <= 10 ? "met" : "missed", p99 / n99, p99 <= 2 * n99 ? "met" : "missed");
    std::printf("    over the write alone: p50 %+.1f us; event to the first write p50 %.1f us"
                " (bare window %.1f us)\n",
                p50 - bodenP50, quantil(m.vorDemSchreiben, 0.5), quantil(nackt.vorDemSchreiben, 0.5));
  };
  std::printf("event to wire, %d events each, each after a pause of one message time, taken in turns\n"
              "(offscreen, pty as COM2)\n", druecke);
  std::printf("  floor, the write alone (5 bytes): p50 %.1f us, p99 %.1f us\n", bodenP50,
              quantil(unten, 0.99));
  zeile("F3 pressed", tasten, nacktTasten);
  zeile("wheel notch", rasten, nacktRasten);
  std::printf("  messages correct: F3 %d of %d, wheel %d of %d, bare window %d and %d%s\n",
              tasten.richtig, druecke, rasten.richtig, druecke, nacktTasten.richtig,
              nacktRasten.richtig, zehnerGedreht ? "" : " (the wheel missed the tens)");

  // A 10 Hz step keeps a million steps below the limit.
  QTest::keyClick(&form, Qt::Key_F11);
  com2.alles(std::chrono::milliseconds(50));
  // Far faster than the line: the newest message replaces those that have
  // not started, so the few that go out fit the pty's buffer.
  const long vorher = residentKiB();
  for (int i = 0; i < befehle; ++i) form.abstimmung().hoch();
  const long nachher = residentKiB();
  const auto draht = com2.alles(std::chrono::milliseconds(50));
  const auto soll = erwarteteNachricht(form);
  bool ganz = draht.size() % 5 == 0;
  for (std::size_t i = 4; i < draht.size(); i += 5) ganz = ganz && draht[i] == 0x50;
  const bool letzte = draht.size() >= 5 && std::equal(soll.begin(), soll.end(), draht.end() - 5);
  std::printf("memory over %d Up commands\n", befehle);
  std::printf("  resident before %ld KiB, after %ld KiB, growth %ld KiB (goal < 1024 KiB)\n",
              vorher, nachher, nachher - vorher);
  std::printf("  messages on the wire %zu, all whole: %s, the last one the dial's: %s\n",
              draht.size() / 5, ganz ? "yes" : "no", letzte ? "yes" : "no");
  return tasten.richtig == druecke && rasten.richtig == druecke && nacktTasten.richtig == druecke &&
                 nacktRasten.richtig == druecke && zehnerGedreht && ganz && letzte
             ? 0
             : 1;
}
