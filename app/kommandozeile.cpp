#include "app/kommandozeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

#include "serial/serial_port.h"
#include "ui/geraete_liste.h"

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

void ausgeben(std::FILE* strom, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), strom);
}

}  // namespace

std::optional<int> kommandozeileAuswerten(int argc, char* argv[], Aufruf& aufruf) {
  // The parser's help text names the program from the application object.
  QCoreApplication kern(argc, argv);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.\n"
      "Die Einstellungen stehen in \"vfo.cfg\" im aktuellen Ordner."));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Zeigt diese Hilfe und endet."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Zeigt die Version und endet."));
  const QCommandLineOption com(
      QStringLiteral("com"),
      QStringLiteral("COM N führt für diesen Lauf zu PFAD (N von 1 bis 4), ohne es zu "
                     "speichern; mehrfach möglich."),
      QStringLiteral("N=PFAD"));
  const QCommandLineOption liste(
      QStringLiteral("list-ports"),
      QStringLiteral("Zeigt die gefundenen seriellen Schnittstellen und endet."));
  parser.addOption(hilfe);
  parser.addOption(version);
  if (kGeraeteZuordenbar) {
    parser.addOption(com);
    parser.addOption(liste);
  }
  for (const QtOption& q : kQtOptionen) {
    QCommandLineOption option(QString::fromLatin1(q.name));
    if (q.mitWert) option.setValueName(QStringLiteral("wert"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  if (!parser.parse(kern.arguments())) {
    const QStringList unbekannt = parser.unknownOptionNames();
    const QString fehler =
        unbekannt.isEmpty()
            ? parser.errorText()
            : QStringLiteral("unbekannte Option \"%1\"").arg(unbekannt.constFirst());
    ausgeben(stderr, QStringLiteral("vfo: %1 (alle Optionen: vfo --help)\n").arg(fehler));
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    ausgeben(stderr, QStringLiteral("vfo: unerwartetes Argument \"%1\" (alle Optionen: vfo --help)\n")
                         .arg(parser.positionalArguments().constFirst()));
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
  if (kGeraeteZuordenbar && parser.isSet(liste)) {
    for (const GeraetEintrag& g : geraeteErkennen()) ausgeben(stdout, eintragText(g) + u'\n');
    return 0;
  }
  static const QRegularExpression kZuordnung(QStringLiteral("^([1-4])=(.+)$"));
  for (const QString& wert : parser.values(com)) {
    const QRegularExpressionMatch treffer = kZuordnung.match(wert);
    if (!treffer.hasMatch()) {
      ausgeben(stderr, QStringLiteral("vfo: --com \"%1\": erwartet N=PFAD mit N von 1 bis 4 "
                                      "(alle Optionen: vfo --help)\n")
                           .arg(wert));
      return 2;
    }
    aufruf.geraete.emplace_back(treffer.captured(1).toInt() - 1,
                                treffer.captured(2).toLocal8Bit().toStdString());
  }
  return std::nullopt;
}
