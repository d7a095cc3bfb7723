// Arbitrary bytes as "vfo.cfg", read as start-up reads it, written back and
// read again.

#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "pruefen.h"
#include "settings/cfg_lesen.h"
#include "settings/cfg_schreiben.h"
#include "settings/cfg_tabelle.h"
#include "settings/text_datei.h"
#include "tuning/vfo_zustand.h"
#include "zahl_modell.h"
#include "zeilen_modell.h"

namespace fs = std::filesystem;

namespace {

using Werte = std::array<std::int32_t, kCfgZeilenzahl>;

// Lines read past the 19th, where the reader must find the file's further
// lines and then nothing.
constexpr std::size_t kZeilenDahinter = 3;

// One folder per fuzzer process, in memory where there is /dev/shm, so that
// parallel jobs do not share a file and the disk is not worn. It is removed
// at exit; a fuzzer stopped by a failure leaves it behind.
fs::path arbeitsordner;
std::string cfgPfad;

void aufraeumen() { fs::remove_all(arbeitsordner); }

void dateiSchreiben(std::string_view inhalt) {
  std::ofstream datei(cfgPfad, std::ios::binary | std::ios::trunc);
  datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  datei.close();
  pruefen(datei.good(), "the input is written to the scratch file");
}

std::string zeileNr(const std::vector<std::string>& zeilen, std::size_t i) {
  return i < zeilen.size() ? zeilen[i] : std::string();
}

// What the reader has to store for one line: its text after the first "="
// (the whole text when there is none) read as a number, else the fallback.
std::int32_t erwarteterWert(std::string_view zeile, std::int32_t fallback) {
  if (const auto gleich = zeile.find('='); gleich != std::string_view::npos) {
    zeile.remove_prefix(gleich + 1);
  }
  return zahlModell(zeile).value_or(fallback);
}

void oeffnen(TextDatei& cfg) { pruefen(cfg.oeffnenLesen() == 0, "the scratch file opens"); }

// The state the values stand for, written as the quit command writes it.
std::string alsDatei(const Werte& w) {
  VfoZustand z;
  z.Frequenz = w[kCfgStartfrequenz];
  z.Endfrequenz = w[kCfgEndfrequenz];
  z.Taktfrequenz = w[kCfgTaktfrequenz];
  z.Zwischenfrequenz = w[kCfgZwischenfrequenz];
  for (std::size_t b = 0; b < z.Bandfrequenz.size(); ++b) {
    z.Bandfrequenz[b] = w[kCfgBandfrequenz0 + b];
  }
  z.ZfEin = w[kCfgZfEin];
  z.ZfAddition = w[kCfgZfAddition];
  return cfgInhalt(z, w[kCfgComport] - 1, w[kCfgBandschalter], w[kCfgSchrittweite],
                   w[kCfgDatenrate]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path basis = fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                      : fs::temp_directory_path();
  std::string muster = (basis / "vfo-fuzz-XXXXXX").string();
  pruefen(::mkdtemp(muster.data()) != nullptr, "a scratch folder can be made");
  arbeitsordner = muster;
  cfgPfad = (arbeitsordner / kCfgDateiname).string();
  std::atexit(aufraeumen);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
  dateiSchreiben(inhalt);
  const std::vector<std::string> zeilen = zeilenModell(inhalt);

  TextDatei cfg;
  cfg.zuweisen(cfgPfad);

  // Start-up: the 19 lines in order, each with its own fallback, and then a
  // few more as if there were more rows.
  oeffnen(cfg);
  Werte werte{};
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    read_cfg_line(cfg, werte[i], kCfgZeilen[i].fallback);
    pruefen(werte[i] == erwarteterWert(zeileNr(zeilen, i), kCfgZeilen[i].fallback),
            "each of the 19 lines gives its value or its fallback");
  }
  for (std::size_t i = kCfgZeilenzahl; i < kCfgZeilenzahl + kZeilenDahinter; ++i) {
    std::int32_t wert = 0;
    read_cfg_line(cfg, wert, -7);
    pruefen(wert == erwarteterWert(zeileNr(zeilen, i), -7),
            "the lines after the 19th follow on, then come empty ones");
  }

  // The line texts themselves, all of them: line ends as they stand and
  // nothing from behind a byte 26.
  oeffnen(cfg);
  for (std::size_t i = 0; i < zeilen.size() + kZeilenDahinter; ++i) {
    pruefen(cfg.zeileLesen() == zeileNr(zeilen, i), "each line reads as it stands");
  }

  // The writer takes a port index and writes it + 1, so it never writes the
  // lowest value into the port line.
  if (werte[kCfgComport] == std::numeric_limits<std::int32_t>::min()) return 0;

  // Whatever was read is written back and reads the same. The fallback of
  // each line here is the one value it cannot be, so a line that fails to
  // parse shows.
  cfgSchreiben(cfg, alsDatei(werte));
  oeffnen(cfg);
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    std::int32_t zurueck = 0;
    read_cfg_line(cfg, zurueck, ~werte[i]);
    pruefen(zurueck == werte[i], "a written value reads back unchanged");
  }
  pruefen(cfg.zeileLesen().empty(), "the writer writes 19 lines");
  return 0;
}
