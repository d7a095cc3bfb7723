// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spaete_symbole.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Stands for a style icon until it is needed, then asks the style for it.
class SpaetesSymbol : public QIconEngine {
 public:
  SpaetesSymbol(const QStyle* stil, QStyle::StandardPixmap art, const QWidget* widget)
      : stil_(stil), art_(art), widget_(const_cast<QWidget*>(widget)) {}

  void paint(QPainter* maler, const QRect& feld, QIcon::Mode modus, QIcon::State zustand) override {
    symbol().paint(maler, feld, Qt::AlignCenter, modus, zustand);
  }
  QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
    return symbol().pixmap(groesse, modus, zustand);
  }
  QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
    return symbol().actualSize(groesse, modus, zustand);
  }
  QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override {
    return symbol().availableSizes(modus, zustand);
  }
  QIconEngine* clone() const override { return new SpaetesSymbol(*this); }
  QString key() const override { return QStringLiteral("vfo-spaetes-symbol"); }

 private:
  const QIcon& symbol() {
    if (!geladen_) {
      symbol_ = stil_->standardIcon(art_, nullptr, widget_);
      geladen_ = true;
    }
    return symbol_;
  }

  const QStyle* stil_;
  QStyle::StandardPixmap art_;
  QPointer<QWidget> widget_;
  QIcon symbol_;
  bool geladen_ = false;
};

}  // namespace

QIcon SpaeteSymbole::standardIcon(StandardPixmap art, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (option) return QProxyStyle::standardIcon(art, option, widget);
  return QIcon(new SpaetesSymbol(baseStyle(), art, widget));
}
