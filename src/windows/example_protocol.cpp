#include "windows/example_protocol.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "platform/focus_rules.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/row_colours.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "shell/confirm_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

#include <cstdlib>
#include <tuple>

namespace {

// Controls that take row 1's colour as font colour, per window (those that exist).
constexpr const char *kFarbeHaupt[] = {
    "Evonx", "Ebisx", "EvonxPi", "EbisxPi", "Evont", "Ebist", "Estept", "ComboBox1", "SFarbe",
    "ComboBox2", "ComboBox9", "ComboBox8", "Edit15", "Edit16", "Edit70", "Edit71",
    "EditTAkut", "ComboBox14", "Edit1", "Edit1p",
};
constexpr const char *kFarbeGrafik[] = {
    "SFarbe", "Evonx", "Ebisx", "EvonXPi", "EbisxPi", "Evont", "Ebist", "Estept", "ComboBox3",
    "ComboBox4", "Edit3p",
};

void SetzeText(QWidget *fenster, const char *name, const QString &text)
{
    if (auto *edit = GibElement<QLineEdit>(fenster, name))
        edit->setText(text);
}

QString Bereichstext(double wert)
{
    return FloatToTextGeneral(wert, 15);
}

QString Halbtext(int cm)
{
    return QString::number(cm / 2) + (cm % 2 != 0 ? QStringLiteral(".5") : QString());
}

// The picture of a hint arrow: a red arrow pointing down and right, 14 x 14, transparent.
QPixmap Pfeilbild()
{
    QPixmap bild(14, 14);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0), 2.5));
    p.drawLine(QPointF(2, 2), QPointF(11, 11));
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(13, 13), QPointF(5, 12), QPointF(12, 5)}));
    return bild;
}

// The arrow set of slot k (1 .. 6) for the module shown: the window and the arrow number.
std::pair<QWidget *, int> Pfeilplatz(int k, bool funktionen)
{
    QWidget *fenster = k <= 3 ? static_cast<QWidget *>(Form1) : static_cast<QWidget *>(Graphik);
    if (k <= 3)
        return {fenster, funktionen ? k + 3 : k};
    return {fenster, funktionen ? k : k - 3};
}

void VerbergeAllePfeile()
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        if (fenster)
            for (int k = 1; k <= 6; ++k)
                GibHinweispfeil(fenster, k)->hide();
}

} // namespace

TGroessenAuswahl GibGroessenAuswahl(int u1, int v1, int u2, int v2)
{
    const int w = std::abs(u1 - u2);
    const int h = std::abs(v1 - v2);
    TGroessenAuswahl a;
    a.halbeBreite = Halbtext(w);
    a.halbeHoehe = Halbtext(h);
    if (w >= 3 && w <= 30)
        a.breiteIndex = w - 3;
    if (h >= 3 && h <= 30)
        a.hoeheIndex = h - 3;
    return a;
}

QString GibBeispielfrage()
{
    return Sprachtext(201) + QLatin1Char(' ') + Sprachtext(202) + QStringLiteral("\n")
           + Sprachtext(204);
}

QWidget *GibHinweispfeil(QWidget *fenster, int k)
{
    const QString name = QStringLiteral("Pfeil%1").arg(k);
    if (auto *pfeil = GibElementFallsGebaut<QLabel>(fenster, name))
        return pfeil;
    auto *pfeil = new QLabel(fenster);
    pfeil->setObjectName(name);
    pfeil->setPixmap(Pfeilbild());
    pfeil->setAttribute(Qt::WA_TransparentForMouseEvents);
    pfeil->setGeometry(0, 0, 14, 14);
    pfeil->hide();
    return pfeil;
}

void TForm1::Meldung()
{
    VerarbeiteNachrichten();
    if (FrageBestaetigung && FrageBestaetigung(GibBeispielfrage()) == ModalJa)
        AntwortJa = true;
}

void TForm1::timestart(const std::array<QWidget *, 6> &s, const std::array<bool, 6> &b, int zeit)
{
    VerbergeAllePfeile();
    std::array<bool *, 6> blink = {&blink1, &blink2, &blink3, &blink4, &blink5, &blink6};
    for (bool *f : blink)
        *f = false;
    // Each arrow lies on the parent of its button, beside the button.
    const bool funktionen = TabSet1->currentIndex() == mFunktionen;
    for (int k = 1; k <= 6; ++k) {
        if (!b[k - 1] || !s[k - 1])
            continue;
        const auto [fenster, nummer] = Pfeilplatz(k, funktionen);
        if (!fenster)
            continue;
        QWidget *knopf = s[k - 1];
        QWidget *pfeil = GibHinweispfeil(fenster, nummer);
        if (knopf->parentWidget() && pfeil->parentWidget() != knopf->parentWidget())
            pfeil->setParent(knopf->parentWidget());
        QPoint ort;
        if (funktionen)
            ort = k <= 3 ? QPoint(knopf->x() + 5, knopf->y() + 4)
                         : QPoint(knopf->x() - 6, knopf->y() + 4);
        else
            ort = k <= 3 ? QPoint(knopf->x() + 10, knopf->y() + 4)
                         : QPoint(knopf->x() + 10, knopf->y() + 3);
        pfeil->move(ort);
        pfeil->hide();
        pfeil->raise();
        *blink[k - 1] = true;
    }
    Zeitblink = zeit;
    blinki = 0;
    if (!Timer1) {
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(700);
        connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    }
    Timer1->start();
    sizeueberspringen = true;
}

