// The graph window's axis panels: the buttons that open the axis unit dialogs, the grid page
// (grid buttons, line style, colour swatches) and the log-axis switches with their decade
// sizes and start exponents.
#include "windows/graph_window.h"

#include "platform/window_filter.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "platform/glyphs.h"
#include "platform/colors.h"
#include "axes/axis_panels.h"
#include "axes/scale_controls.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "functions/function_rows.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/control_texts.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/label_dialog.h"
#include "windows/main_window_commands.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_controls_table.h"
#include "windows/module_tab_set.h"
#include "windows/presentation_layout.h"
#include "windows/unit_dialogs.h"
#include "windows/tool_numbers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <functional>

namespace {

constexpr TColor kHellgruen = 0xC8FFE6;
constexpr TColor kRosa = 0xC8E6FF;

// Draws the items of the line-style combo as line samples in the current grid colour.
class TStrichDelegat : public QStyledItemDelegate
{
public:
    TStrichDelegat(TGraphik &g) : QStyledItemDelegate(g.ComboStrich), g_(g) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        g_.ComboStrichDrawItem(*p, index.row(), option.rect);
    }

private:
    TGraphik &g_;
};

// Paints the closed line-style combo: its frame without text and the sample of its item.
class TStrichFlaeche : public TFensterfilter
{
public:
    TStrichFlaeche(TGraphik &g) : TFensterfilter(&g, g.ComboStrich), g_(g), combo_(g.ComboStrich) { Beobachte(combo_); }

protected:
    // Events also come while the window is being destroyed: only a paint event reaches the
    // window, never the others.
    bool Filtere(QObject *watched, QEvent *event) override
    {
        QComboBox *combo = combo_;
        if (watched != combo || event->type() != QEvent::Paint)
            return false;
        QStylePainter p(combo);
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.frame = true;
        opt.editable = false;
        opt.subControls = QStyle::SC_All;
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect feld =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        if (combo->currentIndex() >= 0)
            g_.ComboStrichDrawItem(p, combo->currentIndex(), feld);
        return true;
    }

private:
    TGraphik &g_;
    QComboBox *combo_;
};

// Runs an action when the watched control is pressed with the mouse.
class TDrueckFilter : public QObject
{
public:
    TDrueckFilter(QObject *parent, std::function<void()> aktion)
        : QObject(parent), aktion_(std::move(aktion))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            aktion_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> aktion_;
};


// Log axes take effect only for plain functions and formulas and in the data module.
bool LogachsenWirksam()
{
    const int modul = Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : mFunktionen;
    const int art = Form1 && Form1->TabControl3 ? Form1->TabControl3->currentIndex() : 0;
    return (modul == mFunktionen && art % 4 == 0) || modul == mDaten;
}

// Log axes are refused while a function row is neither a plain function nor a formula; the
// refusal is told in the information box.
bool VerweigereLogachsen()
{
    for (int zeile = 1; zeile <= 9; ++zeile) {
        const int art = GibFunktionsart(zeile);
        if (art != faExplizit && art != faFesteParameter) {
            ZeigeInfo(Sprachtext(757), Sprachtext(2170) + QStringLiteral("\n\r\n\r") + Sprachtext(2187));
            return true;
        }
    }
    return false;
}

bool Raumgeometrie()
{
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
}

// Writes a unit text into a unit dialog and applies it, also when the edit shows that text
// already (after a reset the factor may differ from what the edit still shows).
void SetzeEinheitstext(TEinheitDlg &dlg, const QString &text)
{
    if (dlg.Edit->text() == text)
        dlg.EditChange(dlg.Edit);
    else
        dlg.Edit->setText(text);
}

// The colour swatches of the grid page: the letter each writes into the grid code, its brush
// at rest (a grid colour of the window or a fixed colour) and while it is pressed (a fixed
// colour, or the rest colour lightened by the given amount on each channel).
struct TGitterfeld
{
    TFormShape *TGraphik::*feld;
    char buchstabe;
    unsigned TGraphik::*ruhe; // null: the fixed colour
    TColor festeRuhe;
    TColor gedrueckt;         // 0: lighten by `heller`
    int heller;
};
const TGitterfeld kGitterfelder[] = {
    {&TGraphik::Shape2, ' ', &TGraphik::clFarbe1, 0, 0x808080, 0},
    {&TGraphik::Shape3, 'a', &TGraphik::clFarbe2, 0, 0, 0x46},
    {&TGraphik::Shape4, 'b', &TGraphik::clFarbe3, 0, 0, 0x32},
    {&TGraphik::Shape5, 'c', nullptr, 0x808080, 0, 0x32},
    {&TGraphik::Shape1, 'd', nullptr, 0xBFBFDF, 0, 0x32},
    {&TGraphik::Shape7, 'e', nullptr, 0xA3E0A3, 0, 0x32},
};

const TGitterfeld *GibGitterfeld(QChar buchstabe)
{
    for (const TGitterfeld &f : kGitterfelder)
        if (QChar::fromLatin1(f.buchstabe) == buchstabe)
            return &f;
    return nullptr;
}

