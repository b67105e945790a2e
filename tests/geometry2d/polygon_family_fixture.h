// The dialogs of the polygon family and the geometry info table, created as the program
// creates them.
#pragma once

#include "geometry_dialogs_fixture.h"

#include "geometry2d/info_table.h"
#include "geometry2d/polygon_dialog.h"
#include "geometry2d/quadrilateral_dialog.h"
#include "geometry2d/triangle_dialog.h"

#include <QTabBar>

#include <memory>
#include <vector>

// The dialogs of the polygon family and the info table, created as the program creates
// them and reset as at start.
class Vieleckdialog : public GeometrieDialogTest
{
protected:
    void SetUp() override
    {
        GeometrieDialogTest::SetUp();
        tabelle.reset(static_cast<TForm23 *>(ErzeugeForm23()));
        vieleck.reset(static_cast<TVieleckDlg *>(ErzeugeVieleckDlg()));
        viereck.reset(static_cast<TViereckDlg *>(ErzeugeViereckDlg()));
        dreieck.reset(static_cast<TDreieckDlg *>(ErzeugeDreieckDlg()));
        MeldeFormularAn(QStringLiteral("Form23"), tabelle.get());
        MeldeFormularAn(QStringLiteral("VieleckDlg"), vieleck.get());
        MeldeFormularAn(QStringLiteral("ViereckDlg"), viereck.get());
        MeldeFormularAn(QStringLiteral("DreieckDlg"), dreieck.get());
        for (TVieleckDlg *d : Dialoge())
            d->Speedbutton100Click();
    }
    void TearDown() override
    {
        for (const char *name : {"Form23", "VieleckDlg", "ViereckDlg", "DreieckDlg"})
            MeldeFormularAn(QLatin1String(name), nullptr);
        dreieck.reset();
        viereck.reset();
        vieleck.reset();
        tabelle.reset();
        GeometrieDialogTest::TearDown();
    }

    void Reiter(TVieleckDlg &d, int fig) { d.TabControl1->setCurrentIndex(fig - 1); }
    std::vector<TVieleckDlg *> Dialoge() const { return {vieleck.get(), viereck.get(), dreieck.get()}; }

    std::unique_ptr<TForm23> tabelle;
    std::unique_ptr<TVieleckDlg> vieleck;
    std::unique_ptr<TViereckDlg> viereck;
    std::unique_ptr<TDreieckDlg> dreieck;
};

