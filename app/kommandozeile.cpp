#include "app/kommandozeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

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
  (void)aufruf;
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
  parser.addOption(hilfe);
  parser.addOption(version);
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
  return std::nullopt;
}
