// The windows a user meets whatever the module, as the program starts and runs: text fields the
// program fills show the start of their texts, the windows dock by their frames when a window
// manager frames them, a command-line document that fails reports over the finished main
// window, the 3D views do not turn while the open dialog lies over them, and the exit dialog
// and the start template's information box show their texts as written.
#include "program_start_fixture.h"
#include "support/control_look.h"

#include "data/data_dialog.h"
#include "export/copy_dialog.h"
#include "functions/areas_dialog.h"
#include "functions/example_library.h"
#include "functions/overview_dialog.h"
#include "functions/vertical_lines_dialog.h"
#include "windows/label_dialog.h"
#include "platform/plot3d.h"
#include "platform/rot3d.h"
#include "platform/text_fit.h"
#include "platform/text_start.h"
#include "shell/confirm_dialogs.h"
#include "shell/information_dialog.h"
#include "shell/print_requests.h"
#include "shell/settings_dialog.h"
#include "shell/transparency_dialog.h"
#include "stochastics/delete_question.h"
#include "stochastics/page_switch.h"
#include "windows/module_switch.h"
#include "windows/total_reset.h"
#include "geometry2d/two_point_dialogs.h"
#include "windows/interface_scale.h"
#include "windows/presentation_layout.h"
#include "windows/window_placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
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

    // Every shown window of the program: the start of each text the program wrote (but in
    // `ausser`, an edit the user works in).
    static void PruefeAlleTextanfaenge(const QString &wo, QStringList &fehler, const QLineEdit *ausser = nullptr)
    {
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (fenster->isVisible() && !fenster->objectName().isEmpty())
                PruefeTextanfaenge(fenster, wo + QStringLiteral(", ") + fenster->objectName(), fehler, ausser);
    }
};

// The examples whose long values showed their ends: Kepler's axis captions and ranges, the
// range "bis" (2π) of the first Lissajous figure, the physics example's axis caption
// "Fallstrecke", the equation "K(x) = ..." of the Hamburg exam problem, and the curve and domain
// ("-24,9838 bis 36,9838") the first normal distribution example writes into "Funktionen", seen
// after the switch there. Loaded at 100 % and 125 %, in German and English, every shown edit shows its
// start at once and after each switch, but the equation that takes the keys after the example:
// its caret stands behind the term, for typing on, and that edit is the user's.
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
            for (const char *beispiel : {"Logxy7Click", "Lissajous12Click", "freierFall2Click",
                                         "GKHansestadtHamburg20071Click", "x1Click"}) {
                ASSERT_TRUE(LadeBeispiel(QLatin1String(beispiel))) << beispiel;
                Laufe();
                const QString wo = QStringLiteral("%1 %, %2, %3").arg(gross ? 125 : 100).arg(sprache ? "en" : "de").arg(QLatin1String(beispiel));
                const QLineEdit *eigen = Form1->focusWidget() == Form1->Edit1 ? Form1->Edit1 : nullptr;
                PruefeAlleTextanfaenge(wo, fehler, eigen);
                // The normal distribution's example wrote its curve and its domain into
                // "Funktionen": they show their starts there.
                if (Form1->TabSet1->currentIndex() != mFunktionen) {
                    Klicke(mFunktionen);
                    PruefeAlleTextanfaenge(wo + QStringLiteral(", then \"Funktionen\""), fehler);
                }
                // The other language and back rewrite every caption.
                Sprache(1 - sprache);
                PruefeAlleTextanfaenge(wo + QStringLiteral(", other language"), fehler, eigen);
                Sprache(sprache);
            }
            // "µ = 6" on the page "Norm." writes its curve and its domain ("-24,9838 bis
            // 36,9838") into "Funktionen", the domain a second time with the same texts: seen
            // after the switch there, in "Vollbild" and after F11. Back from full screen the
            // main window puts the focus into the equation with the caret behind it, for typing
            // on: that edit is the user's.
            const QString wo = QStringLiteral("%1 %, %2, \"µ = 6\"").arg(gross ? 125 : 100).arg(sprache ? "en" : "de");
            Klicke(mStochastik);
            WaehleStochastikseite(2, nullptr);
            auto *mue6 = Form1->findChild<QAbstractButton *>(QStringLiteral("Button4"));
            ASSERT_TRUE(mue6 && mue6->isVisible());
            Form1->AntwortJa = true; // examples may replace the document: answered "Ja" once
            mue6->click();
            Laufe();
            PruefeAlleTextanfaenge(wo, fehler);
            Klicke(mFunktionen);
            PruefeAlleTextanfaenge(wo + QStringLiteral(", then \"Funktionen\""), fehler);
            auto *vollbild = Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"));
            ASSERT_TRUE(vollbild);
            vollbild->click();
            Laufe();
            ASSERT_TRUE(Graphik->isMaximized());
            PruefeAlleTextanfaenge(wo + QStringLiteral(", \"Vollbild\""), fehler);
            DrueckeKuerzel(Graphik->Edit3, Qt::Key_F11, Qt::NoModifier);
            Laufe();
            ASSERT_FALSE(Graphik->isMaximized());
            EXPECT_EQ(Form1->focusWidget(), Form1->Edit1);
            EXPECT_EQ(Form1->Edit1->cursorPosition(), Form1->Edit1->text().size());
            PruefeAlleTextanfaenge(wo + QStringLiteral(", \"Vollbild\" and F11"), fehler, Form1->Edit1);
        }
    }
    fehler.removeDuplicates();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " findings:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// Texts the program writes without running the field's handler (its signals blocked) into a
