// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/qt/qt_ereignisquelle.h"

#include <QSocketNotifier>

// The two notifiers of one socket.
class QtEreignisquelle::Wache : public QObject {
 public:
  Wache(Socket s, QObject* eltern, Ereignisziel& wem)
      : QObject(eltern),
        lesen(s, QSocketNotifier::Read, this),
        schreiben(s, QSocketNotifier::Write, this),
        ziel(&wem) {}

  QSocketNotifier lesen;
  QSocketNotifier schreiben;
  Ereignisziel* ziel;
};

QtEreignisquelle::QtEreignisquelle() = default;

QtEreignisquelle::~QtEreignisquelle() = default;

void QtEreignisquelle::beobachten(Socket s, bool lesen, bool schreiben, Ereignisziel& ziel) {
  Wache*& wache = nachSocket_[s];
  if (wache == nullptr) {
    wache = new Wache(s, &wachen_, ziel);
    QObject::connect(&wache->lesen, &QSocketNotifier::activated, &wache->lesen,
                     [this, s, w = wache] { melden(s, w, true, false); });
    QObject::connect(&wache->schreiben, &QSocketNotifier::activated, &wache->schreiben,
                     [this, s, w = wache] { melden(s, w, false, true); });
  }
  wache->ziel = &ziel;
  wache->lesen.setEnabled(lesen);
  wache->schreiben.setEnabled(schreiben);
}

void QtEreignisquelle::vergessen(Socket s) {
  const auto it = nachSocket_.find(s);
  if (it == nachSocket_.end()) return;
  Wache* wache = it->second;
  nachSocket_.erase(it);
  wache->lesen.setEnabled(false);
  wache->schreiben.setEnabled(false);
  // Its activation may be the one running now.
  wache->deleteLater();
}

void QtEreignisquelle::melden(Socket s, const Wache* wache, bool lesbar, bool schreibbar) {
  // A socket forgotten, or taken over by a new one of the same number,
  // since the notifier fired is not reported.
  const auto it = nachSocket_.find(s);
  if (it == nachSocket_.end() || it->second != wache) return;
  wache->ziel->bereit(s, lesbar, schreibbar);
}
