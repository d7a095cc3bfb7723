// SPDX-License-Identifier: GPL-3.0-or-later
#include "platine.h"

#include <avr_eeprom.h>
#include <avr_ioport.h>
#include <sim_avr.h>
#include <sim_cycle_timers.h>
#include <sim_elf.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kRxd = 0;  // PD0
// AD985x on port B
constexpr int kWClk = 0, kFqUd = 1, kData = 2, kReset = 3;
// Si5351 on port C
constexpr std::uint8_t kSda = 1u << 4, kScl = 1u << 5;
constexpr std::uint8_t kSi5351Adresse = 0x60;
constexpr long double kQuarz = 25e6L;
// The part of the EEPROM the firmware uses, and more.
constexpr std::size_t kEepromGelesen = 64;

avr_irq_t* pin(avr_t* avr, char port, int nummer) {
  return avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(port), nummer);
}

// simavr's own reports: its errors on standard error, its chatter (the
// firmware it loaded) nowhere.
void bericht(avr_t*, const int stufe, const char* format, va_list argumente) {
  if (stufe == LOG_ERROR) std::vfprintf(stderr, format, argumente);
}

// Forces the pin's level into the simulator, whatever it held before.
void setzen(avr_irq_t* irq, bool pegel) {
  avr_raise_irq(irq, !pegel);
  avr_raise_irq(irq, pegel);
}

}  // namespace

long double ddsFrequenz(std::uint32_t wort, std::uint32_t takt) {
  return static_cast<long double>(wort) * takt / 4294967296.0L;
}

// The AD9850/AD9851 as its datasheet describes the serial load: after a
// reset it is in parallel mode; a W_CLK pulse (taking the hard-wired 011 on
// D2..D0) and then an FQ_UD pulse switch it to serial mode, where each
// W_CLK rising edge shifts in DATA, word bit 0 first, and FQ_UD's rising edge
// applies the 40 bits.
struct Platine::Ad985x {
  Platine* platine;
  // what each pin's callback gets: the chip and the pin's number
  std::array<std::pair<Ad985x*, int>, 4> bezuege;
  std::array<bool, 4> pegel{};
  bool seriell = false;
  bool wClkNachReset = false;
  std::uint64_t schiebe = 0;
  int bits = 0;

  void flanke(int nummer, bool neu) {
    const bool steigend = neu && !pegel[nummer];
    pegel[nummer] = neu;
    if (!steigend) return;
    if (nummer == kReset) {
      seriell = false;
      wClkNachReset = false;
      bits = 0;
      schiebe = 0;
    } else if (nummer == kWClk) {
      if (seriell) {
        if (pegel[kData] && bits < 64) schiebe |= std::uint64_t{1} << bits;
        ++bits;
      } else {
        wClkNachReset = true;
      }
    } else if (nummer == kFqUd) {
      if (!seriell) {
        seriell = wClkNachReset;
        return;
      }
      Ladung l;
      l.zyklus = platine->zyklus();
      l.wort = static_cast<std::uint32_t>(schiebe);
      l.steuerung = static_cast<std::uint8_t>(schiebe >> 32);
      l.bits = bits;
      platine->ladungen_.push_back(l);
      schiebe = 0;
      bits = 0;
    }
  }
};

// The Si5351A on the I2C bus, at address 0x60: the two lines are pulled up
// and low wherever either side pulls; the chip acknowledges its address and
// every byte, the first byte after the address sets the register, the
// following ones fill registers from there on.
struct Platine::Si5351 {
  Platine* platine;
  avr_irq_t* sdaPin;
  avr_irq_t* sclPin;
  std::uint8_t ddr = 0;
  bool sda = true, scl = true;
  bool chipZieht = false;
  bool imTransfer = false;
  bool angesprochen = false;
  bool geschrieben = false;
  bool teilerGeschrieben = false;
  int bit = 0;
  int byteNummer = 0;
  std::uint8_t byte = 0;
  std::uint8_t zeiger = 0;
  std::array<std::uint8_t, 256> reg{};
  std::uint64_t sclSeit = 0, sclGestiegen = 0;
  std::uint64_t kuerzestesTief = UINT64_MAX, kuerzestesHoch = UINT64_MAX, kuerzesterTakt = UINT64_MAX;