// The blink timer: lets the pointing arrows blink and hides them once the time is up.
void TForm1::Timer1Timer(QObject *)
{
    ++blinki;
    const bool funktionen = TabSet1->currentIndex() == mFunktionen;
    const std::array<bool, 6> blink = {blink1, blink2, blink3, blink4, blink5, blink6};
    for (int k = 1; k <= 6; ++k) {
        if (!blink[k - 1])
            continue;
        const auto [fenster, nummer] = Pfeilplatz(k, funktionen);
        if (!fenster)
            continue;
        // Look the arrow up wherever timestart placed it.
        if (auto *pfeil = GibElement<QLabel>(fenster, QStringLiteral("Pfeil%1").arg(nummer)))
            pfeil->setVisible(pfeil->isHidden());
    }
    if (blinki >= Zeitblink) {
        blinki = 0;
        VerbergeAllePfeile();
        if (Timer1)
            Timer1->stop();
        blink1 = blink2 = blink3 = blink4 = blink5 = blink6 = false;
    }
}

bool TForm1::BeginneBeispiel(int TGraphik::*merker, int nummer, int modul, QObject *Sender,
                             const std::function<void(int)> &zwischen)
{
    if (!AntwortJa)
        Meldung();
    if (!AntwortJa)
        return false;
    if (zwischen)
        zwischen(3);
    // 2 to 4: setting the index shown already runs no module switch.
    if (Graphik && merker)
        Graphik->*merker = nummer;
    ZeichnenErlaubt = false;
    BetreteModul(modul, Sender);
    if (zwischen) {
        zwischen(7);
        zwischen(8);
    }
    SpeedButton3Click(Sender);
    return true;
}

