// SPDX-License-Identifier: GPL-3.0-or-later
#include "rigctl/rigctl_protokoll.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Hamlib's error codes as the RPRT line carries them.
constexpr int kOk = 0;
constexpr int kUngueltig = -1;       // RIG_EINVAL: an argument the VFO cannot take
constexpr int kNichtVorhanden = -11; // RIG_ENAVAIL: a function the VFO does not have

// Hamlib's mode names and their bits; the VFO tunes the same in every mode.
// Hamlib 4.5 writes PKTFM as "FM-D" and reads either.
struct Modus {
  std::string_view name;
  unsigned bit;
};
constexpr std::array<Modus, 13> kModi{{{"AM", 1u << 0},
                                       {"CW", 1u << 1},
                                       {"USB", 1u << 2},
                                       {"LSB", 1u << 3},
                                       {"RTTY", 1u << 4},
                                       {"FM", 1u << 5},
                                       {"WFM", 1u << 6},
                                       {"CWR", 1u << 7},
                                       {"RTTYR", 1u << 8},
                                       {"PKTLSB", 1u << 10},
                                       {"PKTUSB", 1u << 11},
                                       {"PKTFM", 1u << 12},
                                       {"FM-D", 1u << 12}}};

constexpr unsigned alleModi() {
  unsigned maske = 0;
  for (const Modus& m : kModi) maske |= m.bit;
  return maske;
}

