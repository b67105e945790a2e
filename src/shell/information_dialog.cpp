/*
 * Builds a fixed-width message box from a white panel, a painted symbol, a wrapping label and one
 * button that accepts the dialog. The constructor leaves the message empty, so the height is
 * fitted to the text at each showing.
 */
#include "shell/information_dialog.h"

#include "platform/control_kit.h"
#include "shell/small_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

TInformationDlg *InformationDlg = nullptr;

namespace {

// The information symbol: a blue disc with a white "i".
QPixmap Informationssymbol()
{
    // The disc is centred at 25.5; the dot and the bar are 7 wide from x = 22, so they share that
    // centre.
    QPixmap bild(51, 51);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 200));
    p.drawEllipse(QRectF(3, 3, 45, 45));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(22, 11, 7, 7));
    p.drawRoundedRect(QRectF(22, 21, 7, 19), 2, 2);
    return bild;
}

} // namespace

TInformationDlg::TInformationDlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    setObjectName(QStringLiteral("InformationDlg"));
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(390, 131);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    auto *shape = NeuesElement<QFrame>(this, QStringLiteral("Shape1"), QRect(8, 8, 369, 90));
    // Without the automatic fill the white window colour of the palette would not be painted.
    shape->setAutoFillBackground(true);
    QPalette weiss = shape->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    shape->setPalette(weiss);
    auto *symbol = NeuesElement<QLabel>(this, QStringLiteral("Image1"), QRect(11, 17, 51, 51));
    symbol->setPixmap(Informationssymbol());
    // The message wraps inside its fixed area.
    Label1 = NeuesElement<QLabel>(this, QStringLiteral("Label1"), QRect(72, 16, 297, 82));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    Label1->setPalette(weiss);
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(302, 103, 75, 25), QStringLiteral("OK"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Clears the global pointer only if it refers to this instance, so destroying another box leaves
// it intact.
TInformationDlg::~TInformationDlg()
{
    if (InformationDlg == this)
        InformationDlg = nullptr;
}

void TInformationDlg::showEvent(QShowEvent *event)
{
    // The fit runs before the base class handles the event and works from the text Label1 holds
    // now.
    PasseAnTexteAn(this, {Label1});
    QDialog::showEvent(event);
}
