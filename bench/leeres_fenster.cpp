// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt Widgets program with a main window
// and one label. Right after show() it writes one byte to COM2, the moment
// the start-up bench compares with vfo's first message.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow fenster;
  fenster.setCentralWidget(new QLabel("14.123.456 Hz"));
  fenster.resize(800, 600);
  fenster.show();
  const int fd = open("/dev/ttyS1", O_WRONLY | O_NOCTTY);
  const unsigned char marke = 'P';
  if (fd >= 0 && write(fd, &marke, 1) == 1) close(fd);
  return app.exec();
}
