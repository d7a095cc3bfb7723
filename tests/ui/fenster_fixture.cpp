// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "dialoge.h"
#include "tuning/abstimmwort.h"
#include "fenster/qt/beschriftung.h"

std::vector<Nachricht> Aufzeichnung::nachrichten() const {
  EXPECT_EQ(bytes.size() % 5, 0u) << "a message was cut short";
  std::vector<Nachricht> liste(bytes.size() / 5);
  for (std::size_t i = 0; i < liste.size(); ++i)
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(5 * i), 5, liste[i].begin());
  return liste;
}

bool SchliessenZaehler::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Close) return false;
  ++anzahl;
  event->ignore();  // a close event that is not accepted keeps the window
  return true;
}

FensterTest::FensterTest() {
  fenster.sitzung().starten(cfg);
  fenster.installEventFilter(&schliessZaehler);

  fenster.show();
  EXPECT_TRUE(aktivieren(&fenster));
  port.bytes.clear();
}

FensterTest::~FensterTest() { fenster.removeEventFilter(&schliessZaehler); }

void FensterTest::taste(int taste, Qt::KeyboardModifiers mod) {
  // Where the keyboard goes: an open menu, else the focus.
  QWidget* ziel = QApplication::activePopupWidget();
  if (!ziel) ziel = QApplication::focusWidget();
  QTest::keyClick(ziel ? ziel : &fenster, static_cast<Qt::Key>(taste), mod);
}

// Push buttons in the middle; radio items and the check box on their mark.
void FensterTest::klicken(QAbstractButton* knopf) {
  const QPoint wo = qobject_cast<QPushButton*>(knopf) ? knopf->rect().center()
                                                      : QPoint(6, knopf->height() / 2);
  QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, wo);
}

void FensterTest::menueWahl(QMenu* menue, QAction* eintrag) {
  titelWahl(menue->menuAction());
  ASSERT_TRUE(menue->isVisible());
  QTest::mouseClick(menue, Qt::LeftButton, Qt::NoModifier, menue->actionGeometry(eintrag).center());
}

void FensterTest::titelWahl(QAction* titel) {
  QMenuBar* leiste = fenster.menuBar();
  QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->actionGeometry(titel).center());
}

Nachricht FensterTest::nachrichtFuer(std::int32_t vfo) const {
  return abstimmnachricht(abstimmwort(vfo, z.Taktfrequenz));
}

std::string FensterTest::skala() const { return fenster.Label1->text().toStdString(); }

std::string FensterTest::vfo() const { return fenster.Label2->text().toStdString(); }
