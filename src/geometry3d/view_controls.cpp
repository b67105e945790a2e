/*
 * Builds the 3D coordinate-system controls in the main window and the graph window, keeps the
 * twins in step and passes their state to the painter. A click handler stores the choice in
 * Graphik or the document's records, sets both windows' controls and redraws;
 * LiesRaumeinstellungen then collects the settings from the graph window. ZeigeRaumachsenoptionen
 * goes the other way, from records to controls, and PasseRaumachsenfelderAn decides what is
 * visible and enabled. Both windows must exist before ErzeugeRaumachsenfelder builds anything, and
 * the rest of the program reaches these functions through the hooks set in
 * InstalliereRaumgeometriedienste.
 */
#include "geometry3d/construction_undo3d.h"
#include "platform/glyphs.h"
#include "geometry3d/view_controls.h"
#include "platform/control_lookup.h"

#include "geometry3d/view_layers.h"
#include "geometry3d/body_assistant.h"
#include "geometry3d/space_examples.h"
#include "geometry3d/figure3d_dialog.h"
#include "geometry3d/points3d_dialog.h"
#include "geometry3d/surface_assistant.h"

#include "document/document_globals.h"
#include "geometry3d/view_settings.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/label_dialog.h"
#include "windows/tab_fit.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <array>

namespace {

// The name axis i (0 to 2) of the 3D coordinate box has at the start: x with its index.
QString Raumachsenstartname(int i)
{
    // i counts from 0 but the name from 1, so the first axis gets "x<t>1".
    return QStringLiteral("x<t>%1").arg(i + 1);
}

// The type buttons in the order of their types' pictures: name, type.
struct TTypknopf
{
    const char *name;
    int typ;
};
// The number in a button's name is not its type: But3 stands for type 0 and But2 for type 4. Type
// 2 has no button, so loops over this table check nothing for it.
constexpr std::array<TTypknopf, 4> kTypknoepfe = {{{"But1", 1}, {"But3", 0}, {"But4", 3}, {"But2", 4}}};

// The page names of the graph window's axis box while "3D Geometrie" is shown.
const char *const kSeiten[] = {"troupbox1tabs0", "TabAchs3D", "TabZahl3D"};

// False as long as the main window or its tab set does not exist, so it may be asked during
// start-up.
bool ImRaummodul()
{
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
}

// Without the coordinate system ("sichtbar" unchecked) its options, the grid and the line
// styles cannot be changed, in both windows; "Box" stays available. Whichever way the module
// is entered or the box is clicked, they follow it.
void SetzeAchsenoptionenAktiv(bool an)
{
    // CB3 itself is not in the list: once disabled, it could not be used to bring the coordinate
    // system back.
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        for (const char *name : {"CB4", "But1", "But2", "But3", "But4", "CBnegativ", "CBNull"})
            if (QWidget *w = GibElementFallsGebaut<QWidget>(fenster, QLatin1String(name)))
                w->setEnabled(an);
    }
    // Graphik has to exist here; both callers return early without it.
    for (QWidget *w : std::initializer_list<QWidget *>{Graphik->ComboStrich, Graphik->Shape2, Graphik->Shape3,
                                                       Graphik->Shape4, Graphik->Shape5, Graphik->SpeedButton1,
                                                       Graphik->SpeedButton2, Graphik->SpeedButton3,
                                                       Graphik->SpeedButton6, Graphik->CB2, Graphik->Vorhang})
        if (w)
            w->setEnabled(an);
}

// Redraws by running the graph window's own resize handler; without that window it does nothing.
void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize(Graphik);
}

// A control of class T named `name` under `eltern`; an element of that name that another part
// created as a stand-in is replaced.
template <class T>
T *Neu(QWidget *fenster, QWidget *eltern, const char *name, QRect platz, const QString &text = {})
{
    QWidget *alt = GibElementFallsGebaut<QWidget>(fenster, QLatin1String(name));
    // An element of the right class is kept, with its state and its signal connections. One of
    // another class is deleted, so pointers to it that were stored earlier must be fetched again
    // afterwards.
    T *element = qobject_cast<T *>(alt);
    if (!element) {
        delete alt;
        element = new T(eltern);
        element->setObjectName(QLatin1String(name));
    } else {
        element->setParent(eltern);
    }
    element->setGeometry(platz);
    // Set through the property system because T varies and not every class has setText. An empty
    // text leaves the caption of a kept element as it is.
    if (!text.isEmpty())
        element->setProperty("text", text);
    // Needed in both cases: setParent hides a widget, and a child added to a window already on
    // screen stays hidden until it is shown.
    element->show();
    return element;
}

