// The dialogs of the polygon family and the geometry info table, created as the program
// creates them.
#pragma once

#include "geometry_dialogs_fixture.h"

#include "geometry2d/angle_dialog.h"
#include "geometry2d/arc_dialog.h"
#include "geometry2d/info_table.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/triangle_dialog.h"

#include <QTabBar>

#include <memory>
#include <vector>

// The dialogs of the polygon family and the info table, created and registered as the
// program creates them and reset as at start (Erzeuge), and removed again (Entferne).
struct TVieleckfamilie
{
    void Erzeuge()
    {
        tabelle.reset(static_cast<TForm23 *>(ErzeugeForm23()));
        vieleck.reset(static_cast<TVieleckDlg *>(ErzeugeVieleckDlg()));
        viereck.reset(static_cast<TViereckDlg *>(ErzeugeViereckDlg()));
        dreieck.reset(static_cast<TDreieckDlg *>(ErzeugeDreieckDlg()));
        winkel.reset(static_cast<TWinkelDlg *>(ErzeugeWinkelDlg()));
        bogen.reset(static_cast<TKreisbogenDlg *>(ErzeugeKreisbogenDlg()));
        MeldeFormularAn(QStringLiteral("Form23"), tabelle.get());
        MeldeFormularAn(QStringLiteral("VieleckDlg"), vieleck.get());
        MeldeFormularAn(QStringLiteral("ViereckDlg"), viereck.get());
        MeldeFormularAn(QStringLiteral("DreieckDlg"), dreieck.get());
        MeldeFormularAn(QStringLiteral("WinkelDlg"), winkel.get());
        MeldeFormularAn(QStringLiteral("KreisbogenDlg"), bogen.get());
        for (TVieleckDlg *d : Dialoge())
            d->Speedbutton100Click();
    }
    void Entferne()
    {
        for (const char *name : {"Form23", "VieleckDlg", "ViereckDlg", "DreieckDlg", "WinkelDlg", "KreisbogenDlg"})
            MeldeFormularAn(QLatin1String(name), nullptr);
        bogen.reset();
        winkel.reset();
        dreieck.reset();
        viereck.reset();
        vieleck.reset();
        tabelle.reset();
    }
    std::vector<TVieleckDlg *> Dialoge() const
    {
        return {vieleck.get(), viereck.get(), dreieck.get(), winkel.get(), bogen.get()};
    }

    std::unique_ptr<TForm23> tabelle;
    std::unique_ptr<TVieleckDlg> vieleck;
    std::unique_ptr<TViereckDlg> viereck;
    std::unique_ptr<TDreieckDlg> dreieck;
    std::unique_ptr<TWinkelDlg> winkel;
    std::unique_ptr<TKreisbogenDlg> bogen;
};

// The polygon family's dialogs beside main and graph window.
class Vieleckdialog : public GeometrieDialogTest, protected TVieleckfamilie
{
protected:
    void SetUp() override
    {
        GeometrieDialogTest::SetUp();
        Erzeuge();
    }
    void TearDown() override
    {
        Entferne();
        GeometrieDialogTest::TearDown();
    }

    void Reiter(TVieleckDlg &d, int fig) { d.TabControl1->setCurrentIndex(fig - 1); }
};
