// The whole program started in German, switched to English and back: a walk over every module,
// page, window, dialog and menu finds no shown text of the other language, every item of the
// label lists reaches exactly one control of its own window, and Qt's own dialogs, the
// shortcut texts and the number texts follow the switch.
#include "app/service_installer.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "platform/core/numbers.h"
#include "platform/control_lookup.h"
#include "platform/fonts.h"
#include "shell/confirm_dialogs.h"
#include "document/module_numbers.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"
#include "shell/control_texts.h"
#include "shell/form_labelling.h"
#include "shell/label_list.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/start_state.h"
#include "shell/text_table.h"
#include "stochastics/page_switch.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "data/data_dialog.h"
#include "data/logistic_dialog.h"
#include "data/spline_settings_dialog.h"
#include "export/print_job.h"
#include "stochastics/delete_question.h"
#include "stochastics/designer_twin.h"
#include "stochastics/tree_tips.h"
#include "stochastics/urn_page.h"
#include "support/control_look.h"
#include "dialog_picture.h"

#include "space/space_functions.h"
#include "space/space_presets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace {

// The core of a shown text as the lists hold it: without the blanks round a group caption, the
// ':' after a label and the '&' of a mnemonic.
QString Kern(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The texts of the language `sprache` that the other language writes differently: its entries
// whose entry in the other list differs and the literals the label lists give for it alone,
// leaving out what the other language holds anywhere (a word both languages use) and the
// list's comments, numbers and single letters.
QSet<QString> EigeneTexte(int sprache)
{
    const QStringList deutsch = LiesSprachliste(0), englisch = LiesSprachliste(1);
    const QStringList &eigen = sprache == 0 ? deutsch : englisch;
    const QStringList &ander = sprache == 0 ? englisch : deutsch;
    QSet<QString> anderswo;
    for (const QString &t : ander)
        anderswo << Kern(t);
    // Names of the term language on keys, the same in both languages.
    for (const char *name : {"Gauss"})
        anderswo << QLatin1String(name);
    // The captions the label lists give in each language as literals ("if Sprache=0: ..."):
    // those of the language, unless the other language writes the same.
    const auto literale = [](bool deutsch) {
        QSet<QString> texte;
        for (const TLabelListe &liste : GibLabelListen())
            for (const TLabelZeile &z : liste.zeilen) {
                if (z.bedingungen.size() != 1 || z.bedingungen[0].art != TLabelBedingung::Zustand
                    || z.bedingungen[0].name != QLatin1String("Sprache") || z.bedingungen[0].werte != QList<long long>{0}
                    || z.bedingungen[0].nicht == deutsch)
                    continue;
                for (const TLabelWert &wert : z.werte) {
                    QString text;
                    bool woertlich = true;
                    for (const TLabelStueck &stueck : wert) {
                        woertlich &= stueck.art == TLabelStueck::Text;
                        text += stueck.text;
                    }
                    if (woertlich)
                        texte << Kern(text);
                }
            }
        return texte;
    };
    const QSet<QString> eigeneLiterale = literale(sprache == 0), andereLiterale = literale(sprache != 0);
    for (const QString &k : andereLiterale)
        anderswo << k;
    QSet<QString> texte;
    for (const QString &k : eigeneLiterale)
        if (k.size() >= 3 && !anderswo.contains(k))
            texte << k;
    for (int i = 11; i < std::min(eigen.size(), ander.size()); ++i) {
        const QString k = Kern(eigen[i]);
        if (eigen[i] == ander[i] || k.size() < 3 || k.startsWith(QLatin1String("//")) || anderswo.contains(k))
            continue;
        bool zahl = false;
        k.toDouble(&zahl);
        if (!zahl)
            texte << k;
    }
    return texte;
}

// A control's shown texts: caption, hint (both halves), tabs and items.
QStringList TexteVon(const QObject *o)
{
    // What the user types or the program computes into an edit is no caption.
    const bool eingabe = qobject_cast<const QLineEdit *>(o) || qobject_cast<const QAbstractSpinBox *>(o)
                         || qobject_cast<const QPlainTextEdit *>(o) || qobject_cast<const QTextEdit *>(o);
    QStringList texte;
    if (!eingabe)
        texte << GibSichtbarenText(o);
    for (const QString &hinweis : GibHinweisText(o).split(QLatin1Char('|')))
        texte << QStringLiteral("hint ") + hinweis;
    if (auto *leiste = qobject_cast<const QTabBar *>(o))
        for (int i = 0; i < leiste->count(); ++i)
            if (leiste->isTabVisible(i))
                texte << leiste->tabText(i);
    if (auto *combo = qobject_cast<const QComboBox *>(o))
        for (int i = 0; i < combo->count(); ++i)
            texte << combo->itemText(i);
    return texte;
}

// Whether an action shows: visible and standing in a menu or on a button.
bool ZeigtSich(const QAction *a)
{
    if (!a->isVisible() || a->isSeparator())
        return false;
    for (const QObject *o : a->associatedObjects())
        if (qobject_cast<const QWidget *>(o))
            return true;
    return false;
}

// Every shown text of `fenster` (its child windows are looked at on their own) that is one of
// `fremd`, as "where: control: text".
void SammleFremdes(QWidget *fenster, const QString &wo, const QSet<QString> &fremd, QStringList &funde)
{
    const auto pruefe = [&](const QObject *o, const QStringList &texte) {
        for (const QString &t : texte)
            if (fremd.contains(Kern(t.startsWith(QLatin1String("hint ")) ? t.mid(5) : t)))
                funde << wo + QStringLiteral(": ") + o->objectName() + QStringLiteral(": \"") + t + QLatin1Char('"');
    };
    pruefe(fenster, {fenster->windowTitle()});
    for (QObject *o : fenster->findChildren<QObject *>()) {
        if (o->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto *w = qobject_cast<QWidget *>(o)) {
            if (w->window() != fenster && !qobject_cast<QMenu *>(w->window()))
                continue;
            if (!qobject_cast<QMenu *>(w) && !w->isVisibleTo(fenster))
                continue;
            pruefe(o, TexteVon(o));
        } else if (auto *a = qobject_cast<QAction *>(o)) {
            if (ZeigtSich(a))
                pruefe(o, {a->text(), a->toolTip(), a->statusTip()});
        }
    }
}

// Every tab bar of the window that shows, each tab in turn selected and `schritt` run, then the
// first selection again.
void JedeSeite(QWidget *fenster, const std::function<void(const QString &)> &schritt)
{
    schritt(QString());
    for (QTabBar *leiste : fenster->findChildren<QTabBar *>()) {
        if (leiste->window() != fenster || !leiste->isVisibleTo(fenster) || leiste->count() < 2)
            continue;
        const int vorher = leiste->currentIndex();
        for (int i = 0; i < leiste->count(); ++i)
            if (i != vorher && leiste->isTabVisible(i) && leiste->isTabEnabled(i)) {
                leiste->setCurrentIndex(i);
                schritt(leiste->objectName() + QStringLiteral(" tab ") + QString::number(i));
            }
        leiste->setCurrentIndex(vorher);
    }
}

// Items of the lists that no control takes, grouped with their reasons (tests/app/data): one
// entry per alternative of a line's pattern, so that an entry a control now takes shows.
struct TErlaubt
{
    QString fenster;
    QString muster;
    QRegularExpression ziel;
    QString grund;
};

// The alternatives of a pattern "(a|b|c)" (or the pattern itself): split at the '|' outside
// any inner group, escapes kept.
QStringList Alternativen(const QString &muster)
{
    QString innen = muster;
    int tiefe = 0;
    bool ganz = muster.startsWith(QLatin1Char('(')) && muster.endsWith(QLatin1Char(')'));
    for (int i = 0; ganz && i < muster.size(); ++i) {
        if (muster[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        tiefe += muster[i] == QLatin1Char('(') ? 1 : muster[i] == QLatin1Char(')') ? -1 : 0;
        if (tiefe == 0 && i + 1 < muster.size())
            ganz = false;
    }
    if (ganz)
        innen = muster.mid(1, muster.size() - 2);
    QStringList teile{QString()};
    tiefe = 0;
    for (int i = 0; i < innen.size(); ++i) {
        const QChar c = innen[i];
        if (c == QLatin1Char('\\') && i + 1 < innen.size()) {
            teile.last() += c;
            teile.last() += innen[++i];
            continue;
        }
        tiefe += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c == QLatin1Char('|') && tiefe == 0)
            teile << QString();
        else
            teile.last() += c;
    }
    return teile;
}

QList<TErlaubt> ErlaubteLuecken()
{
    QList<TErlaubt> liste;
    QFile datei(QStringLiteral(SCHULMATHE_TEST_DATA "/label_items_without_control.txt"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return liste;
    QTextStream ein(&datei);
    QString grund;
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine().trimmed();
        if (zeile.startsWith(QLatin1String("## "))) {
            grund = zeile.mid(3);
            continue;
        }
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QString fenster = zeile.section(QLatin1Char(' '), 0, 0);
        for (const QString &muster : Alternativen(zeile.section(QLatin1Char(' '), 1)))
            liste << TErlaubt{fenster, muster, QRegularExpression(QRegularExpression::anchoredPattern(muster)), grund};
    }
    return liste;
}

TEST(ErlaubteLueckenListe, SplitsALineIntoItsAlternatives)
{
    EXPECT_EQ(Alternativen(QStringLiteral("(a|b\\|c|\\(x\\ y\\))")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b\\|c"), QStringLiteral("\\(x\\ y\\)")}));
    EXPECT_EQ(Alternativen(QStringLiteral("call\\ X")), QStringList{QStringLiteral("call\\ X")});
    EXPECT_EQ(Alternativen(QStringLiteral("(a)(b|c)")), QStringList{QStringLiteral("(a)(b|c)")});
    EXPECT_EQ(Alternativen(QStringLiteral("(a|(b|c))")), (QStringList{QStringLiteral("a"), QStringLiteral("(b|c)")}));
}

class Sprachgang : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        LoadApplicationFonts();
        dienste = Dienste();
        InstalliereDienste();
        vorherDokument = Dokument;
        vorherEinstellungen = Einstellungen;
        SetzeEinstellungsOrdner(ordner.path());
        SetzeInfoAnzeige([](const QString &, const QString &) {});
        frage = StelleResetFrage;
        StelleResetFrage = [](const QString &) { return ModalNein; };
        zuruecksetzen = FrageZuruecksetzen;
        FrageZuruecksetzen = [](const QString &) { return false; };
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        Modusnummer = 1;
        LoescheFehlgriffe();
        // As the program starts: every form in order, the last one completes the start (German,
        // without a settings file).
        ErzeugeFormulare({});
        ASSERT_TRUE(Form1);
        ASSERT_TRUE(Graphik);
    }
    void TearDown() override
    {
        if (Form1 && Einstellungen.Sprache != 0)
            Form1->deutsch1Click(Form1);
        GibFormulareFrei();
        SetzeFunktionenFrisch();
        SetzeDateidialogeZurueck();
        SetzeDruckerwahlZurueck();
        StelleResetFrage = frage;
        FrageZuruecksetzen = zuruecksetzen;
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        Dokument = vorherDokument;
        Einstellungen = vorherEinstellungen;
        WaehleSprache(0);
        SetDecimalSeparator(QLatin1Char(','));
        Dienste() = dienste;
    }

    void Modul(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }

    // Every module with the pages of both windows, the stochastics pages, every other form
    // with its pages, every menu opened: `schritt` runs at each stop.
    void Gang(const std::function<void(QWidget *, const QString &)> &schritt)
    {
        // The windows the modules build on first use.
        GibSplineDlg();
        GibSplineForm();
        GibLogiDlg();
        GibFrageDlg();
        GibUebernahmeDlg();
        GibBaumDesigner();
        GibTippsBaumDlg();
        for (int modul = 0; modul <= 6; ++modul) {
            Modul(modul);
            const QString wo = QStringLiteral("module %1").arg(modul);
            for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
                JedeSeite(fenster, [&](const QString &seite) { schritt(fenster, wo + QLatin1Char(' ') + seite); });
            auto *stoch = Form1->PageControlStochU1;
            if (stoch && stoch->isVisibleTo(Form1))
                for (int seite = 1; seite <= stoch->count(); ++seite) {
                    const int s = seite % stoch->count();
                    if (!stoch->isTabVisible(s))
                        continue;
                    WaehleStochastikseite(s, nullptr);
                    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
                        schritt(fenster, wo + QStringLiteral(" stochastics page %1").arg(s));
                }
        }
        Modul(0);
        for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge()) {
            QWidget *form = GibFormular(QLatin1String(eintrag.klasse + 1));
            if (!form || form == Form1 || form == Graphik || !form->isWindow())
                continue;
            const bool sichtbar = form->isVisible();
            form->show();
            JedeSeite(form, [&](const QString &seite) { schritt(form, QLatin1String(eintrag.klasse) + QLatin1Char(' ') + seite); });
            if (!sichtbar)
                form->hide();
        }
        // The menus build their items when they open (the example menus among them).
        for (QWidget *fenster : QApplication::topLevelWidgets())
            for (QMenu *menue : fenster->findChildren<QMenu *>())
                QMetaObject::invokeMethod(menue, "aboutToShow");
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            schritt(fenster, QStringLiteral("menus"));
    }

    // The shown texts of the other language, over the whole walk.
    QStringList Fremdes(int sprache)
    {
        const QSet<QString> fremd = EigeneTexte(1 - sprache);
        QStringList funde;
        Gang([&](QWidget *fenster, const QString &wo) {
            SammleFremdes(fenster, fenster->objectName() + QStringLiteral(", ") + wo, fremd, funde);
        });
        funde.removeDuplicates();
        return funde;
    }

    QTemporaryDir ordner;
    TDienste dienste;
    TDokument vorherDokument;
    TEinstellungen vorherEinstellungen;
    std::function<int(const QString &)> frage;
    std::function<bool(const QString &)> zuruecksetzen;
};

TEST_F(Sprachgang, NoShownTextOfTheOtherLanguageAndEveryLabelItemReachesOneControl)
{
    // The first walk builds every panel and page in German, as a user does before switching.
    const QStringList start = Fremdes(0);
    EXPECT_TRUE(start.isEmpty()) << start.size() << " English texts after a German start:\n"
                                 << start.join(QLatin1Char('\n')).toStdString();
    Form1->english1Click(Form1);
    const QStringList deutsch = Fremdes(1);
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.size() << " German texts in English:\n"
                                   << deutsch.join(QLatin1Char('\n')).toStdString();

    // The walk has built every window, page and menu: each item of the lists names one control
    // of its own window, and what no control takes is in the list of known gaps.
    const QList<TFehlendesLabelZiel> mehrdeutig = MehrdeutigeLabelZiele();
    QStringList zeilen;
    for (const TFehlendesLabelZiel &m : mehrdeutig)
        zeilen << m.ort + QLatin1Char(' ') + m.fenster + QLatin1Char(' ') + m.ziel;
    EXPECT_TRUE(zeilen.isEmpty()) << zeilen.join(QLatin1Char('\n')).toStdString();

    // ... and every entry of that list is still needed: an entry that no missing item matches
    // names a control that exists now, and goes.
    QList<TErlaubt> erlaubt = ErlaubteLuecken();
    QList<bool> gebraucht(erlaubt.size(), false);
    QStringList unerwartet;
    for (const TFehlendesLabelZiel &f : FehlendeLabelZiele()) {
        bool bekannt = false;
        for (int i = 0; i < erlaubt.size(); ++i) {
            const TErlaubt &e = erlaubt[i];
            if ((e.fenster == QLatin1String("*") || e.fenster == f.fenster) && e.ziel.match(f.ziel).hasMatch())
                bekannt = gebraucht[i] = true;
        }
        if (!bekannt)
            unerwartet << f.ort + QLatin1Char(' ') + f.fenster + QLatin1Char(' ') + f.ziel;
    }
    EXPECT_TRUE(unerwartet.isEmpty()) << unerwartet.size() << " label items without control:\n"
                                      << unerwartet.join(QLatin1Char('\n')).toStdString();
    QStringList veraltet;
    for (int i = 0; i < erlaubt.size(); ++i)
        if (!gebraucht[i])
            veraltet << erlaubt[i].fenster + QLatin1Char(' ') + erlaubt[i].muster;
    EXPECT_TRUE(veraltet.isEmpty()) << veraltet.size() << " allowed entries that a control takes now:\n"
                                    << veraltet.join(QLatin1Char('\n')).toStdString();

    Form1->deutsch1Click(Form1);
    const QStringList englisch = Fremdes(0);
    EXPECT_TRUE(englisch.isEmpty()) << englisch.size() << " English texts in German:\n"
                                    << englisch.join(QLatin1Char('\n')).toStdString();
}

// One caption of a control: entries and literals joined, as the lists write them.
struct TErwartet
{
    const char *fenster;
    const char *name;
    std::initializer_list<std::variant<int, const char *>> teile;
};

QString Text(const TErwartet &e)
{
    QString text;
    for (const auto &teil : e.teile)
        text += std::holds_alternative<int>(teil) ? Sprachtext(std::get<int>(teil))
                                                  : QString::fromUtf8(std::get<const char *>(teil));
    return text;
}

// The label dialog's axis page and the stochastics settings dialog show the captions of their
// own items in both languages, not those of the main or graph window's controls of the same
// names, and the axis page's own texts ("10", "Dekade") stay theirs.
TEST_F(Sprachgang, TheAxisPageAndTheStochasticsSettingsShowTheirOwnCaptions)
{
    static const TErwartet kTabelle[] = {
        {"BeschriftungDlg", "sichtx", {1793}},
        {"BeschriftungDlg", "sichty", {1793}},
        {"BeschriftungDlg", "Stopxcheck", {1794}},
        {"BeschriftungDlg", "StrichexCheck", {1795}},
        {"BeschriftungDlg", "GroupBox1", {" ", 56, " "}},
        {"BeschriftungDlg", "GroupBox6", {" ", 1794, " "}},
        {"BeschriftungDlg", "SpeedButton41", {727}},
        {"BeschriftungDlg", "SpeedButton42", {728}},
        {"BeschriftungDlg", "SpeedButton73", {2111}},
        {"BeschriftungDlg", "SpeedButton74", {2110}},
        {"BeschriftungDlg", "SpeedButton20", {726}},
        {"BeschriftungDlg", "SpeedButton21", {729}},
        {"BeschriftungDlg", "CheckBox19", {816}},
        {"BeschriftungDlg", "CheckBox23", {1397, " 0"}},
        {"BeschriftungDlg", "Label1", {1351}},
        {"BeschriftungDlg", "Label15", {1351}},
        {"BeschriftungDlg", "Label20", {1118}},
        {"BeschriftungDlg", "Label4", {1119}},
        {"BeschriftungDlg", "Label5", {1120}},
        {"BeschriftungDlg", "Label6", {1121}},
        {"BeschriftungDlg", "Label7", {1122}},
        {"BeschriftungDlg", "Label9", {"cm"}},
        {"BeschriftungDlg", "cblogx", {2087}},
        {"BeschriftungDlg", "LabelZehnx", {"10  "}},
        {"BeschriftungDlg", "Label17", {2099}},
        {"BeschriftungDlg", "Label19", {2105}},
        {"BeschriftungDlg", "Label18", {2100}},
        {"BeschriftungDlg", "Label23", {2104}},
        {"BeschriftungDlg", "Label2", {1116}},
        {"BeschriftungDlg", "Label13", {1096}},
        {"BeschriftungDlg", "Label26a", {1116}},
        {"BeschriftungDlg", "Label27a", {1096}},
        {"BeschriftungDlg", "GroupBox9", {" ", 1117, " "}},
        {"Stochdlg", "OKBtn", {336}},
        {"Stochdlg", "SpeedButton175", {60}},
        {"Stochdlg", "TabSheet4", {1684}},
        {"Stochdlg", "TabSheet5", {1685}},
        {"Stochdlg", "GroupBox1", {" ", 1677, " "}},
        {"Stochdlg", "SpeedButton1", {942, " I"}},
        {"Stochdlg", "SpeedButton2", {942, " II"}},
        {"Stochdlg", "GroupBox77", {" ", 1672, " "}},
        {"Stochdlg", "SpeedButton201", {1035}},
        {"Stochdlg", "SpeedButton169", {1698}},
        {"Stochdlg", "Label5", {1699}},
        {"Stochdlg", "Label16", {1703}},
        {"Stochdlg", "Label26", {1718}},
        {"Stochdlg", "CheckBox24", {1710}},
        {"Stochdlg", "GroupBox76", {" ", 1722, " "}},
        {"Stochdlg", "GroupBox81", {" ", 1727, " "}},
        {"Stochdlg", "Label267", {1757}},
    };
    for (int sprache : {1, 0}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        else
            Form1->deutsch1Click(Form1);
        EXPECT_EQ(GibFormular(QStringLiteral("Stochdlg"))->windowTitle().toStdString(), Sprachtext(1683).toStdString());
        // The axis page's captions fit their controls and lie on no other control.
        QStringList fehler;
        auto *dialog = GibFormular(QStringLiteral("BeschriftungDlg"));
        if (auto *achsen = dialog->findChild<QWidget *>(QStringLiteral("Panel1")))
            for (QWidget *haelfte : achsen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                PruefeGeschwister(haelfte, QStringLiteral("axis page, language %1").arg(sprache), fehler);
                for (QGroupBox *gruppe : haelfte->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
                    PruefeGeschwister(gruppe, QStringLiteral("axis page, language %1").arg(sprache), fehler);
            }
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        for (const TErwartet &e : kTabelle) {
            QWidget *fenster = GibFormular(QLatin1String(e.fenster));
            ASSERT_TRUE(fenster) << e.fenster;
            const QList<QWidget *> gefunden = fenster->findChildren<QWidget *>(QLatin1String(e.name));
            ASSERT_EQ(gefunden.size(), 1) << e.fenster << '.' << e.name;
            EXPECT_EQ(GibSichtbarenText(gefunden.first()).toStdString(), Text(e).toStdString())
                << e.fenster << '.' << e.name << " in language " << sprache;
        }
    }
}

// After a switch to English at run time Qt's own dialogs and the shortcut texts of the menus
// speak English, as after a start in English, and back in German after the switch back.
TEST_F(Sprachgang, QtDialogsAndShortcutTextsFollowTheSwitch)
{
    const auto knoepfe = [](const std::function<void()> &oeffne) {
        QStringList texte;
        QTimer::singleShot(0, [&texte] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            for (QAbstractButton *k : dialog->findChildren<QAbstractButton *>())
                if (qobject_cast<QDialogButtonBox *>(k->parent()))
                    texte << k->text().remove(QLatin1Char('&'));
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
        });
        oeffne();
        return texte;
    };
    const auto oeffneDatei = [] { (void)WaehleOeffnendatei(Form1); };
    const auto drucke = [] {
        QPrinter drucker;
        SetzeDruckerwahlZurueck();
        (void)WaehleDrucker(drucker);
    };
    const QString speichern = Form1->Speichern1->shortcut().toString(QKeySequence::NativeText);
    EXPECT_TRUE(speichern.startsWith(QLatin1String("Strg"))) << speichern.toStdString();
    EXPECT_TRUE(knoepfe(oeffneDatei).contains(QStringLiteral("Abbrechen")));

    Form1->english1Click(Form1);
    EXPECT_EQ(Form1->Speichern1->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+S"));
    const QStringList datei = knoepfe(oeffneDatei);
    EXPECT_TRUE(datei.contains(QStringLiteral("Cancel"))) << datei.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(datei.contains(QStringLiteral("Open"))) << datei.join(QLatin1Char(',')).toStdString();
    const QStringList druck = knoepfe(drucke);
    EXPECT_TRUE(druck.contains(QStringLiteral("Print"))) << druck.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(druck.contains(QStringLiteral("Cancel"))) << druck.join(QLatin1Char(',')).toStdString();

    Form1->deutsch1Click(Form1);
    EXPECT_EQ(Form1->Speichern1->shortcut().toString(QKeySequence::NativeText), speichern);
    EXPECT_TRUE(knoepfe(drucke).contains(QStringLiteral("Abbrechen")));
}

// The shown edits of both windows and the stochastics settings that hold a number (or a
// percentage) written with `fremd` as its decimal separator, and the shown result edits that
// hold such a number among text (outside the braces of a set, whose commas part elements).
QStringList ZahlenMitFremdemTrenner(QChar fremd)
{
    const QString trenner = QRegularExpression::escape(QString(fremd));
    const QRegularExpression zahl(QStringLiteral("^-?\\d+") + trenner + QStringLiteral("\\d+( %)?$"));
    const QRegularExpression inText(QStringLiteral("\\d") + trenner + QStringLiteral("\\d"));
    const QRegularExpression menge(QStringLiteral("\\{[^}]*\\}"));
    const auto fremdeZahl = [&](const QLineEdit *e) {
        const QString text = e->text().trimmed();
        if (zahl.match(text).hasMatch())
            return true;
        return e->isReadOnly() && QString(text).remove(menge).contains(inText);
    };
    QStringList funde;
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik),
                             GibFormular(QStringLiteral("Stochdlg"))}) {
        if (!fenster)
            continue;
        for (QLineEdit *e : fenster->findChildren<QLineEdit *>())
            if (e->window() == fenster && e->isVisibleTo(fenster) && fremdeZahl(e))
                funde << fenster->objectName() + QLatin1Char('.') + e->objectName() + QStringLiteral(": ") + e->text();
    }
    return funde;
}