// The picture of a coordinate-system type: the three axes with the negative halves black,
// grey or light as the type draws them, the ground plane of types 0 and 1, a grid behind type 4.
QString Typglyphe(int typ)
{
    switch (typ) {
    case 1: return QStringLiteral("axes3d_plane_axes_whole");
    case 0: return QStringLiteral("axes3d_negative_grey");
    case 3: return QStringLiteral("axes3d_negative_light");
    default: return QStringLiteral("axes3d_grid");
    }
}

QToolButton *Typknopf(QWidget *fenster, QWidget *eltern, const TTypknopf &t, QPoint ort)
{
    auto *knopf = Neu<QToolButton>(fenster, eltern, t.name, QRect(ort, QSize(26, 26)));
    knopf->setCheckable(true);
    // Exclusive only among buttons with the same parent, so each window's four buttons release one
    // another but not those of the other window; Raum_TypKlick sets the twin.
    knopf->setAutoExclusive(true);
    SetzeGlyphe(knopf, Typglyphe(t.typ));
    const int typ = t.typ;
    QObject::connect(knopf, &QToolButton::clicked, knopf, [typ] { Raum_TypKlick(typ); });
    return knopf;
}

QCheckBox *Kaestchen(QWidget *fenster, QWidget *eltern, const char *name, QRect platz, const QString &text,
                     void (*klick)(bool))
{
    auto *box = Neu<QCheckBox>(fenster, eltern, name, platz, text);
    // A kept box may still have a handler; without this, one click would run both. The signal is
    // clicked, which setChecked does not send, so setting a twin from code cannot call the handler
    // again.
    QObject::disconnect(box, &QCheckBox::clicked, nullptr, nullptr);
    QObject::connect(box, &QCheckBox::clicked, box, [klick](bool an) { klick(an); });
    return box;
}

// The check boxes of both windows with this name, with signals blocked while set.
void SetzeBeide(const char *name, bool an)
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        if (QCheckBox *box = GibElement<QCheckBox>(fenster, name)) {
            const QSignalBlocker sperre(box);
            box->setChecked(an);
        }
}

void Zeige(QWidget *fenster, const char *name, bool sichtbar)
{
    if (QWidget *w = GibElement<QWidget>(fenster, name))
        w->setVisible(sichtbar);
}

