/*
 * Takes a mouse press on the graph window's status bar to the thing its panel stands for. An event
 * filter passes the press to StatusBar1MouseDown, which has the panels prepared and then goes one
 * of two ways by module and page. Function panels select a row in the main window; other panels
 * yield a recall code, which a range table assigns to a helper. The plane helpers turn the code
 * into a dialog, tab and focused edit, gathered in a TObjektanzeige that ZeigeObjektImDialog
 * carries out.
 */
#include "geometry2d/status_panels.h"

#include "platform/control_lookup.h"
#include "geometry2d/circles_dialog.h"
#include "geometry2d/construction_undo.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/two_point_dialogs.h"
#include "platform/status_bar.h"
#include "shell/confirm_dialogs.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

enum class TCodeart { Punkt3D, Figur3D, Punkt, Kreis, Zweipunkt, Vieleck };

// The recall codes of the owner-drawn panels, in the order they are tested.
struct TCodebereich
{
    int von, bis;
    TCodeart art;
};
// The ranges do not overlap, so their order does not alter the result. Codes in the gaps, such as
// 50..100, 181..200 or 300, belong to no kind, and ZeigeStatusobjekt answers false for them.
constexpr TCodebereich kCodebereiche[] = {
    {401, 430, TCodeart::Punkt3D},   {501, 600, TCodeart::Figur3D},   {201, 299, TCodeart::Punkt},
    {301, 399, TCodeart::Kreis},     {121, 140, TCodeart::Zweipunkt}, {101, 120, TCodeart::Zweipunkt},
    {141, 160, TCodeart::Zweipunkt}, {161, 180, TCodeart::Zweipunkt}, {40, 49, TCodeart::Vieleck},
    {20, 29, TCodeart::Vieleck},     {30, 39, TCodeart::Vieleck},     {10, 19, TCodeart::Vieleck},
    {0, 9, TCodeart::Vieleck},
};

// The option buttons of a polygon-family dialog that keep their state when it is shown, by
// the tens of the code (arcs, angles, quadrilaterals, polygons, triangles).
const std::vector<const char *> &Optionsknoepfe(int zehner)
{
    static const std::vector<const char *> bogen = {"RadioButton4", "RadioButton5", "RadioButton6"};
    static const std::vector<const char *> winkel = {"RadioButton1", "RadioButton2", "RadioButton3",
                                                     "RadioButton4", "RadioButton5", "RadioButton6",
                                                     "RadioButton11", "RadioButton12"};
    static const std::vector<const char *> vieleck = {"RadioButton4", "RadioButton5", "RadioButton6",
                                                      "RadioButton7", "RadioButton8", "RadioButton9",
                                                      "RadioButton10"};
    return zehner == 0 ? bogen : zehner == 1 ? winkel : vieleck;
}

// Names for which no button is found are skipped, so the result can be shorter than `namen` but
// holds no null pointers.
std::vector<QAbstractButton *> Knoepfe(QWidget *dialog, const std::vector<const char *> &namen)
{
    std::vector<QAbstractButton *> k;
    for (const char *n : namen)
        if (auto *b = GibElement<QAbstractButton>(dialog, QLatin1String(n)))
            k.push_back(b);
    return k;
}

void ZeigePunkt(int code)
{
    if (!PunkteDlg)
        return;
    TObjektanzeige a;
    a.dialog = PunkteDlg;
    a.geklickt = true;
    a.zeigen = true;
    // Codes beyond the thirty points show the dialog as it is.
    if (code <= 230) {
        a.reiter = PunkteDlg->TabControl1;
        // Ten points share a tab. Code 217 gives 16 / 10 = tab 1 and row 16 % 10 + 1 = 7, whose
        // name edit is Edit21.
        a.tab = (code - 201) / 10;
        a.fokus = Namensedit((code - 201) % 10 + 1);
    }
    ZeigeObjektImDialog(a);
}

void ZeigeKreis(int code, QObject *Sender)
{
    TKreise2dlg *d = Kreise2dlg;
    if (!d)
        return;
    TObjektanzeige a = Reiteranzeige(d, code - 301, Sender);
    a.geklickt = true;
    a.zeigen = true;
    // The buttons of the radio group go on the list of those that keep their state while the
    // dialog is filled.
    if (d->RadioGroup1)
        for (QAbstractButton *k : d->RadioGroup1->findChildren<QAbstractButton *>())
            a.behalten.push_back(k);
    a.fokus = "Edit3";
    ZeigeObjektImDialog(a);
}

