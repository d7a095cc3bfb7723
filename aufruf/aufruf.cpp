// SPDX-License-Identifier: GPL-3.0-or-later
#include "aufruf/aufruf.h"

#include <algorithm>
#include <map>

#include "aufruf/hilfetext.h"
#include "serial/serial_port.h"
#include "steuerport/adresse.h"
#include "texte/meldung.h"

namespace {

// The options of both programs, in the order of the help.
struct Option {
  std::vector<std::string_view> namen;
  Text hilfe;
  std::optional<Text> wert;  // the value's name in the help; none: takes no value
};

// The value of --com names a device: a path on Linux, one of Windows' own
// port names on Windows.
#ifdef _WIN32
constexpr Text kComHilfe = VFO_TEXT(
    "Kommandozeile",
    "COM N führt für diesen Lauf zu COMx (N von 1 bis 4, x von 1 bis 256), ohne es zu speichern; "
    "mehrfach möglich.");
constexpr Text kComWert = VFO_TEXT("Kommandozeile", "N=COMx");
// Two refusals at different stages: kComFalsch for a value of the wrong form, found while the
// arguments are evaluated, and kComUnbekannt for a device that geraeteAnwenden cannot assign.
constexpr Text kComFalsch = VFO_TEXT("Kommandozeile", "--com \"%1\": erwartet N=COMx mit N von 1 bis 4");
constexpr Text kComUnbekannt = VFO_TEXT(
    "Kommandozeile", "--com \"%1\": keine Schnittstelle von Windows (COM1 bis COM256 oder \\\\.\\COMx)");
#else
constexpr Text kComHilfe = VFO_TEXT(
    "Kommandozeile",
    "COM N führt für diesen Lauf zu PFAD (N von 1 bis 4), ohne es zu speichern; mehrfach möglich.");
constexpr Text kComWert = VFO_TEXT("Kommandozeile", "N=PFAD");
constexpr Text kComFalsch = VFO_TEXT("Kommandozeile", "--com \"%1\": erwartet N=PFAD mit N von 1 bis 4");
constexpr Text kComUnbekannt = VFO_TEXT("Kommandozeile", "--com \"%1\": kein Gerät, das sich zuordnen lässt");
#endif

// The value names that are the same in every language.
constexpr Text kSprachen{"", "de|en"};

// The options are told apart by address: lesen files what was given under &kHilfe, &kCom and so
// on, and aufrufAuswerten asks with the same pointers. A copy of an option would not be found.
const Option kHilfe{{"h", "help"}, VFO_TEXT("Kommandozeile", "Zeigt diese Hilfe und endet."), {}};
const Option kVersion{
    {"v", "version"}, VFO_TEXT("Kommandozeile", "Zeigt die Version und endet."), {}};
const Option kCom{{"com"}, kComHilfe, kComWert};
const Option kListe{
    {"list-ports"},
    VFO_TEXT("Kommandozeile", "Zeigt die gefundenen seriellen Schnittstellen und endet."),
    {}};
const Option kRigctld{
    {"rigctld"},
    VFO_TEXT("Kommandozeile",
             "Nimmt Befehle von Stationsprogrammen an (rigctld-Protokoll von Hamlib, \"NET "
             "rigctl\"); ohne Wert auf 127.0.0.1:4532. Das Protokoll kennt keine Anmeldung."),
    VFO_TEXT("Kommandozeile", "[adresse:]port")};
#ifdef _WIN32
constexpr Text kKatWert = VFO_TEXT("Kommandozeile", "COMx[:bit/s]");
#else
constexpr Text kKatWert = VFO_TEXT("Kommandozeile", "pfad[:bit/s]");
#endif
const Option kKat{
    {"cat"},
    VFO_TEXT("Kommandozeile",
             "Antwortet auf diesem seriellen Gerät wie ein Kenwood TS-2000 (CAT), für "
             "Stationsprogramme mit COM-Port; 4800 bis 115200 bit/s, ohne Angabe 9600."),
    kKatWert};
const Option kKatTcp{
    {"cat-tcp"},
    VFO_TEXT("Kommandozeile",
             "Antwortet auf diesem TCP-Port wie ein Kenwood TS-2000 (CAT); ohne Adresse auf "
             "127.0.0.1. Das Protokoll kennt keine Anmeldung."),
    VFO_TEXT("Kommandozeile", "[adresse:]port")};
const Option kSprache{
    {"language"},
    VFO_TEXT("Kommandozeile", "Sprache dieses Laufs: de (Deutsch, die Vorgabe) oder en (English)."),
    kSprachen};

// Decides both what the help lists and what lesen accepts, so without portListe --list-ports is
// refused as an unknown option.
std::vector<const Option*> optionen(const Aufrufart& art) {
  if (art.portListe) {
    return {&kHilfe, &kVersion, &kCom, &kListe, &kRigctld, &kKat, &kKatTcp, &kSprache};
  }
  return {&kHilfe, &kVersion, &kCom, &kRigctld, &kKat, &kKatTcp, &kSprache};
}

std::string hilfeText(const Aufrufart& art, Sprache sprache) {
  // The lines are gathered first, because the column width depends on the longest name among them.
  std::vector<std::pair<std::string, const Option*>> zeilen;
  std::size_t breite = 0;
  for (const Option* option : optionen(art)) {
    std::string namen;
    for (const std::string_view name : option->namen) {
      if (!namen.empty()) namen += ", ";
      namen += (name.size() == 1 ? "-" : "--") + std::string(name);
    }
    if (option->wert) namen += " <" + uebersetzt(*option->wert, sprache) + '>';
    breite = std::max(breite, namen.size());
    zeilen.emplace_back(std::move(namen), option);
  }
  // The names' column: one wider than the longest, at most 50.
  breite = std::min<std::size_t>(breite + 1, 50);

  const std::string aufruf =
      "vfo " + uebersetzt(VFO_TEXT("Kommandozeile", "[Optionen]"), sprache);
  std::string text =
      Meldung(VFO_TEXT("Kommandozeile", "Aufruf: %1"), {Meldung::woertlich(aufruf)}).in(sprache) +
      '\n' +
      uebersetzt(VFO_TEXT("Kommandozeile",
                          "Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.\n"
                          "Die Einstellungen stehen in \"vfo.cfg\" im aktuellen Ordner."),
                 sprache) +
      "\n\n" + uebersetzt(VFO_TEXT("Kommandozeile", "Optionen:"), sprache) + '\n';
  for (const auto& [namen, option] : zeilen) {
    text += optionsZeilen(namen, breite, uebersetzt(option->hilfe, sprache));
  }
  return text;
}

// A refusal is translated as a whole, goes to standard error and carries exit code 2.
Bescheid fehler(const Meldung& grund, Sprache sprache) {
  return {2,
          Meldung(VFO_TEXT("Kommandozeile", "vfo: %1 (alle Optionen: vfo --help)"), {grund})
                  .in(sprache) +
              '\n',
          true};
}

Meldung mitWert(const Text& text, const std::string& wert) {
  return Meldung(text, {Meldung::woertlich(wert)});
}

// The language has to be known before a word is written: --language (or
// -language) with its value joined by "=" or as the next argument, the first
// one given.
std::optional<Sprache> spracheImAufruf(const std::vector<std::string>& worte) {
  for (std::size_t i = 1; i < worte.size(); ++i) {
    for (const std::string_view name : {"--language", "-language"}) {
      // Matches only when a value follows. A code that spracheAusKuerzel does not know ends the
      // search too, and the caller keeps the language it had.
      if (worte[i] == name && i + 1 < worte.size()) return spracheAusKuerzel(worte[i + 1]);
      // The character after the name must be "=", so --languages=de is not taken for this option;
      // the length is checked first, because that character may be missing.
      if (worte[i].starts_with(name) && worte[i].size() > name.size() && worte[i][name.size()] == '=') {
        return spracheAusKuerzel(std::string_view(worte[i]).substr(name.size() + 1));
      }
    }
  }
  return std::nullopt;
}

// What the arguments hold, option by option, before any is looked at.
struct Gelesen {
  // The key is an untyped address because both Option and EigeneOption objects serve as keys. An
  // option without a value has an empty list here, and being present is what counts as given.
  std::map<const void*, std::vector<std::string>> werte;  // by option, each one given
  std::vector<std::string> positionen;                     // arguments that are no option
  std::vector<std::string> unbekannt;                      // names of unknown options
  std::optional<Meldung> fehler;                           // a missing or unexpected value

