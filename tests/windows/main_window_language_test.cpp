/*
 * Switches the program between German and English on its real windows and checks which texts,
 * settings and data follow. SetUp() redirects the settings folder and the messages, creates the
 * forms, labels them in German and starts the parameter timer as a probe; a test then clicks a
 * language item and compares. Texte() turns the labels of the created forms into one map and
 * Unterschiede() lists what differs between two such maps, so a whole switch is judged at once.
 * Forms, settings, data sets, text table and decimal separator are global state, which is why
 * TearDown() puts them back for the next test.
 */
#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "shell/confirm_dialogs.h"
#include "shell/control_texts.h"
#include "shell/settings_dialog.h"
#include "shell/form_labelling.h"
#include "shell/shell_routines.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/language_switch.h"
#include "windows/main_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QAbstractButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QComboBox>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every text the labelling may write, of every control of every created form.
QMap<QString, QString> Texte()
{
    // The key is the form name for a window title and "form.object" for a control. Two controls of
    // one form with the same object name share a key, and the later one wins.
    QMap<QString, QString> texte;
    for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge()) {
        // The first character of the class name is skipped: a class "TForm1" would be looked up as
        // "Form1".
        const QString name = QLatin1String(eintrag.klasse + 1);
        QWidget *form = GibFormular(name);
        if (!form)
            continue;
        texte[name] = form->windowTitle();
        QList<QObject *> elemente = form->findChildren<QObject *>();
        // The menu's objects are added on their own for the main window. An object found twice
        // does no harm, since it writes the same text under the same key.
        if (form == Form1 && Form1->MainMenu)
            elemente += Form1->MainMenu->findChildren<QObject *>();
        for (QObject *e : elemente) {
            // Without a name there is no key to find the object again in a second snapshot, and
            // names starting with "qt_" belong to Qt's own inner widgets.
            if (e->objectName().isEmpty() || e->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString t = GibSichtbarenText(e) + QStringLiteral(" | ") + GibHinweisText(e);
            if (auto *tabs = qobject_cast<QTabBar *>(e))
                for (int i = 0; i < tabs->count(); ++i)
                    t += QStringLiteral(" | ") + tabs->tabText(i);
            if (auto *combo = qobject_cast<QComboBox *>(e))
                for (int i = 0; i < combo->count(); ++i)
                    t += QStringLiteral(" | ") + combo->itemText(i);
            // isHidden() and not !isVisible(): the controls of a window that is not shown are all
            // invisible, but only those hidden themselves count here. A label that a language
            // hides thus shows up as a difference.
            if (auto *w = qobject_cast<QWidget *>(e))
                t += w->isHidden() ? QStringLiteral(" hidden") : QString();
            if (auto *a = qobject_cast<QAction *>(e))
                t += a->isVisible() ? QString() : QStringLiteral(" hidden");
            texte[name + QLatin1Char('.') + e->objectName()] = t;
        }
    }
    return texte;
}

// The entries of `b` that differ from `a`, one line each.
std::string Unterschiede(const QMap<QString, QString> &a, const QMap<QString, QString> &b)
{
    // The first pass finds changed texts. A key missing from `b` reads as an empty text, so a
    // control that vanished is listed with -> "".
    QStringList zeilen;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            zeilen << it.key() + QStringLiteral(": \"") + it.value() + QStringLiteral("\" -> \"") + b.value(it.key()) + QLatin1Char('"');
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            zeilen << it.key() + QStringLiteral(": new");
    // Equal maps give an empty string. The tests compare with "" so that a failure prints the
    // differing entries instead of two whole maps.
    return zeilen.join(QLatin1Char('\n')).toStdString();
}

