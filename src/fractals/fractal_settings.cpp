/*
 * Fills the fractal records with defaults and gathers from them what the drawings read. Colours
 * take two steps: SetzeFarbschemaNr writes a preset into the records' colour fields, then
 * SetzeFarbschema copies those fields into Fraktalfarben. GibFarbschema reads that palette and the
 * two colour mode globals, not the colour fields, so a changed field has no effect there until
 * SetzeFarbschema has run. FraktalInit does both steps in this order.
 */
#include "fractals/fractal_settings.h"

#include "document/document_globals.h"
#include "windows/main_window.h"

namespace {

// Palette entry k lives in this record's colour field.
struct TFarbfeld
{
    // Index into Funktionsspeicher; the member pointer beside it picks the colour within that
    // record, so one table serves both writing and reading.
    int satz;
    TColor TFunktionSpeicher::*feld;
};

// The position is the palette index and must match the order of the presets: entry 3 is Farbe of
// record 42, entry 6 the single colour of record 43, entry 7 Farbe of record 44.
const std::array<TFarbfeld, 14> kFarbfelder = {{
    {41, &TFunktionSpeicher::Farbe}, {41, &TFunktionSpeicher::Farbe2},
    {41, &TFunktionSpeicher::Farbe3}, {42, &TFunktionSpeicher::Farbe},
    {42, &TFunktionSpeicher::Farbe2}, {42, &TFunktionSpeicher::Farbe3},
    {43, &TFunktionSpeicher::Farbe}, {44, &TFunktionSpeicher::Farbe},
    {44, &TFunktionSpeicher::Farbe2}, {44, &TFunktionSpeicher::Farbe3},
    {45, &TFunktionSpeicher::Farbe}, {45, &TFunktionSpeicher::Farbe2},
    {45, &TFunktionSpeicher::Farbe3}, {46, &TFunktionSpeicher::Farbe},
}};

void SetzeFarbzyklen(TFunktionSpeicher &f)
{
    f.bvon = 100;
    f.bbis = 0;
    f.cvon = 100;
    f.cbis = 0;
}

} // namespace

void FraktalInit(int Nummer, bool vergroessert)
{
    TFunktionSpeicher &m = Funktionsspeicher[41];
    TFunktionSpeicher &j = Funktionsspeicher[42];
    TFunktionSpeicher &l = Funktionsspeicher[43];
    if (Nummer == 41) {
        m.Xvon = -2.45;
        // yvon is the upper edge and is larger than ybis. The flag shortens only the height, from
        // 2.8 to 2.4 at a width of 3.55, which makes the section relatively wider.
        m.yvon = vergroessert ? 1.2 : 1.4;
        m.Xbis = 1.1;
        m.ybis = vergroessert ? -1.2 : -1.4;
        m.avon = m.abis = 0;
        m.astep = 200;
        m.bstep = 128;
        SetzeFarbzyklen(m);
        m.checked = true;
        m.mode = 1;
        m.id = 0;
        m.Staerke = 0;
    } else if (Nummer == 42) {
        j.Xvon = -1.7;
        j.yvon = vergroessert ? 1.18 : 1.388;
        j.Xbis = 1.7;
        j.ybis = vergroessert ? -1.18 : -1.388;
        j.avon = -0.73967;
        j.abis = 0.15778;
        j.astep = 150;
        j.bstep = 128;
        // The cycle range goes into record 41 for this type too, and so do id and Staerke below,
        // so loading these defaults also changes the Mandelbrot record.
        SetzeFarbzyklen(m);
        j.checked = false;
        j.mode = 1;
        j.id = 0;
        m.id = 0;
        j.Staerke = 0;
        m.Staerke = 0;
    } else if (Nummer == 43) {
        l.Xvon = 2;
        l.yvon = 4;
        l.Xbis = 4;
        l.ybis = 2;
        l.astep = 15;
        l.bstep = 25;
        l.Zustand = QStringLiteral("ba");
        SetzeFarbzyklen(m);
        l.checked = false;
        l.mode = 0;
    }
    m.Gleichung = QStringLiteral("x*x - y*y + cx");
    j.Gleichung = QStringLiteral("-2*x*y + cy");
    m.xStep = 0.0;
    l.Gleichung = QStringLiteral("z^2+a+c");
    Funktionsspeicher[44].Modus = 3;
    Funktionsspeicher[45].Modus = 2;
    // The same values as Modus of records 44 and 45 just above; GibFarbschema reads these globals,
    // so the two places have to agree.
    FarbmodusAussen = 3;
    FarbmodusInnen = 2;
    Funktionsspeicher[47].checked = false;
    Funktionsspeicher[48].checked = false;
    SetzeFarbschemaNr(1);
    // Must follow the preset, or the palette would keep the previous colours.
    SetzeFarbschema();
    m.Takut = 2.0;
    TFunktionSpeicher &k47 = Funktionsspeicher[47];
    TFunktionSpeicher &k48 = Funktionsspeicher[48];
    k47.Modus = 0;
    k47.Tbis = 1.95;
    k47.Tstep = 0.5;
    k47.Takut = 0.0;
    k48.Tbis = 2.5;
    k48.Tstep = 0.5;
    k48.Tvon = 0.0;
    k48.Takut = 0.25;
    k48.Staerke = 1;
    k48.mode = 1;
    k48.id = 0;
    k48.Gleichung = QStringLiteral("r*x*(1-x)");
    // The derivative of record 48's map r*x*(1-x) with respect to x; a change to one formula needs
    // the matching change in the other.
    k47.Gleichung = QStringLiteral("r-2*r*x");
    Funktionsspeicher[49].Tstep = 0.5;
}

void SetzeFarbschemaNr(int nummer)
{
    const auto &preset = GibFarbpreset(nummer);
    for (std::size_t k = 0; k < kFarbfelder.size(); ++k)
        Funktionsspeicher[kFarbfelder[k].satz].*kFarbfelder[k].feld = TColor(preset[k]);
}

void SetzeFarbschema()
{
    for (std::size_t k = 0; k < kFarbfelder.size(); ++k)
        Fraktalfarben[k] = unsigned(Funktionsspeicher[kFarbfelder[k].satz].*kFarbfelder[k].feld);
}

TFarbschema GibFarbschema()
{
    TFarbschema s;
    for (std::size_t k = 0; k < 14; ++k)
        s.farben[k] = Fraktalfarben[k];
    s.modusAussen = FarbmodusAussen;
    s.modusInnen = FarbmodusInnen;
    s.linearAussen = Funktionsspeicher[47].checked;
    s.linearInnen = Funktionsspeicher[48].checked;
    s.lambda0 = Funktionsspeicher[47].Takut;
    return s;
}

double GibGlaettungsbasis()
{
    const double d = Funktionsspeicher[41].Takut;
    // The smoothing divides by the logarithm of the base, which is 0 at 1 and negative below it.
    // So 1.5 is kept, while 1.0005, 0 and also NaN, which fails the comparison, give 2.0.
    return d >= 1.001 ? d : 2.0;
}
