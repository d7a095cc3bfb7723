// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "settings/textzeilen.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kNichts = std::string_view::npos;

bool leerzeichen(char c) { return c == ' ' || c == '\t'; }

std::string_view ohneRaender(std::string_view s) {
  const auto raum = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  while (!s.empty() && raum(s.front())) s.remove_prefix(1);
  while (!s.empty() && raum(s.back())) s.remove_suffix(1);
  return s;
}

int hexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool gleichOhneGross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (klein(a[i]) != klein(b[i])) return false;
  }
  return true;
}

// QSettings keeps its strings in UTF-16; an escape stands for one unit of it.
void alsUtf8(std::string& ziel, char16_t zeichen) {
  if (zeichen < 0x80) {
    ziel += static_cast<char>(zeichen);
  } else if (zeichen < 0x800) {
    ziel += static_cast<char>(0xC0 | (zeichen >> 6));
    ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
  } else {
    ziel += static_cast<char>(0xE0 | (zeichen >> 12));
    ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
  }
}

// A section or key name as QSettings reads it: "\" is its "/", "%XX" and
// "%UXXXX" stand for a character.
std::string nameLesen(std::string_view s) {
  std::string name;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\\') {
      name += '/';
      ++i;
      continue;
    }
    const std::size_t erste = i + 1 < s.size() && s[i + 1] == 'U' ? i + 2 : i + 1;
    const std::size_t stellen = erste == i + 2 ? 4 : 2;
    bool kodiert = s[i] == '%' && erste + stellen <= s.size();
    char16_t zeichen = 0;
    for (std::size_t j = erste; kodiert && j < erste + stellen; ++j) {
      const int wert = hexWert(s[j]);
      kodiert = wert >= 0;
      zeichen = static_cast<char16_t>(zeichen * 16 + wert);
    }
    if (kodiert) {
      alsUtf8(name, zeichen);
      i = erste + stellen;
    } else {
      name += s[i++];
    }
  }
  return name;
}

struct Zeile {
  enum class Art { sonstige, abschnitt, eintrag };
  Art art = Art::sonstige;
  std::size_t anfang = 0;  // its first byte
  std::size_t ende = 0;    // after its line break
  bool leer = false;       // nothing but spaces
  bool kommentar = false;  // begins with ";" or "#"
  std::string abschnitt;   // where it stands; a header's own section ("" for [General])
  std::string name;        // an entry's key within its section
  std::string schluessel;  // an entry's key as QSettings names it
  std::size_t rohAnfang = 0, rohEnde = 0;    // after "=", up to a comment
  std::size_t wertAnfang = 0, wertEnde = 0;  // the same without spaces around it
};

