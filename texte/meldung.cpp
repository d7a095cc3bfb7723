// SPDX-License-Identifier: GPL-3.0-or-later
#include "texte/meldung.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <tuple>

#include "texte/fehler.h"

namespace {

struct Uebersetzung {
  std::string_view kontext;
  std::string_view deutsch;
  std::string_view englisch;
};

// Made at build time from i18n/vfo_en.ts, sorted by context and German text.
constexpr Uebersetzung kEnglisch[] = {
#include "vfo_en.inc"
};

}  // namespace

std::string uebersetzt(const Text& t, Sprache sprache) {
  if (sprache == Sprache::englisch) {
    const auto schluessel = std::make_tuple(std::string_view(t.kontext), std::string_view(t.deutsch));
    const auto kleiner = [](const Uebersetzung& u, const auto& s) {
      return std::tie(u.kontext, u.deutsch) < s;
    };
    const auto* u = std::lower_bound(std::begin(kEnglisch), std::end(kEnglisch), schluessel, kleiner);
    if (u != std::end(kEnglisch) && u->kontext == t.kontext && u->deutsch == t.deutsch) {
      return std::string(u->englisch);
    }
  }
  return t.deutsch;
}

Meldung Meldung::woertlich(std::string text) {
  Meldung m;
  m.woertlich_ = std::move(text);
  return m;
}

Meldung Meldung::zahl(std::int32_t wert, Zahlform form) {
  Meldung m;
  m.form_ = form;
  m.zahl_ = wert;
  return m;
}

std::string Meldung::in(Sprache sprache) const {
  if (form_ != nullptr) return form_(zahl_, sprache);
  if (text_.deutsch == nullptr) return woertlich_;
  const std::string muster = uebersetzt(text_, sprache);
  std::string ergebnis;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    const char c = muster[i];
    if (c == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(muster[++i] - '1');
      if (k < werte_.size()) ergebnis += werte_[k].in(sprache);
    } else {
      ergebnis += c;
    }
  }
  return ergebnis;
}

bool operator==(const Meldung& a, const Meldung& b) {
  const bool beideWoertlich = a.text_.deutsch == nullptr && b.text_.deutsch == nullptr;
  const bool gleicherText =
      beideWoertlich ||
      (a.text_.deutsch != nullptr && b.text_.deutsch != nullptr && a.text_ == b.text_);
  return gleicherText && a.woertlich_ == b.woertlich_ && a.form_ == b.form_ && a.zahl_ == b.zahl_ &&
         a.werte_ == b.werte_;
}

std::string fehlerText(const std::exception& e) {
  if (const auto* f = dynamic_cast<const Fehler*>(&e)) return f->meldung().wortlaut();
  return e.what();
}
