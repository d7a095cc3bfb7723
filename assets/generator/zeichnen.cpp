// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's picture and icons and writes them into the folder given
// on the command line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "bmp.h"
#include "empfaenger.h"
#include "ico.h"
#include "palette.h"
#include "png.h"
#include "symbol.h"

namespace {

bool schreiben(const std::filesystem::path& pfad, const Bytes& daten) {
  std::ofstream datei(pfad, std::ios::binary);
  datei.write(reinterpret_cast<const char*>(daten.data()),
              static_cast<std::streamsize>(daten.size()));
  // Closing writes out what is still buffered, so the check has to come after it; it also catches
  // a file that could not be opened.
  datei.close();
  if (!datei) {
    std::cerr << "zeichnen: cannot write " << pfad.string() << '\n';
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zeichnen <output folder>\n";
    return 2;
  }
  const std::filesystem::path ziel = argv[1];

  // 256 entries are as many as a one-byte index can address; white takes entry 0.
  const Indexbild bild = reduzieren(empfaengerZeichnen(), 256, {255, 255, 255});
  // Used twice, for the icon on the standard palette and for the 32-pixel PNG.
  const Leinwand klein = symbolZeichnen(32);
  const Indexbild symbol = aufPalette(
      klein, std::vector<Rgb>(kStandardfarben.begin(), kStandardfarben.end()));

  const std::string svg = symbolSvg();
  // The chain stops at the first file that fails: the later ones are not written, the earlier ones
  // stay, and the exit code is 1 (2 is kept for wrong arguments).
  const bool ok =
      schreiben(ziel / "empfaenger.bmp", bmpDatei(bild)) &&
      schreiben(ziel / "qwirp.ico", icoDatei(symbol)) &&
      schreiben(ziel / "qwirp-32.png", pngDatei(klein)) &&
      schreiben(ziel / "qwirp-48.png", pngDatei(symbolZeichnen(48))) &&
      schreiben(ziel / "qwirp-64.png", pngDatei(symbolZeichnen(64))) &&
      schreiben(ziel / "qwirp-256.png", pngDatei(symbolZeichnen(256))) &&
      schreiben(ziel / "qwirp.svg", Bytes(svg.begin(), svg.end()));
  return ok ? 0 : 1;
}
