#include <QApplication>

#include "app/anlauf.h"
#include "app/beenden.h"
#include "tuning/port_senke.h"
#include "tuning/vfo_zustand.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  PortSenke port(vfoZustand);
  TForm1 Form1(vfoZustand, port);
  vfoZustand.Form1 = &Form1;
  Form1.beenden = [&Form1] { Button4Click(Form1, vfoZustand); };

  // An error ends start-up where it is raised; the window is shown all the same.
  Form1.befehl([&Form1] { FormCreate(Form1, vfoZustand); });
  Form1.show();
  app.exec();
  return 0;
}