// dialog that already shows: a segment's end point in the two-point dialog, the fit quality and
// name the data dialog copies from the main window, the data page's headings of Kepler's example. At
// 125 %, where the fields are narrowest, each shows its start.
TEST_F(Gemeinsam, TheTextsWrittenSilentlyIntoAShownDialogShowTheirStarts)
{
    StarteAufArbeitsflaeche();
    Vergroessere(true, kArbeit, 96);
    QStringList fehler;
    struct TFall
    {
        const char *name;
        int modul;
        std::function<QWidget *()> dialog;
        std::function<void()> schreibe;
    };
    const std::vector<TFall> faelle = {
        {"segment's end point", mGeometrie, [] { return GibFormular(QStringLiteral("Strecken2Dlg")); },
         [] {
             Figuren[1].Punkt1.xStr = QStringLiteral("0,827586206896551724137931");
             Figuren[1].Punkt1.yStr = QStringLiteral("1,310344827586206896551724");
             Strecken2Dlg->zeige(1);
         }},
        {"fit quality", mDaten, [] { return static_cast<QWidget *>(&GibSplineDlg()); },
         [] {
             GibSplineDlg().PageControl1->setCurrentIndex(1);
             {
                 const QSignalBlocker stumm(Form1->EditQualitaet), stumm2(Form1->EditNaeh);
                 Form1->EditQualitaet->setText(QStringLiteral("Anpassung: 0,985188902345678"));
                 Form1->EditNaeh->setText(QStringLiteral("Logistisches Wachstum"));
             }
             SpiegeleDatendialog(false);
         }},
        // The reset of the example hides the data dialog: the data page's headings.
        {"Kepler's headings", mDaten, [] { return static_cast<QWidget *>(Form1); },
         [] { ASSERT_TRUE(LadeBeispiel(QStringLiteral("Logxy7Click"))); }},
    };
    // The start of a text is hidden when the caret stands behind its first character and the
    // text is wider than the edit's inside (the edit scrolls to keep the caret in sight).
    const auto pruefe = [&fehler](QWidget *fenster, const QString &wo) {
        for (QLineEdit *edit : fenster->findChildren<QLineEdit *>()) {
            if (!edit->isVisible() || edit->cursorPosition() == 0 || edit->window()->focusWidget() == edit)
                continue;
            const int rahmen = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
            const int innen = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right()
                              - 2 * rahmen - 4;
            if (edit->fontMetrics().horizontalAdvance(edit->text()) > innen)
                fehler << wo + QStringLiteral(": the start of \"") + edit->text() + QStringLiteral("\" hidden in ")
                              + fenster->objectName() + QLatin1Char('.') + edit->objectName();
        }
    };
    for (const TFall &f : faelle) {
        Klicke(f.modul);
        QWidget *dialog = f.dialog();
        ASSERT_NE(dialog, nullptr) << f.name;
        dialog->show();
        Laufe();
        f.schreibe();
        Laufe();
        pruefe(dialog, QLatin1String(f.name));
        PruefeAlleTextanfaenge(QLatin1String(f.name), fehler);
        if (dialog != Form1)
            dialog->hide();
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
        TBestaetigungDlg2 &dlg = *BestaetigungDlg2;
        const QSize vorher = dlg.size();
        dlg.show();
        Laufe();
        // The options in their own font, the one of "Do not show this dialog again!": the box
        // grew for them, its buttons at the left, in the middle and at the right.
        const std::string wo = std::to_string(gross ? 125 : 100) + " %";
        for (QLabel *text : {dlg.Label2, dlg.Label3, dlg.Label4}) {
            EXPECT_EQ(text->font(), GibEigeneSchrift(text)) << wo << " " << text->text().toStdString();
            EXPECT_EQ(text->font(), dlg.Label4->font()) << wo;
            EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->width()) << wo;
            EXPECT_TRUE(dlg.GroupBox1->rect().contains(text->geometry())) << wo;
        }
        EXPECT_TRUE(dlg.rect().contains(dlg.GroupBox1->geometry())) << wo;
        EXPECT_EQ(dlg.OKBtn->x(), dlg.width() - dlg.CancelBtn->geometry().right() - 1) << wo;
        EXPECT_LE(std::abs(dlg.Button1->geometry().center().x() - dlg.rect().center().x()), 1) << wo;
        EXPECT_LT(dlg.OKBtn->geometry().right(), dlg.Button1->x()) << wo;
        EXPECT_LT(dlg.Button1->geometry().right(), dlg.CancelBtn->x()) << wo;
        // Hidden, the box gives the options' room back; shown again, it is as before.
        const QRect gezeigt = dlg.geometry();
        dlg.hide();
        const QSize verborgen = dlg.size();
        EXPECT_LT(verborgen.width(), gezeigt.width()) << wo;
        EXPECT_LE(std::abs(verborgen.width() - vorher.width()), 1) << wo;
        dlg.show();
        Laufe();
        EXPECT_EQ(dlg.size(), gezeigt.size()) << wo;
        dlg.hide();
        EXPECT_EQ(dlg.size(), verborgen) << wo;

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

// Return in a text field of the tool dialogs takes the field's value and presses no button: no
// "Hilfe" opens the web help, no row's "Farbe" opens the colour chooser, the dialog stays.
TEST_F(Gemeinsam, ReturnInATextFieldTakesTheValueAndPressesNoButton)
{
    StarteAufArbeitsflaeche();
    struct TFall
    {
        const char *fenster, *feld, *text;
        std::function<QString()> wert;
    };
    const std::vector<TFall> faelle = {
        {"BeschriftungDlg", "Edit3", "Hochpunkt", [] { return Beschriftungen[1].Text; }},
        {"SenkrechteDlg", "Edit1", "2,5", [] { return Senkrechten[1].xgleichStr; }},
        {"SenkrechteDlg", "Edit2", "-3", [] { return Senkrechten[1].yvonStr; }},
        {"FlaechenDlg", "Edit1", "-1,5", [] { return Flaechen[1].vonxStr; }},
        {"FlaechenDlg", "Edit2", "4", [] { return Flaechen[1].bisxStr; }},
        {"Uebersicht_Dlg", "Edit3", "f(x) = x^3", [] { return Funktionszeilen[1]->GibGleichung(); }},
        {"Uebersicht_Dlg", "Evonx", "-7", [] { return QString::number(Funktionszeilen[1]->GibXvon()); }},
    };
    // No push button of any window is one that Return presses but the defaults the forms name.
    QStringList automatisch;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *k = qobject_cast<QPushButton *>(w); k && k->autoDefault() && !k->isDefault())
            automatisch << k->window()->objectName() + QLatin1Char('.') + k->objectName();
    EXPECT_TRUE(automatisch.isEmpty()) << automatisch.join(QStringLiteral(", ")).toStdString();
    for (const TFall &f : faelle) {
        SCOPED_TRACE(std::string(f.fenster) + " " + f.feld);
        QWidget *dialog = GibFormular(QLatin1String(f.fenster));
        ASSERT_NE(dialog, nullptr);
        if (!dialog->isVisible()) {
            VerbergeNebenfenster();
            dialog->show();
        }
        dialog->activateWindow();
        QElapsedTimer uhr;
        uhr.start();
        while (!dialog->isActiveWindow() && uhr.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(dialog->isActiveWindow());
        auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(f.feld));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        QStringList knoepfe;
        std::vector<QMetaObject::Connection> verbindungen;
        for (QAbstractButton *k : dialog->findChildren<QAbstractButton *>())
            verbindungen.push_back(QObject::connect(k, &QAbstractButton::clicked, [&knoepfe, k] { knoepfe << k->objectName(); }));
        QList<QWidget *> vorher;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                vorher << w;
        QStringList neueFenster;
        // A box that Return opened would wait for an answer: it is noted and closed.
        QTimer waechter;
        QObject::connect(&waechter, &QTimer::timeout, [&neueFenster] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                neueFenster << modal->objectName() + QLatin1Char(' ') + modal->windowTitle();
                modal->close();
            }
        });
        waechter.start(200);
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : QString::fromUtf8(f.text)) {
            QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &taste);
        }
        QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &eingabe);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &los);
        Laufe();
        waechter.stop();
        for (const auto &v : verbindungen)
            QObject::disconnect(v);
        EXPECT_TRUE(knoepfe.isEmpty()) << "pressed: " << knoepfe.join(QStringLiteral(", ")).toStdString();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !vorher.contains(w))
                neueFenster << w->objectName() + QLatin1Char(' ') + w->windowTitle();
        EXPECT_TRUE(neueFenster.isEmpty()) << "opened: " << neueFenster.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(edit->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(f.wert(), QString::fromUtf8(f.text));
    }
}

