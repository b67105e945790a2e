/*
 * Feeds small label lists, written as text, to the reader and the routine that applies them, and
 * checks what arrives in real Qt controls. A fixture builds a form, gives its controls the object
 * names the lists use and registers it; a list names the form with a leading T, so "TForm2"
 * reaches "Form2". Conditions in a list read named states, which a test can replace by a callback.
 * States and routines are kept outside the fixtures, so whoever sets one takes it away again with
 * nullptr. A second fixture checks a group of example buttons, and the last tests check the
 * built-in states and the program's own lists.
 */
#include "document/document_globals.h"
#include "shell/control_texts.h"
#include "shell/form_labelling.h"
#include "shell/program_start.h"
#include "shell_test_fixture.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <memory>

namespace {

// A stand-in for the value-table window "TForm2" with one control of every kind the lists
// write.
class Labelfenster : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        fenster = std::make_unique<QWidget>();
        fenster->setObjectName(QStringLiteral("Form2"));
        label = Neu<QLabel>("Label1");
        gruppe = Neu<QGroupBox>("GroupBox1");
        knopf = Neu<QToolButton>("SpeedButton1");
        combo = Neu<QComboBox>("ComboBox1");
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Neither the first item nor none: clearing and refilling the box would lose this index,
        // so the test can see whether items are replaced in place.
        combo->setCurrentIndex(1);
        tabs = Neu<QTabBar>("TabControl1");
        tabs->addTab(QStringLiteral("x"));
        tabs->addTab(QStringLiteral("y"));
        // The named object is only a container, and the tab bar inside it has no name. A list that
        // writes to TabControl2 has to find the bar through its parent.
        innen = new QTabBar(Neu<QWidget>("TabControl2"));
        innen->addTab(QStringLiteral("x"));
        leiste = Neu<QStatusBar>("StatusBar1");
        // Qt's status bar has no numbered panels; a child label named Panel0 plays the part of
        // "panel 0" in a list.
        auto *panel = new QLabel(leiste);
        panel->setObjectName(QStringLiteral("Panel0"));
        memo = Neu<QPlainTextEdit>("Memo1");
        memo->setPlainText(QStringLiteral("eins\nzwei\ndrei"));
        // An action is no widget, so a search among widgets alone would miss it. It must be
        // checkable, or setChecked in the conditions test would do nothing.
        aktion = new QAction(fenster.get());
        aktion->setObjectName(QStringLiteral("Punkt1"));
        aktion->setCheckable(true);
        radio = Neu<QGroupBox>("RadioGroup1");
        for (const char *name : {"R0", "R1"}) {
            auto *r = new QRadioButton(radio);
            r->setObjectName(QLatin1String(name));
        }
        MeldeFormularAn(QStringLiteral("Form2"), fenster.get());
    }

    void TearDown() override
    {
        // The callback refers to objects of the test body, so it must not outlive the test.
        // Resetting the form then deletes its controls too, and the plain pointers to them are
        // invalid from there on.
        SetzeLabelZustand(QStringLiteral("Modusnummer"), nullptr);
        fenster.reset();
        ShellTest::TearDown();
    }

    // Makes a control as a child of the form, which owns it and deletes it; the name is the one
    // the lists look for.
    template <class T>
    T *Neu(const char *name)
    {
        T *w = new T(fenster.get());
        w->setObjectName(QLatin1String(name));
        return w;
    }

    // Reads a list and applies it only if it has no errors. A failed ASSERT leaves just this
    // helper, so the calling test goes on with its controls unwritten.
    void Wende(const char *liste)
    {
        const TLabelListe gelesen = LiesLabelListe(QString::fromUtf8(liste), QStringLiteral("test.txt"));
        ASSERT_TRUE(gelesen.fehler.isEmpty()) << gelesen.fehler.join(QLatin1Char('\n')).toStdString();
        WendeLabelListeAn(gelesen);
    }

    std::unique_ptr<QWidget> fenster;
    QLabel *label = nullptr;
    QGroupBox *gruppe = nullptr, *radio = nullptr;
    QToolButton *knopf = nullptr;
    QComboBox *combo = nullptr;
    QTabBar *tabs = nullptr, *innen = nullptr;
    QStatusBar *leiste = nullptr;
    QPlainTextEdit *memo = nullptr;
    QAction *aktion = nullptr;
};

