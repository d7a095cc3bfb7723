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

// Only the receiver of the speed last heard works in step with the line:
// at 57600 bit/s an edge may follow the last after 278 cycles, interrupt
// included, and one receiver at fixed addresses fits in that, four do not.
// When it found no message in a stretch of traffic, the other three read the
// stretch afterwards, while the line rests, in its place; the one that finds
// messages in it takes over. So a change of speed costs no message, only the
// 3 ms of rest before its word applies.
static Empfaenger akt;
static Geschwindigkeit aktG;
static uint8_t aktiv;       // index of its speed
static bool aktivGefunden;  // it found a message since the last rest

#define PROTOKOLL_GROESSE 64u  // a whole message has at most 50 edges
static uint16_t protokoll[PROTOKOLL_GROESSE];
static uint8_t protokollLaenge;
static bool protokollNachRuhe;  // it began with the line at rest
static bool protokollVoll;      // edges beyond it went unrecorded

static uint8_t linie = 1;  // level after the last edge
static uint32_t seitFlanke;
static uint8_t ruheStufe;  // 0: busy, 1: rested, 2: rested long
static uint16_t zuletzt;
static uint32_t neuesWort;
static bool wortDa;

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
    akt.synchron = true;
    akt.anzahl = 0;
  }
}

static void nachrichtByte(uint8_t b, bool gut) {
  if (!gut) {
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
    // Out of step: a byte was lost or added.
    akt.synchron = false;
    akt.verlaufLaenge = 0;
    return;
  }
  neuesWort = (uint32_t)akt.wort[0] | (uint32_t)akt.wort[1] << 8 | (uint32_t)akt.wort[2] << 16 |
              (uint32_t)akt.wort[3] << 24;
  wortDa = true;
}

// Judges the byte at the middle of its stop bit. Once per byte, so out of
// line; the test whether it is due is inline, as it runs for every edge.
static void __attribute__((noinline)) zeichenEnde(void) {
  const bool gut = akt.zustand == IM_ZEICHEN && (akt.zellen & 0x200u);
  akt.zustand = WARTET;
  nachrichtByte((uint8_t)(akt.zellen >> 1), gut);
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
      return;
    }
    const int16_t abstand = (int16_t)(ab - aktG.grenzen[k]);
    if (abstand > (int16_t)aktG.toleranz || abstand < -(int16_t)aktG.toleranz) {
      akt.zustand = GESTOERT;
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

// Reads the stretch at the other speeds. The first that finds a message
// takes over; its newest word applies when the stretch was recorded whole
// (a part would give an old word for the newest).
static void __attribute__((noinline)) nachlesen(bool anwenden) {
  const Empfaenger gerettet = akt;
  const uint32_t bisher = neuesWort;
  const bool bisherDa = wortDa;
  for (uint8_t s = 0; s < ANZAHL_GESCHWINDIGKEITEN; ++s) {
    if (s == aktiv) continue;
    aktG = kGeschwindigkeiten[s];
    akt.zustand = WARTET;
    akt.synchron = true;
    akt.vierVorRuhe = false;
    akt.anzahl = 0;
    akt.verlaufLaenge = 0;
    wortDa = false;
    uint8_t vorher = 1;  // the line rests high before the stretch
    for (uint8_t i = 0; i < protokollLaenge; ++i) {
      const uint8_t pegel = protokoll[i] & 1u;
      flanke(protokoll[i], pegel == vorher);
      vorher = pegel;
    }
    zeichenBis((protokoll[protokollLaenge - 1u] & ~1u) + aktG.stoppMitte);
    if (wortDa) {
      aktiv = s;
      wortDa = anwenden;
      return;
    }
  }
  aktG = kGeschwindigkeiten[aktiv];
  akt = gerettet;
  neuesWort = bisher;
  wortDa = bisherDa;
}

static void __attribute__((noinline)) ruheBeginnt(bool lang) {
  if (!lang && !aktivGefunden && protokollLaenge > 0 && protokollNachRuhe) nachlesen(!protokollVoll);
  ruhe(lang);
  if (lang) return;
  protokollLaenge = 0;
  protokollVoll = false;
  protokollNachRuhe = true;
  aktivGefunden = false;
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
  zuletzt = TCNT1;
}

// The edges from the ring up to kopf; returns the last one. Out of line, so
// that the passes of the main loop without an edge stay short.
static uint16_t __attribute__((noinline)) flankenAbarbeiten(uint8_t kopf) {
  uint8_t schwanz = ringSchwanz;
  uint16_t eintrag;
  do {
    eintrag = ring[schwanz];
    const uint8_t neu = (uint8_t)(eintrag & 1u);
    flanke(eintrag, neu == linie);  // the same level twice: two edges too close to tell apart
    linie = neu;
    if (protokollLaenge < PROTOKOLL_GROESSE) {
      protokoll[protokollLaenge++] = eintrag;
    } else {
      protokollVoll = true;
    }
    schwanz = (uint8_t)((schwanz + 1u) & (RING_GROESSE - 1u));
  } while (schwanz != kopf);
  ringSchwanz = schwanz;
  return eintrag & ~1u;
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
  }
  zeichenBis(jetzt);
  if (wortDa) aktivGefunden = true;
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
