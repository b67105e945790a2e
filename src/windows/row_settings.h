// What the editing of a function row's settings offers beyond the main window's handlers: the
// forwarding of twin range edits, the gallery address, the popup of the library and example
// menus, and the services installer.
//
// The range edits store into the current row only what the user typed (modified by the user, or
// passed on from a twin's typing, the separator correction or the clamp of parameter curves); texts
// that code writes only show stored values, so a rounded display text is never read back.
// `TForm1::ZeigeZeilenbereiche` fills the range edits and their twins without storing; every
// routine that shows a row calls it. Menus pop up through the replaceable `ZeigeMenue`, so tests
// see them without a modal loop.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QMenu;

// Installs the services of the row settings (Bogaktualisieren).
void InstalliereZeileneinstellungsdienste();

// Writes `text` into the main window's range edit `ziel` as the user's input, so its handler
// stores it (the forwarders of the overview and the twins).
void SchreibeBereichseingabe(QLineEdit *ziel, const QString &text);

// A twin's forwarder: the user's typing in `zwilling` goes into the main window's range edit
// `ziel`, whose handler stores it as typed. Texts mirrored into the twin go nowhere.
void ReicheBereichstextWeiter(QLineEdit *zwilling, QLineEdit *ziel);

// The gallery page of a row kind on the help base ("/galerie1.html" for functions, ...);
// nothing for the formula kind or when the base is no http or https address.
std::optional<QString> GibGalerieAdresse(const QString &hilfebasis, int art);

// Pops a menu up at a screen point and returns when it closes; replaceable for tests.
extern std::function<void(QMenu *menue, const QPoint &ort)> ZeigeMenue;
