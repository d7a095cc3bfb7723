// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes from a client of the Kenwood CAT port, in reads of the
// sizes its first bytes choose, answered as the port answers them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_geraet.h"
#include "kat/kat_protokoll.h"
#include "pruefen.h"

namespace {

// Every answer is one of the radio's, each ended by ';': "?;" or a command
// name of two capitals with its fixed-length value.
bool antwortenGueltig(std::string_view text) {
  while (!text.empty()) {
    const std::size_t ende = text.find(';');
    if (ende == std::string_view::npos) return false;
    const std::string_view a = text.substr(0, ende);
    const bool fest = a == "?" || (a.size() >= 3 && a[0] >= 'A' && a[0] <= 'Z' && a[1] >= 'A' &&
                                   a[1] <= 'Z');
    if (!fest) return false;
    if ((a.starts_with("FA") || a.starts_with("FB")) && a.size() != 13) return false;
    if (a.starts_with("IF") && a.size() != 37) return false;
    text.remove_prefix(ende + 1);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
  Geraet geraet;
  Funkmodell modell{geraet};
  KatSitzung sitzung;
  while (!eingabe.empty()) {
    const std::size_t stueck = 1 + static_cast<unsigned char>(eingabe[0]) % 32;
    eingabe.remove_prefix(1);
    const std::string_view lesung = eingabe.substr(0, stueck);
    eingabe.remove_prefix(lesung.size());

    const int gesetztVorher = geraet.gesetzt;
    const std::string antworten = katLesen(lesung, sitzung, modell);
    pruefen(antwortenGueltig(antworten), "every answer is a whole, well-formed one");
    pruefen(sitzung.rest.size() <= kKatBefehlMax, "an unfinished command stays within the bound");
    pruefen(geraet.gesetzt - gesetztVorher <= static_cast<int>(lesung.size()),
            "no more tunings than commands");
    const std::string info = katAutoInfo(sitzung, modell);
    pruefen(antwortenGueltig(info), "auto-information is made of whole answers");
    pruefen(sitzung.ai != '0' || info.empty(), "no auto-information without AI");
  }
  KatSitzung andere;
  pruefen(katAntwort("FA", andere, modell).size() == 14, "FA answers 11 digits");
  pruefen(modell.frequenz(modell.empfangsVfo()) == geraet.hz, "the receiving VFO is the dial");
  return 0;
}