// A switch on a stochastics page keeps the page and writes the numbers of the page's edits and
// results with the new separator at once, in both windows and the settings dialog.
TEST_F(Sprachgang, TheSwitchKeepsTheStochasticsPageAndRewritesItsNumbers)
{
    Modul(mStochastik);
    QWidget *einstellungen = GibFormular(QStringLiteral("Stochdlg"));
    ASSERT_TRUE(einstellungen);
    einstellungen->show();
    auto *seiten = Form1->PageControlStochU1;
    for (int seite = 0; seite < seiten->count(); ++seite) {
        if (!seiten->isTabVisible(seite))
            continue;
        WaehleStochastikseite(seite, nullptr);
        const QStringList vorher = ZahlenMitFremdemTrenner(QLatin1Char('.'));
        EXPECT_TRUE(vorher.isEmpty()) << "page " << seite << ":\n" << vorher.join(QLatin1Char('\n')).toStdString();
        Form1->english1Click(Form1);
        EXPECT_EQ(seiten->currentIndex(), seite);
        EXPECT_EQ(Form1->TabSet1->currentIndex(), int(mStochastik));
        const QStringList englisch = ZahlenMitFremdemTrenner(QLatin1Char(','));
        EXPECT_TRUE(englisch.isEmpty()) << "page " << seite << ":\n" << englisch.join(QLatin1Char('\n')).toStdString();
        Form1->deutsch1Click(Form1);
        EXPECT_EQ(seiten->currentIndex(), seite);
        const QStringList deutsch = ZahlenMitFremdemTrenner(QLatin1Char('.'));
        EXPECT_TRUE(deutsch.isEmpty()) << "page " << seite << ":\n" << deutsch.join(QLatin1Char('\n')).toStdString();
    }
}

