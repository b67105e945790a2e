#include "stochastics/designer_twin.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "stochastics/designer_page.h"
#include "stochastics/graph_tree_controls.h"
#include "platform/control_kit.h"
#include "stochastics/graph_distribution_controls.h"
#include "platform/text_fit.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>

TBaumDesigner *BaumDesigner = nullptr;

namespace {

constexpr TColor kGueltig = 0xC8FFE6;
constexpr TColor kUngueltig = 0xC8E6FF;

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// Sets a main-window box from code; its handler runs only through the caller.
void SetzeStill(QAbstractButton *b, bool an)
{
    if (b && b->isChecked() != an) {
        const QSignalBlocker still(b);
        b->setChecked(an);
    }
}

// The line samples of the twin's width list, in the path colour of the main window.
class TTwinLinienbreiten : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const TBaumseite *s = Baumseite();
        ZeichneLinienbreite(*p, o.rect, i.row(), s && s->SpeedFarbPfad ? GibSchriftfarbe(s->SpeedFarbPfad) : clBlack);
    }
};

// The predecessor check of a twin edit; accepted texts go to the main window's edit, whose
// handler checks again and mirrors back.
void PruefeZwillingsvorgaenger(QLineEdit *eigen, QLineEdit *haupt, bool anhaengen)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    if (!eigen || b.Stufeindex <= 1)
        return;
    bool ok = false;
    const int p = eigen->text().trimmed().toInt(&ok);
    const bool gut = ok && (anhaengen ? VorgaengerAnhaengenGueltig(b.Stufeindex, p)
                                      : VorgaengerEinfuegenGueltig(b.Stufeindex, b.Knotenindex, p));
    SetzeHintergrund(eigen, gut ? kGueltig : kUngueltig);
    if (gut && haupt && haupt->text() != eigen->text())
        haupt->setText(eigen->text());
}

} // namespace

