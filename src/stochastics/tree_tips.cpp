/*
 * Fills a small tool window with six label pairs from a constant table and toggles it on a click.
 * The constructor publishes the window in a global pointer and its destruction clears that
 * pointer, so the getter builds a new window whenever none is alive. Its position comes from a
 * rule handed over before it shows.
 */
#include "stochastics/tree_tips.h"

#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "platform/control_kit.h"
#include "platform/window_frame.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

TTippsBaumDlg *TippsBaumDlg = nullptr;

namespace {

// The lines: the label of the setting, its entry, the label of the place and its entry.
struct TTippzeile
{
    // The first and third numbers serve both as index into Label and in the object name, so they
    // must be distinct and within 1 to 12.
    int einstellung, einstellungText, ort, ortText;
};
// Row {3, 1585, 8, 71} gives Label3 text 1585 and Label8 an arrow with text 71.
constexpr TTippzeile kZeilen[] = {
    {1, 1583, 6, 1586}, {2, 1584, 7, 1586}, {3, 1585, 8, 71},
    {4, 273, 9, 731},   {5, 1587, 10, 255}, {11, 1657, 12, 300},
};

} // namespace

TTippsBaumDlg::TTippsBaumDlg(QWidget *eltern) : QDialog(eltern, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TippsBaumDlg"));
    setWindowTitle(Sprachtext(1580));
    resize(420, 190);
    GroupBox65 = NeuesElement<QGroupBox>(this, "GroupBox65", {8, 8, 404, 174},
                                               QLatin1Char(' ') + Sprachtext(1582) + QLatin1Char(' '));
    int y = 22;
    for (const TTippzeile &z : kZeilen) {
        const QByteArray links = "Label" + QByteArray::number(z.einstellung);
        const QByteArray rechts = "Label" + QByteArray::number(z.ort);
        Label[z.einstellung] = NeuesElement<QLabel>(GroupBox65, links.constData(), {12, y, 210, 20},
                                                          Sprachtext(z.einstellungText));
        Label[z.ort] = NeuesElement<QLabel>(GroupBox65, rechts.constData(), {226, y, 172, 20},
                                                  QStringLiteral("→ ") + Sprachtext(z.ortText));
        y += 24;
    }
    SetzeTransparenz(this, 255);
    TippsBaumDlg = this;
    // Without this the pointer would dangle once the parent Form1 deletes the window.
    connect(this, &QObject::destroyed, [] { TippsBaumDlg = nullptr; });
}

TTippsBaumDlg &GibTippsBaumDlg()
{
    if (!TippsBaumDlg) {
        new TTippsBaumDlg(Form1);
        MeldeFormularAn(QStringLiteral("TippsBaumDlg"), TippsBaumDlg);
    }
    return *TippsBaumDlg;
}

void SpeedTippsClick()
{
    TTippsBaumDlg &d = GibTippsBaumDlg();
    if (d.isVisible()) {
        d.close();
        return;
    }
    // Right of the group "Interaktiv", 12 pixels below its top; the rule reads the group anew,
    // so the window follows it when it moves or grows (a scale switch).
    if (Graphik && Graphik->AktivBox)
        PlatziereRahmen(
            &d,
            [fenster = &d, gruppe = QPointer<QWidget>(Graphik->AktivBox)](const QSize &) {
                // With the group destroyed, the window keeps its present corner.
                if (!gruppe)
                    return GibRahmenrechteck(fenster).topLeft();
                // A group at (100, 200) that is 150 wide gives (254, 212).
                const QPoint o = gruppe->mapToGlobal(QPoint(0, 0));
                return QPoint(o.x() + gruppe->width() + 4, o.y() + 12);
            },
            TRegelart::folgt);
    d.show();
}
