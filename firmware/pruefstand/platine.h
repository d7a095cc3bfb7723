// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct avr_t;

// The generator board in simavr, cycle by cycle: an ATmega328P at 16 MHz
// running a real firmware image, its RXD pin driven bit by bit as a PC's
// UART would, and the output chip's pins read back as the chip would read
// them.
class Platine {
 public:
  enum class Chip { ad9850, ad9851, si5351 };

  // What the chip took in. For the AD985x one serial load closed by FQ_UD;
  // for the Si5351 one I2C write closed by its stop condition, with the
  // output frequency its registers now give.
  struct Ladung {
    std::uint64_t zyklus;
    std::uint32_t wort = 0;      // AD985x: bits 0..31 of the load
    std::uint8_t steuerung = 0;  // AD985x: bits 32..39
    int bits = 0;                // AD985x: W_CLK edges since the last FQ_UD
    bool ausgang = false;        // Si5351: CLK0 on
    long double frequenz = 0;    // Si5351: CLK0 in Hz
  };

  static constexpr double kTakt = 16e6;

  Platine(const std::string& elf, Chip chip, const std::string& mcu = "atmega328p");
  ~Platine();
  Platine(const Platine&) = delete;
  Platine& operator=(const Platine&) = delete;

  Chip chip() const { return chip_; }
  std::uint64_t zyklus() const;
  static std::uint64_t zyklen(double sekunden) { return static_cast<std::uint64_t>(sekunden * kTakt); }

  // The line. Bytes go out back to back after whatever is queued, at baud
  // (a sender's clock may be off: any value). Returns the cycle in which the
  // last byte's stop bit ends.
  std::uint64_t senden(const std::vector<std::uint8_t>& bytes, double baud);
  // The line rests high for that long after what is queued.
  void ruhen(double sekunden);
  // A low pulse of that length after what is queued (noise, a break).
  void tiefPuls(double sekunden);
  // A low pulse at a cycle inside the last byte queued, where the line is
  // high (noise in a stop bit).
  void tiefPulsBei(std::uint64_t zyklus, double sekunden);
  // When the line has sent everything queued.
  std::uint64_t leitungFrei() const { return frei_; }

  // Runs the board until the cycle, or for a time.
  void laufenBis(std::uint64_t zyklus);
  void laufen(double sekunden) { laufenBis(zyklus() + zyklen(sekunden)); }
  // The reset button (or DTR through the auto-reset capacitor): the
  // processor and its peripherals start again; EEPROM and the chip's state stay.
  void reset();

  const std::vector<Ladung>& ladungen() const { return ladungen_; }
  std::vector<std::uint8_t> eeprom() const;
  // Si5351: the shortest SCL low and high times and clock period seen inside
  // transfers, in cycles.
  struct SclZeiten {
    std::uint64_t tief = 0, hoch = 0, takt = 0;
  };
  SclZeiten sclZeiten() const;
  // Si5351: the time the pull-up takes to lift SCL once the processor lets
  // go (0: at once), up to the level the processor reads as high; and the
  // cycle of the last I2C stop condition.
  void sclAnstieg(double sekunden);
  std::uint64_t letzterStopp() const { return letzterStopp_; }
  // Each time the EEPROM's content changed, checked every 100 us.
  const std::vector<std::uint64_t>& eepromAenderungen() const { return eepromAenderungen_; }

  // The chip models.
  struct Ad985x;
  struct Si5351;

 private:
  void linie(std::uint64_t zyklus, bool pegel);
  void eepromPruefen();

  Chip chip_;
  avr_t* avr_ = nullptr;
  std::vector<void*> symbole_;
  struct Flanke {
    std::uint64_t zyklus;
    bool pegel;
  };
  std::deque<Flanke> flanken_;
  std::uint64_t frei_ = 0;
  std::vector<Ladung> ladungen_;
  std::unique_ptr<Ad985x> ad985x_;
  std::unique_ptr<Si5351> si5351_;
  std::vector<std::uint8_t> eepromStand_;
  std::vector<std::uint64_t> eepromAenderungen_;
  std::uint64_t naechsteEepromPruefung_ = 0;
  std::uint64_t letzterStopp_ = 0;
};

// The frequency a word gives at a DDS clock: word x clock / 2^32.
long double ddsFrequenz(std::uint32_t wort, std::uint32_t takt);
