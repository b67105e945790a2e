// What the labelling reads of other parts of the program: states and labelling routines that
// their owners register. The labelling itself (shell/form_labelling.h) sits above all windows;
// this registry sits below them, so every part can register.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// A state the lists test or show ({state NAME}): the function returns a number (conditions)
// or a text. Built in: Sprache, GeometrieEinfach, ModulGeometrie (settings), WineModus,
// Variable and Parameter (of the current function row), WebadresseDeutsch and
// WebadresseInternational, Modusnummer, merktipps2, merktipps3, form37gestartet (graph
// window), ZustandFunktion (the main window's state text is " Funktion "), Funktionsart (id
// of the current row's record), unbenannt (of Datei), Baum2waagerecht (the designer tree's
// layout). The others (StochNaeherung, TangentenModus, LjapunowFormel, Knotennummer,
// Knotenstufe) read 0 until their owner registers them; a registration also overrides a
// built-in state. An empty function removes the registration.
void SetzeLabelZustand(const QString &name, std::function<QVariant()> wert);

// A routine the lists call ("call TGeraden2Dlg.beschriften Strecken2Dlg"): it receives the
// named form (null when the call names none). An empty function removes it.
void SetzeLabelRoutine(const QString &name, std::function<void(QWidget *form)> routine);
// A routine is registered under that name.
bool IstLabelRoutine(const QString &name);
// Runs a registered routine; false when none is registered under that name.
bool RufeLabelRoutine(const QString &name, QWidget *form = nullptr);
// The registered state of that name into `wert`; false (and `wert` unchanged) when none is
// registered.
bool GibRegistriertenLabelZustand(const QString &name, QVariant &wert);
