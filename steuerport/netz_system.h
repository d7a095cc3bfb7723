// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few socket calls in which POSIX and Winsock differ, for the flow of
// listening and accepting they share (netz_lauschen.cpp); posix/netz.cpp and
// winsock/netz.cpp implement them. Only the socket headers differ beyond.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <string>

#include "steuerport/netz.h"

namespace netzSystem {

// The error of the last failed call, errno or WSAGetLastError().
int fehler();
// The sockets can be used (Winsock is started); false with no error code.
bool bereit();
// A new stream socket of familie: non-blocking, not inherited.
Socket neu(int familie);
// Before bind: the port can be taken again while old connections wait
// (POSIX), no other program can take it meanwhile (Windows); IPv6 only for
// an IPv6 socket.
void vorbereiten(Socket s, bool v6);
bool binden(Socket s, const sockaddr* adresse, int laenge);
bool lauschen(Socket s, int warteschlange);
// The next waiting connection, kKeinSocket when none was taken.
Socket annehmen(Socket lauscher);
// The zone of a link-local address: an interface's number (or name).
unsigned long zone(const std::string& text);

// What the error codes mean for the operator.
NetzGrund socketGrund(int fehler);
NetzGrund bindGrund(int fehler);
bool portBelauscht(int fehler);  // listen: another socket listens on the port
bool erschoepft(int fehler);     // out of descriptors or memory

}  // namespace netzSystem
