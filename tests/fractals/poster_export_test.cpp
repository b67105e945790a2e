#include "fractals/poster_export.h"
#include "fractals/poster_rules.h"
#include "export/picture_export.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_raster.h"
#include "fractals/fractal_module.h"

#include "fractal_test_globals.h"
#include "shell/services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QProgressBar>
#include <QToolButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(Posterregeln, GroessenFormatUndMegapixel)
{
    EXPECT_EQ(GibPosterpixel(2), 3600);
    EXPECT_EQ(GibPosterpixel(1), 2400);
    EXPECT_EQ(GibPosterpixel(15), 19200);
    EXPECT_EQ(GibPosterpixel(kPosterSelbst), 0);
    EXPECT_EQ(GibPosterindex(3600), 2);
    EXPECT_EQ(GibPosterindex(1920), kPosterSelbst);
    EXPECT_EQ(GibMegapixel(3600, 2400), 8);
    EXPECT_EQ(GibMegapixel(100000, 100000), 10000);
    EXPECT_EQ(GibFormatverhaeltnis(3600, 2400), QStringLiteral("3:2"));
    EXPECT_EQ(GibFormatverhaeltnis(1920, 1080), QStringLiteral("16:9"));

    for (const char *gut : {"10", "100000", "3600"})
        EXPECT_TRUE(LiesPosterpixel(QString::fromLatin1(gut))) << gut;
    for (const char *schlecht : {"9", "100001", "", "36,5", "x"})
        EXPECT_FALSE(LiesPosterpixel(QString::fromLatin1(schlecht))) << schlecht;

    // "Vorschau anpassen": a fifth of the centimetres, a tenth from 80 cm on.
    EXPECT_EQ(GibPostervorschau(2, 1), QSize(6, 4));
    EXPECT_EQ(GibPostervorschau(15, 10), QSize(16, 9));
    EXPECT_FALSE(GibPostervorschau(0, 15)) << "15 cm x 160 cm is fitted by hand";
    EXPECT_FALSE(GibPostervorschau(kPosterSelbst, 2));
    EXPECT_EQ(GibHdFormate().size(), 10U);
    EXPECT_EQ(GibHdFormate()[4].bildHoehe, 12);
}

TEST(Posterregeln, EndungWirdNurErgaenztWoSieFehlt)
{
    const struct
    {
        const char *name;
        TPostertyp typ;
        const char *ergebnis;
    } faelle[] = {{"bild", TPostertyp::Png, "bild.png"},          {"bildpng", TPostertyp::Png, "bildpng"},
                  {"a.JPEG", TPostertyp::Jpg, "a.JPEG"},          {"a.jpeg", TPostertyp::Jpg, "a.jpeg"},
                  {"a.jpg.txt", TPostertyp::Jpg, "a.jpg.txt.jpg"}, {"x.tar.bmp", TPostertyp::Bmp, "x.tar.bmp"},
                  {"x.png", TPostertyp::Bmp, "x.png.bmp"}};
    for (const auto &f : faelle)
        EXPECT_EQ(ErgaenzeEndung(QString::fromLatin1(f.name), f.typ), QString::fromLatin1(f.ergebnis)) << f.name;
}

TEST(Posterregeln, DateiformateUndTransparenz)
{
    QTemporaryDir ordner;
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(qRgb(10, 20, 30));
    bild.setPixel(1, 1, kTransparenzfarbe);
    bild.setPixel(2, 1, qRgb(230, 230, 254)); // one step off stays opaque

    const QString bmp = ordner.filePath(QStringLiteral("b.bmp"));
    ASSERT_TRUE(SchreibePosterbild(bild, bmp, TPostertyp::Bmp, false));
    QFile datei(bmp);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray kopf = datei.read(30);
    EXPECT_EQ(kopf.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(kopf[28]) | (quint8(kopf[29]) << 8), 24) << "24 bits per pixel";

    const QString png = ordner.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(SchreibePosterbild(bild, png, TPostertyp::Png, false));
    EXPECT_FALSE(QImage(png).hasAlphaChannel());
    ASSERT_TRUE(SchreibePosterbild(bild, png, TPostertyp::Png, true));
    const QImage gelesen(png);
    ASSERT_TRUE(gelesen.hasAlphaChannel());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(gelesen.pixel(x, y)), x == 1 && y == 1 ? 0 : 255) << x << "," << y;
    EXPECT_EQ(qRed(gelesen.pixel(2, 1)), 230);

    const QString jpg = ordner.filePath(QStringLiteral("j.jpg"));
    ASSERT_TRUE(SchreibePosterbild(bild, jpg, TPostertyp::Jpg, false));
    EXPECT_EQ(QImage(jpg).size(), QSize(4, 3));

    // An unwritable place: false, and nothing left behind.
    const QString falsch = ordner.filePath(QStringLiteral("fehlt/x.png"));
    EXPECT_FALSE(SchreibePosterbild(bild, falsch, TPostertyp::Png, false));
    EXPECT_FALSE(QFile::exists(falsch));
}