TBaumDesigner::TBaumDesigner(QWidget *eltern) : QDialog(eltern, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("BaumDesigner"));
    setWindowTitle(Sprachtext(1627));
    resize(292, 484);

    // Navigator.
    GroupBox63 = NeuesElement<QGroupBox>(this, "GroupBox63", {8, 4, 276, 150}, Baumgruppentitel(1563));
    QGroupBox *nav = GroupBox63;
    SpeedButton141 = NeuerBaumknopf(nav, "SpeedButton141", {8, 18, 62, 22}, Sprachtext(593));
    // The predecessor captions as wide as "Predecessor" needs; a node number needs no more
    // than the narrower edits.
    Label150 = NeuesElement<QLabel>(nav, "Label150", {72, 20, 74, 18}, Sprachtext(1559));
    Edit17 = NeuesElement<QLineEdit>(nav, "Edit17", {147, 18, 29, 22});
    SpeedButton143 = NeuerBaumknopf(nav, "SpeedButton143", {8, 44, 62, 22}, Sprachtext(1630));
    Label151 = NeuesElement<QLabel>(nav, "Label151", {72, 46, 74, 18}, Sprachtext(1559));
    Edit18 = NeuesElement<QLineEdit>(nav, "Edit18", {147, 44, 29, 22});
    SpeedButton142 = NeuerBaumknopf(nav, "SpeedButton142", {178, 18, 90, 22}, Sprachtext(1560));
    Speeddrueber = NeuerBaumknopf(nav, "Speeddrueber", {8, 70, 128, 22}, Sprachtext(1637));
    Speeddrunter = NeuerBaumknopf(nav, "Speeddrunter", {140, 70, 128, 22}, Sprachtext(1638));
    Speednachfolger = NeuerBaumknopf(nav, "Speednachfolger", {8, 96, 128, 22}, Sprachtext(1639));
    SpeedButton151 = NeuerBaumknopf(nav, "SpeedButton151", {140, 96, 128, 22}, Sprachtext(1653));
    SpeedButton173 = NeuerBaumknopf(nav, "SpeedButton173", {8, 122, 128, 22}, Sprachtext(1561).trimmed());
    SpeedButton174 = NeuerBaumknopf(nav, "SpeedButton174", {140, 122, 128, 22}, Sprachtext(1562));

    // Node designer.
    GroupBox64 = NeuesElement<QGroupBox>(this, "GroupBox64", {8, 156, 276, 122}, Baumgruppentitel(1564));
    QGroupBox *kn = GroupBox64;
    Edit19 = NeuesElement<QLineEdit>(kn, "Edit19", {8, 18, 120, 22});
    SpeedButton145 = NeuerBaumknopf(kn, "SpeedButton145", {132, 18, 26, 22}, QStringLiteral("\u2014"), true);
    SpeedButton146 = NeuerBaumknopf(kn, "SpeedButton146", {161, 18, 26, 22}, QStringLiteral("W"), true);
    SpeedButton148 = NeuerBaumknopf(kn, "SpeedButton148", {190, 18, 78, 22}, Sprachtext(1397), true);
    SpeedButton147 = NeuerBaumknopf(kn, "SpeedButton147", {8, 44, 110, 22}, Sprachtext(1566));
    SpeedButton171 = NeuerBaumknopf(kn, "SpeedButton171", {122, 44, 110, 22}, Sprachtext(1567).trimmed());
    Shape53 = NeuesElement<TFormfeld>(kn, "Shape53", {240, 44, 26, 22});
    CheckBox4 = NeuesElement<QCheckBox>(kn, "CheckBox4", {8, 72, 120, 20}, Sprachtext(1568));
    CheckBox64 = NeuesElement<QCheckBox>(kn, "CheckBox64", {132, 72, 140, 20}, Sprachtext(1739) + QLatin1Char('!'));
    CheckBox57 = NeuesElement<QCheckBox>(kn, "CheckBox57", {8, 96, 262, 20}, Sprachtext(1650));
    // The twin is made on its first use, after the settings were read: it shows their choice,
    // as the page's box does.
    CheckBox57->setChecked(!Einstellungen.NurRechtsklickMenue);

    // Path designer.
    GroupBox66 = NeuesElement<QGroupBox>(this, "GroupBox66", {8, 280, 276, 104}, Baumgruppentitel(1658));
    QGroupBox *pf = GroupBox66;
    Edit30 = NeuesElement<QLineEdit>(pf, "Edit30", {8, 16, 62, 22});
    Shape10 = NeuesElement<TFormfeld>(pf, "Shape10", {8, 40, 62, 3});
    Edit31 = NeuesElement<QLineEdit>(pf, "Edit31", {8, 45, 62, 22});
    SpeedFarbPfad = NeuerBaumknopf(pf, "SpeedFarbPfad", {76, 16, 82, 22}, Sprachtext(147));
    Label202 = NeuesElement<QLabel>(pf, "Label202", {76, 48, 50, 18}, Sprachtext(281));
    ComboBox19 = NeuesElement<QComboBox>(pf, "ComboBox19", {128, 45, 70, 22});
    for (int i = 1; i <= 5; ++i)
        ComboBox19->addItem(QString::number(i) + QLatin1Char('.'));
    ComboBox19->setItemDelegate(new TTwinLinienbreiten(ComboBox19));
    CheckBox63 = NeuesElement<QCheckBox>(pf, "CheckBox63", {164, 18, 106, 20}, Sprachtext(1741) + QLatin1Char('!'));
    PfadGestrichelt = NeuesElement<QCheckBox>(pf, "PfadGestrichelt", {8, 76, 110, 20}, Sprachtext(1925));
    // The straight path is set through the until-type option; its edit stays hidden as on
    // the page.
    EditWaag = NeuesElement<QLineEdit>(pf, "EditWaag", {124, 76, 30, 20});
    EditWaag->hide();
    Label268 = NeuesElement<QLabel>(pf, "Label268", {156, 78, 100, 18});
    Label268->hide();

    CheckBox7 = NeuesElement<QCheckBox>(this, "CheckBox7", {16, 390, 268, 20}, Sprachtext(1660));
    // "Special case:" whole, the check box after it.
    Label1 = NeuesElement<QLabel>(this, "Label1", {16, 416, 82, 18}, Sprachtext(1770));
    CheckBox1 = NeuesElement<QCheckBox>(this, "CheckBox1", {100, 414, 180, 20}, Sprachtext(1764));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {196, 446, 88, 28}, Sprachtext(336));

    connect(Edit17, &QLineEdit::textChanged, this, [this] { Edit17Change(); });
    connect(Edit18, &QLineEdit::textChanged, this, [this] { Edit18Change(); });
    connect(Edit19, &QLineEdit::textChanged, this, [this] { Edit19Change(); });
    connect(Edit30, &QLineEdit::textChanged, this, [this] { Edit30Change(); });
    connect(Edit31, &QLineEdit::textChanged, this, [this] { Edit31Change(); });
    connect(EditWaag, &QLineEdit::textChanged, this, [this] { EditWaagChange(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    connect(CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
    connect(CheckBox57, &QCheckBox::clicked, this, [this] { CheckBox57Click(); });
    connect(CheckBox63, &QCheckBox::clicked, this, [this] { CheckBox63Click(); });
    connect(CheckBox64, &QCheckBox::clicked, this, [this] { CheckBox64Click(); });
    connect(PfadGestrichelt, &QCheckBox::clicked, this, [this] { PfadGestricheltClick(); });
    connect(ComboBox19, &QComboBox::currentIndexChanged, this, [this] { ComboBox19Change(); });
    for (QToolButton *b : {SpeedButton145, SpeedButton146, SpeedButton148})
        connect(b, &QToolButton::clicked, this, [this, b] { UmschalterClick(b); });
    // The commands run the page's handlers.
    const std::pair<QToolButton *, void (*)()> befehle[] = {
        {SpeedButton141, ::SpeedButton141Click}, {SpeedButton142, ::SpeedButton142Click},
        {SpeedButton143, ::SpeedButton143Click}, {SpeedButton147, ::SpeedButton147Click},
        {SpeedButton151, ::SpeedButton151Click}, {SpeedButton171, ::SpeedButton171Click},
        {SpeedButton173, ::SpeedButton173Click}, {Speeddrueber, ::SpeeddrueberClick},
        {Speeddrunter, ::SpeeddrunterClick},     {Speednachfolger, ::SpeednachfolgerClick},
        {SpeedFarbPfad, ::SpeedFarbPfadClick},
    };
    for (const auto &[knopf, befehl] : befehle)
        connect(knopf, &QToolButton::clicked, this, befehl);
    connect(SpeedButton174, &QToolButton::clicked, this, [] { ::SpeedButton174Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });

    // FormCreate
    SetzeTransparenz(this, 255);
    TSForm1 = TSBaum = false;
    BaumDesigner = this;
    connect(this, &QObject::destroyed, [] { BaumDesigner = nullptr; });
}

// The floating designer's predecessor edit: checked like its twin on the main page.
void TBaumDesigner::Edit17Change()
{
    TBaumseite *s = Baumseite();
    PruefeZwillingsvorgaenger(Edit17, s ? s->Edit17 : nullptr, true);
}

// Twin of the designer page's predecessor edit.
void TBaumDesigner::Edit18Change()
{
    TBaumseite *s = Baumseite();
    PruefeZwillingsvorgaenger(Edit18, s ? s->Edit18 : nullptr, false);
}

// Twin of the designer page's node text.
void TBaumDesigner::Edit19Change()
{
    if (TBaumseite *s = Baumseite(); s && s->Edit19->text() != Edit19->text())
        s->Edit19->setText(Edit19->text());
}

// Twin of the designer page's node fraction.
void TBaumDesigner::Edit30Change()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    if (s->Edit30->text() != Edit30->text())
        s->Edit30->setText(Edit30->text());
    ::Edit30Change();
}

// The floating designer's second fraction edit: copied to the main page, which stores it.
void TBaumDesigner::Edit31Change()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    if (s->Edit31->text() != Edit31->text())
        s->Edit31->setText(Edit31->text());
    ::Edit31Change();
}

void TBaumDesigner::EditWaagChange()
{
    ::EditWaagChange(EditWaag);
}

// Writes the path probabilities horizontally or not and redraws; the main page's box follows.
void TBaumDesigner::CheckBox1Click()
{
    Baumdiagramm2.pfadwaag = CheckBox1->isChecked();
    Neuzeichnen();
    if (TBaumseite *s = Baumseite())
        SetzeStill(s->CheckBox5, CheckBox1->isChecked());
}

// Twin of the designer page's rectangle box.
void TBaumDesigner::CheckBox4Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    SetzeStill(s->CheckBox4, CheckBox4->isChecked());
    ::CheckBox4Click();
}