void ZeigeZweipunkt(int code, QObject *Sender)
{
    // Each two-point dialog owns a block of twenty codes starting at 101. Code 145 gives slot 45,
    // hence dialog 44 / 20 = 2 and object index 44 % 20 = 4. Subtracting 1 first keeps code 120 in
    // dialog 0.
    const int slot = code - 100;
    TGeraden2Dlg *d = GibZweipunktDialog((slot - 1) / 20);
    if (!d)
        return;
    TObjektanzeige a = Reiteranzeige(d, (slot - 1) % 20, Sender);
    a.geklickt = true;
    a.zeigen = true;
    a.fokus = "Edit1";
    ZeigeObjektImDialog(a);
}

void ZeigeVieleck(int code)
{
    TVieleckDlg *d = Vieleckdialog(code);
    if (!d)
        return;
    // The last digit is the object's index within its family and the tens pick the option buttons:
    // code 23 is index 3 and uses the list for tens of 2 and above.
    TObjektanzeige a = Reiteranzeige(d, code % 10);
    a.geklickt = true;
    a.zeigen = true;
    a.behalten = Knoepfe(d, Optionsknoepfe(code / 10));
    a.fokus = "Edit5";
    ZeigeObjektImDialog(a);
}

// A button that cannot be found counts as not pressed.
bool Unten(const char *name)
{
    auto *k = GibElement<QAbstractButton>(Graphik, QLatin1String(name));
    return k && k->isChecked();
}

std::vector<int> Panelbreiten(const TStatusleiste &leiste)
{
    std::vector<int> b;
    for (int i = 0; i < leiste.PanelAnzahl(); ++i)
        b.push_back(leiste.Breite(i));
    return b;
}

// The function rows' panels (modules "Funktionen" and "Daten", and "Stochastik" on the pages
// of distributions, tests and histograms).
void Funktionspanel(QObject *Sender, Qt::MouseButton Button, int x, int modul)
{
    // Graphik and its status bar are used without a test here; StatusBar1MouseDown checks both
    // before it calls.
    TGraphik &g = *Graphik;
    TStatusleiste &leiste = *g.StatusBar1;
    // In this module a press on the first panel, its right edge included, has no effect, so p == 0
    // below can only occur for the other two modules.
    if (modul == mStochastik && x <= leiste.Breite(0))
        return;
    const int p = TreffePanel(Panelbreiten(leiste), x, 10);
    // A press right of panel 10 (p = -1) or on the leading panel belongs to no function row and
    // brings up the information text instead.
    if (p < 0 || (p == 0 && (modul == mFunktionen || modul == mDaten))) {
        leiste.update();
        ZeigeInfo(Sprachtext(757), Sprachtext(298) + QStringLiteral("\n\r") + Sprachtext(299));
    } else if (p > 0 && Form1) {
        if (Form1->ComboBox1) {
            // Panel 1 stands for the combo box's index 0. The change handler is called directly,
            // so it runs even when that row was already the current one.
            Form1->ComboBox1->setCurrentIndex(p - 1);
            Form1->ComboBox1Change(Sender);
        }
        // On the surface chart the pointer tool comes back.
        if (Form1->ksid4 && Form1->ksid4->isChecked()) {
            Modusnummer = mdKeiner;
            if (g.UrsprungButton)
                g.UrsprungButton->setChecked(true);
            TracebuttonClick(Sender);
            if (g.Animator) {
                if (Unten("Rot3DB"))
                    g.Animator->start();
                else
                    g.Animator->stop();
            }
            leiste.SetzeText(0, QStringLiteral(" P(||)"));
        }
        // The row is already the current one when the question appears, so answering no keeps the
        // selection and leaves the edits as they are.
        if (Button == Qt::RightButton && FrageBestaetigung && FrageBestaetigung(Sprachtext(952)) == ModalJa) {
            if (Form1->Edit1)
                Form1->Edit1->setText(QStringLiteral("f(x) ="));
            if (Form1->Edit1p)
                Form1->Edit1p->setText(QStringLiteral("y(t) = t"));
        }
    }
    leiste.resize(leiste.width() + 1, leiste.height());
    leiste.update();
}

