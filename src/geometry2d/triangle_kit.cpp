/*
 * Builds the window of the triangle kit and runs its single input handler. Each of the three rows
 * pairs a list of triangle parts with a value edit, and a change in either one sends that control
 * to SpeedButton1Click. The handler reads all three rows afresh, has LoeseDreieck solve them
 * together and turns the result into status text, background colour and traffic light. Placing the
 * triangle is left to LegeAb, which gets the position of corner A.
 */
#include "geometry2d/triangle_kit.h"

#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/kit_placing.h"
#include "platform/colors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TDreiecksbaukastenDlg *DreiecksbaukastenDlg = nullptr;

namespace {

const char *const kTeile[kDreiecksteile] = {"Seite a =", "Seite b =", "Seite c =",
                                            "Winkel α =", "Winkel β =", "Winkel γ ="};

} // namespace

TDreiecksbaukastenDlg::TDreiecksbaukastenDlg()
    : TBaukastenDlg("DreiecksbaukastenDlg", QStringLiteral("Dreiecksbaukasten"), 219, 143, 3200, "/gIw5.html")
{
    DreiecksbaukastenDlg = this;
    setCursor(Qt::PointingHandCursor);
    QComboBox **listen[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3};
    QLabel **einheiten[] = {&Label7, &Label8, &Label9};
    const char *listennamen[] = {"ComboBox1", "ComboBox2", "ComboBox3"};
    const char *editnamen[] = {"Edit1", "Edit2", "Edit3"};
    const char *einheitnamen[] = {"Label7", "Label8", "Label9"};
    for (int r = 0; r < 3; ++r) {
        const int y = 6 + 26 * r;
        QComboBox *liste = *listen[r] = NeuesElement<QComboBox>(this, listennamen[r], QRect(4, y, 104, 22));
        for (const char *teil : kTeile)
            liste->addItem(QString::fromUtf8(teil));
        // Row r starts with side r and the value 3 + r, so the kit opens with a = 3, b = 4, c = 5,
        // a right-angled triangle.
        liste->setCurrentIndex(r);
        QLineEdit *edit = *edits[r] = NeuesElement<QLineEdit>(this, editnamen[r], QRect(112, y, 50, 22),
                                                              QString::number(3 + r));
        *einheiten[r] = NeuesElement<QLabel>(this, einheitnamen[r], QRect(166, y + 3, 20, 16), QStringLiteral("cm"));
        for (QWidget *w : {static_cast<QWidget *>(liste), static_cast<QWidget *>(edit)})
            SetzeSchriftfarbe(w, kKitZeilenfarben[std::size_t(r)]);
        FaerbeKoordinate(edit, true);
        // Connected only after the row is filled: the handler reads all three rows and
        // StatusLabel, which do not exist yet at this point.
        connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { SpeedButton1Click(liste); });
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { SpeedButton1Click(edit); });
    }
    ErzeugeAmpel(186, 4);
    StatusLabel = NeuesElement<QLabel>(this, "StatusLabel", QRect(4, 84, 210, 30));
    QFont fett = StatusLabel->font();
    fett.setBold(true);
    StatusLabel->setFont(fett);
    StatusLabel->setAutoFillBackground(true);
    ErzeugeAblagezeile(116);
    RichteDialoghinweiseEin(this);
}

TDreiecksbaukastenDlg::~TDreiecksbaukastenDlg()
{
    // Clears the global pointer only if it still refers to this window, so a newer instance stays
    // registered.
    if (DreiecksbaukastenDlg == this)
        DreiecksbaukastenDlg = nullptr;
}

// Any input of the triangle kit: solves the triangle and shows its status and light.
void TDreiecksbaukastenDlg::SpeedButton1Click(QObject *Sender)
{
    const std::array<QComboBox *, 3> listen = {ComboBox1, ComboBox2, ComboBox3};
    const std::array<QLineEdit *, 3> edits = {Edit1, Edit2, Edit3};
    const std::array<QLabel *, 3> einheiten = {Label7, Label8, Label9};
    std::array<int, 3> teile{};
    std::array<std::optional<double>, 3> werte{};
    for (std::size_t r = 0; r < 3; ++r) {
        teile[r] = listen[r]->currentIndex();
        // The unit follows the chosen part: index 3..5 is an angle in degrees, 0..2 a length.
        einheiten[r]->setText(teile[r] > 2 ? QStringLiteral("°") : Laengeneinheit());
        // The edit just typed gets its separator and its colour, which is only a hint.
        const bool getippt = Sender == edits[r];
        werte[r] = LiesWert(edits[r], getippt);
        if (getippt)
            FaerbeKoordinate(edits[r], werte[r] && TeilwertGueltig(teile[r], *werte[r]));
    }
    Ergebnis = LoeseDreieck(teile, werte, Flagge);
    StatusLabel->setText(Dreiecksstatustext(Ergebnis, GeometrieEinfach()));
    QPalette p = StatusLabel->palette();
    p.setColor(QPalette::Window, ColorToQColor(Dreiecksstatusfarbe(Ergebnis.status)));
    StatusLabel->setPalette(p);
    ampel(Ergebnis.ampel);
}

int TDreiecksbaukastenDlg::LegeAb(QPointF a)
{
    return LegeDreieckAb(a);
}

QWidget *ErzeugeDreiecksbaukastenDlg()
{
    return new TDreiecksbaukastenDlg;
}
