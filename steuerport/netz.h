// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "steuerport/adresse.h"
#include "steuerport/socket.h"
#include "texte/meldung.h"

// The socket calls of the control port, one interface for every platform:
// posix/ implements it on BSD sockets, winsock/ on Winsock 2. Every socket
// it hands out is non-blocking and is not passed on to child processes.

// Why a socket cannot listen.
enum class NetzGrund {
  adresseBelegt,           // bind: the address and port are taken
  portBelauscht,           // listen: another socket listens on the port
  adresseGeschuetzt,       // bind: no permission (a port below 1024)
  adresseNichtVerfuegbar,  // bind: not an address of this machine
  nichtUnterstuetzt,       // bind: not possible so (a link-local address without its zone)
  protokollFehlt,          // socket: no such protocol on this machine (no IPv6)
  keineMittel,             // socket: out of descriptors or memory
  unbekannt,
};

// The reason in words; the words are Qt's, which the program printed in either
// language while its server was QTcpServer.
Meldung grundMeldung(NetzGrund grund);

// A socket listening at ziel (IPv6 only for an IPv6 address); kKeinSocket
// with the reason in grund.
Socket netzLauschen(const Lauschadresse& ziel, NetzGrund& grund);

// The next connection waiting at lauscher, set up as netzEinrichten does;
// kKeinSocket when none is waiting or it could not be taken. erschoepft is
// set when none can be taken until a socket is closed (out of descriptors
// or memory): the listening socket stays ready meanwhile.
Socket netzAnnehmen(Socket lauscher, bool& erschoepft);

// Sets a connected socket up for the control port: non-blocking, and
// without Nagle's delay (answers are short, and Nagle would hold one back
// until the client acknowledges the one before).
void netzEinrichten(Socket s);

// One read: the count of bytes read, 0 when the client has hung up or the
// connection is broken, -1 when there is nothing to read now.
std::ptrdiff_t netzLesen(Socket s, char* puffer, std::size_t groesse);

// What of text the socket took now (0 when its buffer is full); nullopt when
// the connection is broken.
std::optional<std::size_t> netzSenden(Socket s, std::string_view text);

void netzSchliessen(Socket s);

// A socket to wait for, and what it was found ready for.
struct Wartepunkt {
  Socket socket = kKeinSocket;
  bool lesen = false;
  bool schreiben = false;
  bool lesbar = false;  // also an error or the end of the connection
  bool schreibbar = false;
};

// Waits up to millisekunden (-1: without end) until one of punkte is ready
// and fills in lesbar and schreibbar; false when the wait itself failed.
bool netzWarten(std::vector<Wartepunkt>& punkte, int millisekunden);
