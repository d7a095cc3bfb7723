// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texte/meldung.h"

// The texts of "Gerät zuordnen", the device chooser, in either window; what
// its OK does is PortBedienung::geraetWaehlen's.
inline constexpr Text kWahlTitel = VFO_TEXT("GeraeteWahl", "Gerät zuordnen");
inline constexpr Text kWahlGefunden = VFO_TEXT("GeraeteWahl", "Gefundene Schnittstellen:");
inline constexpr Text kWahlKeine = VFO_TEXT("GeraeteWahl", "Keine serielle Schnittstelle gefunden");
inline constexpr Text kWahlPort = VFO_TEXT("GeraeteWahl", "&Port:");
inline constexpr Text kWahlGeraet = VFO_TEXT("GeraeteWahl", "&Gerät:");
inline constexpr Text kWahlOk = VFO_TEXT("GeraeteWahl", "OK");
inline constexpr Text kWahlAbbrechen = VFO_TEXT("GeraeteWahl", "Abbrechen");
