// The refresh of the function overview: every row rewritten from the document.
#include "functions/overview_dialog.h"
#include "platform/scale_gauge.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/family_parameter_dialog.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "functions/overview_rules.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QComboBox>
#include <QIcon>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace {

// Writes a text only when it differs (an equal text fires no change).
void Schreibe(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

void TUebersicht_Dlg::zeichneneu()
{
    std::array<TColor, 10> c{}, e{}, p{};
    // Row colours and the validity of both equations.
    for (int r = 1; r <= 9; ++r) {
        const TFunktion *f = Funktionszeilen[std::size_t(r)];
        if (!f)
            return;
        c[std::size_t(r)] = f->GibFarbe();
        e[std::size_t(r)] = f->GibGleichungOK() ? FarbeGueltig : FarbeUngueltig;
        bool zweitOK = false;
        if (Prueffunktion) {
            Prueffunktion->SetzeGleichung(GibZweitgleichung(r));
            zweitOK = Prueffunktion->GibGleichungOK();
        } else {
            TFunktion pruefung;
            pruefung.SetzeGleichung(GibZweitgleichung(r));
            zweitOK = pruefung.GibGleichungOK();
        }
        p[std::size_t(r)] = zweitOK ? FarbeGueltig : FarbeUngueltig;
    }
    const bool aktiv = IstAktiv();
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        const TFunktion &f = *Funktionszeilen[std::size_t(r)];
        const std::size_t i = std::size_t(r);
        // Line style.
        {
            const QSignalBlocker stumm(z.Stil);
            z.Stil->setCurrentIndex(std::clamp(f.GibStaerke(), 0, z.Stil->count() - 1));
        }
        z.Stil->update();
        // The row colour on its edits.
        for (QWidget *w : std::initializer_list<QWidget *>{z.Gleichung, z.Zweitgleichung, z.Xvon, z.Xbis,
                                                            z.Tvon, z.Tbis, z.Tstep, z.XvonPi, z.XbisPi})
            SetzeSchriftfarbe(w, c[i]);
        // While another window is active the range edits turn valid; while the overview is
        // active they keep what their own handlers gave them.
        if (!aktiv)
            for (QLineEdit *w : {z.Xvon, z.Xbis, z.Tvon, z.Tbis, z.Tstep})
                SetzeHintergrund(w, FarbeGueltig);
        SetzeHintergrund(z.Gleichung, e[i]);
        SetzeHintergrund(z.Zweitgleichung, p[i]);
        // Texts; their change handlers forward nothing while another window is active.
        Schreibe(z.Gleichung, f.GibGleichung());
        Schreibe(z.Zweitgleichung, GibZweitgleichung(r));
        Schreibe(z.Xvon, FormatierePiBruch(f.GibXvon()));
        Schreibe(z.Xbis, FormatierePiBruch(f.GibXbis()));
        Schreibe(z.Tvon, FormatierePiBruch(f.GibTvon()));
        Schreibe(z.Tbis, FormatierePiBruch(f.GibTbis()));
        Schreibe(z.Tstep, FormatierePiBruch(f.GibTstep()));
    }
    // A logarithmic x axis takes no domain at or below zero, where it is in effect.
    const int modul = Form1 ? Form1->TabSet1->currentIndex() : mFunktionen;
    const int reiter = Form1 ? Form1->TabControl3->currentIndex() : 0;
    const bool logX = Achsenreserve[15].Art == 1
                      && ((modul == mFunktionen && reiter % 4 == 0) || modul == mDaten);
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        const TFunktion &f = *Funktionszeilen[std::size_t(r)];
        if (logX) {
            if (f.GibXvon() <= 0)
                SetzeHintergrund(z.Xvon, FarbeUngueltig);
            if (f.GibXbis() <= 0)
                SetzeHintergrund(z.Xbis, FarbeUngueltig);
        } else {
            SetzeHintergrund(z.Xvon, FarbeGueltig);
            SetzeHintergrund(z.Xbis, FarbeGueltig);
        }
        // The range in multiples of pi as a plain number.
        Schreibe(z.XvonPi, FloatToText(GibBereichVonPi(r)));
        Schreibe(z.XbisPi, FloatToText(GibBereichBisPi(r)));
        // The family range only for a family that is no formula.
        ZeigeScharbereich(z, f.GibZustand() == ZustandSchar && !z.Art[faFesteParameter]->isChecked());
        // A pressed button means the row is not drawn.
        z.Sichtbar->setChecked(!f.GibChecked());
        z.Sichtbar->setText(z.Sichtbar->isChecked() ? QStringLiteral("\u2013") : QStringLiteral("\u2713"));
    }
    // The parameter summaries.
    for (int r = 1; r <= 9; ++r)
        stab[std::size_t(r)] = GibParameterzusammenfassung(*Funktionszeilen[std::size_t(r)],
                                                           GibFunktionsart(r), Sprachtext(1485));
    stab[10].clear();
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        z.Zusammenfassung->setText(stab[std::size_t(r)]);
        SetzeSchriftfarbe(z.Zusammenfassung, c[std::size_t(r)]);
        // The colour panel of a 3D plot.
        const TFunktion &f = *Funktionszeilen[std::size_t(r)];
        const QColor oben = ColorToQColor(f.GibColorHigh()), mitte = ColorToQColor(f.GibColorMid()),
                     unten = ColorToQColor(f.GibColorLow());
        z.ShapeOben->setzePinsel(oben);
        z.ShapeOben->setzeStift(oben);
        z.ShapeMitte->setzePinsel(mitte);
        z.ShapeMitte->setzeStift(mitte);
        z.Shapeunten->setzePinsel(unten);
        z.Shapeunten->setzeStift(unten);
        {
            const QSignalBlocker a(z.ZweiFarben), b(z.DreiFarben);
            if (f.GibZweifarbenchecked())
                z.ZweiFarben->setChecked(true);
            else
                z.DreiFarben->setChecked(true);
        }
        z.Dichte->SetValue(f.GibSGauge1value());
        OrdneFarbfelderAn(z);
        const bool formel = z.Art[faFesteParameter]->isChecked();
        z.Bearbeiten->setVisible(formel);
        // An empty summary is left out, so it never covers a second equation.
        z.Zusammenfassung->setVisible((formel || !z.Tvon->isHidden()) && !stab[std::size_t(r)].isEmpty());
        // The colour buttons show the row's colours.
        z.Farbe2->setIcon(GibZusatzfarbfeld(f.GibFarbe2()));
        SetzeSchriftfarbe(z.Farbe, c[std::size_t(r)]);
        SetzeSchriftfarbe(z.Farbe2, f.GibFarbe2());
    }
    // The parameter dialog goes with the formula kind of the current row.
    if (Formel_Dlg) {
        bool irgendeine = false;
        for (int r = 1; r <= 9; ++r)
            irgendeine = irgendeine || Zeilen[std::size_t(r)].Art[faFesteParameter]->isChecked();
        const bool aktuelle = Funktionsnummer >= 1 && Funktionsnummer <= 9
                              && Zeilen[std::size_t(Funktionsnummer)].Art[faFesteParameter]->isChecked();
        if (!irgendeine || !aktuelle)
            Formel_Dlg->hide();
    }
    beschrifteHints();
    zeigeEditsundlabels();
    beschrifteVariablen();
}