TEST_F(Labelfenster, EveryKindOfTextFromTheTable)
{
    // Bare numbers are entries of the text table, quoted parts stand as written. The range 13..14
    // is dealt out over the two names before it: 13 to SpeedButton1, 14 to Punkt1. TabControl1
    // gets three texts for its two tabs, and the third is dropped.
    Wende("[TForm2]\n"
          "caption = 13 + \" - \" + 14\n"
          "Label1 = 657 + LF + CR + 1875\n"
          "GroupBox1 = \" \" + 55 + \" \"\n"
          "SpeedButton1, Punkt1 = 13..14\n"
          "TabControl1 tabs = 13, 14, 15\n"
          "TabControl2 tab 0 = 16\n"
          "ComboBox1 items = 50, 51\n"
          "StatusBar1 panel 0 = \" \" + 657\n"
          "Memo1 lines = 485, 486\n"
          "RadioGroup1 items = 405, 406\n");
    EXPECT_EQ(fenster->windowTitle(), Sprachtext(13) + QStringLiteral(" - ") + Sprachtext(14));
    // LF and CR together give one line break, not two.
    EXPECT_EQ(label->text(), Sprachtext(657) + QLatin1Char('\n') + Sprachtext(1875));
    EXPECT_EQ(gruppe->title(), QLatin1Char(' ') + Sprachtext(55) + QLatin1Char(' '));
    EXPECT_EQ(knopf->text(), Sprachtext(13));
    EXPECT_EQ(aktion->text(), Sprachtext(14));
    // Tabs and items are replaced in place: their number does not change, the selection stays.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), Sprachtext(14));
    EXPECT_EQ(innen->tabText(0), Sprachtext(16));  // a tab control built as a container
    // Two texts meet three items: the first two are replaced and "c" stays. The memo's third line
    // stays in the same way.
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), Sprachtext(51));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("c"));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(GibPanelText(leiste, 0), QLatin1Char(' ') + Sprachtext(657));
    EXPECT_EQ(memo->toPlainText(), Sprachtext(485) + QLatin1Char('\n') + Sprachtext(486) + QStringLiteral("\ndrei"));
    EXPECT_EQ(radio->findChild<QRadioButton *>(QStringLiteral("R1"))->text(), Sprachtext(406));
}

TEST_F(Labelfenster, HintsSplitIntoTooltipStatusTipAndTheWholeText)
{
    // The bars cut the hint into three fields: the text before the first becomes the tooltip, the
    // next one the status tip, and "35" is found only in the whole text. The copy for Label1
    // stands below its source, so it reads a hint that is already written.
    Wende("[TForm2]\n"
          "SpeedButton1 hint = 56 + \" \" + 528 + \"|\" + 266 + \"|35\"\n"
          "Punkt1 hint = 521 + \"/index.html\"\n"
          "Label1 hint = {hint SpeedButton1}\n");
    EXPECT_EQ(knopf->toolTip(), Sprachtext(56) + QLatin1Char(' ') + Sprachtext(528));
    EXPECT_EQ(knopf->statusTip(), Sprachtext(266));
    EXPECT_EQ(GibHinweisText(knopf), knopf->toolTip() + QLatin1Char('|') + Sprachtext(266) + QStringLiteral("|35"));
    // Without a bar the whole hint is the tooltip and the status tip stays empty.
    EXPECT_EQ(aktion->toolTip(), Sprachtext(521) + QStringLiteral("/index.html"));
    EXPECT_TRUE(aktion->statusTip().isEmpty());
    // A copy takes the whole hint of its twin, number field included.
    EXPECT_EQ(GibHinweisText(label), GibHinweisText(knopf));
}

