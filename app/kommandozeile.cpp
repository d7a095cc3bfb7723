// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kommandozeile.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "serial/geraete_liste.h"

namespace {

// The options QGuiApplication and QApplication take themselves (Qt's
// documentation of both), with whether each takes a value. QApplication
// removes them from the arguments later.
constexpr EigeneOption kQtOptionen[] = {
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

void ausgeben(std::FILE* strom, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), strom);
}

}  // namespace

std::optional<int> kommandozeileAuswerten(int argc, char* argv[], Aufruf& aufruf) {
  // Nothing to read: the language stays as it is until the window sets it.
  if (argc <= 1) return std::nullopt;
  const std::vector<std::string> argumente(argv, argv + argc);
  const std::optional<Bescheid> bescheid =
      aufrufAuswerten(argumente, aufruf, Aufrufart{kQtOptionen, true});
  spracheSetzen(aufruf.sprache);
  if (bescheid) {
    ausgeben(bescheid->fehlerausgabe ? stderr : stdout, bescheid->text);
    return bescheid->code;
  }
  if (aufruf.portsZeigen) {
    // The search is Qt Serial Port's, run with an application object as it
    // always was.
    int anzahl = argc;
    QCoreApplication kern(anzahl, argv);
    for (const GeraetEintrag& g : geraeteErkennen()) ausgeben(stdout, eintragText(g) + '\n');
    return 0;
  }
  return std::nullopt;
}