// The export window over both windows in the module "Fraktale"; the file dialog and the
// overwrite question are replaced.
class Posterfenster : public FraktalFenstertest
{
protected:
    void ErzeugeZusatzfenster() override { ErzeugeForm34(); }
    void LoescheZusatzfenster() override
    {
        ExportDialoge() = alteDialoge;
        delete Form34;
    }
    void SetUp() override
    {
        FraktalFenstertest::SetUp();
        alteDialoge = ExportDialoge();
        ExportDialoge().WaehleBilddatei = [this](const QString &, const QString &) {
            ++gewaehlt;
            return dateiname;
        };
        ExportDialoge().FrageUeberschreiben = [this](const QString &frage) {
            fragen.append(frage);
            return antwort;
        };
    }
    void Groesse(const char *b, const char *h)
    {
        Form34->Edit13->setText(QString::fromLatin1(b));
        Form34->Edit14->setText(QString::fromLatin1(h));
    }

    QTemporaryDir ordner;
    QString dateiname;
    bool antwort = false;
    int gewaehlt = 0;
    QStringList fragen;
    TExportDialoge alteDialoge;
};

TEST_F(Posterfenster, PixelEditsUndPostergroessen)
{
    Form34->ComboBox1->setCurrentIndex(2);
    Form34->ComboBoxChange(true);
    Form34->ComboBox2->setCurrentIndex(1);
    Form34->ComboBoxChange(false);
    EXPECT_EQ(Form34->Edit13->text(), QStringLiteral("3600"));
    EXPECT_EQ(Form34->Edit14->text(), QStringLiteral("2400"));
    EXPECT_EQ(Form34->MB->text(), QStringLiteral("8"));
    EXPECT_EQ(Form34->FB->text(), QStringLiteral("3:2"));
    Groesse("1920", "1080");
    EXPECT_EQ(Form34->FB->text(), QStringLiteral("16:9"));
    EXPECT_EQ(Form34->ComboBox1->currentIndex(), kPosterSelbst);
    EXPECT_EQ(Form34->ComboBox2->currentIndex(), kPosterSelbst);

    for (const char *text : {"9", "100001"}) {
        Form34->Edit13->setText(QString::fromLatin1(text));
        EXPECT_EQ(GibEditorfarbe(Form34->Edit13), kEditorRosa) << text;
    }
    for (const char *text : {"10", "100000"}) {
        Form34->Edit13->setText(QString::fromLatin1(text));
        EXPECT_EQ(GibEditorfarbe(Form34->Edit13), kEditorGruen) << text;
    }
    Groesse("10000", "10000");
    EXPECT_FALSE(Form34->TestBtn->isHidden());
    EXPECT_EQ(Form34->TestBtn->text(), QStringLiteral("Test:   PNG  100 MP"));
    Groesse("9999", "10000");
    EXPECT_TRUE(Form34->TestBtn->isHidden());

    // "Vorschau anpassen" sets the graph window's picture size.
    Form34->ComboBox1->setCurrentIndex(2);
    Form34->ComboBox2->setCurrentIndex(1);
    Form34->SpeedButton1Click();
    EXPECT_EQ(Graphik->ComboBox5->currentText(), QStringLiteral("6"));
    EXPECT_EQ(Graphik->ComboBox6->currentText(), QStringLiteral("4"));
    Form34->ComboBox1->setCurrentIndex(0);
    Form34->ComboBox2->setCurrentIndex(15);
    Form34->SpeedButton1Click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().endsWith(QStringLiteral("Dieses Format bitte selbst anpassen!")));
}

