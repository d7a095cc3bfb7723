// SPDX-License-Identifier: GPL-3.0-or-later
// The widget layer on its own: radio group, label, error text.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "dialoge.h"
#include "tuning/frequenztext.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/meldungen.h"
#include "fenster/qt/radio_gruppe.h"

namespace {

// Tests RadioGruppe, Beschriftung and mitSchlusspunkt without the program's window. The radio
// group tests build a group from these six texts, so the valid indices run from 0 to 5, and
// angehakt reads the buttons themselves to check that ItemIndex() agrees with them. Selecting with
// setItemIndex and clicking are tested apart, because only a click may run OnClick. The last two
// tests cover the label's size and the full stop added to an error text.
const QStringList kSechs = {"a", "b", "c", "d", "e", "f"};

// Which items are checked, by index.
std::vector<int> angehakt(const RadioGruppe& g) {
  std::vector<int> an;
  for (int i = 0; i < g.count(); ++i)
    if (g.item(i)->isChecked()) an.push_back(i);
  return an;
}

// Disabled and never shown, as the groups are during start-up.
TEST(RadioGruppe, ProgramSelectionClampsAndRunsNothing) {
  struct Fall {
    int setzen, index;
  };
  // Too large an index ends on the last item (99 gives 5), and a negative one selects nothing (-7
  // gives -1). One group takes the rows in turn, so -1 also has to uncheck item 5.
  const Fall faelle[] = {{2, 2}, {99, 5}, {-1, -1}, {-7, -1}, {0, 0}};
  RadioGruppe g("Schritt", kSechs);
  g.setEnabled(false);
  int aufrufe = 0;
  g.OnClick = [&](int) { ++aufrufe; };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.setzen));
    g.setItemIndex(f.setzen);
    EXPECT_EQ(g.ItemIndex(), f.index);
    EXPECT_EQ(angehakt(g), f.index < 0 ? std::vector<int>{} : std::vector<int>{f.index});
  }
  EXPECT_EQ(aufrufe, 0);
}

TEST(RadioGruppe, OperatorClickRunsTheHandlerOnlyForAnotherItem) {
  RadioGruppe g("Band", kSechs);
  g.setGeometry(0, 0, 100, 200);
  g.show();
  std::vector<int> gewaehlt;
  g.OnClick = [&](int index) { gewaehlt.push_back(index); };
  // A radio button reacts only on its indicator or text, hence a point close to the left edge.
  const auto klick = [&](int i) { QTest::mouseClick(g.item(i), Qt::LeftButton, {}, QPoint(6, g.item(i)->height() / 2)); };

  klick(4);
  EXPECT_EQ(g.ItemIndex(), 4);
  klick(4);
  klick(0);
  EXPECT_EQ(g.ItemIndex(), 0);
  EXPECT_EQ(angehakt(g), std::vector<int>{0});

  // From nothing selected, too.
  g.setItemIndex(-1);
  // Item 0 was also the last one clicked, but with the selection cleared it counts as a change
  // again.
  klick(0);
  EXPECT_EQ(gewaehlt, (std::vector<int>{4, 0, 0}));
}

TEST(RadioGruppe, ItemsShareTheHeightInOneColumn) {
  RadioGruppe g("Schritt", kSechs);
  g.setGeometry(0, 0, 105, 201);
  g.show();
  for (int i = 1; i < g.count(); ++i) {
    EXPECT_EQ(g.item(i)->x(), g.item(0)->x());
    // Equal steps: a remainder of the height must not widen single rows.
    EXPECT_EQ(g.item(i)->y() - g.item(i - 1)->y(), g.item(0)->height());
  }
  EXPECT_LE(g.item(5)->geometry().bottom(), g.contentsRect().bottom());
  EXPECT_GE(g.item(0)->y(), g.contentsRect().top());
}

TEST(RadioGruppe, ErrorOfTheOperatorsChoiceIsShownNotThrown) {
  RadioGruppe g("Band", kSechs);
  g.show();
  g.OnClick = [](int) { throw std::runtime_error("kaputt"); };
  // The handler's exception must end in the message box, and the choice stays although its handler
  // failed.
  const auto dialoge = mitDialogen([&] { g.item(2)->click(); }, {okKnopf()});
  ASSERT_EQ(dialoge.size(), 1u);
  EXPECT_EQ(dialoge[0].text, "kaputt.");
  EXPECT_EQ(g.ItemIndex(), 2);
}

TEST(Beschriftung, TakesTheSizeOfEachNewText) {
  Beschriftung b("Label2");
  b.move(48, 72);
  b.show();  // measured when it appears
  EXPECT_EQ(b.size(), b.sizeHint());
  const int kurz = b.width();
  b.setText(vfoText, 12345678);
  EXPECT_EQ(b.text(), "VFO = 12.345.678 Hz");
  QCoreApplication::processEvents();  // the size follows before the next paint
  EXPECT_GT(b.width(), kurz);
  EXPECT_EQ(b.size(), b.sizeHint());
  EXPECT_EQ(b.pos(), QPoint(48, 72));
  // A new font changes the size hint without a new text, and the label has to follow that too.
  b.setFont(QFont(b.font().family(), 24));
  QCoreApplication::processEvents();
  EXPECT_EQ(b.size(), b.sizeHint());
}

TEST(Fehleranzeige, FullStopOnlyAfterACharacterThatSortsAfterIt) {
  // The last character decides: '-' comes just before '.', and '.' does not come after itself, so
  // neither gets a full stop. An empty text stays empty.
  const std::pair<QString, QString> faelle[] = {
      {"abc", "abc."},   {"abc.", "abc."}, {"abc!", "abc!"},  // '!' sorts before '.'
      {"x-", "x-"},      {"Kanal 1", "Kanal 1."}, {"Maß", "Maß."},
      {"", ""},
  };
  for (const auto& [meldung, gezeigt] : faelle) EXPECT_EQ(mitSchlusspunkt(meldung), gezeigt) << meldung.toStdString();
}

}  // namespace