// Press, release, enter and leave of a colour swatch.
class TFarbfeldMaus : public TFensterfilter
{
public:
    TFarbfeldMaus(TGraphik &g, TFormShape &feld, QChar buchstabe)
        : TFensterfilter(&g, &feld), g_(g), feld_(feld), buchstabe_(buchstabe)
    {
        Beobachte(&feld);
    }

protected:
    bool Filtere(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            g_.GitterfarbeWaehlen(buchstabe_);
            feld_.setzePinsel(g_.GitterfeldPinsel(buchstabe_, true));
            break;
        case QEvent::MouseButtonRelease:
            feld_.setzePinsel(g_.GitterfeldPinsel(buchstabe_, false));
            break;
        case QEvent::Enter:
            feld_.setzeStift(QColor(0x00, 0xFF, 0xFF));
            break;
        case QEvent::Leave:
            g_.SetzeGitterfeldStifte();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TGraphik &g_;
    TFormShape &feld_;
    QChar buchstabe_;
};

QTabBar *Reiterleiste(QWidget *behaelter)
{
    return behaelter ? behaelter->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

// The unit and decade controls of the axis panel, the axis caption edits.
void RichteEinheitenfelderEin(TGraphik &g)
{
    // The unit sliders, each with the button that opens its unit dialog at its right end; the
    // y slider on the first row, the x slider below it; the decade controls of logarithmic
    // axes take the rest of the second row.
    g.TrackBar1->setGeometry(6, 18, 92, 20);
    g.TrackBar2->setGeometry(6, 40, 92, 20);
    g.BitBtn2 = NeuesElement<QToolButton>(g.Troupbox1, QStringLiteral("BitBtn2"), QRect(98, 19, 18, 18));
    g.BitBtn1 = NeuesElement<QToolButton>(g.Troupbox1, QStringLiteral("BitBtn1"), QRect(98, 41, 18, 18));
    // A logarithmic axis shows "Dekade", the decade slider and the decade combo in the place
    // of its unit slider and button.
    const struct
    {
        QLabel *TGraphik::*label;
        const char *name;
        int y;
        QSlider *schieber;
        QComboBox *combo;
    } dekaden[] = {{&TGraphik::Label38, "Label38", 18, g.TrackBar5, g.ComboBox12},
                   {&TGraphik::Label42, "Label42", 40, g.TrackBar6, g.ComboBox13}};
    for (const auto &d : dekaden) {
        auto *label = NeuesElement<QLabel>(g.Troupbox1, QLatin1String(d.name), QRect(4, d.y + 2, 40, 16), QStringLiteral("Dekade"));
        label->hide();
        g.*d.label = label;
        d.schieber->setGeometry(44, d.y, 36, 20);
        d.combo->setGeometry(80, d.y, 38, 22);
    }
    for (QToolButton *knopf : {g.BitBtn1, g.BitBtn2})
        knopf->setText(QStringLiteral("…"));
    // The caption edits share the row with the decade combos of their axes.
    g.Edit1->setText(QStringLiteral("x"));
    g.Edit2->setText(QStringLiteral("y"));
    QObject::connect(g.Edit1, &QLineEdit::textChanged, &g, [&g] { g.Edit1Change(g.Edit1); });
    QObject::connect(g.Edit2, &QLineEdit::textChanged, &g, [&g] { g.Edit2Change(g.Edit2); });
    QObject::connect(g.BitBtn1, &QToolButton::clicked, &g, [&g] { g.BitBtn1Click(g.BitBtn1); });
    QObject::connect(g.BitBtn2, &QToolButton::clicked, &g, [&g] { g.BitBtn2Click(g.BitBtn2); });
}

// The grid page: its buttons with their grid pictures, the line style, the units and colours.
void RichteGitterseiteEin(TGraphik &g)
{
    const struct
    {
        QToolButton *knopf;
        void (TGraphik::*klick)(QObject *);
    } gitter[] = {
        {g.SpeedButton1, &TGraphik::SpeedButton1Click},   {g.SpeedButton2, &TGraphik::SpeedButton2Click},
        {g.SpeedButton3, &TGraphik::SpeedButton1Click5},  {g.SpeedButton6, &TGraphik::SpeedButton6Click},
        {g.SpeedButton32, &TGraphik::SpeedButton32Click}, {g.SpeedButton33, &TGraphik::SpeedButton33Click},
        {g.SpeedButton155, &TGraphik::SpeedButton155Click},
        {g.SpeedButton156, &TGraphik::SpeedButton156Click},
    };
    // The grid each button chooses, in the order of the buttons.
    const char *const glyphen[] = {"grid_none",        "grid_half_cm",
                                   "grid_whole_cm",    "grid_millimetre",
                                   "polar_paper_fine", "polar_grid_coarse",
                                   "lines_horizontal_whole_cm", "lines_horizontal_half_cm"};
    int nr = 0;
    for (const auto &eintrag : gitter) {
        QToolButton *knopf = eintrag.knopf;
        SetzeGlyphe(knopf, QLatin1String(glyphen[nr++]));
        const auto klick = eintrag.klick;
        QObject::connect(knopf, &QToolButton::clicked, &g, [&g, knopf, klick] { (g.*klick)(knopf); });
    }
    QObject::connect(g.ComboStrich, &QComboBox::activated, &g, [&g] { g.ComboStrichChange(g.ComboStrich); });
    g.ComboStrich->setItemDelegate(new TStrichDelegat(g));
    for (QLabel *einheit : {g.cm1, g.cm2, g.cm2_2, g.cm3}) {
        einheit->setCursor(Qt::PointingHandCursor);
        einheit->installEventFilter(new TDrueckFilter(einheit, [&g, einheit] { g.cm2Click(einheit); }));
    }
    new TStrichFlaeche(g);
    g.ComboStrich->setToolTip(QStringLiteral("Linien durchgehend, gestrichelt oder gepunktet"));
    QObject::connect(g.CB2, &QCheckBox::clicked, &g, [&g] { g.CB2Click(g.CB2); });
    QObject::connect(g.Vorhang, &QCheckBox::clicked, &g, [&g] { g.VorhangClick(g.Vorhang); });
    if (g.Vorhang->text().isEmpty())
        g.Vorhang->setText(QStringLiteral("Vorhang"));
    for (const TGitterfeld &f : kGitterfelder) {
        TFormShape *feld = g.*f.feld;
        new TFarbfeldMaus(g, *feld, QChar::fromLatin1(f.buchstabe));
    }
}

// The log-axis page: the two switches live on it; the grid controls only on the grid page.
void RichteLogseiteEin(TGraphik &g)
{
    g.Log2->setParent(g.Troupbox2);
    g.Log1->setParent(g.Troupbox2);
    g.Log2->setGeometry(4, 20, 70, 20);
    g.Log1->setGeometry(76, 20, 70, 20);
    g.Log2->setText(QStringLiteral("x-Achse"));
    g.Log1->setText(QStringLiteral("y-Achse"));
    QObject::connect(g.Log1, &QToolButton::clicked, &g, [&g] { g.Log0Click(g.Log1); });
    QObject::connect(g.Log2, &QToolButton::clicked, &g, [&g] { g.Log0Click(g.Log2); });
    // Below each switch the start exponent of its axis: "10  ", the edit and the button that
    // applies it again.
    const struct
    {
        QFrame *TGraphik::*panel;
        const char *name, *label, *knopf;
        QLabel *TGraphik::*labelFeld;
        QToolButton *TGraphik::*knopfFeld;
        QLineEdit *edit;
        int x;
    } starts[] = {{&TGraphik::PanelStartx, "PanelStartx", "Label41", "ResHx", &TGraphik::Label41,
                   &TGraphik::ResHx, g.Edit14, 4},
                  {&TGraphik::PanelStarty, "PanelStarty", "Label37", "ResHZ", &TGraphik::Label37,
                   &TGraphik::ResHZ, g.Edit11, 76}};
    for (const auto &st : starts) {
        auto *panel = NeuesElement<QFrame>(g.Troupbox2, QLatin1String(st.name), QRect(st.x, 42, 70, 20));
        panel->setAutoFillBackground(true);
        auto *label = NeuesElement<QLabel>(panel, QLatin1String(st.label), QRect(2, 2, 16, 16), QStringLiteral("10  "));
        st.edit->setParent(panel);
        st.edit->setGeometry(18, 0, 32, 20);
        st.edit->show();
        auto *knopf = NeuesElement<QToolButton>(panel, QLatin1String(st.knopf), QRect(50, 0, 20, 20));
        knopf->setIcon(GibGlyphe(QStringLiteral("reset_arrow")));
        knopf->setEnabled(false);
        g.*st.panel = panel;
        g.*st.labelFeld = label;
        g.*st.knopfFeld = knopf;
        SetzeHintergrund(panel, 0xF4F4F4);
        SetzeHintergrund(st.edit, 0xF4F4F4);
        st.edit->setEnabled(false);
    }
    SetzeHinweisText(g.Edit14, Sprachtext(2088) + QLatin1Char('|') + Sprachtext(2089));
    SetzeHinweisText(g.ResHx, Sprachtext(2088) + QLatin1Char('|') + Sprachtext(2089));
    SetzeHinweisText(g.Edit11, Sprachtext(2088) + QLatin1Char('|') + Sprachtext(2097));
    SetzeHinweisText(g.ResHZ, Sprachtext(2088) + QLatin1Char('|') + Sprachtext(2097));
    QObject::connect(g.ResHx, &QToolButton::clicked, &g, [&g] { g.ResHxClick(g.ResHx); });
    QObject::connect(g.ResHZ, &QToolButton::clicked, &g, [&g] { g.ResHZClick(g.ResHZ); });
    // The margin option and the number style: usable while a log axis is on.
    g.CheckBoxLinksRand->setParent(g.Troupbox2);
    g.CheckBoxLinksRand->setGeometry(4, 64, 80, 18);
    g.CheckBoxLinksRand->setEnabled(false);
    QObject::connect(g.CheckBoxLinksRand, &QCheckBox::clicked, &g, [&g] { g.CheckBoxLinksRandClick(g.CheckBoxLinksRand); });
    g.ComboBoxSchriftStyle = NeuesElement<QComboBox>(g.Troupbox2, QStringLiteral("ComboBoxSchriftStyle"), QRect(84, 62, 110, 22));
    g.ComboBoxSchriftStyle->addItems(LogZahlstile());
    g.ComboBoxSchriftStyle->setCurrentIndex(0);
    g.ComboBoxSchriftStyle->setEnabled(false);
    if (QAbstractItemView *liste = g.ComboBoxSchriftStyle->view())
        liste->setMinimumWidth(130);
    QObject::connect(g.ComboBoxSchriftStyle, &QComboBox::activated, &g,
            [&g] { g.ComboBoxSchriftStyleChange(g.ComboBoxSchriftStyle); });
    // The examples on logarithmic axes, a menu of the data module.
    auto *beispiele = new QToolButton(g.Troupbox2);
    beispiele->setObjectName(QStringLiteral("SpeedButton165"));
    beispiele->setText(QStringLiteral("Beispiele"));
    beispiele->setGeometry(148, 20, 60, 20);
    QObject::connect(beispiele, &QToolButton::clicked, &g, [&g, beispiele] {
        Rufe(Dienste().ZeigeLogBeispielmenue, beispiele);
        if (g.Edit3)
            g.Edit3->end(false);
    });
    // "mehr...": the label dialog's axis page, from the grid page and from the log page.
    for (const auto &[name, platz] : {std::pair{"SpeedButton127", QRect(178, 40, 52, 22)},
                                      std::pair{"SBLog", QRect(148, 42, 60, 20)}}) {
        auto *mehr = new QToolButton(g.Troupbox2);
        mehr->setObjectName(QLatin1String(name));
        mehr->setText(QStringLiteral("mehr..."));
        mehr->setGeometry(platz);
        QObject::connect(mehr, &QToolButton::clicked, &g, [&g, mehr] { g.BearbeitButtonClick(mehr); });
    }
    if (QTabBar *leiste = Reiterleiste(g.Troupbox2)) {
        QObject::connect(leiste, &QTabBar::currentChanged, &g, [&g](int seite) { g.ZeigeGitterseite(seite); });
        leiste->setTabIcon(1, GibGlyphe(QStringLiteral("log_axes_none")));
    }
    g.ZeigeGitterseite(0);
}

} // namespace

void TGraphik::RichteAchsenfelderEin()
{
    RichteEinheitenfelderEin(*this);
    RichteGitterseiteEin(*this);
    RichteLogseiteEin(*this);

    // The snap precision of the construction tools; shown with them.
    TrackBar3 = new QSlider(Qt::Vertical, this);
    TrackBar3->setObjectName(QStringLiteral("TrackBar3"));
    TrackBar3->setRange(0, 4);
    TrackBar3->setValue(2);
    TrackBar3->setToolTip(QStringLiteral("Raste"));
    TrackBar3->hide();

    connect(ComboBox12, &QComboBox::activated, this, [this] { ComboBox12Change(ComboBox12); });
    connect(ComboBox13, &QComboBox::activated, this, [this] { ComboBox13Change(ComboBox13); });
    connect(TrackBar5, &QSlider::valueChanged, this, [this] { TrackBar5Change(TrackBar5); });
    connect(TrackBar6, &QSlider::valueChanged, this, [this] { TrackBar6Change(TrackBar6); });
    TrackBar5->setRange(0, 7);
    TrackBar6->setRange(0, 7);
    TrackBar5->setValue(3);
    TrackBar6->setValue(3);
    for (QLineEdit *edit : {Edit11, Edit14})
        edit->setText(QStringLiteral("0"));
    connect(Edit11, &QLineEdit::textEdited, this, [this] { Edit11Change(Edit11); });
    connect(Edit14, &QLineEdit::textEdited, this, [this] { Edit14Change(Edit14); });
    // Both axes start linear: their log controls wait, grey.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox12, ComboBox13})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit11, Edit14, PanelStarty, PanelStartx})
        SetzeHintergrund(w, 0xF4F4F4);
    ErzeugeAchsenseiten();
}

void TGraphik::ZeigeGitterseite(int seite)
{
    const bool gitter = seite == 0;
    // Back from the log page the grid page shows the controls the current module keeps (the
    // special grids 8 and 9 only in "Funktionen").
    const int modul = Form1 && Form1->TabSet1 ? Form1->TabSet1->currentIndex() : -1;
    const auto zeigt = [modul](const QWidget *w) { return ModulZeigt("Graphik", w->objectName(), modul); };
    for (QWidget *w : std::initializer_list<QWidget *>{
             SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6, SpeedButton32, SpeedButton33,
             ComboStrich, Shape1, Shape2, Shape3, Shape4, Shape5, Shape7, CB2, Vorhang})
        w->setVisible(gitter && zeigt(w));
    // The two special half-centimetre grids stay hidden until a module offers them.
    if (!gitter)
        for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton155, SpeedButton156})
            w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{Log1, Log2, PanelStartx, PanelStarty, CheckBoxLinksRand,
                                                       ComboBoxSchriftStyle})
        w->setVisible(!gitter);
    if (auto *mehr = GibElement<QToolButton>(Troupbox2, QStringLiteral("SpeedButton127")))
        mehr->setVisible(gitter && zeigt(mehr));
    if (auto *mehr = GibElement<QToolButton>(Troupbox2, QStringLiteral("SBLog")))
        mehr->setVisible(!gitter);
    if (auto *beispiele = GibElement<QToolButton>(Troupbox2, QStringLiteral("SpeedButton165")))
        beispiele->setVisible(!gitter && Dienste().ZeigeLogBeispielmenue);
}

