/*
 * Turns an urn record into a complete tree of draws with exact probabilities, positions and path
 * marks, and keeps the table of simulated hits in step with it. The stages are filled from the
 * root to the leaves; then the leaves are placed, and positions and marks are carried back up.
 * Slots count from 1, and with k kinds the children of slot j are the slots (j-1)*k+1 to j*k of
 * the next stage, a rule that all passes rely on. A key kept between calls lets the hits survive a
 * redraw until the counts, the number of draws or the replacement change.
 */
#include "painter/urn_tree_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

QString BaumzahlText(TBaumzahl z)
{
    // The digit loop below would return an empty text for zero.
    if (z == 0)
        return QStringLiteral("0");
    // For -5 this takes 4 and adds 1 after the conversion. Negating the smallest value directly
    // would overflow.
    const bool negativ = z < 0;
    // The magnitude as unsigned, so that the smallest value converts too.
    unsigned __int128 u = negativ ? static_cast<unsigned __int128>(-(z + 1)) + 1 : static_cast<unsigned __int128>(z);
    QString text;
    while (u > 0) {
        text.prepend(QLatin1Char(static_cast<char>('0' + static_cast<int>(u % 10))));
        u /= 10;
    }
    if (negativ)
        text.prepend(QLatin1Char('-'));
    return text;
}

int AnzahlKugelsorten(const TBaumDiagramm &b)
{
    int k = 0;
    for (int i = 1; i <= 10; ++i)
        if (b.Kugel[i].Anzahl > 0)
            ++k;
    return k;
}

// Adds up without checking; negative counts are refused later by RecordErlaubtBaum, before the sum
// is used for a tree.
qint64 AnzahlKugeln(const TBaumDiagramm &b)
{
    qint64 n = 0;
    for (int i = 1; i <= 10; ++i)
        n += b.Kugel[i].Anzahl;
    return n;
}

// Anything but the digits 0 to 9 separates numbers, also a minus sign: "4a12-7" gives 4, 12 and 7.
// Zeros and duplicates are kept, and reading stops after 39 numbers.
std::vector<int> LiesPfadnummern(const QString &text)
{
    constexpr int kHoechstens = 39;
    std::vector<int> nummern;
    int i = 0;
    const int n = text.size();
    while (i < n && !text[i].isDigit())
        ++i;
    while (i < n && static_cast<int>(nummern.size()) < kHoechstens) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) {
            ++i;
            continue;
        }
        qint64 wert = 0;
        bool zuGross = false;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            // Once the value is too large, the remaining digits are skipped without calculating,
            // so wert cannot overflow and the rest is not read as a new number.
            if (!zuGross) {
                wert = wert * 10 + (text[i].unicode() - '0');
                zuGross = wert > std::numeric_limits<qint32>::max();
            }
            ++i;
        }
        // A number too large for an integer marks nothing (and takes no slot).
        if (!zuGross)
            nummern.push_back(static_cast<int>(wert));
    }
    return nummern;
}

// Reads the whole text at each call; SetzeMarken therefore parses its lists once for all leaves.
bool IstPfadMarkiert(int nummer, const QString &text)
{
    const std::vector<int> nummern = LiesPfadnummern(text);
    return std::find(nummern.begin(), nummern.end(), nummer) != nummern.end();
}

