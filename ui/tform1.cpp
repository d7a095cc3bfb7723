// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform1.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <iterator>
#include <optional>

#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "ui/beschriftung.h"
#include "ui/bilder.h"
#include "ui/bildtakt.h"
#include "ui/eingabedialog.h"
#include "ui/fehlerrahmen.h"
#include "ui/meldungen.h"
#include "ui/port_lampe.h"
#include "ui/radio_gruppe.h"
#include "ui/skalenrad.h"
#include "kalibrierung/qt/takt_kalibrierung.h"
#include "ui/ueber.h"
#include "ui/zugriffstasten.h"

namespace {

// The layout was drawn for a sizeable window of 800 x 600 with the classic
// Windows frame at 96 dpi; the client area is what remains inside that frame.
constexpr int kAussenBreite = 800;
constexpr int kAussenHoehe = 600;
constexpr int kRahmen = 4;
constexpr int kTitelzeile = 19;

// "MS Sans Serif" exists on few systems; these are close in shape and width.
// The first one installed is picked once: naming missing families makes Qt
// search fallbacks for every font of the window, the costliest part of start-up.
// One list of the installed families: asking for each name would have
// fontconfig resolve aliases for it.
QFont schrift(int punkte) {
  static const QString familie = [] {
    const QStringList installiert = QFontDatabase::families();
    for (const char* name : {"Microsoft Sans Serif", "Liberation Sans", "Arial"}) {
      if (installiert.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) {
        return QString::fromLatin1(name);
      }
    }
    return QString();
  }();
  QFont f;
  if (!familie.isEmpty()) f.setFamily(familie);
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(punkte);
  return f;
}

template <typename Tabelle, typename Feld>
QStringList texte(const Tabelle& tabelle, Feld feld) {
  QStringList liste;
  for (const auto& zeile : tabelle) liste << QString::fromUtf8(std::invoke(feld, zeile));
  return liste;
}

QPushButton* knopf(QWidget* parent, int x, int y, int breite, int hoehe) {
  auto* k = new QPushButton(parent);
  k->setGeometry(x, y, breite, hoehe);
  return k;
}

RadioGruppe* gruppe(const QStringList& eintraege, QWidget* parent, int x, int y, int breite,
                    int hoehe) {
  auto* g = new RadioGruppe(QString(), eintraege, parent);
  g->setGeometry(x, y, breite, hoehe);
  return g;
}

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TForm1::TForm1(Portanschluss& port, QWidget* parent)
    : QMainWindow(parent), sitzung_(*this, port) {
  setWindowTitle(QStringLiteral("Form1"));
  steuerelementeAnlegen();
  // Repaints and the new sizes of the dial and VFO texts wait for the
  // screen's next frame, out of the way of the commands.
  auto* takt = new Bildtakt(this);
  for (Beschriftung* text : {Label1, Label2}) {
    text->bildtaktSetzen(takt);
    takt->groesseMitnehmen(text);
  }
  eintraegeAnlegen();
  befehleVerbinden();
  menueAnlegen();
  new Zugriffstasten(this);

  move(200, 36);
  resize(kAussenBreite - 2 * kRahmen, kAussenHoehe - 2 * kRahmen - kTitelzeile);
  Button1->setFocus();
}

// Created in tab order: Qt's focus chain follows the order of creation.
// Positions are fixed; nothing is laid out again when the window is resized.
void TForm1::steuerelementeAnlegen() {
  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);

  GroupBox1 = new QGroupBox(flaeche);
  GroupBox1->setGeometry(40, 16, 353, 105);
  Label1 = new Beschriftung(QStringLiteral("14.123.456 Hz"), GroupBox1);
  Label1->move(40, 24);
  QPalette schwarz = Label1->palette();
  schwarz.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(schwarz);
  Label2 = new Beschriftung(QStringLiteral("Label2"), GroupBox1);
  Label2->move(48, 72);