  bool gegeben(const void* option) const { return werte.contains(option); }
  // Only for an option that was given and takes a value: at throws for an absent one, and back
  // needs a list that is not empty. A missing value can leave an empty list, so lesefehler has to
  // be asked first.
  const std::string& letzter(const void* option) const { return werte.at(option).back(); }
};

// Sorts the words without stopping at a fault, so that several unknown options can be named in one
// message. Of several value faults the last one is kept.
Gelesen lesen(const std::vector<std::string>& worte, const Aufrufart& art) {
  struct Bekannt {
    const void* option;
    bool mitWert;
  };
  std::map<std::string_view, Bekannt> namen;
  for (const Option* option : optionen(art)) {
    for (const std::string_view name : option->namen) namen[name] = {option, option->wert.has_value()};
  }
  // The address is that of the element in art.eigene, which aufrufAuswerten uses again to look it
  // up. Entered last, an own option would replace one of the program's with the same name.
  for (const EigeneOption& eigene : art.eigene) namen[eigene.name] = {&eigene, eigene.mitWert};

  Gelesen gelesen;
  bool nurArgumente = false;
  for (std::size_t i = 1; i < worte.size(); ++i) {
    const std::string& wort = worte[i];
    // "--" ends the options; "-" alone is an argument.
    if (nurArgumente || wort.size() < 2 || wort[0] != '-') {
      gelesen.positionen.push_back(wort);
      continue;
    }
    if (wort == "--") {
      nurArgumente = true;
      continue;
    }
    // One dash or two makes no difference: -com and --com give the same name.
    const std::size_t strich = wort[1] == '-' ? 2 : 1;
    // The first "=" divides name and value, so --com=2=/dev/ttyUSB0 gives com and 2=/dev/ttyUSB0.
    const std::size_t gleich = wort.find('=');
    const std::string name = wort.substr(strich, gleich == std::string::npos ? std::string::npos
                                                                              : gleich - strich);
    const auto bekannt = namen.find(name);
    if (bekannt == namen.end()) {
      gelesen.unbekannt.push_back(name);
      continue;
    }
    // The brackets create the list when it is missing; this alone marks an option without a value
    // as given.
    std::vector<std::string>& werte = gelesen.werte[bekannt->second.option];
    if (!bekannt->second.mitWert) {
      if (gleich != std::string::npos) {
        gelesen.fehler = mitWert(VFO_TEXT("Kommandozeile", "unerwarteter Wert nach \"%1\""),
                                 wort.substr(0, gleich));
      }
    } else if (gleich != std::string::npos) {
      werte.push_back(wort.substr(gleich + 1));
    } else if (i + 1 < worte.size()) {
      // The next word is the value whatever it looks like, even with a leading dash, and is not
      // read as an option.
      werte.push_back(worte[++i]);
    } else {
      gelesen.fehler = mitWert(VFO_TEXT("Kommandozeile", "Wert fehlt nach \"%1\""), wort);
    }
  }
  return gelesen;
}

std::optional<Meldung> lesefehler(const Gelesen& gelesen) {
  if (gelesen.fehler) return gelesen.fehler;
  if (gelesen.unbekannt.size() == 1) {
    return mitWert(VFO_TEXT("Kommandozeile", "unbekannte Option \"%1\""), gelesen.unbekannt.front());
  }
  if (gelesen.unbekannt.size() > 1) {
    std::string liste;
    for (const std::string& name : gelesen.unbekannt) liste += (liste.empty() ? "" : ", ") + name;
    return mitWert(VFO_TEXT("Kommandozeile", "unbekannte Optionen: %1"), liste);
  }
  return std::nullopt;
}

// N=DEVICE with N from 1 to 4: the port index and the device. As the
// program always read it: the device ends at a line break, one at its very
// end is dropped.
std::optional<std::pair<int, std::string>> zuordnung(std::string wert) {
  // The shortest form is a digit, "=" and one character. 2=/dev/ttyUSB0 becomes index 1 and
  // /dev/ttyUSB0.
  if (wert.size() < 3 || wert[0] < '1' || wert[0] > '4' || wert[1] != '=') return std::nullopt;
  std::string geraet = wert.substr(2);
  if (geraet.ends_with('\n')) geraet.pop_back();
  // Tested after the final line break is gone, since 1= followed by nothing but a break passes the
  // length test above.
  if (geraet.empty() || geraet.find('\n') != std::string::npos) return std::nullopt;
  return std::pair{wert[0] - '1', geraet};
}

}  // namespace

