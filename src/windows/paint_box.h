// The drawing area of the graph window: it only copies the finished picture to the screen.
#pragma once

#include <QImage>
#include <QWidget>

class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    // bild: the composed picture this box shows (owned elsewhere).
    TPaintBox(QWidget *parent, const QImage *bild);
    explicit TPaintBox(QWidget *parent = nullptr) : TPaintBox(parent, nullptr) {}

    void setzeBild(const QImage *bild) { bild_ = bild; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage *bild_;
};
