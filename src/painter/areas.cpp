// The areas between two graphs or a graph and the x axis (Flaechen 1..14), filled by vertical
// strokes from one boundary to the other: one in every canvas column, or one every 0.08 cm for
// a hatching. Areas with id 1 are drawn in pass 1 (under the axes), those with id 0 in pass 0.
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/function_rows.h"
#include "painter/function_evaluation.h"
#include "painter/line_primitives.h"
#include "painter/painter_sections.h"
#include "painter/vertical_strip.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kXAchse = 13;
constexpr int kKeine = 11;
const QString kFamilie = QStringLiteral(" Funktionenschar ");

long double Lies(const QString &text)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert || !std::isfinite(*wert))
        throw TZeichenfehler();
    return *wert;
}

long double Logarithmus(long double wert)
{
    if (!(wert > 0))
        throw TZeichenfehler();
    return std::log10(wert);
}

TFunktion &Zeile(int n)
{
    TFunktion *f = Funktionszeilen[std::size_t(n)];
    if (!f)
        throw TZeichenfehler();
    return *f;
}

// Row 13 stands for the x axis: the constant 0, or on a logarithmic y axis a constant that
// lies one centimetre above the bottom edge. The term is set only when it changes.
class TGrundlinie
{
public:
    TGrundlinie(const TZeichenkontext &k, bool logY) : k_(k), logY_(logY) {}

    void Setze(int boundary)
    {
        QString text = QStringLiteral("f(x) = 0");
        if (boundary == kXAchse && logY_) {
            if (!einheit_)
                einheit_ = Lies(k_.Einstellungen.yEinheit);
            const long double wert = std::pow(10.0L, *einheit_ * (k_.Fenster.v2 + 1));
            if (!std::isfinite(wert) || !(wert > 0))
                throw TZeichenfehler();
            text = QStringLiteral("f(x) = ") + QString::number(double(wert), 'G', 17);
        }
        TFunktion &f = Zeile(kXAchse);
        if (f.GibGleichung() != text || !f.GibGleichungOK())
            f.SetzeGleichung(text);
        if (f.GibZustand() == kFamilie)
            f.SetzeZustand(QStringLiteral(" Funktion "));
    }

private:
    const TZeichenkontext &k_;
    bool logY_;
    std::optional<long double> einheit_;
};

// A boundary row that an area can be filled against: a valid explicit function, or a formula
// with parameters; a family only as a formula with parameters.
bool IstFuellbar(int n)
{
    if (!((n >= 1 && n <= SichtbareFunktionszeilen) || n == kXAchse))
        return false;
    const TFunktion &f = Zeile(n);
    const int art = GibFunktionsart(n);
    if (art != faExplizit && art != faFesteParameter)
        return false;
    if (f.GibZustand() == kFamilie && art != faFesteParameter)
        return false;
    return f.GibGleichungOK();
}

class TFlaechenzeichner
{
public:
    TFlaechenzeichner(TZeichenkontext &k, const TFlaeche &a)
        : k_(k), a_(a), log_(GibLogAchsen(k.Einstellungen.Modul, k.Einstellungen.Funktionsart)),
          grundlinie_(k, log_.y)
    {
    }

