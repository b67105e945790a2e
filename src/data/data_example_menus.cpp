// Where the data examples are loaded from: the page "Beispiele" of the data panel, the menus of
// data and log-plot examples of the main window and the example buttons of the data and
// logistic dialogs. Menus and page are tables; which example an item or button loads is said by
// the example data ("menue", "knopf" lines of resources/examples/*.txt). Captions written here
// are the start captions; the labelling rewrites them from the label lists.
#include "data/data_example_verbs.h"

#include "platform/control_lookup.h"
#include "data/data_dialog.h"
#include "data/data_panel.h"
#include "data/logistic_dialog.h"
#include "functions/example_library.h"
#include "platform/control_kit.h"
#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// One menu entry: an item (with its caption's text-table entries), a heading, a separator or
// a submenu of the entries that follow up to its end.
struct TMenueintrag
{
    // The tables are flat, so nesting is coded by order: the rows between an Unter and the
    // following UnterEnde go into that submenu. Trenner and UnterEnde use neither name nor text,
    // so their rows give just the kind and leave the other members at their empty defaults.
    enum Art { Eintrag, Kopf, Trenner, Unter, UnterEnde, Hilfe };
    Art art;
    const char *name = "";
    const char *text = ""; // German start caption
    // BaueMenue appends this to a base text, so the value starts with a slash, as in the Galerie2
    // row.
    const char *seite = ""; // Hilfe: the help page below the help base address
};

using E = TMenueintrag;

// The rows appear in the menu in this order. The name becomes the objectName of the item, so the
// same example needs a different name in each menu: the Nernst item is log7x7 here, Log2x7 in the
// second table and Logx7 in the third. The captions can repeat freely.
const TMenueintrag kPopupMenuSpline[] = {
    {E::Kopf, "MenuItem19", "Ausgleichsrechnung"},
    {E::Eintrag, "MenuItem20", "Hookesches Gesetz"},
    {E::Eintrag, "FreierFall3", "Freier Fall"},
    {E::Eintrag, "MenuItem21", "Gesetz von Boyle-Mariotte"},
    {E::Eintrag, "MenuItem22", "Ohmsches Gesetz"},
    {E::Eintrag, "MenuItem23", "Zerfall von Bierschaum"},
    {E::Kopf, "LogistischesWachstum2", "Logistisches Wachstum"},
    {E::Eintrag, "Hefewachstum2", "Hefewachstum"},
    {E::Eintrag, "Kaninchenvermehrung2", "Kaninchenvermehrung"},
    {E::Eintrag, "Bevlkerungswachstum2", "Bevölkerungswachstum"},
    {E::Eintrag, "CoronaCOC2", "Corona COC"},
    {E::Kopf, "MenuItem26", "Splines"},
    {E::Eintrag, "MenuItem29", "Franck-Hertz-Versuch"},
    {E::Eintrag, "itrationskurve2", "Titrationskurve"},
    {E::Eintrag, "MenuItem28", "Stubbi"},
    {E::Eintrag, "MenuItem27", "Schiffsrumpf"},
    {E::Kopf, "h000", "Histogramme"},
    {E::Eintrag, "h001", "Variable Klassenbreite"},
    {E::Eintrag, "h002", "Konstante Klassenbreite"},
    {E::Eintrag, "h003", "Notenspiegel - Variable Klassenbreite"},
    {E::Kopf, "s000", "Säulendiagramme"},
    {E::Eintrag, "s001", "Stabdiagramm"},
    {E::Eintrag, "s002", "Säulendiagramm"},
    {E::Eintrag, "s003", "Gruppiertes Säulendiagramm"},
    {E::Eintrag, "s004", "Überlappendes Säulendiagramm"},
    {E::Eintrag, "s005", "Liniendiagramm"},
    {E::Kopf, "log7x1", "    x-Achse logarithmisch skaliert"},
    {E::Eintrag, "log7x7", "Auswertung: Nernstsche Gleichung"},
    {E::Eintrag, "log7x8", "Daten: Dämpfung  RC-Tiefpass"},
    {E::Hilfe, "Galerie2", "Galerie mit Bode- und Nyquist-Diagramm", "/galerie19.html#bode"},
    {E::Kopf, "log7y1", "  y-Achse logarithmisch skaliert"},
    {E::Eintrag, "log7y4", "Auswertung: Bakterienwachstum"},
    {E::Eintrag, "log7y5", "Auswertung: Induktivität einer Spule"},
    {E::Eintrag, "log7y6", "Daten: Bevölkerungswachstum"},
    {E::Eintrag, "log7y7", "Daten: Logarithmischer Börsenchart"},
    {E::Kopf, "log7xy1", "   Doppelt logarithmische Darstellung"},
    {E::Eintrag, "log7xy4", "Auswertung: Gesetz von Hagen-Poiseuille"},
    {E::Eintrag, "log7xy5", "Auswertung: Freier Fall"},
    {E::Eintrag, "log7xy6", "Auswertung: Einfaches Pendel"},
    {E::Eintrag, "log7xy7", "Daten: Planeten, 3. Keplersche Gesetz"},
};

