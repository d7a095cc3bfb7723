// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>

// A client of the control port: one TCP connection to 127.0.0.1 or ::1.
class TcpKunde {
 public:
  // Connects, trying again for up to frist while the server is not yet there.
  explicit TcpKunde(int port, std::chrono::milliseconds frist = std::chrono::seconds(10),
                    const std::string& adresse = "127.0.0.1");
  ~TcpKunde();
  TcpKunde(const TcpKunde&) = delete;
  TcpKunde& operator=(const TcpKunde&) = delete;

  bool verbunden() const { return fd_ >= 0; }
  // Writes everything; false when the server has closed the connection.
  bool senden(const std::string& text);
  // The next line without its line end; nullopt on timeout or end of connection.
  std::optional<std::string> zeile(std::chrono::milliseconds frist = std::chrono::seconds(5));
  // A line, then that many lines' answer, joined with their line ends.
  std::string frage(const std::string& zeile, int antwortZeilen = 1);
  // True when the server closes the connection within frist (nothing more to read).
  bool geschlossen(std::chrono::milliseconds frist = std::chrono::seconds(5));

 private:
  int fd_ = -1;
  std::string gelesen_;
};

// A socket listening on 127.0.0.1 on a port the system picks; the port is
// taken for as long as it lives.
class Lauscher {
 public:
  Lauscher();
  ~Lauscher();
  Lauscher(const Lauscher&) = delete;
  Lauscher& operator=(const Lauscher&) = delete;

  int fd() const { return fd_; }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// A port on 127.0.0.1 that no one listens on right now.
int freierPort();

// Waits up to frist until something on this machine listens on port (IPv4 or
// IPv6), without connecting to it: for clients that do not try again.
bool lauschtBinnen(int port, std::chrono::milliseconds frist = std::chrono::seconds(10));
