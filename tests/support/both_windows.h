// Creates and removes the main window and the graph window the way the program's start does,
// for tests that need real windows.
#pragma once

#include "formula/function_object.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

// Creates `Form1` and `Graphik` and runs their creation handlers; with `zeigen` both windows
// are shown and the graph window laid out once.
inline void ErzeugeBeideFenster(bool zeigen)
{
    // The function objects live for the whole run: every test starts with rows as a fresh
    // program has them, whatever the tests before left there.
    if (Funktionszeilen[1]) {
        for (std::size_t zeile = 1; zeile <= 13; ++zeile)
            *Funktionszeilen[zeile] = TFunktion();
        Funktionszeilen[13]->SetzeGleichung(QStringLiteral("f(x) = 0"));
        for (TFunktion *f : {TermFunktion, Prueffunktion, Zweitfunktion})
            if (f)
                *f = TFunktion();
    }
    new TForm1;
    Form1->FormCreate(Form1);
    new TGraphik;
    Graphik->FormCreate(Graphik);
    if (!zeigen)
        return;
    Form1->show();
    Graphik->show();
    Graphik->GraphikResize(Graphik);
}

// Deletes both windows again.
inline void LoescheBeideFenster()
{
    delete Graphik;
    delete Form1;
}
