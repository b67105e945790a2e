/*
 * Opens documents in the older file formats and checks what reaches the globals and the controls
 * of both windows. A test takes a reset document from Quelle, changes a few fields, lets Baue turn
 * it into the bytes of one format, and has Oeffne write the file and run the open command; the
 * oldest format is put together byte by byte instead. Damaged files must end in one message and
 * the reset document. Two further tests cover the parameter slider after opening and the file
 * filter of the open dialog.
 */
#include "document_files_fixture.h"

#include "functions/range_input.h"

#include "document/document_names.h"
#include "document/old_format_files.h"
#include "formula/function_object.h"
#include "shell/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSlider>
#include "data/data_grid.h"

#include <memory>

namespace {

class AlteFormate : public DokumentDateien
{
protected:
    // The reset document on tab 0 as the source of a file, with its current row as a save
    // stores it.
    std::unique_ptr<TDokument> Quelle()
    {
        // The running program is reset as well, so what a test later writes into the copy can
        // reach the globals only by way of the file.
        ResetAuf(0);
        auto d = std::make_unique<TDokument>(Dokument);
        d->AllesSp.aktivSp = Funktionsnummer;
        return d;
    }

    // Writes the file and opens it with the open command, the question answered "Ja".
    void Oeffne(const char *name, const QByteArray &bytes)
    {
        Schreibe(Pfad(name), bytes);
        // The name has to be set before the command runs, which opens the file it finds there.
        oeffnenname = Pfad(name);
        Form1->SpeedButton7Click(Form1);
    }

    static QByteArray Baue(TLeseformat format, const TDokument &d, qint32 m = 0,
                            qint32 datensatz = 0)
    {
        // Module code and data set tab are values of the windows, not of the document, so they are
        // passed separately. The kvf writer takes only the module code; datensatz has no effect
        // for it.
        TFensterwerte w;
        w.M = m;
        w.DatensatzTab = datensatz;
        return format == TLeseformat::kvf ? BaueKvf(d, m) : BaueAltesDokument(format, d, w);
    }
};

struct Format
{
    TLeseformat format;
    const char *name;
};
// The mixed case in "a.K11" also checks that the extension is recognised in capitals. The oldest
// format is not in this table because KvdDatei builds it.
constexpr Format Formate[] = {{TLeseformat::k12, "a.k12"},
                              {TLeseformat::k11, "a.K11"},
                              {TLeseformat::kvn, "a.kvn"},
                              {TLeseformat::kvf, "a.kvf"}};

} // namespace

TEST_F(AlteFormate, EveryOlderFormatOpensIntoBothWindows)
{
    for (const Format &f : Formate) {
        auto q = Quelle();
        q->AllesSp.aktivSp = 2;
        q->Funktionsspeicher[2].Gleichung = QStringLiteral("f(x) = 3*x");
        q->Funktionsspeicher[2].Farbe = 0x0000FF;
        q->Funktionsspeicher[2].Staerke = 3;
        // Slot 0 gets the same contents as row 2, the active one, so the file is consistent
        // whichever of the two the reader uses for the current row.
        q->Funktionsspeicher[0] = q->Funktionsspeicher[2];
        q->AllesSp.Form1Sp.Edit1Text = QStringLiteral("f(x) = 3*x");
        q->AllesSp.Form1Sp.Combobox1Text = QStringLiteral("2.");
        q->AllesSp.GraphikSp.u1 = -7;
        q->Punkte[4].xStr = QStringLiteral("2");
        // The fixture is shared by all passes of the loop, so both lists are emptied before
        // counting again.
        meldungen.clear();
        fragen.clear();
        Oeffne(f.name, Baue(f.format, *q));
        EXPECT_EQ(fragen.size(), 1) << f.name;
        EXPECT_TRUE(meldungen.isEmpty()) << f.name << " " << meldungen.join(u'|').toStdString();
        EXPECT_EQ(Datei.filename, Pfad(f.name));
        EXPECT_FALSE(Datei.unbenannt) << f.name;
        EXPECT_EQ(Funktionsnummer, 2) << f.name;
        EXPECT_EQ(AktuelleFunktion, Funktionszeilen[2]);
        EXPECT_EQ(Funktionszeilen[2]->GibGleichung(), QStringLiteral("f(x) = 3*x")) << f.name;
        EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = 3*x")) << f.name;
        EXPECT_EQ(Form1->ComboBox2->currentIndex(), 3) << f.name;
        EXPECT_EQ(Graphik->u1, -7) << f.name;
        EXPECT_EQ(Punkte[4].xStr, QStringLiteral("2")) << f.name;
        // Redrawing must be on again after opening, or the graph window would no longer follow
        // changes.
        EXPECT_FALSE(Graphik->resizeoff) << f.name;
        EXPECT_FALSE(Form1->oeffnen3dmode) << f.name;
    }
}