// --- unit dialogs ---

// Opens the dialog for the unit on the x axis beside the graph, filled with the current unit.
void TGraphik::BitBtn1Click(QObject *)
{
    TEinheitXDlg &dlg = GibEinheitXDlg();
    dlg.move(GibEinheitXPlatz(*this));
    SchreibeXEinheitStill(XEinheitText(TrackBar2->value(), faktor));
    dlg.show();
    dlg.Edit->setFocus();
    dlg.Edit->end(false);
}

// Opens the dialog for the unit on the y axis beside the x unit dialog, with the current unit.
void TGraphik::BitBtn2Click(QObject *)
{
    TEinheitYDlg &dlg = GibEinheitYDlg();
    const int xBreite = EinheitXDlg ? EinheitXDlg->width() : dlg.width();
    dlg.move(GibEinheitYPlatz(*this, xBreite));
    dlg.einymode = false;
    dlg.Edit->setText(YEinheitText(faktory));
    dlg.einymode = true;
    dlg.show();
    dlg.Edit->setFocus();
    dlg.Edit->end(false);
}

// --- grid page ---

namespace {
void GitterAnwenden(TGraphik &g, TGitterKnopf knopf)
{
    const TGitterWahl wahl = WaehleGitter(knopf, g.merkindex, g.linemode);
    g.linemode = wahl.linemode;
    g.ComboStrich->setCurrentIndex(wahl.strichIndex);
    g.ComboStrich->setEnabled(wahl.strichAktiv);
    g.GraphikResize();
}
} // namespace

