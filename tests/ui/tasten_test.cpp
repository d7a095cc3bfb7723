// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard: accelerator letters, shortcuts, quit triggers, focus.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "dialoge.h"
#include "fenster_fixture.h"
#include "fenster/qt/radio_gruppe.h"

namespace {

// Sends keys to the fixture's window and checks who takes them: a control, a menu, a dialog or the
// quit command. The effects are read from the state z, the counter beendet, the messages in port
// and the keyboard focus. Many tests end a step with menueRuht, which wants no popup open, no
// title active in the menu bar and no focus on it, since a menu bar left active would take the
// next letter. The window starts at 10100000 Hz with a step of 100 Hz.
bool menueRuht(TForm1& f) {
  return !QApplication::activePopupWidget() && !f.menuBar()->activeAction() &&
         !f.menuBar()->hasFocus();
}

TEST_F(FensterTest, LettersGoToTheControlsWithAndWithoutAlt) {
  // One key and what it is to change, measured against the state just before it.
  struct Fall {
    Qt::Key taste;
    std::int32_t schritte;   // Up (+1) or Down (-1)
    const char* dialog;      // entry dialog opened, answered with Escape
    int quitt;
    bool haken;              // check box toggled
    QWidget* fokus;          // focus afterwards, nullptr: unchanged
  };
  // All rows run twice on the same window, first plain and then with Alt, so changes carry over: D
  // takes back the 100 Hz that U added, and W toggles the check box once in each pass.
  const Fall faelle[] = {
      {Qt::Key_U, 1, nullptr, 0, false, nullptr},
      {Qt::Key_D, -1, nullptr, 0, false, nullptr},
      {Qt::Key_F, 0, "Frequenz", 0, false, nullptr},
      {Qt::Key_Z, 0, "Zwischenfrequenz", 0, false, nullptr},
      {Qt::Key_Q, 0, nullptr, 1, false, nullptr},
      {Qt::Key_W, 0, nullptr, 0, true, fenster.CheckBox1},
      {Qt::Key_1, 0, nullptr, 0, false, fenster.RadioGroup3->item(0)},
      {Qt::Key_4, 0, nullptr, 0, false, fenster.RadioGroup3->item(3)},
  };
  for (Qt::KeyboardModifiers mod : {Qt::NoModifier, Qt::AltModifier}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(QKeySequence(f.taste | mod).toString().toStdString());
      // Read anew for each key, because earlier rows have already moved the frequency, the check
      // box, the counter and the focus.
      const std::int32_t frequenz = z.Frequenz;
      const bool haken = fenster.CheckBox1->isChecked();
      const int quitt = beendet;
      QWidget* fokus = QApplication::focusWidget();

      const auto dialoge = mitDialogen([&] { taste(f.taste, mod); },
                                       f.dialog ? std::vector<Antwort>{escape()} : std::vector<Antwort>{});

      if (f.dialog) {
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].titel, f.dialog);
      }
      EXPECT_EQ(z.Frequenz, frequenz + f.schritte * 100);
      EXPECT_EQ(beendet, quitt + f.quitt);
      // The != acts as an exclusive or: a row with haken true expects the opposite of the earlier
      // state, one with false expects the same.
      EXPECT_EQ(fenster.CheckBox1->isChecked(), haken != f.haken);
      EXPECT_EQ(QApplication::focusWidget(), f.fokus ? f.fokus : fokus);
      EXPECT_EQ(fenster.RadioGroup3->ItemIndex(), 1);  // a port item only takes the focus
      EXPECT_TRUE(menueRuht(fenster));
    }
  }
}

TEST_F(FensterTest, AltSOpensTheStepMenuWhoseEntriesThenTakeTheKeys) {
  taste(Qt::Key_S);
  EXPECT_TRUE(menueRuht(fenster));  // a plain S belongs to nobody

  taste(Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), fenster.Schrittweite1);
  // The menu opens with its first entry marked, so one Down reaches the second, which is index 1
  // of RadioGroup1.
  taste(Qt::Key_Down);
  taste(Qt::Key_Return);

  EXPECT_TRUE(menueRuht(fenster));
  EXPECT_EQ(fenster.RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(z.Schrittweite, 10000);
  EXPECT_EQ(port.nachrichten().size(), 2u);
}

// X belongs to no control: Alt+X opens "E&xtras", a plain X does nothing.
TEST_F(FensterTest, AltXOpensTheExtrasMenu) {
  taste(Qt::Key_X);
  EXPECT_TRUE(menueRuht(fenster));
  taste(Qt::Key_X, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), fenster.Extras1);
  taste(Qt::Key_Escape);
  EXPECT_EQ(z.Frequenz, 10100000);
  EXPECT_TRUE(port.bytes.empty());
}

