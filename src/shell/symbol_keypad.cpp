/*
 * Builds a panel of symbol buttons from one table and carries their clicks into a line edit. A
 * click runs from the button through a callback of TSymbolfeld to its owner; TSonderz_Dlg binds
 * these callbacks to its own handlers, which pass the target edit to the two free editing
 * functions. The button caption is itself the inserted text, so display and input cannot differ.
 * The target has to be set before a click has an effect, and both editing functions do nothing on
 * null.
 */
#include "shell/symbol_keypad.h"

#include "platform/control_kit.h"
#include "platform/glyphs.h"
#include "shell/shell_routines.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Set by the constructor and cleared by the destructor, so it is null while no keypad exists.
TSonderz_Dlg *Sonderz_Dlg = nullptr;

namespace {

enum class Schrift { Tahoma, Times };

// One symbol button: name, symbol, place, font and colour ($BBGGRR as the program stores it).
struct TSymbolKnopf
{
    const char *name;
    // Used both as the caption and as the text that gets inserted, so a changed character here
    // also changes what reaches the edit.
    const char *symbol;  // UTF-8
    int left, top;
    Schrift schrift;
    unsigned farbe;
};

// The bytes run blue, green, red from high to low: 0xE81717 is blue 232, green 23, red 23.
constexpr unsigned kRotbraun = 0x000080, kBlau = 0xE81717, kGruen = 0x008000, kSchwarz = 0;

// The places form a grid without gaps for buttons of 23 x 22 pixels: columns at 1, 24, 47 and so
// on, rows at 26, 48, 70. The code points matter to whatever reads the term: the mue is the micro
// sign U+00B5 and the large delta is U+2206, not the Greek letters U+03BC and U+0394.
const TSymbolKnopf kSymbole[] = {
    {"BitBtnPlus", "+", 1, 2, Schrift::Tahoma, kRotbraun},
    {"BitBtnMinus", "-", 24, 2, Schrift::Tahoma, kRotbraun},
    {"BitBtnMal", "\u2219", 47, 2, Schrift::Tahoma, kRotbraun},
    {"BitBtn13", "*", 70, 2, Schrift::Tahoma, kRotbraun},
    {"BitBtnGeteilt", "/", 93, 2, Schrift::Tahoma, kRotbraun},
    {"BitBtnPi", "\u03C0", 1, 48, Schrift::Times, kBlau},
    {"BitBtne", "e", 24, 48, Schrift::Tahoma, kBlau},
    {"BitBtnAlpha", "\u03B1", 120, 26, Schrift::Times, kGruen},
    {"BitBtnBeta", "\u03B2", 143, 26, Schrift::Tahoma, kGruen},
    {"BitBtnEpsilon", "\u03B5", 166, 26, Schrift::Times, kGruen},
    {"BitBtnGamma", "\u03B3", 120, 48, Schrift::Tahoma, kGruen},
    {"BitBtnGammagross", "\u0393", 143, 48, Schrift::Tahoma, kGruen},
    {"BitBtnMue", "\u00B5", 166, 48, Schrift::Tahoma, kGruen},
    {"BitBtnDelta", "\u03B4", 120, 70, Schrift::Tahoma, kGruen},
    {"BitBtnDeltaGross", "\u2206", 143, 70, Schrift::Tahoma, kGruen},
    {"BitBtnNue", "\u03BD", 166, 70, Schrift::Times, kGruen},
    {"BitBtnPhi", "\u03C6", 120, 92, Schrift::Tahoma, kGruen},
    {"BitBtnPhiGross", "\u03A6", 143, 92, Schrift::Tahoma, kGruen},
    {"BitBtnOmega", "\u03C9", 166, 92, Schrift::Times, kGruen},
    {"BitBtnXi", "\u03BE", 120, 114, Schrift::Times, kGruen},
    {"BitBtnPsi", "\u03C8", 143, 114, Schrift::Times, kGruen},
    {"BitBtnSigma", "\u03C3", 166, 114, Schrift::Times, kGruen},
    {"BitBtnt0", "\u2080", 1, 92, Schrift::Tahoma, kSchwarz},
    {"BitBtnt1", "\u2081", 24, 92, Schrift::Tahoma, kSchwarz},
    {"BitBtnt2", "\u2082", 47, 92, Schrift::Tahoma, kSchwarz},
    {"BitBtnt3", "\u2083", 70, 92, Schrift::Tahoma, kSchwarz},
    {"BitBtnt4", "\u2084", 93, 92, Schrift::Tahoma, kSchwarz},
    {"BitBtnt5", "\u2085", 1, 114, Schrift::Tahoma, kSchwarz},
    {"BitBtnt6", "\u2086", 24, 114, Schrift::Tahoma, kSchwarz},
    {"BitBtnt7", "\u2087", 47, 114, Schrift::Tahoma, kSchwarz},
    {"BitBtnt8", "\u2088", 70, 114, Schrift::Tahoma, kSchwarz},
    {"BitBtnt9", "\u2089", 93, 114, Schrift::Tahoma, kSchwarz},
};

// Takes red from the lowest byte, the reverse of the usual RRGGBB order: 0x000080 gives red 128
// and no green or blue.
QColor AusBGR(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont KnopfSchrift(Schrift s)
{
    QFont f(s == Schrift::Times ? QStringLiteral("Times New Roman") : QStringLiteral("Tahoma"));
    // Pixel sizes, unlike point sizes, do not grow with the screen resolution, so the symbols keep
    // fitting the fixed button size.
    f.setPixelSize(s == Schrift::Times ? 15 : 12);
    f.setBold(true);
    return f;
}

void Fokussiere(QLineEdit *edit)
{
    // A hidden or disabled edit cannot take the focus; that is not an error.
    if (edit->isVisible() && edit->isEnabled())
        edit->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Selection and caret are read before setText, which drops the selection and moves the caret to
// the end. With "x+1" and the caret at 2, inserting "π" gives "x+π1" and caret 3; with "x+"
// selected it gives "π1" and caret 1.
void FuegeSymbolEin(QLineEdit *edit, const QString &symbol)
{
    if (!edit)
        return;
    QString text = edit->text();
    const int p = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int n = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    text.remove(p, n);
    text.insert(p, symbol);
    edit->setText(text);
    // Focus comes before the caret is placed, and with a reason for which QLineEdit does not
    // select its whole text; otherwise the next key press would replace the term.
    Fokussiere(edit);
    edit->setCursorPosition(p + int(symbol.size()));
}

// With "sin(x)" and the caret at 4, the bracket goes, leaving "sinx)" and caret 3. The paths that
// have nothing to delete skip setText, so no change signal is sent. One UTF-16 unit is removed,
// which is a whole character for each symbol in the table.
void LoescheLinksVomCursor(QLineEdit *edit)
{
    if (!edit)
        return;
    QString text = edit->text();
    if (text.isEmpty()) {
        Fokussiere(edit);
        edit->setCursorPosition(0);
        return;
    }
    const int p = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int n = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    if (n > 0) {
        text.remove(p, n);
        edit->setText(text);
        Fokussiere(edit);
        edit->setCursorPosition(p);
        return;
    }
    if (p <= 0) {
        Fokussiere(edit);
        edit->setCursorPosition(0);
        return;
    }
    text.remove(p - 1, 1);
    edit->setText(text);
    Fokussiere(edit);
    edit->setCursorPosition(p - 1);
}

TSymbolfeld::TSymbolfeld(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelSonderzeichen"));
    resize(194, 143);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette grund = palette();
    grund.setColor(QPalette::Window, QColor(245, 255, 234));
    setPalette(grund);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    for (const TSymbolKnopf &k : kSymbole) {
        auto *knopf = NeuesElement<QPushButton>(this, QLatin1String(k.name), QRect(k.left, k.top, 23, 22), QString::fromUtf8(k.symbol));
        // Without this a click would take the focus from the edit, and QLineEdit drops its
        // selection when the focus moves to another widget; the symbol could then no longer
        // replace the selected text.
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setFont(KnopfSchrift(k.schrift));
        QPalette farbe = knopf->palette();
        farbe.setColor(QPalette::ButtonText, AusBGR(k.farbe));
        knopf->setPalette(farbe);
        // The callback is looked up at the click, not now, so the owner can assign it after
        // construction; an unset one makes the button do nothing.
        connect(knopf, &QPushButton::clicked, this, [this, knopf] {
            if (beiSymbol)
                beiSymbol(knopf);
        });
    }

    BitBtn5 = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(120, 2, 46, 22));
    BitBtn5->setFocusPolicy(Qt::NoFocus);
    SetzeGlyphe(BitBtn5, QStringLiteral("delete_left"));
    BitBtn5->setToolTip(QStringLiteral("Löschen links vom Cursor"));
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        if (beiLoeschen)
            beiLoeschen(BitBtn5);
    });

