/*
 * Drives the main window's save and open commands against real files in a temporary folder, then
 * checks the files, the global document state and what the user was asked or told. Both suite
 * names are aliases of one fixture, so saving and opening share the same helpers. A test scripts
 * the dialogs beforehand: speichername and oeffnenname choose the file and antwort answers the
 * question. Afterwards it inspects fragen, vorgaben and meldungen, which keep growing within a
 * test and so are cleared between steps. Document, windows and Datei are globals, which is why
 * tests that work on them call ResetAuf first.
 */
#include "document_files_fixture.h"

#include "shell/services.h"

#include "document/document_format.h"
#include "document/document_reset.h"
#include "formula/function_object.h"
#include "windows/save_failure.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <limits>

using Speichern = DokumentDateien;
using Oeffnen = DokumentDateien;

// An extension that does not belong to a document is kept and the document extension is added
// behind it, so "a.txt" becomes "a.txt.kv12". File on disk, Datei and window title must all carry
// this final name, not the one typed.
TEST_F(Speichern, SaveAsNormalisesAndMakesTheFileCurrent)
{
    ResetAuf(0);
    speichername = Pfad("a.txt");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
    EXPECT_TRUE(QFileInfo::exists(Pfad("a.txt.kv12")));
    EXPECT_EQ(Datei.filename, Pfad("a.txt.kv12"));
    EXPECT_EQ(Datei.name, QStringLiteral("a.txt.kv12"));
    // The folder is kept with its closing slash, so that folder and name joined give the full file
    // name.
    EXPECT_EQ(Datei.Pfad, temp.path() + QStringLiteral("/"));
    EXPECT_FALSE(Datei.unbenannt);
    EXPECT_TRUE(Form1->Speichern1->isEnabled());
    EXPECT_TRUE(Graphik->Speichern2->isEnabled());
    EXPECT_TRUE(Graphik->windowTitle().startsWith(QStringLiteral("a.txt.kv12 - ")));
    EXPECT_TRUE(fragen.isEmpty());
    // A reset document is a template: the dialog keeps its own name, here "0001.kv12".
    ASSERT_EQ(vorgaben.size(), 1);
    EXPECT_EQ(vorgaben[0], QStringLiteral("0001.kv12"));

    // "Speichern" writes the same file again without dialog or question.
    Form1->Speichern1Click(Form1);
    // Still the one entry from the first save: a second dialog would have added its own proposed
    // name.
    EXPECT_EQ(vorgaben.size(), 1);
    EXPECT_TRUE(fragen.isEmpty());
    // While this flag is up, SpeedButton6Click saves without its dialog. It has to be down again
    // after the save, or the next "Speichern unter..." would not ask for a name.
    EXPECT_FALSE(Datei.direkt);
}

TEST_F(Speichern, OnlyYesOverwrites)
{
    ResetAuf(0);
    speichername = Pfad("b.kv12");
    // Besides yes and no, two other answers are tried: whatever is not ModalJa must leave the
    // existing file alone.
    const struct
    {
        int antwort;
        bool ueberschrieben;
    } faelle[] = {{ModalNein, false}, {0, false}, {2, false}, {ModalJa, true}};
    for (const auto &f : faelle) {
        // Each pass puts the old content back, so the target exists and the question comes up, and
        // no result depends on the pass before it.
        Schreibe(Pfad("b.kv12"), "alt");
        fragen.clear();
        antwort = f.antwort;
        EXPECT_EQ(Form1->SpeedButton6Click(Form1), f.ueberschrieben) << f.antwort;
        ASSERT_EQ(fragen.size(), 1);
        EXPECT_EQ(fragen[0], Sprachtext(160));
        // The return value alone is not enough. The content must differ from "alt" exactly when
        // the save reports success.
        EXPECT_EQ(Lies(Pfad("b.kv12")) != "alt", f.ueberschrieben) << f.antwort;
    }
}

