// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Chooses Qt's own event loop over its GLib one; call before the application
// object is made. The GLib loop writes to its wake-up descriptor for every
// posted event, Qt's own once per pass. A tuning command posts four events
// (repaint and size requests of the dial and VFO labels) before its message
// leaves, so with GLib the path from a key or the wheel to the wire makes
// three more system calls. The program uses nothing that needs GLib's loop.
inline void eigeneEreignisschleife() { qputenv("QT_NO_GLIB", "1"); }
