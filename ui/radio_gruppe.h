// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

// A framed group of radio items in one column, spread evenly over its height.
// The selection is an item index, -1 for none. Whenever the selection changes,
// by the operator or by the program, OnClick runs once with the new index in
// place; choosing the selected item again runs nothing.
class RadioGruppe : public QGroupBox {
  Q_OBJECT

 public:
  RadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* parent = nullptr);

  int ItemIndex() const { return index_; }
  // Clamps to -1 .. last item. Runs OnClick directly, so an error it raises
  // reaches the caller.
  void setItemIndex(int index);

  QRadioButton* item(int index) const;
  int count() const;

  std::function<void()> OnClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void anhaken(int index);
  void bedienerWahl(int index);
  void anordnen();

  QButtonGroup* knoepfe_;
  int index_ = -1;
};
