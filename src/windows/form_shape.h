// A plain shape control: a rectangle with a pen colour and a brush colour, used for colour
// swatches, markers and bars on the forms.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class TFormShape : public QWidget
{
    Q_OBJECT
public:
    explicit TFormShape(QWidget *parent = nullptr);

    QColor stift() const { return stift_; }
    QColor pinsel() const { return pinsel_; }
    // Pen and brush colours; the shape repaints itself.
    void setzeStift(const QColor &farbe);
    void setzePinsel(const QColor &farbe);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor stift_{Qt::black};
    QColor pinsel_{Qt::white};
};

// A colour field that the user clicks to choose a colour: a shape named `name` at `platz` in
// `eltern`, with the pointing-hand cursor.
TFormShape *NeuesFarbfeld(QWidget *eltern, const QString &name, const QRect &platz);
