// SPDX-License-Identifier: GPL-3.0-or-later
#include "empfang.h"

#include <avr/interrupt.h>
#include <avr/io.h>

// ---- Edges, time-stamped by the pin-change interrupt -------------------

// 128 edges: more than arrive at 57600 bit/s, messages back to back, while
// the Si5351 is loaded and the backlog worked off. Each entry is the time in
// ticks with bit 0 replaced by the line's new level.
#define RING_GROESSE 128u
static volatile uint16_t ring[RING_GROESSE];
static volatile uint8_t ringKopf;
static volatile uint8_t ringSchwanz;
static volatile bool ringVoll;

ISR(PCINT2_vect) {
  const uint16_t t = TCNT1;
  const uint8_t pegel = PIND & _BV(PD0);
  const uint8_t k = ringKopf;
  ring[k] = (t & ~1u) | pegel;
  const uint8_t naechster = (uint8_t)((k + 1u) & (RING_GROESSE - 1u));
  if (naechster == ringSchwanz) {
    ringVoll = true;
  } else {
    ringKopf = naechster;
  }
}

// ---- Bytes and messages from the edges, at one speed ---------------------

#define TICKS(bits, baud) \
  ((uint16_t)(((uint32_t)(bits) * 2u * EMPFANG_TICKS_PRO_SEKUNDE + (baud)) / (2u * (baud))))

typedef struct {
  uint16_t stoppMitte;  // the middle of the stop bit after the start edge, where a byte is judged
  uint16_t kehrwert;    // 65536 / bit time, to find the bit boundary nearest to an edge
  uint16_t toleranz;    // an edge counts as a bit boundary within a quarter bit of one
  uint16_t grenzen[10]; // where each bit begins (0: start bit, 1..8: data, 9: stop)
} Geschwindigkeit;

#define GESCHWINDIGKEIT(baud)                                                                  \
  {(uint16_t)((19u * EMPFANG_TICKS_PRO_SEKUNDE + (baud)) / (2u * (baud))),                     \
   (uint16_t)((65536UL * (baud) + EMPFANG_TICKS_PRO_SEKUNDE / 2u) / EMPFANG_TICKS_PRO_SEKUNDE), \
   TICKS(1, 4u * (baud)),                                                                      \
   {TICKS(0, baud), TICKS(1, baud), TICKS(2, baud), TICKS(3, baud), TICKS(4, baud),            \
    TICKS(5, baud), TICKS(6, baud), TICKS(7, baud), TICKS(8, baud), TICKS(9, baud)}}

#define ANZAHL_GESCHWINDIGKEITEN 4u
static const Geschwindigkeit kGeschwindigkeiten[ANZAHL_GESCHWINDIGKEITEN] = {
    GESCHWINDIGKEIT(9600UL), GESCHWINDIGKEIT(19200UL), GESCHWINDIGKEIT(38400UL),
    GESCHWINDIGKEIT(57600UL)};

// Bit cells from k on: an edge on boundary k flips the level of all of them.
static const uint16_t kAb[10] = {0xFFFFu, 0xFFFEu, 0xFFFCu, 0xFFF8u, 0xFFF0u,
                                 0xFFE0u, 0xFFC0u, 0xFF80u, 0xFF00u, 0xFE00u};

// The line has rested between messages once it stayed high this long; the
// program pauses so long inside a message at most between its word and its
// 'P' (see vierVorRuhe).
#define RUHE_TICKS (3u * EMPFANG_TICKS_PRO_SEKUNDE / 1000u)
// After this long even four pending word bytes are stale.
#define LANGE_RUHE_TICKS (100u * EMPFANG_TICKS_PRO_SEKUNDE / 1000u)

#define BEFEHL_P 0x50u

enum { WARTET, IM_ZEICHEN, GESTOERT };

typedef struct {
  // the byte being received
  uint8_t zustand;
  uint8_t grenze;   // the boundary of the last edge
  uint16_t t0;      // start edge
  uint16_t ende;    // t0 + the middle of the stop bit
  uint16_t zellen;  // bit k: level of bit cell k
  // the message being assembled
  bool synchron;     // the next byte is a message's first, or continues one
  bool vierVorRuhe;  // four word bytes, then the line rested: 'P' may still come
  uint8_t anzahl;
  uint8_t wort[4];
  // out of step: the last bytes without a fault, newest last
  uint8_t verlaufLaenge;
  uint8_t verlauf[15];
} Empfaenger;

