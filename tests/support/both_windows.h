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
    // The function objects outlive the windows: they are left as a fresh program has them.
    SetzeFunktionenFrisch();
}