TEST_F(Labelfenster, ConditionsOnStatesAndControls)
{
    // A comma in a condition lists alternatives, so both 7 and 71 would give entry 381. A line
    // whose condition fails writes nothing, which lets several lines name the same control.
    const char *liste = "[TForm2]\n"
                        "if Modusnummer>1000: Label1 = 381\n"
                        "if Modusnummer=7,71: Label1 = 381\n"
                        "if Modusnummer=4 and checked(Punkt1): Label1 = 511\n"
                        "if Modusnummer=4 and not checked(Punkt1): Label1 = 456\n"
                        "if tabcount(TabControl1)=2: SpeedButton1 = 55\n"
                        "if tabcount(TabControl1)=3: SpeedButton1 = 56\n"
                        "if tabindex(TabControl1)=1: GroupBox1 = 57\n";
    const struct {
        int modus;
        bool haken;
        int eintrag;  // 0: the text stays
    } faelle[] = {{1001, false, 381}, {71, false, 381}, {4, true, 511}, {4, false, 456}, {5, false, 0}};
    for (const auto &fall : faelle) {
        // Each case starts from a known text, so a caption left by the case before cannot pass for
        // a new one. Mode 5 meets no condition and keeps "vorher".
        label->setText(QStringLiteral("vorher"));
        aktion->setChecked(fall.haken);
        SetzeLabelZustand(QStringLiteral("Modusnummer"), [&] { return QVariant(fall.modus); });
        Wende(liste);
        EXPECT_EQ(label->text(), fall.eintrag ? Sprachtext(fall.eintrag) : QStringLiteral("vorher")) << fall.modus;
    }
    EXPECT_EQ(knopf->text(), Sprachtext(55));
    // The first tab is the current one until the next line, so tabindex is 0 and the title is not
    // written. Once tab 1 is current, the same list sets entry 57.
    EXPECT_TRUE(gruppe->title().isEmpty());
    tabs->setCurrentIndex(1);
    Wende(liste);
    EXPECT_EQ(gruppe->title(), Sprachtext(57));
}

TEST_F(Labelfenster, NumbersAndNonTextSettings)
{
    SetDecimalSeparator(QLatin1Char(','));
    label->move(10, 20);
    // For left, index and visible the numbers are plain values, not entries of the text table. The
    // label stands at x = 10, so the button goes to 10 + 15 = 25.
    Wende("[TForm2]\n"
          "Label1 = \"0\" + {sep} + \"01\"\n"
          "SpeedButton1 left = {left Label1} + 15\n"
          "ComboBox1 index = 2\n"
          "GroupBox1 visible = 0\n"
          "SpeedButton1 = {tabnum TabControl1 7 1} + \". \" + 391\n");
    EXPECT_EQ(label->text(), QStringLiteral("0,01"));
    EXPECT_EQ(knopf->x(), 25);
    EXPECT_EQ(combo->currentIndex(), 2);
    // The form is never shown here, so isVisible would be false for every control; isHidden tells
    // whether this one was hidden itself.
    EXPECT_TRUE(gruppe->isHidden());
    EXPECT_EQ(knopf->text(), QStringLiteral("1. ") + Sprachtext(391));
    SetDecimalSeparator(QLatin1Char('.'));
    tabs->setCurrentIndex(1);
    Wende("[TForm2]\nLabel1 = \"0\" + {sep} + \"01\"\nSpeedButton1 = {tabnum TabControl1 7 1} + \". \" + 391\n");
    EXPECT_EQ(label->text(), QStringLiteral("0.01"));
    // With the arguments 7 and 1, tab 0 gave 1 and tab 1 gives 8, which fits 7 * index + 1.
    EXPECT_EQ(knopf->text(), QStringLiteral("8. ") + Sprachtext(391));
}

