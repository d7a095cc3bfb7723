// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real vfo.exe under Wine on the run's Xvfb, started in a test folder of
// its own, with COM2 leading to a pseudo-terminal of the test.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../e2e/x_anzeige.h"
#include "../serial/pty.h"
#include "../settings/testordner.h"
#include "wine_lauf.h"

using Bytes = std::vector<std::uint8_t>;

inline const std::string kTitel = "VFO (QWIRP)    COM 2 /9600";

// The first tuning message with the built-in defaults (100 MHz clock, 30 m,
// IF 9 MHz added): 19100000 Hz.
inline const Bytes k19100000 = {0x42, 0x60, 0xE5, 0x30, 0x50};

class FensterUnterWine : public ::testing::Test {
 protected:
  void SetUp() override { comVerweisen(2, com2_.pfad()); }

  // Starts vfo.exe in the test folder and waits for its window, after the
  // first tuning message has arrived at port (checked to be startNachricht):
  // the pty behind COM2 unless the test leads COM2 elsewhere.
  void starten(const Bytes& startNachricht) { starten(startNachricht, com2_); }
  void starten(const Bytes& startNachricht, const Pty& port) {
    using namespace std::chrono_literals;
    const auto t0 = std::chrono::steady_clock::now();
    programmStarten();
    ASSERT_EQ(port.lesen(5, 60s), startNachricht);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - t0);
    std::cout << "vfo.exe under Wine, start to first message at its port: " << ms.count()
              << " ms\n";
    ASSERT_NO_FATAL_FAILURE(fensterAbwarten());
  }

  void programmStarten() {
    vfo_ = std::make_unique<WineProgramm>(std::vector<std::string>{VFO_WINDOWS_PROGRAMM},
                                          ordner_.pfad().string());
  }

  void fensterAbwarten() {
    using namespace std::chrono_literals;
    fenster_ = anzeige_.fenster(vfo_->pid(), "VFO (QWIRP)", 30s);
    ASSERT_NE(fenster_, 0u) << "no window";
    EXPECT_EQ(anzeige_.titel(fenster_), kTitel);
  }

  // A top-level window of the program whose title is exactly titel.
  Window box(const std::string& titel,
             std::chrono::milliseconds frist = std::chrono::seconds(15)) {
    const Window w = anzeige_.fenster(vfo_->pid(), titel, frist);
    return w != 0 && anzeige_.titel(w) == titel ? w : 0;
  }

  // Opens the frequency entry with F2 and types text, then Enter.
  void frequenzEingeben(const std::string& text) {
    anzeige_.taste(fenster_, "F2");
    const Window dialog = box("Frequenz");
    ASSERT_NE(dialog, 0u) << "no entry dialog";
    for (char c : text) anzeige_.taste(dialog, std::string(1, c));
    anzeige_.taste(dialog, "Return");
  }

  // The texts of the program's window of that title, its controls' among
  // them, read by a Windows program of the prefix.
  std::string fenstertexte(const std::string& titel) {
    WineProgramm leser({VFO_WINDOWS_FENSTERTEXTE, titel}, ordner_.pfad().string());
    EXPECT_EQ(leser.ende(std::chrono::seconds(30)), 0);
    return leser.ausgabe();
  }

  // Waits a few seconds until that window shows text; a failure shows what
  // it showed last.
  ::testing::AssertionResult zeigt(const std::string& titel, const std::string& text) {
    std::string gesehen;
    for (int i = 0; i < 10; ++i) {
      gesehen = fenstertexte(titel);
      if (gesehen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return ::testing::AssertionFailure() << "\"" << text << "\" not in:\n" << gesehen;
  }

  // The program's end within a few seconds, with its exit code.
  void endetMitNull() { EXPECT_EQ(vfo_->ende(std::chrono::seconds(20)), 0); }

  XAnzeige anzeige_{wineAnzeige()};
  Testordner ordner_;
  Pty com2_;
  std::unique_ptr<WineProgramm> vfo_;
  Window fenster_ = 0;
};
