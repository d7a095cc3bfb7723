// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kerntexte.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include "ui/sprache.h"

namespace {

// Every text the core shows the operator, as the core words it: tuning/,
// serial/, settings/. "%1", "%2", ... stand for values; where they are texts
// of the core themselves (a port's reason, why a file was not read) they are
// looked up too, while a number, a path or what the operator typed is shown
// as it is.
struct KernText {
  const char* text;
  bool werteSindTexte;
};

constexpr KernText kTexte[] = {
    // tuning
    {QT_TRANSLATE_NOOP("Kern", "'%1' ist kein gültiger Integerwert"), false},
    {QT_TRANSLATE_NOOP("Kern", "Gleitkommadivision durch Null"), false},
    {QT_TRANSLATE_NOOP("Kern", "Frequenz"), false},
    {QT_TRANSLATE_NOOP("Kern", "Frequenz in Hz eingeben!"), false},
    {QT_TRANSLATE_NOOP("Kern", "Zwischenfrequenz"), false},
    {QT_TRANSLATE_NOOP("Kern", "Zwischenfrequenz in Hz eingeben!"), false},
    {QT_TRANSLATE_NOOP("Kern", "&ZF = %1 Hz"), false},
    {QT_TRANSLATE_NOOP("Kern", "Fehler"), false},
    {QT_TRANSLATE_NOOP("Kern", "Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert"),
     false},
    // serial
    {QT_TRANSLATE_NOOP("Kern", "Kein Port gewählt"), false},
    {QT_TRANSLATE_NOOP("Kern", "COM%1 (%2) ist offen"), false},
    {QT_TRANSLATE_NOOP("Kern", "COM%1 (%2) ist nicht offen: %3"), true},
    {QT_TRANSLATE_NOOP("Kern", "kein solches Gerät"), false},
    {QT_TRANSLATE_NOOP("Kern",
                       "kein solches Gerät; wird geöffnet, sobald es angesteckt "
                       "ist"),
     false},
    {QT_TRANSLATE_NOOP("Kern",
                       "keine Berechtigung (den Benutzer in die Gruppe \"dialout\" "
                       "aufnehmen, dann neu anmelden)"),
     false},
    {QT_TRANSLATE_NOOP("Kern", "von einem anderen Programm belegt"), false},
    {QT_TRANSLATE_NOOP("Kern", "keine serielle Schnittstelle"), false},
    {QT_TRANSLATE_NOOP("Kern",
                       "antwortet nicht mehr; wird wieder geöffnet, sobald das Gerät "
                       "zurück ist"),
     false},
    {QT_TRANSLATE_NOOP("Kern", "lässt sich nicht öffnen"), false},
    // settings
    {QT_TRANSLATE_NOOP("Kern", "Datei nicht gefunden"), false},
    {QT_TRANSLATE_NOOP("Kern", "Ungültiger Dateiname"), false},
    {QT_TRANSLATE_NOOP("Kern", "Zu viele geöffnete Dateien"), false},
    {QT_TRANSLATE_NOOP("Kern", "Dateizugriff verweigert"), false},
    {QT_TRANSLATE_NOOP("Kern", "Versuch hinter dem Dateiende zu lesen"), false},
    {QT_TRANSLATE_NOOP("Kern", "Zu wenig Speicherplatz"), false},
    {QT_TRANSLATE_NOOP("Kern", "Ungültige numerische Eingabe"), false},
    {QT_TRANSLATE_NOOP("Kern", "E/A-Fehler %1"), false},
    {QT_TRANSLATE_NOOP("Kern",
                       "vfo.cfg wurde beim Start nicht vollständig gelesen und wird "
                       "nicht überschrieben: %1"),
     true},
    {QT_TRANSLATE_NOOP("Kern",
                       "%1 ließ sich nicht vollständig lesen und wird nicht "
                       "überschrieben: %2"),
     true},
    {QT_TRANSLATE_NOOP("Kern", "Zeile länger als 64 KiB"), false},
    {QT_TRANSLATE_NOOP("Kern", "Datei größer als 1 MiB"), false},
};

struct Muster {
  KernText quelle;
  QRegularExpression ausdruck;  // the whole text, each %N a group
};

// One pass, so that a value holding "%1" stays as it is.
QString einsetzen(const QString& muster, const QStringList& werte) {
  QString text;
  for (qsizetype i = 0; i < muster.size(); ++i) {
    const QChar c = muster[i];
    if (c == u'%' && i + 1 < muster.size() && muster[i + 1] >= u'1' && muster[i + 1] <= u'9') {
      text += werte.value(muster[++i].digitValue() - 1);
    } else {
      text += c;
    }
  }
  return text;
}

QList<Muster> musterListe() {
  static const QRegularExpression platzhalter(QStringLiteral("%[1-9]"));
  QList<Muster> liste;
  for (const KernText& text : kTexte) {
    const QString quelle = QString::fromUtf8(text.text);
    QString ausdruck;
    qsizetype von = 0;
    for (auto treffer = platzhalter.globalMatch(quelle); treffer.hasNext();) {
      const auto t = treffer.next();
      ausdruck += QRegularExpression::escape(quelle.mid(von, t.capturedStart() - von));
      ausdruck += QStringLiteral("(.*)");
      von = t.capturedEnd();
    }
    ausdruck += QRegularExpression::escape(quelle.mid(von));
    liste.append({text, QRegularExpression(QRegularExpression::anchoredPattern(ausdruck))});
  }
  return liste;
}

}  // namespace

QString kernText(const QString& deutsch) {
  // The core words its texts in German: nothing to look up, and no pattern
  // is compiled for a German run.
  if (aktuelleSprache() == Sprache::deutsch) return deutsch;
  static const QList<Muster> liste = musterListe();
  for (const Muster& m : liste) {
    const QRegularExpressionMatch treffer = m.ausdruck.match(deutsch);
    if (!treffer.hasMatch()) continue;
    QStringList werte = treffer.capturedTexts().mid(1);
    if (m.quelle.werteSindTexte) {
      for (QString& wert : werte) wert = kernText(wert);
    }
    return einsetzen(QCoreApplication::translate("Kern", m.quelle.text), werte);
  }
  return deutsch;
}