// A result that holds a number among text, the critical factor "(-0,25)" of a left-tailed
// approximated test at a level above 50 %, takes the new separator in its number; the regions,
// whose braces part their elements by commas, stay as they are.
TEST_F(Sprachgang, AResultWithTextTakesTheSeparatorInItsNumberOnly)
{
    Modul(mStochastik);
    WaehleStochastikseite(4, nullptr);
    auto *verfahren = Form1->PanelStoch->findChild<QTabBar *>(QStringLiteral("TabSet6"));
    auto *links = Form1->PanelStoch->findChild<QRadioButton *>(QStringLiteral("RadioButton4"));
    auto *niveau = Form1->PanelStoch->findChild<QLineEdit *>(QStringLiteral("Edit64"));
    auto *faktor = Form1->PanelStoch->findChild<QLineEdit *>(QStringLiteral("Edit65"));
    auto *bereich = Form1->PanelStoch->findChild<QLineEdit *>(QStringLiteral("Edit93"));
    ASSERT_TRUE(verfahren && links && niveau && faktor && bereich);
    // The page's starting example (n = 50, p = 0,6), tested with the normal approximation.
    Rufe(Dienste().SetzeZurueckVerteilungsseiten);
    verfahren->setCurrentIndex(1);
    links->click();
    niveau->setText(QStringLiteral("60"));
    ASSERT_TRUE(faktor->text().startsWith(QStringLiteral("(-0,"))) << faktor->text().toStdString();
    const QString deutsch = faktor->text();
    const QString menge = bereich->text();
    ASSERT_TRUE(menge.contains(QLatin1Char('{'))) << menge.toStdString();

    Form1->english1Click(Form1);
    EXPECT_EQ(faktor->text(), QString(deutsch).replace(QLatin1Char(','), QLatin1Char('.')));
    EXPECT_EQ(bereich->text(), menge);
    Form1->deutsch1Click(Form1);
    EXPECT_EQ(faktor->text(), deutsch);
    EXPECT_EQ(bereich->text(), menge);
}