// Here the older extension is replaced, not extended: "x.k11" is saved as "x.kv12". That is a
// different file from the one opened, so even a save without dialog must ask before it replaces
// it.
TEST_F(Speichern, DocumentOfAnOlderFormatAsksBeforeReplacingItsNewName)
{
    ResetAuf(0);
    Schreibe(Pfad("x.kv12"), "alt");
    Datei.filename = Pfad("x.k11");
    Datei.ausset = false;
    Datei.direkt = true;
    antwort = ModalNein;
    EXPECT_FALSE(Form1->SpeedButton6Click(Form1));
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Lies(Pfad("x.kv12")), QByteArray("alt"));
    EXPECT_FALSE(Datei.direkt); // "Speichern unter..." shows its dialog again
    // The declined attempt has taken the flag down, so it is set again for the second one.
    Datei.direkt = true;
    antwort = ModalJa;
    EXPECT_TRUE(Form1->SpeedButton6Click(Form1));
    EXPECT_EQ(Datei.filename, Pfad("x.kv12"));
    // Neither attempt showed the dialog; the target name came from Datei.filename alone.
    EXPECT_TRUE(vorgaben.isEmpty());
}

TEST_F(Speichern, FailedWriteKeepsTheFileAndTheDocumentName)
{
    ResetAuf(0);
    speichername = Pfad("fehlt/c.kv12"); // no such folder
    // A name that differs from the target, so the last check can tell that Datei takes the new
    // name only once the write has succeeded.
    Datei.filename = QStringLiteral("vorher.kv12");
    Datei.ausset = false;
    EXPECT_FALSE(Form1->SpeedButton6Click(Form1));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Information / Fehler: Datei")));
    // The reason in the interface's language.
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\nDen Ordner gibt es nicht."))) << meldungen[0].toStdString();
    EXPECT_EQ(Datei.filename, QStringLiteral("vorher.kv12"));
}

// Each reason a save fails for reads in German and in English, the two differing; a full
// medium is told from the room the document needs.
TEST_F(Speichern, AFailedSaveNamesItsReasonInTheInterfacesLanguage)
{
    EXPECT_EQ(GibSpeicherfehler(Pfad("fehlt/c.kv12"), 10), TSpeicherfehler::OrdnerFehlt);
    // No medium has this much room, so the full case is reached without filling one.
    EXPECT_EQ(GibSpeicherfehler(Pfad("c.kv12"), std::numeric_limits<qint64>::max()), TSpeicherfehler::Voll);
    // The folder exists and 10 fits, so no particular reason is found and the general one remains.
    EXPECT_EQ(GibSpeicherfehler(Pfad("c.kv12"), 10), TSpeicherfehler::Unbekannt);
    for (const TSpeicherfehler f : {TSpeicherfehler::Schreibgeschuetzt, TSpeicherfehler::Voll, TSpeicherfehler::OrdnerFehlt,
                                    TSpeicherfehler::KeinRecht, TSpeicherfehler::Unbekannt}) {
        const QString de = Speicherfehlertext(f, false), en = Speicherfehlertext(f, true);
        EXPECT_FALSE(de.isEmpty() || en.isEmpty() || de == en) << int(f);
    }
    EXPECT_EQ(Speicherfehlertext(TSpeicherfehler::Schreibgeschuetzt, true), QStringLiteral("The medium is write-protected."));
}

TEST_F(Speichern, ResumeAndTemplateWritersUseTheSettingsFolder)
{
    ResetAuf(0);
    // The writer is itself a value that can be unset, so it is checked before the first call.
    ASSERT_TRUE(SchreibeDokumentNach);
    ASSERT_TRUE(ErzeugeEinstellungsOrdner());
    const QString vorlage = EinstellungsPfad(VorlageDateiName);
    ASSERT_TRUE(SchreibeDokumentNach(vorlage));
    const QByteArray bytes = Lies(vorlage);
    auto gelesen = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(bytes, *gelesen, w));
    // The equation the reset put into record 1, which shows that the file holds the current
    // document.
    EXPECT_EQ(gelesen->Funktionsspeicher[1].Gleichung, QStringLiteral("f(x) = x^2"));
    EXPECT_TRUE(Datei.filename.isEmpty()); // the writers leave the document name alone
    // A failed write is reported through the return value.
    EXPECT_FALSE(SchreibeDokumentNach(temp.filePath(QStringLiteral("fehlt/x.dat"))));
}

