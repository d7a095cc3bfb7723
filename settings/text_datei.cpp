#include "settings/text_datei.h"

#include <array>
#include <string_view>
#include <utility>

#include "settings/dateisystem.h"

namespace {

constexpr char kDateiende = 26;  // Ctrl-Z

}  // namespace

void TextDatei::zuweisen(std::string name) {
  schliessen();
  name_ = std::move(name);
}

int TextDatei::oeffnenLesen() {
  puffer_.clear();
  position_ = 0;
  ende_ = false;
  return dateiOeffnenLesen(name_, handle_);
}

std::string TextDatei::zeileLesen() {
  std::string zeile;
  for (int c = zeichen(); c >= 0; c = zeichen()) {
    ++position_;
    if (c == '\r') {
      if (zeichen() == '\n') ++position_;
      break;
    }
    zeile.push_back(static_cast<char>(c));
  }
  return zeile;
}

void TextDatei::schliessen() noexcept { handle_.schliessen(); }

int TextDatei::zeichen() {
  if (position_ == puffer_.size() && !ende_) {
    std::array<char, 4096> block;
    const std::size_t n = dateiLesen(handle_, block.data(), block.size());
    const std::string_view gelesen(block.data(), n);
    const std::size_t stopp = gelesen.find(kDateiende);
    ende_ = n == 0 || stopp != std::string_view::npos;
    puffer_.assign(gelesen.substr(0, stopp));
    position_ = 0;
  }
  if (position_ == puffer_.size()) return -1;
  return static_cast<unsigned char>(puffer_[position_]);
}
