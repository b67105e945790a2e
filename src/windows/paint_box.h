// The drawing area of the graph window: it only copies the finished picture to the screen.
#pragma once

#include <QWidget>

class TBitmap;

class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // The composed picture this box shows (owned elsewhere; null shows white).
    void setzeBild(TBitmap *bild) { bild_ = bild; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBitmap *bild_ = nullptr;
};