// This is the menu that opens below the button SpeedButton284 on the examples page. A separator
// row splits a group without starting a new heading.
const TMenueintrag kPopupLog2[] = {
    {E::Kopf, "Log2x1", "  x-Achse logarithmisch skaliert"},
    {E::Eintrag, "Log2x7", "Auswertung: Nernstsche Gleichung"},
    {E::Eintrag, "log2x8", "Daten: Dämpfung  RC-Tiefpass"},
    {E::Hilfe, "Galerie1", "Galerie mit Bode- und Nyquist-Diagramm", "/galerie19.html#bode"},
    {E::Kopf, "log2y1", "y-Achse logarithmisch skaliert"},
    {E::Eintrag, "log2y4", "Auswertung: Bakterienwachstum"},
    {E::Eintrag, "log2y5", "Auswertung: Induktivität einer Spule"},
    {E::Trenner},
    {E::Eintrag, "log2y6", "Daten: Bevölkerungswachstum"},
    {E::Eintrag, "log2y7", "Daten: Logarithmischer Börsenchart"},
    {E::Kopf, "log2xy1", "    Doppelt logarithmische Darstellung"},
    {E::Eintrag, "log2xy4", "Auswertung: Gesetz von Hagen-Poiseuille"},
    {E::Eintrag, "log2xy5", "Auswertung: Freier Fall"},
    {E::Eintrag, "log2xy6", "Auswertung: Einfaches Pendel"},
    {E::Trenner},
    {E::Eintrag, "log2xy7", "Daten: Planeten, 3. Keplersche Gesetz"},
};

