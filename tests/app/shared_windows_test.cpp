// The windows a user meets whatever the module, as the program starts and runs: text fields the
// program fills show the start of their texts, the windows dock by their frames when a window
// manager frames them, a command-line document that fails reports over the finished main
// window, the 3D views do not turn while the open dialog lies over them, and the exit dialog
// and the start template's information box show their texts as written.
#include "program_start_fixture.h"
#include "support/control_look.h"

#include "functions/example_library.h"
#include "platform/plot3d.h"
#include "platform/rot3d.h"
#include "platform/text_start.h"
#include "shell/settings_dialog.h"
#include "windows/interface_scale.h"
#include "windows/presentation_layout.h"
#include "windows/window_placement.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QRect kArbeit(0, 0, 1600, 1000);

class Gemeinsam : public Programmstarttest
{
protected:
    void TearDown() override
    {
        VerbergeNebenfenster();
        if (Graphik && Graphik->gross)
            Vergroessere(false, kArbeit, 96);
        Programmstarttest::TearDown();
        SetzeFensterrahmen(std::nullopt);
        SetzeArbeitsflaeche(QRect());
    }

    void StarteAufArbeitsflaeche()
    {
        SetzeArbeitsflaeche(kArbeit);
        Starte();
        Form1->show();
        Graphik->show();
        Laufe();
    }

    static void Sprache(int sprache)
    {
        sprache == 1 ? Form1->english1Click(Form1) : Form1->deutsch1Click(Form1);
        Laufe();
    }

    // Every shown window of the program: the start of each text the program wrote.
    static void PruefeAlleTextanfaenge(const QString &wo, QStringList &fehler)
    {
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (fenster->isVisible() && !fenster->objectName().isEmpty())
                PruefeTextanfaenge(fenster, wo + QStringLiteral(", ") + fenster->objectName(), fehler);
    }
};