TEST_F(Labelfenster, MissingControlsAndWindowsAreSkipped)
{
    Wende("[TForm2]\nLabelFehlt = 13\nLabel1 = 14\n[TForm34]\nLabel1 = 15\n");
    // The last line of the list belongs to TForm34, which is not registered here. Its Label1 = 15
    // must not fall through to the control of the same name in Form2.
    EXPECT_EQ(label->text(), Sprachtext(14));
    // A copy of a control that does not exist yet is not written.
    Wende("[TForm2]\nLabel1 = {caption LabelFehlt}\nSpeedButton1 hint = {hint TForm34.Label1}\n");
    EXPECT_EQ(label->text(), Sprachtext(14));
    EXPECT_TRUE(knopf->toolTip().isEmpty());
}

// A name that stands for several controls of a window: the item's containers choose, a dialog
// built inside the window keeps its own controls.
TEST_F(Labelfenster, ContainersChooseAmongControlsOfOneNameAndDialogsInsideKeepTheirs)
{
    auto *funktionen = Neu<QWidget>("PanelFunk");
    auto *geometrie = Neu<QWidget>("Panel2");
    auto *reiter = new QWidget(geometrie);
    reiter->setObjectName(QStringLiteral("TabControl6"));
    // The hidden twin comes first, as a panel built earlier does.
    auto *versteckt = new QToolButton(funktionen);
    versteckt->setObjectName(QStringLiteral("SpeedButton17"));
    auto *gemeint = new QToolButton(reiter);
    gemeint->setObjectName(QStringLiteral("SpeedButton17"));
    auto *dialog = new QDialog(fenster.get());
    auto *dialogknopf = new QToolButton(dialog);
    dialogknopf->setObjectName(QStringLiteral("Label1"));
    // With the form's own Label1 gone, only the dialog's button bears that name. A search that
    // went into the dialog would write entry 13 on it.
    label->setParent(nullptr);
    delete label;
    label = nullptr;
    Wende("[TForm2] under Panel2 > TabControl6\nSpeedButton17 = 56\n[TForm2]\nLabel1 = 13\n");
    EXPECT_EQ(gemeint->text(), Sprachtext(56));
    EXPECT_TRUE(versteckt->text().isEmpty());
    // The dialog's control is no control of the window.
    EXPECT_TRUE(dialogknopf->text().isEmpty());
}

TEST_F(Labelfenster, RegisteredRoutinesRunWithTheirForm)
{
    QWidget *erhalten = nullptr;
    int laeufe = 0;
    // The routine receives the widget registered under the name given in the call line. The list
    // also calls an unknown routine, which is neither a reading error nor a reason to stop.
    SetzeLabelRoutine(QStringLiteral("TTest.beschriften"), [&](QWidget *form) {
        erhalten = form;
        ++laeufe;
    });
    Wende("call TTest.beschriften Form2\ncall TUnbekannt.beschriften Form2\n");
    // The lambda refers to local variables, so it is taken off before they go.
    SetzeLabelRoutine(QStringLiteral("TTest.beschriften"), nullptr);
    EXPECT_EQ(erhalten, fenster.get());
    EXPECT_EQ(laeufe, 1);
}