// The grid buttons: each draws its kind of grid (none, half, full, millimetre, special ones).
void TGraphik::SpeedButton1Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Keine); }
void TGraphik::SpeedButton2Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Halb); }
void TGraphik::SpeedButton1Click5(QObject *) { GitterAnwenden(*this, TGitterKnopf::Ganz); }
void TGraphik::SpeedButton6Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Millimeter); }
void TGraphik::SpeedButton32Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Spezial8); }
void TGraphik::SpeedButton33Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Spezial9); }
void TGraphik::SpeedButton155Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Halb155); }
void TGraphik::SpeedButton156Click(QObject *) { GitterAnwenden(*this, TGitterKnopf::Halb156); }

void TGraphik::ComboStrichChange(QObject *)
{
    const int i = ComboStrich->currentIndex();
    if (i < 0 || i > 2)
        return;
    merkindex = i;
    TGitterKnopf knopf = SpeedButton3->isChecked() ? TGitterKnopf::Ganz : TGitterKnopf::Halb;
    if (SpeedButton155->isChecked())
        knopf = TGitterKnopf::Halb155;
    if (SpeedButton156->isChecked())
        knopf = TGitterKnopf::Halb156;
    linemode = WaehleGitter(knopf, i, linemode).linemode;
    GraphikResize();
}

void TGraphik::ComboStrichDrawItem(QPainter &p, int i, const QRect &R)
{
    p.save();
    p.fillRect(R, Qt::white);
    const QChar buchstabe = linemode.size() > 1 ? linemode.at(1) : QChar(' ');
    const TColor farbe = GitterStrichfarbe(buchstabe, clFarbe1, clFarbe2, clFarbe3, clFarbe4);
    const TStrichmuster muster = GitterStrichmuster(i, R, ComboStrich->width());
    p.setPen(QPen(QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF), 1, muster.stil));
    for (const auto &[von, bis] : muster.stuecke)
        p.drawLine(von, muster.y, bis, muster.y);
    p.restore();
}

