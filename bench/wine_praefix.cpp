// SPDX-License-Identifier: GPL-3.0-or-later
#include "wine_praefix.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

bool praefixSh(const char* was, const std::string& ordner) {
  const std::string zeile = std::string(VFO_WINE_PRAEFIX_SH) + " " + was + " " + ordner;
  return std::system(zeile.c_str()) == 0;
}

}  // namespace

WinePraefix::WinePraefix(std::string ordner)
    : ordner_(std::move(ordner)), angelegt_(praefixSh("anlegen", ordner_)) {
  if (!angelegt_) std::fprintf(stderr, "no Wine prefix in %s\n", ordner_.c_str());
}

// Also after a failed start: praefix.sh may have started the Xvfb already.
WinePraefix::~WinePraefix() {
  if (!praefixSh("entfernen", ordner_)) {
    std::fprintf(stderr, "the Wine prefix in %s was not removed\n", ordner_.c_str());
  }
}
