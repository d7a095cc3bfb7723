// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

bool aktivieren(QWidget* fenster) {
  fenster->activateWindow();
  return QTest::qWaitFor([fenster] { return fenster->isActiveWindow(); });
}

std::vector<Dialog> mitDialogen(const std::function<void()>& aktion, std::vector<Antwort> antworten) {
  std::vector<Dialog> gesehen;
  std::size_t naechste = 0;
  QTimer wache;
  wache.setInterval(1);
  // An answered dialog closes at once, so every modal widget found here is new.
  QObject::connect(&wache, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow()) return;
    Dialog d;
    d.titel = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      d.text = box->text();
      d.symbol = box->icon();
      d.knoepfe = static_cast<int>(box->buttons().size());
    }
    gesehen.push_back(d);
    if (naechste < antworten.size()) {
      antworten[naechste++](modal);
    } else {
      ADD_FAILURE() << "unexpected dialog " << d.titel.toStdString() << ": " << d.text.toStdString();
      static_cast<QDialog*>(modal)->reject();
    }
  });
  QWidget* aktiv = QApplication::activeWindow();
  wache.start();
  aktion();
  wache.stop();
  // Offscreen there is no window manager to hand the activation back.
  if (aktiv && !aktiv->isActiveWindow()) {
    EXPECT_TRUE(aktivieren(aktiv));
  }
  EXPECT_EQ(naechste, antworten.size()) << "dialogs expected but not shown";
  return gesehen;
}

Antwort okKnopf() {
  return [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); };
}

Antwort eingeben(const QString& text) {
  return [text](QWidget* w) {
    auto* zeile = w->findChild<QLineEdit*>();
    zeile->setText(text);
    QTest::keyClick(zeile, Qt::Key_Return);
  };
}

Antwort knopf(const QString& text) {
  return [text](QWidget* w) {
    for (auto* k : w->findChildren<QPushButton*>())
      if (k->text() == text) k->click();
  };
}

Antwort abbrechenKnopf() { return knopf(QStringLiteral("Abbrechen")); }

Antwort enter() {
  return [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
}

Antwort escape() {
  return [](QWidget* w) { QTest::keyClick(w->findChild<QLineEdit*>(), Qt::Key_Escape); };
}

Antwort schliessen() {
  return [](QWidget* w) { w->close(); };
}

QString tippText(const QWidget* w) {
  QTextDocument text;
  text.setHtml(w->toolTip());
  return text.toPlainText();
}