// The colour box: redraws the graph in colour or black and white; the print dialog follows it.
void TGraphik::CB2Click(QObject *)
{
    GraphikResize();
    // The print dialog's black-and-white box says the opposite.
    if (QWidget *druck = GibFormular(QStringLiteral("DruckDlg")))
        if (auto *sw = GibElement<QCheckBox>(druck, QStringLiteral("CB2")))
            sw->setChecked(!CB2->isChecked());
}

void TGraphik::VorhangClick(QObject *)
{
    GraphikResize();
}

QColor TGraphik::GitterfeldPinsel(QChar buchstabe, bool gedrueckt) const
{
    const TGitterfeld *f = GibGitterfeld(buchstabe);
    if (!f)
        return QColor(Qt::white);
    const TColor ruhe = f->ruhe ? TColor(this->*f->ruhe) : f->festeRuhe;
    if (!gedrueckt)
        return ColorToQColor(ruhe);
    if (f->gedrueckt)
        return ColorToQColor(f->gedrueckt);
    // Each channel lightened on its own, so that a bright channel does not spill into the next.
    const QColor c = ColorToQColor(ruhe);
    const auto hell = [f](int kanal) { return std::min(255, kanal + f->heller); };
    return QColor(hell(c.red()), hell(c.green()), hell(c.blue()));
}

void TGraphik::SetzeGitterfeldStifte()
{
    for (const TGitterfeld &f : kGitterfelder)
        (this->*f.feld)->setzeStift(QColor(0x5D, 0x5D, 0x5D));
    if (linemode.size() >= 2)
        if (const TGitterfeld *f = GibGitterfeld(linemode.at(1)))
            (this->*f->feld)->setzeStift(QColor(0x00, 0xFF, 0x00));
}

void TGraphik::SetzeGitterfeldPinsel()
{
    for (const TGitterfeld &f : kGitterfelder)
        (this->*f.feld)->setzePinsel(GitterfeldPinsel(QChar::fromLatin1(f.buchstabe), false));
}

void TGraphik::GitterfarbeWaehlen(QChar farbe)
{
    const QChar art = linemode.isEmpty() ? QChar('1') : linemode.at(0);
    linemode = QString(art) + farbe;
    GraphikResize();
    ComboStrich->update();
}

// --- logarithmic axes ---

