// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class Bedienfeld;
class Sendeleitung;
class Sitzung;

// The port as the operator sees it: the window's display of its state and
// one line on standard error whenever a chosen port is not open or comes
// back, a new device put behind a COM port while the program runs, and the
// port and speed the operator chooses: set up at the next start, which the
// lamp and standard error then say, or at once where the operator asked for
// that (Extras, kept in vfo.conf).
class PortBedienung {
 public:
  // Runs a call later on the window's thread, as its event loop or message
  // queue gets to it: the line reports a lost or returned port from a
  // thread of its own.
  using ImFenster = std::function<void(std::function<void()>)>;

  // sofort: a port or speed chosen is set up at once, as vfo.conf has it.
  PortBedienung(Sendeleitung& leitung, Sitzung& sitzung, Bedienfeld& fenster,
                ImFenster imFenster, bool sofort = false);
  ~PortBedienung();
  PortBedienung(const PortBedienung&) = delete;
  PortBedienung& operator=(const PortBedienung&) = delete;

  // After start-up: shows the port's state, saying it on standard error
  // only when a chosen port is not open; from then on every change, and
  // every port or speed chosen.
  void starten();

  bool sofort() const { return sofort_; }
  // The operator's "at once": kept in vfo.conf (Fehler when it cannot be);
  // switched on, a choice waiting for the next start is set up now.
  void sofortSchalten(bool an);

  // Puts pfad behind COM<index + 1>. When that is the port in use, the
  // port moves to the new device at once, its state is shown and said, and
  // the dial's message goes out again.
  void geraetZuordnen(int index, const std::string& pfad);

  // The device chooser's OK, in either window: the device the name typed or
  // picked stands for (geraetName) is kept in ports.ini and then put behind
  // COM<index + 1> as geraetZuordnen does. A name that is no device, or a
  // ports.ini that cannot be written, raises Fehler and changes nothing.
  void geraetWaehlen(int index, const std::string& eingabe);

 private:
  void zeigen(bool melden);
  // A port or speed chosen: set up at once, or said to wait for the next start.
  void gewaehlt();
  // The chosen port and speed set up, shown, and the dial's message sent there.
  void uebernehmen();

  Sendeleitung& leitung_;
  Sitzung& sitzung_;
  Bedienfeld& fenster_;
  ImFenster imFenster_;
  bool sofort_;
};