void ErzeugeHauptfensterfelder()
{
    TForm1 &f = *Form1;
    // Without Panel2 the group goes directly onto the window.
    QWidget *panel = f.Panel2 ? static_cast<QWidget *>(f.Panel2) : static_cast<QWidget *>(&f);
    // Below the list buttons of the geometry panel, which moves the group when its rows change.
    auto *feld = Neu<QGroupBox>(&f, panel, "GroupBox16", QRect(4, 310, 276, 96));
    if (feld->title().isEmpty())
        feld->setTitle(QStringLiteral(" 3D-Koordinatensysteme "));
    Kaestchen(&f, feld, "CB3", {6, 20, 84, 20}, QStringLiteral("sichtbar"), Raum_CB3Klick)->setChecked(true);
    Kaestchen(&f, feld, "CB4", {6, 44, 84, 20}, QStringLiteral("skaliert"), Raum_CB4Klick)->setChecked(true);
    Kaestchen(&f, feld, "But2c", {6, 68, 84, 20}, QStringLiteral("Box"), Raum_But2cKlick);
    int x = 90;
    // Four buttons 26 wide at a pitch of 28 start at 90, 118, 146 and 174 and end at 200, just
    // before the check boxes at 204.
    for (const TTypknopf &t : kTypknoepfe) {
        Typknopf(&f, feld, t, {x, 20});
        x += 28;
    }
    Kaestchen(&f, feld, "CBnegativ", {204, 20, 70, 20}, QStringLiteral("negativ"), Raum_CBnegativKlick);
    Kaestchen(&f, feld, "CBNull", {204, 44, 70, 20}, QStringLiteral("auch <0"), Raum_CBNullKlick)
        ->setChecked(true);
    // Below the type buttons, with room for its glyph beside the caption.
    auto *zahl = Neu<QToolButton>(&f, feld, "SpeedZahl", {90, 48, 110, 24}, QStringLiteral(" Zahlen"));
    zahl->setCheckable(true);
    QObject::disconnect(zahl, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(zahl, &QToolButton::clicked, zahl, [](bool an) { Raum_SpeedZahlKlick(an); });
    // Fetched only now, because Neu may have deleted the elements these members pointed to.
    f.CBnegativ = GibElement<QCheckBox>(&f, "CBnegativ");
    f.CBNull = GibElement<QCheckBox>(&f, "CBNull");
    f.SpeedZahl = zahl;
    GibElement<QToolButton>(&f, "But1")->setChecked(true);
}

// Lays two pages over the graph window's axis box, chosen by a tab bar; the first tab stands for
// the box's own controls, which show while both pages are hidden. Can run again on existing
// controls: the tabs and the step buttons are made only once.
void ErzeugeGraphikfelder()
{
    TGraphik &g = *Graphik;
    QGroupBox *box = g.Troupbox1;
    auto *leiste = GibElementFallsGebaut<QTabBar>(box, QStringLiteral("Troupbox1Reiter"));
    if (!leiste) {
        leiste = new QTabBar(box);
        leiste->setObjectName(QStringLiteral("Troupbox1Reiter"));
        leiste->setDrawBase(false);
        leiste->setExpanding(false);
        const QString texte[] = {QStringLiteral("Skala"), QStringLiteral("Koordinatensystem"),
                                 QStringLiteral("Zahlen")};
        for (int i = 0; i < 3; ++i)
            leiste->setTabData(leiste->addTab(texte[i]), QString::fromLatin1(kSeiten[i]));
        // Connected after the tabs are added, since adding the first one already changes the
        // current index and would call PasseRaumachsenfelderAn before the pages are built.
        QObject::connect(leiste, &QTabBar::currentChanged, leiste, [] { PasseRaumachsenfelderAn(); });
    }
    leiste->setGeometry(2, 0, box->width() - 4, 18);
    LassReiterPassen(leiste);
    auto *skala = Neu<QWidget>(&g, box, "troupbox1tabs0", {0, 0, 0, 0});
    skala->hide();

    auto *achsen = Neu<QFrame>(&g, box, "TabAchs3D", {2, 18, box->width() - 4, box->height() - 20});
    // The page lies over the box's other controls, and without a filled background they would show
    // through.
    achsen->setAutoFillBackground(true);
    int x = 4;
    for (const TTypknopf &t : kTypknoepfe) {
        Typknopf(&g, achsen, t, {x, 4});
        x += 28;
    }
    g.CB4 = Kaestchen(&g, achsen, "CB4", {122, 2, 80, 20}, QStringLiteral("Skala"), Raum_CB4Klick);
    g.CB4->setChecked(true);
    Kaestchen(&g, achsen, "CBnegativ", {204, 2, 80, 20}, QStringLiteral("negativ"), Raum_CBnegativKlick);
    Kaestchen(&g, achsen, "CBNull", {204, 24, 80, 20}, QStringLiteral("auch <0"), Raum_CBNullKlick)
        ->setChecked(true);
    const char *namen[] = {"EdiX1", "EdiX2", "EdiX3"};
    for (int i = 0; i < 3; ++i) {
        auto *edit = Neu<QLineEdit>(&g, achsen, namen[i], {4 + 56 * i, 36, 52, 22});
        // Only an empty field gets the starting name, so a name already in a kept field survives.
        if (edit->text().isEmpty())
            edit->setText(Raumachsenstartname(i));
        QObject::disconnect(edit, &QLineEdit::textEdited, nullptr, nullptr);
        // Into the document's record, and at once into the picture.
        void (TGraphik::*aendern[])(QObject *) = {&TGraphik::EdiX1Change, &TGraphik::EdiX2Change,
                                                  &TGraphik::EdiX3Change};
        // The member function for this field is captured by value, as the table of the three is
        // local to the loop body. textEdited comes only from typing, so setText elsewhere does not
        // write to the record.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [&g, edit, aendern = aendern[i]] {
            (g.*aendern)(edit);
            Neuzeichnen();
        });
    }

    auto *zahlen = Neu<QFrame>(&g, box, "TabZahl3D", {2, 18, box->width() - 4, box->height() - 20});
    zahlen->setAutoFillBackground(true);
    const char *gruppen[] = {"AchsG1", "AchsG2", "AchsG3"};
    // Whole-number division: in a frame 288 wide each group gets 93, so they start at 4, 97 and
    // 190 and are 91 wide, with a gap of 2.
    const int breite = (zahlen->width() - 8) / 3;
    for (int achse = 0; achse < 3; ++achse) {
        auto *gruppe = Neu<QGroupBox>(&g, zahlen, gruppen[achse], {4 + achse * breite, 0, breite - 2, 60});
        if (gruppe->title().isEmpty())
            gruppe->setTitle(QStringLiteral(" %1. Achse ").arg(achse + 1));
        auto *knoepfe = gruppe->findChild<QButtonGroup *>();
        // A group that already has its buttons is left alone, which also keeps the click from
        // being connected twice.
        if (!knoepfe) {
            knoepfe = new QButtonGroup(gruppe);
            const char *schritte[] = {"1", "2", "5"};
            for (int i = 0; i < 3; ++i) {
                auto *knopf = new QRadioButton(QLatin1String(schritte[i]), gruppe);
                knopf->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(gruppen[achse])).arg(i));
                knopf->setGeometry(4 + i * ((breite - 8) / 3), 24, (breite - 8) / 3, 20);
                // The id, 0 to 2, is what the settings and the document store, not the caption: id
                // 2 is the button "5".
                knoepfe->addButton(knopf, i);
            }
            knoepfe->button(0)->setChecked(true);
            QObject::connect(knoepfe, &QButtonGroup::idClicked, gruppe,
                             [achse](int index) { Raum_AchsGKlick(achse + 1, index); });
        }
    }

    Kaestchen(&g, g.Troupbox2, "But2c", {6, 42, 46, 18}, QStringLiteral("Box"), Raum_But2cKlick);
    GibElement<QToolButton>(&g, "But1")->setChecked(true);
    if (g.CB3) {
        // This box belongs to the window already, so whatever its click did before is dropped in
        // favour of Raum_CB3Klick, the handler its twin in the main window uses.
        QObject::disconnect(g.CB3, &QCheckBox::clicked, nullptr, nullptr);
        QObject::connect(g.CB3, &QCheckBox::clicked, g.CB3, [](bool an) { Raum_CB3Klick(an); });
    }
}