    Panelx = NeuesElement<QFrame>(this, QStringLiteral("Panelx"), QRect(167, 2, 23, 23));
    SpeedButton228 = NeuesElement<QToolButton>(Panelx, QStringLiteral("SpeedButton228"), QRect(1, 1, 21, 21));
    SpeedButton228->setAutoRaise(true);
    SetzeGlyphe(SpeedButton228, QStringLiteral("red_cross"));
    connect(SpeedButton228, &QToolButton::clicked, this, [this] {
        if (beiSchliessen)
            beiSchliessen(SpeedButton228);
    });

    QFont beschriftung(QStringLiteral("Tahoma"));
    beschriftung.setPointSize(8);
    Label138 = new QLabel(QStringLiteral("Konstante"), this);
    Label138->setObjectName(QStringLiteral("Label138"));
    Label138->setFont(beschriftung);
    Label138->move(4, 34);
    Label138->adjustSize();
    Label300 = new QLabel(QStringLiteral("Zahlen tiefgestellt"), this);
    Label300->setObjectName(QStringLiteral("Label300"));
    Label300->setFont(beschriftung);
    Label300->move(4, 78);
    Label300->adjustSize();
}

// The frameless tool window is one pixel row taller than the panel it holds. The member pointers
// copied at the end refer to widgets that belong to the panel, which is itself a child of this
// window, so they must not be deleted separately.
TSonderz_Dlg::TSonderz_Dlg(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    Sonderz_Dlg = this;
    setObjectName(QStringLiteral("Sonderz_Dlg"));
    setWindowTitle(QStringLiteral("Sonderzeichen"));
    setFixedSize(194, 144);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    PanelSonderzeichen = new TSymbolfeld(this);
    PanelSonderzeichen->move(0, 0);
    PanelSonderzeichen->beiSymbol = [this](QObject *knopf) { BitBtnEintrag(knopf); };
    PanelSonderzeichen->beiLoeschen = [this](QObject *knopf) { BitBtn5Click(knopf); };
    PanelSonderzeichen->beiSchliessen = [this](QObject *knopf) { SpeedButton228Click(knopf); };
    BitBtn5 = PanelSonderzeichen->BitBtn5;
    Panelx = PanelSonderzeichen->Panelx;
    SpeedButton228 = PanelSonderzeichen->SpeedButton228;
    Label138 = PanelSonderzeichen->Label138;
    Label300 = PanelSonderzeichen->Label300;
}

