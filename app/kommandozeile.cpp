// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kommandozeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <vector>

#include "serial/geraete_liste.h"
#include "serial/serial_port.h"
#include "steuerport/adresse.h"
#include "fenster/qt/sprache.h"

namespace {

// The options QGuiApplication and QApplication take themselves (Qt's
// documentation of both), with whether each takes a value. They are known to
// the parser only so that it does not refuse them; QApplication removes them
// from the arguments later.
struct QtOption {
  const char* name;
  bool mitWert;
};
constexpr QtOption kQtOptionen[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qmljsdebugger", true},      {"qwindowgeometry", true},
    {"geometry", true},   {"qwindowicon", true},        {"icon", true},
    {"qwindowtitle", true}, {"title", true},            {"display", true},
    {"name", true},       {"style", true},              {"stylesheet", true},
    {"session", true},    {"reverse", false},           {"widgetcount", false},
    {"nograb", false},    {"dograb", false},            {"sync", false},
    {"visual", true},     {"ncols", true},              {"cmap", false},
    {"im", true},         {"fn", true},                 {"font", true},
    {"bg", true},         {"background", true},         {"fg", true},
    {"foreground", true}, {"btn", true},                {"button", true},
};

// The parser's own words in help and errors, in German like every other text
// of the program. Qt's translation files are a separate package that may be
// missing, and these few words are all the parser says; in English they are
// Qt's own.
class ParserTexte : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* kontext, const char* text, const char*, int) const override {
    static const QHash<QByteArray, QString> kTexte{
        {"Usage: %1", QStringLiteral("Aufruf: %1")},
        {"[options]", QStringLiteral("[Optionen]")},
        {"Options:", QStringLiteral("Optionen:")},
        {"Unknown option '%1'.", QStringLiteral("unbekannte Option \"%1\"")},
        {"Unknown options: %1.", QStringLiteral("unbekannte Optionen: %1")},
        {"Missing value after '%1'.", QStringLiteral("Wert fehlt nach \"%1\"")},
        {"Unexpected value after '%1'.", QStringLiteral("unerwarteter Wert nach \"%1\"")},
    };
    if (qstrcmp(kontext, "QCommandLineParser") != 0) return {};
    return kTexte.value(QByteArray(text));
  }
};

void ausgeben(std::FILE* strom, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), strom);
}

// The texts' context for the translation.
class Kommandozeile {
  Q_DECLARE_TR_FUNCTIONS(Kommandozeile)
};

void fehler(const QString& text) {
  ausgeben(stderr, Kommandozeile::tr("vfo: %1 (alle Optionen: vfo --help)").arg(text) + u'\n');
}