// The lines as QSettings sees them. A line goes on after a "\" at its end; a
// ";" outside quotes ends what it says. Lines that begin with ";" or "#" are
// comments, "[" opens a section, anything else without "=" is skipped.
std::vector<Zeile> zerlegen(std::string_view t) {
  std::vector<Zeile> zeilen;
  std::string abschnitt;
  std::size_t i = t.starts_with(kBom) ? kBom.size() : 0;
  while (i < t.size()) {
    Zeile z;
    z.anfang = i;
    std::size_t start = i;
    while (start < t.size() && leerzeichen(t[start])) ++start;
    bool rest = start < t.size() && (t[start] == ';' || t[start] == '#');  // comment from here
    const bool kommentar = rest;
    bool angefuehrt = false;
    std::size_t inhaltEnde = kNichts;
    std::size_t gleich = kNichts;
    std::size_t j = start;
    while (j < t.size() && t[j] != '\n' && t[j] != '\r') {
      const char c = t[j++];
      if (rest) continue;
      if (c == '\\') {
        if (j < t.size()) {
          const char folgt = t[j++];
          if ((folgt == '\r' && j < t.size() && t[j] == '\n') ||
              (folgt == '\n' && j < t.size() && t[j] == '\r')) {
            ++j;
          }
        }
      } else if (c == '"') {
        angefuehrt = !angefuehrt;
      } else if (c == ';' && !angefuehrt) {
        inhaltEnde = j - 1;
        rest = true;
      } else if (c == '=' && !angefuehrt && gleich == kNichts) {
        gleich = j - 1;
      }
    }
    if (inhaltEnde == kNichts) inhaltEnde = j;
    if (j < t.size()) j += t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n' ? 2 : 1;
    z.ende = j;
    i = j;

    const std::string_view inhalt = ohneRaender(t.substr(start, inhaltEnde - start));
    z.leer = !kommentar && inhalt.empty();
    z.kommentar = kommentar;
    if (!kommentar && inhalt.starts_with('[')) {
      const std::string_view name = ohneRaender(inhalt.substr(1, inhalt.find(']') - 1));
      if (gleichOhneGross(name, "general")) {
        abschnitt.clear();
      } else if (gleichOhneGross(name, "%general")) {
        abschnitt = name.substr(1);
      } else {
        abschnitt = nameLesen(name);
      }
      z.art = Zeile::Art::abschnitt;
    } else if (!kommentar && gleich != kNichts) {
      z.art = Zeile::Art::eintrag;
      z.name = nameLesen(ohneRaender(t.substr(start, gleich - start)));
      z.schluessel = abschnitt.empty() ? z.name : abschnitt + '/' + z.name;
      z.rohAnfang = gleich + 1;
      z.rohEnde = inhaltEnde;
      z.wertAnfang = z.rohAnfang;
      while (z.wertAnfang < z.rohEnde && leerzeichen(t[z.wertAnfang])) ++z.wertAnfang;
      z.wertEnde = z.rohEnde;
      while (z.wertEnde > z.wertAnfang && leerzeichen(t[z.wertEnde - 1])) --z.wertEnde;
    }
    z.abschnitt = abschnitt;
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

struct Gelesen {
  std::string text;
  bool liste = false;  // commas outside quotes: a list of texts
};

// A value as QSettings takes it apart: quotes, C escapes, commas that make a
// list, spaces around it dropped unless quoted or escaped.
Gelesen wertLesen(std::string_view s) {
  static constexpr std::array<std::pair<char, char>, 11> kFolgen{{{'a', '\a'},
                                                                  {'b', '\b'},
                                                                  {'f', '\f'},
                                                                  {'n', '\n'},
                                                                  {'r', '\r'},
                                                                  {'t', '\t'},
                                                                  {'v', '\v'},
                                                                  {'"', '"'},
                                                                  {'?', '?'},
                                                                  {'\'', '\''},
                                                                  {'\\', '\\'}}};
  Gelesen g;
  std::string& text = g.text;
  bool inAnfuehrung = false;
  bool angefuehrt = false;
  std::size_t i = 0;
  std::size_t grenze = 0;  // spaces before here are kept
  const auto leerUeberspringen = [&] {
    while (i < s.size() && leerzeichen(s[i])) ++i;
    grenze = text.size();
  };
  const auto kuerzen = [&] {
    while (text.size() > grenze && leerzeichen(text.back())) text.pop_back();
  };
  leerUeberspringen();
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\\') {
      if (++i >= s.size()) return g;  // QSettings keeps the spaces before it then
      const char e = s[i++];
      bool benannt = false;
      for (const auto& [zeichen, bedeutung] : kFolgen) {
        if (e == zeichen) {
          text += bedeutung;
          benannt = true;
        }
      }
      const int basis = e == 'x' ? 16 : (e >= '0' && e <= '7' ? 8 : 0);
      if (basis != 0 && !benannt) {
        char16_t wert = basis == 8 ? static_cast<char16_t>(e - '0') : 0;
        bool ziffern = basis == 8;
        for (int z; i < s.size() && (z = hexWert(s[i])) >= 0 && z < basis; ++i) {
          wert = static_cast<char16_t>(wert * basis + z);
          ziffern = true;
        }
        if (ziffern) alsUtf8(text, wert);
      } else if ((e == '\n' || e == '\r') && i < s.size() && (s[i] == '\n' || s[i] == '\r') &&
                 s[i] != e) {
        ++i;
      }
      grenze = text.size();
    } else if (c == '"') {
      ++i;
      angefuehrt = true;
      inAnfuehrung = !inAnfuehrung;
      if (!inAnfuehrung) leerUeberspringen();
    } else if (c == ',' && !inAnfuehrung) {
      if (!angefuehrt) kuerzen();
      g.liste = true;
      text.clear();
      angefuehrt = false;
      ++i;
      leerUeberspringen();
    } else {
      const std::size_t ende = s.find_first_of("\\\",", i + 1);
      text.append(s.substr(i, ende == kNichts ? kNichts : ende - i));
      i = ende == kNichts ? s.size() : ende;
    }
  }
  if (!angefuehrt) kuerzen();
  return g;
}