// Only the receiver of one speed works in step with the line: at 57600 bit/s
// an edge may follow the last after 278 cycles, interrupt included, and one
// receiver at fixed addresses fits in that, four do not. Which speed is on
// the line shows in its shortest pulse: the 'P' that ends every message has
// pulses of one bit, and every other pulse is a whole number of bits. So the
// receiver changes to the speed of the shortest pulse in a stretch of
// traffic as soon as that pulse is too short for its own speed, or as soon
// as it fails on a byte and the pulse fits a slower one; it then reads the
// stretch again from the edges kept since the rest. The first message at a
// new speed applies as it ends, and so does every one after it. The pulses
// are measured only when a byte ends or fails before the first message of
// a stretch, not at every edge: the edges of a 'P' come one bit apart.
static Empfaenger akt;
static Geschwindigkeit aktG;
static uint8_t aktiv;       // index of its speed
static bool aktivGefunden;  // it found a message since the last rest
static bool aktivGestoert;  // it failed on a byte since the last rest or change
static uint16_t kuerzeste;  // the shortest pulse among the edges kept, in ticks
static uint8_t gemessen;    // how many of the edges kept it has seen
static bool tempoFrage;     // a byte ended or failed: is the speed still right?

#define PROTOKOLL_GROESSE 64u  // a whole message has at most 50 edges
static uint16_t protokoll[PROTOKOLL_GROESSE];
static uint8_t protokollLaenge;
static bool protokollNachRuhe;  // it began with the line at rest
static bool protokollVoll;      // edges beyond it went unrecorded
static uint8_t protokollVorher; // the line's level before its first edge

static uint8_t linie = 1;  // level after the last edge
static uint32_t seitFlanke;
static uint8_t ruheStufe;  // 0: busy, 1: rested, 2: rested long
static uint16_t zuletzt;
static uint32_t neuesWort;
static bool wortDa;

static void gestoert(void) {
  aktivGestoert = true;
  tempoFrage = true;
}

static void wortFertig(const uint8_t* w) {
  neuesWort = (uint32_t)w[0] | (uint32_t)w[1] << 8 | (uint32_t)w[2] << 16 | (uint32_t)w[3] << 24;
  wortDa = true;
  aktivGefunden = true;
}

// Out of step in a run of messages without a rest (a held-down key): every
// message ends in 'P', so 'P' comes back every five bytes. When in the last
// fifteen bytes it does so in one place only, that place is the end of a
// message; a word byte that is 0x50 in three messages running makes a second
// place, and then nothing is trusted until the line rests.
static void wiederfinden(uint8_t b) {
  if (akt.verlaufLaenge < sizeof akt.verlauf) {
    akt.verlauf[akt.verlaufLaenge++] = b;
  } else {
    for (uint8_t i = 1; i < sizeof akt.verlauf; ++i) akt.verlauf[i - 1] = akt.verlauf[i];
    akt.verlauf[sizeof akt.verlauf - 1] = b;
  }
  if (akt.verlaufLaenge < sizeof akt.verlauf || b != BEFEHL_P) return;
  for (uint8_t r = 1; r < 5; ++r) {
    if (akt.verlauf[14 - r] == BEFEHL_P && akt.verlauf[9 - r] == BEFEHL_P && akt.verlauf[4 - r] == BEFEHL_P) {
      return;
    }
  }
  if (akt.verlauf[9] == BEFEHL_P && akt.verlauf[4] == BEFEHL_P) {
    // In step again; the message that showed it is whole.
    akt.synchron = true;
    akt.anzahl = 0;
    wortFertig(&akt.verlauf[10]);
  }
}

static void nachrichtByte(uint8_t b, bool gut) {
  if (!gut) {
    gestoert();
    akt.synchron = false;
    akt.vierVorRuhe = false;
    akt.anzahl = 0;
    akt.verlaufLaenge = 0;
    return;
  }
  if (!akt.synchron) {
    wiederfinden(b);
    return;
  }
  if (akt.vierVorRuhe) {
    // After the pause: either the late 'P' of those four, or a new message.
    akt.vierVorRuhe = false;
    if (b != BEFEHL_P) akt.anzahl = 0;
  }
  if (akt.anzahl < 4) {
    akt.wort[akt.anzahl++] = b;
    return;
  }
  akt.anzahl = 0;
  if (b != BEFEHL_P) {
    // Out of step: a byte was lost or added, or the speed is wrong.
    gestoert();
    akt.synchron = false;
    akt.verlaufLaenge = 0;
    return;
  }
  wortFertig(akt.wort);
}