  // a + b/c from the 8 registers from `ab` on, as the chip reads P1, P2, P3.
  long double teiler(int ab) const {
    const std::uint32_t p3 = (reg[ab + 5] >> 4) << 16 | reg[ab] << 8 | reg[ab + 1];
    const std::uint32_t p1 = (reg[ab + 2] & 3u) << 16 | reg[ab + 3] << 8 | reg[ab + 4];
    const std::uint32_t p2 = (reg[ab + 5] & 15u) << 16 | reg[ab + 6] << 8 | reg[ab + 7];
    if (p3 == 0) return 0;
    return (p1 + 512.0L + static_cast<long double>(p2) / p3) / 128.0L;
  }

  void ausgangBerechnen(Ladung& l) const {
    const bool clk0An = !(reg[3] & 1u) && !(reg[16] & 0x80u);
    const bool vonMs0 = ((reg[16] >> 2) & 3u) == 3u;
    const int pll = (reg[16] & 0x20u) ? 34 : 26;  // multisynth 0 from PLL B or A
    const long double ms = teiler(42);
    const long double r = static_cast<long double>(1u << ((reg[44] >> 4) & 7u));
    l.ausgang = clk0An && vonMs0 && ms > 0;
    l.frequenz = l.ausgang ? kQuarz * teiler(pll) / (ms * r) : 0;
  }

  // SCL rises this many cycles after the processor lets go; sclHochAb: when
  // the line, let go, reads high (0: held low).
  std::uint64_t anstieg = 0;
  std::uint64_t sclHochAb = 0;

  static avr_cycle_count_t sclGestiegenRufen(avr_t*, avr_cycle_count_t, void* param) {
    auto* chip = static_cast<Si5351*>(param);
    chip->richtung(chip->ddr);
    return 0;
  }

  void richtung(std::uint8_t neu) {
    ddr = neu;
    bool neuScl = !(ddr & kScl);
    if (!neuScl) {
      sclHochAb = 0;
    } else if (!scl && anstieg > 0) {
      const std::uint64_t jetzt = platine->zyklus();
      if (sclHochAb == 0) {
        sclHochAb = jetzt + anstieg;
        avr_cycle_timer_register(platine->avr_, anstieg, sclGestiegenRufen, this);
      }
      neuScl = jetzt >= sclHochAb;
    }
    const bool sdaVomMaster = !(ddr & kSda);
    bool neuSda = sdaVomMaster && !chipZieht;
    if (imTransfer && scl != neuScl) {
      // Clock timing inside a transfer, for the fast mode's minimum times.
      const std::uint64_t dauer = platine->zyklus() - sclSeit;
      auto& kuerzeste = scl ? kuerzestesHoch : kuerzestesTief;
      kuerzeste = std::min(kuerzeste, dauer);
      if (neuScl) {
        if (sclGestiegen != 0) kuerzesterTakt = std::min(kuerzesterTakt, platine->zyklus() - sclGestiegen);
        sclGestiegen = platine->zyklus();
      }
    }
    if (scl != neuScl) sclSeit = platine->zyklus();
    if (scl && neuScl && sda != neuSda) {
      // SDA changes while SCL is high: start or stop condition.
      if (!neuSda) {
        sclGestiegen = 0;
        imTransfer = true;
        angesprochen = false;
        geschrieben = false;
        teilerGeschrieben = false;
        bit = 0;
        byteNummer = 0;
        byte = 0;
      } else if (imTransfer) {
        imTransfer = false;
        platine->letzterStopp_ = platine->zyklus();
        if (angesprochen && geschrieben) {
          // A load: a write to the PLL and multisynth registers, or one that
          // changes what CLK0 puts out (switching it on or off).
          Ladung l;
          l.zyklus = platine->zyklus();
          ausgangBerechnen(l);
          auto& ladungen = platine->ladungen_;
          const bool gleich = !ladungen.empty() && ladungen.back().ausgang == l.ausgang &&
                              ladungen.back().frequenz == l.frequenz;
          if (!gleich || teilerGeschrieben) ladungen.push_back(l);
        }
      }
    } else if (imTransfer && !scl && neuScl) {
      // SCL rises: a bit is read (the ninth is the acknowledge).
      if (bit < 8) byte = static_cast<std::uint8_t>(byte << 1 | (neuSda ? 1 : 0));
      ++bit;
    } else if (imTransfer && scl && !neuScl) {
      // SCL falls: the chip pulls SDA for the acknowledge after eight bits
      // and lets go after the ninth.
      if (bit == 8) {
        if (byteNummer == 0) {
          angesprochen = (byte >> 1) == kSi5351Adresse && !(byte & 1u);
        } else if (angesprochen && byteNummer == 1) {
          zeiger = byte;
        } else if (angesprochen) {
          teilerGeschrieben = teilerGeschrieben || (zeiger >= 26 && zeiger <= 49);
          reg[zeiger++] = byte;
          geschrieben = true;
        }
        chipZieht = angesprochen;
      } else if (bit == 9) {
        chipZieht = false;
        bit = 0;
        byte = 0;
        ++byteNummer;
      }
      neuSda = sdaVomMaster && !chipZieht;
    }
    sda = neuSda;
    scl = neuScl;
    avr_raise_irq(sdaPin, sda);
    avr_raise_irq(sclPin, scl);
  }
};

