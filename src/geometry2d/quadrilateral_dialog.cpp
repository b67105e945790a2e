/*
 * Turns the inherited polygon dialog into one for quadrilaterals by adding a group for the two
 * diagonals. Its handlers write the user's choice into the record from Satz() and then redraw,
 * while zeige goes the other way and loads a record into the controls with their signals blocked.
 * The constructor publishes the dialog in ViereckDlg and the destructor withdraws it. The services
 * installed at the end read that pointer at call time, and their reset works on the records
 * through static functions, so it needs no dialog object.
 */
#include "geometry2d/quadrilateral_dialog.h"

#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/polygon_records.h"
#include "shell/control_texts.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

TViereckDlg *ViereckDlg = nullptr;

TViereckDlg::TViereckDlg(QWidget *parent) : TVieleckDlg(parent, 19, "ViereckDlg")
{
    ViereckDlg = this;
    setWindowTitle(QStringLiteral("Vierecke"));
    // Four corners always: no polygon/polyline switch, rows 5..8 stay hidden.
    GroupBox8a->hide();
    OrdneGruppenAn(4);

    GroupBox3 = NeuesElement<QGroupBox>(this, "GroupBox3", QRect(GroupBox7->x(), GroupBox7->y() + GroupBox7->height() + 4,
                                                                 GroupBox7->width(), 54));
    GroupBox3->setTitle(QStringLiteral(" Diagonale "));
    auto schalter = [this](const char *name, int x, int zeile) {
        auto *k = NeuesElement<QToolButton>(GroupBox3, name, QRect(x, 22, 22, 22));
        k->setCheckable(true);
        k->setIcon(SchalterIcon(TGlyphe::Haken, TGlyphe::Weg));
        SetzeZeile(k, zeile);
        return k;
    };
    SpeedButton129 = schalter("SpeedButton129", 8, 201);
    SpeedButton128 = schalter("SpeedButton128", 32, 101);
    SpeedButton130 = NeuesElement<QToolButton>(GroupBox3, "SpeedButton130", QRect(58, 22, 56, 22), QStringLiteral("Farbe"));
    ComboBox20 = NeuesElement<QComboBox>(GroupBox3, "ComboBox20", QRect(118, 22, 74, 22));
    // The colour is passed as a lambda, so the list can ask for the current record's Farbe9
    // instead of keeping the value from construction.
    RichteLinienstilListeEin(ComboBox20, 4, [this] { return Satz().Farbe9; });
    ComboBox20->setCurrentIndex(1);

    // The panel below the diagonals, its buttons closer together.
    VerdichtePanel(GroupBox3->y() + GroupBox3->height() + 4);
    SetzeUntereLeiste(365 - 36);

    // The button is inverted: pressed means the diagonal is off, so unten = true stores diag1 =
    // false. While umschalt is set the record stays untouched.
    connect(SpeedButton129, &QToolButton::toggled, this, [this](bool unten) {
        if (umschalt)
            return;
        Satz().diag1 = !unten;
        Neuzeichnen();
    });
    connect(SpeedButton128, &QToolButton::toggled, this, [this](bool unten) {
        if (umschalt)
            return;
        Satz().diag2 = !unten;
        Neuzeichnen();
    });
    connect(SpeedButton130, &QToolButton::clicked, this, [this] {
        TVieleck &r = Satz();
        // An empty result keeps the old colour; the dialog and the drawing are refreshed either
        // way.
        if (const std::optional<TColor> wahl = WaehleObjektfarbe(this, r.Farbe9))
            r.Farbe9 = *wahl;
        Zeige();
        Neuzeichnen();
    });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // loading a record does not write the style back.
    connect(ComboBox20, &QComboBox::activated, this, [this](int i) {
        if (umschalt)
            return;
        Satz().ArtDiag = i;
        Neuzeichnen();
    });
    anzeige(false);
}

TViereckDlg::~TViereckDlg()
{
    // Cleared only if it still points here, so destroying an older dialog does not wipe the
    // pointer to a newer one.
    if (ViereckDlg == this)
        ViereckDlg = nullptr;
}

