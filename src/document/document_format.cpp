#include "document/document_format.h"

#include "document/object_defaults.h"
#include "document/record_stream.h"

#include <QScopeGuard>

#include <array>
#include <cstring>
#include <memory>

namespace {

struct Modulcode
{
    qint32 M, S;
    bool fraktale;
};

// Module code by module tab 0..6.
constexpr Modulcode Modulcodes[] = {
    {0, 0, false}, // "Funktionen"
    {0, 1, false}, // "Raummodul"
    {2, 11, false}, // "Stochastik"
    {3, 0, false}, // "Daten"
    {1, 0, false}, // "Geometrie"
    {4, 0, false}, // "3D Geometrie"
    {0, 0, true},  // "Fraktale"
};

} // namespace

void SetzeModulcode(TDokument &d, int modultab, TFensterwerte &w)
{
    const Modulcode c = modultab >= 0 && modultab < int(std::size(Modulcodes))
                            ? Modulcodes[modultab]
                            : Modulcodes[0];
    w.M = c.M;
    w.S = c.S;
    d.Funktionsspeicher[44].checked = c.fraktale;
}

QByteArray SchreibeDokument(const TDokument &d, const TFensterwerte &w)
{
    TStream1 s;
    s.WriteInteger(DokumentMagic);                   // block 1
    s.WriteAlles(d.AllesSp);                         // block 2
    s.WriteTFunktionenArray121(d.Funktionsspeicher); // block 3
    s.WriteTFunktionenArray121(d.Raumfunktionen);    // block 4
    s.WriteTBeschriftungsArray(d.Beschriftungen);    // block 5
    s.WriteTGeradeArray(d.Senkrechten);              // block 6
    s.WriteTPunkteArray(d.Punkte);                   // block 7
    s.WriteTFlaechenArray(d.Flaechen);               // block 8
    s.WriteTReserveArray(d.Ellipsen);                // block 9
    s.WriteTKreisArray(d.Kreise);                    // block 10
    s.WriteBoolean(false);                           // 11, reserved
    s.WriteInteger(w.ks3D);                          // block 12
    s.SparWriteTZweipunktArray(d.Figuren);           // block 13
    s.SparWriteTMehrpunktArray(d.Vielecke);          // block 14
    s.WriteTReserveArray(d.Zweitgleichungen);        // block 15
    s.WriteInteger(w.M);                             // block 16
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher);      // block 17
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher2);     // block 18
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher3);     // block 19
    s.WriteTPunkteArrayNeu(d.Punkte3D);              // block 20
    s.WriteTZweipunktArrayNeu(d.Figuren3D);          // block 21
    s.WriteInteger(w.box);                           // block 22
    s.WriteGraphikspeicherNeu10(d.Koordinatenfarben); // block 23
    s.WriteInteger(w.S);                             // block 24
    s.WriteInteger(w.DatensatzTab);                  // block 25
    s.WriteDatenarray121(d.Datensaetze);             // block 26
    s.WriteTBeschriftAchsArray(d.Achsenbeschriftungen); // block 27
    s.WriteBaumdiagramm(d.Baumdiagramm);             // block 28
    s.WriteBaumdiagramm2(d.Baumdiagramm2);           // block 29
    s.WriteBerdaten(d.BerDaten);                     // block 30
    s.WriteBoolean(d.StochAchsenAnpassen);           // block 31
    s.WriteInteger(d.StochSigmaBreite);              // block 32
    s.WriteBoolean(d.ReserveBool1);                  // block 33
    s.WriteBoolean(d.ReserveBool2);                  // block 34
    s.WriteInteger(d.Datenseite);                    // block 35
    s.WriteTReserveArray(d.Achsenreserve);           // block 36
    return s.bytes();
}

