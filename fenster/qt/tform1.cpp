// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster/qt/tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QCheckBox>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QPixmap>
#include <QTimer>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>
#include <optional>

#include "bandplan/bandplanzeile.h"
#include "fenster/beschreibung.h"
#include "speicher/einlesedialog.h"
#include "speicher/speicherbedienung.h"
#include "texte/meldung.h"
#include "tuning/frequenztext.h"
#include "tuning/tabellen.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/bilder.h"
#include "fenster/qt/bildtakt.h"
#include "fenster/qt/eingabedialog.h"
#include "fenster/qt/fehlerrahmen.h"
#include "fenster/qt/klartext.h"
#include "fenster/qt/meldungen.h"
#include "fenster/qt/port_lampe.h"
#include "fenster/qt/radio_gruppe.h"
#include "fenster/qt/skalenrad.h"
#include "fenster/qt/speicher_dialog.h"
#include "generator/qt/generator_einstellung.h"
#include "kalibrierung/qt/takt_kalibrierung.h"
#include "fenster/qt/ueber.h"
#include "fenster/qt/zugriffstasten.h"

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

QKeySequence tastenfolge(Taste taste) {
  switch (taste) {
    case Taste::keine: break;
    case Taste::F2: return Qt::Key_F2;
    case Taste::F3: return Qt::Key_F3;
    case Taste::F4: return Qt::Key_F4;
    case Taste::F7: return Qt::Key_F7;
    case Taste::F8: return Qt::Key_F8;
    case Taste::F9: return Qt::Key_F9;
    case Taste::F10: return Qt::Key_F10;
    case Taste::F11: return Qt::Key_F11;
    case Taste::F12: return Qt::Key_F12;
    case Taste::AltF4: return QKeySequence(Qt::ALT | Qt::Key_F4);
  }
  return {};
}

