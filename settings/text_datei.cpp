// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/text_datei.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "settings/dateisystem.h"
#include "settings/ea_fehler.h"

namespace {

constexpr char kDateiende = 26;  // Ctrl-Z
constexpr int kFehlt = 2;        // the code of a file that is not there

}  // namespace

void TextDatei::zuweisen(std::string name) {
  schliessen();
  name_ = std::move(name);
  nichtGelesen_ = Meldung();
}

int TextDatei::oeffnenLesen() {
  puffer_.clear();
  position_ = 0;
  gelesen_ = 0;
  ende_ = false;
  abgeschnitten_ = false;
  nichtGelesen_ = Meldung();
  const auto fehler = dateiOeffnenLesen(name_, handle_);
  if (!fehler) return 0;
  if (fehler->code() != kFehlt) vermerken(fehler->meldung());
  return fehler->code();
}

std::optional<std::string> TextDatei::zeileLesen() {
  std::string zeile;
  bool zuLang = false;
  bool zuEnde = false;  // by a line end, not by the end of what is read
  try {
    for (int c = zeichen(); c >= 0; c = zeichen()) {
      ++position_;
      if (c == '\r') {
        if (zeichen() == '\n') ++position_;
        zuEnde = true;
        break;
      }
      if (zeile.size() < kZeilenGrenze) {
        zeile.push_back(static_cast<char>(c));
      } else {
        zuLang = true;
      }
    }
  } catch (const EAFehler& e) {
    vermerken(e.meldung());
    throw;
  }
  if (zuLang) vermerken(kZeileZuLang);
  if (zuLang || (abgeschnitten_ && !zuEnde)) return std::nullopt;
  return zeile;
}

void TextDatei::schliessen() noexcept { handle_.schliessen(); }

int TextDatei::zeichen() {
  if (position_ == puffer_.size() && !ende_) nachlesen();
  if (position_ == puffer_.size()) return -1;
  return static_cast<unsigned char>(puffer_[position_]);
}

void TextDatei::nachlesen() {
  // One byte beyond the bound shows whether the file goes on there.
  std::array<char, 4096> block;
  const std::size_t n = dateiLesen(handle_, block.data(),
                                   std::min(block.size(), kDateiGrenze + 1 - gelesen_));
  const std::size_t anfang = gelesen_;
  gelesen_ += n;
  std::string_view neu(block.data(), n);
  const std::size_t stopp = neu.find(kDateiende);
  ende_ = n == 0 || stopp != std::string_view::npos;
  neu = neu.substr(0, stopp);
  if (anfang + neu.size() > kDateiGrenze) {
    neu = neu.substr(0, kDateiGrenze - anfang);
    ende_ = true;
    abgeschnitten_ = true;
    vermerken(kDateiZuGross);
  }
  puffer_.assign(neu);
  position_ = 0;
}

void TextDatei::vermerken(Meldung grund) {
  if (nichtGelesen_.leer()) nichtGelesen_ = std::move(grund);
}
