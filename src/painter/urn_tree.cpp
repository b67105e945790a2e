// The section of the page "Urne": the urn tree with its branches, balls, branch
// probabilities, urn contents and the result row of each leaf (path number, tuple, path
// probability as a fraction and in percent, simulated frequencies).
#include "painter/urn_tree.h"

#include "document/document_globals.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter/tree_primitives.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Uses the current rounding mode, by default half to even: 10.5 becomes 10 and 11.5 becomes 12.
// The value must fit an int.
int Rund(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Writes a text of the tree (and notes it when the context keeps a protocol).
void Schreibe(TZeichenkontext &k, int X, int Y, const QString &text)
{
    k.Canvas.TextOut(X, Y, text);
    if (k.Textprotokoll)
        k.Textprotokoll->emplace_back(QPoint(X, Y), text);
}

// The state of one drawing of the tree, shared by the leaf labels.
struct TUrnenzeichnung
{
    // Both are references, so a drawing must not outlive its context or its record.
    TZeichenkontext &k;
    const TBaumDiagramm &b;
    int G = 0;             // Grundhoehe
    // The running x position of the result row. Each part writes here and the horizontal tree then
    // moves it on, so the order of the calls decides the layout.
    int Ergebnisspalte = 0;
    int breitesteKugel = 0;
    // The widest number and tuple of the drawn leaves, found in a measuring pass before anything
    // is painted. They let rows of different lengths share their columns.
    int breitesteNummer = 0;
    int breitestesTupel = 0;
    // Must be set before any of the leaf methods below is called, since they read the leaf through
    // it without a check.
    const TPunktUrnenbaum *p = nullptr; // the current leaf

    TCanvas &C() { return k.Canvas; }
    int TW(const QString &s) { return k.Canvas.TextWidth(s); }
    int TH(const QString &s) { return k.Canvas.TextHeight(s); }
    // Label and fraction fonts both derive from G: with G = 14 the labels get height 12 and the
    // fractions 10. Widths and heights measured before a font change no longer hold after it.
    void Beschriftungsschrift() { SetzeSchrifthoehe(C(), Rund(6.0 * G / 7)); }
    void Bruchschrift() { SetzeSchrifthoehe(C(), Rund(3.0 * G / 4)); }
    // Has to be set again after a fraction or a ball was drawn, because the brush is shared by the
    // whole canvas.
    void Hintergrund()
    {
        C().Brush.Color = clWhite;
        C().Brush.Style = b.transparent ? bsClear : bsSolid;
    }
    // Top of a text centred on the leaf's row (horizontal tree), in the current font.
    int Yc() { return GibBildY(k, p->y) - (TH(QStringLiteral("A")) * k.yRichtung) / 2; }
    // Top of the rows under the leaf's box (vertical tree).
    int Yb() { return GibBildY(k, p->y - b.rady); }
    // The unit of the row offsets in the vertical tree. It depends on the font in force, so the
    // font is set first.
    int th() { return TH(QStringLiteral("p")); }

    int ZeichnePfadnummer(int nummer, bool zeichnen);
    int ZeichneErgebnistupel(bool zeichnen);
    void ZeichneErgebnisWahrscheinlichkeit(bool mitTupel);
    void Waagerecht(bool mitTupel);
    void Senkrecht();
    void SchreibeHaeufigkeit(int X, int Y, const QString &text);
};

} // namespace

// Works in long double because numerator and denominator are exact products that may exceed 64
// bits. 1/4 gives 25.00 and counts as exact; 1/3 gives 33.33, which is off by about 0.003 and does
// not.
TProzent Prozent(const TPunktUrnenbaum &p)
{
    TProzent r;
    const long double nenner = static_cast<long double>(p.NennerWKgesamt);
    if (nenner <= 1e-6L)
        return r;
    const double v = static_cast<double>(static_cast<long double>(p.ZaehlerWKgesamt) / nenner * 100);
    const QString zahl = QString::number(v, 'f', 2);
    r.gibt = true;
    r.genau = std::abs(zahl.toDouble() - v) <= 1e-8;
    r.text = QString(zahl).replace(QLatin1Char('.'), DecimalSeparator()) + QLatin1Char('%');
    return r;
}