QRect rechteck(const Ort& o) { return {o.x, o.y, o.breite, o.hoehe}; }

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TForm1::TForm1(Portanschluss& port, QWidget* parent)
    : QMainWindow(parent), form1_(*this, port) {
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

// Created in the description's order, which is the tab order: Qt's focus
// chain follows the order of creation. Positions are fixed; nothing is laid
// out again when the window is resized.
void TForm1::steuerelementeAnlegen() {
  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);
  for (const Steuerelement& s : steuerelemente()) {
    QWidget* w = nullptr;
    switch (s.art) {
      case Art::rahmen:
        w = GroupBox1 = new QGroupBox(flaeche);
        break;
      case Art::skala: {
        w = Label1 = new Beschriftung(QStringLiteral("14.123.456 Hz"), GroupBox1);
        QPalette schwarz = Label1->palette();
        schwarz.setColor(QPalette::WindowText, Qt::black);
        Label1->setPalette(schwarz);
        break;
      }
      case Art::vfo:
        w = Label2 = new Beschriftung(QStringLiteral("Label2"), GroupBox1);
        break;
      case Art::knopf:
        w = new QPushButton(flaeche);
        break;
      case Art::schalter:
        w = CheckBox1 = new QCheckBox(flaeche);
        CheckBox1->setChecked(true);
        break;
      case Art::auswahl: {
        QStringList liste;
        for (const char* e : eintraege(s.gruppe)) liste << QString::fromUtf8(e);
        w = new RadioGruppe(QString(), liste, flaeche);
        break;
      }
      case Art::bild:
        w = Image1 = new QLabel(flaeche);
        break;
    }
    w->setObjectName(QLatin1String(s.name));
    if (s.ort.breite > 0) {
      w->setGeometry(rechteck(s.ort));
    } else {
      w->move(s.ort.x, s.ort.y);
    }
    if (s.text.deutsch != nullptr) texte_.push_back({w, s.text});
  }
  Button1 = findChild<QPushButton*>(QStringLiteral("Button1"));
  Button2 = findChild<QPushButton*>(QStringLiteral("Button2"));
  Button3 = findChild<QPushButton*>(QStringLiteral("Button3"));
  Button4 = findChild<QPushButton*>(QStringLiteral("Button4"));
  Button5 = findChild<QPushButton*>(QStringLiteral("Button5"));
  RadioGroup1 = findChild<RadioGruppe*>(QStringLiteral("RadioGroup1"));
  RadioGroup2 = findChild<RadioGruppe*>(QStringLiteral("RadioGroup2"));
  RadioGroup3 = findChild<RadioGruppe*>(QStringLiteral("RadioGroup3"));
  RadioGroup4 = findChild<RadioGruppe*>(QStringLiteral("RadioGroup4"));
  PortAnzeige = new PortLampe(RadioGroup3);

  // Port and speed take effect at the next start; start-up enables them.
  for (RadioGruppe* g : {RadioGroup3, RadioGroup4}) {
    g->setItemIndex(0);
    g->setEnabled(false);
  }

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

QAction* TForm1::eintragAnlegen(const Menueeintrag& e) {
  auto* a = new QAction(this);
  a->setObjectName(QLatin1String(e.name));
  if (e.taste != Taste::keine) a->setShortcut(tastenfolge(e.taste));
  if (e.text.deutsch != nullptr) {
    texte_.push_back({a, e.text});
  } else {
    a->setText(qt(eintragText(e)));
  }
  return a;
}

// The entries are made before the window connects its commands and join
// their menus only then: a menu connects its own bookkeeping to an entry's
// trigger when the entry joins it, so it runs after the command, not between
// the shortcut and the wire. "Gerät zuordnen ..." comes with the chooser
// (geraeteWahlAnbieten).
void TForm1::eintraegeAnlegen() {
  auto* sprachen = new QActionGroup(this);
  for (const Menue& m : menues()) {
    if (m.befehl != Befehl::keiner) {
      aktionen_.push_back({m.befehl, 0, eintragAnlegen({m.name, m.titel, Taste::keine, m.befehl})});
      continue;
    }
    for (const Menueeintrag& e : m.eintraege) {
      if (e.befehl == Befehl::geraetZuordnen) continue;
      QAction* a = eintragAnlegen(e);
      if (e.waehlbar) {
        sprachen->addAction(a);
        a->setCheckable(true);
      }
      if (e.schalter) a->setCheckable(true);
      aktionen_.push_back({e.befehl, e.index, a});
    }
  }
  const auto aktion = [this](Befehl b, int index = 0) {
    for (const Aktion& a : aktionen_) {
      if (a.befehl == b && a.index == index) return a.eintrag;
    }
    return static_cast<QAction*>(nullptr);
  };
  Beenden1 = findChild<QAction*>(QStringLiteral("Beenden1"));
  Frequenz2 = aktion(Befehl::frequenzEingabe);
  Up1 = aktion(Befehl::hoch);
  Down1 = aktion(Befehl::runter);
  Zwischenfrequenz1 = aktion(Befehl::zfEingabe);
  QAction** const schritte[] = {&N100kHz1, &N10kHz1, &N1kHz1, &N100Hz1, &N10Hz1, &N1Hz1};
  static_assert(std::size(schritte) == kSchritte.size());
  for (int k = 0; k < static_cast<int>(kSchritte.size()); ++k) {
    *schritte[k] = aktion(Befehl::schrittweite, k);
  }
  Quit1 = findChild<QAction*>(QStringLiteral("Quit1"));
  Steuerport1 = aktion(Befehl::steuerport);
  PortSofort1 = aktion(Befehl::portSofort);
  Kalibrieren1 = aktion(Befehl::kalibrieren);
  Generator1 = aktion(Befehl::generator);
  Deutsch1 = aktion(Befehl::deutsch);
  Englisch1 = aktion(Befehl::englisch);
  Deutsch1->setChecked(true);
  Ueber1 = aktion(Befehl::ueber);
  SpeichernUnter1 = aktion(Befehl::speichernUnter);
  Speicherliste1 = aktion(Befehl::speicherliste);
  Importieren1 = aktion(Befehl::importieren);
  Bandplan1 = aktion(Befehl::bandplanZeile);
}

void TForm1::menueAnlegen() {
  QMenuBar* leiste = menuBar();
  auto naechste = aktionen_.cbegin();
  for (const Menue& m : menues()) {
    // A title added as a plain action has no drop-down and runs when chosen.
    if (m.befehl != Befehl::keiner) {
      leiste->addAction((naechste++)->eintrag);
      continue;
    }
    // The menus belong to the window, not to the bar: an entry's shortcut
    // then ends at its menu, where Qt would go on to tell the bar of the
    // trigger after the command.
    auto* menue = new QMenu(this);
    menue->setObjectName(QLatin1String(m.name));
    texte_.push_back({menue, m.titel});
    leiste->addMenu(menue);
    for (const Menueeintrag& e : m.eintraege) {
      if (e.befehl == Befehl::geraetZuordnen) continue;
      if (e.trennlinieDavor) menue->addSeparator();
      menue->addAction((naechste++)->eintrag);
    }
  }
  Datei1 = findChild<QMenu*>(QStringLiteral("Datei1"));
  Frequenz1 = findChild<QMenu*>(QStringLiteral("Frequenz1"));
  Schrittweite1 = findChild<QMenu*>(QStringLiteral("Schrittweite1"));
  Extras1 = findChild<QMenu*>(QStringLiteral("Extras1"));
  Speicher1 = findChild<QMenu*>(QStringLiteral("Speicher1"));
}

// Every text of the window that follows the language; again on each change.
void TForm1::texteSetzen() {
  for (const auto& [ziel, text] : texte_) {
    const QString t = qt(uebersetzt(text));
    if (auto* g = qobject_cast<QGroupBox*>(ziel)) {
      g->setTitle(t);
    } else if (auto* k = qobject_cast<QAbstractButton*>(ziel)) {
      k->setText(t);
    } else if (auto* m = qobject_cast<QMenu*>(ziel)) {
      m->setTitle(t);
    } else if (auto* a = qobject_cast<QAction*>(ziel)) {
      a->setText(t);
    }
  }
  if (!zfKnopf_.leer()) Button5->setText(qt(zfKnopf_.wortlaut()));
  Label1->neuFormen();
  Label2->neuFormen();
  lampeSetzen();
  bandplanZeileSetzen();
}

// Right of the Port caption, centred on its text line; again for a caption
// in another language.
void TForm1::lampeSetzen() {
  const QFontMetrics masse = RadioGroup3->fontMetrics();
  PortAnzeige->move(kTitelEinzug + masse.horizontalAdvance(RadioGroup3->title()) + kLampenAbstand,
                    (masse.height() - PortAnzeige->height()) / 2);
}

// Fonts and texts come just before the window is first shown: measuring a
// text loads the font database, half of start-up, and the first tuning
// message need not wait for it.
void TForm1::setVisible(bool sichtbar) {
  if (sichtbar) beschriften();
  QMainWindow::setVisible(sichtbar);
}

void TForm1::beschriften() {
  if (beschriftet_) return;
  beschriftet_ = true;
  setFont(schrift(8));
  Label1->setFont(schrift(24));
  texteSetzen();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) texteSetzen();
  QMainWindow::changeEvent(event);
}