// Two submenus stand side by side here. Logx5 opens the first, Logx5a and Logx5b fall into it, and
// UnterEnde leads back to the outer menu, so that Logx6 becomes a neighbour of Logx5. Without that
// row Logx6 would hang inside Logx5.
const TMenueintrag kPopupLog[] = {
    {E::Kopf, "Logx1", "    x-Achse logarithmisch skaliert"},
    {E::Eintrag, "Logx2", "Logarithmusfunktionen"},
    {E::Eintrag, "Logx3", "Formel: f(x) = a∙log(x)+b"},
    {E::Unter, "Logx5", "Funktion: Bode-Diagramm"},
    {E::Eintrag, "Logx5a", "1. Funktion: Amplitudengang Tiefpass"},
    {E::Eintrag, "Logx5b", "2. Funktion: Phasengang Tiefpass"},
    {E::UnterEnde},
    {E::Unter, "Logx6", "Formel: Bode-Diagramm"},
    {E::Eintrag, "Logx6a", "1. Formel: Amplitudengang TP"},
    {E::Eintrag, "Logx6b", "2. Formel: Phasengang TP"},
    {E::UnterEnde},
    {E::Eintrag, "Logx7", "Auswertung: Nernstsche Gleichung"},
    {E::Eintrag, "Logx8", "Daten: Dämpfung  RC-Tiefpass"},
    {E::Kopf, "Logy1", "  y-Achse logarithmisch skaliert"},
    {E::Eintrag, "Logy2", "Exponentialfunktionen"},
    {E::Eintrag, "Logy3", "Formel: f(x) = a∙e^(bx)"},
    {E::Eintrag, "Logy4", "Auswertung: Bakterienwachstum"},
    {E::Eintrag, "Logy5", "Auswertung: Induktivität einer Spule"},
    {E::Eintrag, "Logy6", "Daten: Bevölkerungswachstum"},
    {E::Eintrag, "Logy7", "Daten: Logarithmischer Börsenchart"},
    {E::Kopf, "Logxy1", "   Doppelt logarithmische Darstellung"},
    {E::Eintrag, "Logxy2", "Potenzfunktionen"},
    {E::Eintrag, "Logxy3", "Formel: f(x) = a∙x^r"},
    {E::Eintrag, "Logxy4", "Auswertung: Gesetz von Hagen-Poiseuille"},
    {E::Eintrag, "Logxy5", "Auswertung: Freier Fall"},
    {E::Eintrag, "Logxy6", "Auswertung: Einfaches Pendel"},
    {E::Eintrag, "Logxy7", "Daten: Planeten, 3. Keplersche Gesetz"},
};

// The UnterEnde after log3x6b has to stand before the heading log3y1; otherwise the y-axis and
// double-logarithmic groups would end up in the Bode submenu.
const TMenueintrag kPopupLog3[] = {
    {E::Kopf, "log3x1", "      x-Achse logarithmisch skaliert"},
    {E::Eintrag, "log3x3", "Formel: f(x) = a∙log(x)+b"},
    {E::Unter, "log3x6", "Formel: Bode-Diagramm"},
    {E::Eintrag, "log3x6a", "1. Formel: Amplitudengang TP"},
    {E::Eintrag, "log3x6b", "2. Formel: Phasengang TP"},
    {E::UnterEnde},
    {E::Kopf, "log3y1", "    y-Achse logarithmisch skaliert"},
    {E::Eintrag, "log3y3", "Formel: f(x) = a∙e^(bx)"},
    {E::Kopf, "log3xy1", "      Doppelt logarithmische Darstellung"},
    {E::Eintrag, "log3xy3", "Formel: f(x) = a∙x^r"},
};

