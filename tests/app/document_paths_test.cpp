// A document reopens in every module as it was saved, whichever way it comes back: the file
// menu from another module, the command line at start, the resume document at start. Each
// time the module's controls show the saved values, the picture is drawn as before and saving
// again writes the same bytes. "Speichern" on a document without a file asks for a name.
#include "program_start_fixture.h"

#include "fractals/escape_time_examples.h"
#include "document/record_layouts.h"
#include "fractals/lyapunov_examples.h"
#include "platform/rot3d.h"
#include "space/space_examples.h"
#include "shell/control_texts.h"
#include "windows/example_shows.h"
#include "windows/form_shape.h"
#include "windows/interface_scale.h"
#include "windows/module_controls_table.h"
#include "windows/paint_box.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <optional>

namespace {

// What the controls of a window show: every visible named line edit, check box, radio and
// tool button, combo box, slider and tab bar with its value, one line each.
QStringList Steuerzustand(QWidget *fenster)
{
    QStringList zeilen;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(fenster))
            continue;
        QString wert;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (e->parent() && qobject_cast<QComboBox *>(e->parent()))
                continue; // the combo box shows it
            wert = e->text();
        } else if (auto *k = qobject_cast<QAbstractButton *>(w)) {
            if (!k->isCheckable())
                continue;
            wert = k->isChecked() ? QStringLiteral("an") : QStringLiteral("aus");
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            wert = QString::number(c->currentIndex()) + QLatin1Char(' ') + c->currentText();
        } else if (auto *s = qobject_cast<QSlider *>(w)) {
            wert = QString::number(s->value());
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            wert = QString::number(t->currentIndex());
        } else {
            continue;
        }
        zeilen << fenster->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(" = ") + wert;
    }
    zeilen.sort();
    zeilen.removeDuplicates();
    return zeilen;
}

QStringList Unterschiede(const QStringList &a, const QStringList &b)
{
    QStringList anders;
    for (const QString &z : a)
        if (!b.contains(z))
            anders << QStringLiteral("- ") + z;
    for (const QString &z : b)
        if (!a.contains(z))
            anders << QStringLiteral("+ ") + z;
    return anders;
}

