// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the memory list over a file of lines that are no memories: the
// real dialog (offscreen) over the real window, from its construction until
// it has been shown and painted, for files from 40 kB to the file's bound of
// 1 MiB. The time should grow with the file, and stay short of what a person
// notices for any file the program reads.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fenster/qt/speicher_dialog.h"
#include "fenster_lauf.h"
#include "settings/sichere_datei.h"
#include "speicher/speicherbedienung.h"

namespace {

double oeffnenMs(Speicherbedienung& speicher, QWidget* fenster) {
  const auto anfang = std::chrono::steady_clock::now();
  SpeicherDialog dialog(speicher, [](int) {}, [](const std::function<void()>& h) { h(); }, fenster);
  dialog.show();
  QApplication::processEvents();
  dialog.repaint();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FensterLauf lauf;
  const std::filesystem::path datei = lauf.ordner.pfad() / "speicher.txt";
  std::printf("%-28s %10s %12s\n", "speicher.txt", "Zeilen", "Liste (ms)");
  for (const std::size_t zeilen : {std::size_t{20000}, std::size_t{100000}, SichereDatei::kGrenze / 2 - 10}) {
    std::string text;
    for (std::size_t i = 0; i < zeilen; ++i) text += "x\n";
    text += "7074000; 40m; FT8\n";
    dateiSchreiben(datei, text);
    Speicherbedienung speicher(lauf.form.abstimmung(), datei.string());
    std::vector<double> zeiten;
    for (int i = 0; i < 5; ++i) zeiten.push_back(oeffnenMs(speicher, &lauf.form));
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-28s %10zu %12.1f\n", (std::to_string(text.size() / 1024) + " KiB, Median von 5").c_str(),
                zeilen, zeiten[2]);
  }
  return 0;
}
