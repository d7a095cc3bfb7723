// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "port_typen.h"
#include "settings/text_datei.h"

class Bedienfeld;

// The one state the whole program shares. The program holds exactly one
// instance (vfo_zustand.cpp); it starts zeroed, with "no port" as the handle.
struct VfoZustand {
  VfoZustand() = default;
  VfoZustand(const VfoZustand&) = delete;
  VfoZustand& operator=(const VfoZustand&) = delete;

  Bedienfeld* Form1 = nullptr;             // the main window
  std::int32_t Frequenz = 0;               // dial frequency, Hz
  std::int32_t Schrittweite = 0;           // step of Up and Down, Hz
  std::int32_t Zwischenfrequenz = 0;       // IF, Hz
  std::int32_t Endfrequenz = 0;            // highest VFO frequency sent, Hz
  std::int32_t Taktfrequenz = 0;           // DDS reference clock, Hz
  std::int32_t Startfrequenz = 0;          // dial frequency from the settings file
  std::array<std::int32_t, 9> Bandfrequenz{};  // band presets, by band index
  bool ZfAddieren = false;                 // IF added (true) or subtracted
  TextDatei CfgDatei;                      // "vfo.cfg"
  std::int32_t ZfEin = 0;                  // IF switch as loaded and saved
  std::int32_t LeseWert = 0;               // scratch for port, band, step lines
  std::int32_t ZfAddition = 0;             // bit b set: IF added on band b
  std::int32_t Datenrate = 0;              // speed index from the settings file
  std::uint32_t BytesGeschrieben = 0;      // count of the last port write
  PortHandleTyp PortHandle = kKeinPort;
  PortDcbTyp PortDcb{};
  std::int32_t Baudrate = 0;               // line speed last configured, bit/s
};

// The program's state.
extern VfoZustand vfoZustand;