namespace {

// k^s without overflow for the page's limits (checked by the caller).
int Potenz(int k, int s)
{
    // For s = 0 the result is 1, the single root.
    int p = 1;
    for (int i = 0; i < s; ++i)
        p *= k;
    return p;
}

// The largest tree drawn: six kinds over six draws.
constexpr int kMaxBlaetter = 46656;

// Has to pass before any stage is allocated, since Potenz and the products of the tree do not
// check for overflow themselves.
bool RecordErlaubtBaum(const TBaumDiagramm &b, int k, qint64 N)
{
    if (b.Stufen < 1 || b.Stufen > kMaxZiehungen || k == 0)
        return false;
    for (int i = 1; i <= 10; ++i)
        if (b.Kugel[i].Anzahl < 0 || b.Kugel[i].Anzahl > kMaxKugelnJeSorte)
            return false;
    // Without replacement the urn would be empty before the last draw. This also ensures that a
    // possible inner node has at least one possible child.
    if (!b.MitZurueckLegen && b.Stufen > N)
        return false;
    // Counts in 64 bits: ten kinds give 10000 leaves at four draws, but 100000 at five, which is
    // refused.
    qint64 L = 1;
    for (int s = 0; s < b.Stufen; ++s)
        L *= k;
    return L <= kMaxBlaetter;
}

// Path marks of the leaves, carried up to the root's children.
void SetzeMarken(const TBaumDiagramm &b, TUrnenbaum &t)
{
    const QString *listen[3] = {&b.Pfade1, &b.Pfade2, &b.Pfade3};
    const bool an[3] = {b.CheckPfade1, b.CheckPfade2, b.CheckPfade3};
    std::vector<int> nummern[3];
    // A list that is switched off or empty leaves its numbers empty, so no leaf matches it.
    for (int m = 0; m < 3; ++m)
        if (an[m] && !listen[m]->isEmpty())
            nummern[m] = LiesPfadnummern(*listen[m]);
    const int S = t.S;
    for (size_t j = 1; j < t.Stufe[S].size(); ++j) {
        TPunktUrnenbaum &p = t.Stufe[S][j];
        p.Markierung = {};
        // With replacement a leaf is tested with its slot, without with its running number.
        const int nummer = t.mitZuruecklegen ? static_cast<int>(j) : p.Nummer;
        // Impossible leaves keep their cleared marks and so cannot mark the branches above them.
        if (!t.mitZuruecklegen && !p.ok)
            continue;
        for (int m = 0; m < 3; ++m)
            p.Markierung[m] = std::find(nummern[m].begin(), nummern[m].end(), nummer) != nummern[m].end();
    }
    // Ends at stage 2, as the root has no branch of its own to mark. With two kinds and three
    // draws, a mark on leaf 5 passes to node 3 and then to node 2.
    for (int s = S; s >= 2; --s)
        for (size_t j = 1; j < t.Stufe[s].size(); ++j) {
            const TPunktUrnenbaum &p = t.Stufe[s][j];
            TPunktUrnenbaum &mutter = t.Stufe[s - 1][p.Mutter];
            for (int m = 0; m < 3; ++m)
                if (p.Markierung[m])
                    mutter.Markierung[m] = true;
        }
}

} // namespace

