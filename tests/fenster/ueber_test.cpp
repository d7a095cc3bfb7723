// SPDX-License-Identifier: GPL-3.0-or-later
// What "Über vfo" says in either window, in both languages.
#include "fenster/ueber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Ueber, VersionPurposeAndLicenceInEachLanguage) {
  const UeberInhalt de = ueberInhalt(Sprache::deutsch);
  const UeberInhalt en = ueberInhalt(Sprache::englisch);
  EXPECT_EQ(de.titel, "Über vfo");
  EXPECT_EQ(en.titel, "About vfo");
  for (const UeberInhalt* u : {&de, &en}) {
    EXPECT_EQ(u->kopf, "vfo " VFO_VERSION);
    ASSERT_EQ(u->absaetze.size(), 2u);
    EXPECT_NE(u->absaetze[0].find("DDS"), std::string::npos) << u->absaetze[0];
    EXPECT_NE(u->absaetze[1].find("GNU General Public License"), std::string::npos) << u->absaetze[1];
    EXPECT_NE(u->absaetze[1].find("(GPL-3.0-or-later)"), std::string::npos) << u->absaetze[1];
  }
  // Each paragraph has its English.
  for (std::size_t i = 0; i < de.absaetze.size(); ++i) EXPECT_NE(de.absaetze[i], en.absaetze[i]);
  EXPECT_EQ(en.absaetze[0], "Tunes a home-built DDS VFO over the serial port.");
}

}  // namespace
