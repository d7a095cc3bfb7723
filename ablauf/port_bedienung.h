// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class Bedienfeld;
class Sendeleitung;
class Sitzung;

// The port as the operator sees it: the window's display of its state and
// one line on standard error whenever a chosen port is not open or comes
// back, and a new device put behind a COM port while the program runs.
class PortBedienung {
 public:
  // Runs a call later on the window's thread, as its event loop or message
  // queue gets to it: the line reports a lost or returned port from a
  // thread of its own.
  using ImFenster = std::function<void(std::function<void()>)>;

  PortBedienung(Sendeleitung& leitung, Sitzung& sitzung, Bedienfeld& fenster,
                ImFenster imFenster);
  ~PortBedienung();
  PortBedienung(const PortBedienung&) = delete;
  PortBedienung& operator=(const PortBedienung&) = delete;

  // After start-up: shows the port's state, saying it on standard error
  // only when a chosen port is not open; from then on every change.
  void starten();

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

  Sendeleitung& leitung_;
  Sitzung& sitzung_;
  Bedienfeld& fenster_;
  ImFenster imFenster_;
};