TEST_F(FensterTest, AfterAltAloneLettersChooseMenuTitlesThenEntries) {
  // Alt pressed and released alone activates the menu bar. D then opens Datei instead of pressing
  // Down, which would have given 10099900 Hz, and B picks the entry that quits.
  taste(Qt::Key_Alt);
  taste(Qt::Key_D);
  ASSERT_EQ(QApplication::activePopupWidget(), fenster.Datei1);
  taste(Qt::Key_B);

  EXPECT_EQ(beendet, 1);
  EXPECT_EQ(z.Frequenz, 10100000);  // not Down
  EXPECT_TRUE(menueRuht(fenster));
}

TEST_F(FensterTest, F10ChoosesTheHundredHertzStepAndLeavesTheMenuBarAlone) {
  // The window starts on item 3, the one F10 chooses, so another step is set first to make the
  // key's effect visible.
  fenster.abstimmung().schrittWaehlen(0);
  taste(Qt::Key_F10);
  EXPECT_EQ(fenster.RadioGroup1->ItemIndex(), 3);
  EXPECT_EQ(z.Schrittweite, 100);
  EXPECT_TRUE(menueRuht(fenster));

  // The next letter still reaches the buttons, not the menu bar.
  taste(Qt::Key_U);
  EXPECT_EQ(z.Frequenz, 10100100);
  EXPECT_TRUE(menueRuht(fenster));
}

TEST_F(FensterTest, EveryQuitTriggerRunsTheQuitCommandOnce) {
  const std::pair<const char*, std::function<void()>> ausloeser[] = {
      {"Alt+F4", [&] { taste(Qt::Key_F4, Qt::AltModifier); }},
      {"button", [&] { klicken(fenster.Button4); }},
      {"menu title", [&] { titelWahl(fenster.Quit1); }},
      {"Datei, Beenden", [&] { menueWahl(fenster.Datei1, fenster.Beenden1); }},
  };
  for (const auto& [wie, ausloesen] : ausloeser) {
    SCOPED_TRACE(wie);
    // Without this, the file saved by the trigger before would satisfy the check below.
    std::filesystem::remove(cfg);
    // The same window serves all four triggers, so the counter is compared with its last value and
    // not with 1.
    const int vorher = beendet;
    ausloesen();
    EXPECT_EQ(beendet, vorher + 1);
    EXPECT_TRUE(std::filesystem::exists(cfg));  // saved before the close
  }
}

TEST_F(FensterTest, KeysOfTheWindowRestWhileADialogIsOpen) {
  QString getippt;
  mitDialogen([&] { taste(Qt::Key_F2); },
              {[&](QWidget* d) {
                // U, Q and Alt+F4 act on the window when no dialog is open, as the tests above
                // show. Here they must leave the frequency and beendet alone.
                for (Qt::Key k : {Qt::Key_F3, Qt::Key_F7, Qt::Key_U, Qt::Key_Q}) taste(k);
                taste(Qt::Key_F4, Qt::AltModifier);
                // Read before Escape, since the edit belongs to the dialog and may be gone once
                // that closes.
                getippt = d->findChild<QLineEdit*>()->text();
                QTest::keyClick(d, Qt::Key_Escape);
              }});
  EXPECT_EQ(getippt, "uq");  // the letters went into the edit
  EXPECT_EQ(beendet, 0);
  EXPECT_EQ(z.Frequenz, 10100000);
  EXPECT_EQ(fenster.RadioGroup1->ItemIndex(), 3);
  EXPECT_EQ(port.nachrichten().size(), 1u);  // the cancelled entry's own
}

TEST_F(FensterTest, FocusStartsOnUpAndTabFollowsTheDesignOrder) {
  EXPECT_EQ(QApplication::focusWidget(), fenster.Button1);

  // Ten stops and then Button1 again, to show that the tab chain closes.
  const std::vector<QWidget*> erwartet = {
      fenster.Button1, fenster.Button2,   fenster.RadioGroup1, fenster.RadioGroup2,
      fenster.Button3, fenster.RadioGroup3, fenster.Button4,   fenster.Button5,
      fenster.CheckBox1, fenster.RadioGroup4, fenster.Button1};
  // A radio item stands for its group.
  const auto stelle = [](QWidget* w) {
    auto* gruppe = qobject_cast<RadioGruppe*>(w->parentWidget());
    return gruppe ? static_cast<QWidget*>(gruppe) : w;
  };
  std::vector<QWidget*> reihe = {stelle(QApplication::focusWidget())};
  // The limit of 40 presses ends the loop if the focus gets stuck; the comparison below then fails
  // instead of the test hanging.
  for (int i = 0; i < 40 && reihe.size() < erwartet.size(); ++i) {
    taste(Qt::Key_Tab);
    QWidget* jetzt = stelle(QApplication::focusWidget());
    // A Tab that stays within a group adds nothing, so each group is listed once per visit.
    if (jetzt != reihe.back()) reihe.push_back(jetzt);
  }
  EXPECT_EQ(reihe, erwartet);
}

}  // namespace