bool leerzeichen(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A punctuation character before a command asks for the extended answer,
// '+' with one record a line, any other with that character between the
// records. '\' starts a long name; '?', '_' and '#' are commands of rigctl.
bool vorsatz(char c) {
  const bool satzzeichen = (c >= '!' && c <= '/') || (c >= ':' && c <= '@') ||
                           (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
  return satzzeichen && c != '\\' && c != '?' && c != '_' && c != '#';
}

using Werte = std::vector<std::pair<std::string, std::string>>;  // key (extended answer), value

struct Lauf {
  const std::vector<std::string_view>& argumente;
  Funkmodell& modell;
  Werte& werte;
};

std::string_view vfoName(Vfo vfo) { return vfo == Vfo::a ? "VFOA" : "VFOB"; }

Vfo andere(Vfo vfo) { return vfo == Vfo::a ? Vfo::b : Vfo::a; }

// Hamlib's names of the VFOs this radio has: its own, Main and Sub, and those
// of the VFO in use.
std::optional<Vfo> vfoLesen(std::string_view name, const Funkmodell& modell) {
  if (name == "VFOA" || name == "Main") return Vfo::a;
  if (name == "VFOB" || name == "Sub") return Vfo::b;
  if (name == "currVFO" || name == "VFO" || name == "RX") return modell.empfangsVfo();
  if (name == "TX") return modell.sendeVfo();
  return std::nullopt;
}

int setFreq(Lauf& l) {
  const auto hz = rigctlFrequenz(l.argumente[0]);
  if (!hz || !l.modell.frequenzSetzen(l.modell.empfangsVfo(), *hz)) return kUngueltig;
  return kOk;
}

int getFreq(Lauf& l) {
  l.werte.emplace_back("Frequency", std::to_string(l.modell.frequenz(l.modell.empfangsVfo())));
  return kOk;
}

int setMode(Lauf& l) {
  const std::string_view name = l.argumente[0];
  const std::string_view breite = l.argumente[1];
  bool bekannt = false;
  for (const Modus& m : kModi) bekannt = bekannt || m.name == name;
  std::int64_t passband = 0;
  const auto [ende, fehler] = std::from_chars(breite.data(), breite.data() + breite.size(), passband);
  if (!bekannt || fehler != std::errc() || ende != breite.data() + breite.size() || passband < -1) {
    return kUngueltig;
  }
  l.modell.modusSetzen(std::string(name), passband);  // -1: Hamlib's "no change"
  return kOk;
}

int getMode(Lauf& l) {
  l.werte.emplace_back("Mode", l.modell.modus());
  l.werte.emplace_back("Passband", std::to_string(l.modell.passband()));
  return kOk;
}

int setVfo(Lauf& l) {
  const auto vfo = vfoLesen(l.argumente[0], l.modell);
  return vfo && l.modell.empfangsVfoSetzen(*vfo) ? kOk : kUngueltig;
}

int getVfo(Lauf& l) {
  l.werte.emplace_back("VFO", std::string(vfoName(l.modell.empfangsVfo())));
  return kOk;
}

int setSplitVfo(Lauf& l) {
  const std::string_view an = l.argumente[0];
  const auto vfo = vfoLesen(l.argumente[1], l.modell);
  if ((an != "0" && an != "1") || !vfo) return kUngueltig;
  return l.modell.splitSetzen(an == "1", *vfo) ? kOk : kUngueltig;
}

int getSplitVfo(Lauf& l) {
  l.werte.emplace_back("Split", l.modell.split() ? "1" : "0");
  l.werte.emplace_back("TX VFO", std::string(vfoName(l.modell.sendeVfo())));
  return kOk;
}

// The split frequency is the VFO the dial is not on.
int setSplitFreq(Lauf& l) {
  const auto hz = rigctlFrequenz(l.argumente[0]);
  if (!hz || !l.modell.frequenzSetzen(andere(l.modell.empfangsVfo()), *hz)) return kUngueltig;
  return kOk;
}

int getSplitFreq(Lauf& l) {
  l.werte.emplace_back("TX Frequency",
                       std::to_string(l.modell.frequenz(andere(l.modell.empfangsVfo()))));
  return kOk;
}

// 0 receive; 1, 2 and 3 transmit (from the rig, its microphone or its data input).
int setPtt(Lauf& l) {
  const std::string_view wert = l.argumente[0];
  if (wert.size() != 1 || wert[0] < '0' || wert[0] > '3') return kUngueltig;
  return l.modell.sendenSetzen(wert[0] != '0') ? kOk : kUngueltig;
}

int getPtt(Lauf& l) {
  l.werte.emplace_back("PTT", l.modell.sendet() ? "1" : "0");
  return kOk;
}

int getPowerstat(Lauf& l) {
  l.werte.emplace_back("Power Status", "1");
  return kOk;
}

int getLockMode(Lauf& l) {
  l.werte.emplace_back("Locked", "0");
  return kOk;
}

// Protocol 1 of the state block that Hamlib's NET rigctl backend reads when it
// opens the rig: version, model, region, receive ranges, transmit ranges,
// tuning steps, filters (each list ended by zeros), RIT, XIT, IF shift,
// announces, preamps, attenuators, the function, level and parameter masks,
// then settings as key=value up to "done". It declares a receiver with VFO A
// and B that can be tuned, read and chosen, split, and a PTT the client
// reports (the rig's own, ptt_type 1).
int dumpState(Lauf& l) {
  const auto zeile = [&l](std::string text) { l.werte.emplace_back("", std::move(text)); };
  const std::string modi = [] {
    char text[16];
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, alleModi(), 16);
    return "0x" + std::string(text, ende);
  }();
  zeile("1");  // protocol version
  zeile("2");  // model: NET rigctl
  zeile("0");  // ITU region
  const Frequenzbereich bereich = l.modell.bereich();
  if (bereich.von <= bereich.bis) {
    // start, end, modes, no power (receive only), VFO A and B, no antenna choice
    zeile(std::to_string(bereich.von) + ".000000 " + std::to_string(bereich.bis) + ".000000 " +
          modi + " -1 -1 0x3 0x0");
  }
  zeile("0 0 0 0 0 0 0");
  zeile("0 0 0 0 0 0 0");  // no transmit range
  zeile(modi + " 1");      // the dial moves in hertz
  zeile("0 0");
  zeile("0 0");            // no filters
  for (const char* wert : {"0", "0", "0", "0", "", "", "0x0", "0x0", "0x0", "0x0", "0x0", "0x0",
                           "vfo_ops=0x0", "ptt_type=0x1", "targetable_vfo=0x0", "has_set_vfo=1",
                           "has_get_vfo=1", "has_set_freq=1", "has_get_freq=1", "done"}) {
    zeile(wert);
  }
  return kOk;
}

enum class Art { gewoehnlich, pruefung, ende };

struct Befehl {
  char kurz;  // 0: only the long name
  std::string_view lang;
  std::size_t argumente;
  int (*ausfuehren)(Lauf&);  // nullptr: not available on this VFO
  Art art = Art::gewoehnlich;
};

// The commands of Hamlib that a client may send this VFO. Those without a
// function are answered "not available"; they are listed so that their
// arguments are not taken for further commands.
const std::array<Befehl, 29> kBefehle{{
    {'F', "set_freq", 1, setFreq},
    {'f', "get_freq", 0, getFreq},
    {'M', "set_mode", 2, setMode},
    {'m', "get_mode", 0, getMode},
    {'V', "set_vfo", 1, setVfo},
    {'v', "get_vfo", 0, getVfo},
    {'S', "set_split_vfo", 2, setSplitVfo},
    {'s', "get_split_vfo", 0, getSplitVfo},
    {'T', "set_ptt", 1, setPtt},
    {'t', "get_ptt", 0, getPtt},
    {'I', "set_split_freq", 1, setSplitFreq},
    {'i', "get_split_freq", 0, getSplitFreq},
    {'X', "set_split_mode", 2, nullptr},
    {'x', "get_split_mode", 0, nullptr},
    {'J', "set_rit", 1, nullptr},
    {'j', "get_rit", 0, nullptr},
    {'Z', "set_xit", 1, nullptr},
    {'z', "get_xit", 0, nullptr},
    {'L', "set_level", 2, nullptr},
    {'l', "get_level", 1, nullptr},
    {'U', "set_func", 2, nullptr},
    {'u', "get_func", 1, nullptr},
    {0, "set_powerstat", 1, nullptr},
    {0, "get_powerstat", 0, getPowerstat},
    {0, "set_lock_mode", 1, nullptr},
    {0, "get_lock_mode", 0, getLockMode},
    {0, "dump_state", 0, dumpState},
    {0, "chk_vfo", 0, nullptr, Art::pruefung},
    {'q', "quit", 0, nullptr, Art::ende},
}};

const Befehl* befehlFinden(char kurz) {
  for (const Befehl& b : kBefehle) {
    if (b.kurz != 0 && b.kurz == kurz) return &b;
  }
  return nullptr;
}

const Befehl* befehlFinden(std::string_view lang) {
  for (const Befehl& b : kBefehle) {
    if (b.lang == lang) return &b;
  }
  return nullptr;
}

// The answer's records: one a line in the default answer; in the extended
// answer led by the command and its arguments and closed by the RPRT record,
// the separator between them and a line end after the last.
class Antwort {
 public:
  Antwort(std::string& text, char vorsatz)
      : text_(text), erweitert_(vorsatz != 0), trenner_(vorsatz == '+' ? '\n' : vorsatz) {}

  void satz(std::string_view s) {
    if (!erster_) text_ += erweitert_ ? trenner_ : '\n';
    text_ += s;
    erster_ = false;
  }
  void ende() {
    if (!erster_) text_ += '\n';
  }
  bool erweitert() const { return erweitert_; }

 private:
  std::string& text_;
  bool erweitert_;
  char trenner_;
  bool erster_ = true;
};

void ueberspringen(std::string_view zeile, std::size_t& pos) {
  while (pos < zeile.size() && leerzeichen(zeile[pos])) ++pos;
}

std::string_view wort(std::string_view zeile, std::size_t& pos) {
  const std::size_t anfang = pos;
  while (pos < zeile.size() && !leerzeichen(zeile[pos])) ++pos;
  return zeile.substr(anfang, pos - anfang);
}

}  // namespace

