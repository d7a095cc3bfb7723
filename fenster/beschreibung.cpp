// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/beschreibung.h"

#include <array>
#include <iterator>

#include "texte/meldung.h"
#include "tuning/tabellen.h"

namespace {

// Holds the main window as constant tables and hands them out as read-only spans. The tables have
// static storage, so a window may keep a span for the whole run. A menu title carries either
// entries or a command of its own. Captions are stored untranslated; eintragText looks up the
// chosen language when called. The helpers after the tables interpret single values such as a
// shortcut, a command or a caption.
constexpr Text kKein{nullptr, nullptr};

// The layout was drawn for a window of 800 x 600 with the classic Windows
// frame at 96 dpi. Labels lie in the frame before them.
constexpr Steuerelement kSteuerelemente[] = {
    {"GroupBox1", Art::rahmen, VFO_TEXT("TForm1", "Frequenz"), {40, 16, 353, 105}, Befehl::keiner, {}},
    {"Label1", Art::skala, kKein, {40, 24, 0, 0}, Befehl::keiner, {}},
    {"Label2", Art::vfo, kKein, {48, 72, 0, 0}, Befehl::keiner, {}},
    {"Button1", Art::knopf, VFO_TEXT("TForm1", "&Up"), {624, 368, 113, 65}, Befehl::hoch, {}},
    {"Button2", Art::knopf, VFO_TEXT("TForm1", "&Down"), {432, 368, 113, 65}, Befehl::runter, {}},
    {"RadioGroup1", Art::auswahl, VFO_TEXT("TForm1", "Schrittweite"), {224, 152, 105, 201}, Befehl::schrittWahl,
     Gruppe::schritt},
    {"RadioGroup2", Art::auswahl, VFO_TEXT("TForm1", "Band"), {80, 152, 89, 201}, Befehl::bandWahl, Gruppe::band},
    {"Button3", Art::knopf, VFO_TEXT("TForm1", "&Frequenzeingabe"), {432, 488, 113, 41}, Befehl::frequenzEingabe, {}},
    {"RadioGroup3", Art::auswahl, VFO_TEXT("TForm1", "Port"), {80, 440, 89, 97}, Befehl::portWahl, Gruppe::port},
    {"Button4", Art::knopf, VFO_TEXT("TForm1", "&Quitt"), {624, 488, 113, 41}, Befehl::quitt, {}},
    {"Button5", Art::knopf, VFO_TEXT("TForm1", "&Zwischenfrequenz"), {48, 384, 113, 33}, Befehl::zfEingabe, {}},
    {"CheckBox1", Art::schalter, VFO_TEXT("TForm1", "ZF-&Wert einrechnen"), {208, 392, 145, 17}, Befehl::zfSchalter,
     {}},
    {"RadioGroup4", Art::auswahl, VFO_TEXT("TForm1", "Baudrate"), {224, 440, 105, 97}, Befehl::geschwindigkeitWahl,
     Gruppe::geschwindigkeit},
    {"Image1", Art::bild, kKein, {432, 16, 305, 329}, Befehl::keiner, {}},
};

// Collects one member of each row into an array, picked by a pointer to member. Only the pointers
// are copied, the strings stay where they are. The length comes from the table's type, so the
// table has to be a std::array or similar.
template <typename Tabelle, typename Feld>
constexpr std::array<const char*, std::tuple_size_v<Tabelle>> spalte(const Tabelle& t, Feld feld) {
  std::array<const char*, std::tuple_size_v<Tabelle>> a{};
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = t[i].*feld;
  return a;
}

// Kept at namespace scope because eintraege returns spans into these arrays; a local array would
// be gone when the caller reads it.
constexpr auto kSchrittTexte = spalte(kSchritte, &Schritt::beschriftung);
constexpr auto kBandTexte = spalte(kBaender, &Band::beschriftung);
constexpr auto kGeschwindigkeitsTexte = spalte(kGeschwindigkeiten, &Geschwindigkeit::beschriftung);

constexpr Menueeintrag kDatei[] = {
    {"Beenden1", VFO_TEXT("TForm1", "&Beenden"), Taste::AltF4, Befehl::quitt},
};
constexpr Menueeintrag kFrequenz[] = {
    {"Frequenz2", VFO_TEXT("TForm1", "&Frequenz"), Taste::F2, Befehl::frequenzEingabe},
    {"Up1", VFO_TEXT("TForm1", "&Up"), Taste::F3, Befehl::hoch},
    {"Down1", VFO_TEXT("TForm1", "&Down"), Taste::F4, Befehl::runter},
};
// The last number of a row is an index into kSchritte, so the rows must follow that table's order:
// F7 gives 0, F12 gives 5. The text is kKein because eintragText takes it from there.
constexpr Menueeintrag kSchrittweite[] = {
    {"N100kHz1", kKein, Taste::F7, Befehl::schrittweite, 0},
    {"N10kHz1", kKein, Taste::F8, Befehl::schrittweite, 1},
    {"N1kHz1", kKein, Taste::F9, Befehl::schrittweite, 2},
    {"N100Hz1", kKein, Taste::F10, Befehl::schrittweite, 3},
    {"N10Hz1", kKein, Taste::F11, Befehl::schrittweite, 4},
    {"N1Hz1", kKein, Taste::F12, Befehl::schrittweite, 5},
};
// Compares the counts only: a step without a menu entry stops the build, a changed order does not.
static_assert(std::size(kSchrittweite) == kSchritte.size());
// One constant for both kExtras and kPortKontext, so text and command cannot differ between the
// two menus.
constexpr Menueeintrag kGeraetZuordnen{"GeraetZuordnen1", VFO_TEXT("TForm1", "Gerät zuordnen ..."),
                                       Taste::keine, Befehl::geraetZuordnen};
// The values after the command are index, trennlinieDavor, waehlbar and schalter, by position.
// Deutsch1 with 0, true, true therefore has a separator before it and belongs to the language
// entries.
constexpr Menueeintrag kExtras[] = {
    {"Steuerport1", VFO_TEXT("TForm1", "Steuerport (rigctld) ..."), Taste::keine, Befehl::steuerport},
    kGeraetZuordnen,
    {"PortSofort1", VFO_TEXT("TForm1", "Port und Baudrate sofort übernehmen"), Taste::keine, Befehl::portSofort,
     0, false, false, true},
    {"Kalibrieren1", VFO_TEXT("TForm1", "Referenztakt kalibrieren ..."), Taste::keine, Befehl::kalibrieren},
    {"Generator1", VFO_TEXT("TForm1", "Generator ..."), Taste::keine, Befehl::generator},
    {"Deutsch1", VFO_TEXT("TForm1", "Sprache: Deutsch"), Taste::keine, Befehl::deutsch, 0, true, true},
    {"Englisch1", VFO_TEXT("TForm1", "Sprache: English"), Taste::keine, Befehl::englisch, 0, false, true},
    {"Ueber1", VFO_TEXT("TForm1", "Über vfo ..."), Taste::keine, Befehl::ueber, 0, true},
};

constexpr Menueeintrag kSpeicher[] = {
    {"SpeichernUnter1", VFO_TEXT("TForm1", "Speichern unter ..."), Taste::keine, Befehl::speichernUnter},
    {"Speicherliste1", VFO_TEXT("TForm1", "Speicherliste ..."), Taste::keine, Befehl::speicherliste},
    {"Importieren1", VFO_TEXT("TForm1", "Importieren ..."), Taste::keine, Befehl::importieren},
    {"Bandplan1", VFO_TEXT("TForm1", "Bandplan anzeigen"), Taste::keine, Befehl::bandplanZeile, 0, true, false,
     true},
};

constexpr Menueeintrag kPortKontext[] = {kGeraetZuordnen};

// Zwischenfrequenz1 and Quit1 have an empty span and a command, the other titles the reverse. The
// spans only refer to the arrays above and do not own them.
constexpr Menue kMenues[] = {
    {"Datei1", VFO_TEXT("TForm1", "&Datei"), Befehl::keiner, kDatei},
    {"Frequenz1", VFO_TEXT("TForm1", "&Frequenz"), Befehl::keiner, kFrequenz},
    {"Zwischenfrequenz1", VFO_TEXT("TForm1", "&Zwischenfrequenz"), Befehl::zfEingabe, {}},
    {"Schrittweite1", VFO_TEXT("TForm1", "&Schrittweite"), Befehl::keiner, kSchrittweite},
    {"Quit1", VFO_TEXT("TForm1", "&Quitt"), Befehl::quitt, {}},
    {"Speicher1", VFO_TEXT("TForm1", "S&peicher"), Befehl::keiner, kSpeicher},
    {"Extras1", VFO_TEXT("TForm1", "E&xtras"), Befehl::keiner, kExtras},
};

}  // namespace