namespace {

void ad985xPin(avr_irq_t*, std::uint32_t wert, void* param) {
  auto* bezug = static_cast<std::pair<Platine::Ad985x*, int>*>(param);
  bezug->first->flanke(bezug->second, wert != 0);
}

void si5351Richtung(avr_irq_t*, std::uint32_t wert, void* param) {
  static_cast<Platine::Si5351*>(param)->richtung(static_cast<std::uint8_t>(wert));
}

}  // namespace

Platine::Platine(const std::string& elf, Chip chip, const std::string& mcu) : chip_(chip) {
  avr_global_logger_set(bericht);
  elf_firmware_t firmware{};
  if (elf_read_firmware(elf.c_str(), &firmware) != 0) {
    throw std::runtime_error("cannot read firmware " + elf);
  }
  avr_ = avr_make_mcu_by_name(mcu.c_str());
  if (avr_ == nullptr) throw std::runtime_error("simavr has no " + mcu);
  avr_init(avr_);
  avr_->log = 0;
  firmware.frequency = static_cast<std::uint32_t>(kTakt);
  avr_load_firmware(avr_, &firmware);
  avr_->frequency = static_cast<std::uint32_t>(kTakt);
  // The image is in the simulated flash now.
  std::free(firmware.flash);
  std::free(firmware.eeprom);
  std::free(firmware.fuse);
  std::free(firmware.lockbits);
#if ELF_SYMBOLS
  // The symbols stay while the processor runs: simavr's trace may point into them.
  symbole_.assign(firmware.symbol, firmware.symbol + firmware.symbolcount);
  std::free(firmware.symbol);
#endif

  setzen(pin(avr_, 'D', kRxd), true);
  if (chip == Chip::si5351) {
    si5351_ = std::make_unique<Si5351>();
    si5351_->platine = this;
    si5351_->sdaPin = pin(avr_, 'C', 4);
    si5351_->sclPin = pin(avr_, 'C', 5);
    setzen(si5351_->sdaPin, true);
    setzen(si5351_->sclPin, true);
    avr_irq_register_notify(pin(avr_, 'C', IOPORT_IRQ_DIRECTION_ALL), si5351Richtung, si5351_.get());
  } else {
    ad985x_ = std::make_unique<Ad985x>();
    ad985x_->platine = this;
    for (int i = 0; i < 4; ++i) {
      ad985x_->bezuege[i] = {ad985x_.get(), i};
      avr_irq_register_notify(pin(avr_, 'B', i), ad985xPin, &ad985x_->bezuege[i]);
    }
  }
  eepromStand_ = eeprom();
}

Platine::~Platine() {
  // simavr frees the processor's memories and peripherals, the processor is ours.
  avr_terminate(avr_);
  std::free(avr_);
  for (void* symbol : symbole_) std::free(symbol);
}

