// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/zugriffstasten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "fenster/beschreibung.h"

namespace {

// The enabled, visible control whose caption's letter is `taste`.
QAbstractButton* besitzer(const QWidget* fenster, int taste) {
  const auto knoepfe = fenster->findChildren<QAbstractButton*>();
  for (QAbstractButton* knopf : knoepfe) {
    if (zugriffsbuchstabe(knopf->text().toStdString()) == taste && knopf->isEnabled() &&
        knopf->isVisible())
      return knopf;
  }
  return nullptr;
}

void ausloesen(QAbstractButton* knopf) {
  if (qobject_cast<QPushButton*>(knopf)) {
    knopf->click();
    return;
  }
  knopf->setFocus(Qt::ShortcutFocusReason);
  if (qobject_cast<QCheckBox*>(knopf)) knopf->click();
}

}  // namespace

Zugriffstasten::Zugriffstasten(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
  qApp->installEventFilter(this);
}

// Alt and Shift may be held; with Ctrl or Meta the key is no letter of ours.
// Only letters and digits can be caption letters, so function keys (the
// tuning shortcuts) pass without a look at the controls.
bool Zugriffstasten::gilt(QObject* ziel, const QKeyEvent& taste) const {
  const int k = taste.key();
  if (!((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) return false;
  const auto* widget = qobject_cast<const QWidget*>(ziel);
  constexpr Qt::KeyboardModifiers kErlaubt = Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier;
  return widget && widget->window() == fenster_ && fenster_->isActiveWindow() &&
         !qobject_cast<const QMenuBar*>(widget) && !QApplication::activePopupWidget() &&
         !(taste.modifiers() & ~kErlaubt);
}

// Qt first offers a key as ShortcutOverride; accepting it there keeps the
// mnemonic shortcuts of buttons and menu titles from firing, and the key then
// arrives as KeyPress.
bool Zugriffstasten::eventFilter(QObject* ziel, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  const auto& taste = static_cast<const QKeyEvent&>(*event);
  if (!gilt(ziel, taste)) return false;
  QAbstractButton* knopf = besitzer(fenster_, taste.key());
  if (!knopf) return false;
  event->accept();
  if (event->type() == QEvent::KeyPress) ausloesen(knopf);
  return true;
}