// Fixture with the created forms labelled in German. Each test gets a fresh object and so a fresh
// folder and an empty message list.
class Sprachwechsel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Set before anything can be stored, so that a language switch writes below the temporary
        // folder and leaves the user's own settings alone.
        SetzeEinstellungsOrdner(temp.path() + QStringLiteral("/schulmathe"));
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) { meldungen.emplace_back(caption, text); });
        SetzeHilfeBasisAdresse(QString());
        // Default settings and German are chosen before the forms exist, so creation already meets
        // the state the tests assume.
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1);
        ASSERT_TRUE(Graphik);
        // Stand-ins for the precision labels that the input panels of the geometry module bring.
        for (QWidget *form : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (const char *name : {"Label11", "Label2", "Label1", "Label32"})
                if (!form->findChild<QLabel *>(QLatin1String(name)))
                    (new QLabel(form))->setObjectName(QLatin1String(name));
        // As the start: every window labelled, then the start module selected.
        Form1->SetzeSprachhaken(0);
        // Comes after the precision labels are added above; labels created later would still be
        // empty when the first test reads them.
        beschriften();
        Form1->TabSet1Click(Form1);
        LaufeParametertimer();
    }

    void TearDown() override
    {
        // The data sets are global and would carry their points into the next test.
        Datensaetze = TDatenarray();
        // The timer belongs to Form1, so it is stopped while the form still exists.
        Form1->Timer3->stop();
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        // The message handler captures this fixture and must be gone before the fixture is
        // destroyed.
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        // A test that ends in English leaves the point as separator, so the comma is put back
        // explicitly.
        SetDecimalSeparator(QLatin1Char(','));
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
    }

    // Searches one window only, because both windows have labels of the same name with different
    // texts.
    QString Text(QWidget *form, const char *name) const
    {
        return GibSichtbarenText(form->findChild<QObject *>(QLatin1String(name)));
    }

    QTemporaryDir temp;
    // Caption and text of each message, in the order they were shown.
    std::vector<std::pair<QString, QString>> meldungen;
    // Every run of the module switch stops the parameter timer: a running timer found stopped
    // marks the reselect (and runs again for the next one).
    static void LaufeParametertimer() { Form1->Timer3->start(3600 * 1000); }
    // Tells whether the module was selected again since the last call, and rearms the probe, so
    // each call covers only the switch before it. The timer runs for an hour (3600 * 1000 ms), too
    // long to expire by itself during a test.
    static bool ModulNeuGewaehlt()
    {
        const bool gestoppt = !Form1->Timer3->isActive();
        LaufeParametertimer();
        return gestoppt;
    }
    // The language switch labels the windows through the labelling's services.
    const TDienstErsatz<void()> beschriftung{&TDienste::beschriften, beschriften};
    // Both replacements are members, so they are in place before SetUp() runs and last until after
    // TearDown().
    const TDienstErsatz<void(const QString &)> fensterbeschriftung{&TDienste::BeschrifteFenster, BeschrifteFenster};
};

// SetUp() has labelled once already, so these are the second and third runs. Labelling that
// appended to a text or replaced a part of its own result would differ here.
TEST_F(Sprachwechsel, LabellingTwiceGivesTheSameTexts)
{
    beschriften();
    const QMap<QString, QString> erst = Texte();
    beschriften();
    EXPECT_EQ(Unterschiede(erst, Texte()), "");
}

TEST_F(Sprachwechsel, EnglishAndBackRestoresEveryTextOfTheStart)
{
    const QMap<QString, QString> deutsch = Texte();
    Form1->english1Click(Form1);
    const QMap<QString, QString> englisch = Texte();
    // Guards the comparison at the end: a switch that changed nothing would also come back to the
    // German texts.
    EXPECT_NE(englisch, deutsch);
    // The stochastics pages of both windows are named in the language chosen.
    EXPECT_EQ(Form1->PageControlStochU1->tabText(0), QStringLiteral("Tree"));
    EXPECT_EQ(Form1->PageControlStochU1->tabText(1), QStringLiteral("Urn"));
    // So are the function panel's gallery, help and tips buttons.
    const std::pair<const char *, const char *> knoepfe[] = {
        {"SpeedButton259", "Gallery"}, {"SpeedButtonyoutube", "Help"}, {"BlasenButton", "Tips"}};
    for (const auto &[name, text] : knoepfe)
        EXPECT_EQ(Form1->findChild<QAbstractButton *>(QLatin1String(name))->text(),
                  QLatin1String(text)) << name;
    EXPECT_EQ(Graphik->ComboStrich->itemText(1), QStringLiteral("dashed"));
    // The switches of the logarithmic axes name their axis in the language chosen.
    EXPECT_EQ(Graphik->Log2->text(), QStringLiteral("x-axis"));
    // Mind the numbering: Log2 belongs to the x-axis and Log1 to the y-axis.
    EXPECT_EQ(Graphik->Log1->text(), QStringLiteral("y-axis"));
    Form1->deutsch1Click(Form1);
    EXPECT_EQ(Graphik->Log2->text(), QStringLiteral("x-Achse"));
    EXPECT_EQ(Form1->PageControlStochU1->tabText(0), QStringLiteral("Baum"));
    EXPECT_EQ(Graphik->ComboStrich->itemText(1), QStringLiteral("gestrichelt"));
    // Covers each text in the snapshot, including hidden marks and combo entries, where the lines
    // above only sample a few.
    EXPECT_EQ(Unterschiede(deutsch, Texte()), "");
}