TEST_F(AlteFormate, ModuleCodeThreeOpensDataOnlyFromVersion12)
{
    auto q = Quelle();
    // The meaning of the module code depends on the format: 3 leads to tab 3 in version 12 but to
    // tab 0 in version 11, and 2 in a kvf file leads to tab 4 with the simple geometry.
    Oeffne("d.k12", Baue(TLeseformat::k12, *q, 3));
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 3);
    EXPECT_EQ(Graphik->TabSet1->currentIndex(), 3);
    EXPECT_EQ(Dokumentmodul, 3);
    Oeffne("d.k11", Baue(TLeseformat::k11, *q, 3));
    // Tab 3 is still chosen from the file before, so the 0 shows that opening sets the tab itself.
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
    EXPECT_EQ(Dokumentmodul, 0);
    Oeffne("g.kvf", Baue(TLeseformat::kvf, *q, 2));
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 4);
    EXPECT_TRUE(Einstellungen.GeometrieEinfach);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(AlteFormate, DataPanelsByVersion)
{
    for (TLeseformat format : {TLeseformat::k11, TLeseformat::k12}) {
        auto q = Quelle();
        TDatenRecord &satz = q->Datensaetze[1];
        // The stored count is not taken over: after opening, both the box and the data set show
        // 20.
        satz.AnzahlDaten = 600;
        // Entry 0 holds the column heads and the values begin at entry 1, which is why one more
        // entry is appended before it is filled.
        satz.Punkt[0].xStr = QStringLiteral("Zeit");
        satz.Punkt.append(TPunkte{});
        satz.Punkt[1].xStr = QStringLiteral("1.5");
        satz.Punkt[1].yStr = QStringLiteral("2");
        // Hidden, so the redraw after opening (whose data-set painter stores the separator fix
        // of the rows it draws) leaves the texts as the reader set them.
        satz.PunktZeigeDat = false;
        q->Funktionsspeicher[0].EditNaehText = QStringLiteral("---"); // no fit on the row
        Oeffne(format == TLeseformat::k12 ? "daten.k12" : "daten.k11",
               Baue(format, *q, 3, 1));
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
        EXPECT_EQ(Form1->TabSet2->currentIndex(), 1) << int(format);
        EXPECT_EQ(Form1->ComboBox6->currentText(), QStringLiteral(" 20"));
        EXPECT_EQ(Datensaetze[1].AnzahlDaten, 20);
        // Version 12 brings the numbers to the current separator and shows the column heads;
        // version 11 keeps the stored separator and leaves the heads.
        const bool v12 = format == TLeseformat::k12;
        EXPECT_EQ(Datensaetze[1].Punkt[1].xStr, v12 ? QStringLiteral("1,5") : QStringLiteral("1.5"));
        EXPECT_EQ(Form1->StringGrid1->Zelle(1, 1), Datensaetze[1].Punkt[1].xStr);
        EXPECT_EQ(Form1->EditxTab->text() == QStringLiteral("Zeit"), v12);
        for (int element = 1; element <= 4; ++element)
            EXPECT_EQ(Achsenreserve[element].n, 0);
    }

    // Reading the data panel of versions 11 and 12 ends an example; the current format and
    // the formats without data sets leave the flag.
    for (const char *name : {"daten.k11", "daten.k12"}) {
        Form1->beispielmode = true;
        // Both files are still there from the loop above. oeffne is called directly, so the
        // question is not part of this check.
        Form1->oeffne(Pfad(name));
        EXPECT_FALSE(Form1->beispielmode) << name;
    }
    Schreibe(Pfad("b.kvn"), Baue(TLeseformat::kvn, *Quelle()));
    Form1->beispielmode = true;
    Form1->oeffne(Pfad("b.kvn"));
    EXPECT_TRUE(Form1->beispielmode);
    Form1->beispielmode = false;

    // A row with a fit shows the data set it was fitted to (version 12 stores it).
    auto q = Quelle();
    q->Funktionsspeicher[0].EditNaehText = QStringLiteral("0,98");
    // The fit's data set wins over the tab stored with the windows: Baue is given 1, yet tab 2
    // with "DatC" has to be shown.
    q->Funktionsspeicher[0].tabset2tabindex = 2;
    q->Funktionsspeicher[0].EditQualitaetText = QStringLiteral("gut");
    Oeffne("fit.k12", Baue(TLeseformat::k12, *q, 3, 1));
    EXPECT_EQ(Form1->TabSet2->currentIndex(), 2);
    EXPECT_EQ(Form1->DatEdit->text(), QStringLiteral("DatC"));
    EXPECT_EQ(Form1->EditNaeh->text(), QStringLiteral("0,98"));
    EXPECT_EQ(Form1->EditQualitaet->text(), QStringLiteral("gut"));
}

