// SPDX-License-Identifier: GPL-3.0-or-later
#include "kat/kat_protokoll.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kFehler = "?;";

// The MD digits and Hamlib's mode names the model keeps. Reading maps the
// data modes to their voice mode's digit; 8 is no mode on either radio.
struct KatModus {
  char ziffer;
  std::string_view name;
};
constexpr std::array<KatModus, 13> kModi{{{'1', "LSB"},
                                          {'2', "USB"},
                                          {'3', "CW"},
                                          {'4', "FM"},
                                          {'5', "AM"},
                                          {'6', "RTTY"},
                                          {'7', "CWR"},
                                          {'9', "RTTYR"},
                                          {'1', "PKTLSB"},
                                          {'2', "PKTUSB"},
                                          {'4', "PKTFM"},
                                          {'4', "FM-D"},
                                          {'4', "WFM"}}};

char modusZiffer(std::string_view name) {
  for (const KatModus& m : kModi) {
    if (m.name == name) return m.ziffer;
  }
  return '2';
}

std::optional<std::string_view> modusName(std::string_view ziffer) {
  if (ziffer.size() != 1) return std::nullopt;
  for (const KatModus& m : kModi) {
    if (m.ziffer == ziffer[0]) return m.name;  // the first of a digit is its own name
  }
  return std::nullopt;
}

// The digits of a number, zero-padded to stellen.
std::string ziffern(std::int64_t wert, std::size_t stellen) {
  std::string text = std::to_string(std::max<std::int64_t>(wert, 0));
  if (text.size() < stellen) text.insert(0, stellen - text.size(), '0');
  return text;
}

// A parameter of exactly `stellen` decimal digits.
std::optional<std::int64_t> zahl(std::string_view text, std::size_t stellen) {
  if (text.size() != stellen) return std::nullopt;
  std::int64_t wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size() || wert < 0) return std::nullopt;
  return wert;
}

char vfoZiffer(Vfo vfo) { return vfo == Vfo::a ? '0' : '1'; }

std::optional<Vfo> vfoLesen(std::string_view text) {
  if (text == "0") return Vfo::a;
  if (text == "1") return Vfo::b;
  return std::nullopt;  // 2, memory: this VFO has none
}

std::string frequenzAntwort(std::string_view befehl, std::int32_t hz) {
  return std::string(befehl) + ziffern(hz, 11) + ';';
}

// The IF answer, fields where a TS-2000 and a TS-480 put them: frequency
// (11), step (5 blanks), RIT/XIT offset (+0000), RIT, XIT, memory bank and
// channel (000), transmit, mode, VFO, scan, split, tone, tone number (00),
// shift: 37 characters before ';'.
std::string ifAntwort(const Funkmodell& modell) {
  std::string text = "IF";
  text += ziffern(modell.frequenz(modell.empfangsVfo()), 11);
  text += "     +0000";
  text += "000" "00";
  text += modell.sendet() ? '1' : '0';
  text += modusZiffer(modell.modus());
  text += vfoZiffer(modell.empfangsVfo());
  text += '0';
  text += modell.split() ? '1' : '0';
  text += "0000;";
  return text;
}

// What auto-information reports, in the order it is sent.
std::array<std::string, 3> lage(const Funkmodell& modell) {
  return {frequenzAntwort("FA", modell.frequenz(Vfo::a)),
          frequenzAntwort("FB", modell.frequenz(Vfo::b)), ifAntwort(modell)};
}

std::string zusammen(const std::array<std::string, 3>& teile) {
  return teile[0] + teile[1] + teile[2];
}