std::optional<Bescheid> aufrufAuswerten(const std::vector<std::string>& argumente, Aufruf& aufruf,
                                       const Aufrufart& art) {
  // Set before anything can fail, so that each refusal below is already in the language of this
  // run.
  aufruf.sprache = spracheImAufruf(argumente).value_or(aufruf.sprache);
  const Sprache sprache = aufruf.sprache;
  // Given without a value, --rigctld takes the default address.
  std::vector<std::string> worte = argumente;
  for (std::string& wort : worte) {
    // With "=" added, lesen takes an empty value instead of the next word. --rigctld 4532
    // therefore ends as an unexpected argument; the value has to be joined as --rigctld=4532.
    if (wort == "--rigctld" || wort == "-rigctld") wort = "--rigctld=";
  }
  const Gelesen gelesen = lesen(worte, art);
  if (const auto grund = lesefehler(gelesen)) return fehler(*grund, sprache);
  if (!gelesen.positionen.empty()) {
    return fehler(mitWert(VFO_TEXT("Kommandozeile", "unerwartetes Argument \"%1\""),
                          gelesen.positionen.front()),
                  sprache);
  }
  if (gelesen.gegeben(&kSprache) && !spracheAusKuerzel(gelesen.letzter(&kSprache))) {
    return fehler(mitWert(VFO_TEXT("Kommandozeile", "--language \"%1\": erwartet de oder en"),
                          gelesen.letzter(&kSprache)),
                  sprache);
  }
  // From here the first match decides: help before version, version before the port list. None of
  // them looks at the values of the options further down, so --help answers even beside a
  // malformed --com.
  if (gelesen.gegeben(&kHilfe)) return Bescheid{0, hilfeText(art, sprache), false};
  if (gelesen.gegeben(&kVersion)) return Bescheid{0, "vfo " VFO_VERSION "\n", false};
  if (gelesen.gegeben(&kListe)) {
    aufruf.portsZeigen = true;
    return std::nullopt;
  }
  if (gelesen.gegeben(&kCom)) {
    // Every --com counts, in the order given, whereas the options below use their last value. A
    // refusal leaves the devices before it in aufruf.
    for (const std::string& wert : gelesen.werte.at(&kCom)) {
      auto geraet = zuordnung(wert);
      if (!geraet) return fehler(mitWert(kComFalsch, wert), sprache);
      aufruf.geraete.push_back(std::move(*geraet));
    }
  }
  if (gelesen.gegeben(&kRigctld)) {
    aufruf.rigctld = gelesen.letzter(&kRigctld);
    if (!rigctldAdresse(*aufruf.rigctld)) {
      return fehler(mitWert(VFO_TEXT("Kommandozeile",
                                     "ungültige Adresse \"%1\" für --rigctld (PORT, ADRESSE:PORT "
                                     "oder [IPv6]:PORT)"),
                            *aufruf.rigctld),
                    sprache);
    }
  }
  if (gelesen.gegeben(&kKat)) {
    // Kept in the form katGeraet returns, not as text; an empty result is the refusal, and the
    // message quotes the value as typed.
    aufruf.kat = katGeraet(gelesen.letzter(&kKat));
    if (!aufruf.kat) {
      return fehler(mitWert(VFO_TEXT("Kommandozeile",
                                     "ungültiges Gerät \"%1\" für --cat (GERÄT oder GERÄT:BIT/S, "
                                     "4800 bis 115200)"),
                            gelesen.letzter(&kKat)),
                    sprache);
    }
  }
  if (gelesen.gegeben(&kKatTcp)) {
    aufruf.katTcp = gelesen.letzter(&kKatTcp);
    if (!rigctldAdresse(*aufruf.katTcp)) {
      return fehler(mitWert(VFO_TEXT("Kommandozeile",
                                     "ungültige Adresse \"%1\" für --cat-tcp (PORT, ADRESSE:PORT "
                                     "oder [IPv6]:PORT)"),
                            *aufruf.katTcp),
                    sprache);
    }
  }
  // Goes by the order of art.eigene, not of the command line, and adds a name once however often
  // it was given; values are not passed on.
  for (const EigeneOption& eigene : art.eigene) {
    if (gelesen.gegeben(&eigene)) aufruf.eigene.emplace_back(eigene.name);
  }
  return std::nullopt;
}

std::optional<Bescheid> geraeteAnwenden(const Aufruf& aufruf) {
  for (const auto& [index, geraet] : aufruf.geraete) {
    // Stops at the first device that is refused; those before it have already been assigned.
    if (!geraetZuordnen(index, geraet)) {
      // Rebuilds the argument from its parts: index 1 and /dev/ttyUSB0 read 2=/dev/ttyUSB0 again.
      return fehler(mitWert(kComUnbekannt, std::to_string(index + 1) + '=' + geraet), aufruf.sprache);
    }
  }
  return std::nullopt;
}