namespace {

// The pattern whose width is reserved for a percent value. Values are aligned to its right edge,
// so a longer text such as 100,00% reaches out to the left.
QString ProzentMuster()
{
    return QStringLiteral("88") + DecimalSeparator() + QStringLiteral("88%");
}

// With zeichnen false it just returns the width, which the measuring pass needs. The font and
// background are set in both cases so that both passes measure alike.
int TUrnenzeichnung::ZeichnePfadnummer(int nummer, bool zeichnen)
{
    Beschriftungsschrift();
    Hintergrund();
    // Right-aligned in the number column: with a widest number of 30 pixels, one of 20 starts 10
    // pixels further right. The column itself is moved on by the caller.
    if (b.waagerecht) {
        const QString text = QString::number(nummer) + QStringLiteral(". ");
        const int w = TW(text);
        if (zeichnen)
            Schreibe(k, Ergebnisspalte + breitesteNummer - w, Yc(), text);
        return w;
    }
    const QString text = QString::number(nummer) + QLatin1Char('.');
    const int w = TW(text);
    if (zeichnen) {
        // In the vertical tree each part is centred under its leaf and sets the column anew, so
        // nothing carries over from the part before.
        Ergebnisspalte = GibBildX(k, p->x) - w / 2;
        Schreibe(k, Ergebnisspalte, Yb() + k.yRichtung * (th() / 2), text);
    }
    return w;
}

int TUrnenzeichnung::ZeichneErgebnistupel(bool zeichnen)
{
    Beschriftungsschrift();
    Hintergrund();
    // The width comes from the plain tuple, because the other text holds <q> marks that are not
    // printed as letters.
    const int w = TW(p->TupelString);
    if (!zeichnen)
        return w;
    if (b.waagerecht) {
        SchreibeMitUeberstrich(k, Ergebnisspalte, Yc(), p->TupelStringQuer);
    } else {
        Ergebnisspalte = GibBildX(k, p->x) - w / 2;
        // Leaves room for the path number when there is one: with a row height of 20 the tuple
        // starts 37 below the box, otherwise 10.
        const int versatz = b.Nummer ? Rund(3.7 * th()) / 2 : th() / 2;
        SchreibeMitUeberstrich(k, Ergebnisspalte, Yb() + k.yRichtung * versatz, p->TupelStringQuer);
    }
    return w;
}

// Marks simulated values with a yellow background, then puts the colour back to white for the
// texts that follow. The brush style stays as it was.
void TUrnenzeichnung::SchreibeHaeufigkeit(int X, int Y, const QString &text)
{
    C().Brush.Color = clYellow;
    Schreibe(k, X, Y, text);
    C().Brush.Color = clWhite;
}

// Writes the result row from left to right: probability, percent value, relative and absolute
// frequency. With mitTupel the tuple becomes part of the label, as in P( (R,G) ), which is why the
// caller does not draw it separately then.
void TUrnenzeichnung::Waagerecht(bool mitTupel)
{
    Beschriftungsschrift();
    const QString zaehler = BaumzahlText(p->ZaehlerWKgesamt), nenner = BaumzahlText(p->NennerWKgesamt);
    if (b.WKErgebnis || b.WKErgebnisProzent) {
        if (mitTupel) {
            SchreibeMitUeberstrich(k, Ergebnisspalte, Yc(), QStringLiteral("P( ") + p->TupelStringQuer + QStringLiteral(" )  "));
            // Moves on by the widest tuple instead of this leaf's own, so that the equals signs of
            // the leaves stand in one column.
            Ergebnisspalte += TW(QStringLiteral("P(  ) ")) + breitestesTupel;
            if (b.WKErgebnis) {
                Schreibe(k, Ergebnisspalte, Yc(), QStringLiteral("= "));
                Ergebnisspalte += TW(QStringLiteral("= "));
            } else {
                // Without a fraction the percent sign text follows directly and brings its own
                // leading space, so one space is taken back.
                Ergebnisspalte -= TW(QStringLiteral(" "));
            }
        } else {
            const QString text = b.WKErgebnis ? QStringLiteral("p = ") : QStringLiteral("p");
            Schreibe(k, Ergebnisspalte, Yc(), text);
            Ergebnisspalte += TW(text);
        }
        int fw = 0;
        if (b.WKErgebnis) {
            Bruchschrift();
            fw = ZeichneBruch(k, Ergebnisspalte, GibBildY(k, p->y) - Rund(TH(QStringLiteral("A")) * 0.95) * k.yRichtung,
                              zaehler, nenner, b.transparent, true);
            Hintergrund();
        }
        // The fraction's width counts just when something follows it; fw is 0 if no fraction was
        // drawn.
        if (b.WKErgebnisProzent || b.relh || b.absh)
            Ergebnisspalte += fw;
        if (b.WKErgebnisProzent) {
            Beschriftungsschrift();
            const int pw = TW(ProzentMuster());
            const TProzent pr = Prozent(*p);
            if (pr.gibt) {
                Schreibe(k, Ergebnisspalte, Yc(), pr.genau ? QStringLiteral(" =    ") : QStringLiteral(" \u2248    "));
                // Steps by the width of the approximation sign for both signs, so the percent
                // values line up whether they are exact or rounded.
                Ergebnisspalte += TW(QStringLiteral(" \u2248 "));
                Schreibe(k, Ergebnisspalte + pw - TW(pr.text), Yc(), pr.text);
            }
        }
    }
    // Here the tuple was drawn on its own, which leaves the column at its start. Its reserved
    // width has to be skipped before the frequencies.
    if ((b.relh || b.absh) && b.Ergebnistupel && !b.WKErgebnis && !b.WKErgebnisProzent)
        Ergebnisspalte += breitestesTupel;
    if (b.relh) {
        Beschriftungsschrift();
        const int pw = TW(ProzentMuster());
        // The column still points to the start of the percent field, so that field is skipped
        // together with a gap of two digits. Without a percent value the gap alone is enough.
        Ergebnisspalte += b.WKErgebnisProzent ? TW(QStringLiteral("88")) + pw : TW(QStringLiteral("88"));
        SchreibeHaeufigkeit(Ergebnisspalte + pw - TW(p->rh), Yc(), p->rh);
    }
    if (b.absh) {
        Beschriftungsschrift();
        const int pw = TW(ProzentMuster());
        Ergebnisspalte += b.relh || b.WKErgebnisProzent ? TW(QStringLiteral("88")) + pw : TW(QStringLiteral("88"));
        // The hits are right-aligned in a field as wide as MaxwertArr.
        const int mw = TW(QString::number(b.MaxwertArr));
        SchreibeHaeufigkeit(Ergebnisspalte + mw - TW(p->ah), Yc(), p->ah);
    }
    SetzeSchrifthoehe(C(), G);
}

// Stacks the results in rows below the leaf's box, each centred on the leaf. The variable e is the
// distance of the current row from the box, and yR turns it into the canvas direction.
void TUrnenzeichnung::Senkrecht()
{
    const bool beide = b.Nummer && b.Ergebnistupel;
    const bool eines = b.Nummer || b.Ergebnistupel;
    // Gives the first free row when no probability was written. With a row height of 20 it lies at
    // 64 below number and tuple, at 37 below one of them and at 10 directly under the box.
    auto zeile = [&](double einzeln) {
        Beschriftungsschrift();
        const int t = th();
        if (beide)
            return Rund(6.4 * t / 2);
        if (eines)
            return Rund(3.7 * t / 2);
        return Rund(einzeln * t / 2);
    };
    const QString zaehler = BaumzahlText(p->ZaehlerWKgesamt), nenner = BaumzahlText(p->NennerWKgesamt);
    const TProzent pr = Prozent(*p);
    int e = 0;
    const int yR = k.yRichtung;
    if (b.WKErgebnis || b.WKErgebnisProzent) {
        const bool nurProzent = b.WKErgebnisProzent && !b.WKErgebnis;
        QString label = QStringLiteral("p=");
        // When the percent value stands alone, the label has to tell whether it is exact; with a
        // fraction it stays a plain equals sign.
        if (nurProzent && pr.gibt)
            label = pr.genau ? QStringLiteral("p =") : QStringLiteral("p \u2248");
        Beschriftungsschrift();
        const int lw = TW(label);
        Bruchschrift();
        // Just the returned width is used here. It is needed in advance to centre label and
        // fraction together.
        const int fw = ZeichneBruch(k, 0, 0, zaehler, nenner, b.transparent, false);
        Ergebnisspalte = GibBildX(k, p->x) - (lw + fw) / 2;
        // Uses the width of one fixed label, so the text starts at the same place for exact and
        // rounded values.
        if (nurProzent)
            Ergebnisspalte = GibBildX(k, p->x) - TW(QStringLiteral("p \u2248")) / 2;
        Beschriftungsschrift();
        Hintergrund();
        const int t = th();
        e = beide ? Rund(6.4 * t / 2) : eines ? Rund(3.7 * t / 2) : Rund(t / 2.0);
        Schreibe(k, Ergebnisspalte, Yb() + yR * e, label);
        Ergebnisspalte += TW(label) + Rund(0.2 * TW(QStringLiteral(" ")));
        if (b.WKErgebnis) {
            Bruchschrift();
            // Moves the fraction up towards the box, so that its bar sits beside the label. The
            // change stays in e and is made good by the larger step of the next row.
            e -= Rund(33.0 * TH(QStringLiteral("p")) / 80);
            ZeichneBruch(k, Ergebnisspalte, Yb() + yR * e, zaehler, nenner, b.transparent, true);
            Hintergrund();
        }
        if (b.WKErgebnisProzent) {
            Beschriftungsschrift();
            const int pw = TW(ProzentMuster());
            Ergebnisspalte = GibBildX(k, p->x) - pw / 2;
            const int t2 = th();
            // One row of 2.7 half heights below the label: with a row height of 20 the label rows
            // 64, 37 and 10 become 91, 64 and 37.
            e = beide ? Rund(9.1 * t2 / 2) : eines ? Rund(6.4 * t2 / 2) : Rund(3.7 * t2 / 2);
            if (pr.gibt)
                Schreibe(k, Ergebnisspalte + pw - TW(pr.text), Yb() + yR * e, pr.text);
        }
    }
    const bool vorher = b.WKErgebnis || b.WKErgebnisProzent;
    const bool nurBruch = b.WKErgebnis && !b.WKErgebnisProzent;
    if (b.relh) {
        Beschriftungsschrift();
        Hintergrund();
        const int pw = TW(ProzentMuster());
        Ergebnisspalte = GibBildX(k, p->x) - pw / 2;
        // The next row is normally 2.7 half heights further on. After a fraction without percent
        // value it is 3.7, because e was moved up and the fraction is taller than a line.
        if (vorher)
            e += nurBruch ? Rund(3.7 * th() / 2) : Rund(2.7 * th() / 2);
        else
            e = zeile(1);
        SchreibeHaeufigkeit(Ergebnisspalte + pw - TW(p->rh), Yb() + yR * e, p->rh);
    }
    if (b.absh) {
        Beschriftungsschrift();
        Hintergrund();
        Ergebnisspalte = GibBildX(k, p->x) - TW(p->ah) / 2;
        if (vorher || b.relh)
            e += nurBruch ? Rund(3.7 * th() / 2) : Rund(2.7 * th() / 2);
        else
            e = zeile(1);
        SchreibeHaeufigkeit(Ergebnisspalte, Yb() + yR * e, p->ah);
    }
    SetzeSchrifthoehe(C(), G);
}

void TUrnenzeichnung::ZeichneErgebnisWahrscheinlichkeit(bool mitTupel)
{
    if (b.waagerecht)
        Waagerecht(mitTupel);
    else
        Senkrecht();
}

// The counts of the urn over a node (or over the root).
void ZeichneUrneninhalt(TUrnenzeichnung &z, const TUrnenbaum &t, const TPunktUrnenbaum &p, bool wurzel)
{
    TCanvas &C = z.C();
    const TBaumDiagramm &b = z.b;
    // The font size is restored at the end, since this runs in the middle of drawing a node.
    const int alt = C.Font.Size;
    z.Beschriftungsschrift();
    C.Brush.Color = clWhite;
    C.Brush.Style = b.transparent ? bsClear : bsSolid;
    QStringList zahlen;
    // Without replacement the node carries the counts left after its draws: from 4 and 6 balls,
    // drawing the first kind leaves (3|6). With replacement the counts of the record hold at each
    // node.
    for (int i = 1; i <= t.k; ++i)
        zahlen << QString::number(t.mitZuruecklegen ? b.Kugel[t.Sorten[i]].Anzahl : p.TupelStelle[i]);
    const QString T = QLatin1Char('(') + zahlen.join(QLatin1Char('|')) + QLatin1Char(')');
    // Centred by the width of the whole text, although it is then written piece by piece to give
    // each count its own colour.
    int X = GibBildX(z.k, p.x) - z.TW(T) / 2;
    const int hoch = Rund(z.TH(QStringLiteral("R")) * z.k.yRichtung * 1.1);
    // The root has no ball, so in the vertical tree the text stands right above its point instead
    // of above a box.
    const int Y = (wurzel && !b.waagerecht ? GibBildY(z.k, p.y) : GibBildY(z.k, p.y + b.rady)) - hoch;
    auto schreibe = [&](const QString &s, TColor farbe) {
        C.Font.Color = farbe;
        Schreibe(z.k, X, Y, s);
        X += z.TW(s);
    };
    for (int i = 1; i <= t.k; ++i) {
        schreibe(i == 1 ? QStringLiteral("(") : QStringLiteral("|"), clBlack);
        TColor farbe = clBlack;
        if (z.k.Einstellungen.farbig && !b.schwarz) {
            farbe = b.Kugel[t.Sorten[i]].Farbe;
            // White digits would vanish on the white background.
            if (farbe == clWhite)
                farbe = clSilver;
        }
        schreibe(zahlen[i - 1], farbe);
    }
    schreibe(QStringLiteral(")"), clBlack);
    C.Font.Color = clBlack;
    C.Font.Size = alt;
}

} // namespace