void TUebersicht_Dlg::OrdneFarbfelderAn(TZeile &z)
{
    const TFarbfelder jetzt{z.ShapeOben->y(), z.ShapeOben->height(), z.ShapeMitte->y(),
                            z.ShapeMitte->height(), z.Shapeunten->y(), z.Shapeunten->height(),
                            !z.ShapeMitte->isHidden()};
    const TFarbfelder neu = OrdneFarbfelder(jetzt, z.ZweiFarben->isChecked());
    z.ShapeOben->setGeometry(z.ShapeOben->x(), neu.obenTop, z.ShapeOben->width(), neu.obenHoehe);
    z.Shapeunten->setGeometry(z.Shapeunten->x(), neu.untenTop, z.Shapeunten->width(), neu.untenHoehe);
    z.ShapeMitte->setVisible(neu.mitteSichtbar);
}

void TUebersicht_Dlg::zeigeEditsundlabels()
{
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        const int art = GibFunktionsart(r);
        const bool flaeche = art == faFlaeche;
        z.Panel->setVisible(!flaeche);
        z.PanelB->setVisible(flaeche);
        if (!flaeche) {
            const bool pi = art == faPolar || art == faParameterPi;
            for (QWidget *w : std::initializer_list<QWidget *>{z.Xvon, z.Xbis})
                w->setVisible(!pi);
            for (QWidget *w : std::initializer_list<QWidget *>{z.XvonPi, z.XbisPi, z.LabelPiVon, z.LabelPiBis})
                w->setVisible(pi);
        }
        // The kind's button goes down (the group keeps one at most).
        if (art >= 0 && art < 6)
            z.Art[std::size_t(art)]->setChecked(true);
        // The kind caption under the kind's button.
        if (const std::optional<int> eintrag = GibArtbeschriftung(art)) {
            z.Artbeschriftung->setText(Sprachtext(*eintrag));
            const int links = Zeilen[1].Art[std::size_t(art)]->x() + 1;
            const int breite = std::max(QFontMetrics(z.Artbeschriftung->font()).horizontalAdvance(z.Artbeschriftung->text()) + 4, 10);
            z.Artbeschriftung->setGeometry(links, z.Artbeschriftung->y(), breite, z.Artbeschriftung->height());
        }
        // The captions that follow the language (the module switch after a language change
        // reaches the dialog here).
        z.Farbe->setText(Sprachtext(147));
    }
    beschrifteVariablen();
}

void TUebersicht_Dlg::ZeigeEditp()
{
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        const int art = GibFunktionsart(r);
        if (art == faParameterPi || art == faParameter) {
            z.Zweitgleichung->show();
            z.Sichtbar->resize(z.Sichtbar->width(), 48);
        } else if (art >= faExplizit && art <= faFesteParameter) {
            z.Zweitgleichung->hide();
            z.Sichtbar->resize(z.Sichtbar->width(), 24);
        }
    }
}

void TUebersicht_Dlg::beschrifteVariablen()
{
    const QString von = QLatin1Char(' ') + Sprachtext(150);
    for (int r = 1; r <= 9; ++r) {
        TZeile &z = Zeilen[std::size_t(r)];
        const TFunktion *f = Funktionszeilen[std::size_t(r)];
        if (!f)
            continue;
        z.LabelXvon->setText(f->GibVariable() + von);
        z.LabelTvon->setText(f->GibParameter() + von);
    }
}
