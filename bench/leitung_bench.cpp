// SPDX-License-Identifier: GPL-3.0-or-later
// A line slower than the commands: the real window (offscreen) after the
// real start-up, COM2 a pty whose master is read at the pace of a 9600 bit/s
// line (960 bytes/s). A timer in the window's event loop sends 200 Up
// commands a second (F3) for two seconds, faster than the 192 messages a
// second the line carries. Figures: the lag from the last command to the last
// byte of its message at the master, and the longest time the event loop was
// kept from running (the longest command, and the latest a 1 ms timer ran).
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "fenster_lauf.h"
#include "tuning/vfo_zustand.h"
#include "fenster/qt/tform1.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Reads the master one byte per byte time, as a UART would hand them on,
// and notes when each byte came.
class Leser {
 public:
  explicit Leser(int master) : master_(master), faden_([this] { lauf(); }) {}
  ~Leser() {
    ende_ = true;
    faden_.join();
  }
  std::vector<std::pair<std::uint8_t, Uhr::time_point>> bytes() {
    std::lock_guard<std::mutex> sperre(m_);
    return bytes_;
  }

 private:
  void lauf() {
    const auto byteZeit = std::chrono::microseconds(1000000 / 960);
    auto naechstes = Uhr::now();
    while (!ende_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10) != 1) {
        naechstes = Uhr::now();
        continue;
      }
      std::this_thread::sleep_until(naechstes);
      std::uint8_t byte;
      if (read(master_, &byte, 1) != 1) continue;
      {
        std::lock_guard<std::mutex> sperre(m_);
        bytes_.emplace_back(byte, Uhr::now());
      }
      naechstes = std::max(naechstes + byteZeit, Uhr::now() - byteZeit);
    }
  }

  int master_;
  std::atomic<bool> ende_{false};
  std::mutex m_;
  std::vector<std::pair<std::uint8_t, Uhr::time_point>> bytes_;
  std::thread faden_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  constexpr int kJeSekunde = 200;
  constexpr int kBefehle = 2 * kJeSekunde;

  FensterLauf lauf;
  TForm1& form = lauf.form;
  PtyPaar& com2 = lauf.com2;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));

  Leser leser(com2.master());
  Uhr::duration laengsterBefehl{}, spaetesterTakt{};
  Uhr::time_point letzterBefehl;
  int gesendet = 0;
  QTimer takt;
  takt.setTimerType(Qt::PreciseTimer);
  auto erwarteterTakt = Uhr::now() + std::chrono::milliseconds(1);
  QObject::connect(&takt, &QTimer::timeout, [&] {
    const auto jetzt = Uhr::now();
    spaetesterTakt = std::max(spaetesterTakt, jetzt - erwarteterTakt);
    erwarteterTakt = jetzt + std::chrono::milliseconds(1);
  });
  takt.start(1);

  QTimer befehle;
  befehle.setTimerType(Qt::PreciseTimer);
  QObject::connect(&befehle, &QTimer::timeout, [&] {
    const auto anfang = Uhr::now();
    QTest::keyClick(&form, Qt::Key_F3);
    const auto ende = Uhr::now();
    laengsterBefehl = std::max(laengsterBefehl, ende - anfang);
    letzterBefehl = ende;
    if (++gesendet == kBefehle) {
      befehle.stop();
      QTimer::singleShot(500, &app, &QApplication::quit);
    }
  });
  const auto start = Uhr::now();
  befehle.start(1000 / kJeSekunde);
  app.exec();
  const auto dauer = letzterBefehl - start;

  const auto soll = erwarteteNachricht(form);
  const auto bytes = leser.bytes();
  bool ganz = bytes.size() % 5 == 0;
  for (std::size_t i = 4; i < bytes.size(); i += 5) ganz = ganz && bytes[i].first == 0x50;
  bool letzteRichtig = bytes.size() >= 5;
  for (std::size_t k = 0; letzteRichtig && k < 5; ++k)
    letzteRichtig = bytes[bytes.size() - 5 + k].first == soll[k];

  std::printf("line at 960 bytes/s (pty, 9600 bit/s), %d Up commands in %.0f ms\n", gesendet,
              ms(dauer));
  std::printf("  messages on the line: %zu, all whole: %s, last one the dial's: %s\n",
              bytes.size() / 5, ganz ? "yes" : "no", letzteRichtig ? "yes" : "no");
  std::printf("  last command to last byte: %.1f ms (goal: <= 10.4 ms, two message times)\n",
              bytes.empty() ? -1.0 : ms(bytes.back().second - letzterBefehl));
  std::printf("  longest command %.3f ms, a 1 ms timer at most %.3f ms late\n",
              ms(laengsterBefehl), ms(spaetesterTakt));
  return ganz && letzteRichtig ? 0 : 1;
}