std::optional<std::int32_t> rigctlFrequenz(std::string_view text) {
  if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
  const double gerundet = std::round(wert);
  if (!(gerundet >= 0 && gerundet <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(gerundet);
}

std::string rigctlAntwort(std::string_view zeile, RigctlSitzung& sitzung, Funkmodell& modell) {
  std::string text;
  std::size_t pos = 0;
  while (!sitzung.beenden) {
    ueberspringen(zeile, pos);
    while (pos < zeile.size() && vorsatz(zeile[pos])) {
      sitzung.vorsatz = zeile[pos++];
      ueberspringen(zeile, pos);
    }
    if (pos == zeile.size()) break;  // a prefix at the end waits for the next line

    const char zeichen = zeile[pos++];
    const bool langform = zeichen == '\\';
    Antwort antwort(text, sitzung.vorsatz);
    sitzung.vorsatz = 0;
    const Befehl* befehl = langform ? befehlFinden(wort(zeile, pos)) : befehlFinden(zeichen);
    if (befehl == nullptr) {
      // Where its arguments would end is unknown: the rest of the line goes.
      antwort.satz("RPRT " + std::to_string(kNichtVorhanden));
      antwort.ende();
      break;
    }
    if (befehl->art == Art::ende) {
      antwort.satz("RPRT 0");
      antwort.ende();
      sitzung.beenden = true;
      break;
    }
    if (befehl->art == Art::pruefung) {
      antwort.satz(antwort.erweitert() ? "ChkVFO: 0" : "0");
      antwort.ende();
      continue;
    }

    std::vector<std::string_view> argumente;
    std::string kopf = std::string(befehl->lang) + ":";
    for (std::size_t i = 0; i < befehl->argumente; ++i) {
      ueberspringen(zeile, pos);
      if (pos == zeile.size()) break;
      argumente.push_back(wort(zeile, pos));
      kopf += " ";
      kopf += argumente.back();
    }
    Werte werte;
    int code = kNichtVorhanden;
    if (argumente.size() < befehl->argumente) {
      code = kUngueltig;
    } else if (befehl->ausfuehren != nullptr) {
      Lauf lauf{argumente, modell, werte};
      code = befehl->ausfuehren(lauf);
    }

    if (antwort.erweitert()) {
      antwort.satz(kopf);
      for (const auto& [schluessel, wert] : werte) {
        antwort.satz(schluessel.empty() ? wert : schluessel + ": " + wert);
      }
      antwort.satz("RPRT " + std::to_string(code));
    } else if (code == kOk && !werte.empty()) {
      for (const auto& wert : werte) antwort.satz(wert.second);
    } else {
      antwort.satz("RPRT " + std::to_string(code));
    }
    antwort.ende();
  }
  return text;
}
