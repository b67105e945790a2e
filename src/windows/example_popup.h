// The main window's example menu `PopupMenu2`: section headings per module, the groups of
// examples, the web galleries. Its skeleton (every heading, group and item in menu order, with
// its tag and colour scheme) is one table (example_popup_table.cpp), built once by
// `GibBeispielpopup`; the modules connect the items they load, or fill the groups whose entries
// they keep as data of their own. An item without a handler stays hidden, and so do a group
// without a visible item and a heading whose section shows nothing.
#pragma once

#include "windows/menu_style.h"

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QIcon;
class QMenu;
class QObject;
class QWidget;

// One row of a menu table.
struct TPopupzeile
{
    enum Art {
        Kopf,    // a heading (tag 100 unless given)
        Eintrag, // an item, shown once it has a handler
        Trenner, // a separator
        Gruppe,  // a submenu; the rows up to its Ende are its entries
        Ende,
        Web,     // an item that opens a page of the tutorial: its hint is the address
    };
    Art art;
    const char *name = "";
    const char *text = ""; // German start caption; the labelling writes the captions
    int tag = 0;
    int schema = -1;       // TMenueschema of the row and its entries; -1: its menu's
    const char *seite = ""; // Web: the page below the tutorial address, or a text entry "T515"
};

// The example menu of the main window, built from the table on the first call.
QMenu *GibBeispielpopup(QWidget &form1);

// Builds rows into a menu with the one item routine; returns the menu.
void BaueMenuezeilen(QMenu *menue, const TPopupzeile *zeilen, std::size_t anzahl);

// The submenu of a group of the example menu, or null.
QMenu *GibBeispielgruppe(QWidget &form1, const QString &gruppe);
// An item of the example menu by name, or null.
QAction *GibBeispielpunkt(QWidget &form1, const QString &name);

// A new item (a heading when `kopf`) at the end of a menu: hidden until it has a handler,
// headings shown with their section.
QAction *NeuerBeispielpunkt(QMenu *menue, const QString &name, const QString &text, int tag,
                            bool kopf = false);
// A new submenu at the end of a menu.
QMenu *NeueBeispielgruppe(QMenu *menue, const QString &name, const QString &text);

// Connects an item to its handler (once: an item that has one keeps it) and shows it; the
// handler gets the item as sender.
bool VerbindeBeispielpunkt(QAction *punkt, std::function<void(QObject *Sender)> handler);
bool HatBeispielhandler(const QAction *punkt);

// Shows what has a handler, groups with a visible entry and headings with a visible entry in
// their section; hides the rest.
void PasseBeispielmenueAn(QMenu *menue);

// The glyph of the example menu's buttons (their rows leave room for a glyph only; the caption
// stays their text for the labelling).
QIcon GibBeispielsymbol();