// The four Lyapunov example buttons of the main window's fractal panel and their templates.
class Beispielknoepfe : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("Form1"));
        for (const char *name : {"Bsp1Button", "Bsp2Button", "Bsp3Button", "Bsp4Button"}) {
            auto *knopf = new QToolButton(form.get());
            knopf->setObjectName(QLatin1String(name));
            // A width of 50 matches neither template, so a button that was not resized is noticed.
            knopf->resize(50, 20);
        }
        for (const char *name : {"c1", "c2", "c3", "c4"})
            (new QToolButton(form.get()))->setObjectName(QLatin1String(name));
        // The tests use only the widths of these two: 89 for the narrow buttons, 105 for the wide
        // ones.
        for (const auto &[name, breite] : {std::pair{"ShapeKl", 89}, std::pair{"ShapeGr", 105}}) {
            auto *vorlage = new QWidget(form.get());
            vorlage->setObjectName(QLatin1String(name));
            vorlage->resize(breite, 10);
        }
        MeldeFormularAn(QStringLiteral("Form1"), form.get());
    }

    void TearDown() override
    {
        SetzeLabelZustand(QStringLiteral("LjapunowFormel"), nullptr);
        form.reset();
        ShellTest::TearDown();
    }

    // Puts the formula number behind the state, then has the buttons written. The lambda holds a
    // copy of the number and so stays valid after this returns, until the next call replaces it or
    // TearDown removes it.
    void Formel(int nummer)
    {
        SetzeLabelZustand(QStringLiteral("LjapunowFormel"), [nummer] { return QVariant(nummer); });
        beschriftenBeispielButtons();
    }

    QToolButton *Knopf(const char *name) const { return form->findChild<QToolButton *>(QLatin1String(name)); }

    std::unique_ptr<QWidget> form;
};

TEST_F(Beispielknoepfe, CaptionsAndWidthsFollowTheLyapunovFormula)
{
    Formel(1);
    EXPECT_EQ(Knopf("Bsp1Button")->text(), QStringLiteral("Ziduvu 133"));
    EXPECT_EQ(Knopf("Bsp2Button")->text(), QStringLiteral("Ziduvu 139"));
    EXPECT_EQ(Knopf("Bsp3Button")->text(), QStringLiteral("Ziduvu 138"));
    EXPECT_EQ(Knopf("Bsp4Button")->text(), Sprachtext(1017));
    EXPECT_EQ(Knopf("Bsp1Button")->width(), 105);
    EXPECT_TRUE(Knopf("c3")->isHidden());

    Formel(0);
    EXPECT_EQ(Knopf("Bsp1Button")->text(), Sprachtext(891));
    // The entries do not follow the button numbers: 892 belongs to the third button and 893 to the
    // second.
    EXPECT_EQ(Knopf("Bsp3Button")->text(), Sprachtext(892));
    EXPECT_EQ(Knopf("Bsp2Button")->text(), Sprachtext(893));
    EXPECT_EQ(Knopf("Bsp4Button")->text(), Sprachtext(894));
    EXPECT_EQ(Knopf("Bsp4Button")->width(), 89);
    EXPECT_FALSE(Knopf("c3")->isHidden());

    Formel(3);
    EXPECT_EQ(Knopf("Bsp2Button")->text(), QStringLiteral("Ziduvu 74"));
    EXPECT_EQ(Knopf("Bsp4Button")->text(), Sprachtext(52));

    // An unknown formula leaves everything as it was.
    Formel(4);
    EXPECT_EQ(Knopf("Bsp4Button")->text(), Sprachtext(52));
    // Formula 0 had made the button 89 wide and formula 3 widened it again to 105, so this value
    // and the caption are those of formula 3.
    EXPECT_EQ(Knopf("Bsp4Button")->width(), 105);
}

