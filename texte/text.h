// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>

// A text the program shows or prints, in German, the program's own
// language; its translations are looked up by context and German wording
// (i18n/vfo_en.ts). Every text is written as VFO_TEXT("Kontext", "Deutsch"),
// which lupdate finds as it finds QT_TRANSLATE_NOOP.
struct Text {
  const char* kontext;
  const char* deutsch;

  friend bool operator==(const Text& a, const Text& b) {
    return std::strcmp(a.kontext, b.kontext) == 0 && std::strcmp(a.deutsch, b.deutsch) == 0;
  }
};

#define VFO_TEXT(kontext, deutsch) (::Text{kontext, deutsch})