TEST_F(Posterfenster, UeberschreibenWirdNachDerEndungGefragt)
{
    Groesse("30", "20");
    const QString vorhanden = ordner.filePath(QStringLiteral("bild.png"));
    {
        QFile alt(vorhanden);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    dateiname = ordner.filePath(QStringLiteral("bild"));
    antwort = false;
    Form34->btnSave->click();
    EXPECT_EQ(fragen, QStringList{Sprachtext(160)});
    QFile alt(vorhanden);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    EXPECT_TRUE(meldungen.isEmpty());

    antwort = true;
    Form34->btnSave->click();
    EXPECT_EQ(QImage(vorhanden).size(), QSize(30, 20));
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|Speichern beendet!")});
    EXPECT_EQ(Form34->ProgressBar1->value(), 0);
    EXPECT_TRUE(Form34->btnSave->isEnabled());
    EXPECT_FALSE(Form34->StopButton->isEnabled());
}

TEST_F(Posterfenster, FehlerMeldenNurDenFehler)
{
    // A pixel edit out of range: a message before anything is asked.
    Groesse("9", "20");
    Form34->btnSave->click();
    EXPECT_EQ(gewaehlt, 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_FALSE(meldungen.first().contains(Sprachtext(976)));

    // A file that cannot be written: the error only, and no file.
    meldungen.clear();
    Groesse("30", "20");
    dateiname = ordner.filePath(QStringLiteral("fehlt/bild.png"));
    Form34->btnSave->click();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|PNG Fehler")});
    EXPECT_FALSE(QFile::exists(dateiname));

    // A size beyond the machine's memory is refused before the dialog.
    meldungen.clear();
    gewaehlt = 0;
    Groesse("100000", "100000");
    if (!PasstInSpeicher(GibPosterbytes(100000, 100000, false))) {
        Form34->btnSave->click();
        EXPECT_EQ(gewaehlt, 0);
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.first().startsWith(Sprachtext(947)));
    }
}

TEST_F(Posterfenster, TransparentesLjapunowPng)
{
    Reiter()->setCurrentIndex(2);
    ASSERT_EQ(Modusnummer, 43);
    // r beyond 4 lets the logistic map diverge: those points get the transparent colour.
    Funktionsspeicher[43].Xvon = 3;
    Funktionsspeicher[43].Xbis = 5;
    Funktionsspeicher[43].yvon = 5;
    Funktionsspeicher[43].ybis = 3;
    Form34->RadioGroup2Click();
    ASSERT_FALSE(Form34->TransparentLjap->isHidden());
    Form34->TransparentLjap->setChecked(true);
    EXPECT_TRUE(Form34->CheckBox1->isChecked()) << "both pages share the option";
    Groesse("90", "60");
    dateiname = ordner.filePath(QStringLiteral("ljap.png"));
    Form34->btnSave->click();
    const QImage gelesen(dateiname);
    ASSERT_TRUE(gelesen.hasAlphaChannel());

    QImage erwartet(90, 60, QImage::Format_RGB32);
    ZeichnenLyapunow(erwartet, TZeichenziel::Bild);
    int durchsichtig = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x) {
            const bool undefiniert = (erwartet.pixel(x, y) | 0xFF000000u) == kTransparenzfarbe;
            durchsichtig += undefiniert;
            ASSERT_EQ(qAlpha(gelesen.pixel(x, y)), undefiniert ? 0 : 255) << x << "," << y;
            ASSERT_EQ(gelesen.pixel(x, y) & 0xFFFFFFu, erwartet.pixel(x, y) & 0xFFFFFFu) << x << "," << y;
        }
    EXPECT_GT(durchsichtig, 0);
    EXPECT_LT(durchsichtig, 90 * 60);
}

// A poster of the default Mandelbrot view with four times the screen's pixels, drawn on every
// core with the vector kernel, has the pixels of the plain one-thread loop of the scalar
// kernel.
TEST_F(Posterfenster, PosterDerStartansichtGleichtDerSkalarenSchleife)
{
    ASSERT_EQ(Modusnummer, 41);
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    ASSERT_NE(bildschirm, nullptr);
    const QSize groesse = bildschirm->size() * 2;
    Groesse(QByteArray::number(groesse.width()).constData(), QByteArray::number(groesse.height()).constData());
    dateiname = ordner.filePath(QStringLiteral("poster.bmp"));
    Form34->Waehle(Form34->RadioGroup2, 2);
    Form34->btnSave->click();
    const QImage poster = QImage(dateiname).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(poster.size(), groesse);

    QImage erwartet(groesse, QImage::Format_RGB32);
    ASSERT_EQ(ZeichneFraktalRaster(GibFraktalbild(41), erwartet, nullptr, 1), groesse.width());
    int anders = 0;
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            anders += poster.pixel(x, y) != erwartet.pixel(x, y);
    EXPECT_EQ(anders, 0);
}