namespace {

// The result a box gives when a key left it open (the test then closes it).
constexpr int kBleibtOffen = -1000;

// A key pressed and released on the control that has the focus in `fenster`, as the keyboard
// delivers it: what the control does not take goes on to its parents.
void TippeAufFokus(QWidget *fenster, int taste)
{
    QPointer<QWidget> ziel = fenster->focusWidget();
    ASSERT_FALSE(ziel.isNull()) << "nothing has the focus in " << fenster->objectName().toStdString();
    const QString text = taste == Qt::Key_Return   ? QStringLiteral("\r")
                         : taste == Qt::Key_Space  ? QStringLiteral(" ")
                         : taste == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                   : QString();
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    if (ziel) {
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &los);
    }
}

// Opens a modal box with `oeffne` (which returns its result); while it is open, `fokus` moves
// the focus inside it and `taste` is typed. The box's result, or kBleibtOffen.
int AntwortAufTaste(const std::function<int()> &oeffne, const std::function<void(QWidget *)> &fokus, int taste)
{
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> box;
        QElapsedTimer uhr;
        uhr.start();
        while (!(box = QApplication::activeModalWidget()) && uhr.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!box)
            return;
        fokus(box);
        QCoreApplication::processEvents();
        TippeAufFokus(box, taste);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (box && box->isVisible())
            static_cast<QDialog *>(box.data())->done(kBleibtOffen);
    });
    return oeffne();
}