// Twin of the graph window's box that marks the current path of the designer tree.
void TBaumDesigner::CheckBox7Click()
{
    if (!Graphik)
        return;
    if (auto *haupt = GibElement<QCheckBox>(Graphik, QStringLiteral("CheckBox7"))) {
        SetzeStill(haupt, CheckBox7->isChecked());
        GrafikCheckBox7Click();
    }
}

// The floating designer's right-click-menu box: mirrored to the main page, which applies it.
void TBaumDesigner::CheckBox57Click()
{
    TBaumseite *s = Baumseite();
    if (!s || !s->CheckBox57)
        return;
    SetzeStill(s->CheckBox57, CheckBox57->isChecked());
    ::CheckBox57Click();
}

// Twin of the designer page's "every probability" box.
void TBaumDesigner::CheckBox63Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    SetzeStill(s->CheckBox63, CheckBox63->isChecked());
    ::CheckBox63Click();
}

// Twin of the designer page's "every node" box.
void TBaumDesigner::CheckBox64Click()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    SetzeStill(s->CheckBox64, CheckBox64->isChecked());
    ::CheckBox64Click();
}

// Twin of the designer page's path width.
void TBaumDesigner::ComboBox19Change()
{
    const int i = ComboBox19->currentIndex();
    Baumdiagramm2.DickePfad = i + 1;
    Neuzeichnen();
    if (TBaumseite *s = Baumseite(); s && s->ComboBox19) {
        const QSignalBlocker still(s->ComboBox19);
        s->ComboBox19->setCurrentIndex(i);
        s->ComboBox19->update();
    }
}

