/*
 * Builds three modal boxes from fixed pixel rectangles and turns their buttons into modal results.
 * The exit dialog lets the question's constructor make the shared controls, then moves and rewires
 * them. Its option handlers write into the shared settings record and do nothing while `gestartet`
 * is true. Saving and quitting go through the hooks `SpeichereDokument` and `BeendeProgramm`, each
 * tested before it is called. The boxes are fitted to their texts in showEvent(), so the labels
 * need their texts before the box is shown.
 */
#include "shell/confirm_dialogs.h"

#include "platform/control_kit.h"
#include "platform/text_fit.h"
#include "shell/document_hooks.h"
#include "shell/start_state.h"
#include "shell/settings_dialog.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

TBestaetigungDlg *BestaetigungDlg = nullptr;
TBestaetigungDlg2 *BestaetigungDlg2 = nullptr;
TBestaetigungDlg3 *BestaetigungDlg3 = nullptr;
bool BeendenBestaetigt = false;

namespace {


QLabel *Bild(QWidget *eltern, QStyle::StandardPixmap symbol)
{
    QLabel *bild = NeuesElement<QLabel>(eltern, "Image1", QRect(12, 12, 32, 32));
    bild->setPixmap(eltern->style()->standardIcon(symbol).pixmap(32, 32));
    return bild;
}

QFrame *Rahmen(QWidget *eltern, int breite, int hoehe)
{
    QFrame *rahmen = NeuesElement<QFrame>(eltern, "Shape1", QRect(4, 4, breite - 8, hoehe - 8));
    rahmen->setFrameShape(QFrame::Box);
    // Put at the bottom of the stacking order: the frame spans all but 4 pixels at each edge and
    // would otherwise lie over any sibling made before it.
    rahmen->lower();
    return rahmen;
}

} // namespace

TBestaetigungDlg::TBestaetigungDlg(QWidget *parent)
    : TBestaetigungDlg(parent, "BestaetigungDlg", 391, 109)
{
}

// Lays out the controls from the size alone. The buttons stand 10 pixels to either side of the
// middle: at a width of 391 the middle is 195, so they cover 85 to 185 and 205 to 305.
TBestaetigungDlg::TBestaetigungDlg(QWidget *parent, const char *name, int breite, int hoehe)
    : TKleinerDialog(parent)
{
    setObjectName(QLatin1String(name));
    setFixedSize(breite, hoehe);
    Shape1 = Rahmen(this, breite, hoehe);
    Image1 = Bild(this, QStyle::SP_MessageBoxQuestion);
    Label1 = NeuesElement<QLabel>(this, "Label1", QRect(56, 12, breite - 68, 44));
    Label1->setWordWrap(true);
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(breite / 2 - 110, hoehe - 40, 100, 28));
    CancelBtn = NeuesElement<QPushButton>(this, "CancelBtn", QRect(breite / 2 + 10, hoehe - 40, 100, 28));
    OKBtn->setDefault(true);
    // done() hands the program's own result to exec(); accept() would return 1 instead of 6.
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(ModalJa); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(ModalNein); });
}

// A spontaneous show event comes from the window system, for instance when a minimised window
// returns; the focus then stays where the user left it.
void TBestaetigungDlg::showEvent(QShowEvent *event)
{
    PasseAnTexteAn(this, {Label1});
    TKleinerDialog::showEvent(event);
    // Each question opens with the focus on its default answer, whatever had it the last time.
    if (!event->spontaneous())
        OKBtn->setFocus(Qt::OtherFocusReason);
}

// QDialog sends Esc here. Its own reject() would end with 0, which is neither ModalJa nor
// ModalNein. The exit dialog inherits this answer.
void TBestaetigungDlg::reject()
{
    done(ModalNein);
}

TBestaetigungDlg2::TBestaetigungDlg2(QWidget *parent)
    : TBestaetigungDlg(parent, "BestaetigungDlg2", 286, 221)
{
    Label1->setGeometry(56, 12, 218, 36);
    GroupBox1 = NeuesElement<QGroupBox>(this, "GroupBox1", QRect(12, 56, 262, 112));
    CheckBox1 = NeuesElement<QCheckBox>(GroupBox1, "CheckBox1", QRect(10, 22, 20, 20));
    Label2 = NeuesElement<QLabel>(GroupBox1, "Label2", QRect(32, 20, 224, 18));
    Label3 = NeuesElement<QLabel>(GroupBox1, "Label3", QRect(32, 38, 224, 18));
    // The resume option's one text in two lines.
    VerbindeTextzeilen({Label2, Label3});
    CheckBox2 = NeuesElement<QCheckBox>(GroupBox1, "CheckBox2", QRect(10, 74, 20, 20));
    Label4 = NeuesElement<QLabel>(GroupBox1, "Label4", QRect(32, 74, 224, 20));
    // Three buttons of 80 pixels share the row, 11 pixels apart: 12 to 92, 103 to 183 and 194 to
    // 274.
    OKBtn->setGeometry(12, 181, 80, 28);
    Button1 = NeuesElement<QPushButton>(this, "Button1", QRect(103, 181, 80, 28));
    CancelBtn->setGeometry(194, 181, 80, 28);

    // "Ja" and "Speichern" run their handlers before the dialog closes with their result.
    disconnect(OKBtn, &QPushButton::clicked, this, nullptr);
    // With the inherited connection still in place the box would be closed before OKBtnClick()
    // ran, since slots run in the order they were connected.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        done(ModalJa);
    });
    // The result is ModalNein even after a successful save: quitting then goes through
    // `BeendenBestaetigt` and the hook, not through the result.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        done(ModalNein);
    });
    // toggled() also fires when code sets the check box, which is why both handlers ask
    // `gestartet` first.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
}

