// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A Wine prefix of a bench's own, made by tests/wine/praefix.sh in
// <ordner>/praefix with its Xvfb and server, and removed with them when it
// goes out of scope: a bench that gives up early leaves neither behind.
class WinePraefix {
 public:
  explicit WinePraefix(std::string ordner);  // says on stderr when it fails
  ~WinePraefix();
  WinePraefix(const WinePraefix&) = delete;
  WinePraefix& operator=(const WinePraefix&) = delete;

  bool angelegt() const { return angelegt_; }

 private:
  std::string ordner_;
  bool angelegt_;
};