std::string antwort(std::string_view name, std::string_view parameter, KatSitzung& sitzung,
                    Funkmodell& modell) {
  const bool abfrage = parameter.empty();
  const auto gelungen = [](bool ok) { return ok ? std::string() : std::string(kFehler); };

  if (name == "ID" && abfrage) return sitzung.profil == KatProfil::ts480 ? "ID020;" : "ID019;";
  if (name == "IF" && abfrage) return ifAntwort(modell);
  if (name == "FA" || name == "FB") {
    const Vfo vfo = name == "FA" ? Vfo::a : Vfo::b;
    if (abfrage) return frequenzAntwort(name, modell.frequenz(vfo));
    const auto hz = zahl(parameter, 11);
    return gelungen(hz && modell.frequenzSetzen(vfo, *hz));
  }
  if (name == "MD") {
    if (abfrage) return std::string("MD") + modusZiffer(modell.modus()) + ';';
    const auto modus = modusName(parameter);
    if (!modus) return std::string(kFehler);
    modell.modusSetzen(std::string(*modus), -1);
    return {};
  }
  if (name == "FR" || name == "FT") {
    if (abfrage) {
      const Vfo vfo = name == "FR" ? modell.empfangsVfo() : modell.sendeVfo();
      return std::string(name) + vfoZiffer(vfo) + ';';
    }
    const auto vfo = vfoLesen(parameter);
    if (!vfo) return std::string(kFehler);
    return gelungen(name == "FR" ? modell.empfangsVfoSetzen(*vfo) : modell.sendeVfoSetzen(*vfo));
  }
  if (name == "TX" && (abfrage || parameter == "0" || parameter == "1" || parameter == "2")) {
    return gelungen(modell.sendenSetzen(true));
  }
  if (name == "RX" && abfrage) return gelungen(modell.sendenSetzen(false));
  if (name == "AI") {
    if (abfrage) return std::string("AI") + sitzung.ai + ';';
    if (parameter.size() != 1 || parameter[0] < '0' || parameter[0] > '4') return std::string(kFehler);
    if (sitzung.ai == '0' && parameter[0] != '0') sitzung.gemeldet = zusammen(lage(modell));
    sitzung.ai = parameter[0];
    return {};
  }
  if (name == "PS") {
    if (abfrage) return "PS1;";
    return gelungen(parameter == "0" || parameter == "1");  // the VFO stays on either way
  }
  if (name == "SA" && abfrage) return "SA0000000;";
  if (name == "KS") {
    if (abfrage) return "KS020;";
    return gelungen(zahl(parameter, 3).has_value());
  }
  if (name == "SM" && (parameter == "0" || parameter == "1")) {
    return "SM" + std::string(parameter) + "0000;";
  }
  if (name == "VX") {
    if (abfrage) return "VX0;";
    return gelungen(parameter == "0" || parameter == "1");
  }
  if (name == "FW" && sitzung.profil == KatProfil::ts480) {
    if (abfrage) return "FW" + ziffern(std::min<std::int64_t>(modell.passband(), 9999), 4) + ';';
    const auto breite = zahl(parameter, 4);
    if (!breite) return std::string(kFehler);
    modell.modusSetzen(modell.modus(), *breite);
    return {};
  }
  return std::string(kFehler);
}

bool zwischenraum(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

}  // namespace

std::string katAntwort(std::string_view befehl, KatSitzung& sitzung, Funkmodell& modell) {
  if (befehl.size() < 2 || befehl.size() > kKatBefehlMax) return std::string(kFehler);
  return antwort(befehl.substr(0, 2), befehl.substr(2), sitzung, modell);
}

std::string katLesen(std::string_view bytes, KatSitzung& sitzung, Funkmodell& modell) {
  std::string antworten;
  for (const char c : bytes) {
    if (c == ';') {
      if (!sitzung.verwerfen) antworten += katAntwort(sitzung.rest, sitzung, modell);
      sitzung.rest.clear();
      sitzung.verwerfen = false;
    } else if (sitzung.rest.empty() && !sitzung.verwerfen && zwischenraum(c)) {
      // line ends and blanks some programs put between commands
    } else if (sitzung.rest.size() >= kKatBefehlMax) {
      sitzung.rest.clear();
      sitzung.verwerfen = true;
    } else if (!sitzung.verwerfen) {
      sitzung.rest += c;
    }
  }
  return antworten;
}

std::string katAutoInfo(KatSitzung& sitzung, const Funkmodell& modell) {
  if (sitzung.ai == '0') return {};
  const auto jetzt = lage(modell);
  std::string meldung;
  std::size_t pos = 0;
  for (const std::string& teil : jetzt) {
    if (sitzung.gemeldet.compare(pos, teil.size(), teil) != 0) meldung += teil;
    pos += teil.size();
  }
  sitzung.gemeldet = zusammen(jetzt);
  return meldung;
}