TEST_F(Posterfenster, AStoppedPosterWritesNoFileKeepsTheOldOneAndSaysSo)
{
    Groesse("1200", "800");
    dateiname = ordner.filePath(QStringLiteral("teil.bmp"));
    // The file the user chose to overwrite holds a picture of its own.
    QImage alt(4, 4, QImage::Format_RGB32);
    alt.fill(Qt::red);
    ASSERT_TRUE(alt.save(dateiname, "BMP"));
    antwort = true;
    Form34->Waehle(Form34->RadioGroup2, 2);
    // A limit so high that the poster would take minutes: the workers cannot finish it while
    // the first columns are reported, however quick the kernel.
    Funktionsspeicher[41].astep = 300000;
    // Stop as soon as the first columns are reported: the vector kernel on every core may
    // finish a small poster before a timer of the event loop comes round.
    const QMetaObject::Connection halt = QObject::connect(Form34->ProgressBar1, &QProgressBar::valueChanged,
                                                          Form34, [] { Form34->StopButton->click(); });
    Form34->btnSave->click();
    QObject::disconnect(halt);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|Speichern abgebrochen: es wurde keine Datei geschrieben.")});
    EXPECT_EQ(QImage(dateiname).size(), QSize(4, 4)) << "the old file stays as it was";
    EXPECT_FALSE(Form34->StopButton->isEnabled());
    EXPECT_TRUE(Form34->btnSave->isEnabled());
}

// Input of the user as the window system gives it: from the event loop, while the export
// processes its messages between columns.
void GibAlsNutzer(QWidget *w, QEvent &e)
{
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w, &e);
}

void KlickeAlsNutzer(QWidget *w)
{
    const QPointF p(w->rect().center());
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    GibAlsNutzer(w, druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    GibAlsNutzer(w, los);
}

// The window manager's close, as the platform hands it to the window.
void SchliesseAlsNutzer(QWidget *fenster)
{
    QCloseEvent e;
    GibAlsNutzer(fenster, e);
    if (e.isAccepted())
        fenster->hide();
}

// Keys go to the focused control of the window, or to the window.
void TippeAlsNutzer(QWidget *fenster, int taste, const QString &text)
{
    QWidget *ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    GibAlsNutzer(ziel, druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    GibAlsNutzer(ziel, los);
}

// While the export draws, only a press on "Stopp" or "Schließen" or the window's close ends it:
// "Schließen" and the close stop it and close the window, and nothing is written; a key stops
// nothing. The window system gives the window back its activation once the file dialog has
// closed, while the export draws: the window gave the keys to its first control that takes them,
// "Stopp", and a Return then stopped the export (Space held for "Schließen" closed the window
// after it). The title bar has no buttons meanwhile.
TEST_F(Posterfenster, OnlyStoppSchliessenAndTheCloseEndAnExportAKeyDoesNot)
{
    Groesse("1200", "800");
    Form34->Waehle(Form34->RadioGroup2, 2);
    antwort = true;
    const double astep = Funktionsspeicher[41].astep;
    // A limit so high that the poster would take minutes: it ends only by a stop.
    Funktionsspeicher[41].astep = 300000;
    // The user's inputs, each given from the event loop on a later column than the one before;
    // noted is whether the export still drew when each came and whether the title bar had its
    // close button then.
    std::vector<std::function<void()>> eingaben;
    std::size_t gegeben = 0;
    bool geplant = false, immerWaehrendDesZeichnens = true, schliessknopf = false;
    const QMetaObject::Connection spalten =
        QObject::connect(Form34->ProgressBar1, &QProgressBar::valueChanged, Form34, [&](int wert) {
            if (wert == 0 || geplant || gegeben >= eingaben.size())
                return;
            geplant = true;
            QTimer::singleShot(0, Form34, [&] {
                geplant = false;
                if (!Form34->zeichnet) {
                    immerWaehrendDesZeichnens = false;
                    return;
                }
                schliessknopf = schliessknopf || Form34->windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint);
                eingaben[gegeben++]();
            });
        });
    // The file dialog takes the window system's activation while it is open.
    QWidget dateidialog;
    ExportDialoge().WaehleBilddatei = [this, &dateidialog](const QString &, const QString &) {
        dateidialog.show();
        QApplication::setActiveWindow(&dateidialog);
        dateidialog.hide();
        return dateiname;
    };
    const auto exportiere = [&](const char *datei, std::vector<std::function<void()>> waehrend) {
        dateiname = ordner.filePath(QString::fromLatin1(datei));
        meldungen.clear();
        eingaben = std::move(waehrend);
        gegeben = 0;
        immerWaehrendDesZeichnens = true;
        schliessknopf = false;
        KlickeAlsNutzer(Form34->btnSave);
        EXPECT_EQ(gegeben, eingaben.size());
        EXPECT_TRUE(immerWaehrendDesZeichnens);
        EXPECT_FALSE(schliessknopf) << "the title bar keeps its buttons while drawing";
        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Information|Speichern abgebrochen: es wurde keine Datei geschrieben.")});
        EXPECT_FALSE(QFile::exists(dateiname));
    };

    Form34->show();
    for (const bool schliessen : {true, false}) {
        SCOPED_TRACE(schliessen ? "\"Schließen\"" : "the window's close");
        Form34->show();
        exportiere("zu.bmp", {[schliessen] {
                       if (schliessen)
                           KlickeAlsNutzer(Form34->OKBtn);
                       else
                           SchliesseAlsNutzer(Form34);
                   }});
        EXPECT_FALSE(Form34->isVisible()) << "the window stays";
        EXPECT_TRUE(Form34->windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint));
    }

    // "Stopp" clicked once; Return and Space during each later export, after the window got its
    // activation back, stop nothing: it draws on until "Stopp" is pressed.
    Form34->show();
    exportiere("gestoppt.bmp", {[] { KlickeAlsNutzer(Form34->StopButton); }});
    for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        SCOPED_TRACE(taste == Qt::Key_Return ? "Return" : "Space");
        exportiere("weiter.bmp", {[] { QApplication::setActiveWindow(Form34); },
                                  [taste] {
                                      TippeAlsNutzer(Form34, taste,
                                                     taste == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral(" "));
                                  },
                                  [] { KlickeAlsNutzer(Form34->StopButton); }});
        EXPECT_TRUE(Form34->isVisible());
    }
    QObject::disconnect(spalten);
    Funktionsspeicher[41].astep = astep;
    Form34->hide();
}