// Each control and entry passes its trigger on as the description's command.
// Shortcuts keep QAction's default context, the window: they act while this
// window is active, not while a dialog or message box is open.
void TForm1::befehleVerbinden() {
  for (const Steuerelement& s : steuerelemente()) {
    auto* w = findChild<QWidget*>(QLatin1String(s.name));
    const Befehl b = s.befehl;
    if (auto* k = qobject_cast<QPushButton*>(w)) {
      verbinden(k, &QPushButton::clicked, [this, b] { form1_.ausfuehren(b); });
    } else if (auto* g = qobject_cast<RadioGruppe*>(w)) {
      // The groups run it inside the error boundary themselves.
      g->OnClick = [this, b](int index) { form1_.ausfuehren(b, index); };
    }
  }
  // clicked: the operator's changes only (mouse, space bar, the letter W).
  verbinden(CheckBox1, &QCheckBox::clicked,
            [this] { form1_.ausfuehren(Befehl::zfSchalter, CheckBox1->isChecked()); });
  for (const Aktion& a : aktionen_) {
    if (istZusatz(a.befehl)) continue;
    verbinden(a.eintrag, &QAction::triggered,
              [this, b = a.befehl, i = a.index] { form1_.ausfuehren(b, i); });
  }
  verbinden(Kalibrieren1, &QAction::triggered, [this] { taktKalibrieren(this, abstimmung()); });
  verbinden(Generator1, &QAction::triggered, [this] { generatorEinstellen(this, abstimmung()); });
  verbinden(Ueber1, &QAction::triggered, [this] { ueberVfo(this); });
  verbinden(SpeichernUnter1, &QAction::triggered, [this] { speichernUnter(); });
  verbinden(Speicherliste1, &QAction::triggered, [this] { speicherliste(); });
  verbinden(Importieren1, &QAction::triggered, [this] { importieren(); });

  // The mouse wheel over the dial: by the digit under the pointer, else by steps.
  new Skalenrad(GroupBox1, Label1, [this](int rasten, std::optional<std::int32_t> stelle) {
    befehl([&] { form1_.RadDrehen(rasten, stelle); });
  });
}

template <typename Quelle, typename Signal>
void TForm1::verbinden(Quelle* quelle, Signal signal, std::function<void()> handler) {
  connect(quelle, signal, this, [this, handler = std::move(handler)] { befehl(handler); });
}

void TForm1::geraeteWahlAnbieten(std::function<void()> wahl) {
  for (const Menue& m : menues()) {
    for (const Menueeintrag& e : m.eintraege) {
      if (e.befehl != Befehl::geraetZuordnen) continue;
      GeraetZuordnen1 = eintragAnlegen(e);
      GeraetZuordnen1->setText(qt(eintragText(e)));
    }
  }
  for (const Menueeintrag& e : portKontextmenue()) {
    if (e.befehl == Befehl::geraetZuordnen) RadioGroup3->addAction(GeraetZuordnen1);
  }
  RadioGroup3->setContextMenuPolicy(Qt::ActionsContextMenu);
  Extras1->insertAction(PortSofort1, GeraetZuordnen1);
  verbinden(GeraetZuordnen1, &QAction::triggered, std::move(wahl));
}