// achse must be 1 to 3, since it indexes the table directly. Null if the group or its buttons are
// not there.
QButtonGroup *Stufengruppe(int achse)
{
    const char *gruppen[] = {"AchsG1", "AchsG2", "AchsG3"};
    QGroupBox *gruppe = GibElement<QGroupBox>(Graphik, gruppen[achse - 1]);
    return gruppe ? gruppe->findChild<QButtonGroup *>() : nullptr;
}

} // namespace

void ErzeugeRaumachsenfelder()
{
    if (!Form1 || !Graphik)
        return;
    ErzeugeHauptfensterfelder();
    ErzeugeGraphikfelder();
    PasseRaumachsenfelderAn();
}

// Brings visibility and enabling in line with the current module, tab and type. It changes no
// stored setting and starts no redraw, so handlers call it after storing their choice and before
// Neuzeichnen.
void PasseRaumachsenfelderAn()
{
    if (!Form1 || !Graphik)
        return;
    const bool raum = ImRaummodul();
    Zeige(Form1, "GroupBox16", raum);
    QTabBar *leiste = GibElement<QTabBar>(Graphik->Troupbox1, "Troupbox1Reiter");
    if (leiste)
        leiste->setVisible(raum);
    // Outside the 3D module the page counts as 0 whatever tab was last chosen, which hides both
    // frames and uncovers the normal controls.
    const int seite = raum && leiste ? leiste->currentIndex() : 0;
    Zeige(Graphik, "TabAchs3D", seite == 1);
    Zeige(Graphik, "TabZahl3D", seite == 2);
    for (const char *name : {"TabAchs3D", "TabZahl3D"})
        if (QWidget *w = GibElement<QWidget>(Graphik, name))
            w->raise();
    // The button follows the third tab, however that tab was reached. setChecked sends no clicked
    // signal, so this does not lead back into Raum_SpeedZahlKlick.
    if (QToolButton *zahl = GibElement<QToolButton>(Form1, "SpeedZahl"))
        zahl->setChecked(seite == 2);
    if (!raum)
        return;
    // "sichtbar" may have changed in another module: the main window's twin and the controls
    // that depend on it follow.
    if (auto *graphikCB3 = GibElement<QCheckBox>(Graphik, "CB3")) {
        if (auto *haupt = GibElement<QCheckBox>(Form1, "CB3")) {
            const QSignalBlocker stumm(haupt);
            haupt->setChecked(graphikCB3->isChecked());
        }
        SetzeAchsenoptionenAktiv(graphikCB3->isChecked());
    }
    // The options for negative halves belong to type 4 alone, while the main window's button for
    // the numbers page is offered for the other types.
    const bool typ4 = Graphik->ks3D == 4;
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)}) {
        Zeige(fenster, "But2c", true);
        Zeige(fenster, "CBnegativ", typ4);
        Zeige(fenster, "CBNull", typ4);
    }
    Zeige(Graphik, "SpeedButton6", typ4);
    Zeige(Form1, "SpeedZahl", !typ4);
}