std::uint64_t Platine::zyklus() const { return avr_->cycle; }

void Platine::linie(std::uint64_t zyklus, bool pegel) {
  if (!flanken_.empty() && flanken_.back().zyklus == zyklus) {
    flanken_.back().pegel = pegel;
  } else {
    flanken_.push_back({zyklus, pegel});
  }
}

std::uint64_t Platine::senden(const std::vector<std::uint8_t>& bytes, double baud) {
  std::uint64_t start = std::max(frei_, zyklus());
  const double proBit = kTakt / baud;
  for (std::uint8_t b : bytes) {
    // start bit, eight data bits least significant first, stop bit
    const std::uint16_t rahmen = static_cast<std::uint16_t>(b << 1 | 1u << 9);
    for (int k = 0; k < 10; ++k) {
      linie(start + static_cast<std::uint64_t>(std::llround(k * proBit)), (rahmen >> k) & 1u);
    }
    start += static_cast<std::uint64_t>(std::llround(10 * proBit));
  }
  frei_ = start;
  return frei_;
}

void Platine::ruhen(double sekunden) { frei_ = std::max(frei_, zyklus()) + zyklen(sekunden); }

void Platine::tiefPuls(double sekunden) {
  const std::uint64_t start = std::max(frei_, zyklus());
  linie(start, false);
  frei_ = start + std::max<std::uint64_t>(1, zyklen(sekunden));
  linie(frei_, true);
}

void Platine::tiefPulsBei(std::uint64_t zyklus, double sekunden) {
  if (flanken_.empty() || zyklus <= flanken_.back().zyklus || !flanken_.back().pegel) {
    throw std::logic_error("a pulse goes where the line is high after its last edge");
  }
  linie(zyklus, false);
  linie(zyklus + std::max<std::uint64_t>(1, zyklen(sekunden)), true);
}

void Platine::laufenBis(std::uint64_t ziel) {
  avr_irq_t* rxd = pin(avr_, 'D', kRxd);
  while (avr_->cycle < ziel) {
    while (!flanken_.empty() && flanken_.front().zyklus <= avr_->cycle) {
      avr_raise_irq(rxd, flanken_.front().pegel);
      flanken_.pop_front();
    }
    if (avr_->cycle >= naechsteEepromPruefung_) eepromPruefen();
    const int zustand = avr_run(avr_);
    if (zustand == cpu_Done || zustand == cpu_Crashed) {
      throw std::runtime_error("the firmware stopped the simulated processor");
    }
  }
}

void Platine::reset() {
  avr_reset(avr_);
  // The pins read what the line and the bus hold, as after power-up.
  bool rxdPegel = true;
  if (!flanken_.empty()) rxdPegel = !flanken_.front().pegel;
  setzen(pin(avr_, 'D', kRxd), rxdPegel);
  if (si5351_) {
    si5351_->sclHochAb = 0;  // the reset dropped simavr's timers
    si5351_->richtung(0);
  }
}

void Platine::sclAnstieg(double sekunden) {
  if (si5351_) si5351_->anstieg = zyklen(sekunden);
}

Platine::SclZeiten Platine::sclZeiten() const {
  if (!si5351_) return {};
  return {si5351_->kuerzestesTief, si5351_->kuerzestesHoch, si5351_->kuerzesterTakt};
}

std::vector<std::uint8_t> Platine::eeprom() const {
  std::vector<std::uint8_t> inhalt(kEepromGelesen);
  avr_eeprom_desc_t beschreibung{inhalt.data(), 0, static_cast<std::uint32_t>(inhalt.size())};
  avr_ioctl(avr_, AVR_IOCTL_EEPROM_GET, &beschreibung);
  return inhalt;
}

void Platine::eepromPruefen() {
  naechsteEepromPruefung_ = avr_->cycle + zyklen(100e-6);
  auto jetzt = eeprom();
  if (jetzt != eepromStand_) {
    eepromAenderungen_.push_back(avr_->cycle);
    eepromStand_ = std::move(jetzt);
  }
}