TUrnenbaum BerechneUrnenbaum(const TBaumDiagramm &b)
{
    TUrnenbaum t;
    t.k = AnzahlKugelsorten(b);
    t.N = AnzahlKugeln(b);
    t.S = b.Stufen;
    t.mitZuruecklegen = b.MitZurueckLegen;
    // A refused record returns with zeichnen unset and no nodes; callers must test that before
    // they use the stages.
    if (!RecordErlaubtBaum(b, t.k, t.N))
        return t;
    t.zeichnen = true;
    const int k = t.k, S = t.S;
    // The zero at the front is a filler, so that kinds count from 1 like the balls.
    t.Sorten.assign(1, 0);
    for (int i = 1; i <= 10; ++i)
        if (b.Kugel[i].Anzahl > 0)
            t.Sorten.push_back(i);

    t.Stufe.resize(S + 1);
    // Stage s has k^s nodes and an unused slot 0. Impossible draws keep their slots too, so mother
    // and child follow from arithmetic alone.
    for (int s = 0; s <= S; ++s)
        t.Stufe[s].resize(Potenz(k, s) + 1);
    TPunktUrnenbaum &wurzel = t.Stufe[0][1];
    for (int i = 1; i <= k; ++i)
        wurzel.TupelStelle[i] = b.Kugel[t.Sorten[i]].Anzahl;
    wurzel.ZaehlerWKgesamt = 1;
    wurzel.NennerWKgesamt = 1;

    for (int s = 1; s <= S; ++s) {
        const int anzahl = Potenz(k, s);
        for (int j = 1; j <= anzahl; ++j) {
            TPunktUrnenbaum &p = t.Stufe[s][j];
            // With three kinds, slot 5 gets mother 2 and kind 2, since slots 4 to 6 are the
            // children of node 2.
            p.Mutter = (j - 1) / k + 1;
            const TPunktUrnenbaum &mutter = t.Stufe[s - 1][p.Mutter];
            const int r = (j - 1) % k + 1;
            p.Sorte = r;
            p.TupelStelle = mutter.TupelStelle;
            // The count comes from the mother, thus before this draw; the node's own count is
            // lowered below.
            p.ZaehlerWK = mutter.TupelStelle[r];
            p.ZaehlerWKgesamt = mutter.ZaehlerWKgesamt * p.ZaehlerWK;
            if (t.mitZuruecklegen) {
                p.NennerWK = t.N;
                p.NennerWKgesamt = mutter.NennerWKgesamt * t.N;
                p.ok = true;
            } else {
                // One ball fewer at each draw. Twice the first kind from 4 and 6 balls gives 4/10
                // times 3/9, kept unreduced as 12/90.
                p.NennerWK = t.N - s + 1;
                p.NennerWKgesamt = mutter.NennerWKgesamt * p.NennerWK;
                p.TupelStelle[r] = p.ZaehlerWK - 1;
                // Drawing a kind that has run out brings its count to -1. The node is then
                // impossible, and so are all its descendants through the mother's flag.
                p.ok = mutter.ok && p.TupelStelle[r] >= 0;
            }
            const TKugel &kugel = b.Kugel[t.Sorten[r]];
            // The <q> marks stand for the overline and go into the second text only, so the plain
            // one can serve for measuring.
            const QString quer = kugel.TextQuer ? QStringLiteral("<q>") + kugel.Text + QStringLiteral("</q>") : kugel.Text;
            if (s == 1) {
                p.TupelString = QLatin1Char('(') + kugel.Text;
                p.TupelStringQuer = QLatin1Char('(') + quer;
            } else {
                p.TupelString = mutter.TupelString + QLatin1Char(',') + kugel.Text;
                p.TupelStringQuer = mutter.TupelStringQuer + QLatin1Char(',') + quer;
            }
            // Just the leaves close the bracket; inner nodes keep it open because their children
            // extend the text.
            if (s == S) {
                p.TupelString += QLatin1Char(')');
                p.TupelStringQuer += QLatin1Char(')');
            }
        }
    }

    // Leaves: positions and numbers.
    std::vector<TPunktUrnenbaum> &blaetter = t.Stufe[S];
    const int L = static_cast<int>(blaetter.size()) - 1;
    if (t.mitZuruecklegen) {
        for (int j = 1; j <= L; ++j) {
            blaetter[j].x = S * b.schrittx;
            // Spreads the leaves evenly around height 0: eight leaves with step 1 run from 3.5
            // down to -3.5.
            blaetter[j].y = (L - 1) * b.schritty / 2 - (j - 1) * b.schritty;
            blaetter[j].Nummer = j;
        }
    } else {
        // Counts the possible leaves first, because the starting height depends on it. With one
        // ball of the first kind, two of the second and two draws, three of four leaves remain, at
        // 1, 0 and -1 for a step of 1.
        int c = 0;
        for (int j = 1; j <= L; ++j)
            c += blaetter[j].ok ? 1 : 0;
        double y = (c - 1) * b.schritty / 2;
        int nummer = 0;
        for (int j = 1; j <= L; ++j) {
            blaetter[j].x = S * b.schrittx;
            blaetter[j].y = y;
            // Numbers and heights advance just for possible leaves, so impossible ones leave
            // neither gaps in the count nor in the picture.
            if (blaetter[j].ok) {
                blaetter[j].Nummer = ++nummer;
                y -= b.schritty;
            }
        }
    }
    // Inner stages: between the first and the last (possible) child.
    for (int s = S - 1; s >= 1; --s) {
        const int anzahl = Potenz(k, s);
        for (int j = 1; j <= anzahl; ++j) {
            TPunktUrnenbaum &p = t.Stufe[s][j];
            p.x = s * b.schrittx;
            const int erstes = (j - 1) * k + 1, letztes = j * k;
            if (t.mitZuruecklegen) {
                p.y = (t.Stufe[s + 1][erstes].y + t.Stufe[s + 1][letztes].y) / 2;
                continue;
            }
            // Zero means that no child was found, which works because slots start at 1. This
            // happens for impossible nodes alone, and their height does not matter.
            int a = 0, e = 0;
            for (int c = erstes; c <= letztes; ++c)
                if (t.Stufe[s + 1][c].ok) {
                    if (!a)
                        a = c;
                    e = c;
                }
            p.y = a ? (t.Stufe[s + 1][a].y + t.Stufe[s + 1][e].y) / 2 : 0;
        }
    }
    // Needs the leaf numbers assigned above.
    SetzeMarken(b, t);
    // Orientation.
    for (int s = 0; s <= S; ++s)
        for (size_t j = 1; j < t.Stufe[s].size(); ++j) {
            TPunktUrnenbaum &p = t.Stufe[s][j];
            if (b.waagerecht) {
                p.x += b.startlinksx;
                p.y += b.startlinksy;
            } else {
                // Keeps the old x, which is overwritten before y is computed. The tree is turned
                // to grow downwards with leaf 1 at the left: with the defaults, (6, 3.5) becomes
                // (2, 1.5).
                const double x = p.x;
                p.x = b.startobenx - p.y;
                p.y = b.startobeny - x;
            }
        }
    return t;
}