std::span<const Steuerelement> steuerelemente() { return kSteuerelemente; }

std::span<const char* const> eintraege(Gruppe gruppe) {
  switch (gruppe) {
    case Gruppe::schritt: return kSchrittTexte;
    case Gruppe::band: return kBandTexte;
    case Gruppe::port: return kPorts;
    case Gruppe::geschwindigkeit: return kGeschwindigkeitsTexte;
  }
  return {};
}

std::span<const Menue> menues() { return kMenues; }

std::span<const Menueeintrag> portKontextmenue() { return kPortKontext; }

std::string eintragText(const Menueeintrag& e) {
  // The index is used unchecked and must lie within kSchritte. N1kHz1 with index 2 gets
  // kSchritte[2].menuText.
  if (e.befehl == Befehl::schrittweite) {
    return kSchritte[static_cast<std::size_t>(e.index)].menuText;
  }
  return uebersetzt(e.text);
}

const char* tastenName(Taste taste) {
  switch (taste) {
    case Taste::keine: return "";
    case Taste::F2: return "F2";
    case Taste::F3: return "F3";
    case Taste::F4: return "F4";
    case Taste::F7: return "F7";
    case Taste::F8: return "F8";
    case Taste::F9: return "F9";
    case Taste::F10: return "F10";
    case Taste::F11: return "F11";
    case Taste::F12: return "F12";
    case Taste::AltF4: return "Alt+F4";
  }
  return "";
}

// Relies on the order of the enumerators: schrittweite gives false, steuerport gives true. Moving
// a command across steuerport changes the answer for it.
bool istZusatz(Befehl befehl) { return befehl >= Befehl::steuerport; }

char zugriffsbuchstabe(std::string_view text) {
  // A trailing "&" has no letter after it, so the loop ends one short. Written as i + 1 because
  // size() - 1 would wrap on an empty text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // Advancing i consumes both characters, so the second "&" of a pair does not start a new mark:
    // "A&&B" gives 0, "S&peicher" gives P.
    const char c = text[++i];  // "&&" is a plain "&"
    if (c == '&') continue;
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return 0;
}