namespace {

// What the steps of the closing synchronisation share: both windows and row 1 of the new
// document with its colour.
struct TAbschluss
{
    TForm1 &f;
    TGraphik *g;
    TFunktion *zeile;
    TColor farbe;
};

using Abschlussschritt = void (*)(TAbschluss &);

// A maximised graph window keeps the main window hidden.
void HauptfensterHinterGrafik(TAbschluss &a)
{
    if (a.g && a.g->isMaximized())
        a.f.hide();
}

// Row 1 becomes the current row; a plain function shows its kind in both windows' kind
// tabs without running the kind choice. The surface and formula buttons stay as they are: an
// example that leaves one of them down over a plain function runs the kind choice itself.
void Zeile1Aktuell(TAbschluss &a)
{
    if (a.f.ComboBox1) {
        const QSignalBlocker stumm(a.f.ComboBox1);
        a.f.ComboBox1->setCurrentIndex(0);
    }
    if (a.zeile) {
        AktuelleFunktion = a.zeile;
        Funktionsnummer = 1;
    }
    if (GibFunktionsart(1) != faExplizit)
        return;
    const int reiter = GibArtReiter(faExplizit);
    for (QTabBar *leiste : {a.f.TabControl3, a.g ? a.g->GibArtReiterleiste() : nullptr})
        if (leiste) {
            const QSignalBlocker stumm(leiste);
            leiste->setCurrentIndex(reiter);
        }
}

// The width combos take row 1's line style; they draw their items in the current row's colour.
void ZeigeStrichstaerke(QComboBox *breite, int staerke)
{
    if (!breite)
        return;
    if (staerke >= 0 && staerke < breite->count()) {
        const QSignalBlocker stumm(breite);
        breite->setCurrentIndex(staerke);
    }
    breite->update();
}

// The main window's function panel in row 1's colour.
void FunktionspanelInZeilenfarbe(TAbschluss &a)
{
    for (const char *name : kFarbeHaupt)
        if (QWidget *w = GibElement<QWidget>(&a.f, name))
            SetzeSchriftfarbe(w, a.farbe);
    if (!a.zeile)
        return;
    SetzeSchriftfarbe(GibElement<QWidget>(&a.f, "SFarbe2"), a.zeile->GibFarbe2());
    for (QComboBox *breite : {a.f.ComboBox2, a.f.ComboBox9, a.f.ComboBox15})
        ZeigeStrichstaerke(breite, a.zeile->GibStaerke());
}

// The graph window's size boxes from the extents, and their twins.
void GroessenboxenAusAusdehnung(TAbschluss &a)
{
    TGraphik *g = a.g;
    if (!g)
        return;
    const TGroessenAuswahl wahl = GibGroessenAuswahl(g->u1, g->v1, g->u2, g->v2);
    const QSignalBlocker stumm1(g->ComboBox1), stumm2(g->ComboBox2), stumm1a(g->ComboBox1a),
        stumm2a(g->ComboBox2a), stumm5(g->ComboBox5), stumm6(g->ComboBox6), stumm7(g->ComboBox7),
        stumm8(g->ComboBox8);
    g->ComboBox1a->setCurrentText(wahl.halbeHoehe);
    g->ComboBox2a->setCurrentText(wahl.halbeBreite);
    if (wahl.breiteIndex >= 0)
        g->ComboBox2->setCurrentIndex(wahl.breiteIndex);
    if (wahl.hoeheIndex >= 0)
        g->ComboBox1->setCurrentIndex(wahl.hoeheIndex);
    g->ComboBox6->setCurrentIndex(g->ComboBox1->currentIndex());
    g->ComboBox5->setCurrentIndex(g->ComboBox2->currentIndex());
    g->ComboBox8->setCurrentIndex(g->ComboBox1a->currentIndex());
    g->ComboBox7->setCurrentIndex(g->ComboBox2a->currentIndex());
}

// The graph window's function panel in row 1's colour.
void GrafikpanelInZeilenfarbe(TAbschluss &a)
{
    if (!a.g)
        return;
    for (const char *name : kFarbeGrafik)
        if (QWidget *w = GibElement<QWidget>(a.g, name))
            SetzeSchriftfarbe(w, a.farbe);
    if (!a.zeile)
        return;
    SetzeSchriftfarbe(GibElement<QWidget>(a.g, "SFarbe2"), a.zeile->GibFarbe2());
    ZeigeStrichstaerke(a.g->ComboBox4, a.zeile->GibStaerke());
    // Every control that shows the row, as the row switch colours them.
    if (a.zeile == AktuelleFunktion)
        FaerbeZeilenfelder(a.f);
}

// The data panel's row selector shows the row number.
void ZeilennummerImDatenpanel(TAbschluss &a)
{
    if (a.zeile && a.f.ComboBox8 && a.f.ComboBox1) {
        const QSignalBlocker stumm(a.f.ComboBox8);
        a.f.ComboBox8->setCurrentText(a.f.ComboBox1->currentText());
    }
}

// Row 1's equation into the function input, which runs its handler.
void GleichungInEingabe(TAbschluss &a)
{
    if (a.zeile && a.f.Edit1)
        a.f.Edit1->setText(a.zeile->GibGleichung());
}

// The regression, spline and logistic displays and the data set of row 1 (with the
// data dialog's twins) belong to the data module.
void Regressionsanzeigen(TAbschluss &)
{
    Rufe(Dienste().beispieleDatenanzeigen);
}

// The x and t ranges of row 1 in the range edits of both windows, read back by their
// handlers in example mode.
void Bereichsfelder(TAbschluss &a)
{
    if (!a.zeile)
        return;
    const TFunktion &z = *a.zeile;
    const struct
    {
        const char *haupt, *zwilling, *grafik;
        double wert;
    } felder[] = {
        {"Evonx", "Edit71", "Evonx", z.GibXvon()}, {"Ebisx", "Edit70", "Ebisx", z.GibXbis()},
        {"Evont", nullptr, "Evont", z.GibTvon()},  {"Ebist", nullptr, "Ebist", z.GibTbis()},
        {"Estept", nullptr, "Estept", z.GibTstep()},
    };
    a.f.beispielmode = true;
    for (const auto &feld : felder) {
        const QString text = Bereichstext(feld.wert);
        SetzeText(&a.f, feld.haupt, text);
        if (feld.zwilling)
            SetzeText(&a.f, feld.zwilling, text);
        SetzeText(a.g, feld.grafik, text);
    }
    a.f.beispielmode = false;
}

// The status bar, the width combo and the equations, which show their starts: a term wider
// than its edit ("K(x)= (0,02*x^3-18*x^2+...") shows its name, not its end (the equation that
// takes the keys afterwards shows the caret behind its term, `GleichungNimmtTasten`).
void StatusUndEingabemarken(TAbschluss &a)
{
    HauptfensterHinterGrafik(a);
    if (a.g)
        a.g->StatusBar1->repaint();
    if (a.f.ComboBox2)
        a.f.ComboBox2->update();
    if (a.f.Edit1)
        a.f.Edit1->setCursorPosition(0);
    if (a.g && a.g->Edit3)
        a.g->Edit3->setCursorPosition(0);
}

// Drawing allowed again, and the graph window applies and redraws.
void ZeichnenFreigeben(TAbschluss &a)
{
    ZeichnenErlaubt = true;
    if (a.g)
        a.g->GraphikResize(&a.f);
}

// The row's steps in order; an error in one of them ends the row there.
constexpr Abschlussschritt kAbschlussschritte[] = {
    HauptfensterHinterGrafik, Zeile1Aktuell,       FunktionspanelInZeilenfarbe,
    GroessenboxenAusAusdehnung, GrafikpanelInZeilenfarbe, ZeilennummerImDatenpanel,
    GleichungInEingabe,       Regressionsanzeigen, Bereichsfelder,
    StatusUndEingabemarken,   ZeichnenFreigeben,
};

// Runs the synchronisation's steps in their order; false when one of them failed.
bool SynchronisiereMitZeile1(TForm1 &f)
{
    try {
        TFunktion *zeile = Funktionszeilen[1];
        TAbschluss a{f, Graphik, zeile, zeile ? zeile->GibFarbe() : 0};
        for (Abschlussschritt schritt : kAbschlussschritte)
            schritt(a);
        return true;
    } catch (const std::exception &) {
        // The rest of the example stays as it is; the closing steps restore the flags.
        return false;
    }
}

// Runs however the steps before it ended.
void GibOberflaecheFrei(TForm1 &f)
{
    QApplication::restoreOverrideCursor();
    f.sizeueberspringen = false;
    ZeichnenErlaubt = true;
    f.beispielmode = false;
}

// The formula kind shows its current-value edit with the caret after the formula; a
// hidden or disabled edit takes no focus. True when it took it.
bool FokussiereFormelwert(TForm1 &f)
{
    if (f.TabSet1->currentIndex() == mFunktionen && f.TabControl3
        && f.TabControl3->currentIndex() == 4 && f.EditTAkut && f.EditTAkut->isVisible()
        && f.EditTAkut->isEnabled()) {
        f.EditTAkut->setFocus();
        f.EditTAkut->setCursorPosition(f.Editfkt4 ? int(f.Editfkt4->text().size()) : 0);
        return true;
    }
    return false;
}

// The user types on behind the example's term, however the example came (a menu, whose focus
// came back to the equation before the example ran, a button, the example show; its question
// answered in between): the equation of the layout shown takes the keys with the caret behind
// its term, and its window becomes the active one. An example asked from another window (a
// dialog the user works in) leaves the keys there, and so does a module that hides the
// equation.
void GleichungNimmtTasten(TForm1 &f)
{
    QLineEdit *gleichung = Graphik && Graphik->isMaximized() ? Graphik->Edit3 : f.Edit1;
    QWidget *nutzer = GibNutzerfenster();
    if (!nutzer)
        nutzer = QApplication::activeWindow();
    if ((nutzer && nutzer->isVisible() && !HatRuhefokus(nutzer)) || !NimmtTexteingabe(gleichung))
        return;
    if (!FokussiereSicher(gleichung))
        return;
    gleichung->end(false);
    GibTasten(gleichung->window());
}

// The extents are kept for the module (3D or plane), the module is recorded, and the
// status bar follows once pending work has run.
void MerkeModulausdehnung(TForm1 &f)
{
    const int modul = f.TabSet1->currentIndex();
    if (TGraphik *g = Graphik) {
        auto ziel = modul == m3DGeometrie ? std::tie(g->u13D, g->v13D, g->u23D, g->v23D)
                                          : std::tie(g->u12D, g->v12D, g->u22D, g->v22D);
        ziel = std::tie(g->u1, g->v1, g->u2, g->v2);
    }
    f.oldtab = modul;
    if (Graphik && Graphik->Edit3 && Graphik->Edit3->isVisible()) {
        Graphik->Edit3->deselect();
        Graphik->Edit3->setCursorPosition(0);
    }
    for (int i = 0; i < 2; ++i) {
        VerarbeiteNachrichten();
        if (Graphik)
            Graphik->StatusBar1->repaint();
    }
}

} // namespace

void TForm1::beispiele()
{
    const TBeispielLaedt beispiel;
    // The hourglass until the synchronisation is done.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool vollstaendig = SynchronisiereMitZeile1(*this);
    GibOberflaecheFrei(*this);
    if (!vollstaendig)
        return;
    const bool formelwert = FokussiereFormelwert(*this);
    MerkeModulausdehnung(*this);
    if (!formelwert)
        GleichungNimmtTasten(*this);
}
