// An owner-drawn status bar with a row of panels, each with a text and a width in pixels.
// The panels lie side by side from the left edge, the last one reaching to the right edge.
// Before every paint the owner may bring texts and widths up to date (OnVorbereiten); each
// panel is then painted by the owner's draw routine (OnDrawPanel), or, without one, as a
// plain text on the button face.
#pragma once

#include "platform/core/rect.h"

#include <QStatusBar>
#include <QString>

#include <functional>
#include <vector>

class QImage;
class TCanvas;

class TStatusleiste : public QStatusBar
{
    Q_OBJECT
public:
    explicit TStatusleiste(QWidget *parent = nullptr);

    struct TPanel
    {
        QString Text;
        int Width = 50;
    };

    // Number of panels; panels asked for beyond it are created on demand.
    int PanelAnzahl() const { return int(panels_.size()); }
    void SetzePanelAnzahl(int anzahl, int breite = 50);
    // Text and width of panel i; writing a panel past the end creates the panels up to it.
    QString Text(int i) const;
    void SetzeText(int i, const QString &text);
    int Breite(int i) const;
    void SetzeBreite(int i, int breite);

    // Rectangle of panel i inside the bar: left edge after the panels before it, a bevel of
    // one pixel on every side, the last panel to the bar's right edge.
    TRect PanelRechteck(int i) const;

    // Runs the preparation and draws every panel onto canvas (which spans the bar).
    void Zeichne(TCanvas &canvas);
    // The bar as a picture, drawn as the screen shows it.
    QImage Bild();

    // Called before each paint, before the panel rectangles are taken.
    std::function<void()> OnVorbereiten;
    // Draws panel i into its rectangle; the canvas's font is the bar's font.
    std::function<void(TCanvas &, int, const TRect &)> OnDrawPanel;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TPanel &Panel(int i);
    std::vector<TPanel> panels_;
    // True while the panels are drawn: texts and widths set by OnVorbereiten then are drawn in
    // this same pass and need no further paint.
    bool zeichnet_ = false;
    void Neuzeichnen();
};