// Turns a table into a menu in one pass. The table is taken by reference to the array, so its
// length N comes from the type and new rows need no count to be adjusted.
template <std::size_t N>
QMenu *BaueMenue(TForm1 &f, const char *name, const TMenueintrag (&eintraege)[N])
{
    // The main window is the parent and deletes the menu. A caller may therefore drop the returned
    // pointer and find the menu again later by its objectName, as the two routines that open
    // PopupMenuSpline and PopupLog do.
    auto *menue = new QMenu(&f);
    menue->setObjectName(QLatin1String(name));
    // The menu that receives the next row: the outer one at the start, a submenu between Unter and
    // UnterEnde.
    QMenu *ziel = menue;
    for (const TMenueintrag &e : eintraege) {
        switch (e.art) {
        case E::Trenner:
            ziel->addSeparator();
            break;
        case E::Unter: {
            QMenu *unter = ziel->addMenu(QString::fromUtf8(e.text));
            // The name goes to the action that represents the submenu in its parent, not to the
            // QMenu itself. A search for a name such as Logx5 thus has to look for a QAction, as
            // for the ordinary entries.
            unter->menuAction()->setObjectName(QLatin1String(e.name));
            ziel = unter;
            break;
        }
        case E::UnterEnde:
            // Goes back to the outermost menu, not to the enclosing one, so the tables can nest
            // one level deep. After a submenu inside a submenu the following rows would land at
            // the top. Deeper nesting would need a stack of targets here.
            ziel = menue;
            break;
        case E::Hilfe: {
            // A help page: its address is the item's hint, which the labelling rewrites.
            QAction *a = ziel->addAction(QString::fromUtf8(e.text));
            a->setObjectName(QLatin1String(e.name));
            // Tag 4 keeps help items apart from headings (100) and examples (8).
            a->setProperty("Tag", 4);
            a->setToolTip(Sprachtext(521) + QLatin1String(e.seite));
            // The address is read from the tooltip at the moment of the click, not captured when
            // the menu is built, so a tooltip rewritten in between takes effect. Changing the
            // tooltip to a descriptive hint would break the link.
            QObject::connect(a, &QAction::triggered, a, [a] { OeffneWebAdresse(a->toolTip()); });
            break;
        }
        case E::Kopf:
        case E::Eintrag: {
            // No handler is connected here, neither for headings nor for examples. What identifies
            // the item to other code is the name and the tag set below, so both must be kept when
            // a row is edited.
            QAction *a = ziel->addAction(QString::fromUtf8(e.text));
            a->setObjectName(QLatin1String(e.name));
            // Headings are drawn bold and load nothing (tag 100); example entries carry tag 8.
            a->setProperty("Tag", e.art == E::Kopf ? 100 : 8);
            if (e.art == E::Kopf) {
                // The font is a copy, so the bold setting has no effect until it is handed back to
                // the action.
                QFont fett = a->font();
                fett.setBold(true);
                a->setFont(fett);
            }
            break;
        }
        }
    }
    return menue;
}

// Opens a menu below a button, pressed while the menu is open.
void ZeigeUnter(QWidget *knopf, QMenu *menue)
{
    // The parameter is a plain QWidget, so the cast may give null. The menu still opens then, just
    // without the pressed look.
    auto *taste = qobject_cast<QAbstractButton *>(knopf);
    if (taste)
        taste->setDown(true);
    // exec returns when the menu has closed, which is what keeps the button down for exactly that
    // time. It expects screen coordinates, hence mapToGlobal. The point is the lower edge of the
    // button: with a height of 22 the menu starts 22 pixels below its top and one pixel in from
    // the left.
    menue->exec(knopf->mapToGlobal(QPoint(1, knopf->height())));
    if (taste)
        taste->setDown(false);
}

// The buttons of the page: objectName, caption, place, and for help and encyclopedia buttons
// their page.
struct TSeitenknopf
{
    // The kind chooses the widget as well as the action: Beispiel gives a button from NeuerKnopf,
    // the other three give a QToolButton with its click connected in BaueKnoepfe.
    enum Art { Beispiel, Hilfe, Lexikon, Menue };
    Art art;
    const char *name;
    const char *text;
    QRect platz;
    const char *seite = "";      // help page, or the German encyclopedia article
    const char *seiteEn = "";    // the English encyclopedia article
    // Hidden buttons are created all the same and can be found by name. Button14 and Button20 are
    // both hidden and share the rectangle at (8, 212), so showing both would put one on top of the
    // other.
    bool versteckt = false;
};

using K = TSeitenknopf;