// The command buttons under the module panels show their whole caption in both languages.
TEST_F(Sprachwechsel, CommandButtonCaptionsFitInBothLanguages)
{
    // Measures whatever language is shown at the moment; the argument only names it in the failure
    // message.
    const auto pruefe = [](const char *sprache) {
        for (QToolButton *knopf : Form1->CoolBar1->findChildren<QToolButton *>()) {
            // A picture button shows no caption.
            if (knopf->isHidden() || knopf->text().isEmpty() || knopf->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // Measured in the button's own font. With the 4 pixels added below, a caption 60
            // pixels wide needs a button of at least 64.
            const int breite = knopf->fontMetrics().horizontalAdvance(knopf->text());
            EXPECT_LE(breite + 4, knopf->width()) << sprache << ": " << knopf->objectName().toStdString()
                                                  << " \"" << knopf->text().toStdString() << '"';
        }
    };
    pruefe("deutsch");
    Form1->english1Click(Form1);
    pruefe("english");
}

TEST_F(Sprachwechsel, PrecisionLabelsFollowTheDecimalSeparator)
{
    // The three arrays run in parallel. The windows use the same names for different values:
    // Label11 is 0,1 in the main window but 0,5 in the graph window, and Label2 is the other way
    // round.
    const char *const namen[] = {"Label11", "Label2", "Label1", "Label32"};
    const char *const deutschHaupt[] = {"0,1", "0,5", "0,01", "0,001"};
    const char *const deutschGraphik[] = {"0,5", "0,1", "0,01", "0,001"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(Form1, namen[i]), QLatin1String(deutschHaupt[i]));
        EXPECT_EQ(Text(Graphik, namen[i]), QLatin1String(deutschGraphik[i]));
    }
    Form1->english1Click(Form1);
    for (int i = 0; i < 4; ++i) {
        // The expected English text is the German one with the comma replaced, so "0,01" must read
        // "0.01".
        EXPECT_EQ(Text(Form1, namen[i]), QString::fromLatin1(deutschHaupt[i]).replace(QLatin1Char(','), QLatin1Char('.')));
        EXPECT_EQ(Text(Graphik, namen[i]), QString::fromLatin1(deutschGraphik[i]).replace(QLatin1Char(','), QLatin1Char('.')));
    }
}

TEST_F(Sprachwechsel, HelpItemsCarryTheTutorialAddressOfTheLanguage)
{
    QAction *h1 = Form1->findChild<QAction *>(QStringLiteral("H1"));
    ASSERT_TRUE(h1);
    EXPECT_EQ(h1->toolTip(), Sprachtext(521) + QStringLiteral("/index.html"));
    // The comparison above would also hold if text 521 were empty, so the start of the address is
    // checked as well.
    EXPECT_TRUE(h1->toolTip().startsWith(QStringLiteral("https://")));
    Form1->english1Click(Form1);
    // Shows that the text table has really changed; otherwise the next line would just compare the
    // German address again.
    EXPECT_EQ(Sprachtext(2), QStringLiteral("english"));
    EXPECT_EQ(h1->toolTip(), Sprachtext(521) + QStringLiteral("/index.html"));
}

