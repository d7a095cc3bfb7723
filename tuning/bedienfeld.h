// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the tuning commands need of the main window. The window implements it;
// tests put a plain object in its place.
class Bedienfeld {
 public:
  virtual bool zfEinrechnen() const = 0;                  // the IF check box
  virtual void skalaTextSetzen(const std::string& text) = 0;   // dial text
  virtual void vfoTextSetzen(const std::string& text) = 0;     // VFO text
  virtual void zfKnopfTextSetzen(const std::string& text) = 0; // IF button
  // The modal over-limit message; returns when it is closed.
  virtual void ueberGrenzeMelden() = 0;
  // Step and band selections (-1: nothing selected). Setting a different
  // step index runs the step group's click handler before it returns.
  virtual int schrittIndex() const = 0;
  virtual void schrittIndexSetzen(int index) = 0;
  virtual int bandIndex() const = 0;
  // The modal number-entry dialog: the edited text on OK, else the default.
  virtual std::string eingabe(const std::string& titel, const std::string& frage,
                              const std::string& vorgabe) = 0;

 protected:
  ~Bedienfeld() = default;
};

// Where the tuning messages go: the serial port in the program.
class Bytesenke {
 public:
  virtual void schreiben(const std::uint8_t* daten, std::size_t anzahl) = 0;

 protected:
  ~Bytesenke() = default;
};
