// Time to parse long sums: "f(x)=" followed by n terms of one shape joined by "+", for the
// shapes sin(x), (x), [x] and x and n = 25,000 .. 200,000 (ANALYSE, which also translates the
// tree into its flat form). Besides the benchmark table it prints, from one more measurement
// in the same run, the best of three times per size and the factor from one size to the doubled one; a parse
// linear in the length of the text stays near 2.
#include "formula/function_object.h"
#include "formula/term_parser.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

const char16_t *const kFormen[] = {u"sin(x)", u"(x)", u"[x]", u"x"};
constexpr int kAnzahlen[] = {25000, 50000, 100000, 200000};

QString Summe(const char16_t *form, int n)
{
    const QString term = QString::fromUtf16(form);
    QString text = QStringLiteral("f(x)=");
    text.reserve(text.size() + n * (term.size() + 1));
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += QLatin1Char('+');
        text += term;
    }
    return text;
}

bool Analysiere(const QString &text)
{
    FUNKTIONRec f;
    int fehlerOrt = 0;
    bool unstetig = false, ok = false;
    ANALYSE(f, text, fehlerOrt, unstetig, ok);
    return ok;
}

void BM_Summe(benchmark::State &state)
{
    const QString text = Summe(kFormen[state.range(0)], int(state.range(1)));
    for (auto _ : state)
        if (!Analysiere(text))
            state.SkipWithError("term does not parse");
    state.SetLabel(QString::fromUtf16(kFormen[state.range(0)]).toStdString());
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_Summe)
    ->ArgsProduct({{0, 1, 2, 3}, {kAnzahlen[0], kAnzahlen[1], kAnzahlen[2], kAnzahlen[3]}})
    ->Unit(benchmark::kMillisecond);

// The path a document's row takes: the function object sets its equation.
void BM_Gleichung(benchmark::State &state)
{
    const QString text = Summe(u"sin(x)", int(state.range(0)));
    for (auto _ : state) {
        TFunktion f;
        f.SetzeGleichung(text);
        benchmark::DoNotOptimize(f.GibGleichungOK());
    }
}
BENCHMARK(BM_Gleichung)->Arg(100000)->Unit(benchmark::kMillisecond);

void Zusammenfassung()
{
    std::printf("\n%-8s", "shape");
    for (int n : kAnzahlen)
        std::printf(" %10d", n);
    std::printf("   factor per doubling\n");
    for (const char16_t *form : kFormen) {
        std::printf("%-8s", QString::fromUtf16(form).toStdString().c_str());
        double vorher = 0, schlimmster = 0;
        for (int n : kAnzahlen) {
            const QString text = Summe(form, n);
            double s = 1e9; // the best of three, so a busy machine disturbs less
            for (int lauf = 0; lauf < 3; ++lauf) {
                const auto start = std::chrono::steady_clock::now();
                Analysiere(text);
                s = std::min(s, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            std::printf(" %8.1fms", s * 1e3);
            if (vorher > 0)
                schlimmster = std::max(schlimmster, s / vorher);
            vorher = s;
        }
        std::printf("   %.2f (largest)\n", schlimmster);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Zusammenfassung();
    return 0;
}
