// Reads per second of the current-format reader (the checked decode, the take-over and the
// conversions, as opening a file runs them) into one document that every read reuses, as a
// fuzzer drives it. Must stay above 1,000 reads per second for a typical document. The oldest
// format (.kvd) is read the same way, from two files that differ in one text.
#include "document/document_conversions.h"
#include "document/document_format.h"
#include "document/document_reset.h"
#include "document/old_document_formats.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A typical school document: three rows, a few points, figures and polygons, two 3D objects,
// a short data set, the axis captions.
QByteArray TypischesDokument()
{
    auto d = std::make_unique<TDokument>();
    SetzeZurueckObjekte(*d, false);
    SetzeZurueckGeometrie(*d);
    SetzeDatensatzStandard(*d);
    SetzeZurueckFunktionsspeicher(*d);
    d->AllesSp.aktivSp = 1;
    const char *gleichungen[] = {"f(x) = x^2", "f(x) = sin(x)", "f(x,a) = a*x+1"};
    for (int zeile = 1; zeile <= 3; ++zeile)
        d->Funktionsspeicher[zeile].Gleichung = QLatin1String(gleichungen[zeile - 1]);
    for (int k = 1; k <= 4; ++k) {
        d->Punkte[k].xStr = QString::number(k);
        d->Punkte[k].yStr = QString::number(-k);
    }
    for (int k : {1, 2, 21, 61}) {
        d->Figuren[k].Punkt1.xStr = QStringLiteral("1");
        d->Figuren[k].Punkt2.xStr = QStringLiteral("3");
        d->Figuren[k].geaendert = true;
    }
    for (int k : {20, 40}) {
        d->Vielecke[k].Punkt[1].xStr = QStringLiteral("0");
        d->Vielecke[k].ecken = 3;
        d->Vielecke[k].geaendert = true;
    }
    d->Punkte3D[1].xStr = QStringLiteral("1");
    d->Punkte3D[1].geaendert = true;
    d->Figuren3D[81][1].Punkt[1].xStr = QStringLiteral("2");
    d->Figuren3D[81][1].geaendert = true;
    for (int i = 1; i <= 10; ++i) {
        TPunkte p;
        p.xStr = QString::number(i);
        p.yStr = QString::number(i * i);
        d->Datensaetze[0].Punkt.append(p);
    }
    d->Achsenbeschriftungen[1].Text = QStringLiteral("Zeit");
    d->Achsenbeschriftungen[2].Text = QStringLiteral("Weg");
    TFensterwerte w;
    return SchreibeDokument(*d, w);
}

// Every object entry in use.
QByteArray VollesDokument()
{
    auto d = std::make_unique<TDokument>();
    SetzeDatensatzStandard(*d);
    d->AllesSp.aktivSp = 1;
    for (TFigur &f : d->Figuren)
        f.geaendert = true;
    for (TVieleck &v : d->Vielecke)
        v.geaendert = true;
    for (TPunkte3D &p : d->Punkte3D)
        p.geaendert = true;
    for (auto &slot : d->Figuren3D)
        slot[1].geaendert = true;
    TFensterwerte w;
    return SchreibeDokument(*d, w);
}

void Lesen(benchmark::State &state, const QByteArray &bytes)
{
    static TDokument *const ziel = new TDokument();
    for (auto _ : state) {
        TFensterwerte w;
        const auto gelesen = LiesAktuellesFormat(bytes, *ziel, w);
        if (!gelesen) {
            state.SkipWithError("the document does not read");
            return;
        }
        benchmark::DoNotOptimize(gelesen->modultab);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void TypischesLesen(benchmark::State &state)
{
    static const QByteArray bytes = TypischesDokument();
    Lesen(state, bytes);
}
BENCHMARK(TypischesLesen)->Unit(benchmark::kMicrosecond);

void VollesLesen(benchmark::State &state)
{
    static const QByteArray bytes = VollesDokument();
    Lesen(state, bytes);
}
BENCHMARK(VollesLesen)->Unit(benchmark::kMicrosecond);

// A damaged read: the magic number is right, the first record is cut short.
void KaputtesLesen(benchmark::State &state)
{
    static const QByteArray bytes = TypischesDokument().left(200);
    static TDokument *const ziel = new TDokument();
    for (auto _ : state) {
        TFensterwerte w;
        benchmark::DoNotOptimize(LiesAktuellesFormat(bytes, *ziel, w).has_value());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KaputtesLesen)->Unit(benchmark::kMicrosecond);

// A .kvd file: current row 1 and the text of the first point (a short string at the start of
// the point block, offset 62,368), the other bytes zero.
QByteArray KvdDatei(char zeichen)
{
    QByteArray bytes(KvdMindestgroesse, '\0');
    bytes[4672] = 1;
    bytes[62368] = 1;
    bytes[62369] = zeichen;
    return bytes;
}

void KvdLesen(benchmark::State &state)
{
    static const QByteArray dateien[] = {KvdDatei('1'), KvdDatei('2')};
    static TDokument *const ziel = new TDokument();
    int k = 0;
    for (auto _ : state) {
        if (!LiesKvdFormat(dateien[k], *ziel)) {
            state.SkipWithError("the file does not read");
            return;
        }
        k = 1 - k;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KvdLesen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
