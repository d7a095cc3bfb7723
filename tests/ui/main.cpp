// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "fenster/qt/sprache.h"

// The tests need no display: without a platform chosen they run offscreen.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  oberflaechenSprache(Sprache::deutsch);  // as the program starts, whatever the locale
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
