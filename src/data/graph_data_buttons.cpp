/*
 * Builds the row of data buttons in the graph window and opens the data dialog from them. Each of
 * the three page buttons passes its page index to SplineBButt1Click, which places the dialog
 * through DatendialogPlatz, selects the page in dialog and main window, and then shows it. The
 * button below them opens the examples menu.
 */
#include "data/graph_data_buttons.h"

#include "platform/text_fit.h"

#include "platform/control_lookup.h"
#include "data/data_dialog.h"
#include "data/data_example_verbs.h"
#include "platform/control_kit.h"
#include "platform/window_frame.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Seite is the page index given to the dialog, Text the number of the caption in the text table.
struct TDatenknopf
{
    const char *Name;
    int Seite;
    const char *Nummer;
    int Text;
};
// In the order of the dialog's pages as the user works through them.
constexpr TDatenknopf kKnoepfe[] = {
    {"SplineBButt1", 0, "1. ", 1916},
    {"SplineBButt3", 1, "2. ", 1391},
    {"SplineBButt2", 2, "3. ", 1472},
};

} // namespace

void ErzeugeGrafikDatenknoepfe()
{
    // Finding the first button by name means the row was already built, so a second call adds
    // nothing.
    if (!Graphik || !Graphik->PageControl1
        || GibElementFallsGebaut<QToolButton>(Graphik->PageControl1, QStringLiteral("SplineBButt1")))
        return;
    QFrame *rahmen = Graphik->PageControl1;
    // A frame 308 wide gives buttons of 100 at x = 2, 104 and 206, before TeileZeile shares out
    // the row.
    const int breite = (rahmen->width() - 8) / 3;
    int x = 2;
    std::vector<QWidget *> zeile;
    for (const TDatenknopf &k : kKnoepfe) {
        QToolButton *b = NeuesElement<QToolButton>(rahmen, k.Name, {x, 4, breite, 22}, QLatin1String(k.Nummer) + Sprachtext(k.Text));
        b->setToolTip(b->text() + QLatin1Char('|') + Sprachtext(1419));
        const int seite = k.Seite;
        QObject::connect(b, &QToolButton::clicked, b, [seite] { SplineBButt1Click(seite); });
        x += breite + 2;
        zeile.push_back(b);
    }
    // The three share the row by their captions, in one font.
    TeileZeile(zeile);
    QToolButton *beispiele = NeuesElement<QToolButton>(rahmen, "SpeedButton126", {2, 30, breite, 22}, Sprachtext(20));
    beispiele->setToolTip(Sprachtext(20) + QLatin1Char('|') + Sprachtext(1419));
    QObject::connect(beispiele, &QToolButton::clicked, beispiele, [beispiele] {
        beispiele->setDown(true);
        ZeigeDatenbeispielmenue(beispiele);
        beispiele->setDown(false);
    });
    // "Zeige Daten an" follows into the main window's box; like that one it stays hidden.
    auto *zeige = NeuesElement<QCheckBox>(rahmen, QStringLiteral("CheckBox65"), QRect(breite + 6, 32, breite * 2, 18), Sprachtext(1915));
    zeige->hide();
    // clicked, unlike toggled, is not emitted by setChecked, so only a click is passed on to the
    // main window's box.
    QObject::connect(zeige, &QCheckBox::clicked, zeige, [zeige] {
        if (auto *haupt = GibElement<QCheckBox>(Form1, QStringLiteral("CheckBox65")))
            haupt->setChecked(zeige->isChecked());
    });
}

// Keeps 10 pixels from the right edge and 3 below the reference. In an area of 1920 × 1040 at the
// origin, a 600 × 400 dialog under 700 lands at x = 1310, and y = 703 is pulled up to 640. For a
// dialog taller than the area the top edge wins, so its upper part stays visible.
QPoint DatendialogPlatz(int bezugUnten, const QSize &groesse, const QRect &bereich)
{
    QPoint p(bereich.right() + 1 - groesse.width() - 10, bezugUnten + 3);
    if (bereich.isValid())
        p.setY(std::max(bereich.top(), std::min(p.y(), bereich.bottom() + 1 - groesse.height())));
    return p;
}

// Opens the data dialog below the graph window's edits, on the given page.
void SplineBButt1Click(int seite)
{
    TSplineDlg &d = GibSplineDlg();
    if (Graphik) {
        QWidget *bezug = Graphik->Edit3 ? static_cast<QWidget *>(Graphik->Edit3) : Graphik;
        const int unten = bezug->mapToGlobal(QPoint(0, bezug->height())).y();
        const QScreen *schirm = Graphik->screen() ? Graphik->screen() : QGuiApplication::primaryScreen();
        if (schirm) {
            const QRect bereich = schirm->availableGeometry();
            // The position is worked out from the size PlatziereRahmen passes in, so the lambda
            // carries only the reference edge and the screen area, both by value.
            PlatziereRahmen(&d, [unten, bereich](const QSize &rahmen) { return DatendialogPlatz(unten, rahmen, bereich); });
            d.setProperty(kDatendialogPlatziert, true);
        }
    }
    d.PageControl1->setCurrentIndex(seite); // its handler selects the main window's page too
    // If the dialog already stands on this page, no index change is signalled and its handler does
    // not run; this call still brings the main window to the page.
    if (Form1 && Form1->PageControl2)
        Form1->PageControl2->setCurrentIndex(seite);
    d.Spiegele(true);
    d.show();
    d.raise();
}