// The picture the module shows: the fractal picture, the 3D viewer, else the graph window's
// drawing.
QImage Bild(int modul)
{
    if (modul == mFraktale) {
        const QPixmap p = Graphik->Image1->pixmap();
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }
    if (modul == mRaummodul)
        return Graphik->Rot3D1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Graphik->GraphikResize(Graphik);
    return Graphik->PaintBox1->Angezeigt().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels in which two pictures of one size differ (1 for different sizes).
double Abweichung(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 anders = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anders += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return double(anders) / (double(a.width()) * a.height());
}

// How many pixels are not white.
qint64 Farbig(const QImage &bild)
{
    qint64 n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

QStringList Dokumentunterschiede(const TDokument &a, const TDokument &b);

// A typical example of each module: the loader of its show or gallery.
struct TModulbeispiel
{
    int modul;
    const char *name;
    std::function<void()> lade;
};

void LadeRaumbeispiel(int nummer)
{
    // As the show of the 3D module steps to a preset.
    Form1->AntwortJa = true;
    Graphik->merktagRot = nummer - 1;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
}

const std::vector<TModulbeispiel> &Modulbeispiele()
{
    static const std::vector<TModulbeispiel> beispiele = {
        {mFunktionen, "GanzrationaleFunktion3Click", {}},
        // A preset whose view stands still (a turning view stores the angle of the moment),
        // from the example menu, which reaches it from every module.
        {mRaummodul, "a still preset", [] {
             Form1->AntwortJa = true;
             for (int n = 14; n <= 52; ++n) {
                 QAction punkt;
                 punkt.setToolTip(QString::number(n));
                 p11Click(&punkt);
                 if (!Plot3dSpeicher2.Rot3DBdown)
                     break;
             }
         }},
        {mStochastik, "Button7Click", {}},
        {mDaten, "hist1Click", {}},
        {mGeometrie, "gleichsch1Click", {}},
        {m3DGeometrie, "Vektoraddition1Click", {}},
        {mFraktale, "a Julia example", [] {
             for (const TFluchtbeispiel &b : GibFluchtbeispiele())
                 if (b.julia && b.menue && !b.editor) {
                     Rufe(Beispielshows().Fraktale.at(std::size_t(b.nummer)), nullptr);
                     break;
                 }
         }},
    };
    return beispiele;
}

class Dokumentwege : public Programmstarttest
{
protected:
    struct TStand
    {
        QStringList steuer;
        QImage bild;
        QByteArray bytes;
        std::shared_ptr<const TDokument> dokument; // the document saved, to name what differs
    };

    TStand Stand(int modul, const QString &name)
    {
        Laufe();
        TStand s;
        s.steuer = Steuerzustand(Form1) + Steuerzustand(Graphik);
        s.bild = Bild(modul);
        s.bytes = Speichere(name);
        s.dokument = std::make_shared<const TDokument>(Dokument);
        return s;
    }

    static std::string Stelle(const QByteArray &a, const QByteArray &b)
    {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " / "
               + std::to_string(b.size());
    }

    void Vergleiche(const TStand &erwartet, const TStand &ist, const std::string &wo)
    {
        EXPECT_EQ(Form1->TabSet1->currentIndex(), modul) << wo;
        const QStringList anders = Unterschiede(erwartet.steuer, ist.steuer);
        EXPECT_TRUE(anders.isEmpty()) << wo << ":\n" << anders.join(QLatin1Char('\n')).toStdString();
        EXPECT_LT(Abweichung(erwartet.bild, ist.bild), 0.002) << wo;
        EXPECT_EQ(erwartet.bytes.size(), ist.bytes.size()) << wo;
        qsizetype i = 0;
        while (i < erwartet.bytes.size() && i < ist.bytes.size() && erwartet.bytes[i] == ist.bytes[i])
            ++i;
        EXPECT_TRUE(erwartet.bytes == ist.bytes) << wo << ", first difference at byte " << i << ": "
                                                 << erwartet.bytes.mid(std::max<qsizetype>(0, i - 16), 40).toHex(' ').toStdString()
                                                 << " / " << ist.bytes.mid(std::max<qsizetype>(0, i - 16), 40).toHex(' ').toStdString()
                                                 << "\n" << Dokumentunterschiede(*erwartet.dokument, *ist.dokument).join(u'\n').toStdString();
    }

    int modul = 0;
};

TEST_F(Dokumentwege, EveryModuleReopensAsSavedByFileMenuCommandLineAndResume)
{
    for (const TModulbeispiel &b : Modulbeispiele()) {
        modul = b.modul;
        const std::string wo = std::string("module ") + std::to_string(modul) + ", " + b.name;
        Starte();
        Klicke(modul);
        if (b.lade)
            b.lade();
        else
            ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(b.name), nullptr, false)) << wo;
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

// What a Reset keeps by its rules, taken back from the document `von` of a Reset before: the
// kind of the 3D module's view (the Reset leaves the current 3D selection) and the
// distributions' standardised bounds and probabilities (their reset leaves them).
void NimmBehalteneWerte(const TDokument &von)
{
    Plot3dSpeicher2.reserv[0] = von.Plot3dSpeicher2.reserv[0];
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        const TBerDatenRecord &v = von.BerDaten[i];
        for (double TBerDatenRecord::*feld :
             {&TBerDatenRecord::xNormPhi1, &TBerDatenRecord::xNormPhi2, &TBerDatenRecord::xNormPhi3,
              &TBerDatenRecord::xNormPhi4, &TBerDatenRecord::xNorm1, &TBerDatenRecord::xNorm2,
              &TBerDatenRecord::xNorm3, &TBerDatenRecord::xNorm4, &TBerDatenRecord::yNormPhi1,
              &TBerDatenRecord::yNormPhi2, &TBerDatenRecord::yNormPhi3, &TBerDatenRecord::yNormPhi4,
              &TBerDatenRecord::yNorm1, &TBerDatenRecord::yNorm2, &TBerDatenRecord::yNorm3,
              &TBerDatenRecord::yNorm4})
            r.*feld = v.*feld;
        r.p0oderp1 = v.p0oderp1;
    }
}

// In English and at 125 % as in German at 100 %: the example of each module saved, opened
// again from another module, shows the same controls and picture and saves the same bytes; a
// Reset after them gives the document of a Reset before them (but what a Reset keeps by its
// rules); no message comes up (a number
// text written with the other language's separator would fail to read).
TEST_F(Dokumentwege, EveryModuleReopensAsSavedInEnglishAndAtBothScales)
{
    struct TFassung
    {
        bool englisch, gross;
    };
    for (const TFassung &fassung : {TFassung{true, false}, TFassung{true, true}, TFassung{false, true}}) {
        const std::string art = std::string(fassung.englisch ? "English" : "German") + (fassung.gross ? " 125 %" : " 100 %");
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        if (fassung.englisch)
            Form1->english1Click(Form1);
        Vergroessere(fassung.gross, QRect(0, 0, 1600, 1000), 96);
        const auto reset = [this] {
            Klicke(mFunktionen);
            Form1->SpeedButton3Click(Form1->SpeedButton3);
            Laufe();
            return Speichere(QStringLiteral("reset"));
        };
        const QByteArray erst = reset();
        const auto erstdokument = std::make_unique<TDokument>(Dokument);
        for (const TModulbeispiel &b : Modulbeispiele()) {
            modul = b.modul;
            const std::string wo = art + ", module " + std::to_string(modul) + ", " + b.name;
            Klicke(modul);
            if (b.lade)
                b.lade();
            else
                ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(b.name), nullptr, false)) << wo;
            Laufe();
            const TStand gespeichert = Stand(modul, QStringLiteral("dokument"));
            ASSERT_FALSE(gespeichert.bytes.isEmpty()) << wo;
            Klicke(modul == mFunktionen ? mDaten : mFunktionen);
            Oeffne(Pfad(QStringLiteral("dokument.kv12")));
            Vergleiche(gespeichert, Stand(modul, QStringLiteral("wieder")), wo);
        }
        NimmBehalteneWerte(*erstdokument);
        // The Reset keeps the stochastics page too (its steps only decide by it).
        Klicke(mStochastik);
        Form1->PageControlStochU1->setCurrentIndex(erstdokument->AllesSp.Form1Sp.Int3);
        Laufe();
        const QByteArray danach = reset();
        EXPECT_TRUE(danach == erst) << art << ", Reset: " << Stelle(erst, danach) << "\n"
                                    << Dokumentunterschiede(*erstdokument, Dokument).join(u'\n').toStdString();
        EXPECT_TRUE(meldungen.isEmpty()) << art << ":\n" << meldungen.join(u'\n').toStdString();
        meldungen.clear();
        Beende();
    }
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
        if (b.lade)
            b.lade();
        else
            ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(b.name), nullptr, false)) << b.name;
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

