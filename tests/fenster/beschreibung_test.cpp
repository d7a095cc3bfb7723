// SPDX-License-Identifier: GPL-3.0-or-later
// The window's description and its handlers, as both windows use them.
#include "fenster/beschreibung.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fenster/form1.h"
#include "tests/gemeinsam/beispiel.h"
#include "tuning/abstimmwort.h"

namespace {

TEST(Beschreibung, AcceleratorLetterOfACaption) {
  const std::pair<const char*, char> faelle[] = {
      {"&Up", 'U'},          {"ZF-&Wert einrechnen", 'W'}, {"  COM &3", '3'},
      {"E&xtras", 'X'},      {"Fish && &Chips", 'C'},      {"&&", 0},
      {"Frequenz", 0},       {"trailing &", 0},            {"", 0},
  };
  for (const auto& [text, buchstabe] : faelle) EXPECT_EQ(zugriffsbuchstabe(text), buchstabe) << text;
}

// A letter reaches the one control whose caption carries it: two captions
// with the same letter would leave one of them out of reach.
TEST(Beschreibung, EachControlsLetterIsItsOwnInBothLanguages) {
  for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
    std::map<char, std::string> vergeben;
    const auto eintragen = [&](const std::string& text) {
      const char b = zugriffsbuchstabe(text);
      if (b == 0) return;
      const auto [wo, neu] = vergeben.emplace(b, text);
      EXPECT_TRUE(neu) << text << " and " << wo->second;
    };
    for (const Steuerelement& s : steuerelemente()) {
      if (s.art == Art::knopf || s.art == Art::schalter) eintragen(uebersetzt(s.text, sprache));
      if (s.art == Art::auswahl) {
        for (const char* e : eintraege(s.gruppe)) eintragen(e);
      }
    }
    EXPECT_TRUE(vergeben.count('U') && vergeben.count('D') && vergeben.count('F') &&
                vergeben.count('Q') && vergeben.count('Z') != (sprache == Sprache::englisch) &&
                vergeben.count('1') && vergeben.count('4'))
        << static_cast<int>(sprache);
  }
}

// Alt and a title's letter open its menu: the Speicher menu's letter is no
// other title's, nor a control's, in either language.
TEST(Beschreibung, TheMemoryMenusLetterIsItsOwnInBothLanguages) {
  for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch}) {
    const Menue* speicher = nullptr;
    for (const Menue& m : menues()) {
      if (std::string_view(m.name) == "Speicher1") speicher = &m;
    }
    ASSERT_NE(speicher, nullptr);
    const char buchstabe = zugriffsbuchstabe(uebersetzt(speicher->titel, sprache));
    EXPECT_EQ(buchstabe, sprache == Sprache::deutsch ? 'P' : 'M');
    for (const Menue& m : menues()) {
      if (&m == speicher) continue;
      EXPECT_NE(zugriffsbuchstabe(uebersetzt(m.titel, sprache)), buchstabe) << m.name;
    }
    for (const Steuerelement& s : steuerelemente()) {
      if (s.text.deutsch == nullptr) continue;
      EXPECT_NE(zugriffsbuchstabe(uebersetzt(s.text, sprache)), buchstabe) << s.name;
    }
  }
}

TEST(Beschreibung, ShortcutsAreTheMenusAndEachIsUsedOnce) {
  std::map<Taste, std::pair<Befehl, int>> tasten;
  for (const Menue& m : menues()) {
    for (const Menueeintrag& e : m.eintraege) {
      if (e.taste == Taste::keine) continue;
      EXPECT_TRUE(tasten.emplace(e.taste, std::pair{e.befehl, e.index}).second) << e.name;
    }
  }
  const std::map<Taste, std::pair<Befehl, int>> erwartet = {
      {Taste::AltF4, {Befehl::quitt, 0}},        {Taste::F2, {Befehl::frequenzEingabe, 0}},
      {Taste::F3, {Befehl::hoch, 0}},            {Taste::F4, {Befehl::runter, 0}},
      {Taste::F7, {Befehl::schrittweite, 0}},    {Taste::F8, {Befehl::schrittweite, 1}},
      {Taste::F9, {Befehl::schrittweite, 2}},    {Taste::F10, {Befehl::schrittweite, 3}},
      {Taste::F11, {Befehl::schrittweite, 4}},   {Taste::F12, {Befehl::schrittweite, 5}},
  };
  EXPECT_EQ(tasten, erwartet);
}

// A port that keeps every message.
class Mitschrift final : public Portanschluss {
 public:
  void einrichten(int, std::int32_t) override {}
  void senden(const Abstimmnachricht& n) override { nachrichten.push_back(n); }
  std::vector<Abstimmnachricht> nachrichten;
};

TEST(Form1, EachCommandOfTheDescriptionRunsItsHandler) {
  StillesFenster fenster;
  Mitschrift port;
  Form1 form(fenster, port);
  form.sitzung().starten("gibt-es-nicht.cfg");
  Abstimmung& a = form.abstimmung();
  const std::int32_t start = a.zustand().Frequenz;

  form.ausfuehren(Befehl::schrittWahl, 2);  // 1 kHz
  EXPECT_EQ(a.schrittIndex(), 2);
  form.ausfuehren(Befehl::hoch);
  EXPECT_EQ(a.zustand().Frequenz, start + 1000);
  form.ausfuehren(Befehl::runter);
  form.ausfuehren(Befehl::runter);
  EXPECT_EQ(a.zustand().Frequenz, start - 1000);
  form.ausfuehren(Befehl::schrittweite, 0);  // F7: 100 kHz, the dial rounded down to it
  EXPECT_EQ(a.schrittIndex(), 0);
  EXPECT_EQ(a.zustand().Frequenz % 100000, 0);
  form.ausfuehren(Befehl::bandWahl, 4);
  EXPECT_EQ(a.bandIndex(), 4);
  EXPECT_EQ(a.zustand().Frequenz, kBaender[4].vorgabe);
  form.ausfuehren(Befehl::zfSchalter, 0);
  EXPECT_FALSE(a.zfEin());
  form.ausfuehren(Befehl::portWahl, 3);
  EXPECT_EQ(form.sitzung().portIndex(), 3);
  form.ausfuehren(Befehl::geschwindigkeitWahl, 2);
  EXPECT_EQ(form.sitzung().geschwindigkeitIndex(), 2);
  // The Extras are the window's dialogs: nothing of the session runs.
  const std::size_t gesendet = port.nachrichten.size();
  form.ausfuehren(Befehl::kalibrieren);
  EXPECT_EQ(port.nachrichten.size(), gesendet);
  EXPECT_EQ(port.nachrichten.back(),
            abstimmnachricht(abstimmwort(kBaender[4].vorgabe, a.zustand().Taktfrequenz)));
}

}  // namespace
