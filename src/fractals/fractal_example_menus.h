// The fractal examples in the main menu "Beispiele" (submenus Mandelbrot, Julia and Lyapunov)
// and in the examples popup `PopupMenu2` (its section "Fraktale"). Both menus are tables; every
// item calls the loader of its gallery number. The captions written here are the start captions;
// the labelling rewrites them from the label lists.
#pragma once

#include <vector>

class TForm1;

struct TFraktalmenueeintrag
{
    enum Art { Flucht, Ljapunow, Dritt, Kopf, Trenner };
    Art art;
    const char *name; // objectName of the item ("" for a separator)
    int nummer;       // gallery number the item loads (Flucht, Ljapunow, Dritt)
};

struct TFraktalmenue
{
    const char *name;     // objectName of the submenu's action
    bool popup;           // in PopupMenu2 (else in the main menu "Beispiele")
    std::vector<TFraktalmenueeintrag> eintraege;
};

const std::vector<TFraktalmenue> &GibFraktalmenues();

// Adds the submenus to the main menu "Beispiele" (when it is there) and fills the fractal groups
// of the example menu `PopupMenu2` (windows/example_popup.h); a second call adds nothing.
void ErzeugeFraktalbeispielmenues(TForm1 &f);
