/*
 * Keeps a step-back history of the fractal settings in twenty slots numbered from 1. LegeInRingAb
 * advances gespeichert and fills the slot it then names; aenderungsetzen moves it back, copies
 * that slot into the working records, the type and the size combos, and redraws. Both share
 * Fraktalaenderungen, whose ok[] marks the slots that can still be restored. SpeedButton16Click
 * tests that mark before it steps, because aenderungsetzen moves gespeichert even when the slot is
 * empty.
 */
#include "fractals/fractal_ring.h"

#include "platform/control_lookup.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "document/document_globals.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

// A remainder of 0 stands for slot 20: 19 gives 20, 20 gives 1, and a start value of 0 gives 1.
int GibNaechstenRingplatz(int gespeichert)
{
    const int platz = (gespeichert + 1) % 20;
    return platz == 0 ? 20 : platz;
}

// 1 leaves the remainder 0 and so gives 20; 0 leaves -1, since % keeps the sign in C++, and is
// raised to 19.
int GibVorigenRingplatz(int gespeichert)
{
    int platz = (gespeichert - 1) % 20; // truncating, like the original arithmetic
    if (platz == 0)
        platz = 20;
    else if (platz < 0)
        platz += 20;
    return platz;
}

void LegeInRingAb(TMerkRecord &ring, int typ, const std::array<int, 4> &groessen)
{
    // gespeichert moves before the slot is filled, so it names the newest entry; once all slots
    // are used, a push overwrites the oldest.
    const int platz = GibNaechstenRingplatz(ring.gespeichert);
    ring.gespeichert = platz;
    ring.ok[platz] = true;
    ring.aktivmodeMerk[platz] = typ;
    for (int i = 41; i <= 49; ++i)
        ring.AlleFunktionenMerk[platz][i] = Funktionsspeicher[i];
    ring.ItemindexMerk5[platz] = groessen[0];
    ring.ItemindexMerk6[platz] = groessen[1];
    ring.ItemindexMerk7[platz] = groessen[2];
    ring.ItemindexMerk8[platz] = groessen[3];
}

namespace {
std::array<int, 4> Groessen()
{
    if (!Graphik)
        return {0, 0, 0, 0};
    return {Graphik->ComboBox5->currentIndex(), Graphik->ComboBox6->currentIndex(),
            Graphik->ComboBox7->currentIndex(), Graphik->ComboBox8->currentIndex()};
}
} // namespace

void aenderungspeichern() { LegeInRingAb(Fraktalaenderungen, Modusnummer, Groessen()); }

void aenderungsetzen()
{
    if (!Form1)
        return;
    TMerkRecord &ring = Fraktalaenderungen;
    Form1->beispielwahl = true;
    ring.restore = true;
    const int s = GibVorigenRingplatz(ring.gespeichert);
    ring.gespeichert = s;
    if (s >= 1 && s <= 20 && ring.ok[s]) {
        // Taken before the combos change, so that the comparisons below can tell which sizes
        // differ.
        const std::array<int, 4> vorher = Groessen();
        Modusnummer = ring.aktivmodeMerk[s];
        for (int i = 41; i <= 49; ++i)
            Funktionsspeicher[i] = ring.AlleFunktionenMerk[s][i];
        Form1->boxzeichnen = false;
        if (Graphik) {
            QComboBox *combos[] = {Graphik->ComboBox5, Graphik->ComboBox6, Graphik->ComboBox7,
                                   Graphik->ComboBox8};
            const int neu[] = {ring.ItemindexMerk5[s], ring.ItemindexMerk6[s],
                               ring.ItemindexMerk7[s], ring.ItemindexMerk8[s]};
            for (int i = 0; i < 4; ++i) {
                // Blocked, so that no handler runs while other combos still hold their old index;
                // the handlers are called by hand once all four are set.
                const QSignalBlocker sperre(combos[i]);
                combos[i]->setCurrentIndex(neu[i]);
            }
            // In the order 6, 5, 7, 8; each pair's handler runs for each of its combos.
            if (Graphik->ComboBox6->currentIndex() != vorher[1])
                GraphikComboBox6Change(nullptr);
            if (Graphik->ComboBox5->currentIndex() != vorher[0])
                GraphikComboBox5Change(nullptr);
            if (Graphik->ComboBox7->currentIndex() != vorher[2])
                GraphikComboBox5Change(nullptr);
            if (Graphik->ComboBox8->currentIndex() != vorher[3])
                GraphikComboBox6Change(nullptr);
        }
        // Empties the slot just left, so that stepping round the ring cannot reach it again: going
        // from 5 to 4 clears 5, from 1 to 20 clears 1.
        ring.ok[s % 20 + 1] = false;
    }
    FraktalUpdate();
    TabControl1Change();
    Form1->boxzeichnen = true;
    Form1->beispielwahl = false;
    EinmalZeichnen();
    ZeichnenButtonClick();
}

// Goes back to the previous stored picture in the list of changes.
void SpeedButton16Click()
{
    if (!Graphik)
        return;
    Graphik->SpeedButton16->setEnabled(true);
    // With twenty slots filled and no push in between, 19 steps lead from slot 20 to slot 1; slot
    // 20 is cleared by then, so the next click disables the button.
    const int i = GibVorigenRingplatz(Fraktalaenderungen.gespeichert);
    if (Fraktalaenderungen.ok[i])
        aenderungsetzen();
    else
        Graphik->SpeedButton16->setEnabled(false);
}

// Saves the fractal picture as a bitmap.
void FraktalbildalsBitmap1Click()
{
    if (Form1)
        Form1->FraktalbildalsBitmap1Click(Form1);
}

// The fractal menu entry: shows or hides the fractal info table and ticks the entry.
void Fraktale1Click()
{
    if (!Form1)
        return;
    QAction *haken = GibElement<QAction>(Form1, QStringLiteral("Fraktale1"));
    // The tick itself is the state that is toggled; if the entry is not found, the call takes the
    // branch that shows the table.
    if (haken && haken->isChecked()) {
        haken->setChecked(false);
        if (Form36)
            Form36->hide();
    } else {
        if (haken)
            haken->setChecked(true);
        if (Form36) {
            Form36->beschriftung();
            Form36->show();
        }
    }
}
