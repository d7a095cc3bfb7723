// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rigctl_adresse.h"

#include <QHostAddress>

namespace {

// rigctld's default port; loopback unless the user names another address.
constexpr quint16 kRigctldPort = 4532;

}  // namespace

std::optional<Lauschadresse> rigctldAdresse(const QString& wert) {
  QString adresse = QStringLiteral("127.0.0.1");
  QString port = wert;
  const qsizetype doppelpunkt = wert.lastIndexOf(QLatin1Char(':'));
  if (doppelpunkt >= 0) {
    adresse = wert.left(doppelpunkt);
    port = wert.mid(doppelpunkt + 1);
    if (adresse.startsWith(QLatin1Char('[')) && adresse.endsWith(QLatin1Char(']'))) {
      adresse = adresse.mid(1, adresse.size() - 2);
      if (!adresse.contains(QLatin1Char(':'))) return std::nullopt;
    } else if (adresse.contains(QLatin1Char(':'))) {
      return std::nullopt;  // IPv6 only in brackets, so that the port is plain
    }
  }
  if (adresse == QLatin1String("localhost")) adresse = QStringLiteral("127.0.0.1");
  QHostAddress ip;
  if (!ip.setAddress(adresse)) return std::nullopt;
  Lauschadresse ziel;
  ziel.adresse = ip.toString();
  if (wert.isEmpty()) {
    ziel.port = kRigctldPort;
    return ziel;
  }
  // Digits only: QString::toUInt would also take a sign and blanks.
  if (port.isEmpty()) return std::nullopt;
  uint p = 0;
  for (const QChar c : port) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    p = p * 10 + static_cast<uint>(c.unicode() - u'0');
    if (p > 65535) return std::nullopt;
  }
  if (p == 0) return std::nullopt;
  ziel.port = static_cast<quint16>(p);
  return ziel;
}