// Physics, chemistry and biology (group GroupBox70).
const TSeitenknopf kPhysikknoepfe[] = {
    {K::Beispiel, "BFreierFall", "Freier Fall", {8, 20, 170, 22}},
    {K::Hilfe, "SpeedButton242", "?", {182, 20, 24, 22}, "/dat4.html"},
    {K::Beispiel, "Button11", "Hookesches Gesetz", {8, 44, 170, 22}},
    {K::Beispiel, "Button12", "Ohmsches Gesetz", {8, 68, 170, 22}},
    {K::Hilfe, "SpeedButton241", "?", {182, 68, 24, 22}, "/dat1.html"},
    {K::Beispiel, "Button15", "Franck-Hertz-Versuch", {8, 92, 170, 22}},
    {K::Hilfe, "SpeedButton243", "?", {182, 92, 24, 22}, "/dat6.html"},
    {K::Beispiel, "Button13", "Schiffsrumpf", {8, 116, 170, 22}},
    {K::Lexikon, "SpeedButton248", "W", {182, 116, 24, 22}, "/wiki/Straklatte", "/wiki/Flat_spline"},
    {K::Beispiel, "Button17", "Titrationskurve", {8, 140, 170, 22}},
    {K::Beispiel, "Button18", "Hefewachstum", {8, 164, 170, 22}},
    {K::Hilfe, "SpeedButton244", "?", {182, 164, 24, 22}, "/dat5.html"},
    {K::Beispiel, "Button19", "Kaninchenvermehrung", {8, 188, 170, 22}},
    {K::Lexikon, "SpeedButton249", "W", {182, 188, 24, 22}, "/wiki/Logistische_Funktion", "/wiki/Logistic_function"},
    {K::Beispiel, "Button14", "Zerfall von Bierschaum", {8, 212, 170, 22}, "", "", true},
    {K::Beispiel, "Button20", "Bevölkerungswachstum", {8, 212, 170, 22}, "", "", true},
};

// Histograms and bar charts (group GroupBox96).
const TSeitenknopf kHistogrammknoepfe[] = {
    {K::Lexikon, "SpeedButton245", "WIKIPEDIA", {130, 18, 90, 20}, "/wiki/Histogramm#Beispiel_f%C3%BCr_ein_Histogramm", "/wiki/Histogram"},
    {K::Beispiel, "hist1", "Konstante Klassenbr.", {8, 40, 170, 22}},
    {K::Hilfe, "SpeedButton251", "?", {182, 40, 24, 22}, "/dat8.html"},
    {K::Beispiel, "hist2", "Variable Klassenbreite", {8, 64, 170, 22}},
    {K::Hilfe, "SpeedButton246", "?", {182, 64, 24, 22}, "/dat9.html"},
    {K::Beispiel, "hist8", "Notenspiegel - Variable Kl.", {8, 88, 170, 22}},
    {K::Beispiel, "hist3", "Stabdiagramm", {8, 134, 170, 22}},
    {K::Beispiel, "hist4", "Säulendiagramm", {8, 158, 170, 22}},
    {K::Hilfe, "SpeedButton247", "?", {182, 158, 24, 22}, "/dat2.html"},
    {K::Beispiel, "hist5", "Gruppiertes Säulend.", {8, 182, 170, 22}},
    {K::Hilfe, "SpeedButton250", "?", {182, 182, 24, 22}, "/dat7.html"},
    {K::Beispiel, "hist6", "Überlappendes Säulend.", {8, 206, 170, 22}},
    {K::Beispiel, "hist7", "Liniendiagramm", {8, 230, 170, 22}},
    {K::Lexikon, "SpeedButton252", "WIKIPEDIA", {182, 230, 84, 22}, "/wiki/S%C3%A4ulendiagramm", "/wiki/Bar_chart"},
};

