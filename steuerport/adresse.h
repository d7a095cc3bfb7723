// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// rigctld's port, on 127.0.0.1 unless another address is named.
inline constexpr std::uint16_t kRigctldPort = 4532;

// Where the control port listens: the address in its one written form, and
// the port.
struct Lauschadresse {
  std::string adresse;
  std::uint16_t port = 0;
  bool operator==(const Lauschadresse&) const = default;
};

// The value of --rigctld: empty (127.0.0.1:4532), PORT, ADDRESS:PORT or
// [IPv6]:PORT, "localhost" standing for 127.0.0.1; nullopt for anything else.
// The address comes back as ipText writes it, so that two ways of naming one
// address compare equal.
std::optional<Lauschadresse> rigctldAdresse(std::string_view wert);

// "host:port" as --rigctld takes it, IPv6 in brackets.
std::string zielText(const Lauschadresse& ziel);

// The any-address of either family, 0.0.0.0 or :: : every network of the
// machine.
bool ueberall(const Lauschadresse& ziel);

// An IP address as its bytes.
struct IpAdresse {
  bool v6 = false;
  std::array<std::uint8_t, 16> bytes{};  // an IPv4 address in the first four
  std::string zone;                      // IPv6 only: what follows '%', a name or number
};

// The forms Qt's QHostAddress took, which the program read with before:
// IPv4 as inet_aton reads it (one to four parts, each decimal, octal with a
// leading 0 or hexadecimal with 0x; the last part fills the remaining
// bytes), IPv6 as RFC 4291 writes it (at most one "::", an IPv4 address as
// the last two groups, a zone after '%'); blanks around it are dropped.
std::optional<IpAdresse> ipAdresse(std::string_view text);

// The address as Qt wrote it: IPv4 dotted decimal; IPv6 in lower-case
// groups without leading zeros, the longest run of two or more zero groups
// (the first of equal ones) as "::", an IPv4 address in the last two groups
// of ::ffff:0:0/96 and of ::/96 (but :: and ::1) dotted; then '%' and the
// zone.
std::string ipText(const IpAdresse& ip);
