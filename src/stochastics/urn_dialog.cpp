#include "stochastics/urn_dialog.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "painter/urn_tree_layout.h"
#include "platform/colors.h"
#include "shell/program_start.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "stochastics/dialog_size.h"
#include "stochastics/graph_distribution_controls.h"
#include "platform/control_kit.h"
#include "stochastics/urn_inputs.h"
#include "stochastics/urn_page.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <QToolButton>

namespace {

QPointer<TBaumDlg> gDlg;

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

// The names of the label boxes in the order of the urn page's array.
constexpr const char *kBeschriftungsnamen[10] = {
    "CheckBoxInhalt", "CheckBoxWKPfad", "CheckBoxErgebnistupel", "CheckBoxWKErgebnis",
    "CheckBoxWKErgebnisProzent", "CheckBoxNummer", "CheckBoxSchwarz", "CheckBoxTransparent",
    "CheckboxRelH", "CheckBoxAbsH"};
constexpr int kTransparent = 7;

QToolButton *Schalter(QWidget *eltern, const char *name, QRect platz, const QString &text, int tag)
{
    auto *b = NeuesElement<QToolButton>(eltern, name, platz, text);
    b->setCheckable(true);
    b->setProperty("Tag", tag);
    return b;
}

// A text into a control of the dialog unless it shows it already (so the caret of the edit
// being typed in stays where it is).
void SetzeText(QLineEdit *e, const QString &text)
{
    if (!e || e->text() == text)
        return;
    const QSignalBlocker still(e);
    e->setText(text);
}

void SetzeHaken(QAbstractButton *b, bool an)
{
    if (!b || b->isChecked() == an)
        return;
    const QSignalBlocker still(b);
    b->setChecked(an);
}

} // namespace

