// A document reopens in every module as it was saved, whichever way it comes back: the file
// menu from another module, the command line at start, the resume document at start. Each
// time the module's controls show the saved values, the picture is drawn as before and saving
// again writes the same bytes. "Speichern" on a document without a file asks for a name. Every
// record a document leaves out is the record a Reset gives, and an example loaded after an open
// has the graph window's caption of a fresh program.
#include "document_paths_fixture.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/lyapunov_examples.h"
#include "platform/rot3d.h"
#include "shell/control_texts.h"
#include "space/space_functions.h"
#include "space/space_services.h"
#include "windows/form_shape.h"
#include "windows/module_controls_table.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <optional>

namespace {

TEST_F(Dokumentwege, EveryModuleReopensAsSavedByFileMenuCommandLineAndResume)
{
    for (const TModulbeispiel &b : Modulbeispiele()) {
        modul = b.modul;
        const std::string wo = std::string("module ") + std::to_string(modul) + ", " + b.name;
        Starte();
        Klicke(modul);
        ASSERT_TRUE(b.Lade()) << wo;
        Laufe();
        ASSERT_EQ(Form1->TabSet1->currentIndex(), modul) << wo;
        const TStand gespeichert = Stand(modul, QStringLiteral("dokument"));
        ASSERT_FALSE(gespeichert.bytes.isEmpty()) << wo;
        EXPECT_GT(Farbig(gespeichert.bild), 100) << wo;
        const QString datei = Pfad(QStringLiteral("dokument.kv12"));

        // The file menu, from another module.
        Klicke(modul == mFunktionen ? mDaten : mFunktionen);
        Oeffne(datei);
        Vergleiche(gespeichert, Stand(modul, QStringLiteral("menue")), wo + ", file menu");

        // The command line at start.
        Beende();
        kommandozeile = datei;
        Starte();
        kommandozeile.clear();
        Vergleiche(gespeichert, Stand(modul, QStringLiteral("kommandozeile")), wo + ", command line");

        // The resume document at start, as the end of the program wrote it.
        Einstellungen.Weiterarbeiten = true;
        SpeichereEinstellung();
        ASSERT_TRUE(Form1->SchreibeStartdokument(Einstellungspfad(FortsetzungsDateiName), false));
        Beende();
        Starte();
        Vergleiche(gespeichert, Stand(modul, QStringLiteral("fortsetzung")), wo + ", resume document");
        Beende();
        QFile::remove(Einstellungspfad(FortsetzungsDateiName));
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// Opening a document after another one gives what opening it alone gives, for a document of
// each module after a document of each other module: the module's controls, its picture and
// the bytes saved again.
TEST_F(Dokumentwege, ADocumentOpenedAfterAnotherIsAsOpenedAlone)
{
    Starte();
    std::vector<QString> dateien;
    for (const TModulbeispiel &b : Modulbeispiele()) {
        Klicke(b.modul);
        ASSERT_TRUE(b.Lade()) << b.name;
        Laufe();
        dateien.push_back(Pfad(QStringLiteral("modul%1.kv12").arg(b.modul)));
        ASSERT_FALSE(Speichere(QStringLiteral("modul%1").arg(b.modul)).isEmpty()) << b.name;
    }
    const std::vector<TModulbeispiel> &beispiele = Modulbeispiele();
    for (std::size_t nb = 0; nb < beispiele.size(); ++nb) {
        modul = beispiele[nb].modul;
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        Oeffne(dateien[nb]);
        const TStand allein = Stand(modul, QStringLiteral("allein"));
        for (std::size_t na = 0; na < beispiele.size(); ++na) {
            if (na == nb)
                continue;
            Oeffne(dateien[na]);
            Oeffne(dateien[nb]);
            const std::string wo = std::string(beispiele[nb].name) + " opened after " + beispiele[na].name;
            TStand danach = Stand(modul, QStringLiteral("danach"));
            EXPECT_EQ(Form1->TabSet1->currentIndex(), modul) << wo;
            EXPECT_LT(Abweichung(allein.bild, danach.bild), 0.002) << wo;
            EXPECT_TRUE(danach.bytes == allein.bytes) << wo << ": " << Stelle(allein.bytes, danach.bytes);
            const QStringList anders = Unterschiede(allein.steuer, danach.steuer);
            EXPECT_TRUE(anders.isEmpty()) << wo << ":\n" << anders.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}



// The entries a..b of two arrays of records that differ, each with its differing fields.
template <class A, class L>
QStringList Eintragsunterschiede(const char *name, const A &soll, const A &ist, int von, int bis, L layout)
{
    QStringList anders;
    for (int i = von; i <= bis; ++i)
        if (!(soll[i] == ist[i]))
            anders << QStringLiteral("%1[%2] (").arg(QLatin1String(name)).arg(i) + Feldunterschiede(soll[i], ist[i], layout)
                          + QLatin1Char(')');
    return anders;
}

// After an open every record the document does not store is the record a Reset gives, in each
// family of objects, whatever the records held before: a document that stores one segment
// only, opened over figures of every family.
TEST_F(Dokumentwege, EveryRecordADocumentLeavesOutIsTheRecordOfAReset)
{
    Starte();
    Klicke(mGeometrie);
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    Laufe();
    const auto reset = std::make_unique<TDokument>(Dokument);
    ASSERT_FALSE(SpeichereEineStrecke(QStringLiteral("strecke")).isEmpty());
    // Something in every family before the open.
    for (int r : {0, 10, 20, 30, 40}) {
        Vielecke[r].Punkt[1].xStr = QStringLiteral("2");
        Vielecke[r].Beschrift = QStringLiteral("alt");
        Vielecke[r].geaendert = true;
    }
    for (int k : {2, 21, 41, 61}) {
        Figuren[k].Punkt1.xStr = QStringLiteral("2");
        Figuren[k].Art = 32;
        Figuren[k].geaendert = true;
    }
    Punkte3D[4].xStr = QStringLiteral("1");
    Punkte3D[4].geaendert = true;
    for (int s : {3, 70, 85, 120}) {
        Figuren3D[s][1].Beschrift = QStringLiteral("alt");
        Figuren3D[s][1].geaendert = true;
    }
    Beschriftungen[2].Text = QStringLiteral("alt");
    Senkrechten[3].xgleichStr = QStringLiteral("2");
    Flaechen[4].vonxStr = QStringLiteral("-5");
    Kreise[5].Radius = QStringLiteral("3");
    Oeffne(Pfad(QStringLiteral("strecke.kv12")));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
    ASSERT_EQ(Figuren[1].Punkt2.xStr, QStringLiteral("3"));

    const TDokument &d = Dokument, &r = *reset;
    const std::pair<const char *, std::function<QStringList()>> familien[] = {
        {"arcs", [&] { return Eintragsunterschiede("Vielecke", r.Vielecke, d.Vielecke, 0, 9, layouts::TVieleckSparse); }},
        {"angles", [&] { return Eintragsunterschiede("Vielecke", r.Vielecke, d.Vielecke, 10, 19, layouts::TVieleckSparse); }},
        {"quadrilaterals", [&] { return Eintragsunterschiede("Vielecke", r.Vielecke, d.Vielecke, 20, 29, layouts::TVieleckSparse); }},
        {"polygons", [&] { return Eintragsunterschiede("Vielecke", r.Vielecke, d.Vielecke, 30, 39, layouts::TVieleckSparse); }},
        {"triangles", [&] { return Eintragsunterschiede("Vielecke", r.Vielecke, d.Vielecke, 40, 49, layouts::TVieleckSparse); }},
        {"segments", [&] { return Eintragsunterschiede("Figuren", r.Figuren, d.Figuren, 2, 20, layouts::TFigurSparse); }},
        {"lines", [&] { return Eintragsunterschiede("Figuren", r.Figuren, d.Figuren, 21, 40, layouts::TFigurSparse); }},
        {"rays", [&] { return Eintragsunterschiede("Figuren", r.Figuren, d.Figuren, 41, 60, layouts::TFigurSparse); }},
        {"vectors", [&] { return Eintragsunterschiede("Figuren", r.Figuren, d.Figuren, 61, 80, layouts::TFigurSparse); }},
        {"3D points", [&] { return Eintragsunterschiede("Punkte3D", r.Punkte3D, d.Punkte3D, 1, 30, layouts::TPunkte3D); }},
        {"3D figures", [&] {
             QStringList anders;
             for (int s = 1; s <= 140; ++s)
                 anders << Eintragsunterschiede(qPrintable(QStringLiteral("Figuren3D[%1]").arg(s)), r.Figuren3D[s],
                                                d.Figuren3D[s], 1, 5, layouts::TFigur3D);
             return anders;
         }},
        {"labels", [&] { return Eintragsunterschiede("Beschriftungen", r.Beschriftungen, d.Beschriftungen, 1, 36, layouts::TBeschrift); }},
        {"vertical lines", [&] { return Eintragsunterschiede("Senkrechten", r.Senkrechten, d.Senkrechten, 1, 20, layouts::TGerade); }},
        {"areas", [&] { return Eintragsunterschiede("Flaechen", r.Flaechen, d.Flaechen, 1, 14, layouts::TFlaeche); }},
        {"circles", [&] { return Eintragsunterschiede("Kreise", r.Kreise, d.Kreise, 1, 25, layouts::TKreis); }},
    };
    for (const auto &[familie, unterschiede] : familien) {
        const QStringList anders = unterschiede();
        EXPECT_TRUE(anders.isEmpty()) << familie << ":\n" << anders.join(u'\n').toStdString();
    }
}

// An example loaded after a document was opened gives the graph window the caption the same
// example gives in a fresh program: the file name of the document goes with it. For a typical
// example of each module; the 3D module's presets and the fractal examples replace only their
// module's settings and keep the document, whose name the caption keeps.
TEST_F(Dokumentwege, AnExampleAfterAnOpenHasTheCaptionOfAFreshProgram)
{
    for (const TModulbeispiel &b : Modulbeispiele()) {
        SCOPED_TRACE(b.name);
        Beende();
        Starte();
        Klicke(b.modul);
        ASSERT_TRUE(b.Lade());
        Laufe();
        const QString frisch = Graphik->windowTitle();
        ASSERT_FALSE(Speichere(QStringLiteral("dokument")).isEmpty());
        Oeffne(Pfad(QStringLiteral("dokument.kv12")));
        ASSERT_TRUE(Graphik->windowTitle().startsWith(QStringLiteral("dokument.kv12 - ")));
        ASSERT_TRUE(b.Lade());
        Laufe();
        const bool behaeltDokument = b.modul == mRaummodul || b.modul == mFraktale;
        if (behaeltDokument)
            EXPECT_TRUE(Graphik->windowTitle().startsWith(QStringLiteral("dokument.kv12 - ")));
        else
            EXPECT_EQ(Graphik->windowTitle().toStdString(), frisch.toStdString());
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A click on a module's tab shows the same controls in both windows whatever module was shown
// before.
TEST_F(Dokumentwege, AModuleTabShowsTheSameControlsAfterEveryOtherModule)
{
    Starte();
    for (int b = 0; b < ModulAnzahl; ++b) {
        std::optional<QStringList> erst;
        int erstVon = -1;
        for (int a = 0; a < ModulAnzahl; ++a) {
            if (a == b)
                continue;
            Klicke(a);
            Klicke(b);
            const QStringList steuer = Steuerzustand(Form1) + Steuerzustand(Graphik);
            if (!erst) {
                erst = steuer;
                erstVon = a;
                continue;
            }
            const QStringList anders = Unterschiede(*erst, steuer);
            EXPECT_TRUE(anders.isEmpty()) << "module " << b << " after " << a << " / after " << erstVon << ":\n"
                                          << anders.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A fractal example started from another module right after the start (the fractal panels
// not built yet) opens on its own type: the type tab, the marked record and the picture.
TEST_F(Dokumentwege, FractalExamplesFromAnotherModuleOpenOnTheirType)
{
    int julia = 0, ljapunow = 0;
    for (const TFluchtbeispiel &b : GibFluchtbeispiele())
        if (b.julia && !b.editor && !julia)
            julia = b.nummer;
    for (const TLjapunowbeispiel &b : GibLjapunowbeispiele())
        if (b.nummer > 0 && !ljapunow)
            ljapunow = b.nummer;
    ASSERT_TRUE(julia && ljapunow);
    for (const auto &[nummer, typ] : {std::pair{julia, 1}, std::pair{ljapunow, 2}}) {
        Starte();
        ASSERT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
        Form1->AntwortJa = true;
        Rufe(Beispielshows().Fraktale.at(std::size_t(nummer)), nullptr);
        Laufe();
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << nummer;
        auto *reiter = Form1->findChild<QTabBar *>(QStringLiteral("TabControl1"));
        ASSERT_TRUE(reiter) << nummer;
        EXPECT_EQ(reiter->currentIndex(), typ) << nummer;
        EXPECT_EQ(Modusnummer, 41 + typ) << nummer;
        for (int k = 41; k <= 43; ++k)
            EXPECT_EQ(Funktionsspeicher[k].checked, k == 41 + typ) << nummer << ", record " << k;
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName)); // the next start in "Funktionen"
    }
}

// A Julia document opened with "sofort neu" checked is drawn once the open command has ended:
// its picture is the one saved and the redraw button reads "Gezeichnet", whatever picture was
// shown before. Unchecked, a picture
// of other settings stays and the button asks for the drawing; the saved picture itself is
// current.
TEST_F(Dokumentwege, AFractalDocumentOpensDrawnWithRedrawAtOnce)
{
    const auto beispiel = [](bool julia) {
        for (const TFluchtbeispiel &b : GibFluchtbeispiele())
            if (b.julia == julia && b.menue && !b.editor)
                return b.nummer;
        return 0;
    };
    const auto lade = [](int nummer) {
        Form1->AntwortJa = true;
        Rufe(Beispielshows().Fraktale.at(std::size_t(nummer)), nullptr);
        Laufe();
    };
    const auto sofort = [] {
        QWidget *einstellungen = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
        return einstellungen ? einstellungen->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
    };
    const int julia = beispiel(true), mandelbrot = beispiel(false);
    ASSERT_TRUE(julia && mandelbrot);
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    lade(julia);
    ASSERT_TRUE(sofort() && sofort()->isChecked());
    ASSERT_EQ(Graphik->ZeichnenButton->text(), Sprachtext(908));
    const TStand gespeichert = Stand(mFraktale, QStringLiteral("julia"));
    ASSERT_GT(Farbig(gespeichert.bild), 100);
    const QString datei = Pfad(QStringLiteral("julia.kv12"));

    const struct
    {
        const char *fall;
        bool sofortNeu;
        std::function<void()> vorher;
        bool gezeichnet; // the saved picture shows, the button reads "Gezeichnet"
    } faelle[] = {
        {"from \"Funktionen\"", true, [] { Klicke(mFunktionen); }, true},
        {"over a Mandelbrot example", true, [&] { lade(mandelbrot); }, true},
        {"over itself", true, [&] { Oeffne(datei); }, true},
        {"over a Mandelbrot example, \"sofort neu\" unchecked", false, [&] { lade(mandelbrot); }, false},
        {"over itself, \"sofort neu\" unchecked", false, [&] { Oeffne(datei); }, true},
    };
    for (const auto &f : faelle) {
        sofort()->setChecked(true);
        f.vorher();
        sofort()->setChecked(f.sofortNeu);
        const QImage davor = Bild(mFraktale);
        Oeffne(datei);
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << f.fall;
        EXPECT_EQ(Modusnummer, mdJulia) << f.fall;
        EXPECT_EQ(Graphik->ZeichnenButton->text().toStdString(), Sprachtext(f.gezeichnet ? 908 : 907).toStdString()) << f.fall;
        EXPECT_EQ(Graphik->RotPfeil->isHidden(), f.gezeichnet) << f.fall;
        const QImage bild = Bild(mFraktale);
        if (f.gezeichnet)
            EXPECT_LT(Abweichung(gespeichert.bild, bild), 0.002) << f.fall;
        else
            EXPECT_EQ(Farbig(bild), 0) << f.fall << ": the picture waits for the drawing, white: nothing of the one before stays";
        // Saving again writes what was opened.
        EXPECT_TRUE(Speichere(QStringLiteral("wieder")) == gespeichert.bytes) << f.fall;
    }
    // The drawing runs once the open command has ended, as a drawing the user starts (its
    // windows shown, the stop button there), not inside it.
    sofort()->setChecked(true);
    lade(mandelbrot);
    oeffnenname = datei;
    Form1->SpeedButton7Click(Form1);
    EXPECT_EQ(Modusnummer, mdJulia);
    EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << "drawn inside the open command";
    Laufe();
    EXPECT_TRUE(Graphik->RotPfeil->isHidden()) << "not drawn after the open command";
    EXPECT_LT(Abweichung(gespeichert.bild, Bild(mFraktale)), 0.002);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A Reset made in another module changes the fractal settings while the picture cannot be
// drawn. Back in "Fraktale" with "sofort neu" checked, the picture is drawn then: it is the
// reset's Julia set, as a fresh program draws it, and the button reads "Gezeichnet".
// Unchecked, the Reset has cleared the example's picture to white and the button asks for the
// drawing.
TEST_F(Dokumentwege, AResetMadeElsewhereIsDrawnOnReturnWithRedrawAtOnce)
{
    int julia = 0;
    for (const TFluchtbeispiel &b : GibFluchtbeispiele())
        if (b.julia && b.menue && !b.editor && !julia)
            julia = b.nummer;
    ASSERT_TRUE(julia);
    const auto sofort = [] {
        QWidget *einstellungen = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
        return einstellungen ? einstellungen->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
    };
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    auto *typ = Form1->findChild<QTabBar *>(QStringLiteral("TabControl1"));
    ASSERT_TRUE(typ && sofort());
    typ->setCurrentIndex(1);
    Laufe();
    ASSERT_EQ(Graphik->ZeichnenButton->text(), Sprachtext(908));
    const QImage frisch = Bild(mFraktale);
    ASSERT_GT(Farbig(frisch), 100);

    for (const bool sofortNeu : {true, false}) {
        sofort()->setChecked(true);
        Form1->AntwortJa = true;
        Rufe(Beispielshows().Fraktale.at(std::size_t(julia)), nullptr);
        Laufe();
        const QImage beispiel = Bild(mFraktale);
        ASSERT_EQ(Graphik->ZeichnenButton->text(), Sprachtext(908));
        ASSERT_GT(Abweichung(frisch.scaled(beispiel.size()), beispiel), 0.1) << "the example draws another picture";
        sofort()->setChecked(sofortNeu);
        Klicke(mFunktionen);
        Form1->SpeedButton3Click(Form1->SpeedButton3);
        Laufe();
        Klicke(mFraktale);
        Laufe();
        EXPECT_EQ(Modusnummer, mdJulia) << sofortNeu;
        EXPECT_EQ(Graphik->ZeichnenButton->text().toStdString(), Sprachtext(sofortNeu ? 908 : 907).toStdString())
            << sofortNeu;
        EXPECT_EQ(Graphik->RotPfeil->isHidden(), sofortNeu) << sofortNeu;
        const QImage bild = Bild(mFraktale);
        QImage weiss(bild.size(), QImage::Format_RGB32);
        weiss.fill(Qt::white);
        const QImage erwartet = sofortNeu ? frisch : weiss;
        EXPECT_LT(Abweichung(erwartet, bild), 0.002) << sofortNeu;
    }
    sofort()->setChecked(true);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// "Speichern" (Ctrl+S) on a document that has no file of its own asks for a name as
// "Speichern unter..." does; cancelled, nothing is written into the working folder.
TEST_F(Dokumentwege, SaveOnANewDocumentAsksForANameAndWritesNothingWhenCancelled)
{
    Starte();
    ASSERT_TRUE(Datei.unbenannt);
    speichername.clear();
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    QCoreApplication::sendEvent(Form1->Edit1, &taste);
    EXPECT_EQ(speicherdialoge, 1);
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
    EXPECT_TRUE(QDir(QDir::currentPath()).entryList({QStringLiteral("*.kv12")}, QDir::Files | QDir::Hidden).isEmpty());

    // With a name, the document gets its file; the next "Speichern" writes it without asking.
    speichername = Pfad(QStringLiteral("neu"));
    Form1->Speichern1Click(Form1);
    EXPECT_EQ(speicherdialoge, 2);
    ASSERT_TRUE(QFile::exists(Pfad(QStringLiteral("neu.kv12"))));
    Form1->Edit1->setText(QStringLiteral("f(x) = 3*x"));
    Form1->Speichern1Click(Form1);
    EXPECT_EQ(speicherdialoge, 2);
    const QString text = QStringLiteral("3*x");
    EXPECT_TRUE(Lies(Pfad(QStringLiteral("neu.kv12")))
                    .contains(QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)));
}

} // namespace

namespace {

// Everything a user sees of a control: shown, enabled, caption, check state, value, colours,
// frame.
QStringList Aussehen(QWidget *fenster)
{
    QStringList zeilen;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QStringList teile{fenster->objectName() + QLatin1Char('.') + w->objectName(),
                          w->isVisibleTo(fenster) ? QStringLiteral("sichtbar") : QStringLiteral("verborgen"),
                          w->isEnabled() ? QStringLiteral("aktiv") : QStringLiteral("passiv")};
        // A hidden control looks like one not built yet (the reset builds panels of other
        // modules hidden).
        if (!w->isVisibleTo(fenster))
            continue;
        const QPalette p = w->palette();
        teile << QStringLiteral("farben %1 %2 %3 %4")
                     .arg(p.color(QPalette::Button).name(), p.color(QPalette::ButtonText).name(),
                          p.color(QPalette::Base).name(), p.color(QPalette::Text).name());
        if (!w->styleSheet().isEmpty())
            teile << QStringLiteral("stil ") + w->styleSheet();
        if (auto *k = qobject_cast<QAbstractButton *>(w)) {
            teile << QStringLiteral("text ") + k->text();
            if (k->isCheckable())
                teile << (k->isChecked() ? QStringLiteral("an") : QStringLiteral("aus"));
            if (auto *t = qobject_cast<QToolButton *>(w))
                teile << (t->autoRaise() ? QStringLiteral("flach") : QStringLiteral("gerahmt"));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            teile << QStringLiteral("text ") + e->text();
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            teile << QStringLiteral("text ") + l->text();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            teile << QStringLiteral("wahl %1 %2").arg(c->currentIndex()).arg(c->currentText());
        } else if (auto *s = qobject_cast<QSlider *>(w)) {
            teile << QStringLiteral("wert %1 %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            teile << QStringLiteral("seite %1").arg(t->currentIndex());
        }
        if (auto *f = qobject_cast<QFrame *>(w))
            teile << QStringLiteral("rahmen %1").arg(int(f->frameShape()));
        zeilen << teile.join(u' ');
    }
    zeilen.sort();
    return zeilen;
}

// The controls that may differ between a first start and a Reset, each with its rule.
const std::vector<std::pair<const char *, const char *>> kResetUnterschiede = {
    // The reset shows the option strip with icons on the function tab unless the 3D kind is
    // chosen; the module table of the start shows the one with captions there.
    {"Graphik.EP", "Reset step 10: EP shown, EP2 hidden on tab 0 with a kind other than 3D"},
    {"Graphik.EP2", "Reset step 10: EP shown, EP2 hidden on tab 0 with a kind other than 3D"},
};

bool Erlaubt(const QString &zeile)
{
    for (const auto &[name, regel] : kResetUnterschiede)
        if (zeile.startsWith(QLatin1String(name) + QLatin1Char(' ')))
            return true;
    return false;
}

// A first start that enters "Daten" with the reset question answered "Nein" shows the data
// sets' defaults: the histogram swatches in the palette, "Start ab Farbe" 1 and
// "Wiederholung ab Farbe" 20.
TEST_F(Dokumentwege, TheDataSetsShowTheirDefaultsWithoutAReset)
{
    Starte();
    Klicke(mDaten);
    // The data dialog, when it is built already, shows the same.
    QWidget *dialog = GibModulfenster("SplineDlg");
    const TDatenRecord &satz = Dokument.Datensaetze[0];
    ASSERT_EQ(satz.Startfarbe, 1);
    ASSERT_EQ(satz.Farbwiederholung, 20);
    struct TFeld
    {
        QWidget *fenster;
        QString name;
        TColor farbe;
    };
    std::vector<TFeld> felder = {{Form1, QStringLiteral("Shape54"), satz.HistoFarbe}};
    for (int k = 0; k < 20; ++k) {
        felder.push_back({Form1, QStringLiteral("Shape%1").arg(55 + k), satz.HistoFarbArray[k]});
        if (dialog)
            felder.push_back({dialog, QStringLiteral("Shape%1").arg(k + 2), satz.HistoFarbArray[k]});
    }
    for (const TFeld &f : felder) {
        auto *feld = f.fenster->findChild<TFormShape *>(f.name);
        ASSERT_TRUE(feld) << f.name.toStdString();
        EXPECT_EQ(feld->pinsel(), QColor(int(f.farbe & 0xFF), int((f.farbe >> 8) & 0xFF), int((f.farbe >> 16) & 0xFF))) << f.fenster->objectName().toStdString() << "." << f.name.toStdString();
    }
    EXPECT_EQ(Form1->findChild<QLineEdit *>(QStringLiteral("Edit74"))->text(), QStringLiteral("1"));
    EXPECT_EQ(Form1->findChild<QLineEdit *>(QStringLiteral("Edit29a"))->text(), QStringLiteral("20"));
}

// "Reset" on the test page shows the page's own example whatever test was worked out before:
// alpha, p1 and the beta results of both windows as after a Reset right after the start (the
// beta results recomputed, not those of the test before).
TEST_F(Dokumentwege, TheTestPageAfterAResetShowsBetaAsAfterAResetAtStart)
{
    const auto testseite = [] {
        QStringList texte;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), GibFormular(QStringLiteral("Stochdlg"))})
            for (const char *name : {"Edit64", "Edit81", "Edit114", "Edit115"})
                for (QLineEdit *e : fenster ? fenster->findChildren<QLineEdit *>(QLatin1String(name)) : QList<QLineEdit *>())
                    texte << fenster->objectName() + QLatin1Char('.') + QLatin1String(name) + QStringLiteral(" = ") + e->text();
        return texte;
    };
    const auto zurTestseite = [] {
        Klicke(mStochastik);
        Form1->PageControlStochU1->setCurrentIndex(4);
        Laufe();
    };
    Starte();
    zurTestseite();
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    Laufe();
    const QStringList start = testseite();
    ASSERT_FALSE(start.isEmpty());
    // A worked test: alpha 5 %, p1 0.7, so beta is shown.
    QLineEdit *alpha = Form1->findChild<QLineEdit *>(QStringLiteral("Edit64"));
    QLineEdit *p1 = Form1->findChild<QLineEdit *>(QStringLiteral("Edit81"));
    ASSERT_TRUE(alpha && p1);
    alpha->setText(QStringLiteral("5"));
    p1->setText(QStringLiteral("0,7"));
    Laufe();
    ASSERT_NE(testseite(), start) << "the worked test shows nothing of its own";
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    Laufe();
    EXPECT_TRUE(testseite() == start) << "after Reset:\n" << Unterschiede(start, testseite()).join(u'\n').toStdString();
}

// After "Reset" both windows look exactly as after a first start, control by control, in
// every module that the start can open with.
TEST_F(Dokumentwege, ResetLooksLikeAFirstStart)
{
    QStringList anders;
    Starte();
    const QStringList start = Aussehen(Form1) + Aussehen(Graphik);
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    Laufe();
    const QStringList reset = Aussehen(Form1) + Aussehen(Graphik);
    for (const QString &z : Unterschiede(start, reset))
        if (!Erlaubt(z.mid(2)))
            anders << z;
    EXPECT_TRUE(anders.isEmpty()) << anders.size() << " differences:\n" << anders.join(u'\n').toStdString();
}

// The first Reset in the 3D geometry builds the surface strip, which labels both windows
// again: the buttons keep the captions the module gives them (" 3D").
TEST_F(Dokumentwege, TheThreeDGeometryKeepsItsCaptionsThroughAReset)
{
    Starte();
    const auto frage = StelleResetFrage;
    StelleResetFrage = [](const QString &) { return ModalNein; };
    Klicke(m3DGeometrie);
    const auto beschriftungen = [] {
        QStringList texte;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (QAbstractButton *knopf : fenster->findChildren<QAbstractButton *>())
                if (knopf->isVisibleTo(fenster) && !knopf->objectName().isEmpty())
                    texte << knopf->objectName() + QStringLiteral(": ") + knopf->text();
        texte.sort();
        return texte;
    };
    const QStringList vorher = beschriftungen();
    ASSERT_TRUE(vorher.join(u'\n').contains(QStringLiteral(" 3D")));
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    Laufe();
    EXPECT_TRUE(beschriftungen() == vorher) << Unterschiede(vorher, beschriftungen()).join(u'\n').toStdString();
    Klicke(mFunktionen);
    StelleResetFrage = frage;
}

// "Reset" gives the document of a first start, whatever came before it: right after the start,
// a second and a third time in a row, after a visit of the 3D module and after a preset there.
// The 3D views agree field by field, the files byte by byte, and Resets in a row leave both
// windows alike.
TEST_F(Dokumentwege, ResetGivesTheDocumentOfAFirstStart)
{
    Starte();
    const QByteArray startbytes = Speichere(QStringLiteral("start"));
    const auto startdokument = std::make_unique<TDokument>(Dokument);
    std::optional<QStringList> ersterReset;
    const std::vector<std::pair<const char *, std::function<void()>>> wege = {
        {"a Reset", [] {}},
        {"a second Reset", [] {}},
        {"a third Reset", [] {}},
        {"a visit of the 3D module", [] {
             Klicke(mRaummodul);
             Klicke(mFunktionen);
         }},
        {"a preset of the 3D module", [] {
             Klicke(mRaummodul);
             LadeRaumbeispiel(20);
             Klicke(mFunktionen);
         }},
    };
    for (const auto &[wo, vorher] : wege) {
        const bool inFolge = !ersterReset || std::string_view(wo).ends_with("Reset");
        vorher();
        Form1->SpeedButton3Click(Form1->SpeedButton3);
        Laufe();
        const QByteArray bytes = Speichere(QStringLiteral("reset"));
        const QStringList anders = Dokumentunterschiede(*startdokument, Dokument);
        EXPECT_TRUE(anders.isEmpty()) << "after " << wo << ":\n" << anders.join(u'\n').toStdString();
        EXPECT_TRUE(bytes == startbytes) << "after " << wo << ": " << Stelle(startbytes, bytes);
        if (!inFolge)
            continue;
        const QStringList steuer = Aussehen(Form1) + Aussehen(Graphik);
        if (!ersterReset)
            ersterReset = steuer;
        EXPECT_TRUE(steuer == *ersterReset) << "after " << wo << ":\n"
                                            << Unterschiede(*ersterReset, steuer).join(u'\n').toStdString();
    }
}

// Counts how often a control is shown.
class TZeigezaehler : public QObject
{
public:
    int gezeigt = 0;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show)
            ++gezeigt;
        return false;
    }
};

// A fractal document at its step counts' maximum (the Lyapunov sums n2, the steps nmax of the
// Mandelbrot and of the Julia set: 6001), started from the command line: the start returns with
// both windows shown and the drawing not begun; the drawing then runs as one the user starts,
// with its stop button, and the stop ends it for good: the picture is marked out of date and
// nothing draws later.
TEST_F(Dokumentwege, AFractalDocumentAtItsMaximumStepsIsDrawnAfterTheWindowsShowAndStops)
{
    const struct
    {
        const char *name;
        int typ, satz;
        double TFunktionSpeicher::*feld;
    } faelle[] = {
        {"Lyapunov n2", 2, 43, &TFunktionSpeicher::bstep},
        {"Mandelbrot nmax", 0, 41, &TFunktionSpeicher::astep},
        {"Julia nmax", 1, 42, &TFunktionSpeicher::astep},
    };
    modul = mFraktale;
    for (const auto &f : faelle) {
        Starte();
        Klicke(mFraktale);
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen) << f.name;
        typen->setCurrentIndex(f.typ);
        ASSERT_TRUE(LaufeBis([] { return !FraktalzeichnungWartet() && Graphik->RotPfeil->isHidden(); })) << f.name;
        Funktionsspeicher[f.satz].*f.feld = 6001;
        ASSERT_FALSE(Speichere(QStringLiteral("grenze")).isEmpty()) << f.name;
        Beende();
        kommandozeile = Pfad(QStringLiteral("grenze.kv12"));
        Starte(false);
        kommandozeile.clear();
        ASSERT_TRUE(Form1 && Graphik) << f.name;
        // The start has returned: its windows show, the drawing waits.
        EXPECT_TRUE(Form1->isVisible() && Graphik->isVisible()) << f.name;
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mFraktale) << f.name;
        EXPECT_EQ(Modusnummer, 41 + f.typ) << f.name;
        EXPECT_EQ(Funktionsspeicher[f.satz].*f.feld, 6001) << f.name;
        EXPECT_TRUE(FraktalzeichnungWartet()) << f.name << ": drawn inside the start";
        auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
        ASSERT_TRUE(stopp) << f.name;
        EXPECT_FALSE(stopp->isVisible()) << f.name;
        // The user stops the drawing as soon as its stop button shows.
        bool gestoppt = false;
        QTimer waechter;
        waechter.setInterval(0);
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            if (!gestoppt && stopp->isVisible()) {
                gestoppt = true;
                stopp->click();
            }
        });
        waechter.start();
        const bool geendet = LaufeBis([&] { return gestoppt && !FraktalzeichnungWartet() && !stopp->isVisible(); });
        waechter.stop();
        EXPECT_TRUE(gestoppt) << f.name << ": no stop button while it drew";
        EXPECT_TRUE(geendet) << f.name << ": the stop did not end the drawing";
        Laufe();
        EXPECT_FALSE(FraktalzeichnungWartet()) << f.name << ": a drawing after the stop";
        EXPECT_FALSE(stopp->isVisible()) << f.name;
        EXPECT_FALSE(Graphik->RotPfeil->isHidden()) << f.name << ": the stopped picture is not marked out of date";
        Beende();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A document of the 3D module with a surface, started from the command line: the start returns
// with both windows shown and the surface not yet computed (at its maximum, 999 x 999 steps, it
// takes seconds); it is computed once, with the document's steps, right after.
TEST_F(Dokumentwege, ASpaceSurfaceOfADocumentIsComputedAfterTheStartShowsTheWindows)
{
    modul = mRaummodul;
    Starte();
    Klicke(mRaummodul);
    Form1->AntwortJa = true;
    Graphik->merktagRot = 12;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
    Laufe();
    ASSERT_EQ(Raumart(), 1);
    Raumfunktionen[47].mode = 60;
    Raumfunktionen[48].mode = 50;
    ASSERT_FALSE(Speichere(QStringLiteral("flaeche")).isEmpty());
    Beende();
    kommandozeile = Pfad(QStringLiteral("flaeche.kv12"));
    Starte(false);
    kommandozeile.clear();
    ASSERT_TRUE(Form1 && Graphik);
    EXPECT_TRUE(Form1->isVisible() && Graphik->isVisible());
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mRaummodul);
    EXPECT_EQ(Raumfunktionen[47].mode, 60);
    EXPECT_TRUE(RaumszeneWartet());
    EXPECT_LT(Graphik->Rot3D1->ItemCount(), 61 * 51) << "the surface was computed inside the start";
    Laufe();
    EXPECT_FALSE(RaumszeneWartet());
    // The mesh of 61 u-lines and 51 v-lines stands in the viewer (besides the axes).
    EXPECT_GT(Graphik->Rot3D1->ItemCount(), 61 * 51 * 2);
    Beende();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

// A Julia document at nmax 6001 opened with "sofort neu": the open command returns before the
// drawing, which then draws the preview and the picture, each once, as the user's drawing does.
TEST_F(Dokumentwege, AJuliaDocumentAtItsMaximumStepsIsDrawnOnceAfterTheOpen)
{
    modul = mFraktale;
    Starte();
    Klicke(mFraktale);
    auto *typen = Fraktalelement<QTabBar>("TabControl1");
    ASSERT_TRUE(typen);
    typen->setCurrentIndex(1);
    ASSERT_TRUE(LaufeBis([] { return !FraktalzeichnungWartet() && Graphik->RotPfeil->isHidden(); }));
    Funktionsspeicher[42].astep = 6001;
    ASSERT_FALSE(Speichere(QStringLiteral("julia")).isEmpty());
    // Another picture shown before, "sofort neu" ticked.
    typen->setCurrentIndex(0);
    ASSERT_TRUE(LaufeBis([] { return !FraktalzeichnungWartet() && Graphik->RotPfeil->isHidden(); }));
    QWidget *einstellungen = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
    auto *sofort = einstellungen ? einstellungen->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
    ASSERT_TRUE(sofort);
    sofort->setChecked(true);
    auto *stopp = GibElement<QPushButton>(Graphik, "StopButton");
    ASSERT_TRUE(stopp);
    TZeigezaehler zaehler;
    stopp->installEventFilter(&zaehler);
    // The phases the drawing job goes through, each once (a repeat is not recorded again).
    std::vector<TAuftragsphase> phasen;
    QTimer beobachter;
    beobachter.setInterval(0);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        const TAuftragsphase p = GibAuftragsphase();
        if (p != TAuftragsphase::Keine && p != TAuftragsphase::Wartet && (phasen.empty() || phasen.back() != p))
            phasen.push_back(p);
    });
    beobachter.start();
    oeffnenname = Pfad(QStringLiteral("julia.kv12"));
    Form1->SpeedButton7Click(Form1);
    EXPECT_EQ(Modusnummer, mdJulia);
    EXPECT_TRUE(FraktalzeichnungWartet()) << "drawn inside the open command";
    EXPECT_EQ(zaehler.gezeigt, 0) << "drawn inside the open command";
    EXPECT_TRUE(LaufeBis([&] { return !FraktalzeichnungWartet() && !stopp->isVisible() && Graphik->RotPfeil->isHidden(); }))
        << "not drawn after the open command";
    Laufe();
    EXPECT_TRUE(Graphik->RotPfeil->isHidden());
    EXPECT_EQ(Graphik->ZeichnenButton->text().toStdString(), Sprachtext(908).toStdString());
    EXPECT_GT(Farbig(Bild(mFraktale)), 100);
    beobachter.stop();
    EXPECT_TRUE((phasen == std::vector{TAuftragsphase::Vorschau, TAuftragsphase::Zwischen, TAuftragsphase::Bild}))
        << "the preview and the picture, each drawn once: " << phasen.size() << " phases";
    EXPECT_EQ(zaehler.gezeigt, 1) << "one stop button from the preview to the picture";
    stopp->removeEventFilter(&zaehler);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

} // namespace
