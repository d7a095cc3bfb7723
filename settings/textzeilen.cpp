// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/textzeilen.h"

#include <cstdint>
#include <utility>

#include "zeilenumbruch.h"

std::vector<std::string_view> textzeilenMitEnde(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> zeilen;
  while (!text.empty()) {
    const std::size_t ende = text.find('\n');
    const std::size_t laenge = ende == std::string_view::npos ? text.size() : ende + 1;
    zeilen.push_back(text.substr(0, laenge));
    text.remove_prefix(laenge);
  }
  return zeilen;
}

std::vector<std::string_view> textzeilen(std::string_view text) {
  std::vector<std::string_view> zeilen = textzeilenMitEnde(text);
  for (std::string_view& zeile : zeilen) {
    if (zeile.ends_with('\n')) zeile.remove_suffix(1);
    if (zeile.ends_with('\r')) zeile.remove_suffix(1);
  }
  return zeilen;
}

std::string_view zeilenumbruch(std::string_view text) {
  const std::size_t n = text.find('\n');
  if (n == std::string_view::npos) return kZeilenumbruch;
  return n > 0 && text[n - 1] == '\r' ? "\r\n" : "\n";
}

std::string sichtbar(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      s += "\\x";
      s += kHex[b / 16];
      s += kHex[b % 16];
    } else {
      s += c;
    }
  }
  return s;
}

std::string_view getrimmt(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool gueltigesUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t folge = 0;
    std::uint32_t wert = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      folge = 1;
      wert = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      folge = 2;
      wert = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      folge = 3;
      wert = c & 0x07;
    } else {
      return false;
    }
    if (i + folge >= s.size()) return false;
    for (std::size_t k = 1; k <= folge; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      wert = (wert << 6) | (f & 0x3F);
    }
    constexpr std::uint32_t kKleinste[] = {0, 0x80, 0x800, 0x10000};
    if (wert < kKleinste[folge] || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return false;
    i += folge + 1;
  }
  return true;
}

Meldung zeilenHinweis(std::size_t nummer, Meldung grund) {
  std::vector<Meldung> werte;  // moved in, not copied out of an initializer list
  werte.reserve(2);
  werte.push_back(Meldung::zahl(static_cast<std::int64_t>(nummer)));
  werte.push_back(std::move(grund));
  return {VFO_TEXT("Kern", "Zeile %1: %2"), std::move(werte)};
}
