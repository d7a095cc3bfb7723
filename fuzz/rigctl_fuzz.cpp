// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes from a client of the control port, split into lines as a
// connection splits them, answered line by line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_geraet.h"
#include "pruefen.h"
#include "rigctl/rigctl_protokoll.h"
#include "rigctl_modell.h"

namespace {

std::vector<std::string_view> woerter(std::string_view zeile) {
  std::vector<std::string_view> liste;
  std::size_t pos = 0;
  while (pos < zeile.size()) {
    const std::size_t anfang = zeile.find_first_not_of(" \t\r\v\f", pos);
    if (anfang == std::string_view::npos) break;
    pos = std::min(zeile.find_first_of(" \t\r\v\f", anfang), zeile.size());
    liste.push_back(zeile.substr(anfang, pos - anfang));
  }
  return liste;
}

std::size_t vorkommen(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
  Geraet geraet;
  RigctlSitzung sitzung;
  Funkmodell modell{geraet};
  std::size_t anfang = 0;
  // Only complete lines run: what follows the last line end never does.
  for (std::size_t ende; !sitzung.beenden && (ende = eingabe.find('\n', anfang)) != std::string_view::npos;
       anfang = ende + 1) {
    const std::string_view zeile = eingabe.substr(anfang, ende - anfang);
    const bool ohneVorsatz = sitzung.vorsatz == 0;
    const std::int32_t vorher = geraet.hz;
    const int gesetztVorher = geraet.gesetzt;
    const std::string antwort = rigctlAntwort(zeile, sitzung, modell);

    pruefen(antwort.empty() || antwort.back() == '\n', "an answer ends with a line end");
    pruefen(geraet.gesetzt - gesetztVorher <= static_cast<int>(vorkommen(antwort, "RPRT 0")),
            "every tuning is answered RPRT 0");

    // A plain set_freq with one argument, held against the model.
    const auto w = woerter(zeile);
    if (ohneVorsatz && w.size() == 2 && (w[0] == "F" || w[0] == "\\set_freq")) {
      const auto hz = frequenzModell(std::string(w[1]));
      if (hz && *hz >= 9000000 && *hz <= 44000000) {
        pruefen(antwort == "RPRT 0\n", "a frequency in range is taken");
        pruefen(geraet.hz == *hz, "the dial is at the frequency read");
      } else {
        pruefen(antwort == "RPRT -1\n", "a frequency that cannot be tuned is refused");
        pruefen(geraet.hz == vorher && geraet.gesetzt == gesetztVorher, "a refusal tunes nothing");
      }
    }
  }

  // Whatever came before, another connection gets plain answers, and the
  // dial reads back as it is.
  RigctlSitzung andere;
  pruefen(rigctlAntwort("f", andere, modell) == std::to_string(geraet.hz) + "\n",
          "get_freq answers the dial, unaffected by another connection");
  return 0;
}