// The log axis boxes: switch log x and y axes on or off, unless the current graph forbids them.
void TGraphik::Log0Click(QObject *Sender)
{
    if ((Sender == Log1 || Sender == Log2) && (Log1->isChecked() || Log2->isChecked()) && VerweigereLogachsen()) {
        Log1->setChecked(false);
        Log2->setChecked(false);
        return;
    }
    const bool x = Log2->isChecked(), y = Log1->isChecked();
    cblogx->setChecked(x);
    cblogy->setChecked(y);
    // The unit dialogs close: a log axis takes its unit from the decade size.
    for (QWidget *dlg : {static_cast<QWidget *>(EinheitXDlg), static_cast<QWidget *>(EinheitYDlg)})
        if (dlg)
            dlg->hide();
    // The linear settings are parked once when a log axis comes on and come back when both
    // go off: the unit texts of both axes, the font sizes of the axis numbers, the grid.
    TReserve &park = Achsenreserve[14];
    if ((x || y) && !park.c) {
        park.Radius = YEinheitText(faktory);
        park.rechts = XEinheitText(TrackBar2->value(), faktor);
        park.Schrift.size = Achsenbeschriftungen[4].Schrift.size;
        Achsenreserve[13].Schrift.size = Achsenbeschriftungen[3].Schrift.size;
        park.mitte = linemode;
        park.c = true;
    } else if (!x && !y && park.c) {
        park.c = false;
        // The unit dialogs' change handling sets the factors from the texts.
        if (!park.Radius.isEmpty())
            SetzeEinheitstext(GibEinheitYDlg(), park.Radius);
        if (!park.rechts.isEmpty())
            SetzeEinheitstext(GibEinheitXDlg(), park.rechts);
        if (park.Schrift.size > 0)
            Achsenbeschriftungen[4].Schrift.size = park.Schrift.size;
        if (Achsenreserve[13].Schrift.size > 0)
            Achsenbeschriftungen[3].Schrift.size = Achsenreserve[13].Schrift.size;
        if (!park.mitte.isEmpty())
            linemode = park.mitte;
    }
    Achsenreserve[16].Art = y ? 1 : 0;
    Achsenreserve[15].Art = x ? 1 : 0;
    // The log page's tab shows which axes are logarithmic.
    if (QTabBar *leiste = Reiterleiste(Troupbox2)) {
        static const char *const bilder[] = {"log_axes_none", "log_axes_y", "log_axes_x", "log_axes_both"};
        leiste->setTabIcon(1, GibGlyphe(QLatin1String(bilder[(y ? 1 : 0) + (x ? 2 : 0)])));
    }
    // The tool returns to the origin tool.
    Modusnummer = mdKeiner;
    UrsprungButton->setChecked(true);
    Rufe(Dienste().Graphik_WaehleWerkzeug, static_cast<QObject *>(UrsprungButton));
    // Where log axes take effect, the decade controls replace the unit controls.
    if (LogachsenWirksam()) {
        // A log axis counts in decades: its unit is one decade per decade size, written into
        // the unit dialog whose change handling sets the factor. An axis that goes linear
        // while the other stays logarithmic gets its parked linear unit back.
        if (y)
            SetzeEinheitstext(GibEinheitYDlg(), DekadenEinheitText(ComboBox12->currentIndex(), DecimalSeparator()));
        else if (x && park.c && !park.Radius.isEmpty())
            SetzeEinheitstext(GibEinheitYDlg(), park.Radius);
        if (x)
            SetzeEinheitstext(GibEinheitXDlg(), DekadenEinheitText(ComboBox13->currentIndex(), DecimalSeparator()));
        else if (y && park.c && !park.rechts.isEmpty())
            SetzeEinheitstext(GibEinheitXDlg(), park.rechts);
        for (QWidget *dlg : {static_cast<QWidget *>(EinheitXDlg), static_cast<QWidget *>(EinheitYDlg)})
            if (dlg)
                dlg->hide();
        ZeigeLogSteuerelemente(x, y);
        if (x || y)
            linemode = QStringLiteral("5d");
    }
    if (BeschriftungDlg)
        BeschriftungDlg->ZeigeLogPanels();
    // The open dialogs that show x ranges follow the new axes.
    if (Form1)
        Form1->ZeigeZeilenbereiche();
    Rufe(Dienste().FlaechenDlg_ZeigeFlae);
    Rufe(Dienste().SenkrechteDlg_zeigeSenk);
    Rufe(Dienste().PunkteDlg_zeigePunk);
    if (y)
        Edit11Change(Edit11);
    if (x)
        Edit14Change(Edit14);
    GraphikResize();
}

void TGraphik::cblogMouseUp(bool y, QObject *Sender)
{
    QCheckBox *box = y ? cblogy : cblogx;
    if (Sender != box)
        return;
    if (VerweigereLogachsen()) {
        box->setChecked(false);
        return;
    }
    QToolButton *schalter = y ? Log1 : Log2;
    schalter->setChecked(box->isChecked());
    if (BeschriftungDlg)
        if (QCheckBox *zwilling = BeschriftungDlg->Achsen[y ? 1 : 0].cblog) {
            const QSignalBlocker stumm(zwilling);
            zwilling->setChecked(box->isChecked());
        }
    Log0Click(box);
}

// The log controls of both axes: a logarithmic axis shows its decade controls in place of the
// unit slider and opens its start exponent; the tools that need a linear plane leave while
// either axis is logarithmic.
void TGraphik::ZeigeLogSteuerelemente(bool x, bool y)
{
    const struct
    {
        bool log;
        QSlider *einheit;
        QToolButton *knopf;
        QSlider *dekade;
        QComboBox *combo;
        QLabel *label;
        QLineEdit *start;
        QToolButton *reset;
        QFrame *panel;
    } achsen[] = {{y, TrackBar1, BitBtn2, TrackBar5, ComboBox12, Label38, Edit11, ResHZ, PanelStarty},
                  {x, TrackBar2, BitBtn1, TrackBar6, ComboBox13, Label42, Edit14, ResHx, PanelStartx}};
    for (const auto &a : achsen) {
        a.einheit->setVisible(!a.log);
        a.knopf->setVisible(!a.log);
        for (QWidget *w : std::initializer_list<QWidget *>{a.dekade, a.combo, a.label})
            w->setVisible(a.log);
        for (QWidget *w : std::initializer_list<QWidget *>{a.combo, a.start, a.reset})
            w->setEnabled(a.log);
        SetzeHintergrund(a.start, a.log ? kHellgruen : 0xF4F4F4);
        SetzeHintergrund(a.panel, a.log ? kHellgruen : 0xF4F4F4);
    }
    CheckBoxLinksRand->setEnabled(x || y);
    ComboBoxSchriftStyle->setEnabled(x || y);
    ZeigeLogWerkzeuge(x || y);
}