void TBestaetigungDlg2::Verbreitere(int dx)
{
    if (dx == 0)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Shape1, GroupBox1, Label2, Label3, Label4})
        w->resize(w->width() + dx, w->height());
    CancelBtn->move(CancelBtn->x() + dx, CancelBtn->y());
    // Halves of an odd width round alike both ways, so that the button comes back exactly.
    Button1->move(Button1->x() + (dx > 0 ? dx / 2 : -(-dx / 2)), Button1->y());
    // Minimum and maximum size are equal here, so a plain resize() could not change the width.
    setFixedSize(width() + dx, height());
}

void TBestaetigungDlg2::showEvent(QShowEvent *event)
{
    // What the longest option misses in its own font (a labelling may have made it smaller).
    int fehlt = 0;
    for (QLabel *text : {Label2, Label3, Label4})
        fehlt = std::max(fehlt, QFontMetrics(GibEigeneSchrift(text), text).horizontalAdvance(text->text())
                                    - text->width());
    // `fehlt` is measured against labels that already contain the present extra width, so the two
    // are added. A text of 250 pixels in a label of 224 gives 26; a second show without a hide
    // between finds nothing missing and keeps the 26.
    const int zugabe = std::max(0, optionszugabe_ + fehlt);
    Verbreitere(zugabe - optionszugabe_);
    optionszugabe_ = zugabe;
    PasseSchriftenAn(GroupBox1);
    // Runs after the widening, so that the question is fitted to the box's new width.
    TBestaetigungDlg::showEvent(event);
}

void TBestaetigungDlg2::hideEvent(QHideEvent *event)
{
    Verbreitere(-optionszugabe_);
    // Cleared after the narrowing, so that the next show measures against the built widths and a
    // further hide changes nothing.
    optionszugabe_ = 0;
    PasseSchriftenAn(GroupBox1);
    TBestaetigungDlg::hideEvent(event);
}

// Leaves `BeendenBestaetigt` alone, unlike Button1Click(): this button answers with ModalJa
// instead.
void TBestaetigungDlg2::OKBtnClick()
{
    if (CheckBox1->isChecked() && EinstellDlg)
        EinstellDlg->BitBtn1Click();
}

// Saves the document (and the continuation file if ticked) and quits once the save went through.
void TBestaetigungDlg2::Button1Click()
{
    if (CheckBox1->isChecked() && EinstellDlg)
        EinstellDlg->BitBtn1Click();
    // A cancelled or failed save returns to the program.
    if (!SpeichereDokument || !SpeichereDokument())
        return;
    // Set before the hook is called, so that a close handler reached from there finds the exit
    // confirmed. A save hook that is not set counts as a failed save and never gets this far.
    BeendenBestaetigt = true;
    if (BeendeProgramm)
        BeendeProgramm();
}

// Turns continuing with the last work at start on or off and ticks the menus to match.
void TBestaetigungDlg2::CheckBox1Click()
{
    if (gestartet)
        return;
    if (CheckBox1->isChecked()) {
        if (EinstellDlg)
            EinstellDlg->BitBtn1Click();
        SetzeMenueHaken({"ProStart", "AltProStart"}, true);
        Einstellungen.Weiterarbeiten = true;
    } else {
        Einstellungen.Weiterarbeiten = false;
        SetzeMenueHaken({"ProStart", "AltProStart"}, false);
    }
    if (EinstellDlg)
        EinstellDlg->OKBtnClick();
    else if (!SchreibeEinstellungsdatei())
        MeldeEinstellungsFehler();
}

// Turns quitting without this dialog on or off, ticks the menus and saves the setting.
void TBestaetigungDlg2::CheckBox2Click()
{
    if (gestartet)
        return;
    const bool an = CheckBox2->isChecked();
    Einstellungen.OhneBeendenDialog = an;
    SetzeMenueHaken({"BeDi", "AltBeDi"}, an);
    SpeichereEinstellung();
}

TBestaetigungDlg3::TBestaetigungDlg3(QWidget *parent)
    : TKleinerDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    const int breite = 400;
    const int hoehe = 190;
    setObjectName(QStringLiteral("BestaetigungDlg3"));
    setFixedSize(breite, hoehe);
    Shape1 = Rahmen(this, breite, hoehe);
    Image1 = Bild(this, QStyle::SP_MessageBoxInformation);
    // Pointers to the members, so that the loop can fill them. The lines start at 12, 36, 60, 84
    // and 108; the last ends at 128, above the button at 150.
    QLabel **labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Label" + QByteArray::number(i + 1);
        *labels[i] = NeuesElement<QLabel>(this, name.constData(), QRect(56, 12 + 24 * i, breite - 68, 20));
    }
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", QRect(breite / 2 - 50, hoehe - 40, 100, 28));
    OKBtn->setDefault(true);
    OKBtn->setText(QStringLiteral("OK"));
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(ModalJa); });
}


void TBestaetigungDlg3::showEvent(QShowEvent *event)
{
    PasseAnTexteAn(this, {Label1, Label2, Label3, Label4, Label5});
    TKleinerDialog::showEvent(event);
}
