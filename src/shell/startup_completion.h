// The start-up completion: the hidden form `TFormOeffne`, created last, whose creation handler
// finishes the start once every other form exists (defaults, settings, options, language,
// start module, start documents, transparency, status texts, the command-line document and
// both windows shown).
#pragma once

#include "windows/total_reset.h"

#include <QString>
#include <QWidget>

#include <functional>

struct TEinstellungen;

class TFormOeffne : public QWidget
{
    Q_OBJECT
public:
    explicit TFormOeffne(QWidget *parent = nullptr);
    ~TFormOeffne() override;

    // The start-up completion; runs once, from the creation of this form.
    void FormCreate(QObject *Sender = nullptr);
};

extern TFormOeffne *FormOeffne;

// Opens a document through the open dispatcher of the main window (`TForm1.oeffne`); true
// when it was read as a document of its own (false after a failed read, and for templates).
// Tests replace it.
extern std::function<bool(const QString &pfad)> OeffneDokument;

// The reset of all modules, ResetAllerModule, is in windows/total_reset.h.

// Routines of other parts that the start-up calls are typed services (shell/services.h).

// The module the program starts in, from the settings record: "3D Geometrie" when it was
// last; else "Funktionen" unless a geometry module or "Fraktale" was last; else "Fraktale",
// "Stochastik" or "Geometrie" by the module bytes; a start tab of 1, 2 or 3 wins.
int BestimmeStartmodul(const TEinstellungen &e);

// Which start document opens.
enum class TStartdokument {
    Keins,        // none: the function input gets its default line
    Vorlage,      // the user's start template
    Fortsetzung,  // the resume document
    Erststart,    // the first-run document after a full reset
};

// The start document for the resume and template options and the files present: the resume
// option wins over the template; with it the resume document, else the first-run document.
TStartdokument WaehleStartdokument(bool weiterarbeiten, bool eigeneVorlage, bool vorlageDa,
                                   bool fortsetzungDa, bool erststartDa);

// The default function line of a start without a document: "f(x) =" when the last module was a
// geometry module or the start tab is "Stochastik", else "f(x) = x^2". A start that resumes the
// last project (`fortsetzen`) but finds no document has the opposite rule: "f(x) = x^2" after a
// geometry module, else "f(x) =".
QString GibStartfunktion(bool modulGeometrie, int tab, bool fortsetzen = false);

// The default drawing area of a start module without a start document: writes u1, u2, v1, v2
// and the kept extents of that module (2D for tabs 2 to 4, 3D for tab 5); false for the
// other tabs, which keep their extents. `gross` is the enlarged main window.
class TMassstab;
bool SetzeStartausdehnung(TMassstab &m, int tab, bool gross);