void TGraphik::ZeigeLogWerkzeuge(bool logarithmisch)
{
    // The tool strip lays its buttons out again when this mark changes.
    const bool hier = !Form1 || !Form1->TabSet1 || Form1->TabSet1->currentIndex() == mFunktionen;
    for (const char *name : {"ParabelButton", "TangenteButton", "NormaleButton"})
        for (QToolButton *knopf : GibElemente<QToolButton>(this, QLatin1String(name))) {
            knopf->setProperty("schulmatheLogVerborgen", logarithmisch);
            knopf->setVisible(!logarithmisch && hier);
        }
    for (const char *name : kLogZweiDMenuepunkte)
        for (QAction *punkt : GibElemente<QAction>(this, QLatin1String(name)))
            punkt->setVisible(!logarithmisch);
    for (QToolButton *objekte : GibElemente<QToolButton>(this, QStringLiteral("SpeedButton37"))) {
        objekte->setText(logarithmisch ? QStringLiteral("2D-") + Sprachtext(281) : Sprachtext(1208));
        SetzeHinweisText(objekte, Sprachtext(1208) + QLatin1Char('|') + Sprachtext(logarithmisch ? 281 : 1209));
    }
}

void TGraphik::ResHxClick(QObject *)
{
    Edit14Change(Edit14);
}

void TGraphik::ResHZClick(QObject *)
{
    Edit11Change(Edit11);
}

void TGraphik::CheckBoxLinksRandClick(QObject *Sender)
{
    const bool an = CheckBoxLinksRand->isChecked();
    Achsenreserve[16].c = an;
    if (Sender == CheckBoxLinksRand && BeschriftungDlg)
        for (TBeschriftungDlg::TAchsenhaelfte &a : BeschriftungDlg->Achsen)
            if (a.LinksRand) {
                const QSignalBlocker stumm(a.LinksRand);
                a.LinksRand->setChecked(an);
            }
    GraphikResize();
}

void TGraphik::ComboBoxSchriftStyleChange(QObject *Sender)
{
    const int i = ComboBoxSchriftStyle->currentIndex();
    Achsenreserve[16].m = i;
    if (Sender == ComboBoxSchriftStyle && BeschriftungDlg)
        for (TBeschriftungDlg::TAchsenhaelfte &a : BeschriftungDlg->Achsen)
            if (a.SchriftStyle) {
                const QSignalBlocker stumm(a.SchriftStyle);
                a.SchriftStyle->setCurrentIndex(i);
            }
    GraphikResize();
}

// The decade of the logarithmic y axis.
void TGraphik::ComboBox12Change(QObject *Sender)
{
    const int i = ComboBox12->currentIndex();
    // The decade is the unit of a log axis only; a linear axis keeps its own.
    if (Achsenreserve[16].Art == 1 && LogachsenWirksam())
        SetzeEinheitstext(GibEinheitYDlg(), DekadenEinheitText(i, DecimalSeparator()));
    Achsenreserve[16].j = i + 1;
    if (Sender == ComboBox12) {
        const QSignalBlocker stumm(TrackBar5);
        TrackBar5->setValue(i);
    }
    Edit11Change(Edit11);
}

// The decade of the logarithmic x axis.
void TGraphik::ComboBox13Change(QObject *Sender)
{
    const int i = ComboBox13->currentIndex();
    if (Achsenreserve[15].Art == 1 && LogachsenWirksam())
        SetzeEinheitstext(GibEinheitXDlg(), DekadenEinheitText(i, DecimalSeparator()));
    Achsenreserve[15].j = i + 1;
    if (Sender == ComboBox13) {
        const QSignalBlocker stumm(TrackBar6);
        TrackBar6->setValue(i);
    }
    Edit14Change(Edit14);
}

// The decade slider of the y axis, passed to its combo box.
void TGraphik::TrackBar5Change(QObject *Sender)
{
    if (Sender == TrackBar5)
        ComboBox12->setCurrentIndex(TrackBar5->value());
    ComboBox12Change(TrackBar5);
}

// The decade slider of the x axis, passed to its combo box.
void TGraphik::TrackBar6Change(QObject *Sender)
{
    if (Sender == TrackBar6)
        ComboBox13->setCurrentIndex(TrackBar6->value());
    ComboBox13Change(TrackBar6);
}

namespace {
// The start exponent's colour on the edit and its panel; the label dialog's start edit of
// the axis takes the text and the colour when the change came from the graph window.
void ZeigeStartexponent(QLineEdit *edit, QWidget *panel, bool y, TColor farbe, QObject *Sender)
{
    SetzeHintergrund(edit, farbe);
    SetzeHintergrund(panel, farbe);
    if (!BeschriftungDlg)
        return;
    QLineEdit *zwilling = BeschriftungDlg->Achsen[y ? 1 : 0].Startexponent;
    if (!zwilling || Sender == zwilling)
        return;
    if (zwilling->text() != edit->text()) {
        const QSignalBlocker stumm(zwilling);
        zwilling->setText(edit->text());
    }
    SetzeHintergrund(zwilling, farbe);
    SetzeHintergrund(zwilling->parentWidget(), farbe);
}
} // namespace

// The start exponent of the logarithmic y axis; coloured by its check.
void TGraphik::Edit11Change(QObject *Sender)
{
    const std::optional<int> n = LiesStartexponent(Edit11->text());
    if (!n) {
        ZeigeStartexponent(Edit11, PanelStarty, true, kRosa, Sender);
        return;
    }
    ZeigeStartexponent(Edit11, PanelStarty, true, kHellgruen, Sender);
    Achsenreserve[16].n = *n;
    SetzeLogStartY(*this, *n, ComboBox12->currentText().toInt());
    // Recorded like the height combo and the arrows do, so a module switch keeps them.
    MerkeHoehe(*this, Raumgeometrie());
    GraphikResize();
}