TBaumDlg::TBaumDlg(QWidget *eltern) : QDialog(eltern, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("BaumDlg"));
    setWindowTitle(Sprachtext(1531));
    resize(300, 392);
    PageControl1 = NeuesElement<QTabWidget>(this, "PageControl1", {4, 4, 292, 350});
    TabSheet5 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet5"), Sprachtext(1516));
    TabSheet6 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet6"), Sprachtext(1527));

    // "Urne und Versuch": the six ball rows, the draws and the replacement.
    auto *urne = NeuesElement<QGroupBox>(TabSheet5, "GroupBoxUrne", {4, 4, 278, 168},
                                               QLatin1Char(' ') + Sprachtext(1480) + QLatin1Char(' '));
    for (int i = 1; i <= 6; ++i) {
        const int y = 18 + (i - 1) * 24;
        const QByteArray n = QByteArray::number(i);
        EditAnz[i] = NeuesElement<QLineEdit>(urne, ("EditAnz" + n).constData(), {8, y, 60, 22});
        EditAnz[i]->setToolTip(Sprachtext(1481));
        EditEreig[i] = NeuesElement<QLineEdit>(urne, ("EditEreig" + n).constData(), {74, y, 110, 22});
        EditEreig[i]->setToolTip(Sprachtext(56));
        SBEditEreig[i] = Schalter(urne, ("SBEditEreig" + n).constData(), {190, y, 24, 22}, QStringLiteral("\u2014"), 10 + i);
        SBEditEreig[i]->setToolTip(Sprachtext(1483));
        SBweiss[i] = Schalter(urne, ("SBweiss" + n).constData(), {218, y, 24, 22}, QStringLiteral("W"), 10 + i);
        SBweiss[i]->setToolTip(Sprachtext(1482));
        Farbknopf[i] = NeuesElement<QToolButton>(urne, ("SpeedButton" + QByteArray::number(183 + i)).constData(),
                                                       {246, y, 24, 22}, QStringLiteral("\u25A0"));
        Farbknopf[i]->setToolTip(Sprachtext(147));
        for (QWidget *w : {static_cast<QWidget *>(EditAnz[i]), static_cast<QWidget *>(EditEreig[i]),
                           static_cast<QWidget *>(Farbknopf[i])})
            w->setProperty("Tag", i);
    }
    auto *versuch = NeuesElement<QGroupBox>(TabSheet5, "GroupBox58", {4, 176, 278, 52},
                                                  QLatin1Char(' ') + Sprachtext(1518) + QLatin1Char(' '));
    NeuesElement<QLabel>(versuch, "LabelZiehungen", {4, 22, 68, 20}, Sprachtext(1484));
    ComboBoxZieh = NeuesElement<QComboBox>(versuch, "ComboBoxZieh", {72, 20, 44, 22});
    for (int i = 1; i <= 6; ++i)
        ComboBoxZieh->addItem(QString::number(i));
    NeuesElement<QLabel>(versuch, "LabelZuruecklegen", {124, 22, 74, 20}, Sprachtext(1487));
    RadioButtonMit = NeuesElement<QRadioButton>(versuch, "RadioButtonMit", {198, 14, 74, 16}, Sprachtext(1485));
    RadioButtonOhne = NeuesElement<QRadioButton>(versuch, "RadioButtonOhne", {198, 30, 74, 16}, Sprachtext(1486));

    // "Baum beschriften".
    auto *sim = NeuesElement<QGroupBox>(TabSheet6, "GroupBox59", {4, 4, 278, 48},
                                              QLatin1Char(' ') + Sprachtext(1529) + QLatin1Char(' '));
    Beschriftung[8] = NeuesElement<QCheckBox>(sim, "CheckboxRelH", {8, 20, 94, 20}, Sprachtext(1504));
    Beschriftung[9] = NeuesElement<QCheckBox>(sim, "CheckBoxAbsH", {104, 20, 94, 20}, Sprachtext(1517));
    Beschriftung[kTransparent] = NeuesElement<QCheckBox>(sim, "CheckBoxTransparent", {198, 20, 78, 20}, Sprachtext(670));
    auto *allgemein = NeuesElement<QGroupBox>(TabSheet6, "GroupBox2", {4, 54, 278, 46},
                                                    QLatin1Char(' ') + Sprachtext(1530) + QLatin1Char(' '));
    SpeedButton128 = NeuesElement<QToolButton>(allgemein, "SpeedButton128", {8, 18, 120, 22}, Sprachtext(56));
    auto *marken = NeuesElement<QGroupBox>(TabSheet6, "GroupBox60", {4, 102, 278, 90},
                                                 QLatin1Char(' ') + Sprachtext(1488) + QLatin1Char(' '));
    for (int n = 1; n <= 3; ++n) {
        const int y = 18 + (n - 1) * 24;
        const QByteArray z = QByteArray::number(n);
        CheckFarbe[n] = NeuesElement<QCheckBox>(marken, ("CheckFarbe" + z).constData(), {8, y + 2, 20, 18});
        EditPfade[n] = NeuesElement<QLineEdit>(marken, ("EditPfade" + z).constData(), {30, y, 200, 22});
        SBFarbe[n] = NeuesElement<QToolButton>(marken, ("SBFarbe" + z).constData(), {236, y, 30, 22}, QStringLiteral("\u25A0"));
        SBFarbe[n]->setToolTip(Sprachtext(147));
    }
    auto *baum = NeuesElement<QGroupBox>(TabSheet6, "GroupBox1", {4, 194, 278, 110},
                                               QLatin1Char(' ') + Sprachtext(1528) + QLatin1Char(' '));
    const std::pair<int, QRect> plaetze[] = {
        {0, {8, 18, 134, 20}},  {1, {144, 18, 130, 20}}, {2, {8, 40, 134, 20}}, {3, {144, 40, 130, 20}},
        {4, {8, 62, 134, 20}},  {5, {144, 62, 130, 20}}, {6, {8, 84, 134, 20}}};
    const int eintraege[] = {1498, 1497, 1501, 1502, 1503, 1500, 1499};
    for (const auto &[i, platz] : plaetze)
        Beschriftung[size_t(i)] = NeuesElement<QCheckBox>(baum, kBeschriftungsnamen[i], platz, Sprachtext(eintraege[i]));
    CheckBox7 = NeuesElement<QCheckBox>(baum, "CheckBox7", {144, 84, 130, 20}, Sprachtext(670));

    OKBtn = NeuesElement<QToolButton>(this, "OKBtn", {196, 360, 100, 26}, Sprachtext(336));

    // Handlers.
    for (int i = 1; i <= 6; ++i) {
        connect(EditAnz[i], &QLineEdit::textChanged, this, [this, i] { EditAnz1Change(i); });
        connect(EditEreig[i], &QLineEdit::textChanged, this, [this, i] { EditEreig1Change(i); });
        connect(SBEditEreig[i], &QToolButton::clicked, this, [this, i] { SBEditEreig1Click(10 + i); });
        connect(SBweiss[i], &QToolButton::clicked, this, [this, i] { SBweiss1Click(10 + i); });
        connect(Farbknopf[i], &QToolButton::clicked, this, [this, i] { SpeedButton184Click(i); });
    }
    for (int n = 1; n <= 3; ++n) {
        connect(EditPfade[n], &QLineEdit::textChanged, this, [this, n] { EditPfade1Change(n); });
        connect(CheckFarbe[n], &QCheckBox::clicked, this, [this, n] { CheckFarbe1Click(n); });
        connect(SBFarbe[n], &QToolButton::clicked, this, [this, n] { SBFarbe1Click(n); });
    }
    // The simulation group's "transparent" has no handler: it only shows the state.
    for (int i = 0; i < 10; ++i)
        if (i != kTransparent)
            connect(Beschriftung[size_t(i)], &QCheckBox::clicked, this, [this, i] { CheckBoxWKPfadClick(i); });
    connect(CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
    connect(ComboBoxZieh, &QComboBox::currentIndexChanged, this, [this] { ComboBoxZiehChange(); });
    for (QRadioButton *r : {RadioButtonMit, RadioButtonOhne})
        connect(r, &QRadioButton::clicked, this, [this] { RadioButtonMitClick(); });
    connect(SpeedButton128, &QToolButton::clicked, this, [this] { SpeedButton128Click(); });
    connect(OKBtn, &QToolButton::clicked, this, &QDialog::close);

    SetzeTransparenz(this, 255);
}