namespace {

// What the hits of the table were counted for; a change of any of it empties the table.
struct TUrnenschluessel
{
    std::array<qint32, 10> Anzahl{};
    qint32 Stufen = 0;
    bool mit = false;
    bool operator==(const TUrnenschluessel &) const = default;
};

// One key for the whole program, empty at the start. An empty one differs from any key, so the
// first update sets up the table.
std::optional<TUrnenschluessel> gZaehlschluessel;

// Colours and texts of the balls are left out, so changing them keeps the hits.
TUrnenschluessel Schluessel(const TBaumDiagramm &b)
{
    TUrnenschluessel s;
    for (int i = 1; i <= 10; ++i)
        s.Anzahl[i - 1] = b.Kugel[i].Anzahl;
    s.Stufen = b.Stufen;
    s.mit = b.MitZurueckLegen;
    return s;
}

QString Prozent(double wert, QChar dezimal)
{
    QString text = QString::number(wert, 'f', 2);
    text.replace(QLatin1Char('.'), dezimal);
    return text + QLatin1Char('%');
}

} // namespace

// Fills the probability of each entry and writes the frequency texts into the leaves. It therefore
// needs a finished layout, whose leaf slots are also the indexes of the table.
void AktualisiereWKArray(TBaumDiagramm &b, TUrnenbaum &baum, QChar dezimal)
{
    if (!baum.zeichnen)
        return;
    const int L = static_cast<int>(baum.Blaetter().size()) - 1;
    if (L <= 0)
        return;
    const TUrnenschluessel schluessel = Schluessel(b);
    // Equal sizes are not enough: changed counts can give the same number of leaves but other
    // probabilities.
    if (b.WKArray.size() != L + 1 || gZaehlschluessel != schluessel) {
        b.WKArray = QList<TSimulation>(L + 1);
        b.summe = 0;
        b.MaxwertArr = 0;
        gZaehlschluessel = schluessel;
    }
    for (int i = 1; i <= L; ++i) {
        TPunktUrnenbaum &blatt = baum.Stufe[baum.S][i];
        TSimulation &eintrag = b.WKArray[i];
        if (baum.mitZuruecklegen || blatt.ok) {
            eintrag.ok = true;
            eintrag.wk = static_cast<double>(static_cast<long double>(blatt.ZaehlerWKgesamt) /
                                             static_cast<long double>(blatt.NennerWKgesamt));
            blatt.ah = QString::number(eintrag.Treffer);
            // Avoids dividing by zero before the first simulation. Later, 25 hits out of 200 give
            // 12,50% with a comma as separator.
            blatt.rh = b.summe > 0 ? Prozent(100.0 * eintrag.Treffer / b.summe, dezimal)
                                   : QStringLiteral("0") + dezimal + QStringLiteral("00%");
        } else {
            eintrag.ok = false;
            eintrag.wk = 0;
            // An entry that cannot occur must not keep hits.
            eintrag.Treffer = 0;
        }
    }
}

