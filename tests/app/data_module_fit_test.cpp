// The data module's fits and tools through the whole program: a Reset after a fit shows the
// data module as a fresh start shows it, and "Interaktiv" under "Datenpunkt zeichnen" (on the
// page and in the data dialog) switches the graph window's point tool on, so that a click into
// the drawing adds a pair to the current set.
#include "program_start_fixture.h"

#include "data/data_dialog.h"
#include "data/data_panel.h"
#include "data/logistic_dialog.h"
#include "document/document_globals.h"
#include "platform/status_bar.h"
#include "support/drawing_clicks.h"
#include "support/mouse_clicks.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QLineEdit>

namespace {

class Datenanpassung : public Programmstarttest
{
protected:
    void SetUp() override
    {
        Programmstarttest::SetUp();
        Starte();
        Form1->show();
        Graphik->show();
        Laufe();
        Klicke(mDaten);
    }

    // The pairs typed into the grid of the current set.
    static void Tippe(const std::vector<std::pair<const char *, const char *>> &paare)
    {
        Form1->StringGrid1->LeereWerte();
        int zeile = 1;
        for (const auto &[x, y] : paare) {
            Form1->StringGrid1->SetzeZelle(zeile, 1, QString::fromUtf8(x));
            Form1->StringGrid1->SetzeZelle(zeile, 2, QString::fromUtf8(y));
            ++zeile;
        }
        Rufe(Dienste().StringGrid1KeyUp);
        Laufe();
    }

    template <class T>
    static T *Element(QWidget *fenster, const char *name)
    {
        T *w = fenster ? fenster->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(w) << name;
        return w;
    }

    static void Druecke(QWidget *fenster, const char *knopf)
    {
        if (auto *k = Element<QAbstractButton>(fenster, knopf))
            k->click();
        Laufe();
    }

    // What the data module shows of a fit: its page (named by the status bar and the graph
    // window's caption), the result cells of the main window and of the data dialog, and the
    // logistic dialog's edits.
    static std::string Anzeigen()
    {
        QStringList a{QStringLiteral("page %1").arg(Form1->PageControl2->currentIndex()),
                      QStringLiteral("status: ") + Form1->StatusBar1->Text(0),
                      QStringLiteral("graph window: ") + Graphik->windowTitle()};
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(SplineDlg)})
            for (const char *zelle : {"DatEdit", "EditNaeh", "EditQualitaet"})
                if (auto *e = Element<QLineEdit>(fenster, zelle))
                    a << QStringLiteral("%1.%2: %3").arg(fenster->objectName(), QLatin1String(zelle), e->text().trimmed());
        if (LogiDlg)
            for (QLineEdit *e : {LogiDlg->Edit1, LogiDlg->Edit2, LogiDlg->Edit3, LogiDlg->Edit4, LogiDlg->EditS,
                                 LogiDlg->EditSopt})
                a << QStringLiteral("LogiDlg.%1: %2").arg(e->objectName(), e->text());
        return a.join(QLatin1Char('\n')).toStdString();
    }
};

// A fit of each kind, with the data dialog shown or not, then the main window's "Reset": the
// page "1. Dateneingabe" and the displays of a fresh program before any fit.
TEST_F(Datenanpassung, AResetAfterAFitShowsTheDataModuleAsAFreshStart)
{
    const std::vector<std::pair<const char *, const char *>> paare{{"1", "1,2"}, {"2", "1,4"}, {"4", "3,5"},
                                                                   {"6", "4,5"}, {"7", "4,8"}, {"8", "5,1"},
                                                                   {"9", "5,8"}, {"10", "6"}};
    Tippe(paare);
    // The data dialog and the logistic dialog built, then closed: the fresh program's displays.
    Druecke(Form1, "SplineDButt");
    ASSERT_TRUE(SplineDlg);
    Druecke(Form1, "logiBut");
    ASSERT_TRUE(LogiDlg);
    LogiDlg->close();
    SplineDlg->close();
    Laufe();
    const std::string frisch = Anzeigen();
    ASSERT_EQ(frisch.rfind("page 0", 0), 0u) << frisch;

    enum TFit { Gerade, Exponentiell, Logistisch };
    const char *const fits[] = {"Gerade", "Exponentialfunktion", "logistic with S = 12"};
    for (const TFit fit : {Gerade, Exponentiell, Logistisch})
        for (const bool dialog : {false, true}) {
            const std::string wo = std::string(fits[fit]) + (dialog ? ", data dialog shown" : "");
            Tippe(paare);
            // The page "2. Regression", as the user picks it.
            KlickeReiter(Form1->PageControl2, 1);
            Laufe();
            ASSERT_EQ(Form1->PageControl2->currentIndex(), 1) << wo;
            if (dialog)
                Druecke(Form1, "SplineDButt");
            switch (fit) {
            case Gerade:
                Druecke(Form1, "SpeedButton160");
                break;
            case Exponentiell:
                Druecke(Form1, "expBut");
                break;
            case Logistisch:
                Druecke(Form1, "logiBut");
                LogiDlg->EditS->setText(QStringLiteral("12"));
                LogiDlg->logiButClick();
                Laufe();
                ASSERT_NE(LogiDlg->Edit1->text(), QStringLiteral("---")) << wo;
                break;
            }
            ASSERT_NE(Form1->EditNaeh->text(), QStringLiteral("---")) << wo;
            Form1->SpeedButton3Click(Form1->SpeedButton3);
            Laufe();
            EXPECT_EQ(Anzeigen(), frisch) << wo;
        }
}

// "Interaktiv" on the page "1. Dateneingabe" and in the data dialog: the point tool comes on,
// the pressed button shows it, and a click at (5 | 3) adds that pair to the current set.
TEST_F(Datenanpassung, InteractiveSwitchesThePointToolOnAndAClickAddsAPair)
{
    Druecke(Form1, "SplineDButt");
    ASSERT_TRUE(SplineDlg);
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(SplineDlg)}) {
        const std::string wo = fenster->objectName().toStdString();
        Druecke(Graphik, "UrsprungButton");
        ASSERT_NE(Modusnummer, mdPunkt) << wo;
        Tippe({{"1", "2"}});
        auto *knopf = Element<QAbstractButton>(fenster, "DatenPunktInteraktiv");
        ASSERT_TRUE(knopf);
        knopf->click();
        Laufe();
        EXPECT_EQ(Modusnummer, mdPunkt) << wo;
        EXPECT_TRUE(knopf->isChecked() || knopf->isDown()) << wo;
        const TDatenRecord &satz = Datensaetze[AktuellerDatensatz()];
        const qsizetype vorher = satz.Punkt.size();
        const TBildMassstab m = Graphik->BildschirmMassstab();
        KlickeMitVorschau(Graphik->PaintBox1, QPoint(Graphik->GibBildX(5, m), Graphik->GibBildY(3, m)));
        ASSERT_EQ(satz.Punkt.size(), vorher + 1) << wo;
        const auto zahl = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        EXPECT_NEAR(zahl(satz.Punkt.last().xStr), 5, 0.05) << wo;
        EXPECT_NEAR(zahl(satz.Punkt.last().yStr), 3, 0.05) << wo;
    }
}

} // namespace
