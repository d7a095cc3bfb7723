// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "dialoge.h"
#include "tuning/abstimmwort.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "tuning/vorgaben.h"
#include "ui/beschriftung.h"
#include "ui/kontroll_kaestchen.h"
#include "ui/radio_gruppe.h"

std::vector<Nachricht> Aufzeichnung::nachrichten() const {
  EXPECT_EQ(bytes.size() % 5, 0u) << "a message was cut short";
  std::vector<Nachricht> liste(bytes.size() / 5);
  for (std::size_t i = 0; i < liste.size(); ++i)
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(5 * i), 5, liste[i].begin());
  return liste;
}

FensterTest::FensterTest() {
  z.Frequenz = kVorgabeFrequenz;
  z.Endfrequenz = kVorgabeEndfrequenz;
  z.Taktfrequenz = kVorgabeTaktfrequenz;
  z.Zwischenfrequenz = kVorgabeZwischenfrequenz;
  for (std::size_t b = 0; b < kBaender.size(); ++b) z.Bandfrequenz[b] = kBaender[b].vorgabe;
  z.ZfEin = kVorgabeZfEin;
  fenster.CheckBox1->setChecked(true);
  fenster.RadioGroup1->setItemIndex(kVorgabeSchrittIndex);
  fenster.RadioGroup2->setItemIndex(kVorgabeBandIndex);
  fenster.RadioGroup3->setItemIndex(kVorgabePortIndex);
  fenster.RadioGroup4->setItemIndex(kVorgabeGeschwindigkeitIndex);
  z.Schrittweite = kVorgabeSchrittweite;
  z.ZfAddieren = kVorgabeZfAddieren;
  z.ZfAddition = kVorgabeZfAddition;
  fenster.skalaTextSetzen(skalaText(z.Frequenz));
  fenster.zfKnopfTextSetzen(zfKnopfText(z.Zwischenfrequenz));
  fenster.RadioGroup3->setEnabled(true);
  fenster.RadioGroup4->setEnabled(true);
  fenster.abstimmung().frequenzausgabe(z.Frequenz);
  fenster.beenden = [this] { ++beendet; };

  fenster.show();
  EXPECT_TRUE(aktivieren(&fenster));
  port.bytes.clear();
}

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
