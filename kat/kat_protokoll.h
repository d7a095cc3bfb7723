// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "funk/funkmodell.h"

// The Kenwood CAT protocol as a TS-2000 or a TS-480 speaks it, over the
// radio model: commands of two capital letters and their parameters, each
// ended by ';', every answer ended by ';' as well. Set commands are taken
// silently; anything the radio does not know or cannot take is answered "?;".

enum class KatProfil {
  ts2000,  // ID019
  ts480,   // ID020, with FW
};

// What one client's connection carries from command to command.
struct KatSitzung {
  KatProfil profil = KatProfil::ts2000;
  char ai = '0';         // auto-information as AI set it: '0' off, else on
  std::string gemeldet;  // what auto-information last told this client
  std::string rest;      // bytes of a command whose ';' has not come yet
  bool verwerfen = false;  // the command being read ran over the bound: dropped
};

// A command longer than this (without ';') is dropped unanswered.
inline constexpr std::size_t kKatBefehlMax = 64;

// One command without its ';', and the answer text ("" for a set command).
std::string katAntwort(std::string_view befehl, KatSitzung& sitzung, Funkmodell& modell);

// The bytes of one read: splits them into commands at ';' (keeping an
// unfinished one in the session), skips line ends and blanks between
// commands, drops a command over kKatBefehlMax, and returns the answers in
// order.
std::string katLesen(std::string_view bytes, KatSitzung& sitzung, Funkmodell& modell);

// Auto-information: what this client is to be told after the model or the
// dial changed ("" when it did not set AI1/AI2 or nothing it was told
// changed). The transport calls it for each client whenever the model's
// beiAenderung runs or the window tuned.
std::string katAutoInfo(KatSitzung& sitzung, const Funkmodell& modell);
