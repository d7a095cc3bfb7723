// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerport/netz.h"

// Qt wrote these in English whatever the program's language, Qt's own
// translations never being loaded: kept so in both.
Meldung grundMeldung(NetzGrund grund) {
  switch (grund) {
    case NetzGrund::adresseBelegt:
      return VFO_TEXT("Steuerport", "The bound address is already in use");
    case NetzGrund::portBelauscht:
      return VFO_TEXT("Steuerport", "Another socket is already listening on the same port");
    case NetzGrund::adresseGeschuetzt:
      return VFO_TEXT("Steuerport", "The address is protected");
    case NetzGrund::adresseNichtVerfuegbar:
      return VFO_TEXT("Steuerport", "The address is not available");
    case NetzGrund::nichtUnterstuetzt:
      return VFO_TEXT("Steuerport", "Unsupported socket operation");
    case NetzGrund::protokollFehlt:
      return VFO_TEXT("Steuerport", "Protocol type not supported");
    case NetzGrund::keineMittel:
      return VFO_TEXT("Steuerport", "Out of resources");
    case NetzGrund::unbekannt:
      break;
  }
  return VFO_TEXT("Steuerport", "Unknown error");
}