void TViereckDlg::FormCreate(QObject *Sender)
{
    TVieleckDlg::FormCreate(Sender);
}

void TViereckDlg::zeige(int fig)
{
    TVieleckDlg::zeige(fig);
    // The base class has already handled fig; outside 1 to 10 the diagonal controls keep their
    // state and no record is read.
    if (fig < 1 || fig > 10)
        return;
    const TVieleck &r = Vielecke[c + fig];
    {
        const QSignalBlocker stumm(ComboBox20);
        // A style outside 0 to 3 selects nothing: 7 gives index -1, and the record keeps its 7.
        ComboBox20->setCurrentIndex(r.ArtDiag >= 0 && r.ArtDiag <= 3 ? r.ArtDiag : -1);
    }
    // The index can be the same for two records whose Farbe9 differs, and setting an equal index
    // does not repaint, hence the explicit update.
    ComboBox20->update();
    // Same inversion as in the toggle handlers: diag1 = true leaves SpeedButton129 unpressed.
    // Without the blocker, setChecked would fire toggled and could write to the record again.
    for (auto [knopf, an] : {std::pair{SpeedButton129, r.diag1}, std::pair{SpeedButton128, r.diag2}}) {
        const QSignalBlocker stumm(knopf);
        knopf->setChecked(!an);
        knopf->update();
    }
    SetzeSchriftfarbe(SpeedButton130, r.Farbe9);
    // Both hints share this start; with tsIndex 3 it is "3. ", then text 585 and the bar, and only
    // the part after the bar differs.
    const QString vorne = QString::number(tsIndex) + QStringLiteral(". ") + Sprachtext(585) + QLatin1Char('|');
    SetzeHinweisText(SpeedButton20, vorne + Sprachtext(358));
    SetzeHinweisText(SpeedButton19, vorne + Sprachtext(647));
}

// Static so that it can also be handed over as a plain function for the total reset. An index
// outside 0 to 49 is ignored.
void TViereckDlg::LoescheViereck(int i)
{
    if (i >= 0 && i <= 49)
        SetzeViereckZurueck(Vielecke[i], Einstellungen.GeometrieEinfach);
}

void TViereckDlg::loesche(int i)
{
    LoescheViereck(i);
}

void TViereckDlg::anzeige(bool gross)
{
    TVieleckDlg::anzeige(gross);
    // GroupBox3 is null until the constructor has built it. Afterwards it follows GroupBox7
    // sideways and keeps its own height in the dialog.
    if (GroupBox3)
        GroupBox3->move(GroupBox7->x(), GroupBox3->y());
}

// "Reset" below the dialog: clears every quadrilateral.
void TViereckDlg::Speedbutton100Click()
{
    // The polygon tool's corner count stays as it is.
    SetzeAlleZurueck(false);
}

// Clears the quadrilateral on the current tab.
void TViereckDlg::SpeedButton20Click()
{
    SetzeAktuellenZurueck(false);
}

QString TViereckDlg::Hilfeseite() const
{
    return QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("4.html");
}

const char *TViereckDlg::Werkzeug() const
{
    return "Viereck1";
}

QWidget *ErzeugeViereckDlg()
{
    auto *dlg = new TViereckDlg; // sets ViereckDlg
    // Called on the finished object, after the constructor has created all the diagonal controls.
    // The dialog has no parent here, so no other widget deletes it.
    dlg->FormCreate(dlg);
    return dlg;
}

void InstalliereViereckdienste()
{
    // The quadrilaterals' Reset leaves the polygon tool's corner count as it is.
    InstalliereFamiliendienste([]() -> TVieleckDlg * { return ViereckDlg; }, &TDienste::ViereckDlg_anzeige,
                               &TDienste::ViereckDlg_SpeedButton100Click, [] {
                                   TVieleckDlg::SetzeDatenZurueck(19, TViereckDlg::LoescheViereck,
                                                                  TVieleckDlg::TGesamtreset::Werkzeugmarken, false);
                               });
}
