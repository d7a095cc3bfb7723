// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <string>

// A private Xvfb server for one test, started on a free display number.
class Xvfb {
 public:
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// What a user does to a program's windows: find them, read the title, type
// keys, turn the mouse wheel, click the close box.
class XAnzeige {
 public:
  explicit XAnzeige(const std::string& display);
  ~XAnzeige();
  XAnzeige(const XAnzeige&) = delete;
  XAnzeige& operator=(const XAnzeige&) = delete;

  // The first visible top-level window of the process (of any process for
  // pid 0) whose title contains titelTeil; 0 when none appears in time.
  Window fenster(pid_t pid, const std::string& titelTeil = "",
                 std::chrono::milliseconds frist = std::chrono::seconds(10));
  std::string titel(Window w);
  // Focuses the window and types the key (an X keysym name such as "q",
  // "F3", "Return"), with Alt held when alt is set.
  void taste(Window w, const std::string& keysym, bool alt = false);
  // Digits and a decimal point typed into the window, one after the other.
  void tippen(Window w, const std::string& text);
  // The same key typed anzahl times in a row, as fast as X takes them.
  void tasten(Window w, const std::string& keysym, int anzahl);
  // The same, one key every abstand, each sent to the server at once.
  void tasten(Window w, const std::string& keysym, int anzahl, std::chrono::microseconds abstand);
  // Moves the pointer to (x, y) of the window and turns the wheel by `rasten`
  // clicks: up (X button 4) when positive, down (button 5) when negative.
  void rad(Window w, int x, int y, int rasten);
  // The close box: the window manager's WM_DELETE_WINDOW request.
  void schliessen(Window w);

 private:
  Display* dpy_;
};