// A count of balls in the dialog: checked, and a valid count goes to the urn page.
void TBaumDlg::EditAnz1Change(int sorte)
{
    TUrnenseite *s = Urnenseite();
    const auto wert = LiesUrnenzahl(EditAnz[sorte]->text(), 0, kMaxKugelnJeSorte);
    SetzeEditgrund(EditAnz[sorte], wert ? kUrneGueltig : kUrneUngueltig);
    // A rejected text stays in the dialog; an accepted one goes to the main window's edit,
    // whose handler stores, mirrors back and redraws.
    if (wert && s)
        s->EditAnz[sorte]->setText(EditAnz[sorte]->text());
}

// A ball's label in the dialog: copied to the urn page.
void TBaumDlg::EditEreig1Change(int sorte)
{
    if (TUrnenseite *s = Urnenseite())
        s->EditEreig[sorte]->setText(EditEreig[sorte]->text());
}

// A group of paths in the dialog: copied to the urn page.
void TBaumDlg::EditPfade1Change(int gruppe)
{
    if (TUrnenseite *s = Urnenseite())
        s->EditPfade[gruppe]->setText(EditPfade[gruppe]->text());
}

// A group's colour box in the dialog: ticked alike on the urn page.
void TBaumDlg::CheckFarbe1Click(int gruppe)
{
    if (TUrnenseite *s = Urnenseite())
        s->CheckFarbe[gruppe]->setChecked(CheckFarbe[gruppe]->isChecked());
}

void TBaumDlg::CheckBoxWKPfadClick(int feld)
{
    if (TUrnenseite *s = Urnenseite())
        s->Beschriftung[size_t(feld)]->setChecked(Beschriftung[size_t(feld)]->isChecked());
}

// Twin of the urn page's transparency box.
void TBaumDlg::CheckBox7Click()
{
    TUrnenseite *s = Urnenseite();
    if (!s)
        return;
    QCheckBox *haupt = s->Beschriftung[kTransparent];
    if (haupt->isChecked() != CheckBox7->isChecked())
        haupt->setChecked(CheckBox7->isChecked()); // its handler stores, mirrors and redraws
}

void TBaumDlg::ComboBoxZiehChange()
{
    TUrnenseite *s = Urnenseite();
    if (!s)
        return;
    {
        const QSignalBlocker still(s->ComboBoxZieh);
        s->ComboBoxZieh->setCurrentIndex(ComboBoxZieh->currentIndex());
    }
    ::ComboBoxZiehChange();
}