void TBaumDesigner::PfadGestricheltClick()
{
    TBaumseite *s = Baumseite();
    if (!s)
        return;
    SetzeStill(s->PfadGestrichelt, PfadGestrichelt->isChecked());
    ::PfadGestricheltClick();
}

void TBaumDesigner::UmschalterClick(QToolButton *eigener)
{
    TBaumseite *s = Baumseite();
    if (!s || !eigener)
        return;
    const std::pair<QToolButton *, void (*)()> paare[] = {
        {s->SpeedButton145, ::SpeedButton145Click},
        {s->SpeedButton146, ::SpeedButton146Click},
        {s->SpeedButton148, ::SpeedButton148Click},
    };
    for (const auto &[haupt, handler] : paare)
        if (haupt && haupt->objectName() == eigener->objectName()) {
            SetzeStill(haupt, eigener->isChecked());
            handler();
        }
}

void TBaumDesigner::OKBtnClick()
{
    close();
}

TBaumDesigner &GibBaumDesigner()
{
    if (!BaumDesigner) {
        new TBaumDesigner(Form1);
        // Captions too long for their control get a smaller font, as a labelled window's do.
        PasseSchriftenAn(BaumDesigner);
        MeldeFormularAn(QStringLiteral("BaumDesigner"), BaumDesigner);
        AktualisiereBaum2();
    }
    return *BaumDesigner;
}

// The graph window's designer button: opens the tree designer below the tabs, or closes it.
void GrafikSpeedButton113Click()
{
    TBaumDesigner &d = GibBaumDesigner();
    if (d.isVisible()) {
        d.close();
        return;
    }
    PlatziereUnterStochreitern(&d);
    d.show();
    AktualisiereBaum2();
}