// Puts the focus on the control `name` of the box, as Tab would.
std::function<void(QWidget *)> FokusAuf(const char *name)
{
    return [name](QWidget *box) {
        QWidget *ziel = box->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(ziel, nullptr) << name;
        ziel->setFocus(Qt::TabFocusReason);
    };
}

} // namespace

// As on every desktop: the push button that has the focus takes Return and Space, the default
// one as every other; Return on a control that is no push button presses the default button
// the box names; Escape gives the cancel button's answer. Over the boxes with more than one
// button: the question, the exit dialog, the transparency, the settings and the node question.
TEST_F(Gemeinsam, ReturnSpaceAndEscapeInTheBoxesAnswerWhatTheFocusShows)
{
    StarteAufArbeitsflaeche();
    ASSERT_TRUE(BestaetigungDlg && BestaetigungDlg2 && TransparDlg && EinstellDlg && KopierDlg);
    const std::function<int()> frage = [] {
        BestaetigungDlg->Label1->setText(Sprachtext(441));
        return BestaetigungDlg->exec();
    };
    const std::function<int()> beenden = [] {
        BestaetigungDlg2->Label1->setText(Sprachtext(294));
        return BestaetigungDlg2->exec();
    };
    const std::function<int()> transparenz = [] { return TransparDlg->exec(); };
    const std::function<int()> einstellungen = [] { return EinstellDlg->exec(); };
    const std::function<int()> knoten = [] { return GibFrageDlg().exec(); };
    const std::function<int()> kopieren = [] {
        KopierDlg->Zeige(TExportauftrag{});
        return KopierDlg->result();
    };
    struct TFall
    {
        const char *box;
        const std::function<int()> *oeffne;
        const char *fokus;
        int taste, ergebnis;
    };
    const int ja = ModalJa, nein = ModalNein, ok = QDialog::Accepted, ab = QDialog::Rejected;
    const TFall faelle[] = {
        {"question", &frage, "OKBtn", Qt::Key_Return, ja},
        {"question", &frage, "OKBtn", Qt::Key_Space, ja},
        {"question", &frage, "OKBtn", Qt::Key_Escape, nein},
        {"question", &frage, "CancelBtn", Qt::Key_Return, nein},
        {"question", &frage, "CancelBtn", Qt::Key_Space, nein},
        {"question", &frage, "CancelBtn", Qt::Key_Escape, nein},
        {"exit", &beenden, "OKBtn", Qt::Key_Return, ja},
        {"exit", &beenden, "OKBtn", Qt::Key_Space, ja},
        {"exit", &beenden, "OKBtn", Qt::Key_Escape, nein},
        {"exit", &beenden, "CancelBtn", Qt::Key_Return, nein},
        {"exit", &beenden, "CancelBtn", Qt::Key_Space, nein},
        {"exit", &beenden, "CancelBtn", Qt::Key_Escape, nein},
        // The options' box takes Space itself; Return there answers with the default "Ja".
        {"exit", &beenden, "CheckBox2", Qt::Key_Return, ja},
        {"transparency", &transparenz, "OKBtn", Qt::Key_Return, ok},
        {"transparency", &transparenz, "OKBtn", Qt::Key_Space, ok},
        {"transparency", &transparenz, "OKBtn", Qt::Key_Escape, ab},
        {"transparency", &transparenz, "CancelBtn", Qt::Key_Return, ab},
        {"transparency", &transparenz, "CancelBtn", Qt::Key_Space, ab},
        {"transparency", &transparenz, "CancelBtn", Qt::Key_Escape, ab},
        // On the slider Return takes the slider's value with the default "OK".
        {"transparency", &transparenz, "TrackBar2", Qt::Key_Return, ok},
        {"transparency", &transparenz, "TrackBar2", Qt::Key_Escape, ab},
        // "Schließen" is the settings dialog's one answer; no button of it is a default.
        {"settings", &einstellungen, "Button1", Qt::Key_Return, ok},
        {"settings", &einstellungen, "Button1", Qt::Key_Space, ok},
        {"settings", &einstellungen, "Button1", Qt::Key_Escape, ab},
        {"settings", &einstellungen, "CheckBox2", Qt::Key_Return, kBleibtOffen},
        {"node", &knoten, "Button1", Qt::Key_Return, ok},
        {"node", &knoten, "Button1", Qt::Key_Space, ok},
        {"node", &knoten, "Button1", Qt::Key_Escape, ab},
        {"node", &knoten, "OKBtn", Qt::Key_Return, ab},
        {"node", &knoten, "OKBtn", Qt::Key_Space, ab},
        {"node", &knoten, "OKBtn", Qt::Key_Escape, ab},
        {"copy", &kopieren, "CancelBtn", Qt::Key_Return, ab},
        {"copy", &kopieren, "CancelBtn", Qt::Key_Space, ab},
        {"copy", &kopieren, "OKBtn", Qt::Key_Escape, ab},
    };
    const int deckkraft = Einstellungen.Deckkraft;
    const bool vorlage = Einstellungen.EigeneVorlage;
    for (const TFall &f : faelle) {
        SCOPED_TRACE(std::string(f.box) + ", focus on " + f.fokus + ", key " + QKeySequence(f.taste).toString().toStdString());
        EXPECT_EQ(AntwortAufTaste(*f.oeffne, FokusAuf(f.fokus), f.taste), f.ergebnis);
    }
    EXPECT_EQ(Einstellungen.EigeneVorlage, vorlage) << "Return toggled the template option";
    Einstellungen.Deckkraft = deckkraft;

    // Escape in the copy dialog is its "Abbrechen": black grid lines ticked in it are undone.
    ASSERT_TRUE(Graphik);
    const QString gitter = Graphik->linemode;
    const auto schwarz = [](QWidget *box) {
        KopierDlg->CB3->click();
        FokusAuf("OKBtn")(box);
    };
    EXPECT_EQ(AntwortAufTaste(kopieren, schwarz, Qt::Key_Escape), ab);
    EXPECT_FALSE(KopierDlg->CB3->isChecked());
    EXPECT_EQ(Graphik->linemode, gitter);
}