void TBaumDlg::RadioButtonMitClick()
{
    TUrnenseite *s = Urnenseite();
    if (!s)
        return;
    QRadioButton *haupt = RadioButtonMit->isChecked() ? s->RadioButtonMit : s->RadioButtonOhne;
    {
        const QSignalBlocker a(s->RadioButtonMit), b(s->RadioButtonOhne);
        haupt->setChecked(true);
    }
    ::RadioButtonMitClick();
}

// A ball's text-across button in the dialog: mirrored to the urn page, which applies it.
void TBaumDlg::SBEditEreig1Click(int tag)
{
    TUrnenseite *s = Urnenseite();
    if (!s)
        return;
    for (int i = 1; i <= 6; ++i)
        SetzeHaken(s->SBEditEreig[i], SBEditEreig[i]->isChecked());
    ::SBEditEreig1Click(tag);
}

// A ball's white-text button in the dialog: mirrored to the urn page, which applies it.
void TBaumDlg::SBweiss1Click(int tag)
{
    TUrnenseite *s = Urnenseite();
    if (!s)
        return;
    for (int i = 1; i <= 6; ++i)
        SetzeHaken(s->SBweiss[i], SBweiss[i]->isChecked());
    ::SBweiss1Click(tag);
}

// A ball's colour button in the dialog: lets the user pick the colour and redraws.
void TBaumDlg::SpeedButton184Click(int sorte)
{
    TKugel &kugel = Baumdiagramm.Kugel[sorte];
    TColor farbe = kugel.Farbe;
    if (WaehleMarkenfarbe(this, farbe))
        kugel.Farbe = farbe;
    // Either way both label edits show the stored colour.
    SetzeEditgrund(EditEreig[sorte], kugel.Farbe);
    if (TUrnenseite *s = Urnenseite())
        SetzeEditgrund(s->EditEreig[sorte], kugel.Farbe);
    Neuzeichnen();
}

// A group's colour button in the dialog: picks the colour of its paths' labels.
void TBaumDlg::SBFarbe1Click(int gruppe)
{
    ::SBFarbe1Click(gruppe);
    AktualisiereBaumDlg();
}

// Opens the label dialog, as the main window's label button does.
void TBaumDlg::SpeedButton128Click()
{
    if (Form1)
        Form1->SpeedButton12Click(GibElement<QToolButton>(Form1, QStringLiteral("SpeedButton12")));
}

void TBaumDlg::showEvent(QShowEvent *ereignis)
{
    const QSize noetig = NoetigeDialoggroesse(PageControl1, 40);
    if (noetig.width() > width() || noetig.height() > height())
        resize(std::max(noetig.width(), width()), std::max(noetig.height(), height()));
    QDialog::showEvent(ereignis);
}

void TBaumDlg::resizeEvent(QResizeEvent *ereignis)
{
    // The pages end above the button, at either interface scale.
    PageControl1->setGeometry(4, 4, width() - 8, height() - OKBtn->height() - 16);
    OKBtn->move(width() - OKBtn->width() - 4, height() - OKBtn->height() - 6);
    QDialog::resizeEvent(ereignis);
}

TBaumDlg *BaumDlg()
{
    return gDlg;
}

TBaumDlg *ErzeugeBaumDlg(QWidget *eltern)
{
    if (gDlg)
        return gDlg;
    gDlg = new TBaumDlg(eltern);
    gDlg->hide();
    MeldeFormularAn(QStringLiteral("BaumDlg"), gDlg);
    AktualisiereBaumDlg();
    return gDlg;
}