// The two texts are set apart on purpose: "alt" in the stored record, "neu" through the current
// row. The same writer must put the first into the template and the second into the resume file,
// telling them apart by the path it is given.
TEST_F(Speichern, TemplateKeepsTheStoredFitTextsOfTheCurrentRow)
{
    ResetAuf(0);
    ASSERT_TRUE(ErzeugeEinstellungsOrdner());
    Funktionsspeicher[0].EditNaehText = QStringLiteral("alt");
    AktuelleFunktion->SetzeEditNaehText(QStringLiteral("neu"));
    // EXPECT instead of ASSERT, because a failing ASSERT returns without a value and this lambda
    // has to return a text.
    const auto gelesen = [](const char *datei) {
        auto d = std::make_unique<TDokument>();
        TFensterwerte w;
        EXPECT_TRUE(LiesDokument(Lies(EinstellungsPfad(datei)), *d, w));
        return d->Funktionsspeicher[0].EditNaehText;
    };
    ASSERT_TRUE(SchreibeDokumentNach(EinstellungsPfad(VorlageDateiName)));
    EXPECT_EQ(gelesen(VorlageDateiName), QStringLiteral("alt"));
    ASSERT_TRUE(SchreibeDokumentNach(EinstellungsPfad(FortsetzungsDateiName)));
    EXPECT_EQ(gelesen(FortsetzungsDateiName), QStringLiteral("neu"));
}

// Before writing, the snapshot takes the axis captions and lets both 3D views write their
// records; only a document saved by the user carries the viewer's axis names and colours.
TEST_F(Speichern, SnapshotRefreshesAxisCaptionsAndBoth3DViews)
{
    ResetAuf(0);
    QStringList aufrufe;
    const TDienstErsatz<void()> flaeche(&TDienste::Plot3dSpeicherAusAnsicht, [&aufrufe] {
        Plot3dSpeicher.CaptionZ = QStringLiteral("z = f(x,y)");
        aufrufe << QStringLiteral("Plot3dSpeicher");
    });
    const TDienstErsatz<void(bool)> ansicht(&TDienste::Plot3dSpeicher2AusAnsicht,
                                            [&aufrufe](bool voll) {
                                                aufrufe << QStringLiteral("Plot3dSpeicher2 %1").arg(voll);
                                            });
    // The captions as the caption edits (or, without them, the caption records) hold them.
    Achsenbeschriftungen[1].Text = QStringLiteral("Zeit");
    Achsenbeschriftungen[2].Text = QStringLiteral("Weg");
    // The caption edits may be missing; the records set above then supply the texts.
    if (auto *edit = Graphik->findChild<QLineEdit *>(QStringLiteral("Edit1")))
        edit->setText(QStringLiteral("Zeit"));
    if (auto *edit = Graphik->findChild<QLineEdit *>(QStringLiteral("Edit2")))
        edit->setText(QStringLiteral("Weg"));
    speichername = Pfad("achsen");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
    auto d = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(Lies(Pfad("achsen.kv12")), *d, w));
    EXPECT_EQ(d->AllesSp.GraphikSp.Edit1Text, QStringLiteral("Zeit"));
    EXPECT_EQ(d->AllesSp.GraphikSp.Edit2Text, QStringLiteral("Weg"));
    EXPECT_EQ(d->Plot3dSpeicher.CaptionZ, QStringLiteral("z = f(x,y)"));
    ASSERT_TRUE(Form1->SchreibeStartdokument(Pfad("fortsetzung.dat"), false));
    // One pair of calls per write, in this order: the user's save passes true, logged as 1, and
    // the start document passes false, logged as 0.
    EXPECT_EQ(aufrufe.join(u','), QStringLiteral("Plot3dSpeicher,Plot3dSpeicher2 1,Plot3dSpeicher,Plot3dSpeicher2 0"));
}

