// SPDX-License-Identifier: GPL-3.0-or-later
#include "speicher/speicherdatei.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <utility>
#include <variant>

#include "settings/textzeilen.h"
#include "speicher/baender.h"
#include "tuning/tabellen.h"

const char kSpeicherKopf[] =
    "# vfo memories, one per line: frequency in Hz; band; name; note (may be left out)\n"
    "# band: 160m 80m 40m 30m 20m 17m 15m 12m 10m, or - for none. Lines starting\n"
    "# with # are comments. A line vfo cannot read is kept as it is.\n";

namespace {

std::optional<std::int32_t> hertz(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size() || wert < 1 || wert > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(wert);
}

std::vector<std::string_view> felder(std::string_view zeile) {
  std::vector<std::string_view> f;
  for (;;) {
    const std::size_t semikolon = zeile.find(';');
    f.push_back(getrimmt(zeile.substr(0, semikolon)));
    if (semikolon == std::string_view::npos) return f;
    zeile.remove_prefix(semikolon + 1);
  }
}

// The memory of a line, or why it is none.
std::variant<Speicherplatz, Meldung> platzLesen(std::string_view zeile) {
  if (!gueltigesUtf8(zeile)) return Meldung(VFO_TEXT("Speicher", "kein gültiges UTF-8"));
  const auto f = felder(zeile);
  if (f.size() < 3 || f.size() > 4) {
    return Meldung(VFO_TEXT("Speicher", "3 oder 4 durch „;“ getrennte Felder erwartet, %1 gefunden"),
                   {Meldung::zahl(static_cast<std::int64_t>(f.size()))});
  }
  Speicherplatz p;
  const auto frequenz = hertz(f[0]);
  if (!frequenz) {
    return Meldung(VFO_TEXT("Speicher", "„%1“ ist keine Frequenz von 1 bis 2147483647 Hz"),
                   {Meldung::woertlich(sichtbar(f[0]))});
  }
  p.frequenz = *frequenz;
  if (f[1] != "-" && !f[1].empty()) {
    const auto band = bandAusText(f[1]);
    if (!band) {
      return Meldung(VFO_TEXT("Speicher", "unbekanntes Band „%1“"), {Meldung::woertlich(sichtbar(f[1]))});
    }
    p.band = *band;
  }
  if (const auto fehler = textFehler(f[2])) return *fehler;
  p.name = f[2];
  if (f.size() == 4) {
    if (const auto fehler = textFehler(f[3], true)) return *fehler;
    p.notiz = f[3];
  }
  return p;
}

std::string bandText(int band) {
  if (band < 0 || band >= static_cast<int>(kBaender.size())) return "-";
  std::string text;
  for (const char* c = kBaender[static_cast<std::size_t>(band)].beschriftung; *c != 0; ++c) {
    if (*c != ' ') text += *c;
  }
  return text;
}

}  // namespace

std::optional<Meldung> textFehler(std::string_view text, bool notiz) {
  if (!notiz && getrimmt(text).empty()) return Meldung(VFO_TEXT("Speicher", "kein Name"));
  const std::size_t grenze = notiz ? kNotizGrenze : kNamenGrenze;
  if (text.size() > grenze) {
    return Meldung(VFO_TEXT("Speicher", "länger als %1 Bytes"), {Meldung::zahl(static_cast<std::int64_t>(grenze))});
  }
  for (const char c : text) {
    if (c == ';') return Meldung(VFO_TEXT("Speicher", "„;“ trennt die Felder und kann nicht Teil des Textes sein"));
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return Meldung(VFO_TEXT("Speicher", "Steuerzeichen im Text"));
    }
  }
  if (!gueltigesUtf8(text)) return Meldung(VFO_TEXT("Speicher", "kein gültiges UTF-8"));
  return std::nullopt;
}

Speicherinhalt speicherLesen(std::string_view text) {
  Speicherinhalt inhalt;
  const auto zeilen = textzeilen(text);
  const auto mitEnde = textzeilenMitEnde(text);
  for (std::size_t nummer = 1; nummer <= zeilen.size(); ++nummer) {
    Speicherzeile z{std::nullopt, std::string(mitEnde[nummer - 1])};
    const std::string_view kern = getrimmt(zeilen[nummer - 1]);
    if (!kern.empty() && !kern.starts_with('#')) {
      auto ergebnis = platzLesen(kern);
      if (auto* p = std::get_if<Speicherplatz>(&ergebnis)) {
        z.platz = std::move(*p);
      } else {
        inhalt.hinweise.push_back(zeilenHinweis(nummer, std::get<Meldung>(std::move(ergebnis))));
      }
    }
    inhalt.zeilen.push_back(std::move(z));
  }
  inhalt.umbruch = zeilenumbruch(text);
  return inhalt;
}

std::string speicherText(const std::vector<Speicherzeile>& zeilen, std::string_view umbruch) {
  std::string text;
  for (const Speicherzeile& z : zeilen) {
    if (z.platz && z.text.empty()) {
      const Speicherplatz& p = *z.platz;
      text += std::to_string(p.frequenz) + "; " + bandText(p.band) + "; " + p.name;
      if (!p.notiz.empty()) text += "; " + p.notiz;
    } else {
      text += z.text;
    }
    // A line made here, and a last line read without its end, get one.
    if (!text.ends_with('\n')) text += umbruch;
  }
  return text;
}
