// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The style's own icons, loaded when one is first drawn or measured. The
// menu bar asks for the icon of its overflow button when it is made, and
// loading it reads image files through Qt's image plugins: at start-up that
// comes before the first tuning message, for a button this window never
// shows. Everything else is the application's style as it is.
class SpaeteSymbole : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap art, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
