// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/bilder.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

// Supplies the program's icon from embedded PNG drawings through a Qt icon engine. Painting goes
// through pixmap, which picks one drawing, reads it with bildLesen on first use, keeps it, and
// scales it down where it is too large.
constexpr std::array<int, 4> kSymbolGroessen{32, 48, 64, 256};

class Programmsymbol final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
    // The smallest drawing that covers the size, else the largest; scaled
    // down to it as Qt's own icons are.
    std::size_t i = 0;
    // A 40x40 request passes 32 and stops at 48; 300x300 ends at 256, the last index.
    while (i + 1 < kSymbolGroessen.size() &&
           (kSymbolGroessen[i] < groesse.width() || kSymbolGroessen[i] < groesse.height())) {
      ++i;
    }
    QPixmap& bild = gelesen_[i];
    // A failed read leaves the entry null, so the next request tries again.
    if (bild.isNull()) {
      bild = QPixmap::fromImage(bildLesen(
          QStringLiteral(":/qwirp-%1.png").arg(kSymbolGroessen[i]), "PNG"));
    }
    // Nothing is enlarged: a 300x300 request gets the 256-pixel drawing as it is.
    if (bild.width() <= groesse.width() && bild.height() <= groesse.height()) return bild;
    return bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
    maler->drawPixmap(rechteck, pixmap(rechteck.size(), modus, zustand));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> groessen;
    for (int g : kSymbolGroessen) groessen << QSize(g, g);
    return groessen;
  }

  // The copy takes along the drawings already read.
  QIconEngine* clone() const override { return new Programmsymbol(*this); }

 private:
  std::array<QPixmap, kSymbolGroessen.size()> gelesen_;
};

}  // namespace

QImage bildLesen(const QString& pfad, const char* format) {
  QImageReader leser(pfad, format);
  leser.setAutoDetectImageFormat(false);
  return leser.read();
}

QIcon programmsymbol() { return QIcon(new Programmsymbol); }
