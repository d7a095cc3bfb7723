// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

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

// A window's picture as it is on the screen.
struct Bild {
  int breite = 0;
  int hoehe = 0;
  std::vector<std::uint32_t> punkte;  // 0xRRGGBB, row by row

  std::uint32_t punkt(int x, int y) const {
    return punkte[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
  }
};

// What a user does to a program's windows: find them, read the title, type
// keys, move the pointer, turn the mouse wheel, click the close box, look.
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
  // The same with the key mit ("Shift_L", "Control_L", ...) held.
  void tasteMit(Window w, const std::string& keysym, const std::string& mit);
  // The key typed where the keyboard focus is now, which an open menu may
  // hold: the focus is left as it is.
  void taste(const std::string& keysym);
  // Digits and a decimal point typed into the window, one after the other.
  void tippen(Window w, const std::string& text);
  // The same key typed anzahl times in a row, as fast as X takes them.
  void tasten(Window w, const std::string& keysym, int anzahl);
  // One press of the key to the window that has the focus, sent at once.
  void druecken(const std::string& keysym);
  // Moves the pointer to (x, y) of the window.
  void zeigen(Window w, int x, int y);
  // Moves the pointer there and clicks the left button, as a user gives a
  // window the focus; the keyboard focus is left to the program.
  void klicken(Window w, int x, int y);
  // The same, one key every abstand, each sent to the server at once.
  void tasten(Window w, const std::string& keysym, int anzahl, std::chrono::microseconds abstand);
  // Moves the pointer to (x, y) of the window and turns the wheel by `rasten`
  // clicks: up (X button 4) when positive, down (button 5) when negative.
  void rad(Window w, int x, int y, int rasten);
  // Moves the pointer to (x, y) of the window and clicks the X button
  // (1 left, 3 right) there.
  void klicken(Window w, int x, int y, unsigned int knopf);
  // The close box: the window manager's WM_DELETE_WINDOW request.
  void schliessen(Window w);
  // What the window shows now.
  Bild bild(Window w);

 private:
  void druecken(const std::string& keysym, KeySym mit);  // the key events alone

  Display* dpy_;
};