  Button1 = knopf(flaeche, 624, 368, 113, 65);
  Button2 = knopf(flaeche, 432, 368, 113, 65);
  RadioGroup1 =
      gruppe(texte(kSchritte, &Schritt::beschriftung), flaeche, 224, 152, 105, 201);
  RadioGroup2 = gruppe(texte(kBaender, &Band::beschriftung), flaeche, 80, 152, 89, 201);
  Button3 = knopf(flaeche, 432, 488, 113, 41);
  RadioGroup3 = gruppe(texte(kPorts, [](const char* t) { return t; }), flaeche, 80, 440, 89, 97);
  Button4 = knopf(flaeche, 624, 488, 113, 41);
  Button5 = knopf(flaeche, 48, 384, 113, 33);
  CheckBox1 = new QCheckBox(flaeche);
  CheckBox1->setGeometry(208, 392, 145, 17);
  CheckBox1->setChecked(true);
  PortAnzeige = new PortLampe(RadioGroup3);
  RadioGroup4 = gruppe(texte(kGeschwindigkeiten, &Geschwindigkeit::beschriftung), flaeche, 224,
                       440, 105, 97);

  // Port and speed take effect at the next start; start-up enables them.
  for (RadioGruppe* g : {RadioGroup3, RadioGroup4}) {
    g->setItemIndex(0);
    g->setEnabled(false);
  }

