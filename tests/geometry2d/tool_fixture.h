// Both windows with the construction tools installed, the points dialog, the four two-point
// dialogs and the assistant window; the services, the reset question, the popups and the
// information box are replaced for the test only and restored afterwards.
#pragma once

#include "geometry_dialogs_fixture.h"

#include "support/preview_sections.h"

#include "geometry2d/plane_geometry_services.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/two_point_dialogs.h"
#include "shell/confirm_dialogs.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/small_dialogs.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "windows/window_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include <array>
#include <memory>

// SetUp saves each global before replacing it, and TearDown puts them back largely in reverse. A
// derived fixture calls this SetUp first and this TearDown last, so that its own changes nest
// inside.
class WerkzeugTest : public GeometrieDialogTest
{
protected:
    void SetUp() override
    {
        // A copy by value, taken before the installer overwrites the entries.
        dienste_ = Dienste();
        // The installer also plugs in click handlers and preview sections: both come back.
        vorschau_ = std::make_unique<TVorschauSicherung>();
        klicks_ = std::make_unique<TKlickhandlerSicherung>();
        InstalliereGeometrie2DDienste();
        // The prompt window answers through the graph window's service.
        Dienste().Graphik_Assistentantwort = AssistentAntwort;
        menue_ = ZeigeWerkzeugmenue();
        maus_ = Mausklickzahl;
        touch_ = Touchklickzahl;
        flagge_ = Flagge;
        frage_ = StelleResetFrage;
        // Answers no at once, so no modal question blocks a test; a test may put in another
        // answer.
        StelleResetFrage = [](const QString &) { return ModalNein; };
        // Messages are collected as "title|text". The handler holds this fixture's address, so
        // TearDown has to remove it.
        SetzeInfoAnzeige([this](const QString &titel, const QString &text) { infos.push_back(titel + QLatin1Char('|') + text); });
        GeometrieDialogTest::SetUp();
        const char *namen[] = {"Strecken2Dlg", "Geraden2Dlg", "Strahl2Dlg", "Vektor2Dlg"};
        for (int c = 0; c < 4; ++c) {
            // The index picks the dialog's kind and its name alike, so the order of the names must
            // match the numbering of TGeraden2Dlg.
            zweipunkt[c].reset(new TGeraden2Dlg(c));
            zweipunkt[c]->FormCreate(zweipunkt[c].get());
            MeldeFormularAn(QLatin1String(namen[c]), zweipunkt[c].get());
        }
        // An assistant window that already exists is used as it is, and the member then stays
        // empty.
        if (!AssistentFenster)
            assistent.reset(new TAssistentFenster);
        // Cleared last, so that clicks and messages from the set-up do not show up in a test's
        // counts.
        Mausklickzahl = 0;
        Touchklickzahl = 0;
        infos.clear();
    }
    void TearDown() override
    {
        // The registry holds bare pointers; they are withdrawn before the dialogs are deleted.
        for (const char *name : {"Strecken2Dlg", "Geraden2Dlg", "Strahl2Dlg", "Vektor2Dlg"})
            MeldeFormularAn(QLatin1String(name), nullptr);
        for (auto &d : zweipunkt)
            d.reset();
        assistent.reset();
        // The base is torn down while the replacements still stand, so a question or message
        // raised here opens no window.
        GeometrieDialogTest::TearDown();
        SetzeInfoAnzeige({});
        StelleResetFrage = frage_;
        Flagge = flagge_;
        Mausklickzahl = maus_;
        Touchklickzahl = touch_;
        ZeigeWerkzeugmenue() = menue_;
        Dienste() = dienste_;
        klicks_.reset();
        vorschau_.reset();
    }

    void Modul(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        // Lets events posted by the switch run before the test looks at the widgets.
        QCoreApplication::processEvents();
    }

    template <typename T = QAbstractButton>
    static T *G(const char *name)
    {
        // Searches by object name at any depth and gives null when the name or the type does not
        // fit.
        return Graphik->findChild<T *>(QString::fromLatin1(name));
    }
    template <typename T = QAbstractButton>
    static T *F(const char *name)
    {
        return Form1->findChild<T *>(QString::fromLatin1(name));
    }
    // A missing button counts as not pressed, so a check for false alone does not prove that it
    // exists.
    static bool Unten(QAbstractButton *b) { return b && b->isChecked(); }
    static bool Haken(QAction *a) { return a && a->isChecked(); }
    static bool Erhaben(QAbstractButton *b)
    {
        // Only a tool button can count as raised; null and other button types give false.
        auto *t = qobject_cast<QToolButton *>(b);
        return t && !t->autoRaise();
    }

    std::array<std::unique_ptr<TGeraden2Dlg>, 4> zweipunkt;
    std::unique_ptr<TAssistentFenster> assistent;
    QStringList infos;

private:
    std::unique_ptr<TVorschauSicherung> vorschau_;
    std::unique_ptr<TKlickhandlerSicherung> klicks_;
    TDienste dienste_;
    std::function<void(QMenu *, const QPoint &)> menue_;
    std::function<int(const QString &)> frage_;
    int maus_ = 0, touch_ = 0;
    TFlagge flagge_;
};