// The graph window's log page stays as it is through a switch: the labels do not bring the grid
// page's buttons and its "mehr ..." back over it.
TEST_F(Sprachgang, TheLogPageKeepsOnlyItsOwnControlsThroughTheSwitch)
{
    Graphik->show();
    auto *leiste = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(leiste);
    ASSERT_GE(leiste->count(), 2);
    leiste->setCurrentIndex(1);
    for (int sprache : {1, 0}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        else
            Form1->deutsch1Click(Form1);
        EXPECT_EQ(leiste->currentIndex(), 1);
        for (const char *name : {"SpeedButton1", "SpeedButton2", "SpeedButton127", "ComboStrich"}) {
            auto *w = Graphik->Troupbox2->findChild<QWidget *>(QLatin1String(name));
            ASSERT_TRUE(w) << name;
            EXPECT_FALSE(w->isVisibleTo(Graphik)) << name << " in language " << sprache;
        }
        for (const char *name : {"Log1", "Log2", "SBLog"}) {
            auto *w = Graphik->Troupbox2->findChild<QWidget *>(QLatin1String(name));
            ASSERT_TRUE(w) << name;
            EXPECT_TRUE(w->isVisibleTo(Graphik)) << name << " in language " << sprache;
        }
        EXPECT_EQ(GibSichtbarenText(Graphik->Troupbox2->findChild<QWidget *>(QStringLiteral("Log2"))).toStdString(),
                  Sprachtext(1796).toStdString());
    }
}

