// SPDX-License-Identifier: GPL-3.0-or-later
#include "hamlib_kunden.h"

#include <sys/wait.h>

#include <cstdio>

#include "tuning/abstimmwort.h"

namespace {

// Standard output of a shell line, and its exit status.
std::pair<std::string, int> ausgabe(const std::string& zeile) {
  std::string text;
  // The shell runs the line and the pipe carries its standard output alone; callers that want
  // error text add 2>&1 themselves.
  FILE* rohr = popen(zeile.c_str(), "r");
  char puffer[512];
  size_t n;
  while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) text.append(puffer, n);
  const int status = pclose(rohr);
  // pclose gives a wait status, not an exit code, so it is unpacked here; a shell ended by a
  // signal yields -1.
  return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

std::string rigctl(int port, const std::string& befehle) {
  // befehle goes in unquoted, so the shell splits it into words and one rigctl session runs
  // several commands in order.
  return ausgabe("rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " " + befehle + " 2>&1")
      .first;
}

std::string kenwoodRigctl(int modell, const std::string& ziel, const std::string& befehle) {
  return ausgabe("rigctl -m " + std::to_string(modell) + " -r " + ziel + " -s 9600 " + befehle +
                 " 2>&1")
      .first;
}

std::pair<std::string, int> pythonHamlib(int port, std::int32_t hz) {
  // The script sits in single quotes for the shell, so its Python strings must use double quotes.
  // An uncaught exception shows in the exit code, not in the text.
  return ausgabe(
      "/usr/bin/python3 -c 'import Hamlib\n"
      "Hamlib.rig_set_debug(Hamlib.RIG_DEBUG_NONE)\n"
      "r = Hamlib.Rig(2)\n"
      "r.set_conf(\"rig_pathname\", \"127.0.0.1:" + std::to_string(port) + "\")\n"
      "r.open()\n"
      "r.set_freq(Hamlib.RIG_VFO_CURR, " + std::to_string(hz) + ")\n"
      "print(int(r.get_freq()), r.error_status)\n"
      "r.close()'");
}

std::vector<std::uint8_t> nachrichtFuer(std::int32_t skala, bool zfAddiert) {
  const auto n =
      abstimmnachricht(abstimmwort(vfoFrequenz(skala, true, zfAddiert, 9000000), 100000000));
  return {n.begin(), n.end()};
}

std::span<const Abgelehnt> abgelehnteZeilen() {
  // Static, because the returned span only points at the rows. 4294967296 is 2 to the power of 32,
  // which would become 0 if cut to 32 bits.
  static constexpr Abgelehnt kFaelle[] = {
      {"F 26000001", "RPRT -1\n"},  // VFO frequency one hertz over the limit
      {"F -1", "RPRT -1\n"},
      {"F abc", "RPRT -1\n"},
      {"F 4294967296", "RPRT -1\n"},
      {"I 26000001", "RPRT -1\n"},  // VFO B one hertz over the limit
      {"S 2 VFOB", "RPRT -1\n"},
      {"T 4", "RPRT -1\n"},
      {"V VFOC", "RPRT -1\n"},
      {"X USB 2400", "RPRT -11\n"},
  };
  return kFaelle;
}