TEST_F(Speichern, FractalsTabMarksRecord44)
{
    ResetAuf(6);
    speichername = Pfad("f");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
    auto d = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(Lies(Pfad("f.kv12")), *d, w));
    // Both values are 0 although the document was reset to 6; what marks the tab in the file is
    // record 44.
    EXPECT_EQ(w.M, 0);
    EXPECT_EQ(w.S, 0);
    EXPECT_TRUE(d->Funktionsspeicher[44].checked);

    ResetAuf(0);
    Graphik->Speichern1->trigger(); // "Speichern unter..." of the graph window
    ASSERT_TRUE(LiesDokument(Lies(Pfad("f.kv12")), *d, w));
    // The file from the first save had the mark set, so a false here also proves that the second
    // save replaced it.
    EXPECT_FALSE(d->Funktionsspeicher[44].checked);
}

TEST_F(Oeffnen, DispatcherFailurePathsAndClosingSteps)
{
    ResetAuf(0);
    // A copy of the freshly reset state, to compare with after the failed open.
    const auto reset = std::make_unique<TDokument>(Dokument);

    // The right magic number and nothing else: the failure path, the reset document.
    Schreibe(Pfad("kurz.kv12"), QByteArray::fromHex("1ab7fb09"));
    // Makes the document differ from the reset state; without this the comparison below would hold
    // even if the failure path reset nothing.
    Punkte[1].xStr = QStringLiteral("3");
    Form1->oeffne(Pfad("kurz.kv12"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Information / Fehler: Datei"));
    EXPECT_TRUE(Dokument == *reset);
    EXPECT_TRUE(Datei.unbenannt);
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_FALSE(Form1->oeffnen3dmode);

    // A damaged file of an older format takes the same failure path.
    meldungen.clear();
    Schreibe(Pfad("alt.k11"), QByteArray(64, '\0'));
    Form1->oeffne(Pfad("alt.k11"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Information / Fehler: Datei"));

    // No document extension: the message, redrawing on again, none of the closing steps.
    int abschluesse = 0;
    const TDienstErsatz<void()> zaehler(&TDienste::Graphik_Statusanzeige,
                                        [&abschluesse] { ++abschluesse; });
    meldungen.clear();
    Schreibe(Pfad("x.txt"), "text");
    Form1->oeffne(Pfad("x.txt"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Fehler / keine Schulmathe-Datei"));
    // The refused file's name is still taken over, so Datei.filename does not prove that a file
    // was read.
    EXPECT_EQ(Datei.filename, Pfad("x.txt"));
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_FALSE(Form1->oeffnen3dmode);
    EXPECT_EQ(abschluesse, 0);

    // A missing file: nothing read, nothing reported, redrawing on again.
    meldungen.clear();
    Form1->oeffne(Pfad("fehlt.kv12"));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_FALSE(Graphik->resizeoff);
    // The counter was still 0 before this call. Only a lower bound is checked, since more than one
    // step may show the status.
    EXPECT_GE(abschluesse, 1); // the closing steps ran (the buttons' refresh shows the status too)
}

// The command looks for the file before it asks or resets, so the user's entries survive a wrong
// name. Unlike oeffne called directly, which stays silent about a missing file, it reports one.
TEST_F(Oeffnen, OpenCommandReportsAMissingFileBeforeResetting)
{
    ResetAuf(0);
    Punkte[1].xStr = QStringLiteral("3");
    oeffnenname = Pfad("fehlt.kv12");
    Form1->SpeedButton7Click(Form1);
    EXPECT_TRUE(fragen.isEmpty());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("3"));
    EXPECT_EQ(Modusnummer, 1);

    // Declining the confirmation changes nothing either.
    meldungen.clear();
    // The content is no valid document, so the missing error message shows that the file was not
    // read after the no.
    Schreibe(Pfad("da.kv12"), "x");
    antwort = ModalNein;
    oeffnenname = Pfad("da.kv12");
    Form1->SpeedButton7Click(Form1);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(Punkte[1].xStr, QStringLiteral("3"));
}

TEST_F(Oeffnen, SavedDocumentReadsBackUnchanged)
{
    ResetAuf(0);
    Form1->Edit1->setText(QStringLiteral("f(x) = 2*x+1"));
    Punkte[2].xStr = QStringLiteral("1,5");
    Punkte[2].yStr = QStringLiteral("-2");
    Figuren[3].Punkt1.xStr = QStringLiteral("4");
    Beschriftungen[5].Text = QStringLiteral("Hallo");
    // Makes index 1 valid for the next line; this relies on the list already holding one entry
    // after the reset.
    Datensaetze[1].Punkt.append(TPunkte{});
    Datensaetze[1].Punkt[1].xStr = QStringLiteral("2,5");
    Graphik->u1 = -3;
    Baumdiagramm2.Knoten.resize(12); // the designer tree always has its twelve levels
    speichername = Pfad("rund");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
    // Taken after the save, because saving itself refreshes parts of the document, such as the
    // axis captions.
    const auto gespeichert = std::make_unique<TDokument>(Dokument);
    const QString gleichung = Funktionszeilen[1]->GibGleichung();

    // Wipes the document and moves to another tab, so the values and the tab index 0 checked below
    // can only come from the file.
    ResetAuf(3);
    oeffnenname = Pfad("rund.kv12");
    Form1->SpeedButton7Click(Form1);

    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(Form1->TabSet1->currentIndex(), 0);
    EXPECT_EQ(Dokumentmodul, 0);
    EXPECT_EQ(Datei.filename, Pfad("rund.kv12"));
    EXPECT_FALSE(Datei.ausset);
    EXPECT_TRUE(Form1->Speichern1->isEnabled());
    EXPECT_EQ(Funktionszeilen[1]->GibGleichung(), gleichung);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("f(x) = 2*x+1"));
    EXPECT_EQ(Graphik->u1, -3);
    EXPECT_FALSE(Graphik->resizeoff);
    EXPECT_TRUE(Dokument.Figuren[3].geaendert);
    // Every global as saved; the tree maximum is not kept.
    auto erwartet = std::make_unique<TDokument>(*gespeichert);
    erwartet->Baumdiagramm.MaxwertArr = 0;
    // The drawn flags are no part of the file: they follow the last redraw.
    for (TDokument *d : {&Dokument, erwartet.get()}) {
        for (TPunkte &p : d->Punkte)
            p.punktgezeichnet = false;
        for (TFigur &f : d->Figuren)
            f.liniegezeichnet = false;
        for (TReserve &e : d->Ellipsen)
            e.kreisgezeichnet = false;
        for (TVieleck &v : d->Vielecke)
            v.Figurgezeichnet = false;
        for (TDatenRecord &satz : d->Datensaetze)
            for (TPunkte &p : satz.Punkt)
                p.punktgezeichnet = false;
    }
    // The larger parts are compared one by one before the whole, because a failing comparison of
    // the whole would not say which part differs.
    EXPECT_TRUE(Dokument.AllesSp == erwartet->AllesSp);
    EXPECT_TRUE(Dokument.Funktionsspeicher == erwartet->Funktionsspeicher);
    EXPECT_TRUE(Dokument.Punkte == erwartet->Punkte);
    EXPECT_TRUE(Dokument.Figuren == erwartet->Figuren);
    EXPECT_TRUE(Dokument.Datensaetze == erwartet->Datensaetze);
    EXPECT_TRUE(Dokument == *erwartet);
}

TEST_F(Oeffnen, TemplateDocumentsBlockSpeichern)
{
    ResetAuf(0);
    speichername = Pfad("v.kv12");
    ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
    // The bytes are those of an ordinary document, so it is the file name alone that makes the
    // copy a template.
    QFile::copy(Pfad("v.kv12"), Pfad("meine0.dat"));
    Form1->oeffne(Pfad("meine0.dat"));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(Datei.ausset);
    EXPECT_TRUE(Datei.unbenannt);
    EXPECT_FALSE(Form1->Speichern1->isEnabled());
    EXPECT_FALSE(Graphik->Speichern2->isEnabled());
    // Opening the ordinary document must lift the block again, or "Speichern" would stay disabled
    // after a template.
    Form1->oeffne(Pfad("v.kv12"));
    EXPECT_TRUE(Form1->Speichern1->isEnabled());
    EXPECT_FALSE(Datei.ausset);
}
