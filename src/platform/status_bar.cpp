/*
 * Keeps a list of panel texts and widths and paints the bar from it. The setters store a value and
 * request a paint only if it changed; paintEvent then has Bild render through Zeichne into a
 * bitmap and copies that to the widget. Zeichne runs OnVorbereiten before it computes rectangles,
 * so texts and widths set there count in the same pass.
 */
#include "platform/status_bar.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colors.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

TStatusleiste::TStatusleiste(QWidget *parent) : QStatusBar(parent)
{
    // A size grip would lie over the last panel, which reaches the right edge.
    setSizeGripEnabled(false);
}

void TStatusleiste::SetzePanelAnzahl(int anzahl, int breite)
{
    // Only newly added panels get breite; those kept retain their text and width.
    panels_.resize(std::max(anzahl, 0), TPanel{QString(), breite});
    update();
}

TStatusleiste::TPanel &TStatusleiste::Panel(int i)
{
    // Growing may move the panels, so a reference returned earlier must not be kept. Callers rule
    // out a negative i.
    if (i >= int(panels_.size()))
        panels_.resize(i + 1);
    return panels_[i];
}

QString TStatusleiste::Text(int i) const
{
    return i >= 0 && i < int(panels_.size()) ? panels_[i].Text : QString();
}

void TStatusleiste::SetzeText(int i, const QString &text)
{
    if (i < 0)
        return;
    TPanel &panel = Panel(i);
    if (panel.Text == text)
        return;
    panel.Text = text;
    Neuzeichnen();
}

int TStatusleiste::Breite(int i) const
{
    return i >= 0 && i < int(panels_.size()) ? panels_[i].Width : 0;
}

void TStatusleiste::SetzeBreite(int i, int breite)
{
    if (i < 0)
        return;
    TPanel &panel = Panel(i);
    if (panel.Width == std::max(breite, 0))
        return;
    panel.Width = std::max(breite, 0);
    Neuzeichnen();
}

TRect TStatusleiste::PanelRechteck(int i) const
{
    if (i < 0 || i >= int(panels_.size()))
        return {};
    int links = 0;
    for (int k = 0; k < i; ++k)
        links += panels_[k].Width + 2;
    // With widths 50 and 80 in a bar 300 wide, panel 0 spans 1 to 49; panel 1 starts after 50 + 2
    // and spans 53 to 299.
    int rechts = i + 1 == int(panels_.size()) ? std::max(width(), links + panels_[i].Width)
                                              : links + panels_[i].Width;
    return TRect{links + 1, 1, std::max(rechts - 1, links + 1), std::max(height() - 1, 1)};
}

void TStatusleiste::Neuzeichnen()
{
    if (!zeichnet_)
        update();
}

void TStatusleiste::Zeichne(TCanvas &canvas)
{
    if (OnVorbereiten) {
        // Without the flag, a text that changes at each preparation would request paint after
        // paint. It is reset before the panels are drawn, so a setter called from OnDrawPanel does
        // request another.
        const QScopedValueRollback<bool> malen(zeichnet_, true);
        OnVorbereiten();
    }
    const TColor flaeche = QColorToColor(palette().color(QPalette::Button));
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = flaeche;
    canvas.Pen.Color = flaeche;
    canvas.FillRect(TRect{0, 0, width(), height()});
    for (int i = 0; i < int(panels_.size()); ++i) {
        const TRect r = PanelRechteck(i);
        if (OnDrawPanel) {
            OnDrawPanel(canvas, i, r);
            continue;
        }
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = flaeche;
        canvas.FillRect(r);
        canvas.Brush.Style = bsClear;
        // Centres the text vertically: rows 1 to 21 and a text height of 14 give (22 - 14) / 2 =
        // 4.
        canvas.TextOut(r.Left + 2, (r.Top + r.Bottom - canvas.TextHeight(panels_[i].Text)) / 2,
                       panels_[i].Text);
    }
}

QImage TStatusleiste::Bild()
{
    // 96 dots per inch, as the screen drawing assumes.
    TBitmap bild(std::max(width(), 1), std::max(height(), 1), 96);
    bild.Canvas.SetPixelsPerInch(96);
    Zeichne(bild.Canvas);
    return bild.Image();
}

void TStatusleiste::paintEvent(QPaintEvent *)
{
    // QStatusBar's own painting is not called, so its temporary messages do not appear.
    const QImage bild = Bild();
    QPainter maler(this);
    maler.drawImage(0, 0, bild);
}
