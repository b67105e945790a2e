// Main and graph window with the function overview, the family parameter dialog and the
// trace-parameter window created beside them, registered and their services installed for
// the test only.
#pragma once

#include "../painter/window_fixture.h"

#include "functions/family_parameter_dialog.h"
#include "functions/function_dialogs.h"
#include "functions/overview_dialog.h"
#include "functions/trace_parameter_window.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

class FunctionDialogTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        trenner = DecimalSeparator();
        formel.reset(static_cast<TFormel_Dlg *>(ErzeugeFormelDlg()));
        trace.reset(static_cast<TTraceParam *>(ErzeugeTraceParam()));
        uebersicht.reset(static_cast<TUebersicht_Dlg *>(ErzeugeUebersichtDlg()));
        for (auto [name, form] : {std::pair<const char *, QWidget *>{"Formel_Dlg", formel.get()},
                                  {"TraceParam", trace.get()},
                                  {"Uebersicht_Dlg", uebersicht.get()}})
            MeldeFormularAn(QLatin1String(name), form);
        dienste.push_back(Ersatz(&TDienste::Uebersicht_Dlg_zeichneneu));
        dienste.push_back(Ersatz(&TDienste::Uebersicht_Dlg_zeigeEditsundlabels));
        dienste.push_back(Ersatz(&TDienste::Uebersicht_Dlg_ZeigeEditp));
        dienste.push_back(Ersatz(&TDienste::Formel_Dlg_UebernimmPanel));
        dienste.push_back(Ersatz(&TDienste::TraceParam_SpinButton1UpClick));
        dienste.push_back(Ersatz(&TDienste::TraceParam_SpinButton1DownClick));
        dienste.push_back(Ersatz(&TDienste::TraceParam_Anpassen));
        stab = std::make_unique<TDienstErsatz<QString(int)>>(&TDienste::Uebersicht_Dlg_stab,
                                                              std::function<QString(int)>());
        // The services as the program installs them, inside the replacements above.
        InstalliereFunktionsdialogdienste();
    }
    void TearDown() override
    {
        dienste.clear();
        stab.reset();
        // The parameter dialog first: the overview may have become its parent.
        formel.reset();
        trace.reset();
        uebersicht.reset();
        SetDecimalSeparator(trenner);
        WindowTest::TearDown();
    }

    static std::unique_ptr<TDienstErsatz<void()>> Ersatz(std::function<void()> TDienste::*feld)
    {
        return std::make_unique<TDienstErsatz<void()>>(feld, std::function<void()>());
    }

    // Makes a window the active one, as a click into it would.
    static void Aktiviere(QWidget *fenster)
    {
        fenster->show();
        QApplication::setActiveWindow(fenster);
    }

    // Types text at the caret of an edit, key by key.
    static void Tippe(QWidget *w, const QString &text)
    {
        for (QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(w, &druck);
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(w, &los);
        }
    }

    static void Taste(QWidget *w, int taste)
    {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &los);
    }

    std::unique_ptr<TFormel_Dlg> formel;
    std::unique_ptr<TTraceParam> trace;
    std::unique_ptr<TUebersicht_Dlg> uebersicht;
    std::vector<std::unique_ptr<TDienstErsatz<void()>>> dienste;
    std::unique_ptr<TDienstErsatz<QString(int)>> stab;
    QChar trenner;
};