// QSettings' own types are written "@Typ(...)"; a text of theirs that begins
// with "@" gets a second one.
std::optional<std::string> alsText(std::string_view s) {
  if (s.starts_with('@') && s.ends_with(')')) {
    if (s.starts_with("@String(")) return std::string(s.substr(8, s.size() - 9));
    for (const std::string_view typ : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(",
                                       "@Size(", "@Point(", "@Invalid("}) {
      if (s.starts_with(typ)) return std::nullopt;
    }
  }
  if (s.starts_with("@@")) s.remove_prefix(1);
  return std::string(s);
}

// A value as QSettings writes it.
std::string wertSchreiben(std::string_view wert) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string s(wert);
  if (s.starts_with('@')) s.insert(0, 1, '@');
  std::string r;
  bool anfuehren = false;
  bool zifferSchuetzen = false;  // after \0 or \x.., a hex digit would be read as part of it
  const auto hex = [&](unsigned char c) {
    r += "\\x";
    if (c >= 16) r += kHex[c / 16];
    r += kHex[c % 16];
  };
  for (const char zeichen : s) {
    const auto c = static_cast<unsigned char>(zeichen);
    if (c == ';' || c == ',' || c == '=') anfuehren = true;
    if (zifferSchuetzen && hexWert(zeichen) >= 0) {
      hex(c);
      continue;
    }
    zifferSchuetzen = false;
    switch (c) {
      case '\0': r += "\\0"; zifferSchuetzen = true; break;
      case '\a': r += "\\a"; break;
      case '\b': r += "\\b"; break;
      case '\f': r += "\\f"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      case '\v': r += "\\v"; break;
      case '"':
      case '\\':
        r += '\\';
        r += zeichen;
        break;
      default:
        if (c <= 0x1F) {
          hex(c);
          zifferSchuetzen = true;
        } else {
          r += zeichen;
        }
    }
  }
  if (anfuehren || (!r.empty() && (r.front() == ' ' || r.back() == ' '))) r = '"' + r + '"';
  return r;
}

// Whether t ends with a line break that ends its line: after an odd number
// of "\\" it carries the line on.
bool mitUmbruch(std::string_view t) {
  const std::size_t vorher = t.size();
  if (t.ends_with("\r\n") || t.ends_with("\n\r")) {
    t.remove_suffix(2);
  } else if (t.ends_with('\n') || t.ends_with('\r')) {
    t.remove_suffix(1);
  }
  if (t.size() == vorher) return false;
  const std::size_t zeichen = t.find_last_not_of('\\');
  const std::size_t striche = zeichen == kNichts ? t.size() : t.size() - zeichen - 1;
  return striche % 2 == 0;
}

}  // namespace

IniText::IniText(std::string text) : text_(std::move(text)) {}

std::optional<std::string> IniText::wert(std::string_view schluessel) const {
  const std::vector<Zeile> zeilen = zerlegen(text_);
  for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
    if (z->art != Zeile::Art::eintrag || z->schluessel != schluessel) continue;
    const Gelesen gelesen =
        wertLesen(std::string_view(text_).substr(z->rohAnfang, z->rohEnde - z->rohAnfang));
    if (gelesen.liste) return std::nullopt;
    return alsText(gelesen.text);
  }
  return std::nullopt;
}