void AktualisiereBaumDlg()
{
    TBaumDlg *d = gDlg;
    TUrnenseite *s = Urnenseite();
    if (!d || !s)
        return;
    for (int i = 1; i <= 6; ++i) {
        SetzeText(d->EditAnz[i], s->EditAnz[i]->text());
        d->EditAnz[i]->setPalette(s->EditAnz[i]->palette());
        SetzeText(d->EditEreig[i], s->EditEreig[i]->text());
        d->EditEreig[i]->setPalette(s->EditEreig[i]->palette());
        d->SBEditEreig[i]->setPalette(s->SBEditEreig[i]->palette());
        SetzeHaken(d->SBEditEreig[i], s->SBEditEreig[i]->isChecked());
        SetzeHaken(d->SBweiss[i], s->SBweiss[i]->isChecked());
    }
    if (d->ComboBoxZieh->currentIndex() != s->ComboBoxZieh->currentIndex()) {
        const QSignalBlocker still(d->ComboBoxZieh);
        d->ComboBoxZieh->setCurrentIndex(s->ComboBoxZieh->currentIndex());
    }
    SetzeHaken(s->RadioButtonMit->isChecked() ? d->RadioButtonMit : d->RadioButtonOhne, true);
    for (int n = 1; n <= 3; ++n) {
        SetzeText(d->EditPfade[n], s->EditPfade[n]->text());
        d->EditPfade[n]->setPalette(s->EditPfade[n]->palette());
        d->SBFarbe[n]->setPalette(s->SBFarbe[n]->palette());
        SetzeHaken(d->CheckFarbe[n], s->CheckFarbe[n]->isChecked());
    }
    for (int i = 0; i < 10; ++i)
        SetzeHaken(d->Beschriftung[size_t(i)], s->Beschriftung[size_t(i)]->isChecked());
    SetzeHaken(d->CheckBox7, s->Beschriftung[kTransparent]->isChecked());
}

void SpiegleInBaumDlg(const QString &name, const QString &text)
{
    if (!gDlg)
        return;
    QLineEdit *e = GibElement<QLineEdit>(gDlg, name);
    SetzeText(e, text);
    // A count from the main window was accepted there.
    if (e && name.startsWith(QLatin1String("EditAnz")))
        SetzeEditgrund(e, kUrneGueltig);
}

void SpiegleInBaumDlg(const QString &name, bool an)
{
    if (!gDlg)
        return;
    SetzeHaken(GibElement<QAbstractButton>(gDlg, name), an);
    // The tree's "transparent" is shown twice.
    if (name == QLatin1String(kBeschriftungsnamen[kTransparent]))
        SetzeHaken(gDlg->CheckBox7, an);
}

void ZeigeBaumDlg()
{
    TBaumDlg *d = gDlg;
    if (!d)
        return;
    AktualisiereBaumDlg();
    // Below the graph window's page tabs, flush with their right edge, at the size the window
    // grows to as it shows.
    PlatziereUnterStochreitern(d);
    d->show();
    d->raise();
}

namespace {

// Shows the button's panel exactly while the graph window's urn controls show: the panel of
// the start point is shown and its trial edit too (only on the page "Urne").
class TUrnenknopfWache : public QObject
{
public:
    TUrnenknopfWache(QWidget *tafel, QWidget *start, QWidget *versuche)
        : QObject(tafel), tafel_(tafel), start_(start), versuche_(versuche)
    {
        start->installEventFilter(this);
        versuche->installEventFilter(this);
        Folge();
    }
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide
            || ereignis->type() == QEvent::ShowToParent || ereignis->type() == QEvent::HideToParent)
            Folge();
        return false;
    }

private:
    void Folge()
    {
        if (start_ && versuche_)
            tafel_->setVisible(!start_->isHidden() && !versuche_->isHidden());
    }
    QWidget *tafel_;
    QPointer<QWidget> start_, versuche_;
};

} // namespace

void ErzeugeUrnendialogknopf()
{
    if (!Graphik || GibElementFallsGebaut<QToolButton>(Graphik, QStringLiteral("SpeedButton112")))
        return;
    auto *start = GibElement<QWidget>(Graphik, QStringLiteral("PanelStochSlider2"));
    auto *versuche = GibElement<QWidget>(Graphik, QStringLiteral("Edit10"));
    if (!start || !versuche || !start->parentWidget())
        return;
    // Below the start point, beside the two rows of the size box.
    auto *tafel = NeuesElement<QFrame>(start->parentWidget(), "PanelUrnenknopf", {96, 62, 90, 20});
    auto *knopf = NeuesElement<QToolButton>(tafel, "SpeedButton112", {0, 0, 90, 20}, Sprachtext(1543));
    QObject::connect(knopf, &QToolButton::clicked, knopf, [] { ZeigeBaumDlg(); });
    new TUrnenknopfWache(tafel, start, versuche);
}