TSonderz_Dlg::~TSonderz_Dlg()
{
    // A keypad created later takes over the global pointer; the comparison stops an older one from
    // clearing it when it is destroyed.
    if (Sonderz_Dlg == this)
        Sonderz_Dlg = nullptr;
}

// The QPointer turns null by itself once the edit is destroyed, so a click after that ends at the
// null check of the editing functions.
QLineEdit *TSonderz_Dlg::Ziel() const
{
    return m_ziel;
}

void TSonderz_Dlg::BitBtnEintrag(QObject *Sender)
{
    // A null sender or one that is not a QPushButton fails the cast and inserts nothing.
    if (const auto *knopf = qobject_cast<QPushButton *>(Sender))
        FuegeSymbolEin(Ziel(), knopf->text());
}

// The delete key: removes the character left of the cursor in the target edit.
void TSonderz_Dlg::BitBtn5Click(QObject *)
{
    LoescheLinksVomCursor(Ziel());
}

// Closes the symbol keypad.
void TSonderz_Dlg::SpeedButton228Click(QObject *)
{
    hide();
}

void TSonderz_Dlg::FormCreate(QObject *)
{
    SetzeTransparenz(this, 255);
}

// Emitting here rather than in the close button's handler also covers a hide called from outside.
void TSonderz_Dlg::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit sichtbar(false);
}