// The tool windows: the focused "Schließen" takes Return and Space and closes the window; a
// text field's Return takes the value and leaves the window open (the table of the test above).
TEST_F(Gemeinsam, AFocusedCloseButtonOfAToolWindowTakesReturnAndSpace)
{
    StarteAufArbeitsflaeche();
    for (const char *name : {"BeschriftungDlg", "SenkrechteDlg", "FlaechenDlg"})
        for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
            SCOPED_TRACE(std::string(name) + (taste == Qt::Key_Return ? " Return" : " Space"));
            QWidget *dialog = GibFormular(QLatin1String(name));
            ASSERT_NE(dialog, nullptr);
            VerbergeNebenfenster();
            dialog->show();
            Laufe();
            auto *schliessen = dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"));
            ASSERT_NE(schliessen, nullptr);
            ASSERT_TRUE(schliessen->isVisible());
            schliessen->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(dialog->focusWidget(), schliessen);
            TippeAufFokus(dialog, taste);
            Laufe();
            EXPECT_FALSE(dialog->isVisible());
        }
}

// The module-switch question: Tab moves the focus from "Ja" to "Nein", Return then answers
// "Nein" and the document stays as it was; Return on "Ja" resets it.
TEST_F(Gemeinsam, TabToNeinThenReturnInTheModuleSwitchQuestionKeepsTheDocument)
{
    StarteAufArbeitsflaeche();
    StelleResetFrage = alteResetfrage;
    int resets = 0;
    const std::function<void()> reset = ResetAllerModule;
    ResetAllerModule = [&resets] { ++resets; };
    for (const bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "Tab, Return" : "Return");
        resets = 0;
        QString gefragt;
        // The question opens after the switch has run its own event turns: it is looked for
        // until it shows.
        QTimer suche;
        QObject::connect(&suche, &QTimer::timeout, [&] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            suche.stop();
            gefragt = box->objectName();
            EXPECT_EQ(box->focusWidget(), BestaetigungDlg->OKBtn) << "the question opens on its default answer";
            if (tab) {
                TippeAufFokus(box, Qt::Key_Tab);
                EXPECT_EQ(box->focusWidget(), BestaetigungDlg->CancelBtn);
            }
            TippeAufFokus(box, Qt::Key_Return);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            if (box && box->isVisible())
                BestaetigungDlg->done(kBleibtOffen);
        });
        suche.start(20);
        Klicke(tab ? mStochastik : mFunktionen);
        suche.stop();
        EXPECT_EQ(gefragt, QStringLiteral("BestaetigungDlg"));
        EXPECT_EQ(resets, tab ? 0 : 1);
    }
    ResetAllerModule = reset;
}