// An example of a module loaded while another module is shown gives what it gives loaded in its
// own module after a visit of that other module (a fractal example sets only the fractal
// records, so what a visit left in the document stays): the controls of both windows, the
// picture and the bytes saved.
TEST_F(Dokumentwege, AnExampleLoadedFromAnotherModuleIsAsLoadedInItsOwn)
{
    const auto lade = [](const TModulbeispiel &b) {
        if (b.lade)
            b.lade();
        else
            ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(b.name), nullptr, false)) << b.name;
        Laufe();
    };
    const auto neustart = [this] {
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName)); // each start in "Funktionen"
        Starte();
    };
    for (const TModulbeispiel &b : Modulbeispiele()) {
        modul = b.modul;
        for (int von = 0; von < ModulAnzahl; ++von) {
            if (von == modul)
                continue;
            neustart();
            Klicke(von);
            Klicke(modul);
            lade(b);
            const TStand eigen = Stand(modul, QStringLiteral("eigen"));
            neustart();
            Klicke(von);
            lade(b);
            Vergleiche(eigen, Stand(modul, QStringLiteral("fremd")),
                       std::string(b.name) + " loaded in module " + std::to_string(von));
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}



// A document saved in one language opens in the other without a message (its number texts read
// with the other separator) and draws the picture it drew.
TEST_F(Dokumentwege, ADocumentSavedInOneLanguageOpensInTheOther)
{
    for (const bool nachEnglisch : {true, false}) {
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        if (!nachEnglisch)
            Form1->english1Click(Form1);
        std::vector<std::pair<int, QImage>> bilder;
        for (const TModulbeispiel &b : Modulbeispiele()) {
            modul = b.modul;
            Klicke(modul);
            if (b.lade)
                b.lade();
            else
                ASSERT_TRUE(Dienste().LadeBeispielNamens(QString::fromLatin1(b.name), nullptr, false)) << b.name;
            Laufe();
            bilder.push_back({modul, Stand(modul, QStringLiteral("modul%1").arg(modul)).bild});
        }
        nachEnglisch ? Form1->english1Click(Form1) : Form1->deutsch1Click(Form1);
        for (const auto &[m, bild] : bilder) {
            modul = m;
            Klicke(modul == mFunktionen ? mDaten : mFunktionen);
            Oeffne(Pfad(QStringLiteral("modul%1.kv12").arg(m)));
            EXPECT_EQ(Form1->TabSet1->currentIndex(), m);
            // The axis numbers change their separator.
            EXPECT_LT(Abweichung(bild, Bild(m)), 0.002) << "module " << m << (nachEnglisch ? " in English" : " in German");
        }
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
        meldungen.clear();
        Beende();
    }
}

// The example show crosses modules: its step from the last stochastics example to the first
// data example, and from the last plane geometry example to the first 3D geometry one, enters
// the next module as its tab does (controls, picture and bytes as loaded in that module).
TEST_F(Dokumentwege, AShowStepIntoTheNextModuleIsAsTheExampleLoadedThere)
{
    struct TFall
    {
        int von, nach, letzte;
        bool stochastik;
    };
    for (const TFall &f : {TFall{mStochastik, mDaten, 25, true}, TFall{mGeometrie, m3DGeometrie, 15, false}}) {
        modul = f.nach;
        const auto lade = [&f](bool zeige) {
            Form1->AntwortJa = true;
            if (zeige) {
                (f.stochastik ? Graphik->merktags : Graphik->merktagg) = f.letzte;
                Graphik->SpeedvorClick(Graphik->Speedzurueck); // one step on
            } else {
                const std::size_t n = std::size_t(f.letzte + 1);
                Rufe(f.stochastik ? Beispielshows().StochastikDaten.at(n) : Beispielshows().Geometrie.at(n), nullptr);
            }
            Laufe();
        };
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        Klicke(f.von);
        Klicke(f.nach);
        lade(false);
        const TStand dort = Stand(modul, QStringLiteral("dort"));
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
        Starte();
        Klicke(f.von);
        lade(true);
        Vergleiche(dort, Stand(modul, QStringLiteral("show")), "show step from module " + std::to_string(f.von));
        Beende();
    }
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

// The first sheet of the graph window's axis panel keeps its module's caption when the graph
// window is labelled again after the module switch (the first Reset builds the surface strip and
// labels it, the first function example does so too), in both languages.
TEST_F(Dokumentwege, TheAxisSheetKeepsItsModulesCaptionThroughALateLabelling)
{
    struct TFall
    {
        int modul, stochSeite, eintrag;
    };
    for (const bool englisch : {false, true}) {
        Starte();
        if (englisch)
            Form1->english1Click(Form1);
        auto *leiste = Graphik->findChild<QTabBar *>(QStringLiteral("Troupbox1Seiten"));
        ASSERT_TRUE(leiste);
        // The first function example of the show, its Reset labelling the graph window.
        Form1->AntwortJa = false;
        Graphik->Speed3vorClick(Graphik->Speed3vor);
        Laufe();
        EXPECT_EQ(leiste->tabText(0), Sprachtext(354)) << "English " << englisch;
        const TFall faelle[] = {{mFunktionen, 0, 354},
                                {mDaten, 0, 354},
                                {mStochastik, 0, 731},
                                {mStochastik, 3, 354},
                                {mGeometrie, 0, Einstellungen.GeometrieEinfach ? 731 : 354}};
        for (const TFall &f : faelle) {
            Klicke(f.modul);
            if (f.modul == mStochastik) {
                Form1->PageControlStochU1->setCurrentIndex(f.stochSeite);
                Laufe();
            }
            Rufe(Dienste().BeschrifteFenster, QStringLiteral("TGraphik"));
            EXPECT_EQ(leiste->tabText(0), Sprachtext(f.eintrag))
                << "module " << f.modul << ", page " << f.stochSeite << ", English " << englisch;
        }
        Beende();
        QFile::remove(Einstellungspfad(EinstellungsDateiName));
    }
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

} // namespace

namespace {

// The fields of a record in the order its layout stores them, as texts.
template <class R, class L>
QStringList Felder(R r, L layout)
{
    QStringList werte;
    const auto io = [&werte](const auto &v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            werte << v;
        else if constexpr (std::is_floating_point_v<T>)
            werte << QString::number(double(v), 'g', 17);
        else if constexpr (std::is_arithmetic_v<T>)
            werte << QString::number(v);
        else
            werte << QStringLiteral("?");
    };
    layout(io, r);
    return werte;
}

// Where two records differ: "field k: a / b" for each field k of the layout.
template <class R, class L>
QString Feldunterschiede(const R &a, const R &b, L layout)
{
    const QStringList x = Felder(a, layout), y = Felder(b, layout);
    QStringList abweichend;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i])
            abweichend << QStringLiteral("field %1: %2 / %3").arg(i).arg(x[i], y[i]);
    return abweichend.join(QStringLiteral(", "));
}

// The items of two documents that differ, by name (the 3D views field by field).
QStringList Dokumentunterschiede(const TDokument &a, const TDokument &b)
{
    QStringList anders;
    // An array item names its first differing element.
    const auto element = [](const auto &x, const auto &y) {
        if constexpr (requires { x.low; }) {
            for (int i = x.low; i < x.low + x.count; ++i)
                if (!(x[i] == y[i]))
                    return QStringLiteral(" [%1]").arg(i);
        }
        return QString();
    };
#define SM_ITEM(feld)                                                                              \
    if (!(a.feld == b.feld))                                                                       \
        anders << QStringLiteral(#feld) + element(a.feld, b.feld);
    SM_ITEM(AllesSp.GraphikSp) SM_ITEM(AllesSp.Form1Sp) SM_ITEM(AllesSp.aktivSp)
    SM_ITEM(Funktionsspeicher) SM_ITEM(Beschriftungen)
    SM_ITEM(Achsenbeschriftungen) SM_ITEM(Senkrechten) SM_ITEM(Punkte) SM_ITEM(Flaechen)
    SM_ITEM(Ellipsen) SM_ITEM(Kreise) SM_ITEM(Figuren) SM_ITEM(Vielecke) SM_ITEM(Zweitgleichungen)
    SM_ITEM(Plot3dSpeicher3) SM_ITEM(Punkte3D) SM_ITEM(Figuren3D) SM_ITEM(Koordinatenfarben)
    SM_ITEM(Datensaetze) SM_ITEM(Baumdiagramm) SM_ITEM(Baumdiagramm2)
    SM_ITEM(Achsenreserve) SM_ITEM(StochAchsenAnpassen) SM_ITEM(StochSigmaBreite)
    SM_ITEM(ReserveBool1) SM_ITEM(ReserveBool2) SM_ITEM(Datenseite)
#undef SM_ITEM
    // The 3D views and the stochastics pages field by field, in the order the file stores them.
    for (const auto &[name, p] : {std::pair{"Plot3dSpeicher", &TDokument::Plot3dSpeicher},
                                  std::pair{"Plot3dSpeicher2", &TDokument::Plot3dSpeicher2}})
        if (!(a.*p == b.*p))
            anders << QLatin1String(name) + QStringLiteral(" (") + Feldunterschiede(a.*p, b.*p, layouts::TPlot3DSpeicher) + QLatin1Char(')');
    for (int i = a.Figuren3D.low; i < a.Figuren3D.low + a.Figuren3D.count; ++i)
        for (int j = a.Figuren3D[i].low; j < a.Figuren3D[i].low + a.Figuren3D[i].count; ++j)
            if (!(a.Figuren3D[i][j] == b.Figuren3D[i][j]))
                anders << QStringLiteral("Figuren3D[%1][%2] (").arg(i).arg(j) + Feldunterschiede(a.Figuren3D[i][j], b.Figuren3D[i][j], layouts::TFigur3D) + QLatin1Char(')');
    for (int i = a.BerDaten.low; i < a.BerDaten.low + a.BerDaten.count; ++i)
        if (!(a.BerDaten[i] == b.BerDaten[i]))
            anders << QStringLiteral("BerDaten[%1] (").arg(i) + Feldunterschiede(a.BerDaten[i], b.BerDaten[i], layouts::TBerDatenRecord) + QLatin1Char(')');
    for (int i = a.Raumfunktionen.low; i < a.Raumfunktionen.low + a.Raumfunktionen.count; ++i)
        if (!(a.Raumfunktionen[i] == b.Raumfunktionen[i]))
            anders << QStringLiteral("Raumfunktionen[%1] (").arg(i)
                          + Feldunterschiede(a.Raumfunktionen[i], b.Raumfunktionen[i], [](auto &io, auto &f) {
                                layouts::FunktionAbModus(io, f, layouts::FunktionLayout::L121);
                            })
                          + QLatin1Char(')');
    return anders;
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

} // namespace