TEST_F(Posterfenster, PosterButtonsPrepareTheDialogAndTheGraphWindowShowsItsTipsAfterwards)
{
    // The dialog closes as soon as it shows; what it showed then is noted.
    QStringList beschriftungen;
    QList<bool> transparenz;
    TDienstErsatz<void()> zeige(&TDienste::Form34_Zeige, [&] {
        QTimer::singleShot(0, Form34, [&] {
            beschriftungen << Form34->TestBtn->text();
            transparenz << !Form34->TransparentLjap->isHidden();
            Form34->OKBtn->click();
        });
        Form34->Zeige();
    });
    TGraphik &g = *Graphik;
    auto *julia = GibElement<QAbstractButton>(Graphik, "SpeedButton26");
    auto *ausschneiden = GibElement<QAbstractButton>(Graphik, "SpeedButton21");
    ASSERT_TRUE(julia && ausschneiden);
    julia->setChecked(true);
    Groesse("10000", "10000");
    TForm34::Waehle(Form34->RadioGroup2, 1);
    Form34->TestBtn->setText(QStringLiteral("alt"));
    g.merktipps2 = g.merktipps3 = false;

    // The Julia pick mode gives way to the cut-out tool; the caption follows type and size.
    g.SpeedButton28Click(g.SpeedButton28);
    EXPECT_TRUE(ausschneiden->isChecked());
    EXPECT_FALSE(julia->isChecked());
    EXPECT_EQ(beschriftungen.value(0), QStringLiteral("Test:   JPG  100 MP"));
    EXPECT_FALSE(g.ImageFarbe->isHidden()) << "the colour tip after the first poster";
    // Transparency is offered for a Lyapunov diagram as PNG only.
    EXPECT_FALSE(transparenz.value(0));
    Reiter()->setCurrentIndex(2);
    TForm34::Waehle(Form34->RadioGroup2, 0);
    g.SpeedButton28Click(g.SpeedButton28);
    EXPECT_TRUE(transparenz.value(1));
    EXPECT_FALSE(g.ImageStift->isHidden()) << "the formula tip after the second";
    g.SpeedButton28Click(g.SpeedButton28);
    EXPECT_EQ(beschriftungen.size(), 3);
    EXPECT_FALSE(g.ImageStift->isHidden()) << "later posters leave the tip";
    g.merktipps2 = g.merktipps3 = false;
}

TEST_F(Posterfenster, GroupsLabelsAndButtonsLieInsideTheirPageAndWindow)
{
    Form34->show();
    QApplication::processEvents();
    for (QWidget *w : Form34->findChildren<QWidget *>()) {
        if (w->isHidden() || !w->parentWidget() || w->isWindow()
            || !(qobject_cast<QGroupBox *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QProgressBar *>(w)
                 || qobject_cast<QLabel *>(w)))
            continue;
        if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w) || w->parentWidget()->inherits("QTabBar"))
            continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << w->objectName().toStdString() << " in " << w->parentWidget()->objectName().toStdString();
    }
    Form34->hide();
}

} // namespace