// The tree page's hint how the node menu opens follows the touch mode, also through a switch of
// the language, whose labels give the hint without touch.
TEST_F(Sprachgang, TheTreePagesHintFollowsTheTouchModeThroughTheSwitch)
{
    Modul(2);
    auto *hinweis = Form1->PanelStoch->findChild<QLabel *>(QStringLiteral("Label152"));
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), Sprachtext(1651));
    Form1->Touch1Click(Form1);
    EXPECT_EQ(hinweis->text(), Sprachtext(1868));
    Form1->english1Click(Form1);
    EXPECT_EQ(hinweis->text().toStdString(), "Touch a node in the diagram and keep pressed: menu");
    Form1->Touch1Click(Form1);
    EXPECT_EQ(hinweis->text().toStdString(), "Right click on a node in the diagram: selection menu");
    Modul(0);
}

// The 3D examples' captions that read as the example wrote them follow a switch, as a start in
// the language writes them; a caption the user typed stays.
TEST_F(Sprachgang, TheSpaceExamplesCaptionsFollowTheSwitchButTypedOnesStay)
{
    Modul(1);
    TFunktionSpeicher &flaeche = Raumfunktionen[RaumRecordIndex(raOberflaechen) + 1];
    TFunktionSpeicher &kurve = Raumfunktionen[RaumRecordIndex(raParameter) + 1];
    const QString deutsch = RaumbeispielTitel(13);
    ASSERT_EQ(flaeche.Zustand, deutsch);
    kurve.Zustand = QStringLiteral("Meine Kurve");
    Form1->english1Click(Form1);
    EXPECT_NE(RaumbeispielTitel(13), deutsch);
    EXPECT_EQ(flaeche.Zustand, RaumbeispielTitel(13));
    EXPECT_EQ(Graphik->EditBeschrift3D->text(), flaeche.Zustand);
    EXPECT_EQ(kurve.Zustand, QStringLiteral("Meine Kurve"));
    Form1->deutsch1Click(Form1);
    EXPECT_EQ(flaeche.Zustand, deutsch);
    Modul(0);
}

