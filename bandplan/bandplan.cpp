// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandplan/bandplan.h"

#include <charconv>
#include <optional>
#include <variant>
#include <utility>

#include "settings/konfigurationsdatei.h"
#include "settings/sichere_datei.h"
#include "settings/textzeilen.h"

namespace {

// Turns band-plan text into frequency segments and answers which one holds a frequency.
// bandplanLesen passes each line that is neither blank nor a comment to segmentLesen, which yields
// a segment or the message saying why not. Bandplan::laden chooses between the user's file and the
// built-in table, and text searches the loaded list. kArten serves both directions: its keys are
// matched when reading, its display names are handed out by artText.
struct Art {
  const char* schluessel;  // as the file writes it
  Segmentart art;
  Text anzeige;
};

constexpr Art kArten[] = {
    {"cw", Segmentart::cw, VFO_TEXT("Bandplan", "CW")},
    {"digital", Segmentart::digital, VFO_TEXT("Bandplan", "Digital")},
    {"beacons", Segmentart::baken, VFO_TEXT("Bandplan", "Baken")},
    {"all", Segmentart::alle, VFO_TEXT("Bandplan", "alle Betriebsarten")},
    {"satellite", Segmentart::satellit, VFO_TEXT("Bandplan", "Satellit")},
    {"fm", Segmentart::fm, VFO_TEXT("Bandplan", "FM")},
};

constexpr std::size_t kBandGrenze = 20;  // bytes of a band's name

// from_chars takes no leading blank or plus sign and stops at the first non-digit, so the end
// check refuses "7000kHz". Overflow comes back as an error, and a minus sign parses but is refused
// as below 0.
std::optional<std::int64_t> hertz(std::string_view text) {
  std::int64_t wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || wert < 0) {
    return std::nullopt;
  }
  return wert;
}

// The segment of a line, or why it is none.
std::variant<Segment, Meldung> segmentLesen(std::string_view zeile) {
  std::vector<std::string_view> f;
  // The last field has no semicolon after it, so substr up to npos takes the rest. A trailing ";"
  // adds an empty fifth field, and the line is refused.
  for (;;) {
    const std::size_t semikolon = zeile.find(';');
    f.push_back(getrimmt(zeile.substr(0, semikolon)));
    if (semikolon == std::string_view::npos) break;
    zeile.remove_prefix(semikolon + 1);
  }
  if (f.size() != 4) {
    return Meldung(VFO_TEXT("Bandplan", "4 durch „;“ getrennte Felder erwartet, %1 gefunden"),
                   {Meldung::zahl(static_cast<std::int64_t>(f.size()))});
  }
  const auto von = hertz(f[0]);
  const auto bis = hertz(f[1]);
  // Since bis is not included, equal edges would hold no frequency.
  if (!von || !bis || *von >= *bis) {
    return Meldung(VFO_TEXT("Bandplan", "„%1“ bis „%2“ ist kein Bereich in Hz"),
                   {Meldung::woertlich(std::string(f[0])), Meldung::woertlich(std::string(f[1]))});
  }
  bool lesbar = !f[2].empty() && f[2].size() <= kBandGrenze && gueltigesUtf8(f[2]);
  // Without the cast, bytes of UTF-8 letters could be negative where char is signed and would
  // count as control characters.
  for (const char c : f[2]) lesbar = lesbar && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
  if (!lesbar) {
    return Meldung(VFO_TEXT("Bandplan", "kein Bandname aus 1 bis 20 druckbaren Bytes"));
  }
  for (const Art& a : kArten) {
    if (f[3] == a.schluessel) return Segment{*von, *bis, std::string(f[2]), a.art};
  }
  return Meldung(VFO_TEXT("Bandplan", "unbekannte Art „%1“"), {Meldung::woertlich(std::string(f[3]))});
}

}  // namespace

Bandplaninhalt bandplanLesen(std::string_view text) {
  Bandplaninhalt inhalt;
  std::size_t nummer = 0;
  for (const std::string_view roh : textzeilen(text)) {
    // Counted before blank and comment lines are skipped, so that a note names the line's number
    // in the file.
    ++nummer;
    const std::string_view zeile = getrimmt(roh);
    if (zeile.empty() || zeile.starts_with('#')) continue;
    auto ergebnis = segmentLesen(zeile);
    if (auto* s = std::get_if<Segment>(&ergebnis)) {
      inhalt.segmente.push_back(std::move(*s));
    } else {
      inhalt.hinweise.push_back(zeilenHinweis(nummer, std::get<Meldung>(std::move(ergebnis))));
    }
  }
  return inhalt;
}

std::string bandplanDatei() { return konfigurationsDatei("bandplan.txt"); }

Bandplan Bandplan::laden(std::vector<Meldung>& hinweise, const std::string& datei) {
  SichereDatei eigene(datei);
  eigene.lesen();
  const auto mitDatei = [&](Meldung m) {
    return Meldung(VFO_TEXT("Bandplan", "%1: %2"), {Meldung::woertlich(datei), std::move(m)});
  };
  // An unreadable file gives a note and the built-in table, an empty one the built-in table
  // without a note. A file of comments alone still counts as the user's and gives a plan without
  // segments.
  if (!eigene.nichtGelesen().leer()) {
    hinweise.push_back({VFO_TEXT("Bandplan", "%1 nicht gelesen (%2); der eingebaute Bandplan gilt"),
                        {Meldung::woertlich(datei), eigene.nichtGelesen()}});
  } else if (!eigene.inhalt().empty()) {
    Bandplaninhalt inhalt = bandplanLesen(eigene.inhalt());
    for (Meldung& h : inhalt.hinweise) hinweise.push_back(mitDatei(std::move(h)));
    return Bandplan(std::move(inhalt.segmente));
  }
  return Bandplan(bandplanLesen(kEingebauterBandplan).segmente);
}

Meldung Bandplan::text(std::int64_t hz) const {
  // File order decides where segments overlap. Where one ends at 7040000 and the next begins
  // there, 7040000 belongs to the next.
  for (const Segment& s : segmente_) {
    if (hz >= s.von && hz < s.bis) {
      return {VFO_TEXT("Bandplan", "%1 · %2"), {Meldung::woertlich(s.band), artText(s.art)}};
    }
  }
  return VFO_TEXT("Bandplan", "außerhalb des Amateurbands");
}

Text artText(Segmentart art) {
  for (const Art& a : kArten) {
    if (a.art == art) return a.anzeige;
  }
  return kArten[0].anzeige;
}
