// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "texte/sprache.h"
#include "texte/text.h"

// The wording of t in a language: the translation, or the German text where
// there is none.
std::string uebersetzt(const Text& t, Sprache sprache = aktuelleSprache());

// What the program has to say, as a value: which text, with which values
// for its %1, %2, ... A value is either shown as it is (a number, a path,
// what the operator typed) or is a Meldung itself, worded in the same
// language (a port's reason inside the port's line). The window words it
// when it shows it.
class Meldung {
 public:
  Meldung() = default;
  Meldung(const Text& text, std::vector<Meldung> werte = {})  // NOLINT: a text is a message
      : text_(text), werte_(std::move(werte)) {}

  // A value shown as it is, in every language.
  static Meldung woertlich(std::string text);
  static Meldung zahl(std::int64_t wert) { return woertlich(std::to_string(wert)); }
  // A number written by a language's rule (its thousands mark) when the
  // text is worded.
  using Zahlform = std::string (*)(std::int32_t, Sprache);
  static Meldung zahl(std::int32_t wert, Zahlform form);

  bool leer() const { return text_.deutsch == nullptr && woertlich_.empty() && form_ == nullptr; }
  // The text behind it; for a value, kontext and deutsch are null.
  const Text& text() const { return text_; }
  const std::vector<Meldung>& werte() const { return werte_; }

  // Worded in a language, the values put in one pass (a value holding "%1"
  // stays as it is).
  std::string in(Sprache sprache) const;
  std::string wortlaut() const { return in(aktuelleSprache()); }

  friend bool operator==(const Meldung& a, const Meldung& b);

 private:
  Text text_{nullptr, nullptr};
  std::string woertlich_;
  Zahlform form_ = nullptr;  // with zahl_: a number worded by language
  std::int32_t zahl_ = 0;
  std::vector<Meldung> werte_;
};
