// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kerntexte.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Every text the core shows the operator, as the core words it: tuning/,
// serial/, settings/. "%1", "%2", ... stand for values.
constexpr const char* kTexte[] = {
    // tuning
    QT_TRANSLATE_NOOP("Kern", "'%1' ist kein gültiger Integerwert"),
    QT_TRANSLATE_NOOP("Kern", "Gleitkommadivision durch Null"),
    QT_TRANSLATE_NOOP("Kern", "Frequenz"),
    QT_TRANSLATE_NOOP("Kern", "Frequenz in Hz eingeben!"),
    QT_TRANSLATE_NOOP("Kern", "Zwischenfrequenz"),
    QT_TRANSLATE_NOOP("Kern", "Zwischenfrequenz in Hz eingeben!"),
    QT_TRANSLATE_NOOP("Kern", "&ZF = %1 Hz"),
    // serial
    QT_TRANSLATE_NOOP("Kern", "Kein Port gewählt"),
    QT_TRANSLATE_NOOP("Kern", "COM%1 (%2) ist offen"),
    QT_TRANSLATE_NOOP("Kern", "COM%1 (%2) ist nicht offen: %3"),
    QT_TRANSLATE_NOOP("Kern", "kein solches Gerät"),
    QT_TRANSLATE_NOOP("Kern", "kein solches Gerät; wird geöffnet, sobald es angesteckt ist"),
    QT_TRANSLATE_NOOP("Kern", "keine Berechtigung (den Benutzer in die Gruppe \"dialout\" "
                              "aufnehmen, dann neu anmelden)"),
    QT_TRANSLATE_NOOP("Kern", "von einem anderen Programm belegt"),
    QT_TRANSLATE_NOOP("Kern", "keine serielle Schnittstelle"),
    QT_TRANSLATE_NOOP("Kern", "antwortet nicht mehr; wird wieder geöffnet, sobald das Gerät "
                              "zurück ist"),
    QT_TRANSLATE_NOOP("Kern", "lässt sich nicht öffnen"),
    // settings
    QT_TRANSLATE_NOOP("Kern", "Datei nicht gefunden"),
    QT_TRANSLATE_NOOP("Kern", "Ungültiger Dateiname"),
    QT_TRANSLATE_NOOP("Kern", "Zu viele geöffnete Dateien"),
    QT_TRANSLATE_NOOP("Kern", "Dateizugriff verweigert"),
    QT_TRANSLATE_NOOP("Kern", "Versuch hinter dem Dateiende zu lesen"),
    QT_TRANSLATE_NOOP("Kern", "Zu wenig Speicherplatz"),
    QT_TRANSLATE_NOOP("Kern", "Ungültige numerische Eingabe"),
    QT_TRANSLATE_NOOP("Kern", "E/A-Fehler %1"),
    QT_TRANSLATE_NOOP("Kern", "vfo.cfg wurde beim Start nicht vollständig gelesen und wird "
                              "nicht überschrieben: %1"),
    QT_TRANSLATE_NOOP("Kern", "%1 ließ sich nicht vollständig lesen und wird nicht "
                              "überschrieben: %2"),
    QT_TRANSLATE_NOOP("Kern", "Zeile länger als 64 KiB"),
    QT_TRANSLATE_NOOP("Kern", "Datei größer als 1 MiB"),
};

// The patterns whose values are texts of the core themselves (a port's
// reason, why a file was not read); other values (a number, a path, what
// the operator typed) are shown as they are.
bool werteSindTexte(const char* quelle) {
  return qstrcmp(quelle, "COM%1 (%2) ist nicht offen: %3") == 0 ||
         qstrncmp(quelle, "vfo.cfg wurde", 13) == 0 ||
         qstrncmp(quelle, "%1 ließ sich nicht", 19) == 0;
}

struct Muster {
  const char* quelle;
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
  for (const char* text : kTexte) {
    const QString quelle = QString::fromUtf8(text);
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
  static const QList<Muster> liste = musterListe();
  for (const Muster& m : liste) {
    const QRegularExpressionMatch treffer = m.ausdruck.match(deutsch);
    if (!treffer.hasMatch()) continue;
    QStringList werte = treffer.capturedTexts().mid(1);
    if (werteSindTexte(m.quelle)) {
      for (QString& wert : werte) wert = kernText(wert);
    }
    return einsetzen(QCoreApplication::translate("Kern", m.quelle), werte);
  }
  return deutsch;
}
