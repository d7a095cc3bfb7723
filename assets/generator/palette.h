// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "leinwand.h"

// A picture of palette indexes, top row first.
struct Indexbild {
  int breite = 0;
  int hoehe = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixel;
};

// The 16 colours every Windows display has, in their usual order.
// clang-format off
inline constexpr std::array<Rgb, 16> kStandardfarben{{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128},   {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},     {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255},
}};
// clang-format on

// Each pixel becomes the nearest colour of the given palette.
Indexbild aufPalette(const Leinwand& bild, const std::vector<Rgb>& palette);

// Chooses a palette of at most `farben` colours by median cut. `fest` is kept
// exactly as palette entry 0, so that a plain ground stays plain.
Indexbild reduzieren(const Leinwand& bild, int farben, Rgb fest);
