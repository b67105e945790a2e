// The page "Test" of the main window's stochastics panel: hypothesis and test kind, the level
// alpha with its scale `Scale2`, the rejection and acceptance regions, and the beta error for an
// alternative p1 with its scale `ScaleBeta`; the handlers `Edit64Change` (alpha),
// `Edit81Change` (p1) and `SpeedButton200Click` (exact or approximated level and beta).
#pragma once

#include <QString>

class QObject;
class QRect;
class QWidget;
class TForm1;
struct TBerDatenRecord;

// The reached level and beta are computed with the normal approximation.
extern bool StochNaeherung;

// Builds the page into PanelStoch at `platz` (once) and returns it.
QWidget *ErzeugeTestseite(TForm1 &f, const QRect &platz);
QWidget *Testseite();

// TForm1.Edit64Change: alpha typed into `Sender` (null: the main window's Edit64).
void Edit64Change(QObject *Sender);
// TForm1.Edit81Change: p1 typed into `Sender` (null: the main window's Edit81).
void Edit81Change(QObject *Sender);
// TForm1.SpeedButton200Click (and SpeedButton202): switches the approximation.
void SpeedButton200Click(QObject *Sender);
// The binomial/approximation toggles of both windows captioned after StochNaeherung.
void BeschrifteNaeherung();

// Writes text into the edits of that name in the main window, the graph window and the
// settings dialog; mitHandler: their change handlers run (only the first edit's, the others
// then hold the same text).
void SetzeTestfelder(const char *name, const QString &text, bool mitHandler);
// Empties every result field of the page in the main window and the settings dialog.
void LeereTestergebnisse();
// No beta: its two result edits of the main window and the settings dialog empty.
void LeereBeta();

// The scales' share of the refresh (the rest is in the mirroring rows): the bound scales follow
// n, and the level and alternative scales repaint.
void SpiegleTestseite(const TBerDatenRecord &r);