// The geometry panel's "Beschriftung" button shares its name with a hidden button of the
// function panel built before it: the item of the geometry panel reaches the one it means.
TEST_F(Sprachgang, TheGeometryPanelsLabelButtonTakesItsOwnItem)
{
    Modul(mGeometrie);
    for (int sprache : {1, 0}) {
        if (sprache == 1)
            Form1->english1Click(Form1);
        else
            Form1->deutsch1Click(Form1);
        int gezeigt = 0;
        for (QAbstractButton *k : Form1->findChildren<QAbstractButton *>(QStringLiteral("SpeedButton17")))
            if (k->isVisibleTo(Form1)) {
                ++gezeigt;
                EXPECT_EQ(k->text().toStdString(), Sprachtext(56).toStdString()) << "language " << sprache;
            }
        EXPECT_EQ(gezeigt, 1);
    }
    Modul(mFunktionen);
}

} // namespace

// Every control that the program looks up by name while it starts and while a user walks every
// module, page, window and menu exists: a renamed control fails here instead of leaving its
// caller silently without effect.
TEST_F(Sprachgang, EveryControlLookedUpByNameExists)
{
    Gang([](QWidget *, const QString &) {});
    EXPECT_TRUE(Fehlgriffe().isEmpty()) << Fehlgriffe().join(QLatin1Char('\n')).toStdString();

    // A control renamed: the lookup that needs it is recorded.
    LoescheFehlgriffe();
    QWidget *reiter = Form1->Panel4->findChild<QWidget *>(QStringLiteral("TabControl1"));
    ASSERT_TRUE(reiter);
    reiter->setObjectName(QStringLiteral("TabControl1x"));
    Modul(mFraktale);
    reiter->setObjectName(QStringLiteral("TabControl1"));
    Modul(mFunktionen);
    EXPECT_TRUE(Fehlgriffe().join(QLatin1Char('\n')).contains(QStringLiteral("TabControl1"))) << Fehlgriffe().join(QLatin1Char('\n')).toStdString();
    LoescheFehlgriffe();
}