// Reads the graph window's controls only, which is enough because the handlers keep the main
// window's twins equal. Without that window r keeps what it held.
void LiesRaumeinstellungen(TRaumEinstellungen &r)
{
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    r.ks3D = g.ks3D;
    r.box = g.box;
    // A box that is not there yet counts as its starting state, so the defaults below have to
    // match the checks set when the controls are built.
    const auto an = [&](const char *name, bool sonst) {
        const QCheckBox *box = GibElement<QCheckBox>(&g, name);
        return box ? box->isChecked() : sonst;
    };
    r.sichtbar = an("CB3", true);
    r.skaliert = an("CB4", true);
    r.negativ = an("CBnegativ", false);
    r.auchNegativ = an("CBNull", true);
    for (int achse = 1; achse <= 3; ++achse)
        if (QButtonGroup *gruppe = Stufengruppe(achse))
            r.Schrittindex[achse - 1] = qMax(0, gruppe->checkedId());
    r.xEinheitPosition = g.TrackBar2 ? g.TrackBar2->value() : 0;
    const char *namen[] = {"EdiX1", "EdiX2", "EdiX3"};
    for (int i = 0; i < 3; ++i)
        if (const QLineEdit *edit = GibElement<QLineEdit>(&g, namen[i]))
            r.Achsenname[i] = edit->text();
    r.keineLinien = g.SpeedButton1 && g.SpeedButton1->isChecked();
    r.halbeLinien = g.SpeedButton2 && g.SpeedButton2->isChecked();
    r.ganzeLinien = g.SpeedButton3 && g.SpeedButton3->isChecked();
    // Selects the label font: the axis captions and numbers are set in Arial instead of Tahoma
    // when WineModus is on.
    r.Arial = WineModus;
    r.DPIFaktor = DPIFaktor;
}

// Brings the controls in line with the document's records and Graphik, for example after these
// have been replaced. The axis names are not touched here.
void ZeigeRaumachsenoptionen()
{
    if (!Form1 || !Graphik)
        return;
    // Entries 6, 7 and 8 are written together by the handler for "negativ", so reading the first
    // one is enough.
    SetzeBeide("CBnegativ", Achsenbeschriftungen[6].vorne);
    SetzeBeide("CBNull", Achsenbeschriftungen[9].vorne);
    SetzeBeide("But2c", Graphik->box == 1);
    for (const TTypknopf &t : kTypknoepfe)
        if (t.typ == Graphik->ks3D)
            for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
                if (QToolButton *knopf = GibElement<QToolButton>(fenster, t.name))
                    knopf->setChecked(true);
    for (int achse = 1; achse <= 3; ++achse)
        if (QButtonGroup *gruppe = Stufengruppe(achse)) {
            const int index = Datensaetze[achse].AchsGItemindex;
            // A stored index outside 0 to 2 falls back to the first button, so a record holding 7
            // shows step 1.
            if (QAbstractButton *knopf = gruppe->button(index >= 0 && index <= 2 ? index : 0))
                knopf->setChecked(true);
        }
    PasseRaumachsenfelderAn();
}