namespace {

// Everything a document file holds, read but not yet taken over: the dense items whole, the
// sparse arrays as the entries the file stores.
struct Gelesen
{
    Alles AllesSp;
    TFunktionenArray Funktionsspeicher, Raumfunktionen;
    TBeschriftungsArray Beschriftungen;
    TGeradeArray Senkrechten;
    TPunkteArray Punkte;
    TFlaechenArray Flaechen;
    TReserveArray Ellipsen;
    TKreisArray Kreise;
    TSparseEintraege<TFigur> Figuren;
    TSparseEintraege<TVieleck> Vielecke;
    TReserveArray Zweitgleichungen;
    TPlot3DSpeicher Plot3dSpeicher, Plot3dSpeicher2, Plot3dSpeicher3;
    TSparseEintraege<TPunkte3D> Punkte3D;
    TSparseEintraege<TArray<TFigur3D, 1, 5>> Figuren3D;
    GraphikSpeicherNeu10 Koordinatenfarben;
    TDatenarray Datensaetze;
    TBeschriftAchsArray Achsenbeschriftungen;
    TBaumDiagramm Baumdiagramm, Baumdiagramm2;
    TBerDatenarray BerDaten;
    bool StochAchsenAnpassen = false;
    qint32 StochSigmaBreite = 0;
    bool ReserveBool1 = false, ReserveBool2 = false;
    qint32 Datenseite = 0;
    TReserveArray Achsenreserve;
    TFensterwerte fenster;
};

// Reads the items after the magic number; throws EStreamError on damaged bytes.
void LiesItems(TStream1 &s, Gelesen &g)
{
    g.AllesSp = s.ReadAlles();                            // block 2
    s.ReadTFunktionenArray121(g.Funktionsspeicher);       // block 3
    s.ReadTFunktionenArray121(g.Raumfunktionen);          // block 4
    s.ReadTBeschriftungsArray(g.Beschriftungen);          // block 5
    s.ReadTGeradeArray(g.Senkrechten);                    // block 6
    s.ReadTPunkteArray(g.Punkte);                         // block 7
    s.ReadTFlaechenArray(g.Flaechen);                     // block 8
    s.ReadTReserveArray(g.Ellipsen);                      // block 9
    s.ReadTKreisArray(g.Kreise);                          // block 10
    s.ReadBoolean();                                      // 11, any value
    g.fenster.ks3D = s.ReadInteger();                     // block 12
    g.Figuren = s.SparReadTZweipunktEintraege();          // block 13
    g.Vielecke = s.SparReadTMehrpunktEintraege();         // block 14
    s.ReadTReserveArray(g.Zweitgleichungen);              // block 15
    g.fenster.M = s.ReadInteger();                        // block 16
    g.Plot3dSpeicher = s.ReadPlot3dSpeicherNeu();         // block 17
    g.Plot3dSpeicher2 = s.ReadPlot3dSpeicherNeu();        // block 18
    g.Plot3dSpeicher3 = s.ReadPlot3dSpeicherNeu();        // block 19
    g.Punkte3D = s.ReadTPunkteEintraegeNeu();             // block 20
    g.Figuren3D = s.ReadTZweipunktEintraegeNeu();      // block 21
    g.fenster.box = s.ReadInteger();                      // block 22
    g.Koordinatenfarben = s.ReadGraphikspeicherNeu10();   // block 23
    g.fenster.S = s.ReadInteger();                        // block 24
    g.fenster.DatensatzTab = s.ReadInteger();             // block 25
    s.ReadDatenArray121(g.Datensaetze);                   // block 26
    s.ReadTBeschriftAchsArray(g.Achsenbeschriftungen);    // block 27
    g.Baumdiagramm = s.ReadBaumdiagramm();                // block 28
    g.Baumdiagramm2 = s.ReadBaumdiagramm2();              // block 29
    s.ReadBerDaten(g.BerDaten);                           // block 30
    g.StochAchsenAnpassen = s.ReadBoolean();              // block 31
    g.StochSigmaBreite = s.ReadInteger();                 // block 32
    g.ReserveBool1 = s.ReadBoolean();                     // block 33
    g.ReserveBool2 = s.ReadBoolean();                     // block 34
    g.Datenseite = s.ReadInteger();                       // block 35
    s.ReadTReserveArray(g.Achsenreserve);                 // block 36
}

// Stores the entries a file holds and gives every other entry its start value.
template <class A, class Entry, class Start>
void UebernimmSparse(A &a, TSparseEintraege<Entry> &&eintraege, Start start)
{
    std::array<bool, std::size_t(A::count)> gespeichert{};
    for (auto &[k, e] : eintraege) {
        a[k] = std::move(e);
        gespeichert[std::size_t(k - A::low)] = true;
    }
    for (int k = A::low; k <= A::high; ++k)
        if (!gespeichert[std::size_t(k - A::low)])
            start(a[k], k);
}

// Gives an entry the file does not store its start value, unless it holds that already (an
// entry read into again and again is then only compared, not rebuilt: the 3D figure slots make
// up most of a document's 10 MB). `start` writes the start value into the record it is given.
template <class T, class Start>
void Starte(T &entry, Start start)
{
    thread_local const auto vorlage = std::make_unique<T>();
    start(*vorlage);
    if (!(entry == *vorlage))
        entry = *vorlage;
}

// The same for an entry whose start value is the empty record: compared bit for bit with one
// built empty (which compares equal that way), so most of the 3D slots are only read.
template <class T>
void StarteLeer(T &entry)
{
    static const T *const leer = new T();
    if (std::memcmp(static_cast<const void *>(&entry), static_cast<const void *>(leer), sizeof(T)) == 0)
        return;
    std::destroy_at(&entry);
    std::construct_at(&entry);
}

// An empty record with the defaults `setze` writes into it.
template <class T, class Setze>
auto Vorgabe(Setze setze)
{
    return [setze](T &start) {
        std::destroy_at(&start);
        std::construct_at(&start);
        setze(start);
    };
}

// Takes over a completely read document.
void Uebernimm(Gelesen &g, TDokument &d, TFensterwerte &w)
{
    d.AllesSp = std::move(g.AllesSp);
    d.Funktionsspeicher = std::move(g.Funktionsspeicher);
    d.Raumfunktionen = std::move(g.Raumfunktionen);
    d.Beschriftungen = std::move(g.Beschriftungen);
    d.Senkrechten = std::move(g.Senkrechten);
    d.Punkte = std::move(g.Punkte);
    d.Flaechen = std::move(g.Flaechen);
    d.Ellipsen = std::move(g.Ellipsen);
    d.Kreise = std::move(g.Kreise);
    // The start values of the geometry variant the document opens in, as a Reset there gives them.
    const bool einfach = OeffnetGeometrieEinfach(g.AllesSp, g.fenster);
    UebernimmSparse(d.Figuren, std::move(g.Figuren), [](TFigur &f, int k) {
        if (k > 80)
            StarteLeer(f);
        else
            Starte(f, [k](TFigur &start) { SetzeStartFigur(start, k); });
    });
    UebernimmSparse(d.Vielecke, std::move(g.Vielecke), [einfach](TVieleck &v, int i) {
        Starte(v, [i, einfach](TVieleck &start) { SetzeStartVieleck(start, i, einfach); });
    });
    d.Zweitgleichungen = std::move(g.Zweitgleichungen);
    d.Plot3dSpeicher = std::move(g.Plot3dSpeicher);
    d.Plot3dSpeicher2 = std::move(g.Plot3dSpeicher2);
    d.Plot3dSpeicher3 = std::move(g.Plot3dSpeicher3);
    UebernimmSparse(d.Punkte3D, std::move(g.Punkte3D), [](TPunkte3D &p, int n) {
        Starte(p, [n](TPunkte3D &start) { SetzeStartPunkt3D(start, n); });
    });
    // Slots 1..80 have defaults in their first record only, planar slots 81..100 in every
    // record, the slots beyond none.
    UebernimmSparse(d.Figuren3D, std::move(g.Figuren3D), [](auto &slot, int s) {
        if (s > 80 && s <= 100) {
            Starte(slot, [s](auto &start) { SetzeStartFigur3D(start, s); });
            return;
        }
        for (int j = slot.low; j <= slot.high; ++j)
            if (s <= 80 && j == 1)
                Starte(slot[j], Vorgabe<TFigur3D>([s](TFigur3D &f) { SetzeFigur3DZurueck(f, s); }));
            else
                StarteLeer(slot[j]);
    });
    d.Koordinatenfarben = g.Koordinatenfarben;
    d.Datensaetze = std::move(g.Datensaetze);
    d.Achsenbeschriftungen = std::move(g.Achsenbeschriftungen);
    d.Baumdiagramm = std::move(g.Baumdiagramm);
    d.Baumdiagramm2 = std::move(g.Baumdiagramm2);
    d.BerDaten = std::move(g.BerDaten);
    d.StochAchsenAnpassen = g.StochAchsenAnpassen;
    d.StochSigmaBreite = g.StochSigmaBreite;
    d.ReserveBool1 = g.ReserveBool1;
    d.ReserveBool2 = g.ReserveBool2;
    d.Datenseite = g.Datenseite;
    d.Achsenreserve = std::move(g.Achsenreserve);
    w = g.fenster;
}

} // namespace

