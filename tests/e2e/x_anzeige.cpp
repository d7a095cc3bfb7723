// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_anzeige.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

Xvfb::Xvfb() {
  int rohr[2];
  if (pipe(rohr) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    close(rohr[0]);
    const std::string fd = std::to_string(rohr[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(rohr[1]);
  // Xvfb writes its display number to the pipe once it accepts clients.
  std::string nummer;
  char c;
  while (read(rohr[0], &c, 1) == 1 && c != '\n') nummer += c;
  close(rohr[0]);
  if (nummer.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + nummer;
}

Xvfb::~Xvfb() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

namespace {

XErrorHandler vorigerHandler = nullptr;

// A window can vanish between listing it and asking about it, when its
// program ends or closes a box. Xlib's own handler would end the test
// process for that; every other error still goes to it.
int fensterVerschwunden(Display* dpy, XErrorEvent* fehler) {
  if (fehler->error_code == BadWindow) return 0;
  return vorigerHandler != nullptr ? vorigerHandler(dpy, fehler) : 0;
}

}  // namespace

XAnzeige::XAnzeige(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {
  if (dpy_ == nullptr) throw std::runtime_error("cannot open display " + display);
  const XErrorHandler alt = XSetErrorHandler(fensterVerschwunden);
  if (alt != fensterVerschwunden) vorigerHandler = alt;
}

XAnzeige::~XAnzeige() { XCloseDisplay(dpy_); }

namespace {

long pidVon(Display* dpy, Window w) {
  Atom typ;
  int format;
  unsigned long anzahl, rest;
  unsigned char* daten = nullptr;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False,
                         XA_CARDINAL, &typ, &format, &anzahl, &rest, &daten) == Success &&
      daten != nullptr && anzahl == 1) {
    pid = *reinterpret_cast<long*>(daten);
  }
  if (daten) XFree(daten);
  return pid;
}

}  // namespace

std::string XAnzeige::titel(Window w) {
  Atom typ;
  int format;
  unsigned long anzahl, rest;
  unsigned char* daten = nullptr;
  std::string text;
  if (XGetWindowProperty(dpy_, w, XInternAtom(dpy_, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(dpy_, "UTF8_STRING", False), &typ, &format, &anzahl,
                         &rest, &daten) == Success &&
      daten != nullptr) {
    text.assign(reinterpret_cast<char*>(daten), anzahl);
  }
  if (daten) XFree(daten);
  return text;
}

Window XAnzeige::fenster(pid_t pid, const std::string& titelTeil,
                         std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  do {
    Window wurzel, eltern;
    Window* kinder = nullptr;
    unsigned int anzahl = 0;
    XSync(dpy_, False);
    if (XQueryTree(dpy_, DefaultRootWindow(dpy_), &wurzel, &eltern, &kinder, &anzahl)) {
      std::vector<Window> liste(kinder, kinder + anzahl);
      if (kinder) XFree(kinder);
      for (Window w : liste) {
        XWindowAttributes attr;
        if (!XGetWindowAttributes(dpy_, w, &attr) || attr.map_state != IsViewable) continue;
        if (pid != 0 && pidVon(dpy_, w) != pid) continue;
        if (titel(w).find(titelTeil) != std::string::npos) return w;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < ende);
  return 0;
}

void XAnzeige::taste(Window w, const std::string& keysym, bool alt) {
  tasteMit(w, keysym, alt ? "Alt_L" : "");
}

void XAnzeige::tasteMit(Window w, const std::string& keysym, const std::string& mit) {
  XSetInputFocus(dpy_, w, RevertToParent, CurrentTime);
  XSync(dpy_, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  druecken(keysym, mit.empty() ? NoSymbol : XStringToKeysym(mit.c_str()));
}

void XAnzeige::taste(const std::string& keysym) {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  druecken(keysym, NoSymbol);
}

void XAnzeige::druecken(const std::string& keysym, KeySym mit) {
  const KeyCode halten = mit == NoSymbol ? 0 : XKeysymToKeycode(dpy_, mit);
  const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
  if (code == 0 || (mit != NoSymbol && halten == 0)) throw std::runtime_error("no key for " + keysym);
  if (halten != 0) XTestFakeKeyEvent(dpy_, halten, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  if (halten != 0) XTestFakeKeyEvent(dpy_, halten, False, CurrentTime);
  XSync(dpy_, False);
}

void XAnzeige::tippen(Window w, const std::string& text) {
  for (const char c : text) taste(w, c == '.' ? "period" : std::string(1, c));
}

void XAnzeige::tasten(Window w, const std::string& keysym, int anzahl,
                      std::chrono::microseconds abstand) {
  taste(w, keysym);
  const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
  auto naechste = std::chrono::steady_clock::now();
  for (int i = 1; i < anzahl; ++i) {
    naechste += abstand;
    std::this_thread::sleep_until(naechste);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XFlush(dpy_);
  }
  XSync(dpy_, False);
}

void XAnzeige::tasten(Window w, const std::string& keysym, int anzahl) {
  taste(w, keysym);
  const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
  for (int i = 1; i < anzahl; ++i) {
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  }
  XSync(dpy_, False);
}

void XAnzeige::druecken(const std::string& keysym) {
  const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
  if (code == 0) throw std::runtime_error("no key for " + keysym);
  XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  XFlush(dpy_);
}

void XAnzeige::zeigen(Window w, int x, int y) {
  int wurzelX = 0, wurzelY = 0;
  Window kind;
  XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), x, y, &wurzelX, &wurzelY, &kind);
  XTestFakeMotionEvent(dpy_, -1, wurzelX, wurzelY, CurrentTime);
  XSync(dpy_, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the pointer arrives first
}

void XAnzeige::klicken(Window w, int x, int y) {
  zeigen(w, x, y);
  XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
  XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
  XSync(dpy_, False);
}

void XAnzeige::rad(Window w, int x, int y, int rasten) {
  zeigen(w, x, y);
  const unsigned int knopf = rasten > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(rasten); ++i) {
    XTestFakeButtonEvent(dpy_, knopf, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, knopf, False, CurrentTime);
  }
  XSync(dpy_, False);
}

void XAnzeige::klicken(Window w, int x, int y, unsigned int knopf) {
  zeigen(w, x, y);
  XTestFakeButtonEvent(dpy_, knopf, True, CurrentTime);
  XTestFakeButtonEvent(dpy_, knopf, False, CurrentTime);
  XSync(dpy_, False);
}

void XAnzeige::schliessen(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy_, w, False, NoEventMask, &e);
  XSync(dpy_, False);
}

Bild XAnzeige::bild(Window w) {
  XWindowAttributes attr;
  Bild b;
  if (!XGetWindowAttributes(dpy_, w, &attr)) return b;
  XImage* bild = XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(attr.width),
                           static_cast<unsigned>(attr.height), AllPlanes, ZPixmap);
  if (bild == nullptr) return b;
  b.breite = attr.width;
  b.hoehe = attr.height;
  b.punkte.reserve(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe));
  for (int y = 0; y < b.hoehe; ++y) {
    for (int x = 0; x < b.breite; ++x) {
      b.punkte.push_back(static_cast<std::uint32_t>(XGetPixel(bild, x, y)) & 0xFFFFFFu);
    }
  }
  XDestroyImage(bild);
  return b;
}