TEST_F(AlteFormate, AxisCaptionsFollowTheScaleBoxInFormatsWithoutCaptions)
{
    ResetAuf(0);
    // A kvf file leaves this box alone, so its state after a reset is the expected value in those
    // cases.
    const bool nachReset = Graphik->sichtx->isChecked();
    for (TLeseformat format : {TLeseformat::kvn, TLeseformat::kvf}) {
        for (bool an : {true, false}) {
            auto q = Quelle();
            q->AllesSp.GraphikSp.CB3checked = an;
            // The 7 must not come through. The reader derives the ids from the scale box instead:
            // 1 with the box on, 0 with it off.
            q->Achsenbeschriftungen[1].id = 7;
            Oeffne(format == TLeseformat::kvn ? "c.kvn" : "c.kvf", Baue(format, *q));
            EXPECT_EQ(Achsenbeschriftungen[1].id, an ? 1 : 0);
            EXPECT_EQ(Achsenbeschriftungen[2].id, an ? 1 : 0);
            EXPECT_EQ(Graphik->CB3->isChecked(), an);
            // Only .kvn brings the caption boxes along.
            EXPECT_EQ(Graphik->sichtx->isChecked(), format == TLeseformat::kvn ? an : nachReset);
        }
    }
}

TEST_F(AlteFormate, OldestFormatShowsEveryRowAndKeepsTheModule)
{
    // Module and check marks are set differently from what a plain reset to functions would give,
    // so the end of the test shows which of them opening changes: the rows are all checked, the
    // module stays 3.
    ResetAuf(3);
    Dokumentmodul = 3;
    for (int zeile = 1; zeile <= 12; ++zeile)
        Funktionszeilen[std::size_t(zeile)]->SetzeChecked(false);
    KvdDatei k;
    // The byte E4 is "ä" in the single-byte Windows encoding; the edit must show the letter, so
    // the reader has to convert the text.
    k.kurz(KvdDatei::Alles + 1600 + 5 * 256, "f(x) = \xE4");
    // Function records are counted from 0, so offset 2 * 584 lands in row 2. The point table
    // starts with point 1 instead: its offset 0 arrives in Punkte[1].
    k.kurz(KvdDatei::Funktionen + 2 * 584 + 56, "f(x) = x^3");
    k.kurz(KvdDatei::Punkte + 0, "5");
    Oeffne("alt.kvd", k);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
    for (int zeile = 1; zeile <= 12; ++zeile)
        EXPECT_TRUE(Funktionszeilen[std::size_t(zeile)]->GibChecked()) << zeile;
    EXPECT_EQ(Funktionszeilen[2]->GibGleichung(), QStringLiteral("f(x) = x^3"));
    EXPECT_EQ(Form1->Edit1->text(), QString::fromUtf8("f(x) = ä"));
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("5"));
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 3);

    // One byte short: the failure path and the reset document.
    ResetAuf(0);
    // The whole document is compared, so a single field left over from a partial read would be
    // noticed.
    const auto reset = std::make_unique<TDokument>(Dokument);
    Oeffne("kurz.kvd", KvdDatei(KvdMindestgroesse - 1));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Information / Fehler: Datei"));
    EXPECT_TRUE(Dokument == *reset);
    EXPECT_TRUE(Datei.unbenannt);

    // The first-run document is read as the oldest format.
    meldungen.clear();
    Schreibe(Pfad("schulmathe1.dat"), k);
    Form1->oeffne(Pfad("schulmathe1.dat"));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("5"));
}

TEST_F(AlteFormate, DamagedFilesLeaveTheResetDocument)
{
    for (const Format &f : Formate) {
        auto q = Quelle();
        const auto reset = std::make_unique<TDokument>(Dokument);
        // Put into the file only, so a reader that stores values before it notices the damage
        // would leave a document different from the reset one.
        q->Punkte[3].xStr = QStringLiteral("9");
        meldungen.clear();
        // Dropping just the last byte is the smallest damage; the reader has to insist on the full
        // length.
        Oeffne(f.name, Baue(f.format, *q).chopped(1));
        ASSERT_EQ(meldungen.size(), 1) << f.name;
        EXPECT_EQ(meldungen[0], QStringLiteral("Information / Fehler: Datei")) << f.name;
        EXPECT_TRUE(Dokument == *reset) << f.name;
        EXPECT_TRUE(Datei.unbenannt);
        EXPECT_FALSE(Graphik->resizeoff);
        if (f.format == TLeseformat::k12)
            EXPECT_EQ(Graphik->windowTitle(),
                      Sprachtext(59) + QStringLiteral(" - ") + Form1->windowTitle());
    }
}