bool IstAltesGeometriedokument(const TFensterwerte &w)
{
    return w.M == 2 && w.S != 11;
}

bool OeffnetGeometrieEinfach(const Alles &alles, const TFensterwerte &w)
{
    return alles.Form1Sp.Bool1 || IstAltesGeometriedokument(w);
}

namespace {

// The record a read fills. It keeps its memory from read to read (a record of the document's
// size, allocated and touched afresh each time, costs more than reading a typical file) and is
// emptied after every read, so it holds nothing of a file in between. Its start state holds no
// heap memory.
Gelesen &LeseRecord()
{
    thread_local const auto record = std::make_unique<Gelesen>();
    return *record;
}

void Leere(Gelesen &g)
{
    std::destroy_at(&g);
    std::construct_at(&g);
}

} // namespace

bool LiesDokument(const QByteArray &bytes, TDokument &d, TFensterwerte &w,
                  const std::function<bool(const TDokumentAuszug &)> &annehmen)
{
    Gelesen *const g = &LeseRecord();
    const auto leeren = qScopeGuard([g] { Leere(*g); });
    try {
        TStream1 s(bytes);
        if (s.ReadInteger() != DokumentMagic) // block 1
            return false;
        LiesItems(s, *g);
    } catch (const EStreamError &) {
        return false;
    }
    if (annehmen && !annehmen({g->AllesSp, g->Funktionsspeicher, g->Datensaetze, g->fenster}))
        return false;
    Uebernimm(*g, d, w);
    return true;
}

QByteArray SchreibeDokument(const TFensterwerte &w)
{
    return SchreibeDokument(Dokument, w);
}

bool LiesDokument(const QByteArray &bytes, TFensterwerte &w)
{
    return LiesDokument(bytes, Dokument, w);
}