void IniText::setzen(std::string_view schluessel, std::string_view wert) {
  const std::vector<Zeile> zeilen = zerlegen(text_);
  const std::string neu = wertSchreiben(wert);
  std::vector<const Zeile*> treffer;
  for (const Zeile& z : zeilen) {
    if (z.art == Zeile::Art::eintrag && z.schluessel == schluessel) treffer.push_back(&z);
  }
  if (!treffer.empty()) {
    // From the back, so that the places in front stay valid.
    const Zeile& letzte = *treffer.back();
    text_.replace(letzte.wertAnfang, letzte.wertEnde - letzte.wertAnfang, neu);
    treffer.pop_back();
    for (auto z = treffer.rbegin(); z != treffer.rend(); ++z) {
      text_.erase((*z)->anfang, (*z)->ende - (*z)->anfang);
    }
    return;
  }

  const std::size_t schnitt = schluessel.find('/');
  const std::string abschnitt(schnitt == kNichts ? std::string_view() : schluessel.substr(0, schnitt));
  const std::string_view name = schnitt == kNichts ? schluessel : schluessel.substr(schnitt + 1);
  const std::string umbruch(zeilenumbruch(text_));
  const std::string zeile = std::string(name) + '=' + neu + umbruch;
  const std::size_t textAnfang = text_.starts_with(kBom) ? kBom.size() : 0;
  const auto mitUmbruchDavor = [&](std::size_t stelle, std::string einschub, bool leerzeile) {
    const auto davor = std::find_if(zeilen.begin(), zeilen.end(),
                                    [&](const Zeile& z) { return z.ende == stelle; });
    if (stelle > textAnfang && !mitUmbruch(std::string_view(text_).substr(0, stelle))) {
      einschub.insert(0, umbruch);
    }
    if (leerzeile && davor != zeilen.end() && !davor->leer) einschub.insert(0, umbruch);
    text_.insert(stelle, einschub);
  };

  // Into the section's last stretch, before the first key that sorts after
  // it. Lines in front of any header are [General]'s stretch only when they
  // hold a key.
  std::size_t kopf = kNichts;  // the stretch's header, or kNichts for the lines in front
  bool gefunden = false;
  for (std::size_t k = 0; k < zeilen.size(); ++k) {
    if (zeilen[k].art == Zeile::Art::abschnitt && zeilen[k].abschnitt == abschnitt) {
      kopf = k;
      gefunden = true;
    } else if (zeilen[k].art == Zeile::Art::eintrag && abschnitt.empty() && !gefunden &&
               zeilen[k].abschnitt.empty()) {
      gefunden = true;
    }
  }
  if (gefunden) {
    std::size_t stelle = kopf == kNichts ? textAnfang : zeilen[kopf].ende;
    for (std::size_t k = kopf == kNichts ? 0 : kopf + 1;
         k < zeilen.size() && zeilen[k].art != Zeile::Art::abschnitt; ++k) {
      if (zeilen[k].art != Zeile::Art::eintrag) continue;
      if (zeilen[k].name > name) {
        text_.insert(zeilen[k].anfang, zeile);
        return;
      }
      stelle = zeilen[k].ende;
    }
    mitUmbruchDavor(stelle, zeile, false);
    return;
  }

  // A new section: [General] first, the others by name, each after a blank
  // line; comments right above a header stay with it.
  const std::string neuerAbschnitt = '[' + (abschnitt.empty() ? std::string("General") : abschnitt) + ']' + umbruch + zeile;
  for (std::size_t k = 0; k < zeilen.size(); ++k) {
    if (zeilen[k].art != Zeile::Art::abschnitt ||
        !(abschnitt.empty() || (!zeilen[k].abschnitt.empty() && zeilen[k].abschnitt > abschnitt))) {
      continue;
    }
    while (k > 0 && zeilen[k - 1].kommentar) --k;
    mitUmbruchDavor(zeilen[k].anfang, neuerAbschnitt + umbruch, true);
    return;
  }
  mitUmbruchDavor(text_.size(), neuerAbschnitt, true);
}

void IniText::entfernen(std::string_view schluessel) {
  const std::vector<Zeile> zeilen = zerlegen(text_);
  for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
    if (z->art == Zeile::Art::eintrag && z->schluessel == schluessel) {
      text_.erase(z->anfang, z->ende - z->anfang);
    }
  }
}