class TStatusklick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // Only presses are acted on. The filter returns false in every case, so the status bar
        // still receives the event itself.
        if (ereignis->type() == QEvent::MouseButtonPress) {
            auto *maus = static_cast<QMouseEvent *>(ereignis);
            StatusBar1MouseDown(objekt, maus->button(), int(maus->position().x()));
        }
        return false;
    }
};

} // namespace

const char *Namensedit(int r)
{
    static const char *const kNamen[] = {"Edit3",  "Edit6",  "Edit9",  "Edit12", "Edit15",
                                         "Edit18", "Edit21", "Edit24", "Edit27", "Edit30"};
    return r >= 1 && r <= 10 ? kNamen[r - 1] : nullptr;
}

int TreffePanel(const std::vector<int> &breiten, int x, int letzter)
{
    // With widths 50, 30, 40, x = 50 is not below 50 but is below 80, so it hits panel 1; x = 120
    // hits none. A panel of width 0 cannot be hit by an x of 0 or more, because the sum does not
    // grow.
    int summe = 0;
    for (int p = 0; p <= letzter && p < int(breiten.size()); ++p) {
        summe += breiten[std::size_t(p)];
        if (x < summe)
            return p;
    }
    return -1;
}

bool ZeigeStatusobjekt(int code, QObject *Sender)
{
    for (const TCodebereich &b : kCodebereiche) {
        if (code < b.von || code > b.bis)
            continue;
        switch (b.art) {
        case TCodeart::Punkt3D:
        case TCodeart::Figur3D:
            // The 3D objects are reached through a hook. Without one the answer is false, although
            // the code lies in a range; for the plane kinds the answer is true even if the helper
            // finds no dialog.
            return GibRaumteil().zeigeObjekt && GibRaumteil().zeigeObjekt(code);
        case TCodeart::Punkt:
            ZeigePunkt(code);
            return true;
        case TCodeart::Kreis:
            ZeigeKreis(code, Sender);
            return true;
        case TCodeart::Zweipunkt:
            ZeigeZweipunkt(code, Sender);
            return true;
        case TCodeart::Vieleck:
            ZeigeVieleck(code);
            return true;
        }
    }
    return false;
}

// A click on the status bar: shows the object of the panel clicked.
void StatusBar1MouseDown(QObject *Sender, Qt::MouseButton Button, int x)
{
    TGraphik *g = Graphik;
    if (!g || !g->StatusBar1 || !Form1)
        return;
    TStatusleiste &leiste = *g->StatusBar1;
    // The owner-draw routine brings the panels' texts, widths and codes up to date.
    if (leiste.OnVorbereiten)
        leiste.OnVorbereiten();
    leiste.update();
    // If the graph window has no module tabs of its own, the main window's tabs tell the module.
    const int modul = g->TabSet1 ? g->TabSet1->currentIndex() : Form1->TabSet1->currentIndex();
    // Without a page control the value is -1, which sends the stochastics module down the object
    // path below.
    const int stochastikseite = Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : -1;
    if (modul == mFunktionen || modul == mDaten || (modul == mStochastik && stochastikseite >= 2)) {
        Funktionspanel(Sender, Button, x, modul);
        return;
    }
    const int p = TreffePanel(Panelbreiten(leiste), x, 16);
    // Covers both a miss (-1) and panel 0, which stands for no object. The index used next is
    // therefore 1..16, and StatusbarS has to hold entries that far.
    if (p < 1)
        return;
    ZeigeStatusobjekt(g->StatusbarS[std::size_t(p)], Sender);
}

void ErzeugeStatusklick(TGraphik &g)
{
    const QString name = QStringLiteral("Statusklick");
    // The named child marks a bar that already has its filter, so a repeated call does not install
    // a second one and a press is not handled twice. The filter is owned by the status bar and is
    // destroyed with it.
    if (!g.StatusBar1 || GibElementFallsGebaut<QObject>(g.StatusBar1, name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new TStatusklick(g.StatusBar1);
    filter->setObjectName(name);
    g.StatusBar1->installEventFilter(filter);
}
