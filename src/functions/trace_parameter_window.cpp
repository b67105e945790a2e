/*
 * Keeps a family parameter as text in an edit and steps it by the main window's Estept width. Both
 * arrow buttons end in Schritt, which writes the new text, has the trace preview renewed and
 * repaints the graph. PasseTraceParameterAn decides from the current function object and the
 * active tool whether the window is hidden, left alone or shown. It loads Evont only at the moment
 * of showing, so a stepped value survives later calls. The constructor sets the global TraceParam
 * and the destructor clears it, so callers have to test it for null.
 */
#include "functions/trace_parameter_window.h"

#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "platform/control_kit.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/tool_numbers.h"

#include <QEvent>
#include <QGroupBox>
#include <QSignalBlocker>

#include <cmath>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TTraceParam *TraceParam = nullptr;

TSpinKnopf::TSpinKnopf(QWidget *parent) : QWidget(parent)
{
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    Hoch = new QToolButton(this);
    Hoch->setObjectName(QStringLiteral("SpinButton1Hoch"));
    Hoch->setArrowType(Qt::UpArrow);
    // With auto-repeat a held arrow keeps emitting clicked, so the value runs on until release.
    Hoch->setAutoRepeat(true);
    Runter = new QToolButton(this);
    Runter->setObjectName(QStringLiteral("SpinButton1Runter"));
    Runter->setArrowType(Qt::DownArrow);
    Runter->setAutoRepeat(true);
    for (QToolButton *k : {Hoch, Runter}) {
        // The arrows refuse the focus and the surrounding widget accepts it, which lets Schritt
        // put the focus on SpinButton1 as a whole.
        k->setFocusPolicy(Qt::NoFocus);
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        spalte->addWidget(k);
    }
    setFocusPolicy(Qt::StrongFocus);
}

TTraceParam::TTraceParam(QWidget *parent) : TEinheitDlg("TraceParam", parent)
{
    TraceParam = this;
    setWindowTitle(QStringLiteral("Trace-Funktion"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(111, 82);
    Label1->setText(QStringLiteral("Scharparameter"));
    Label1->setGeometry(8, 6, 100, 16);
    Label2->hide();
    {
        // Blocked so that the first text does not run a change handler while the window is still
        // being built.
        const QSignalBlocker stumm(Edit);
        Edit->setText(QStringLiteral("1"));
    }
    Edit->setGeometry(8, 24, 65, 25);
    Edit->setToolTip(QStringLiteral("Scharparameter der Kurvenschar für die Trace-Funktion"));
    Edit->setFocusPolicy(Qt::ClickFocus);
    SpinButton1 = NeuesElement<TSpinKnopf>(this, QStringLiteral("SpinButton1"), QRect(80, 24, 20, 25));
    OKBtn->hide();
    connect(SpinButton1->Hoch, &QToolButton::clicked, this, [this] { SpinButton1UpClick(SpinButton1); });
    connect(SpinButton1->Runter, &QToolButton::clicked, this, [this] { SpinButton1DownClick(SpinButton1); });
    setMouseTracking(true);
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss
    // plain hovering.
    for (QWidget *w : std::initializer_list<QWidget *>{this, Edit, Label1})
        w->setMouseTracking(true);
    installEventFilter(this);
    Label1->installEventFilter(this);
}

TTraceParam::~TTraceParam()
{
    if (TraceParam == this)
        TraceParam = nullptr;
}

void TTraceParam::FormCreate(QObject *)
{
    SetzeTransparenz(this, 230);
}

void TTraceParam::EditChange(QObject *)
{
    SetzeHintergrund(Edit, 0xFFFFFF);
}

// The up arrow: raises the parameter value by one step.
void TTraceParam::SpinButton1UpClick(QObject *)
{
    Schritt(1);
}

// Steps the trace parameter one step down.
void TTraceParam::SpinButton1DownClick(QObject *)
{
    Schritt(-1);
}

// Adds or subtracts one step: with "1" in the edit and a step of 2, up gives 3 and down gives -1.
// A negative step turns the arrows' effect round.
void TTraceParam::Schritt(int richtung)
{
    // 1 - 3: both texts as plain numbers; either failing leaves everything as it is.
    const std::optional<long double> x = TextToFloat(Edit->text());
    if (!x || !Form1 || !Form1->Estept)
        return;
    const std::optional<long double> s = TextToFloat(Form1->Estept->text());
    if (!s)
        return;
    const double neu = double(*x) + richtung * double(*s);
    // A sum too large for double becomes infinite; the old text then stays.
    if (!std::isfinite(neu))
        return;
    Edit->setText(FloatToText(neu));
    // The trace preview and the picture follow the new value without moving the pointer.
    Rufe(Dienste().Graphik_AktualisiereVorschau);
    if (Graphik)
        Graphik->PaintBox1Paint(this);
    SpinButton1->setFocus();
}

bool TTraceParam::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == this || watched == Edit || watched == Label1)) {
        if (Graphik)
            Graphik->Statusanzeige();
    }
    // Esc in the edit hides this window (the base dialog's filter does that for its own edit).
    return TEinheitDlg::eventFilter(watched, event);
}

void PasseTraceParameterAn()
{
    if (!TraceParam || !AktuelleFunktion || !Form1)
        return;
    if (AktuelleFunktion->GibZustand() == ZustandFunktion) {
        TraceParam->hide();
        return;
    }
    const bool formel = Form1->ksid5 && Form1->ksid5->isChecked();
    const bool werkzeug = Modusnummer == mdTrace || Modusnummer == mdTangente || Modusnummer == mdSekante;
    // An open window is neither moved nor refilled. The formula kind or another tool only prevents
    // showing; neither hides a window already open.
    if (formel || !werkzeug || TraceParam->isVisible())
        return;
    // For a page 400 wide and this window's 111, x is 289, so the right edges meet; y is the
    // page's lower edge.
    if (Graphik && Graphik->Troupbox2)
        TraceParam->move(Graphik->Troupbox2->mapToGlobal(
            QPoint(Graphik->Troupbox2->width() - TraceParam->width(), Graphik->Troupbox2->height())));
    if (Form1->Evont)
        TraceParam->Edit->setText(Form1->Evont->text());
    TraceParam->show();
}