// Creates the buttons of one table as children of eltern, with places relative to it. Example
// buttons get no click handler here, just their objectName. The menu matters to rows of kind Menue
// alone; tables without such a row pass null.
void BaueKnoepfe(QWidget *eltern, const TSeitenknopf *knoepfe, std::size_t n, QMenu *logmenue)
{
    for (std::size_t i = 0; i < n; ++i) {
        // The table may be a local array of the caller, as logknoepfe and galerie are, so the
        // handlers below must not capture this reference. They capture the button and copies of
        // the texts instead.
        const TSeitenknopf &k = knoepfe[i];
        QAbstractButton *knopf = nullptr;
        if (k.art == K::Beispiel) {
            knopf = NeuerKnopf(eltern, QString::fromUtf8(k.text));
        } else {
            auto *t = new QToolButton(eltern);
            t->setText(QString::fromUtf8(k.text));
            knopf = t;
            if (k.art == K::Hilfe) {
                // The click handler receives nothing but the button, so the page travels with it
                // as a property.
                t->setProperty("Hilfeseite", QLatin1String(k.seite));
                QObject::connect(t, &QToolButton::clicked, t, [t] { HilfeknopfClick(t); });
            } else if (k.art == K::Lexikon) {
                const QString de = QLatin1String(k.seite), en = QLatin1String(k.seiteEn);
                QObject::connect(t, &QToolButton::clicked, t, [t, de, en] {
                    // The language is read at the click, so a button built under one language
                    // opens the article of the language in force later. The address is handed over
                    // in the tooltip and therefore has to be set before the next call.
                    t->setToolTip(Lexikonadresse(Einstellungen.Sprache, de, en));
                    OeffneSpeedButtonHinweis(t);
                    // Clears the tooltip again so that the bare address does not pop up when the
                    // mouse rests on the button.
                    t->setToolTip(QString());
                });
            } else if (k.art == K::Menue && logmenue) {
                // With a null menu the condition above fails and the button is created without any
                // action.
                QObject::connect(t, &QToolButton::clicked, t, [t, logmenue] { ZeigeUnter(t, logmenue); });
            }
        }
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setGeometry(k.platz);
        // The call is needed for visible buttons too: Qt keeps a child hidden that is added to a
        // parent already on screen until it is shown explicitly.
        knopf->setVisible(!k.versteckt);
    }
}

// Runs an example by name from a button outside the main window.
void LadeAusDialog(const char *name, QObject *Sender)
{
    // This runs inside a click handler, and Qt does not support exceptions that leave a slot. A
    // failed example is therefore reported with its name in the log, and the user sees no message
    // from here.
    try {
        LadeBeispiel(QLatin1String(name), Sender);
    } catch (const std::exception &fehler) {
        qWarning("example %s: %s", name, fehler.what());
    }
}

} // namespace

// Language 1 selects the English article, any other value the German one. The paths are appended
// unchanged, so they must begin with a slash and already be percent-encoded where they hold
// umlauts.
QString Lexikonadresse(int sprache, const QString &deutsch, const QString &englisch)
{
    return sprache == 1 ? QStringLiteral("https://en.wikipedia.org") + englisch
                        : QStringLiteral("https://de.wikipedia.org") + deutsch;
}