    void Zeichne()
    {
        if (a_.zwischen == a_.und || a_.zwischen == kKeine || a_.und == kKeine)
            return;
        grundlinie_.Setze(kXAchse);
        if (!IstFuellbar(a_.zwischen) || !IstFuellbar(a_.und))
            return;
        long double xa = Lies(a_.vonxStr), xb = Lies(a_.bisxStr);
        if (log_.x) {
            xa = Logarithmus(xa);
            xb = Logarithmus(xb);
        }
        const TMassstab &m = k_.Fenster;
        const long double von = std::min(xa, xb) / m.faktor;
        const long double bis = std::max(xa, xb) / m.faktor;
        const long double schritt = a_.Art ? 0.08L : 1.0L / k_.xFaktor;
        if (!std::isfinite(von) || !std::isfinite(bis) || !(schritt > 0))
            throw TZeichenfehler();
        k_.Canvas.Pen.Color = k_.Einstellungen.farbig ? a_.Farbe : clBlack;
        k_.Canvas.Pen.Style = psSolid;
        k_.Canvas.Pen.Width = GibStiftbreite(k_, 15);

        // Strokes left or right of the view draw nothing: the sweep starts at the first
        // stroke of its grid that can be seen and ends past the right edge.
        const long double links = m.u1 - 1.0L, rechts = m.u2 + 1.0L;
        if (!a_.Art) {
            Fuelle(von, bis, links, rechts);
            return;
        }
        long double erster = 0;
        if (von < links)
            erster = std::ceil((links - von) / schritt);
        for (long double i = erster;; ++i) {
            const long double x = von + i * schritt;
            if (!(bis > x) || x > rechts)
                break;
            Strich(x, GibBildX(k_, x));
        }
        if (bis >= links && bis <= rechts)
            Strich(bis, GibBildX(k_, bis));
    }

private:
    // Value of boundary n at x cm, in axis units; nothing where it is undefined.
    std::optional<long double> Wert(int n, long double x)
    {
        grundlinie_.Setze(n);
        TFunktion &f = Zeile(n);
        AktuelleFunktion = &f;
        std::array<double, 11> w{};
        w[0] = double(x * k_.Fenster.faktor);
        for (int i = 1; i <= 10; ++i)
            w[std::size_t(i)] = f.GibVakut(i);
        const long double y = BerechneFunktionswertMitVariablen(f, log_, w);
        if (!f.GibErgebnisDefiniert() || !std::isfinite(y))
            return std::nullopt;
        return y;
    }

    // The solid fill: a stroke in every canvas column from the one of `von` to the one of
    // `bis`, each at the x of its column (kept within the bounds). Stepping in x instead
    // leaves columns out wherever the rounding of the mapping puts two steps into one column.
    void Fuelle(long double von, long double bis, long double links, long double rechts)
    {
        const long double sichtVon = std::max(von, links), sichtBis = std::min(bis, rechts);
        if (sichtVon > sichtBis)
            return;
        const int erste = GibBildX(k_, sichtVon), letzte = GibBildX(k_, sichtBis);
        const long double xFaktor = k_.xFaktor;
        if (!(xFaktor > 0))
            throw TZeichenfehler();
        const long double versatz = k_.Fenster.u1 - k_.xVersatz;
        for (long long X = erste; X <= letzte; ++X) {
            const long double x = std::clamp(versatz + (long double)X / xFaktor, von, bis);
            Strich(x, int(X));
        }
    }

    void Strich(long double x, int X)
    {
        if (PruefeSenkrechtenStreifen(k_, X) != TStreifenpruefung::Zeichnen)
            return;
        const std::optional<long double> y1 = Wert(a_.zwischen, x);
        if (!y1)
            return;
        const std::optional<long double> y2 = Wert(a_.und, x);
        if (!y2)
            return;
        try {
            k_.Canvas.MoveTo(X, GibBildY(k_, *y1 / k_.Fenster.faktory));
            k_.Canvas.LineTo(X, GibBildY(k_, *y2 / k_.Fenster.faktory));
        } catch (const TZeichenfehler &) {
        }
    }

    TZeichenkontext &k_;
    const TFlaeche &a_;
    TLogAchsen log_;
    TGrundlinie grundlinie_;
};

} // namespace

void ZeichneFlaechen(TZeichenkontext &k)
{
    const int durchgang = k.Durchgang ? 1 : 0;
    for (int i = 1; i <= 14; ++i) {
        const TFlaeche &a = Flaechen[i];
        if (a.id != durchgang || a.BeschriftReserv == QLatin1String("1"))
            continue;
        try {
            TFlaechenzeichner(k, a).Zeichne();
        } catch (const TZeichenfehler &) {
        }
    }
    k.Canvas.Pen.Color = clBlack;
}
