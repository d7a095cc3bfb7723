// SPDX-License-Identifier: GPL-3.0-or-later
#include "aufruf/hilfetext.h"

#include <vector>

namespace {

// Where each character of a UTF-8 text begins, and its end last: the help
// counts characters, not bytes.
std::vector<std::size_t> zeichenAnfaenge(const std::string& text) {
  std::vector<std::size_t> anfaenge;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) anfaenge.push_back(i);
  }
  anfaenge.push_back(text.size());
  return anfaenge;
}

}  // namespace

std::string optionsZeilen(const std::string& namen, std::size_t breite,
                          const std::string& beschreibung) {
  const std::vector<std::size_t> anfaenge = zeichenAnfaenge(beschreibung);
  const std::size_t anzahl = anfaenge.size() - 1;
  const auto zeichen = [&](std::size_t i) { return beschreibung[anfaenge[i]]; };
  const auto leer = [&](std::size_t i) {
    const char c = zeichen(i);
    return c == ' ' || (c >= '\t' && c <= '\r');
  };
  // The lines end within 79 columns: two blanks, the names' column, a blank,
  // the text. A line breaks at its last blank once it is too long (a word
  // longer than a line is cut). Qt starts counting a following line at its
  // second character, so those take one character more than the first.
  const std::size_t spalten = 79 - (2 + breite + 1);
  std::string spalte = namen;
  if (spalte.size() < breite) spalte.append(breite - spalte.size(), ' ');

  std::string text;
  std::size_t zeilenAnfang = 0;
  constexpr std::size_t kKeine = std::string::npos;
  std::size_t luecke = kKeine;  // the line's last blank
  std::size_t laenge = 0;
  for (std::size_t i = 0; i < anzahl; ++i) {
    ++laenge;
    if (leer(i)) luecke = i;
    std::size_t ende = 0, weiter = 0;
    if (laenge > spalten && luecke != kKeine) {
      ende = luecke;
      weiter = luecke + 1;
    } else if ((laenge + 1 > spalten && luecke == kKeine) || i == anzahl - 1) {
      ende = weiter = i + 1;
    } else if (zeichen(i) == '\n') {
      ende = i;
      weiter = i + 1;
    } else {
      continue;
    }
    text += "  " + spalte + ' ' +
            beschreibung.substr(anfaenge[zeilenAnfang], anfaenge[ende] - anfaenge[zeilenAnfang]) +
            '\n';
    spalte.assign(breite, ' ');
    laenge = 0;
    luecke = kKeine;
    zeilenAnfang = weiter;
    if (zeilenAnfang < anzahl && leer(zeilenAnfang)) ++zeilenAnfang;
    i = zeilenAnfang;
  }
  return text;
}
