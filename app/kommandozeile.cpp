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

// rigctld's default port; loopback unless the user names another address.
constexpr quint16 kRigctldPort = 4532;

void ausgeben(std::FILE* strom, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), strom);
}

}  // namespace

std::optional<Lauschadresse> rigctldAdresse(const QString& wert) {
  QString adresse = QStringLiteral("127.0.0.1");
  QString port = wert;
  const qsizetype doppelpunkt = wert.lastIndexOf(QLatin1Char(':'));
  if (doppelpunkt >= 0) {
    adresse = wert.left(doppelpunkt);
    port = wert.mid(doppelpunkt + 1);
    if (adresse.startsWith(QLatin1Char('[')) && adresse.endsWith(QLatin1Char(']'))) {
      adresse = adresse.mid(1, adresse.size() - 2);
      if (!adresse.contains(QLatin1Char(':'))) return std::nullopt;
    } else if (adresse.contains(QLatin1Char(':'))) {
      return std::nullopt;  // IPv6 only in brackets, so that the port is plain
    }
  }
  Lauschadresse ziel;
  if (adresse == QLatin1String("localhost")) adresse = QStringLiteral("127.0.0.1");
  if (!ziel.adresse.setAddress(adresse)) return std::nullopt;
  if (wert.isEmpty()) {
    ziel.port = kRigctldPort;
    return ziel;
  }
  // Digits only: QString::toUInt would also take a sign and blanks.
  if (port.isEmpty()) return std::nullopt;
  uint p = 0;
  for (const QChar c : port) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    p = p * 10 + static_cast<uint>(c.unicode() - u'0');
    if (p > 65535) return std::nullopt;
  }
  if (p == 0) return std::nullopt;
  ziel.port = static_cast<quint16>(p);
  return ziel;
}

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
  // Given without a value, --rigctld takes the default address; the parser
  // knows only options that always or never take one.
  const QCommandLineOption rigctld(
      QStringLiteral("rigctld"),
      QStringLiteral("Nimmt Befehle von Stationsprogrammen an (rigctld-Protokoll von Hamlib, "
                     "\"NET rigctl\"); ohne Wert auf 127.0.0.1:4532. Das Protokoll kennt keine "
                     "Anmeldung."),
      QStringLiteral("[adresse:]port"));
  parser.addOption(hilfe);
  parser.addOption(version);
  parser.addOption(rigctld);
  for (const QtOption& q : kQtOptionen) {
    QCommandLineOption option(QString::fromLatin1(q.name));
    if (q.mitWert) option.setValueName(QStringLiteral("wert"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QStringList argumente = kern.arguments();
  for (QString& a : argumente) {
    if (a == QLatin1String("--rigctld") || a == QLatin1String("-rigctld")) a = QStringLiteral("--rigctld=");
  }
  if (!parser.parse(argumente)) {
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
  if (parser.isSet(rigctld)) {
    aufruf.rigctld = rigctldAdresse(parser.value(rigctld));
    if (!aufruf.rigctld) {
      ausgeben(stderr, QStringLiteral("vfo: ungültige Adresse \"%1\" für --rigctld (PORT, ADRESSE:PORT "
                                      "oder [IPv6]:PORT; alle Optionen: vfo --help)\n")
                           .arg(parser.value(rigctld)));
      return 2;
    }
  }
  return std::nullopt;
}