// Puts records, names and controls back to the starting state; it does not call Neuzeichnen
// itself.
void SetzeZurueckRaumachsen()
{
    for (int k : {6, 7, 8})
        Achsenbeschriftungen[k].vorne = false;
    // The axis names typed belong to the document: a new one names its axes as at the start.
    TReserve &namen = Achsenreserve[13];
    namen.c = false;
    namen.oben.clear();
    namen.mitte.clear();
    namen.rechts.clear();
    if (Graphik) {
        const char *edits[] = {"EdiX1", "EdiX2", "EdiX3"};
        for (int i = 0; i < 3; ++i)
            if (auto *edit = GibElement<QLineEdit>(Graphik, QLatin1String(edits[i])))
                edit->setText(Raumachsenstartname(i));
    }
    Achsenbeschriftungen[9].vorne = true;
    // No box, as at the start (an example that wants one sets it).
    SetzeBeide("But2c", false);
    // Must be 0 before the call below, which sets the "Box" checks again from this value.
    if (Graphik)
        Graphik->box = 0;
    ZeigeRaumachsenoptionen();
}

void Raum_TypKlick(int typ)
{
    if (!Form1 || !Graphik)
        return;
    // Stored first, because both the visibility of the type 4 options and the redraw at the end
    // read it from here.
    Graphik->ks3D = typ;
    for (const TTypknopf &t : kTypknoepfe)
        if (t.typ == typ)
            for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
                if (QToolButton *knopf = GibElement<QToolButton>(fenster, t.name))
                    knopf->setChecked(true);
    PasseRaumachsenfelderAn();
    Neuzeichnen();
}

void Raum_But2cKlick(bool an)
{
    SetzeBeide("But2c", an);
    if (Graphik)
        Graphik->box = an ? 1 : 0;
    Neuzeichnen();
}

// Ignored outside the 3D module. The state goes to the twin box, the two label records, the graph
// window's per-axis boxes and the label dialog, and only then is the picture redrawn.
void Raum_CB3Klick(bool an)
{
    if (!Graphik || !ImRaummodul())
        return;
    SetzeBeide("CB3", an);
    for (int k : {1, 2})
        Achsenbeschriftungen[k].id = an ? 1 : 0;
    for (QCheckBox *box : {Graphik->sichtx, Graphik->sichty})
        if (box)
            box->setChecked(an);
    // The label dialog's twins, with the groups they show or hide.
    if (TBeschriftungDlg *dlg = BeschriftungDlg)
        for (int h = 0; h < 2; ++h)
            if (QCheckBox *sicht = dlg->Achsen[std::size_t(h)].sicht) {
                sicht->setChecked(an);
                // Called by hand, since setChecked sends no clicked signal; true stands for the
                // second axis.
                dlg->sichtClick(h == 1);
            }
    SetzeAchsenoptionenAktiv(an);
    // Two redraws, the first with the next type, as the view has always done.
    const int typ = Graphik->ks3D;
    // The type is changed only for the first redraw and must be back before the second, which
    // leaves the picture the user sees. Type 3 passes through 0 this way, and type 4 through 1.
    Graphik->ks3D = (typ + 1) % 4;
    Neuzeichnen();
    Graphik->ks3D = typ;
    Neuzeichnen();
}

