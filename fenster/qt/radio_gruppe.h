// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

// A framed group of radio items in one column, spread evenly over its height.
// It shows a selection, an item index or -1 for none. When the operator
// chooses another item, OnClick runs with its index inside the window's
// error boundary; choosing the selected item again runs nothing.
class RadioGruppe : public QGroupBox {
  Q_OBJECT

 public:
  RadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* parent = nullptr);

  int ItemIndex() const { return index_; }
  // Shows the selection; clamps to -1 .. last item and runs nothing.
  void setItemIndex(int index);

  QRadioButton* item(int index) const;
  int count() const;

  std::function<void(int)> OnClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void anhaken(int index);
  void bedienerWahl(int index);
  void anordnen();

  QButtonGroup* knoepfe_;
  int index_ = -1;
};