// Judges the byte at the middle of its stop bit. Once per byte, so out of
// line; the test whether it is due is inline, as it runs for every edge.
static void __attribute__((noinline)) zeichenEnde(void) {
  const bool gut = akt.zustand == IM_ZEICHEN && (akt.zellen & 0x200u);
  akt.zustand = WARTET;
  nachrichtByte((uint8_t)(akt.zellen >> 1), gut);
  if (!aktivGefunden) tempoFrage = true;  // the pulses of the byte may tell the speed
}

static inline void zeichenBis(uint16_t t) {
  if (akt.zustand != WARTET && (int16_t)(t - akt.ende) >= 0) zeichenEnde();
}

static inline void flanke(uint16_t eintrag, bool stoerung) {
  const uint16_t t = eintrag & ~1u;
  zeichenBis(t);
  if (akt.zustand == IM_ZEICHEN) {
    const uint16_t ab = t - akt.t0;
    const uint8_t k = (uint8_t)(((uint32_t)ab * aktG.kehrwert + 0x8000u) >> 16);
    if (stoerung || k <= akt.grenze || k > 9u) {
      akt.zustand = GESTOERT;
      tempoFrage = true;
      return;
    }
    const int16_t abstand = (int16_t)(ab - aktG.grenzen[k]);
    if (abstand > (int16_t)aktG.toleranz || abstand < -(int16_t)aktG.toleranz) {
      akt.zustand = GESTOERT;
      tempoFrage = true;
      return;
    }
    akt.grenze = k;
    akt.zellen ^= kAb[k];
  } else if (akt.zustand == WARTET && !(eintrag & 1u)) {
    akt.zustand = stoerung ? GESTOERT : IM_ZEICHEN;
    akt.t0 = t;
    akt.ende = t + aktG.stoppMitte;
    akt.grenze = 0;
    akt.zellen = 0;
  }
}

static void ruhe(bool lang) {
  akt.verlaufLaenge = 0;
  if (!lang && akt.synchron && akt.anzahl == 4) {
    akt.vierVorRuhe = true;
  } else {
    akt.synchron = true;
    akt.vierVorRuhe = false;
    akt.anzahl = 0;
  }
}

// The speed a pulse of t ticks is one bit of; a pulse of several bits gives
// a slower one, never a faster. The bounds lie between the bit times, so
// that a sender 2 % off lands on its own; 0xFF: shorter than a bit at
// 57600 (noise) or longer than one at 9600.
static uint8_t tempoZuPuls(uint16_t t) {
  if (t < TICKS(3, 4u * 57600UL)) return 0xFFu;
  if (t < TICKS(5, 4u * 57600UL)) return 3;
  if (t < TICKS(3, 2u * 38400UL)) return 2;
  if (t < TICKS(3, 2u * 19200UL)) return 1;
  if (t < TICKS(5, 4u * 9600UL)) return 0;
  return 0xFFu;
}

// Takes speed s and reads the stretch kept so far with it, as if it had
// been in step from the rest; when the stretch did not begin at a rest, out
// of step, and when it was not kept whole, from the next edge on.
static void __attribute__((noinline)) wechseln(uint8_t s) {
  aktiv = s;
  aktG = kGeschwindigkeiten[s];
  akt.zustand = WARTET;
  akt.synchron = protokollNachRuhe && !protokollVoll;
  akt.vierVorRuhe = false;
  akt.anzahl = 0;
  akt.verlaufLaenge = 0;
  aktivGestoert = false;
  if (protokollVoll) return;
  uint8_t vorher = protokollVorher;
  for (uint8_t i = 0; i < protokollLaenge; ++i) {
    const uint8_t pegel = protokoll[i] & 1u;
    flanke(protokoll[i], pegel == vorher);
    vorher = pegel;
  }
}

