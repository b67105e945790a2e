/*
 * Converts the stored number texts of geometry records, window edits and polygon corners through
 * SwapDecimalSeparator. CheckKomma drives the run and calls two hooks along the way, which it
 * takes from a map that SetzeKommaPruefung fills. The new separator has to be set before the call,
 * as beschriften does, because CheckKomma is given none.
 */
#include "shell/decimal_separator_check.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "shell/control_texts.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"

#include <QWidget>
#include <array>
#include <map>

namespace {

std::map<KommaSchritt, std::function<void()>> &Pruefungen()
{
    // Built on the first call, so an owner can install its hook even while other static objects
    // are still being initialized.
    static std::map<KommaSchritt, std::function<void()>> pruefungen;
    return pruefungen;
}

struct ZahleneingabenEinesFensters {
    const char *fenster;
    std::initializer_list<const char *> eingaben;
};

// The edits whose texts are numbers written with the decimal separator, in the order rewritten.
const std::array<ZahleneingabenEinesFensters, 3> &Zahleneingaben()
{
    // Static because the initializer lists only refer to their names and do not own them. A
    // further window needs the count 3 raised here and in the return type.
    static const std::array<ZahleneingabenEinesFensters, 3> tabelle{{
        {"Form1", {"Evonx", "Ebisx", "EvonxPi", "EbisxPi", "Evont", "Ebist", "Estept", "EvonParameter",
                   "EbisParameter", "EstepParameter", "EditTAkut"}},
        {"Formel_Dlg", {"EvonParameter", "EbisParameter", "EstepParameter", "EditTAkut"}},
        {"Graphik", {"XLow", "XHigh", "YLow", "YHigh", "ZLow", "ZHigh", "XLow2", "xHigh2", "yLow2",
                     "yhigh2", "zLow2", "zHigh2"}},
    }};
    return tabelle;
}

void WandleFenstereingaben()
{
    for (const ZahleneingabenEinesFensters &zeile : Zahleneingaben()) {
        QWidget *fenster = GibFenster(QLatin1String(zeile.fenster));
        if (!fenster)
            continue;
        for (const char *name : zeile.eingaben) {
            // Looked up inside its own window, since names such as EvonParameter occur under both
            // Form1 and Formel_Dlg.
            QObject *eingabe = GibElement<QObject>(fenster, QLatin1String(name));
            if (!eingabe)
                continue;
            QString text = GibSichtbarenText(eingabe);
            SwapDecimalSeparator(text);
            SetzeSichtbarenText(eingabe, text);
        }
    }
}

void WandleGeometrietexte()
{
    for (int i = 1; i <= 40; ++i) {
        SwapDecimalSeparator(Punkte[i].xStr);
        SwapDecimalSeparator(Punkte[i].yStr);
    }
    for (int i = 1; i <= 60; ++i)
        for (TPunkte *punkt : {&Figuren[i].Punkt1, &Figuren[i].Punkt2}) {
            SwapDecimalSeparator(punkt->xStr);
            SwapDecimalSeparator(punkt->yStr);
        }
    for (int i = 1; i <= 10; ++i) {
        SwapDecimalSeparator(Ellipsen[i].rechts);
        SwapDecimalSeparator(Ellipsen[i].oben);
    }
    // Counts from the array's own lower bound: with low = 5 the indexes 5 to 20 are converted.
    for (int i = Senkrechten.low; i < Senkrechten.low + 16; ++i) {
        SwapDecimalSeparator(Senkrechten[i].xgleichStr);
        SwapDecimalSeparator(Senkrechten[i].yvonStr);
        SwapDecimalSeparator(Senkrechten[i].ybisStr);
    }
    for (TFlaeche &flaeche : Flaechen) {
        SwapDecimalSeparator(flaeche.vonxStr);
        SwapDecimalSeparator(flaeche.bisxStr);
    }
}

void WandleVieleckpunkte()
{
    for (TVieleck &vieleck : Vielecke)
        for (TPunkte &ecke : vieleck.Punkt) {
            SwapDecimalSeparator(ecke.xStr);
            SwapDecimalSeparator(ecke.yStr);
        }
}

void Fuehre(KommaSchritt schritt)
{
    const auto it = Pruefungen().find(schritt);
    // A stage without an entry, or with an empty function, is skipped; calling an empty
    // std::function would throw.
    if (it != Pruefungen().end() && it->second)
        it->second();
}

} // namespace

void SetzeKommaPruefung(KommaSchritt schritt, std::function<void()> routine)
{
    Pruefungen()[schritt] = std::move(routine);
}

void CheckKomma()
{
    // The records must be converted before the hook runs, or the point dialogs would show the old
    // texts again.
    WandleGeometrietexte();
    Fuehre(KommaSchritt::PunktdialogeZeigen);
    WandleFenstereingaben();
    WandleVieleckpunkte();
    Fuehre(KommaSchritt::GeometriedialogeZeigen);
}
