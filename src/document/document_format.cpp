#include "document/document_format.h"

#include "document/record_stream.h"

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
    s.WriteInteger(DokumentMagic);                   // 1
    s.WriteAlles(d.AllesSp);                         // 2
    s.WriteTFunktionenArray121(d.Funktionsspeicher); // 3
    s.WriteTFunktionenArray121(d.Raumfunktionen);    // 4
    s.WriteTBeschriftungsArray(d.Beschriftungen);    // 5
    s.WriteTGeradeArray(d.Senkrechten);              // 6
    s.WriteTPunkteArray(d.Punkte);                   // 7
    s.WriteTFlaechenArray(d.Flaechen);               // 8
    s.WriteTReserveArray(d.Ellipsen);                // 9
    s.WriteTKreisArray(d.Kreise);                    // 10
    s.WriteBoolean(false);                           // 11, reserved
    s.WriteInteger(w.ks3D);                          // 12
    s.SparWriteTZweipunktArray(d.Figuren);           // 13
    s.SparWriteTMehrpunktArray(d.Vielecke);          // 14
    s.WriteTReserveArray(d.Zweitgleichungen);        // 15
    s.WriteInteger(w.M);                             // 16
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher);      // 17
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher2);     // 18
    s.WritePlot3dSpeicherNeu(d.Plot3dSpeicher3);     // 19
    s.WriteTPunkteArrayNeu(d.Punkte3D);              // 20
    s.WriteTZweipunktArrayNeu(d.Figuren3D);          // 21
    s.WriteInteger(w.box);                           // 22
    s.WriteGraphikspeicherNeu10(d.Koordinatenfarben); // 23
    s.WriteInteger(w.S);                             // 24
    s.WriteInteger(w.DatensatzTab);                  // 25
    s.WriteDatenarray121(d.Datensaetze);             // 26
    s.WriteTBeschriftAchsArray(d.Achsenbeschriftungen); // 27
    s.WriteBaumdiagramm(d.Baumdiagramm);             // 28
    s.WriteBaumdiagramm2(d.Baumdiagramm2);           // 29
    s.WriteBerdaten(d.BerDaten);                     // 30
    s.WriteBoolean(d.StochAchsenAnpassen);           // 31
    s.WriteInteger(d.StochSigmaBreite);              // 32
    s.WriteBoolean(d.ReserveBool1);                  // 33
    s.WriteBoolean(d.ReserveBool2);                  // 34
    s.WriteInteger(d.Datenseite);                    // 35
    s.WriteTReserveArray(d.Achsenreserve);           // 36
    return s.bytes();
}

bool LiesDokument(const QByteArray &bytes, TDokument &d, TFensterwerte &w)
{
    // Read into a copy and take it over only when every item was read.
    auto neu = std::make_unique<TDokument>(d);
    TFensterwerte fw;
    try {
        TStream1 s(bytes);
        if (s.ReadInteger() != DokumentMagic)         // 1
            return false;
        neu->AllesSp = s.ReadAlles();                 // 2
        s.ReadTFunktionenArray121(neu->Funktionsspeicher); // 3
        s.ReadTFunktionenArray121(neu->Raumfunktionen);    // 4
        s.ReadTBeschriftungsArray(neu->Beschriftungen);    // 5
        s.ReadTGeradeArray(neu->Senkrechten);         // 6
        s.ReadTPunkteArray(neu->Punkte);              // 7
        s.ReadTFlaechenArray(neu->Flaechen);          // 8
        s.ReadTReserveArray(neu->Ellipsen);           // 9
        s.ReadTKreisArray(neu->Kreise);               // 10
        s.ReadBoolean();                              // 11, any value
        fw.ks3D = s.ReadInteger();                    // 12
        s.SparReadTZweipunktArray(neu->Figuren);      // 13
        s.SparReadTMehrpunktArray(neu->Vielecke);     // 14
        s.ReadTReserveArray(neu->Zweitgleichungen);   // 15
        fw.M = s.ReadInteger();                       // 16
        neu->Plot3dSpeicher = s.ReadPlot3dSpeicherNeu();  // 17
        neu->Plot3dSpeicher2 = s.ReadPlot3dSpeicherNeu(); // 18
        neu->Plot3dSpeicher3 = s.ReadPlot3dSpeicherNeu(); // 19
        s.ReadTPunkteArrayNeu(neu->Punkte3D);         // 20
        s.ReadTZweipunktArrayNeu(neu->Figuren3D);     // 21
        fw.box = s.ReadInteger();                     // 22
        neu->Koordinatenfarben = s.ReadGraphikspeicherNeu10(); // 23
        fw.S = s.ReadInteger();                       // 24
        fw.DatensatzTab = s.ReadInteger();            // 25
        s.ReadDatenArray121(neu->Datensaetze);        // 26
        s.ReadTBeschriftAchsArray(neu->Achsenbeschriftungen); // 27
        neu->Baumdiagramm = s.ReadBaumdiagramm();     // 28
        neu->Baumdiagramm2 = s.ReadBaumdiagramm2();   // 29
        s.ReadBerDaten(neu->BerDaten);                // 30
        neu->StochAchsenAnpassen = s.ReadBoolean();   // 31
        neu->StochSigmaBreite = s.ReadInteger();      // 32
        neu->ReserveBool1 = s.ReadBoolean();          // 33
        neu->ReserveBool2 = s.ReadBoolean();          // 34
        neu->Datenseite = s.ReadInteger();            // 35
        s.ReadTReserveArray(neu->Achsenreserve);      // 36
    } catch (const EStreamError &) {
        return false;
    }
    d = std::move(*neu);
    w = fw;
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