// Runs over the leaves once to measure and then over all stages to draw. The measuring comes first
// because each result row needs the widest ball, number and tuple of all possible leaves.
void ZeichneUrnenbaum(TZeichenkontext &k, TBaumDiagramm &b, const TUrnenbaum &t)
{
    // A refused record has no stages filled, so the accesses below need this exit.
    if (!t.zeichnen)
        return;
    TUrnenzeichnung z{k, b};
    z.G = GibGrundhoehe(k, b.rady);
    const int S = t.S;
    const auto &blaetter = t.Stufe[S];
    // Sorte counts the kinds present in the urn, Sorten maps it to the ball in the record. With
    // balls 1 and 4 present, Sorte 2 means ball 4.
    auto kugel = [&](const TPunktUrnenbaum &p) -> const TKugel & { return b.Kugel[t.Sorten[p.Sorte]]; };
    for (size_t j = 1; j < blaetter.size(); ++j) {
        const TPunktUrnenbaum &p = blaetter[j];
        // Without replacement some slots stand for draws that cannot happen; they are neither
        // measured nor drawn.
        if (!t.mitZuruecklegen && !p.ok)
            continue;
        z.p = &p;
        const TKugel &kg = kugel(p);
        z.breitesteKugel = std::max(z.breitesteKugel, ZeichneKugelKnoten(k, kg.Farbe, kg.Text, kg.TextWeiss, p.x, p.y,
                                                                         b.radx, b.rady, kg.TextQuer, false));
        if (b.Nummer)
            z.breitesteNummer = std::max(z.breitesteNummer, z.ZeichnePfadnummer(p.Nummer, false));
        if (b.Ergebnistupel)
            z.breitestesTupel = std::max(z.breitestesTupel, z.ZeichneErgebnistupel(false));
    }
    const std::array<TColor, 3> markfarben{b.PfadeFarbe1, b.PfadeFarbe2, b.PfadeFarbe3};
    // A node whose branch lies wholly beyond the view, across the growth of the tree, draws
    // nothing there: large trees are mostly outside.
    const double rand = 3 + 2 * std::max(b.radx, b.rady);
    // Tests across the growth only, because the result texts run along it and may still be
    // visible. With radii of 0.275 the margin is 3.55. Branch and node are tested together, so a
    // branch crossing the view stays.
    auto ausserhalb = [&](const TPunktUrnenbaum &p, const TPunktUrnenbaum &mutter) {
        if (b.waagerecht) {
            const double oben = std::max<double>(k.Fenster.v1, k.Fenster.v2), unten = std::min<double>(k.Fenster.v1, k.Fenster.v2);
            return std::min(p.y, mutter.y) > oben + rand || std::max(p.y, mutter.y) < unten - rand;
        }
        return std::min(p.x, mutter.x) > k.Fenster.u2 + rand || std::max(p.x, mutter.x) < k.Fenster.u1 - rand;
    };
    // Goes from the leaves towards the root, so a mother's ball is painted over the starts of the
    // branches to its children.
    for (int s = S; s >= 1; --s) {
        for (size_t j = 1; j < t.Stufe[s].size(); ++j) {
            const TPunktUrnenbaum &p = t.Stufe[s][j];
            if (!t.mitZuruecklegen && !p.ok)
                continue;
            if (ausserhalb(p, t.Stufe[s - 1][p.Mutter]))
                continue;
            // Each node has its own try, so an error ends just this node and the loop goes on with
            // the next.
            try {
                z.p = &p;
                const TPunktUrnenbaum &mutter = t.Stufe[s - 1][p.Mutter];
                const TKugel &kg = kugel(p);
                ZeichneZweig(k, b.waagerecht, mutter.x, mutter.y, p.x, p.y, p.Markierung, markfarben);
                ZeichneKugelKnoten(k, kg.Farbe, kg.Text, kg.TextWeiss, p.x, p.y, b.radx, b.rady, kg.TextQuer, true);
                if (b.WKPfad)
                    ZeichneZweigWahrscheinlichkeit(k, z.G, b.waagerecht, b.transparent, BaumzahlText(p.ZaehlerWK),
                                                   BaumzahlText(p.NennerWK), mutter.x, mutter.y, p.x, p.y);
                if (b.Urneninhalt)
                    ZeichneUrneninhalt(z, t, p, false);
                k.Canvas.Font.Color = clBlack;
                z.Beschriftungsschrift();
                // Starts the results beyond the widest ball plus a small gap, giving all rows of a
                // horizontal tree the same left edge.
                z.Ergebnisspalte = GibBildX(k, p.x) + z.breitesteKugel + z.TW(QStringLiteral("pp"));
                if (s == S) {
                    if (b.Nummer) {
                        z.ZeichnePfadnummer(p.Nummer, true);
                        z.Ergebnisspalte += z.breitesteNummer;
                    }
                    // In the horizontal tree a shown probability already contains the tuple in its
                    // label, so it is not written twice.
                    if (b.Ergebnistupel && (!b.waagerecht || (!b.WKErgebnis && !b.WKErgebnisProzent)))
                        z.ZeichneErgebnistupel(true);
                    if (b.WKErgebnis || b.WKErgebnisProzent || b.relh || b.absh)
                        z.ZeichneErgebnisWahrscheinlichkeit(b.Ergebnistupel);
                }
            } catch (const TZeichenfehler &) {
                // A node outside the canvas range is left out.
            }
        }
    }
    // The root is not part of the loop above, which starts at stage 1, so its contents are drawn
    // here.
    if (b.Urneninhalt) {
        try {
            ZeichneUrneninhalt(z, t, t.Stufe[0][1], true);
        } catch (const TZeichenfehler &) {
        }
    }
    // A transparent tree leaves the brush clear; later sections get a solid white one again.
    k.Canvas.Brush.Style = bsSolid;
    k.Canvas.Brush.Color = clWhite;
}

// The layout is computed anew at each drawing. This can also empty the simulation table in the
// global record, so drawing is not a purely reading step.
void ZeichneBaumdiagramm(TZeichenkontext &k)
{
    const TUrnenbaum t = BerechneUndAktualisiere(Baumdiagramm, DecimalSeparator());
    ZeichneUrnenbaum(k, Baumdiagramm, t);
}
