/*
 * Drives the help buttons from one constant table whose key is the button's object name. Creation
 * gives each row a button, parks those of other pages hidden in the panel, and labels them; the
 * tree pages later fetch theirs from the panel by name, so creation has to come first. A click
 * looks its row up again and hands the address over in the button's tooltip.
 */
#include "stochastics/page_help.h"

#include "platform/control_lookup.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"

#include <QGroupBox>
#include <QToolButton>

#include <algorithm>

namespace {

// The suffix also picks the caption: rows starting with "/stoch" keep "Aufgabe" from creation, the
// others receive text 526 when labelled. The flag decides the initial place and the resting
// tooltip.
constexpr THilfeKnopf kKnoepfe[] = {
    {"SpeedButton149", "/stoch1a.html", false},                      // "Baum", "Aufgabe"
    {"SpeedButton262", "/galerie12.html", false},                    // "Baum", "Galerie"
    {"SpeedButton140", "/stoch2a.html", false},                      // "Urne", "Aufgabe"
    {"SpeedButton261", "/galerie12.html#Urne", false},               // "Urne", "Galerie"
    {"SpeedButton263", "/galerie12.html#Normalverteilung", true},    // "Norm."
    {"SpeedButton264", "/galerie12.html#Binomialverteilung", true},  // "Bin."
    {"SpeedButton265", "/galerie12.html#Testen", true},              // "Test"
    {"SpeedButton196", "/stoch3a.html", false},                      // "Norm.", "Aufgabe"
    {"SpeedButton175", "/stoch4a.html", false},                      // "Bin.", "Aufgabe"
    {"SpeedButton170", "/stoch5a.html", false},                      // "Test", "Aufgabe"
};

} // namespace

const THilfeKnopf *HilfeKnopf(const QString &name)
{
    for (const THilfeKnopf &k : kKnoepfe)
        if (name == QLatin1String(k.Name))
            return &k;
    return nullptr;
}

// For "SpeedButton140" this yields text 521 followed by "/stoch2a.html".
QString HilfeAdresse(const QString &name)
{
    const THilfeKnopf *k = HilfeKnopf(name);
    return k ? Sprachtext(521) + QLatin1String(k->Suffix) : QString();
}

void ErzeugeHilfeknoepfe(QWidget *seiteNorm, QWidget *seiteBin, QWidget *panel)
{
    for (const THilfeKnopf &k : kKnoepfe) {
        const QString name = QLatin1String(k.Name);
        QWidget *eltern = name == QLatin1String("SpeedButton263")   ? seiteNorm
                          : name == QLatin1String("SpeedButton264") ? seiteBin
                                                                    : panel;
        auto *b = new QToolButton(eltern);
        b->setObjectName(name);
        // "Aufgabe" on the task buttons, "Galerie" on the others.
        b->setText(QStringLiteral("Aufgabe"));
        // The gallery buttons of the distribution pages show a glyph beside the axis toggle.
        b->setGeometry(k.GalerieHinweis ? QRect(34, 424, 26, 22) : QRect(208, 424, 72, 22));
        b->setVisible(eltern != panel); // a page built later places it
        QObject::connect(b, &QToolButton::clicked, b, [b] { HilfeKnopfClick(b); });
    }
    BeschrifteHilfeknoepfe(panel);
}

void SetzeBaumhilfeknoepfe(QWidget *panel, QWidget *seiteBaum, QWidget *seiteUrne, QWidget *beispiele)
{
    if (!panel)
        return;
    // Reparenting hides a widget in Qt, so the show() has to come after setParent().
    const auto setze = [panel](QWidget *seite, const char *name, QRect platz) {
        if (auto *b = GibElement<QToolButton>(panel, QLatin1String(name))) {
            b->setParent(seite);
            b->setGeometry(platz);
            b->show();
        }
    };
    if (seiteBaum) {
        // Just direct children count, since a nested group's geometry is relative to another
        // parent. QRect's bottom() is top + height - 1, hence the + 1: a group at top 100 with
        // height 50 gives 150 and a button row at 152. Without groups the row starts at 2.
        int unten = 0;
        for (QGroupBox *g : seiteBaum->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
            unten = std::max(unten, g->geometry().bottom() + 1);
        // "Aufgabe", "Galerie" and the page's label dialog button share the last row.
        setze(seiteBaum, "SpeedButton149", {4, unten + 2, 90, 20});
        setze(seiteBaum, "SpeedButton262", {96, unten + 2, 90, 20});
        if (auto *beschriftung = GibElement<QToolButton>(seiteBaum, QStringLiteral("SpeedButton172")))
            beschriftung->setGeometry(188, unten + 2, 92, 20);
    }
    if (seiteUrne && beispiele) {
        // The examples button gives up the right half of its row.
        const QRect zeile = beispiele->geometry();
        // The row was copied beforehand in coordinates of the parent of `beispiele`, so the places
        // fit when that parent is seiteUrne. Widths 140, 66 and 66 with gaps of 2 end at left +
        // 276.
        beispiele->resize(140, zeile.height());
        setze(seiteUrne, "SpeedButton140", {zeile.left() + 142, zeile.top(), 66, zeile.height()});
        setze(seiteUrne, "SpeedButton261", {zeile.left() + 210, zeile.top(), 66, zeile.height()});
    }
}

void HilfeKnopfClick(QObject *Sender)
{
    auto *b = qobject_cast<QToolButton *>(Sender);
    const THilfeKnopf *k = b ? HilfeKnopf(b->objectName()) : nullptr;
    if (!k)
        return;
    // OeffneSpeedButtonHinweis gets nothing but the button, so the address must be in the tooltip
    // before the call.
    b->setToolTip(HilfeAdresse(b->objectName()));
    OeffneSpeedButtonHinweis(b);
    // Same rule as in BeschrifteHilfeknoepfe; keep both alike, or a click would change the hint.
    b->setToolTip(k->GalerieHinweis ? Sprachtext(526) : QString());
}

void BeschrifteHilfeknoepfe(QWidget *panel)
{
    if (!panel)
        return;
    for (const THilfeKnopf &k : kKnoepfe)
        if (auto *b = GibElement<QToolButton>(panel, QLatin1String(k.Name))) {
            if (!QLatin1String(k.Suffix).startsWith(QLatin1String("/stoch")))
                b->setText(Sprachtext(526));
            b->setToolTip(k.GalerieHinweis ? Sprachtext(526) : QString());
        }
}
