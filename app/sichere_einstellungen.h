// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "settings/sichere_datei.h"
#include "texte/meldung.h"

// QSettings in INI format for a file of the program's beside vfo.cfg
// (ports.ini, ...), without Qt ever opening that file: Qt would wait on a
// FIFO, read /dev/zero without end, and write through any link. The bytes
// come and go through SichereDatei, under vfo.cfg's rules; QSettings works on
// a private copy of them.
//
//   SichereEinstellungen datei(pfad);          // reads the file now
//   datei.werte().value("COM2").toString();
//   datei.werte().setValue("COM2", "/dev/ttyUSB0");
//   const QString fehler = datei.speichern();  // empty when saved
class SichereEinstellungen {
 public:
  explicit SichereEinstellungen(const QString& datei);
  SichereEinstellungen(const SichereEinstellungen&) = delete;
  SichereEinstellungen& operator=(const SichereEinstellungen&) = delete;

  // What the file held (nothing when it is missing or was not read).
  QSettings& werte() { return *werte_; }

  // Empty when the file was read whole or is not there; otherwise why it was
  // not read (or why there is no private copy of it). Such a file is never
  // replaced.
  Meldung nichtGelesen() const;

  // Puts what werte() holds into the file, creating its folder if need be.
  // Returns why it failed, else an empty text; the file is then as it was.
  QString speichern();

 private:
  SichereDatei datei_;
  QTemporaryDir kopieOrdner_;
  bool ohneKopie_ = false;  // there is no private copy
  std::unique_ptr<QSettings> werte_;
};