TEST_F(Sprachwechsel, DataSetTextsTakeTheNewSeparatorOnce)
{
    // Builds a point from its two input strings only; the other members keep their defaults.
    const auto punkt = [](const char *x, const char *y) {
        TPunkte p;
        p.xStr = QString::fromUtf8(x);
        p.yStr = QString::fromUtf8(y);
        return p;
    };
    Datensaetze[0].Punkt = {punkt("0,5", "0,5"), punkt("1,5", "2,5"), punkt("1,5,2", "")};  // index 0 is not used
    Datensaetze[3].Punkt = {punkt("", ""), punkt("7,25", "-1,5")};
    // A reference, not a copy, so the checks after each switch see the converted strings.
    const TPunkteDynArray &daten = Datensaetze[0].Punkt;
    Form1->english1Click(Form1);
    EXPECT_EQ(DecimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(daten[1].xStr, QStringLiteral("1.5"));
    EXPECT_EQ(daten[1].yStr, QStringLiteral("2.5"));
    EXPECT_EQ(daten[2].xStr, QStringLiteral("1.5,2"));  // only the first comma
    EXPECT_EQ(daten[2].yStr, QString());
    // The unused point at index 0 is left out of the conversion and keeps its comma.
    EXPECT_EQ(daten[0].xStr, QStringLiteral("0,5"));
    // Data sets after the first are converted too, and a sign before the number does not matter.
    EXPECT_EQ(Datensaetze[3].Punkt[1].xStr, QStringLiteral("7.25"));
    EXPECT_EQ(Datensaetze[3].Punkt[1].yStr, QStringLiteral("-1.5"));
    // The language already shown converts nothing.
    Form1->english1Click(Form1);
    EXPECT_EQ(daten[1].xStr, QStringLiteral("1.5"));
    EXPECT_EQ(daten[1].yStr, QStringLiteral("2.5"));
    // The way back turns the point into a comma again, so the texts return to what was typed.
    Form1->deutsch1Click(Form1);
    EXPECT_EQ(daten[1].xStr, QStringLiteral("1,5"));
    EXPECT_EQ(daten[1].yStr, QStringLiteral("2,5"));
}

TEST_F(Sprachwechsel, ChoiceIsStoredAndMarkedInBothMenus)
{
    for (const char *name : {"deutsch1", "english1", "Altdeutsch1", "Altenglish1", "franzsisch1"})
        ASSERT_TRUE(Form1->findChild<QAction *>(QLatin1String(name))) << name;
    EXPECT_FALSE(Form1->findChild<QAction *>(QStringLiteral("franzsisch1"))->isVisible());
    // Uses the twin in the other menu on purpose: the marks of both menus must follow whichever
    // item was chosen.
    Form1->findChild<QAction *>(QStringLiteral("Altenglish1"))->trigger();
    EXPECT_EQ(Einstellungen.Sprache, 1);
    EXPECT_TRUE(Form1->findChild<QAction *>(QStringLiteral("english1"))->isChecked());
    EXPECT_TRUE(Form1->findChild<QAction *>(QStringLiteral("Altenglish1"))->isChecked());
    EXPECT_FALSE(Form1->findChild<QAction *>(QStringLiteral("deutsch1"))->isChecked());
    EXPECT_EQ(Form1->findChild<QAction *>(QStringLiteral("english1"))->text(), Sprachtext(67));
    // Reads the choice back from the file, since the value in memory says nothing about whether it
    // was stored.
    QFile datei(EinstellungsPfad(EinstellungsDateiName));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(LiesEinstellungen(datei.readAll()).Sprache, 1);
    // SetUp() left the timer running, so finding it stopped means the switch selected the module
    // again.
    EXPECT_TRUE(ModulNeuGewaehlt());
    EXPECT_TRUE(meldungen.empty());
}

// The language never changes the unit of length: without a chosen unit the drawing stays in
// centimetres, as after a start in either language, and a chosen unit stays chosen.
TEST_F(Sprachwechsel, TheUnitOfLengthStaysThroughBothSwitches)
{
    // Masseinheit 0.0 stands for no chosen unit and must show centimetres; 2.0 is the stored value
    // for inch.
    for (const auto &[einheit, zoll] : {std::pair{0.0, false}, std::pair{2.0, true}}) {
        Einstellungen.Masseinheit = einheit;
        Form1->WendeOptionenAn();
        Graphik->show();
        for (const bool englisch : {true, false}) {
            if (englisch)
                Form1->english1Click(Form1);
            else
                Form1->deutsch1Click(Form1);
            // Called directly, so the factor and the unit label are worked out again without
            // waiting for a resize event.
            Graphik->GraphikResize(Graphik);
            EXPECT_EQ(Form1->inch->isChecked(), zoll) << einheit << englisch;
            EXPECT_EQ(Form1->cm->isChecked(), !zoll) << einheit << englisch;
            EXPECT_DOUBLE_EQ(Graphik->zollfaktor, zoll ? 1.27 : 1.0) << einheit << englisch;
            EXPECT_EQ(Graphik->cm3->text(), zoll ? QStringLiteral("1 inch") : QStringLiteral("1 cm"));
            // The stored value must stay as it was; 0.0 may not turn into an explicit choice of
            // centimetres.
            EXPECT_EQ(Einstellungen.Masseinheit, einheit);
        }
    }
}

TEST_F(Sprachwechsel, AnUnwritableSettingsFolderStillCompletesTheSwitch)
{
    // A plain file takes the place of the parent folder. No folder can be created below it, so
    // storing fails whatever rights the user has.
    QFile hindernis(temp.path() + QStringLiteral("/datei"));
    ASSERT_TRUE(hindernis.open(QIODevice::WriteOnly));
    hindernis.close();
    SetzeEinstellungsOrdner(hindernis.fileName() + QStringLiteral("/schulmathe"));
    Form1->english1Click(Form1);
    // ASSERT, because the next lines index the first message. Its texts are compared after the
    // switch and so are expected in English.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, Sprachtext(757));
    EXPECT_EQ(meldungen[0].second, Sprachtext(221));
    // A failed save must not cut the switch short: the module is still selected again and the
    // labels still change.
    EXPECT_TRUE(ModulNeuGewaehlt());
    EXPECT_EQ(Text(Form1, "Label11"), QStringLiteral("0.1"));
    // Every switch that cannot store its choice says so.
    Form1->deutsch1Click(Form1);
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(ModulNeuGewaehlt());
}

} // namespace
