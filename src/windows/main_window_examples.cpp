// The main window's examples button and the menu-button behaviour of its toolbar.
#include "windows/main_window.h"

#include "shell/text_table.h"
#include "windows/example_popup.h"
#include "windows/graph_window.h"
#include "windows/row_settings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The button's glyph: a small graph on a sheet (the toolbar row leaves room for a glyph only;
// the caption stays the button's text for the hint and the labelling).
QIcon Beispielsymbol()
{
    QPixmap bild(18, 18);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 15, 15));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(3, 12.5), QPointF(15, 12.5));
    p.drawLine(QPointF(6.5, 3), QPointF(6.5, 15));
    p.setPen(QPen(QColor(220, 30, 30), 1.6));
    p.drawPolyline(QPolygonF({QPointF(3, 4), QPointF(5, 10), QPointF(7, 12.5), QPointF(9, 10),
                              QPointF(11, 4)}));
    p.setPen(QPen(QColor(30, 90, 200), 1.6));
    p.drawLine(QPointF(3, 15), QPointF(15, 5));
    return QIcon(bild);
}

} // namespace

void TForm1::OeffneMenueknopf(QToolButton *knopf, QMenu *menue)
{
    if (!knopf || !menue)
        return;
    knopf->setDown(true);
    if (Edit1 && Edit1->isVisible())
        Edit1->setFocus();
    ZeigeMenue(menue, knopf->mapToGlobal(QPoint(0, knopf->height())));
    knopf->setDown(false);
    if (Edit1 && Edit1->isVisible()) {
        Edit1->setFocus();
        Edit1->end(false);
    }
    QCoreApplication::processEvents();
    if (Graphik)
        for (QWidget *sicht : std::initializer_list<QWidget *>{Graphik->Plot3D1, Graphik->Rot3D1})
            if (sicht)
                sicht->setProperty("maRotAndZoom", true);
}

void TForm1::SpeedButton16Click(QObject *)
{
    OeffneMenueknopf(SpeedButton16, GibBeispielpopup(*this));
}

void TForm1::ErzeugeBeispielknopf()
{
    if (SpeedButton16)
        return;
    // Between "Tabelle" and "Vollbild" in the first row of the toolbar.
    SpeedButton16 = new QToolButton(CoolBar1 ? static_cast<QWidget *>(CoolBar1) : this);
    SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
    SpeedButton16->setText(Sprachtext(20));
    SpeedButton16->setToolTip(Sprachtext(20));
    SpeedButton16->setIcon(Beispielsymbol());
    SpeedButton16->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton16->setGeometry(164, 2, 30, 22);
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(SpeedButton16); });
}
