/*
 * Two tool windows turn a typed unit text into a slider position and a scale factor of the graph
 * window, which is then redrawn. The base class builds the shared controls and routes text changes
 * to the virtual EditChange, where each axis classifies the text and turns the edit pink if it is
 * refused. Mode flags in the dialogs and the graph window keep edit and slider from answering each
 * other's writes. Each dialog enters itself in a global pointer; FormCreate must follow
 * construction, as the Gib functions see to.
 */
#include "windows/unit_dialogs.h"

#include "axes/axis_panels.h"
#include "document/document_globals.h"
#include "functions/edit_colors.h"
#include "platform/control_kit.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "shell/services.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

TEinheitXDlg *EinheitXDlg = nullptr;
TEinheitYDlg *EinheitYDlg = nullptr;

namespace {
constexpr TColor kWeiss = 0xFFFFFF;
// The byte order is blue, green, red: red 255, green 230, blue 200.
constexpr TColor kRosa = 0xC8E6FF;
// What the dialogs accept; negative units are refused, so the hint does not offer them.
const char *const kHinweis = "Positive Werte, Pi, Pi/2, Pi/3, Pi/4";
} // namespace

TEinheitDlg::TEinheitDlg(const char *name, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QString::fromLatin1(name));
    setFixedSize(290, 92);
    Label1 = NeuesElement<QLabel>(this, QStringLiteral("Label1"), QRect(8, 6, 220, 16));
    Edit = NeuesElement<QLineEdit>(this, QStringLiteral("Edit"), QRect(8, 24, 100, 22));
    Edit->setToolTip(QString::fromUtf8(kHinweis));
    Edit->installEventFilter(this);
    Label2 = NeuesElement<QLabel>(this, QStringLiteral("Label2"), QRect(114, 27, 170, 16), QStringLiteral("(auch Pi, Pi/2, Pi/3, Pi/4)"));
    OKBtn = NeuerKnopf(this, QStringLiteral("Schließen"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    OKBtn->hide();
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
    // textChanged also fires on setText, so texts written by code reach EditChange too, unless
    // signals are blocked or the mode flag is off.
    connect(Edit, &QLineEdit::textChanged, this, [this] { EditChange(Edit); });
}

void TEinheitDlg::OKBtnClick(QObject *)
{
    close();
}

bool TEinheitDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Esc in the edit hides the dialog; the last valid unit stays.
    if (watched == Edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TEinheitXDlg::TEinheitXDlg(QWidget *parent) : TEinheitDlg("EinheitXDlg", parent)
{
    EinheitXDlg = this;
    setWindowTitle(QStringLiteral("Einheit der x-Achse"));
    Label1->setText(QStringLiteral("Einheit der x-Achse je 1 cm:"));
    CheckBoxx = NeuesElement<QCheckBox>(this, QStringLiteral("CheckBoxx"), QRect(8, 54, 220, 18), QStringLiteral("2 Dezimale (Währung)"));
    connect(CheckBoxx, &QCheckBox::clicked, this, [this] { CheckBoxxClick(CheckBoxx); });
}

TEinheitXDlg::~TEinheitXDlg()
{
    // Only the registered dialog clears the pointer; one replaced by a later dialog leaves it
    // alone.
    if (EinheitXDlg == this)
        EinheitXDlg = nullptr;
}

void TEinheitXDlg::FormCreate(QObject *)
{
    einxmode = true;
    SetzeTransparenz(this, 230);
    Achsenreserve[13].m = 0;
}

void TEinheitXDlg::EditChange(QObject *)
{
    // Stands before the mode check, so a silent write also clears the pink of an earlier refused
    // text.
    SetzeHintergrund(Edit, kWeiss);
    if (!einxmode)
        return;
    const auto wahl = KlassifiziereXEinheit(Edit->text(), DecimalSeparator());
    if (!wahl) {
        SetzeHintergrund(Edit, kRosa);
        return;
    }
    if (!Graphik)
        return;
    // The slider follows without taking its own factor.
    Graphik->einheitxmode = false;
    // setValue runs the slider's handlers before it returns, so the factor is set afterwards. An
    // unchanged position emits no signal, hence the explicit redraw below.
    Graphik->TrackBar2->setValue(wahl->position);
    Graphik->einheitxmode = true;
    Graphik->faktor = wahl->faktor;
    Graphik->GraphikResize();
    Rufe(Dienste().Form2_Wertetabelle);
}

void TEinheitXDlg::CheckBoxxClick(QObject *)
{
    Achsenreserve[13].m = CheckBoxx->isChecked() ? 2 : 0;
    if (Graphik)
        Graphik->GraphikResize();
}

TEinheitYDlg::TEinheitYDlg(QWidget *parent) : TEinheitDlg("EinheitYDlg", parent)
{
    EinheitYDlg = this;
    setWindowTitle(QStringLiteral("Einheit der y-Achse"));
    Label1->setText(QStringLiteral("Einheit der y-Achse je 1cm:"));
    CheckBoxy = NeuesElement<QCheckBox>(this, QStringLiteral("CheckBoxy"), QRect(8, 54, 220, 18), QStringLiteral("2 Dezimale (Währung)"));
    connect(CheckBoxy, &QCheckBox::clicked, this, [this] { CheckBoxyClick(CheckBoxy); });
    // Without the blocker this start text would run EditChange and change the graph window during
    // construction.
    const QSignalBlocker stumm(Edit);
    Edit->setText(QStringLiteral("1"));
}

TEinheitYDlg::~TEinheitYDlg()
{
    if (EinheitYDlg == this)
        EinheitYDlg = nullptr;
}

void TEinheitYDlg::FormCreate(QObject *)
{
    einymode = true;
    SetzeTransparenz(this, 230);
    Achsenreserve[13].n = 0;
}

void TEinheitYDlg::EditChange(QObject *)
{
    SetzeHintergrund(Edit, kWeiss);
    if (!einymode)
        return;
    const auto wahl = KlassifiziereYEinheit(Edit->text(), DecimalSeparator());
    if (!wahl) {
        SetzeHintergrund(Edit, kRosa);
        return;
    }
    // A unit in Pi locks the two-decimals box but leaves its tick and Achsenreserve[13].n as they
    // are.
    CheckBoxy->setEnabled(!wahl->pi);
    if (!Graphik)
        return;
    Graphik->einheitymode = false;
    Graphik->TrackBar1->setValue(wahl->position);
    Graphik->einheitymode = true;
    Graphik->faktory = wahl->faktor;
    Graphik->GraphikResize();
}

void TEinheitYDlg::CheckBoxyClick(QObject *)
{
    Achsenreserve[13].n = CheckBoxy->isChecked() ? 2 : 0;
    if (Graphik)
        Graphik->GraphikResize();
}

TEinheitXDlg &GibEinheitXDlg()
{
    if (!EinheitXDlg) {
        // The constructor stores the pointer, so the result of new is not needed here. There is no
        // parent to delete the dialog.
        new TEinheitXDlg;
        EinheitXDlg->FormCreate(EinheitXDlg);
    }
    return *EinheitXDlg;
}

TEinheitYDlg &GibEinheitYDlg()
{
    if (!EinheitYDlg) {
        new TEinheitYDlg;
        EinheitYDlg->FormCreate(EinheitYDlg);
    }
    return *EinheitYDlg;
}

void SchreibeXEinheitStill(const QString &text)
{
    TEinheitXDlg &dlg = GibEinheitXDlg();
    // Must follow the lookup above, because a first use runs FormCreate, which switches the flag
    // on. The text is neither checked nor applied to the graph window.
    dlg.einxmode = false;
    dlg.Edit->setText(text);
    dlg.einxmode = true;
}