// The order matters: the table is sized by the new tree, and its texts are written into that same
// tree.
TUrnenbaum BerechneUndAktualisiere(TBaumDiagramm &b, QChar dezimal)
{
    TUrnenbaum baum = BerechneUrnenbaum(b);
    AktualisiereWKArray(b, baum, dezimal);
    return baum;
}

// Sets up 4 balls "R" and 6 "G", drawn three times without replacement. All eight paths are
// possible, as each kind has at least three balls.
void SetzeUrnenvorgaben(TBaumDiagramm &b)
{
    b.Stufen = 3;
    // With eight leaves the horizontal tree spans heights 7 to 0. The vertical one runs from x = 2
    // to 9 and down from 7.5 to 1.5.
    b.startlinksx = 0;
    b.startlinksy = 3.5;
    b.startobenx = 5.5;
    b.startobeny = 7.5;
    b.schrittx = 2.0;
    b.schritty = 1.0;
    b.radx = 0.275;
    b.rady = 0.275;
    const char *texte[] = {"R", "G", "C", "D", "E", "F"};
    // Resets all ten kinds so that no earlier ball stays in the urn. Just six texts exist, hence
    // the test before the array is read.
    for (int i = 1; i <= 10; ++i) {
        TKugel &k = b.Kugel[i];
        k.Anzahl = 0;
        k.Farbe = clWhite;
        k.Text = i <= 6 ? QString::fromLatin1(texte[i - 1]) : QString();
        k.TextQuer = false;
        k.TextWeiss = false;
    }
    b.Kugel[1].Anzahl = 4;
    b.Kugel[1].Farbe = 0x4000FF;
    b.Kugel[1].TextWeiss = true;
    b.Kugel[2].Anzahl = 6;
    b.Kugel[2].Farbe = 0x40FF00;
    b.MitZurueckLegen = false;
    b.waagerecht = true;
    // Prepared path lists within the eight leaf numbers. They have no effect until their switches,
    // which are off below, are turned on.
    b.Pfade1 = QStringLiteral("2 3 5");
    b.Pfade2 = QStringLiteral("5 6");
    b.Pfade3 = QStringLiteral("5 6 7");
    b.PfadeFarbe1 = 0xFF8000;
    b.PfadeFarbe2 = 0x0080FF;
    b.PfadeFarbe3 = 0xFFFF00;
    b.CheckPfade1 = b.CheckPfade2 = b.CheckPfade3 = false;
    b.Urneninhalt = false;
    b.WKPfad = true;
    b.Ergebnistupel = true;
    b.WKErgebnis = false;
    b.WKErgebnisProzent = false;
    b.Nummer = true;
    b.schwarz = false;
    b.transparent = false;
    b.relh = false;
    b.absh = false;
    b.Simulationsversuche = 100;
    b.MaxwertArr = 0;
}