// Whether it changed the speed.
static bool __attribute__((noinline)) tempoPruefen(void) {
  tempoFrage = false;
  if (aktivGefunden) return false;
  // The pulses between the edges kept; the first edge ends a rest or
  // follows one not kept.
  uint8_t i = gemessen ? gemessen : 1u;
  for (; i < protokollLaenge; ++i) {
    const uint16_t vorher = protokoll[i - 1u], jetzt = protokoll[i];
    const uint16_t puls = (uint16_t)((jetzt & ~1u) - (vorher & ~1u));
    if (((vorher ^ jetzt) & 1u) && puls < kuerzeste) kuerzeste = puls;
  }
  gemessen = i;
  const uint8_t s = tempoZuPuls(kuerzeste);
  // A longer shortest pulse may just mean no one-bit pulse came yet: a
  // slower speed only once this one failed.
  if (s == 0xFFu || s == aktiv || (s < aktiv && !aktivGestoert)) return false;
  wechseln(s);
  return true;
}

static void __attribute__((noinline)) ruheBeginnt(bool lang) {
  ruhe(lang);
  if (lang) return;
  protokollLaenge = 0;
  protokollVoll = false;
  protokollNachRuhe = true;
  protokollVorher = 1;
  aktivGefunden = false;
  aktivGestoert = false;
  kuerzeste = 0xFFFFu;
  gemessen = 0;
}

void empfangStart(void) {
  aktG = kGeschwindigkeiten[aktiv];
  DDRD &= (uint8_t)~_BV(PD0);
  PORTD |= _BV(PD0);  // an open line rests high
  TCCR1A = 0;
  TCCR1B = _BV(CS11);  // F_CPU / 8
  PCMSK2 = _BV(PCINT16);
  PCIFR = _BV(PCIF2);
  PCICR = _BV(PCIE2);
  linie = PIND & _BV(PD0);
  protokollVorher = linie;
  kuerzeste = 0xFFFFu;
  zuletzt = TCNT1;
}

// The edges from the ring up to kopf; returns the last one. Out of line, so
// that the passes of the main loop without an edge stay short.
static uint16_t __attribute__((noinline)) flankenAbarbeiten(uint8_t kopf) {
  uint8_t schwanz = ringSchwanz;
  uint8_t pegel = linie;
  uint16_t t;
  do {
    const uint16_t eintrag = ring[schwanz];
    t = eintrag & ~1u;
    const uint8_t neu = (uint8_t)(eintrag & 1u);
    const bool gleich = neu == pegel;  // the same level twice: two edges too close to tell apart
    pegel = neu;
    if (!aktivGefunden) {
      if (protokollLaenge < PROTOKOLL_GROESSE) {
        protokoll[protokollLaenge++] = eintrag;
      } else {
        protokollVoll = true;
      }
    }
    flanke(eintrag, gleich);
    // A change of speed reads this edge again along with the ones kept.
    if (tempoFrage) tempoPruefen();
    schwanz = (uint8_t)((schwanz + 1u) & (RING_GROESSE - 1u));
  } while (schwanz != kopf);
  ringSchwanz = schwanz;
  linie = pegel;
  return t;
}

static void __attribute__((noinline)) verlorenMelden(void) {
  // Edges were dropped: whatever is under way is damaged, and the stretch
  // is no use to the other speeds either.
  if (akt.zustand == IM_ZEICHEN) akt.zustand = GESTOERT;
  nachrichtByte(0, false);
  protokollVoll = true;
}

bool empfangArbeiten(uint32_t* wort, uint16_t* vergangen) {
  cli();
  const uint16_t jetzt = TCNT1;
  const uint8_t kopf = ringKopf;
  const bool verloren = ringVoll;
  ringVoll = false;
  sei();

  *vergangen = (uint16_t)(jetzt - zuletzt);
  zuletzt = jetzt;
  if (verloren) verlorenMelden();
  if (ringSchwanz != kopf) {
    seitFlanke = (uint16_t)(jetzt - flankenAbarbeiten(kopf));
    ruheStufe = 0;
  } else if (seitFlanke < LANGE_RUHE_TICKS) {
    seitFlanke += *vergangen;
    // The timer wraps after 32 ms: a longer break is no pulse to measure.
    if (!linie && seitFlanke >= 0x7000u) protokollVoll = true;
  }
  zeichenBis(jetzt);
  if (tempoFrage) tempoPruefen();
  if (linie && ruheStufe == 0 && seitFlanke >= RUHE_TICKS) {
    ruheStufe = 1;
    ruheBeginnt(false);
  }
  if (linie && ruheStufe == 1 && seitFlanke >= LANGE_RUHE_TICKS) {
    ruheStufe = 2;
    ruheBeginnt(true);
  }
  if (!wortDa) return false;
  wortDa = false;
  *wort = neuesWort;
  return true;
}