void TForm1::anbieten(QAction* eintrag, std::function<void()> befehl) {
  verbinden(eintrag, &QAction::triggered, std::move(befehl));
}

// A box over the dialog the command came from (the memory list), else over
// the window.
QWidget* TForm1::oben() { return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this; }

void TForm1::befehl(const std::function<void()>& handler) { imFehlerrahmen(oben(), handler); }

void TForm1::bandplanZeigen(Bandplanzeile* plan) {
  Bandplan1->setChecked(plan != nullptr);
  if ((plan != nullptr) == (bandplan_ != nullptr)) {
    bandplan_ = plan;
    bandplanZeileSetzen();
    return;
  }
  // The line is measured in the window's own font, also when it is shown
  // from the start.
  beschriften();
  bandplan_ = plan;
  if (BandplanZeile == nullptr) {
    BandplanZeile = klartext(new QLabel(this));
    BandplanZeile->setObjectName(QStringLiteral("BandplanZeile"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(BandplanZeile, 1);
    statusBar()->hide();
  }
  // The controls keep their places: the window grows by the line.
  const int zeile = statusBar()->sizeHint().height();
  statusBar()->setVisible(plan != nullptr);
  resize(width(), height() + (plan != nullptr ? zeile : -zeile));
  bandplanZeileSetzen();
}

void TForm1::bandplanZeileSetzen() {
  if (bandplan_ != nullptr) {
    BandplanZeile->setText(qt(bandplan_->text()));
  }
}

void TForm1::speichernUnter() {
  form1_.speicher().speichernUnter(
      InputBox(qt(uebersetzt(kSpeichernTitel)), qt(uebersetzt(kSpeichernFrage)), QString(), this).toStdString());
}

void TForm1::speicherliste() {
  SpeicherDialog dialog(
      form1_.speicher(), [this](int zeile) { befehl([&] { form1_.ausfuehren(Befehl::speicherAbruf, zeile); }); },
      [this](const std::function<void()>& handler) { befehl(handler); }, this);
  dialog.exec();
}

void TForm1::importieren() {
  QStringList filter;
  for (const Dateityp& typ : einleseTypen()) filter << qt(typText(typ));
  const QString datei = QFileDialog::getOpenFileName(
      this, qt(uebersetzt(VFO_TEXT("Speicher", "Importieren"))), QString(), filter.join(QStringLiteral(";;")));
  if (datei.isEmpty()) return;
  const Einlesebericht bericht = einleseBericht(form1_.speicher().importieren(datei.toStdString()));
  QMessageBox box(QMessageBox::Information, qt(uebersetzt(VFO_TEXT("Speicher", "Importieren"))),
                  qt(bericht.zaehlung), QMessageBox::Ok, this);
  klartext(&box);
  if (!bericht.einzelheiten.empty()) box.setDetailedText(qt(bericht.einzelheiten));
  box.exec();
}

void TForm1::FormCreate() {
  move(1, 1);
  sitzung().starten();
}

void TForm1::Button4Click() { form1_.Button4Click(); }

void TForm1::schliessen() { close(); }

RadioGruppe* TForm1::gruppeVon(Gruppe g) const {
  switch (g) {
    case Gruppe::schritt: return RadioGroup1;
    case Gruppe::band: return RadioGroup2;
    case Gruppe::port: return RadioGroup3;
    case Gruppe::geschwindigkeit: return RadioGroup4;
  }
  return nullptr;
}

void TForm1::skalaZeigen(std::int32_t frequenz) {
  Label1->setText(skalaText, frequenz);
  bandplanZeileSetzen();
}

void TForm1::vfoZeigen(std::int32_t vfoFrequenz) { Label2->setText(vfoText, vfoFrequenz); }

void TForm1::zfKnopfTextSetzen(const Meldung& text) {
  zfKnopf_ = text;
  Button5->setText(qt(text.wortlaut()));
}

void TForm1::titelSetzen(const std::string& text) { setWindowTitle(qt(text)); }

void TForm1::auswahlZeigen(Gruppe g, int index) { gruppeVon(g)->setItemIndex(index); }

void TForm1::gruppeFreigeben(Gruppe g) { gruppeVon(g)->setEnabled(true); }

void TForm1::zfSchalterZeigen(bool an) { CheckBox1->setChecked(an); }

void TForm1::ueberGrenzeMelden() { ::ueberGrenzeMelden(oben()); }

void TForm1::portZeigen(bool offen, const Meldung& text) { PortAnzeige->zeigen(offen, text); }

std::string TForm1::eingabe(const Text& titel, const Text& frage, const std::string& vorgabe) {
  return InputBox(qt(uebersetzt(titel)), qt(uebersetzt(frage)), qt(vorgabe), this).toStdString();
}
