#include "data/histogram_import.h"

#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_sets.h"
#include "data/regression_page.h"
#include "document/document_globals.h"
#include "shell/histogram_transfer.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The data set of the panel (its change handler shows it), the dialog's tabs alike.
void WaehleSatz(TForm1 &f, int satz)
{
    if (f.TabSet2->currentIndex() != satz)
        f.TabSet2->setCurrentIndex(satz);
    else
        TabSet2Change(satz);
    if (SplineDlg && SplineDlg->TabSet2) {
        const QSignalBlocker still(SplineDlg->TabSet2);
        SplineDlg->TabSet2->setCurrentIndex(satz);
    }
}

void ZeigeHistogrammseite(TForm1 &f)
{
    if (f.PageControl2->currentIndex() != 2)
        f.PageControl2->setCurrentIndex(2);
    PageControl2Change();
}

// One table into the current set: the grid emptied of every row it holds, sized, filled, and
// read into the set as the key release of the grid does.
void FuelleSatz(TForm1 &f, int satz, const THistogrammtabelle &t, const THistogrammUebernahme &u)
{
    WaehleSatz(f, satz);
    TDatengitter *g = f.StringGrid1;
    g->LeereWerte();
    g->setRowCount(std::max(u.datenzeilen, 1) + 1);
    {
        const QSignalBlocker x(f.EditxTab), y(f.EdityTab);
        f.EditxTab->setText(QStringLiteral("i"));
        f.EdityTab->setText(t.kopf);
    }
    EditxTabChange();
    EdityTabChange();
    for (int r = 1; r <= u.m && r < g->rowCount(); ++r)
        g->SetzeZelle(r, 1, QString::number(r));
    for (qsizetype k = 0; k < t.werte.size() && k + 1 < g->rowCount(); ++k)
        g->SetzeZelle(int(k) + 1, 2, t.werte[k]);
    // The size class, so that the set switch keeps the grid large enough; above 500 pairs the
    // class stays 500 and the switch sizes the grid by the pairs.
    Datensaetze[satz].AnzahlDaten = kDatengroessen[size_t(std::clamp(u.groessenindex, 0, 4))];
    StringGrid1KeyUp();
}

} // namespace

void UebernehmeHistogramme(const THistogrammUebernahme &u)
{
    TDatenpanel &p = GibDatenpanel();
    if (!Form1 || !p.CheckBox67)
        return;
    TForm1 &f = *Form1;
    ZeigeHistogrammseite(f);
    FuelleSatz(f, 0, u.A, u);
    FuelleSatz(f, 1, u.B, u);

    // Axes fitted to data set A (two pairs at least, else there is nothing to fit).
    WaehleSatz(f, 0);
    if (u.m >= 2)
        ButAchsClick();

    TDatenRecord &a = Datensaetze[0];
    TDatenRecord &b = Datensaetze[1];
    a.HistoMuster = 0;
    b.HistoMuster = 1;
    a.HistoForm = 3;
    b.HistoForm = 3;
    a.DreiD = 1;
    a.PunktForm = 0;
    b.PunktForm = 0;
    a.PunktZeigeDat = true;
    b.PunktZeigeDat = true;
    a.Einfarbig = true;
    b.Einfarbig = true;
    a.HistoFarbe = 0x4000FF;
    b.HistoFarbe = 0x80FF80;
    if (b.HistoNur)
        SetzeAutoHistogramm(1, false);
    if (a.HistoNur)
        SetzeAutoHistogramm(0, false);
    // The panel shows set A with its new display; the size box follows its size class.
    WaehleSatz(f, 0);
    {
        const QSignalBlocker c7(f.ComboBox7), c6(f.ComboBox6);
        f.ComboBox7->setCurrentIndex(3);
        f.ComboBox6->setCurrentIndex(std::clamp(u.groessenindex, 0, 4));
    }
    {
        const QSignalBlocker z(p.ZeigeDatBut);
        p.ZeigeDatBut->setChecked(false);
    }
    if (a.HistoNur) {
        const QSignalBlocker c(p.CheckBox67);
        p.CheckBox67->setChecked(false);
    }
    ZeigeHistogrammseite(f);
    if (p.ComboBox22)
        p.ComboBox22->update();
    SpiegeleDatendialog(true);
}