// The log x axis's start exponent edit: checks it, colours the edit and redraws from that power.
void TGraphik::Edit14Change(QObject *Sender)
{
    const std::optional<int> n = LiesStartexponent(Edit14->text());
    if (!n) {
        ZeigeStartexponent(Edit14, PanelStartx, false, kRosa, Sender);
        return;
    }
    ZeigeStartexponent(Edit14, PanelStartx, false, kHellgruen, Sender);
    Achsenreserve[15].n = *n;
    SetzeLogStartX(*this, *n, ComboBox13->currentText().toInt(), Achsenreserve[16].c);
    MerkeBreite(*this, Raumgeometrie());
    GraphikResize();
}

void TGraphik::SetzeLogSteuerelementeZurueck()
{
    Achsenreserve[16].Art = 0;
    Achsenreserve[15].Art = 0;
    if (QTabBar *leiste = Reiterleiste(Troupbox2)) {
        leiste->setCurrentIndex(0);
        leiste->setTabIcon(1, GibGlyphe(QStringLiteral("log_axes_none")));
    }
    for (QToolButton *knopf : {Log1, Log2})
        knopf->setChecked(false);
    for (QCheckBox *box : {cblogx, cblogy})
        box->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox12, ComboBox13, CheckBoxLinksRand, ComboBoxSchriftStyle,
                                                       ResHx, ResHZ})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit11, Edit14, PanelStarty, PanelStartx}) {
        w->setEnabled(w == PanelStarty || w == PanelStartx);
        SetzeHintergrund(w, 0xF4F4F4);
    }
}

namespace {
// Decade size of a logarithmic axis in effect, else 1.
int Dekade(const TGraphik &g, int reserve, const QComboBox *combo)
{
    if (!LogachsenWirksam() || Achsenreserve[reserve].Art != 1)
        return 1;
    bool ok = false;
    const int d = combo->currentText().toInt(&ok);
    Q_UNUSED(g);
    return ok && d > 0 ? d : 1;
}
} // namespace

double TGraphik::GibMausXGerastet(int px) const
{
    return TMassstab::GibMausXGerastet(px, TrackBar3->value(), Dekade(*this, 15, ComboBox13));
}

double TGraphik::GibMausYGerastet(int py) const
{
    return TMassstab::GibMausYGerastet(py, TrackBar3->value(), Dekade(*this, 16, ComboBox12));
}

// --- length unit ---

void TGraphik::cm2Click(QObject *)
{
    // The unit labels show the current unit; a click switches to the other one.
    const bool zoll = cm1->text().trimmed() == QLatin1String("cm");
    if (Form1)
        Form1->cmClick(zoll ? static_cast<QObject *>(Form1->inch) : static_cast<QObject *>(Form1->cm));
    if (!zoll) {
        ComboBox5->setCurrentIndex(ComboBox7->currentIndex());
        ComboBox6->setCurrentIndex(ComboBox8->currentIndex());
    }
    SchreibeLaengeneinheitInDialoge();
    GraphikResize();
}

void TGraphik::SchreibeLaengeneinheitInDialoge()
{
    const bool zoll = Form1 && Form1->inch && Form1->inch->isChecked();
    const QString u = zoll ? QStringLiteral("in") : QStringLiteral("cm");
    const QString s = zoll ? QStringLiteral(" 1/2 in") : QStringLiteral(" 1 cm");
    const bool raum = Raumgeometrie();
    const QString xTitel = Sprachtext(raum ? 1104 : 342), yTitel = Sprachtext(raum ? 1105 : 343);
    const QString je = QStringLiteral(" ") + Sprachtext(344) + s;
    if (EinheitXDlg) {
        EinheitXDlg->setWindowTitle(xTitel);
        EinheitXDlg->Label1->setText(xTitel + je);
    }
    if (EinheitYDlg) {
        EinheitYDlg->setWindowTitle(yTitel);
        EinheitYDlg->Label1->setText(yTitel + je);
    }
    TrackBar2->setToolTip(Sprachtext(raum ? 1103 : 342));
    TrackBar2->setStatusTip(Sprachtext(344) + s);
    TrackBar1->setToolTip(yTitel);
    TrackBar1->setStatusTip(Sprachtext(344) + s);
    if (BeschriftungDlg)
        BeschriftungDlg->SchreibeLaengeneinheit(zoll);
    // The construction kits name the unit beside their length fields, not beside their angles.
    const struct
    {
        const char *form;
        std::initializer_list<const char *> labels;
    } kaesten[] = {{"DreiecksbaukastenDlg", {"Label7", "Label8", "Label9"}},
                   {"VierecksbaukastenDlg", {"Label7", "Label8", "Label9", "Label10"}}};
    for (const auto &k : kaesten)
        if (QWidget *form = GibFormular(QLatin1String(k.form)))
            for (const char *name : k.labels)
                if (auto *label = GibElement<QLabel>(form, QLatin1String(name));
                    label && label->text() != QStringLiteral("°"))
                    label->setText(cm1->text());
}

// --- the label dialog's axis page ---

void TGraphik::BearbeitButtonClick(QObject *)
{
    TBeschriftungDlg *d = BeschriftungDlg;
    if (!d)
        return;
    // The buttons toggle the page.
    if (d->isVisible() && d->TabControl1->currentIndex() == 3) {
        d->close();
        return;
    }
    d->geklickt = true;
    d->TabControl1->setCurrentIndex(3); // its change shows the axis page where it applies
    d->Edity->setText(GibEinheitstextY(faktory));
    d->Edit->setText(GibEinheitstextX(faktor, TrackBar2->value()));
    if (Achsenreserve[15].Art != 1 && Achsenreserve[16].Art != 1) {
        d->Startx->setText(QString::number(u12D));
        d->Starty->setText(QString::number(v22D));
    }
    d->show();
    d->Achsen[0].Titel->setFocus();
    d->Achsen[0].Titel->end(false);
}
