// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "funk/funkgeraet.h"
#include "steuerport/socket.h"
#include "steuerport/warteschleife.h"

// The tests' own sockets, on POSIX and on Winsock alike: clients of the
// control port, a port that is taken, a connection whose two ends the test
// holds.

// One end of a connection; closed with the object.
class TestSocket {
 public:
  TestSocket() = default;
  explicit TestSocket(Socket s) : s_(s) {}
  ~TestSocket();
  TestSocket(TestSocket&& anderer) noexcept : s_(anderer.loslassen()) {}
  TestSocket& operator=(TestSocket&& anderer) noexcept;

  bool gueltig() const { return s_ != kKeinSocket; }
  Socket socket() const { return s_; }
  // Gives the socket up without closing it.
  Socket loslassen();

  // Sends all of text, waiting as needed; false when the connection is gone.
  bool senden(std::string_view text) const;
  // What has arrived, without waiting; "" when nothing has.
  std::string jetzt() const;
  // Everything until the other end closes, waiting at most frist; ende says
  // whether the end came.
  std::string bisEnde(std::chrono::milliseconds frist, bool* ende = nullptr) const;
  // True when the other end closes within frist (what comes is dropped).
  bool geschlossen(std::chrono::milliseconds frist = std::chrono::seconds(5)) const;
  // Sends no more: the other end reads the end of the connection.
  void sendenBeenden() const;

 private:
  Socket s_ = kKeinSocket;
};

// A blocking client connected to adresse:port; not gueltig() when that fails.
TestSocket verbinden(int port, const std::string& adresse = "127.0.0.1");

// A connection over 127.0.0.1: the client's end, and the server's end set up
// by netzEinrichten for Server::annehmen. puffer > 0 makes the server
// end's send buffer and the client's receive buffer that small.
struct Verbindungspaar {
  TestSocket kunde;
  Socket server = kKeinSocket;
};
Verbindungspaar verbindungspaar(int puffer = 0);

// A socket listening on 127.0.0.1 on a port the system picks; the port is
// taken for as long as it lives.
class TestLauscher {
 public:
  TestLauscher();
  int port() const { return port_; }

 private:
  TestSocket s_;
  int port_ = 0;
};

// A port on 127.0.0.1 that no one listens on right now.
int freierPort();

// Runs the loop until bis() holds, at most frist; whether it came to hold.
bool bedienen(Warteschleife& schleife, const std::function<bool()>& bis,
              std::chrono::milliseconds frist = std::chrono::seconds(20));

// The rig behind the port: a dial from 0 to 30 MHz.
class TestGeraet : public Funkgeraet {
 public:
  std::int32_t frequenz() const override { return hz; }
  Frequenzbereich bereich() const override { return {0, 30000000}; }
  void frequenzSetzen(std::int32_t neu) override { hz = neu; }
  void sendefrequenzSetzen(std::int32_t neu) override { generator = neu; }
  void skalaAusgeben() override { generator = hz; }

  std::int32_t hz = 7000000;
  std::int32_t generator = 0;  // the last frequency put on the generator beside the dial
};
