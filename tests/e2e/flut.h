// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Hostile load on the control port: clients that send one line over and
// over, as fast as the server takes it, and never read an answer. A
// connection the server closes is opened again at once. Stops when it goes.
class Flut {
 public:
  Flut(int port, std::string zeile, int kunden = 1);
  ~Flut();
  Flut(const Flut&) = delete;
  Flut& operator=(const Flut&) = delete;

  // Bytes of commands the server has taken so far.
  long long gesendet() const { return gesendet_; }

 private:
  void fluten(int port, const std::string& block);

  std::atomic<bool> aus_{false};
  std::atomic<long long> gesendet_{0};
  std::vector<std::thread> faeden_;
};

// An honest client beside it: asks f every abstand, anzahl times, on one
// connection, and gives each wait for the answer in milliseconds; a wrong
// answer or none within frist is counted as frist and ends the asking.
// richtig counts the answers that were frequencies.
std::vector<double> abfragen(int port, int anzahl, std::chrono::milliseconds abstand,
                             std::chrono::milliseconds frist, int& richtig);