// A dialog built on its first use after a switch of the language is the dialog a program
// started in that language builds: same title, captions, hints and places, both ways (the
// values its edits show are the document's business).
TEST_F(Sprachgang, DialogsBuiltOnFirstUseAfterASwitchAreThoseOfAProgramStartedInThatLanguage)
{
    const std::pair<const char *, std::function<QWidget *()>> dialoge[] = {
        {"SplineDlg", [] { return static_cast<QWidget *>(&GibSplineDlg()); }},
        {"SplineForm", [] { return static_cast<QWidget *>(&GibSplineForm()); }},
        {"LogiDlg", [] { return static_cast<QWidget *>(&GibLogiDlg()); }},
        {"FrageDlg", [] { return static_cast<QWidget *>(&GibFrageDlg()); }},
        {"UebernahmeDlg", [] { return static_cast<QWidget *>(&GibUebernahmeDlg()); }},
        {"BaumDesigner", [] { return static_cast<QWidget *>(&GibBaumDesigner()); }},
        {"TippsBaumDlg", [] { return static_cast<QWidget *>(&GibTippsBaumDlg()); }},
        {"VieleckDlg", [] { return GibFormular(QStringLiteral("VieleckDlg")); }},
        {"ViereckDlg", [] { return GibFormular(QStringLiteral("ViereckDlg")); }},
        {"DreieckDlg", [] { return GibFormular(QStringLiteral("DreieckDlg")); }},
        {"WinkelDlg", [] { return GibFormular(QStringLiteral("WinkelDlg")); }},
        {"KreisbogenDlg", [] { return GibFormular(QStringLiteral("KreisbogenDlg")); }},
    };
    // The program started afresh in `sprache` (its settings file says so), then switched to
    // `wechsel` when that differs; the pictures of the dialogs built then.
    const auto bilder = [&](int sprache, int wechsel) {
        GibFormulareFrei();
        static const TDokument *const leer = new TDokument();
        Dokument = *leer;
        TEinstellungen gespeichert;
        gespeichert.Sprache = sprache;
        QFile datei(ordner.filePath(QLatin1String(EinstellungsDateiName)));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(SchreibeEinstellungen(gespeichert));
        datei.close();
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        Modusnummer = 1;
        ErzeugeFormulare({});
        EXPECT_EQ(Einstellungen.Sprache, sprache);
        if (wechsel != sprache)
            wechsel == 1 ? Form1->english1Click(Form1) : Form1->deutsch1Click(Form1);
        std::vector<QStringList> ergebnis;
        for (const auto &[name, baue] : dialoge) {
            QWidget *dialog = baue();
            EXPECT_TRUE(dialog) << name;
            ergebnis.push_back(dialog ? Dialogabbild(dialog, false) : QStringList());
        }
        // The fit dialogs' titles name the data set in the language in use.
        const QString fuer = QLatin1Char(' ') + Sprachtext(154) + QStringLiteral(" DatA");
        EXPECT_EQ(GibLogiDlg().windowTitle().toStdString(), (Sprachtext(1926) + fuer).toStdString());
        EXPECT_EQ(GibSplineForm().windowTitle().toStdString(), (Sprachtext(1398) + fuer).toStdString());
        // The logistic examples' buttons carry the examples' short names.
        EXPECT_EQ(GibLogiDlg().Button20->text().toStdString(),
                  Einstellungen.Sprache == 1 ? "Population growth" : "Bevölkerungswachstum");
        EXPECT_EQ(GibLogiDlg().Button21->text().toStdString(), "Corona COC");
        return ergebnis;
    };
    for (const int sprache : {1, 0}) {
        SCOPED_TRACE(sprache == 1 ? "English" : "German");
        const std::vector<QStringList> gewechselt = bilder(1 - sprache, sprache);
        const std::vector<QStringList> gestartet = bilder(sprache, sprache);
        for (std::size_t i = 0; i < std::size(dialoge); ++i) {
            SCOPED_TRACE(dialoge[i].first);
            ASSERT_EQ(gewechselt[i].size(), gestartet[i].size());
            for (qsizetype z = 0; z < gestartet[i].size(); ++z)
                EXPECT_EQ(gewechselt[i][z].toStdString(), gestartet[i][z].toStdString());
        }
    }
    QFile::remove(ordner.filePath(QLatin1String(EinstellungsDateiName)));
}