  Image1 = new QLabel(flaeche);
  Image1->setGeometry(432, 16, 305, 329);
  // Decoding the picture is the costliest part of building the window; it
  // waits for the event loop, so the first tuning message leaves before it.
  QTimer::singleShot(0, this, [this] {
    // Stretched to the box, aspect ratio not kept, and smoothed as a label
    // with scaled contents draws it; scaled once here, so that only the
    // picture shown is kept, not the original and copies of it as well.
    const QImage bild = bildLesen(QStringLiteral(":/empfaenger.bmp"), "BMP")
                            .convertToFormat(QImage::Format_RGB32);
    Image1->setPixmap(QPixmap::fromImage(
        bild.scaled(Image1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    setWindowIcon(programmsymbol());
  });
}

// The entries are made before the window connects its commands and join
// their menus only then: a menu connects its own bookkeeping to an entry's
// trigger when the entry joins it, so it runs after the command, not between
// the shortcut and the wire.
void TForm1::eintraegeAnlegen() {
  const auto eintrag = [this](QKeySequence taste = {}) {
    auto* e = new QAction(this);
    if (!taste.isEmpty()) e->setShortcut(taste);
    return e;
  };
  Beenden1 = eintrag(QKeySequence(Qt::ALT | Qt::Key_F4));
  Frequenz2 = eintrag(Qt::Key_F2);
  Up1 = eintrag(Qt::Key_F3);
  Down1 = eintrag(Qt::Key_F4);
  Zwischenfrequenz1 = eintrag();
  QAction** const schritte[] = {&N100kHz1, &N10kHz1, &N1kHz1, &N100Hz1, &N10Hz1, &N1Hz1};
  static_assert(std::size(schritte) == kSchritte.size());
  for (std::size_t k = 0; k < kSchritte.size(); ++k) {
    *schritte[k] = eintrag(Qt::Key(Qt::Key_F7 + static_cast<int>(k)));
    (*schritte[k])->setText(QString::fromUtf8(kSchritte[k].menuText));
  }
  Quit1 = eintrag();
  Steuerport1 = eintrag();
  Kalibrieren1 = eintrag();
  auto* sprachen = new QActionGroup(this);
  for (QAction** sprache : {&Deutsch1, &Englisch1}) {
    *sprache = sprachen->addAction(QString());
    (*sprache)->setCheckable(true);
  }
  Deutsch1->setChecked(true);
  Ueber1 = eintrag();
}

void TForm1::menueAnlegen() {
  QMenuBar* leiste = menuBar();
  // The menus belong to the window, not to the bar: an entry's shortcut then
  // ends at its menu, where Qt would go on to tell the bar of the trigger
  // after the command.
  const auto menue = [this, leiste] {
    auto* m = new QMenu(this);
    leiste->addMenu(m);
    return m;
  };
  Datei1 = menue();
  Datei1->addAction(Beenden1);

  Frequenz1 = menue();
  Frequenz1->addActions({Frequenz2, Up1, Down1});

  // A title added as a plain action has no drop-down and runs when chosen.
  leiste->addAction(Zwischenfrequenz1);

  Schrittweite1 = menue();
  Schrittweite1->addActions({N100kHz1, N10kHz1, N1kHz1, N100Hz1, N10Hz1, N1Hz1});

  leiste->addAction(Quit1);

  Extras1 = menue();
  Extras1->addActions({Steuerport1, Kalibrieren1});
  Extras1->addSeparator();
  Extras1->addActions({Deutsch1, Englisch1});
  Extras1->addSeparator();
  Extras1->addAction(Ueber1);
}

// Every text of the window that follows the language; again on each change.
void TForm1::texteSetzen() {
  GroupBox1->setTitle(tr("Frequenz"));
  Button1->setText(tr("&Up"));
  Button2->setText(tr("&Down"));
  RadioGroup1->setTitle(tr("Schrittweite"));
  RadioGroup2->setTitle(tr("Band"));
  Button3->setText(tr("&Frequenzeingabe"));
  RadioGroup3->setTitle(tr("Port"));
  Button4->setText(tr("&Quitt"));
  Button5->setText(zfKnopf_.leer() ? tr("&Zwischenfrequenz") : qt(zfKnopf_.wortlaut()));
  CheckBox1->setText(tr("ZF-&Wert einrechnen"));
  RadioGroup4->setTitle(tr("Baudrate"));
  lampeSetzen();

  Datei1->setTitle(tr("&Datei"));
  Beenden1->setText(tr("&Beenden"));
  Frequenz1->setTitle(tr("&Frequenz"));
  Frequenz2->setText(tr("&Frequenz"));
  Up1->setText(tr("&Up"));
  Down1->setText(tr("&Down"));
  Zwischenfrequenz1->setText(tr("&Zwischenfrequenz"));
  Schrittweite1->setTitle(tr("&Schrittweite"));
  Quit1->setText(tr("&Quitt"));
  Extras1->setTitle(tr("E&xtras"));
  Steuerport1->setText(tr("Steuerport (rigctld) ..."));
  if (GeraetZuordnen1) GeraetZuordnen1->setText(tr("Gerät zuordnen ..."));
  Kalibrieren1->setText(tr("Referenztakt kalibrieren ..."));
  Deutsch1->setText(tr("Sprache: Deutsch"));
  Englisch1->setText(tr("Sprache: English"));
  Ueber1->setText(tr("Über vfo ..."));
}

// Right of the Port caption, centred on its text line; again for a caption
// in another language.
void TForm1::lampeSetzen() {
  const QFontMetrics masse = RadioGroup3->fontMetrics();
  PortAnzeige->move(8 + masse.horizontalAdvance(RadioGroup3->title()) + 6,
                    (masse.height() - PortAnzeige->height()) / 2);
}

// Fonts and texts come just before the window is first shown: measuring a
// text loads the font database, half of start-up, and the first tuning
// message need not wait for it.
void TForm1::setVisible(bool sichtbar) {
  if (sichtbar && !beschriftet_) {
    beschriftet_ = true;
    setFont(schrift(8));
    Label1->setFont(schrift(24));
    texteSetzen();
  }
  QMainWindow::setVisible(sichtbar);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) texteSetzen();
  QMainWindow::changeEvent(event);
}

// Shortcuts keep QAction's default context, the window: they act while this
// window is active, not while a dialog or message box is open.
void TForm1::befehleVerbinden() {
  const auto hoch = [this] { Button1Click(); };
  verbinden(Button1, &QPushButton::clicked, hoch);
  verbinden(Up1, &QAction::triggered, hoch);

  const auto runter = [this] { Button2Click(); };
  verbinden(Button2, &QPushButton::clicked, runter);
  verbinden(Down1, &QAction::triggered, runter);

  const auto frequenz = [this] { Button3Click(); };
  verbinden(Button3, &QPushButton::clicked, frequenz);
  verbinden(Frequenz2, &QAction::triggered, frequenz);

  const auto zf = [this] { Button5Click(); };
  verbinden(Button5, &QPushButton::clicked, zf);
  verbinden(Zwischenfrequenz1, &QAction::triggered, zf);

  const auto ende = [this] { Button4Click(); };
  verbinden(Button4, &QPushButton::clicked, ende);
  verbinden(Quit1, &QAction::triggered, ende);
  verbinden(Beenden1, &QAction::triggered, ende);

  const QAction* const schritte[] = {N100kHz1, N10kHz1, N1kHz1, N100Hz1, N10Hz1, N1Hz1};
  for (int k = 0; k < static_cast<int>(std::size(schritte)); ++k)
    verbinden(schritte[k], &QAction::triggered, [this, k] { SchrittweiteClick(k); });

  verbinden(Kalibrieren1, &QAction::triggered, [this] { taktKalibrieren(this, abstimmung()); });
  verbinden(Ueber1, &QAction::triggered, [this] { ueberVfo(this); });

  // clicked: the operator's changes only (mouse, space bar, the letter W).
  verbinden(CheckBox1, &QCheckBox::clicked, [this] { CheckBox1Click(); });

  // The mouse wheel over the dial: by the digit under the pointer, else by steps.
  new Skalenrad(GroupBox1, Label1, [this](int rasten, std::optional<std::int32_t> stelle) {
    befehl([&] { stelle ? abstimmung().verstimmen(rasten, *stelle) : abstimmung().schritte(rasten); });
  });

  // The groups run these inside the error boundary themselves.
  RadioGroup1->OnClick = [this](int index) { RadioGroup1Click(index); };
  RadioGroup2->OnClick = [this](int index) { RadioGroup2Click(index); };
  RadioGroup3->OnClick = [this](int index) { RadioGroup3Click(index); };
  RadioGroup4->OnClick = [this](int index) { RadioGroup4Click(index); };
}

template <typename Quelle, typename Signal>
void TForm1::verbinden(Quelle* quelle, Signal signal, std::function<void()> handler) {
  connect(quelle, signal, this, [this, handler = std::move(handler)] { befehl(handler); });
}

void TForm1::geraeteWahlAnbieten(std::function<void()> wahl) {
  GeraetZuordnen1 = new QAction(tr("Gerät zuordnen ..."), RadioGroup3);
  RadioGroup3->addAction(GeraetZuordnen1);
  RadioGroup3->setContextMenuPolicy(Qt::ActionsContextMenu);
  Extras1->insertAction(Kalibrieren1, GeraetZuordnen1);
  verbinden(GeraetZuordnen1, &QAction::triggered, std::move(wahl));
}

void TForm1::anbieten(QAction* eintrag, std::function<void()> befehl) {
  verbinden(eintrag, &QAction::triggered, std::move(befehl));
}

void TForm1::befehl(const std::function<void()>& handler) { imFehlerrahmen(this, handler); }

void TForm1::FormCreate() {
  move(1, 1);
  sitzung_.starten();
}

void TForm1::Button1Click() { abstimmung().hoch(); }

void TForm1::Button2Click() { abstimmung().runter(); }

void TForm1::Button3Click() { abstimmung().frequenzEingeben(); }

void TForm1::Button4Click() {
  sitzung_.speichern();
  close();
}

void TForm1::Button5Click() { abstimmung().zfEingeben(); }

void TForm1::CheckBox1Click() { abstimmung().zfSchalten(CheckBox1->isChecked()); }

void TForm1::RadioGroup1Click(int index) { abstimmung().schrittWaehlen(index); }

void TForm1::RadioGroup2Click(int index) { abstimmung().bandWaehlen(index); }

void TForm1::RadioGroup3Click(int index) { sitzung_.portWaehlen(index); }

void TForm1::RadioGroup4Click(int index) { sitzung_.geschwindigkeitWaehlen(index); }

void TForm1::SchrittweiteClick(int index) { abstimmung().schrittMenue(index); }

RadioGruppe* TForm1::gruppeVon(Gruppe g) const {
  switch (g) {
    case Gruppe::schritt: return RadioGroup1;
    case Gruppe::band: return RadioGroup2;
    case Gruppe::port: return RadioGroup3;
    case Gruppe::geschwindigkeit: return RadioGroup4;
  }
  return nullptr;
}

void TForm1::skalaZeigen(std::int32_t frequenz) { Label1->setText(skalaText, frequenz); }

void TForm1::vfoZeigen(std::int32_t vfoFrequenz) { Label2->setText(vfoText, vfoFrequenz); }

void TForm1::zfKnopfTextSetzen(const Meldung& text) {
  zfKnopf_ = text;
  Button5->setText(qt(text.wortlaut()));
}

void TForm1::titelSetzen(const std::string& text) { setWindowTitle(qt(text)); }

void TForm1::auswahlZeigen(Gruppe g, int index) { gruppeVon(g)->setItemIndex(index); }

void TForm1::gruppeFreigeben(Gruppe g) { gruppeVon(g)->setEnabled(true); }

void TForm1::zfSchalterZeigen(bool an) { CheckBox1->setChecked(an); }

void TForm1::ueberGrenzeMelden() { ::ueberGrenzeMelden(this); }

void TForm1::portZeigen(bool offen, const Meldung& text) { PortAnzeige->zeigen(offen, text); }

std::string TForm1::eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) {
  return InputBox(qt(uebersetzt(titel)), qt(uebersetzt(frage)), qt(vorgabe), this).toStdString();
}
