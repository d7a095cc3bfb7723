// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as "vfo.cfg", read as start-up reads it, written back and
// read again.

#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pruefen.h"
#include "settings/cfg_lesen.h"
#include "settings/cfg_schreiben.h"
#include "settings/cfg_tabelle.h"
#include "settings/ea_fehler.h"
#include "settings/text_datei.h"
#include "zahl_modell.h"
#include "zeilen_modell.h"

namespace fs = std::filesystem;

namespace {

using Werte = CfgWerte;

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

std::optional<std::string> zeileNr(const Lesung& lesung, std::size_t i) {
  return i < lesung.zeilen.size() ? lesung.zeilen[i] : lesung.danach;
}

// What the reader has to store for one line: its text after the first "="
// (the whole text when there is none) read as a number, else the fallback;
// the fallback too for a line that is not read.
std::int32_t erwarteterWert(const std::optional<std::string>& zeile, std::int32_t fallback) {
  if (!zeile) return fallback;
  std::string_view wert = *zeile;
  if (const auto gleich = wert.find('='); gleich != std::string_view::npos) {
    wert.remove_prefix(gleich + 1);
  }
  return zahlModell(wert).value_or(fallback);
}

void oeffnen(TextDatei& cfg) { pruefen(cfg.oeffnenLesen() == 0, "the scratch file opens"); }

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
  const Lesung lesung = zeilenModell(inhalt);

  TextDatei cfg;
  cfg.zuweisen(cfgPfad);

  // Start-up: the 19 lines in order, each with its own fallback, and then a
  // few more as if there were more rows.
  oeffnen(cfg);
  Werte werte{};
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    read_cfg_line(cfg, werte[i], kCfgZeilen[i].fallback);
    pruefen(werte[i] == erwarteterWert(zeileNr(lesung, i), kCfgZeilen[i].fallback),
            "each of the 19 lines gives its value or its fallback");
  }
  for (std::size_t i = kCfgZeilenzahl; i < kCfgZeilenzahl + kZeilenDahinter; ++i) {
    std::int32_t wert = 0;
    read_cfg_line(cfg, wert, -7);
    pruefen(wert == erwarteterWert(zeileNr(lesung, i), -7),
            "the lines after the 19th follow on, then come empty ones");
  }

  // The line texts themselves, all of them: line ends as they stand,
  // nothing from behind a byte 26 and nothing beyond the bounds.
  oeffnen(cfg);
  for (std::size_t i = 0; i < lesung.zeilen.size() + kZeilenDahinter; ++i) {
    pruefen(cfg.zeileLesen() == zeileNr(lesung, i), "each line reads as it stands");
  }

  // A file not read completely is never replaced.
  pruefen(cfg.nichtGelesen().leer() == lesung.vollstaendig,
          "the file counts as read exactly when nothing was over a bound");
  if (!lesung.vollstaendig) {
    bool abgelehnt = false;
    try {
      cfgSchreiben(cfg, cfgInhalt(werte));
    } catch (const EAFehler&) {
      abgelehnt = true;
    }
    pruefen(abgelehnt, "a file not read completely is not replaced");
    std::ifstream datei(cfgPfad, std::ios::binary);
    const std::string jetzt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    pruefen(jetzt == inhalt, "the file not replaced is as it was");
    return 0;
  }

  // The writer takes a port index and writes it + 1, so it never writes the
  // lowest value into the port line.
  if (werte[kCfgComport] == std::numeric_limits<std::int32_t>::min()) return 0;

  // Whatever was read is written back and reads the same. The fallback of
  // each line here is the one value it cannot be, so a line that fails to
  // parse shows.
  cfgSchreiben(cfg, cfgInhalt(werte));
  oeffnen(cfg);
  for (std::size_t i = 0; i < kCfgZeilenzahl; ++i) {
    std::int32_t zurueck = 0;
    read_cfg_line(cfg, zurueck, ~werte[i]);
    pruefen(zurueck == werte[i], "a written value reads back unchanged");
  }
  pruefen(cfg.zeileLesen() == "", "the writer writes 19 lines");
  return 0;
}