// Builds the menus first and the page after them, because the button SpeedButton284 needs the
// finished menu PopupLog2. The tab is made visible last, when its content is complete.
void ErzeugeDatenbeispielseite(TForm1 &f)
{
    TDatenpanel &p = GibDatenpanel();
    // GroupBox70 serves as the mark that the page exists, so a repeated call adds neither a second
    // set of buttons nor second menus of the same names. Without the page widget nothing is built,
    // the menus included, and a later call can still do the work.
    if (!p.TabDat4 || GibElementFallsGebaut<QGroupBox>(p.TabDat4, QStringLiteral("GroupBox70")))
        return;
    BaueMenue(f, "PopupMenuSpline", kPopupMenuSpline);
    // The one menu whose pointer is kept, for the log-plot button further down.
    QMenu *log2 = BaueMenue(f, "PopupLog2", kPopupLog2);
    BaueMenue(f, "PopupLog", kPopupLog);
    BaueMenue(f, "PopupLog3", kPopupLog3);

    QWidget *seite = p.TabDat4;
    // The last visible row ends at 188 + 22 = 210, inside the height of 220. The two hidden
    // buttons at 212 would reach 234, so the box and everything below it would have to move if
    // they were to be shown.
    auto *physik = NeuesElement<QGroupBox>(seite, QStringLiteral("GroupBox70"), QRect(4, 4, 272, 220), QString::fromUtf8(" Beispiele aus Physik, Chemie und Biologie "));
    BaueKnoepfe(physik, kPhysikknoepfe, std::size(kPhysikknoepfe), nullptr);

    NeuesElement<QLabel>(seite, "LabelLogSkalierung", {10, 230, 168, 18}, "Logarithmische Skalierung");
    const TSeitenknopf logknoepfe[] = {
        {K::Lexikon, "SpeedButton283", "WIKIPEDIA", {182, 228, 84, 20}, "/wiki/Logarithmische_Darstellung", "/wiki/Logarithmic_scale"},
        {K::Menue, "SpeedButton284", "Beispiele Log-Plots", {8, 250, 170, 22}},
    };
    // These two buttons lie directly on the page, not in a group, so their places count from the
    // corner of the page.
    BaueKnoepfe(seite, logknoepfe, std::size(logknoepfe), log2);

    // The vertical places on the page are fixed numbers that build on one another: the log-plot
    // button ends at 250 + 22 = 272, this box runs from 278 to 540 and the gallery button follows
    // at 546. A change of one height means shifting all that lies below.
    auto *histo = NeuesElement<QGroupBox>(seite, QStringLiteral("GroupBox96"), QRect(4, 278, 272, 262), QString::fromUtf8(" Histogramme und Säulendia. "));
    NeuesElement<QLabel>(histo, "Label298", {10, 20, 110, 18}, "Histogramme");
    NeuesElement<QLabel>(histo, "Label299", {10, 114, 250, 18}, "Säulendiagramme");
    BaueKnoepfe(histo, kHistogrammknoepfe, std::size(kHistogrammknoepfe), nullptr);

    const TSeitenknopf galerie[] = {{K::Hilfe, "SpeedButton254", "Galerie", {8, 546, 100, 22}, "/galerie14.html"}};
    BaueKnoepfe(seite, galerie, 1, nullptr);
    // "Zeige Daten an": hidden, no code reads it.
    auto *zeige = new QCheckBox(QStringLiteral("Zeige Daten an"), seite);
    zeige->setObjectName(QStringLiteral("CheckBox65"));
    zeige->hide();

    // The examples page is shown now that it has its examples.
    SetzeReiterSichtbar(f.PageControl2, 3, true);
    // The page widget carries the visible state as a property as well, so both must be changed
    // together.
    p.TabDat4->setProperty("TabVisible", true);

}

// Looks the menu up by name at each call, as no pointer to it is stored. If the lookup gives null,
// the click does nothing.
void ZeigeDatenbeispielmenue(QToolButton *knopf)
{
    if (QMenu *menue = GibElement<QMenu>(Form1, QStringLiteral("PopupMenuSpline")))
        ZeigeUnter(knopf, menue);
}

// Opens PopupLog, the longer menu with functions, formulas and the Bode submenus, and not
// PopupLog2, which belongs to the examples page.
void ZeigeLogBeispielmenue(QWidget *knopf)
{
    if (QMenu *menue = GibElement<QMenu>(Form1, QStringLiteral("PopupLog")))
        ZeigeUnter(knopf, menue);
}

// Meant for one call per dialog: connections to lambdas are not recognised as duplicates, so a
// second call would load the example twice at each click.
void VerbindeLogistikbeispiele(TLogiDlg &d)
{
    const std::pair<QPushButton *, const char *> knoepfe[] = {
        {d.Button18, "Hefewachstum1Click"},
        {d.Button19, "Kaninchenvermehrung1Click"},
        {d.Button20, "Bevlkerungswachstum1Click"},
        {d.Button21, "CoronaCOC1Click"},
    };
    for (const auto &[knopf, beispiel] : knoepfe) {
        // A button is shown only after its example has been found; a missing button or example is
        // skipped, and the visibility of that button stays as it was.
        if (!knopf || !GibBeispiel(QLatin1String(beispiel)))
            continue;
        // The init captures make plain copies, since C++17 does not let a lambda capture
        // structured bindings directly. Copying the name pointer is enough, because it points to a
        // string literal that outlives the local array. The button is also the context object, so
        // the connection ends with it.
        QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf = knopf, beispiel = beispiel] { LadeAusDialog(beispiel, knopf); });
        knopf->show();
    }
}