// Hides or shows the numbers of both axes without forgetting their place: 10 is added to the
// stored code for hidden and taken off again for shown, so 1 becomes 11 and then 1 again.
void Raum_CB4Klick(bool an)
{
    TReserve &zahlen = Ellipsen[15];
    TBeschriftungDlg *dlg = BeschriftungDlg;
    for (int h = 0; h < 2; ++h) {
        // A reference, so the changes below go straight into the document's record; j belongs to
        // the first axis and k to the second. The label dialog may be absent, and then only the
        // record changes.
        qint32 &code = h == 0 ? zahlen.j : zahlen.k;
        TBeschriftungDlg::TAchsenhaelfte *haelfte = dlg ? &dlg->Achsen[std::size_t(h)] : nullptr;
        if (an && code >= 10) {
            code -= 10;
            // The numbers come back where they were: "oben" / "rechts" for code 1, else
            // "unten" / "links", pressed in the label dialog.
            if (haelfte && haelfte->Stop && haelfte->Zahlenort[0] && haelfte->Zahlenort[1]) {
                const int ort = code == 1 ? 1 : 0;
                // "Zahlen verbergen" is released before the place is pressed, each followed by its
                // dialog handler, as if the user had clicked them in that order.
                haelfte->Stop->setChecked(false);
                dlg->StopClick(h == 1);
                haelfte->Zahlenort[std::size_t(ort)]->setChecked(true);
                dlg->ZahlenortClick(h == 1, ort);
            }
        } else if (!an) {
            // Only a code below 10 is raised. A second "off" would otherwise make 11 into 21, and
            // a single "on" would no longer bring the numbers back.
            if (code < 10)
                code += 10;
            // "Zahlen verbergen" of both axes down.
            if (haelfte && haelfte->Stop) {
                haelfte->Stop->setChecked(true);
                dlg->StopClick(h == 1);
            }
        }
    }
    SetzeBeide("CB4", an);
    Neuzeichnen();
}

void Raum_CBnegativKlick(bool an)
{
    for (int k : {6, 7, 8})
        Achsenbeschriftungen[k].vorne = an;
    SetzeBeide("CBnegativ", an);
    // The choice is stored for any type, but the axes depend on it only in type 4, so other views
    // are not redrawn.
    if (Graphik && Graphik->ks3D == 4)
        Neuzeichnen();
}

// With this off, type 4 is painted as type 3. The choice is kept in entry 9, from which
// ZeigeRaumachsenoptionen restores it.
void Raum_CBNullKlick(bool an)
{
    SetzeBeide("CBNull", an);
    Achsenbeschriftungen[9].vorne = an;
    Neuzeichnen();
}

void Raum_AchsGKlick(int achse, int index)
{
    if (QButtonGroup *gruppe = Stufengruppe(achse))
        if (QAbstractButton *knopf = gruppe->button(index))
            knopf->setChecked(true);
    Neuzeichnen();
    if (achse >= 1 && achse <= 3)
        Datensaetze[achse].AchsGItemindex = index;
}

void Raum_SpeedZahlKlick(bool an)
{
    if (!Graphik)
        return;
    if (QTabBar *leiste = GibElement<QTabBar>(Graphik->Troupbox1, "Troupbox1Reiter"))
        leiste->setCurrentIndex(an ? 2 : 0);
    // Switching the tab already calls this through currentChanged, but not if the tab was current
    // before; this call then puts the button's state right.
    PasseRaumachsenfelderAn();
}

// Has to run before anything calls these hooks. The installers at the end do the same for the
// dialogs, examples, assistants and undo of the 3D module.
void InstalliereRaumgeometriedienste()
{
    TDienste &d = Dienste();
    d.ErzeugeRaumachsenfelder = ErzeugeRaumachsenfelder;
    d.PasseRaumachsenfelderAn = PasseRaumachsenfelderAn;
    d.Graphik_LiesRaumeinstellungen = LiesRaumeinstellungen;
    d.ZeigeRaumachsenoptionen = ZeigeRaumachsenoptionen;
    d.SetzeZurueckRaumachsen = SetzeZurueckRaumachsen;
    d.Zeichne3DGeometrie = Zeichne3DGeometrie;
    InstallierePunkte3Ddienste();
    InstalliereFigurendialog3Ddienste();
    RegistriereRaumbeispielverben();
    InstalliereFlaechenassistentDienste();
    InstalliereKoerperdienste();
    InstalliereRaumkonstruktionZurueck();
}
