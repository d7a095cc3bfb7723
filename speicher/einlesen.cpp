// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/einlesen.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "settings/textzeilen.h"
#include "speicher/baender.h"

namespace {

std::string klein(std::string_view s) {
  std::string k(s);
  for (char& c : k) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return k;
}

// A CSV line's fields, quotes taken off; nothing for an unclosed quote or
// text after a closing one.
std::optional<std::vector<std::string>> csvFelder(std::string_view zeile, char trenner) {
  std::vector<std::string> felder;
  std::size_t i = 0;
  for (;;) {
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    std::string feld;
    if (i < zeile.size() && zeile[i] == '"') {
      ++i;
      for (;;) {
        if (i >= zeile.size()) return std::nullopt;
        if (zeile[i] == '"') {
          if (i + 1 < zeile.size() && zeile[i + 1] == '"') {
            feld += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        feld += zeile[i++];
      }
      while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
      if (i < zeile.size() && zeile[i] != trenner) return std::nullopt;
    } else {
      const std::size_t ende = std::min(zeile.find(trenner, i), zeile.size());
      feld = getrimmt(zeile.substr(i, ende - i));
      i = ende;
    }
    felder.push_back(std::move(feld));
    if (i >= zeile.size()) return felder;
    ++i;  // the separator
  }
}

char trennerVon(std::string_view zeile) {
  std::size_t komma = 0, semikolon = 0;
  bool inAnfuehrung = false;
  for (const char c : zeile) {
    if (c == '"') inAnfuehrung = !inAnfuehrung;
    if (inAnfuehrung) continue;
    komma += c == ',';
    semikolon += c == ';';
  }
  return semikolon > komma ? ';' : ',';
}

enum class Einheit { offen, hz, khz, mhz };

// Hz from a number in the unit; a whole number without a unit is Hz, one
// with a decimal point MHz. Nothing unless it is 1 .. 2^31-1 whole hertz.
std::optional<std::int32_t> frequenzLesen(std::string_view text, Einheit einheit) {
  text = getrimmt(text);
  const std::size_t punkt = text.find('.');
  const std::string_view ganz = text.substr(0, punkt);
  const std::string_view bruch = punkt == std::string_view::npos ? std::string_view() : text.substr(punkt + 1);
  if (ganz.empty() && bruch.empty()) return std::nullopt;
  if (einheit == Einheit::offen) einheit = punkt == std::string_view::npos ? Einheit::hz : Einheit::mhz;
  int stellen = einheit == Einheit::mhz ? 6 : einheit == Einheit::khz ? 3 : 0;
  std::int64_t wert = 0;
  for (const char c : ganz) {
    if (c < '0' || c > '9' || wert > INT32_MAX) return std::nullopt;
    wert = wert * 10 + (c - '0');
  }
  std::size_t k = 0;
  for (; k < bruch.size(); ++k) {
    const char c = bruch[k];
    if (c < '0' || c > '9') return std::nullopt;
    if (stellen > 0) {
      wert = wert * 10 + (c - '0');
      --stellen;
    } else if (c != '0') {
      return std::nullopt;  // a fraction of a hertz
    }
  }
  for (; stellen > 0; --stellen) wert *= 10;
  if (wert < 1 || wert > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(wert);
}

class Leser {
 public:
  // A memory from the fields of line nummer, or the reason it is skipped.
  void aufnehmen(std::size_t nummer, std::string_view frequenz, std::string_view name,
                 std::string_view notiz, Einheit einheit) {
    const auto hz = frequenzLesen(frequenz, einheit);
    if (!hz) {
      ueberspringen(nummer, {VFO_TEXT("Speicher", "„%1“ ist keine Frequenz von 1 bis 2147483647 Hz"),
                             {Meldung::woertlich(sichtbar(getrimmt(frequenz)))}});
      return;
    }
    Speicherplatz p{*hz, std::string(getrimmt(name)), bandFuer(*hz), std::string(getrimmt(notiz))};
    for (const bool istNotiz : {false, true}) {
      if (const auto fehler = textFehler(istNotiz ? p.notiz : p.name, istNotiz)) {
        ueberspringen(nummer, *fehler);
        return;
      }
    }
    e.plaetze.push_back(std::move(p));
  }
  void ueberspringen(std::size_t nummer, Meldung grund) {
    e.uebersprungen.push_back(zeilenHinweis(nummer, std::move(grund)));
  }

  Einlesung e;
};

bool istGqrx(const std::vector<std::string_view>& z) {
  for (const std::string_view zeile : z) {
    const std::string k = klein(getrimmt(zeile));
    if (k.starts_with("# tag name") || k.starts_with("# frequency")) return true;
  }
  return false;
}

Einlesung gqrxLesen(const std::vector<std::string_view>& z) {
  Leser l;
  bool lesezeichen = false;  // past the "# Frequency" header, the tags before it
  for (std::size_t i = 0; i < z.size(); ++i) {
    const std::string_view zeile = getrimmt(z[i]);
    if (zeile.starts_with('#')) {
      const std::string k = klein(zeile);
      if (k.starts_with("# frequency")) lesezeichen = true;
      if (k.starts_with("# tag name")) lesezeichen = false;
      continue;
    }
    if (zeile.empty() || !lesezeichen) continue;
    const auto felder = csvFelder(zeile, ';');
    if (!felder || felder->size() < 2) {
      l.ueberspringen(i + 1, VFO_TEXT("Speicher", "keine Frequenz und kein Name durch „;“ getrennt"));
      continue;
    }
    l.aufnehmen(i + 1, (*felder)[0], (*felder)[1], felder->size() > 2 ? (*felder)[2] : "", Einheit::hz);
  }
  return std::move(l.e);
}

struct Spalten {
  std::size_t frequenz = 0, name = 1;
  std::optional<std::size_t> notiz;
  Einheit einheit = Einheit::offen;
};

// The columns a header names; nothing for a line that is no header (its
// first field is a frequency).
std::optional<Spalten> kopfLesen(const std::vector<std::string>& felder) {
  if (felder.empty() || frequenzLesen(felder[0], Einheit::offen)) return std::nullopt;
  Spalten s;
  bool frequenz = false, name = false;
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const std::string k = klein(felder[i]);
    const auto beginnt = [&](std::initializer_list<const char*> woerter) {
      for (const char* w : woerter) {
        if (k.starts_with(w)) return true;
      }
      return false;
    };
    if (!frequenz && beginnt({"frequency", "freq", "frequenz", "hz", "khz", "mhz"})) {
      frequenz = true;
      s.frequenz = i;
      s.einheit = k.find("mhz") != std::string::npos   ? Einheit::mhz
                  : k.find("khz") != std::string::npos ? Einheit::khz
                  : k.find("hz") != std::string::npos  ? Einheit::hz
                                                       : Einheit::offen;
    } else if (!name && beginnt({"name", "label", "description", "beschreibung", "title"})) {
      name = true;
      s.name = i;
    } else if (!s.notiz && beginnt({"comment", "note", "notiz", "bemerkung", "kommentar"})) {
      s.notiz = i;
    }
  }
  if (frequenz && !name) s.name = s.frequenz == 0 ? 1 : 0;
  return s;
}

Einlesung csvLesen(const std::vector<std::string_view>& z) {
  Leser l;
  std::optional<char> trenner;
  Spalten spalten;
  for (std::size_t i = 0; i < z.size(); ++i) {
    const std::string_view zeile = getrimmt(z[i]);
    if (zeile.empty()) continue;
    const bool erste = !trenner;
    if (erste) trenner = trennerVon(zeile);
    const auto felder = csvFelder(zeile, *trenner);
    if (!felder) {
      l.ueberspringen(i + 1, VFO_TEXT("Speicher", "Anführungszeichen nicht geschlossen"));
      continue;
    }
    if (erste) {
      if (const auto kopf = kopfLesen(*felder)) {
        spalten = *kopf;
        continue;
      }
    }
    const std::size_t noetig = std::max(spalten.frequenz, spalten.name) + 1;
    if (felder->size() < noetig) {
      l.ueberspringen(i + 1, {VFO_TEXT("Speicher", "%1 Felder erwartet, %2 gefunden"),
                              {Meldung::zahl(static_cast<std::int64_t>(noetig)),
                               Meldung::zahl(static_cast<std::int64_t>(felder->size()))}});
      continue;
    }
    const std::string notiz =
        spalten.notiz && *spalten.notiz < felder->size() ? (*felder)[*spalten.notiz] : std::string();
    l.aufnehmen(i + 1, (*felder)[spalten.frequenz], (*felder)[spalten.name], notiz, spalten.einheit);
  }
  return std::move(l.e);
}

}  // namespace

Einlesung einlesen(std::string_view text) {
  const auto z = textzeilen(text);
  return istGqrx(z) ? gqrxLesen(z) : csvLesen(z);
}
