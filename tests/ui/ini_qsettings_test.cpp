// SPDX-License-Identifier: GPL-3.0-or-later
// The core's INI text against QSettings itself, which earlier versions of the
// program used for vfo.conf and ports.ini: each reads what the other wrote,
// value for value, and a new file is the one QSettings would have written.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "settings/ini_text.h"

namespace {

using namespace std::string_literals;

const std::vector<std::string> kWerte = {
    "/dev/ttyUSB0",
    "/dev/serial/by-id/usb-\xC3\x84, \"b\"; c=d#1",
    "",
    " vorn",
    "hinten ",
    "@at",
    "@@zwei",
    "@String(x)",
    "a=b",
    "a,b",
    "a, b",
    "x;y",
    "C:\\Pfad\\",
    "tab\there\x01" "1f\x02" "A",
    "\a\b\f\n\r\v\x1f" "g\x7f",
    "# kein Kommentar",
    "[kein Abschnitt]",
    "\xE2\x82\xAC \xF0\x9F\x93\xBB",
};

QByteArray lesen(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(not read)");
}

TEST(IniQSettings, EachReadsWhatTheOtherWroteAndNewFilesAreAlike) {
  QTemporaryDir ordner;
  const QString vonQt = ordner.filePath("qt.ini");
  {
    QSettings qt(vonQt, QSettings::IniFormat);
    for (std::size_t i = 0; i < kWerte.size(); ++i) {
      qt.setValue(QStringLiteral("Abschnitt/k%1").arg(i, 2, 10, QChar(u'0')),
                  QString::fromStdString(kWerte[i]));
    }
  }
  // Set in the reverse order: the file comes out sorted all the same.
  IniText kern;
  for (std::size_t i = kWerte.size(); i-- > 0;) {
    kern.setzen(QStringLiteral("Abschnitt/k%1").arg(i, 2, 10, QChar(u'0')).toStdString(),
                kWerte[i]);
  }
  EXPECT_EQ(kern.text(), lesen(vonQt).toStdString());

  const QString vomKern = ordner.filePath("kern.ini");
  {
    QFile datei(vomKern);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray::fromStdString(kern.text()));
  }
  const QSettings qt(vomKern, QSettings::IniFormat);
  const IniText vonQtGelesen(lesen(vonQt).toStdString());
  for (std::size_t i = 0; i < kWerte.size(); ++i) {
    const QString schluessel = QStringLiteral("Abschnitt/k%1").arg(i, 2, 10, QChar(u'0'));
    SCOPED_TRACE(kWerte[i]);
    EXPECT_EQ(qt.value(schluessel).toString().toStdString(), kWerte[i]);
    EXPECT_EQ(vonQtGelesen.wert(schluessel.toStdString()), kWerte[i]);
  }
}

// A file a person edited, changed by the core, still gives an earlier
// version what it stored and what the operator chose since.
TEST(IniQSettings, EditedFileChangedByTheCoreReadsRightInQSettings) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("vfo.conf");
  IniText kern(
      "\xEF\xBB\xBF# von Hand\n[General]\nsprache = de ; deutsch\nnur ein Satz\n\n"
      "[Fremd]\nliste=a, b\nwert=\"1;2\"\n");
  kern.setzen("sprache", "en");
  kern.setzen("Steuerport/an", "true");
  kern.setzen("Steuerport/adresse", "::1");
  {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray::fromStdString(kern.text()));
  }
  const QSettings qt(pfad, QSettings::IniFormat);
  EXPECT_EQ(qt.value("sprache").toString(), "en");
  EXPECT_TRUE(qt.value("Steuerport/an").toBool());
  EXPECT_EQ(qt.value("Steuerport/adresse").toString(), "::1");
  EXPECT_EQ(qt.value("Fremd/liste").toStringList(), QStringList({"a", "b"}));
  EXPECT_EQ(qt.value("Fremd/wert").toString(), "1;2");
}

}  // namespace