// The language has to be known before the parser writes a word: --language
// (or -language) with its value joined by "=" or as the next argument.
std::optional<Sprache> spracheImAufruf(const QStringList& worte) {
  for (qsizetype i = 1; i < worte.size(); ++i) {
    for (const QLatin1String name : {QLatin1String("--language"), QLatin1String("-language")}) {
      if (worte[i] == name && i + 1 < worte.size()) return spracheAusKuerzel(worte[i + 1].toStdString());
      if (worte[i].startsWith(name + u'=')) return spracheAusKuerzel(worte[i].mid(name.size() + 1).toStdString());
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> kommandozeileAuswerten(int argc, char* argv[], Aufruf& aufruf) {
  // Nothing to read: a start without options makes no application object here.
  if (argc <= 1) return std::nullopt;
  // The help's usage line names the program by the first argument; call it
  // vfo there, whatever path it was started by.
  std::vector<char*> argumente(argv, argv + argc);
  char name[] = "vfo";
  if (!argumente.empty()) argumente.front() = name;
  int anzahl = argc;
  QCoreApplication kern(anzahl, argumente.data());
  aufruf.sprache = spracheImAufruf(QCoreApplication::arguments()).value_or(aufruf.sprache);
  oberflaechenSprache(aufruf.sprache);
  ParserTexte texte;
  if (aufruf.sprache == Sprache::deutsch) QCoreApplication::installTranslator(&texte);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      Kommandozeile::tr("Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.\n"
         "Die Einstellungen stehen in \"vfo.cfg\" im aktuellen Ordner."));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 Kommandozeile::tr("Zeigt diese Hilfe und endet."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   Kommandozeile::tr("Zeigt die Version und endet."));
  const QCommandLineOption com(
      QStringLiteral("com"),
      Kommandozeile::tr("COM N führt für diesen Lauf zu PFAD (N von 1 bis 4), ohne es zu speichern; mehrfach "
         "möglich."),
      Kommandozeile::tr("N=PFAD"));
  const QCommandLineOption liste(QStringLiteral("list-ports"),
                                 Kommandozeile::tr("Zeigt die gefundenen seriellen Schnittstellen und endet."));
  // Given without a value, --rigctld takes the default address; the parser
  // knows only options that always or never take one.
  const QCommandLineOption rigctld(
      QStringLiteral("rigctld"),
      Kommandozeile::tr("Nimmt Befehle von Stationsprogrammen an (rigctld-Protokoll von Hamlib, \"NET "
         "rigctl\"); ohne Wert auf 127.0.0.1:4532. Das Protokoll kennt keine Anmeldung."),
      Kommandozeile::tr("[adresse:]port"));
  const QCommandLineOption sprache(
      QStringLiteral("language"),
      Kommandozeile::tr("Sprache dieses Laufs: de (Deutsch, die Vorgabe) oder en (English)."),
      QStringLiteral("de|en"));
  parser.addOption(hilfe);
  parser.addOption(version);
  parser.addOption(com);
  parser.addOption(liste);
  parser.addOption(rigctld);
  parser.addOption(sprache);
  for (const QtOption& q : kQtOptionen) {
    QCommandLineOption option(QString::fromLatin1(q.name));
    if (q.mitWert) option.setValueName(QStringLiteral("wert"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QStringList worte = QCoreApplication::arguments();
  for (QString& a : worte) {
    if (a == QLatin1String("--rigctld") || a == QLatin1String("-rigctld")) a = QStringLiteral("--rigctld=");
  }
  if (!parser.parse(worte)) {
    fehler(parser.errorText());
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    fehler(Kommandozeile::tr("unerwartetes Argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    return 2;
  }
  if (parser.isSet(sprache) && !spracheAusKuerzel(parser.value(sprache).toStdString())) {
    fehler(Kommandozeile::tr("--language \"%1\": erwartet de oder en").arg(parser.value(sprache)));
    return 2;
  }
  if (parser.isSet(hilfe)) {
    ausgeben(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    ausgeben(stdout, QStringLiteral("vfo " VFO_VERSION "\n"));
    return 0;
  }
  if (parser.isSet(liste)) {
    for (const GeraetEintrag& g : geraeteErkennen()) std::fputs((eintragText(g) + '\n').c_str(), stdout);
    return 0;
  }
  static const QRegularExpression kZuordnung(QStringLiteral("^([1-4])=(.+)$"));
  for (const QString& wert : parser.values(com)) {
    const QRegularExpressionMatch treffer = kZuordnung.match(wert);
    if (!treffer.hasMatch()) {
      fehler(Kommandozeile::tr("--com \"%1\": erwartet N=PFAD mit N von 1 bis 4").arg(wert));
      return 2;
    }
    aufruf.geraete.emplace_back(treffer.captured(1).toInt() - 1,
                                treffer.captured(2).toLocal8Bit().toStdString());
  }
  if (parser.isSet(rigctld)) {
    aufruf.rigctld = parser.value(rigctld).toStdString();
    if (!rigctldAdresse(*aufruf.rigctld)) {
      fehler(Kommandozeile::tr("ungültige Adresse \"%1\" für --rigctld (PORT, ADRESSE:PORT oder [IPv6]:PORT)")
                 .arg(parser.value(rigctld)));
      return 2;
    }
  }
  return std::nullopt;
}
