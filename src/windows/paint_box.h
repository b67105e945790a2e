// The drawing area of the graph window: it only shows the finished picture last copied to it.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // The paint event's handler (OnPaint): runs first in every paint event and may copy a new
    // picture with Kopiere.
    std::function<void()> OnPaint;

    // Copies picture to the box (the screen shows it from now on) and asks for a repaint,
    // unless the copy is made by the paint event itself. A picture of the size shown before
    // is copied into the same memory.
    void Kopiere(const QImage &bild);

    // Copies a finished frame (the construction preview) like Kopiere; the paint event that
    // follows shows it as it is instead of running OnPaint, which would compose the picture anew.
    void ZeigeFertig(const QImage &bild);

    // The picture the box shows; null while nothing was copied yet.
    const QImage &Angezeigt() const { return angezeigt_; }

    // The number of the picture the box shows: every copy takes a new one, unique among all
    // boxes of the process (0 while nothing was copied). Whoever shows a frame of its own can
    // tell by it whether something else was shown since.
    quint64 Bildnummer() const { return bildnummer_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage angezeigt_;
    quint64 bildnummer_ = 0;
    bool imMalereignis_ = false;
    bool fertig_ = false;
};