// The examples whose long values showed their ends: Kepler's axis captions and ranges, the
// range "bis" (2π) of the first Lissajous figure, the physics example's axis caption
// "Fallstrecke". Loaded at 100 % and 125 %, in German and English, every shown edit shows its
// start at once and after each switch.
TEST_F(Gemeinsam, TheTextsTheExamplesWriteShowTheirStarts)
{
    StarteAufArbeitsflaeche();
    ASSERT_TRUE(TextanfangInstalliert());
    QStringList fehler;
    for (const bool gross : {false, true}) {
        if (gross)
            Vergroessere(true, kArbeit, 96);
        for (const int sprache : {0, 1}) {
            Sprache(sprache);
            for (const char *beispiel : {"Logxy7Click", "Lissajous12Click", "freierFall2Click"}) {
                ASSERT_TRUE(LadeBeispiel(QLatin1String(beispiel))) << beispiel;
                Laufe();
                const QString wo = QStringLiteral("%1 %, %2, %3").arg(gross ? 125 : 100).arg(sprache ? "en" : "de").arg(QLatin1String(beispiel));
                PruefeAlleTextanfaenge(wo, fehler);
                // The other language and back rewrite every caption.
                Sprache(1 - sprache);
                PruefeAlleTextanfaenge(wo + QStringLiteral(", other language"), fehler);
                Sprache(sprache);
            }
        }
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// A window manager draws a title bar of 20 pixels and sides of 1 pixel around every window:
// the graph window's frame stands beside the main window's at the same height, and the docked
// value table's frame below both windows' frames and inside the work area, at both scales,
// after a language switch and after the presentation.
TEST_F(Gemeinsam, TheWindowsDockByTheirFrames)
{
    const QMargins rahmen(1, 20, 1, 1);
    SetzeFensterrahmen(rahmen);
    StarteAufArbeitsflaeche();
    QWidget *tabelle = GibFormular(QStringLiteral("Form2"));
    ASSERT_TRUE(tabelle);
    QStringList fehler;
    const auto pruefe = [&](const QString &wo) {
        Laufe();
        const QRect haupt = GibRahmenrechteck(Form1), grafik = GibRahmenrechteck(Graphik),
                    tab = GibRahmenrechteck(tabelle);
        if (grafik.top() != haupt.top())
            fehler << wo + QStringLiteral(": graph window's frame top %1, main window's %2").arg(grafik.top()).arg(haupt.top());
        if (grafik.left() < haupt.right())
            fehler << wo + QStringLiteral(": graph window's frame at %1 on the main window (right edge %2)").arg(grafik.left()).arg(haupt.right());
        if (!kArbeit.contains(tab))
            fehler << wo + QStringLiteral(": value table's frame %1,%2 %3x%4 outside the work area")
                               .arg(tab.x()).arg(tab.y()).arg(tab.width()).arg(tab.height());
        const int unten = std::max(haupt.bottom(), grafik.bottom());
        if (unten + 1 + tab.height() <= kArbeit.bottom() + 1 && tab.top() <= unten)
            fehler << wo + QStringLiteral(": value table's frame top %1 on the windows (their bottom %2)").arg(tab.top()).arg(unten);
        // Frame and inside agree: the inside lies the frame's width within the frame.
        if (Form1->geometry().top() - haupt.top() != rahmen.top())
            fehler << wo + QStringLiteral(": main window placed by its inside");
    };
    for (const bool gross : {false, true}) {
        if (gross)
            Vergroessere(true, kArbeit, 96);
        const QString mass = QStringLiteral("%1 %").arg(gross ? 125 : 100);
        tabelle->show();
        Form1->AlignForm();
        pruefe(mass + QStringLiteral(", docked"));
        Sprache(1);
        pruefe(mass + QStringLiteral(", English"));
        Sprache(0);
        pruefe(mass + QStringLiteral(", German again"));
        StartePraesentation(false);
        Laufe();
        BeendePraesentation();
        Form1->show();
        pruefe(mass + QStringLiteral(", after the presentation"));
        tabelle->hide();
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// A document on the command line that cannot be read reports so once the main window and the
// graph window show, not over a window still being built.
TEST_F(Gemeinsam, ACommandLineDocumentThatFailsReportsOverTheFinishedMainWindow)
{
    const QString kaputt = Pfad(QStringLiteral("kaputt.kv12"));
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Dokument");
    datei.close();
    QStringList berichte;
    SetzeInfoAnzeige([&](const QString &titel, const QString &text) {
        berichte << titel + QStringLiteral(" / ") + text
                        + ((Form1 && Form1->isVisible() && Graphik && Graphik->isVisible()) ? QStringLiteral(" / shown")
                                                                                             : QStringLiteral(" / not shown"));
    });
    kommandozeile = kaputt;
    Starte();
    kommandozeile.clear();
    ASSERT_FALSE(berichte.isEmpty());
    for (const QString &b : berichte)
        EXPECT_TRUE(b.endsWith(QLatin1String(" / shown"))) << b.toStdString();
    // Later reports show at once again.
    const qsizetype vorher = berichte.size();
    ZeigeInfo(QStringLiteral("Information"), QStringLiteral("danach"));
    EXPECT_EQ(berichte.size(), vorher + 1);
}

// While the open dialog shows, dragging over the 3D views turns nothing (where they show: the
// 3D module and the function module's surface chart); afterwards the mouse turns them again,
// also after a cancelled dialog.
TEST_F(Gemeinsam, The3DViewsDoNotTurnWhileTheOpenDialogShows)
{
    StarteAufArbeitsflaeche();
    Klicke(mRaummodul);
    TRot3D *sicht = Graphik->Rot3D1;
    ASSERT_TRUE(sicht);
    const auto ziehe = [sicht] {
        const double vorher = sicht->Blickwinkel(TBlickachse::Z);
        const QPointF a(100, 100), b(160, 100);
        QMouseEvent druck(QEvent::MouseButtonPress, a, sicht->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sicht, &druck);
        QMouseEvent zug(QEvent::MouseMove, b, sicht->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sicht, &zug);
        QMouseEvent los(QEvent::MouseButtonRelease, b, sicht->mapToGlobal(b), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sicht, &los);
        return sicht->Blickwinkel(TBlickachse::Z) != vorher;
    };
    bool gedrehtImDialog = true, drehbarImDialog = true;
    WaehleOeffnendatei = [&](QWidget *) {
        drehbarImDialog = sicht->Mausdrehung();
        gedrehtImDialog = ziehe();
        return QString();
    };
    Form1->SpeedButton7Click(Form1);
    EXPECT_FALSE(drehbarImDialog);
    EXPECT_FALSE(gedrehtImDialog);
    EXPECT_TRUE(sicht->Mausdrehung());
    EXPECT_TRUE(ziehe());
    // In the plane modules the views keep their mouse (none shows there).
    Klicke(mGeometrie);
    Form1->SpeedButton7Click(Form1);
    EXPECT_TRUE(drehbarImDialog);
}

// The English exit dialog writes its resume option in two labels, in one font; the start
// template's information box shows each of its lines in one line.
TEST_F(Gemeinsam, TheEnglishExitDialogAndTemplateHintKeepTheirLinesWhole)
{
    StarteAufArbeitsflaeche();
    SetzeInfoAnzeige(nullptr);
    for (const bool gross : {false, true}) {
        if (gross)
            Vergroessere(true, kArbeit, 96);
        Sprache(1);
        ASSERT_TRUE(BestaetigungDlg2);
        BestaetigungDlg2->show();
        Laufe();
        EXPECT_EQ(BestaetigungDlg2->Label2->font(), BestaetigungDlg2->Label3->font()) << (gross ? 125 : 100) << " %";
        EXPECT_LE(BestaetigungDlg2->Label2->fontMetrics().horizontalAdvance(BestaetigungDlg2->Label2->text()),
                  BestaetigungDlg2->Label2->width());
        BestaetigungDlg2->hide();

        QStringList zeilen;
        int breite = 0;
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            gesehen = true;
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                breite = label->contentsRect().width();
                for (const int eintrag : {436, 437, 438, 439, 440})
                    breite = std::min(breite, label->contentsRect().width() - label->fontMetrics().horizontalAdvance(Sprachtext(eintrag)));
            }
            box->done(QMessageBox::Ok);
        });
        ASSERT_TRUE(EinstellDlg);
        EinstellDlg->BitBtn2Click();
        EXPECT_TRUE(gesehen);
        EXPECT_GE(breite, 0) << "a line of the information box wrapped at " << (gross ? 125 : 100) << " %";
        Sprache(0);
    }
}

} // namespace
