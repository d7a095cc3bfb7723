// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary text into the number entry.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pruefen.h"
#include "tuning/fehler.h"
#include "tuning/zahleingabe.h"
#include "zahl_modell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  const auto wert = zahlLesen(text);
  pruefen(wert == zahlModell(text), "zahlLesen agrees with the from_chars reading");
  if (text.empty() || text.find('\t') != std::string::npos) {
    pruefen(!wert, "an empty text or one with a tab is rejected");
  }

  // The entry dialogs go through strToInt: it has to say the same, and its
  // message has to quote the text exactly as given.
  try {
    const std::int32_t s = strToInt(text);
    pruefen(wert == s, "strToInt returns what zahlLesen accepts");
  } catch (const EKonvertierung& fehler) {
    pruefen(!wert, "strToInt raises only for a text zahlLesen rejects");
    // what() is a C string: a NUL in the text ends the message there.
    const std::string meldung = "'" + text + "' ist kein gültiger Integerwert";
    pruefen(fehler.what() == meldung.substr(0, meldung.find('\0')),
            "the message quotes the text");
  }

  if (!wert) return 0;
  pruefen(zahlLesen(std::to_string(*wert)) == wert, "the decimal form reads back");
  pruefen(zahlLesen(" " + text) == wert, "a leading blank is skipped");
  for (const char danach : {' ', '\t', '.', '\0', 'g', '\r'}) {
    pruefen(!zahlLesen(text + danach), "nothing may follow the digits");
  }
  return 0;
}