TEST_F(AlteFormate, CurrentFormatNamedK12IsRefused)
{
    ResetAuf(0);
    speichername = Pfad("neu.kv12");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
    // The extension picks the reader, so a file in the current format goes to the version 12
    // reader under this name and is refused.
    ASSERT_TRUE(QFile::copy(Pfad("neu.kv12"), Pfad("neu.k12")));
    // Set after saving. Its absence at the end shows that a failed opening leaves the reset
    // document and not the one that was open before.
    Punkte[1].xStr = QStringLiteral("3");
    oeffnenname = Pfad("neu.k12");
    Form1->SpeedButton7Click(Form1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Information / Fehler: Datei"));
    EXPECT_NE(Punkte[1].xStr, QStringLiteral("3"));
    EXPECT_TRUE(Datei.unbenannt);
}

TEST_F(AlteFormate, AnErrorAfterReadingStillEndsWithRedrawingOn)
{
    auto q = Quelle();
    const auto vorher = Dienste().PunkteDlg_zeigePunk;
    // Lets a service fail during opening. The previous function is put back before the checks, as
    // the services are shared with later tests.
    Dienste().PunkteDlg_zeigePunk = [] { throw std::runtime_error("dialog"); };
    Oeffne("f.kvn", Baue(TLeseformat::kvn, *q));
    Dienste().PunkteDlg_zeigePunk = vorher;
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_FALSE(Form1->oeffnen3dmode);
}

// A step the step edit would refuse (none, or finer than the slider's positions allow over
// the range) opens as the step it takes: the start step, or the finest allowed; the slider
// spans the range with it.
TEST_F(AlteFormate, ParameterSliderTakesTheStepTheStepEditTakes)
{
    // With no step, a range of 10 and 50 positions give 10 / 50 = 0.2 as the start step. In the
    // other two cases the slider is held at 100000 positions; the last range spans 2e300, so the
    // step becomes about 2e295.
    const struct
    {
        double von, bis, schritt;
        int maximum;
    } faelle[] = {{0, 10, 0, 50}, {0, 1e300, 1e-300, 100000}, {-1e300, 1e300, 1e-10, 100000}};
    for (const auto &f : faelle) {
        ResetAuf(0);
        AktuelleFunktion->SetzeVvon(f.von, 1);
        AktuelleFunktion->SetzeVbis(f.bis, 1);
        AktuelleFunktion->SetzeVstep(f.schritt, 1);
        AktuelleFunktion->SetzeVakut(f.von, 1);
        speichername = Pfad("p.kv12");
        ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
        // Reset between saving and opening, so range and step can only come from the file.
        ResetAuf(0);
        meldungen.clear();
        Form1->oeffne(Pfad("p.kv12"));
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_EQ(Form1->TrackBar6->maximum(), f.maximum) << f.bis;
        EXPECT_EQ(Form1->TrackBar6->value(), 0) << f.bis;
        // The adopted step itself must be one the slider accepts over the range, not just the
        // slider's maximum.
        EXPECT_TRUE(GibSchiebermaximum(f.von, f.bis, AktuelleFunktion->GibVstep(1))) << f.bis;
    }
}

TEST(OeffnenDialog, OffersExactlyTheFormatsThatOpen)
{
    const QString filter = GibOeffnenFilter();
    // Cuts out the patterns of the last filter entry: everything after the last "(" without the
    // closing bracket.
    const QString muster = filter.mid(filter.lastIndexOf(u'(') + 1).chopped(1);
    QStringList endungen;
    for (const QString &m : muster.split(u' ')) {
        // "*.k12" becomes the name "x.k12", for which a reader must exist. This direction shows
        // that nothing is offered that cannot be opened; the loop below shows that each format is
        // offered.
        EXPECT_NE(GibDokumentLeser(QStringLiteral("x") + m.mid(1)), TDokumentLeser::Keiner)
            << m.toStdString();
        endungen << m.mid(2).toLower();
    }
    for (const char *endung : {"kv12", "k12", "k11", "kvn", "kvf", "kvd"}) {
        EXPECT_TRUE(endungen.contains(QLatin1String(endung))) << endung;
        EXPECT_TRUE(muster.contains(QStringLiteral("*.") + QString::fromLatin1(endung).toUpper()))
            << endung;
        // The text up to the first ")" is the first filter entry, so the formats must be listed
        // there as well as in the last one.
        EXPECT_TRUE(filter.section(u')', 0, 0).contains(QStringLiteral("*.")
                                                         + QLatin1String(endung)))
            << endung;
    }
}
