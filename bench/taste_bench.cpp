// Key to wire: the real window (offscreen) after the real start-up, COM2 on a
// pty. For each press of F3 the time from the key event to the fifth byte of
// the tuning message being readable at the pty master; then the growth of
// resident memory over a million further Up commands, every message read
// back and checked.
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/anlauf.h"
#include "posix_port.h"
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

  std::vector<double> mikro;
  int richtig = 0;
  for (int i = 0; i < druecke; ++i) {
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
  const long vorher = residentKiB();
  int ankunft = 0;
  for (int i = 0; i < befehle; ++i) {
    form.abstimmung().Button1Click();
    const auto bytes = com2.lesen(5);
    const auto soll = erwartet(vfoZustand, form.zfEinrechnen());
    ankunft += bytes.size() == 5 && std::equal(bytes.begin(), bytes.end(), soll.begin());
  }
  const long nachher = residentKiB();
  std::printf("memory over %d Up commands\n", befehle);
  std::printf("  resident before %ld KiB, after %ld KiB, growth %ld KiB (goal < 1024 KiB)\n",
              vorher, nachher, nachher - vorher);
  std::printf("  messages correct on the wire: %d of %d\n", ankunft, befehle);
  return richtig == druecke && ankunft == befehle ? 0 : 1;
}