TEST_F(Beispielknoepfe, ButtonsOfTheSameNamesElsewhereAreLeftAlone)
{
    // Another panel with example buttons of the same names but no "c" buttons, made before the
    // Lyapunov group: a search of the window by name reaches its buttons first.
    auto *andere = new QWidget(form.get());
    // The fixture's eight buttons move in here, while the two width templates stay direct children
    // of the form. The routine therefore has to find buttons and templates at different levels.
    auto *gruppe = new QWidget(form.get());
    for (const char *name : {"Bsp1Button", "Bsp2Button", "Bsp3Button", "Bsp4Button", "c1", "c2", "c3", "c4"})
        form->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly)->setParent(gruppe);
    std::vector<QToolButton *> fremde;
    for (const char *name : {"Bsp1Button", "Bsp2Button", "Bsp3Button", "Bsp4Button"}) {
        auto *knopf = new QToolButton(andere);
        knopf->setObjectName(QLatin1String(name));
        knopf->setText(QStringLiteral("Tirus Formel"));
        // The width 40 is neither a template's nor the fixture's, so any resizing of these buttons
        // would show.
        knopf->setGeometry(4, 14, 40, 15);
        fremde.push_back(knopf);
    }
    // Formula 1 widens the buttons and hides the "c" buttons, formula 0 narrows them and shows the
    // "c" buttons again. Both directions must pass the other panel by.
    for (int formel : {1, 0}) {
        Formel(formel);
        for (QToolButton *knopf : fremde) {
            EXPECT_EQ(knopf->text(), QStringLiteral("Tirus Formel")) << knopf->objectName().toStdString();
            EXPECT_EQ(knopf->width(), 40);
        }
        auto *bsp1 = gruppe->findChild<QToolButton *>(QStringLiteral("Bsp1Button"));
        EXPECT_EQ(bsp1->text(), formel == 1 ? QStringLiteral("Ziduvu 133") : Sprachtext(891));
        EXPECT_EQ(bsp1->width(), formel == 1 ? 105 : 89);
        EXPECT_EQ(gruppe->findChild<QWidget *>(QStringLiteral("c1"))->isHidden(), formel == 1);
    }
}

TEST(Labelzustaende, BuiltInStatesReadTheProgramAndRegistrationsOverrideThem)
{
    // The mode number is saved and put back; the other globals get newly made values at the end.
    // The checks use EXPECT because a failed ASSERT would leave the test before those lines.
    const int altModus = Modusnummer;
    Modusnummer = 43;
    Datei.unbenannt = true;
    Baumdiagramm2.waagerecht = true;
    Einstellungen.Sprache = 2;
    EXPECT_EQ(GibLabelZustand(QStringLiteral("Modusnummer")).toInt(), 43);
    EXPECT_TRUE(GibLabelZustand(QStringLiteral("unbenannt")).toBool());
    EXPECT_TRUE(GibLabelZustand(QStringLiteral("Baum2waagerecht")).toBool());
    EXPECT_EQ(GibLabelZustand(QStringLiteral("Sprache")).toInt(), 2);
    // A state that nobody provides gives an invalid value. Reading it as a number would give 0,
    // which could not be told from a real 0.
    EXPECT_FALSE(GibLabelZustand(QStringLiteral("StochNaeherung")).isValid());
    SetzeLabelZustand(QStringLiteral("Modusnummer"), [] { return QVariant(7); });
    EXPECT_EQ(GibLabelZustand(QStringLiteral("Modusnummer")).toInt(), 7);
    SetzeLabelZustand(QStringLiteral("Modusnummer"), nullptr);
    // Taking the registration off uncovers the built-in state again, which still reads the global.
    EXPECT_EQ(GibLabelZustand(QStringLiteral("Modusnummer")).toInt(), 43);
    Modusnummer = altModus;
    Datei = TDatei();
    Baumdiagramm2 = TBaumDiagramm();
    Einstellungen = TEinstellungen();
}

TEST(Labellisten, EveryLineReadsAndNamesAKnownWindow)
{
    const QStringList fehler = PruefeLabelListen();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    // A list without lines could pass the check above without a message, so the number of lists
    // and their contents are checked as well.
    ASSERT_EQ(GibLabelListen().size(), 5);
    for (const TLabelListe &liste : GibLabelListen())
        EXPECT_FALSE(liste.zeilen.isEmpty());
    // An unknown class gives an empty name, not merely its own name without the T.
    EXPECT_TRUE(LabelFensterName(QStringLiteral("TKeinFenster")).isEmpty());
    EXPECT_EQ(LabelFensterName(QStringLiteral("TUebersicht_Dlg")), QStringLiteral("Uebersicht_Dlg"));
}

} // namespace
