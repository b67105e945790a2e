/*
 * Builds five small windows in code, with pixel positions and German starting texts. Each
 * constructor enters its window in a global pointer, which the destructor clears again, so other
 * code can reach the window or see that there is none. The hotkey sheet is laid out from two
 * tables, while the other windows place their controls one by one. Button signals run through
 * lambdas into public handler methods, which close the window, open a web address, or, in the
 * assistant prompt, pass the answer to a service before closing.
 */
#include "shell/small_dialogs.h"

#include "platform/control_kit.h"
#include "shell/help_link.h"
#include "shell/small_dialog.h"
#include "shell/start_state.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

// Each pointer names the window of its kind constructed last and is null before the first one and
// after that window's destruction. They do not own the windows.
THotkeyDlg *HotkeyDlg = nullptr;
TTastenDlg *TastenDlg = nullptr;
TAboutBox *AboutBox = nullptr;
TUpdateDlg *UpdateDlg = nullptr;
TAssistentFenster *AssistentFenster = nullptr;

namespace {

// The size is in points and follows the screen resolution, unlike the pixel sizes used for the key
// caps and the program name.
QFont Tahoma(int punkte, bool fett = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(punkte);
    f.setBold(fett);
    return f;
}

// The position is relative to the parent. The label is sized for the text and font it has at this
// moment, so a caller that changes either has to size it again, as the about box does for its name
// and version labels.
QLabel *NeuesLabel(QWidget *eltern, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void SetzeHintergrund(QWidget *w, const QColor &farbe)
{
    // Without automatic filling a child widget would show its parent's background instead of the
    // palette colour.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
}

// The hotkey sheet as data: group boxes with their place, then lines of description and key
// labels. The stored texts are the German ones; the labelling rewrites them.
struct THotkeyGruppe
{
    const char *name;
    const char *titel;
    QRect platz;
    int schluesselX;  // left of the key labels inside the box
};

struct THotkeyZeile
{
    int gruppe;  // index into kHotkeyGruppen
    // The first is the label's object name, the second the UTF-8 text it starts with; the next
    // pair follows the same pattern for the key label.
    const char *beschreibung, *beschreibungsText;
    // A null name means the line has no key label, as in the "..." line of group 4; the text is
    // then not read.
    const char *taste, *tastenText;
};

// The order is fixed: the lines below refer to a group by its index, and the dialog puts its help
// button into index 6. Places are left, top, width and height in the dialog. Both columns end at
// 468 (6 + 462 and 401 + 67), above the OK button at 476.
const THotkeyGruppe kHotkeyGruppen[] = {
    {"GroupBox5", " Navigation ", {8, 6, 318, 462}, 226},
    {"GroupBox4", " Dialoge und Befehle ", {334, 6, 313, 126}, 180},
    {"GroupBox1", " Kopiermöglichkeiten ", {334, 136, 313, 58}, 232},
    {"GroupBox2", " Eingabefeld der Funktionsgleichung ", {334, 198, 313, 75}, 180},
    {"GroupBox3", " Aktivieren der Funktionsgleichungen ", {334, 277, 313, 75}, 180},
    {"GroupBox6", "Funktionentest ", {334, 356, 313, 41}, 180},
    {"GroupBox7", " Hilfe ", {334, 401, 313, 67}, 180},
};

// Lines of one group appear in the order they have here, since their height is counted and not
// stored. A new line needs room in its group's box, which does not grow.
const THotkeyZeile kHotkeyZeilen[] = {
    {0, "Label40", "Funktionen", "Label38", "(Strg+Alt+F)"},
    {0, "Label45", "Kartesische Koordinaten", "Label43", "(Strg+Alt+F)"},
    {0, "Label51", "Polarkoordinaten", "Label52", "(Strg+Alt+P)"},
    {0, "Label53", "Parameterkurven", "Label54", "(Strg+Alt+R)"},
    {0, "Label55", "3D-Plot, Oberflächenkurven", "Label56", "(Strg+Alt+T)"},
    {0, "Label57", "Daten, Näherungsfunktionen", "Label58", "(Strg+Alt+D)"},
    {0, "Label60", "Raummodul", "Label59", "(Strg+Alt+O)"},
    {0, "Label62", "Kurven", "Label61", "(Strg+Alt+K)"},
    {0, "Label63", "Oberflächen", "Label64", "(Strg+Alt+O)"},
    {0, "Label65", "Folgen", "Label66", "(Strg+Alt+N)"},
    {0, "Label67", "Attraktoren", "Label68", "(Strg+Alt+A)"},
    {0, "Label70", "Stochastik", "Label69", "(Strg+Alt+U)"},
    {0, "Label87", "Baumdesigner", "Label88", "(Strg+Alt+U)"},
    {0, "Label72", "Baumdiagramme, Urne", "Label71", "(Strg+Alt+B)"},
    {0, "Label73", "Histogramme", "Label74", "(Strg+Alt+H)"},
    {0, "Label75", "Binomialverteilung", "Label76", "(Strg+Alt+V)"},
    {0, "Label77", "Testen von Hypothesen", "Label78", "(Strg+Alt+Y)"},
    {0, "Label80", "Geometrie", "Label79", "(Strg+Alt+I)"},
    {0, "Label82", "Geometrie I", "Label81", "(Strg+Alt+I)"},
    {0, "Label83", "Geometrie II", "Label84", "(Strg+Alt+G)"},
    {0, "Label42", "3D-Geometrie", "Label39", "(Strg+Alt+3)"},
    {0, "Label41", "Fraktale", "Label37", "(Strg+Alt+M)"},
    {0, "Label48", "Mandelbrot-Menge", "Label47", "(Strg+Alt+M)"},
    {0, "Label49", "Julia-Menge", "Label50", "(Strg+Alt+J)"},
    {0, "Label85", "Ljapunow-Diagramme", "Label86", "(Strg+Alt+L)"},
    {1, "Label23", "Reset", "Label20", "(Strg+R)"},
    {1, "Label35", "Neu", "Label36", "(Strg+N)"},
    {1, "Label27", "Öffnen...", "Label19", "(Strg+O)"},
    {1, "Label10", "Speichern", "Label34", "(Strg+S)"},
    {1, "Label28", "Speichern unter...", "Label22", "(Strg+U)"},
    {1, "Label29", "Drucken...", "Label31", "(Strg+D)"},
    {2, "Label2", "Graphen als Bitmap", "Label3", "(F5)"},
    {2, "Label1", "Graphen als Metadatei in Zwischenablage", "Label4", "(F6)"},
    {3, "Label24", "Kopieren", "Label17", "(Strg+C)"},
    {3, "Label25", "Ausschneiden", "Label16", "(Strg+X)"},
    {3, "Label26", "Einfügen", "Label21", "(Strg+V)"},
    {4, "Label14", "1. Funktionsgleichung", "Label12", "(Strg+1)"},
    {4, "Label15", "...", nullptr, nullptr},
    {4, "Label18", "9. Funktionsgleichung", "Label13", "(Strg+9)"},
    {5, "Label46", "Sprachausgabe mit", "Label11", "(Alt+T)"},
    {6, "Label30", "Webhilfe", "Label9", "(F1)"},
};

// Line spacing in pixels, with the first line at 20. The 25 lines of group 0 therefore end with
// one at 20 + 17 * 24 = 428, inside a box 462 high.
constexpr int kZeilenhoehe = 17;

// One key cap of the key help: a rounded light key with its symbol.
QPixmap Tastenbild(int breite, const QString &symbol)
{
    QPixmap bild(breite, 32);
    // A new pixmap has undefined content; the transparent fill also lets the dialog's colour show
    // around the rounded corners.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(QColor(250, 250, 250));
    // The inset keeps the antialiased outline inside the picture: at a width of 64 it runs from
    // 1.5 to 62.5.
    p.drawRoundedRect(QRectF(1.5, 1.5, breite - 3, 29), 4, 4);
    p.setPen(QColor(40, 40, 60));
    QFont f(QStringLiteral("Tahoma"));
    // Longer captions get the smaller font to fit the cap: "Strg" has 4 characters and gets 11
    // pixels, an arrow has 1 and gets 15.
    f.setPixelSize(symbol.size() > 2 ? 11 : 15);
    f.setBold(true);
    p.setFont(f);
    // The text area is 30 high in a picture of 32, so the symbol sits one pixel above the middle.
    p.drawText(QRect(0, 0, breite, 30), Qt::AlignCenter, symbol);
    return bild;
}

} // namespace

THotkeyDlg::~THotkeyDlg()
{
    // If a second sheet has been constructed meanwhile, the pointer belongs to that one and must
    // survive the end of this one. The other destructors follow the same rule.
    if (HotkeyDlg == this)
        HotkeyDlg = nullptr;
}

TTastenDlg::~TTastenDlg()
{
    if (TastenDlg == this)
        TastenDlg = nullptr;
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

TUpdateDlg::~TUpdateDlg()
{
    if (UpdateDlg == this)
        UpdateDlg = nullptr;
}

TAssistentFenster::~TAssistentFenster()
{
    if (AssistentFenster == this)
        AssistentFenster = nullptr;
}

THotkeyDlg::THotkeyDlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    HotkeyDlg = this;
    setObjectName(QStringLiteral("HotkeyDlg"));
    setWindowTitle(QStringLiteral("Hilfe: Hotkeys"));
    // Changing window flags hides a window that is already visible, so this belongs in the
    // constructor, before the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(655, 508);
    setFont(Tahoma(8));
    QGroupBox *gruppen[std::size(kHotkeyGruppen)];
    // Counts the lines placed so far in each group; it has to start at zero because the vertical
    // position is computed from it.
    int zeilen[std::size(kHotkeyGruppen)] = {};
    for (std::size_t i = 0; i < std::size(kHotkeyGruppen); ++i) {
        const THotkeyGruppe &g = kHotkeyGruppen[i];
        gruppen[i] = NeuesElement<QGroupBox>(this, QLatin1String(g.name), g.platz, QString::fromUtf8(g.titel));
    }
    for (const THotkeyZeile &z : kHotkeyZeilen) {
        QGroupBox *box = gruppen[z.gruppe];
        // The count is raised after use, so the first line of a group lands at 20, the second at
        // 37 and the third at 54.
        const int y = 20 + kZeilenhoehe * zeilen[z.gruppe]++;
        QLabel *text = NeuesLabel(box, z.beschreibung, QString::fromUtf8(z.beschreibungsText), 10, y);
        // In group 0 a description with a key becomes 226 - 14 = 212 wide; starting at x = 10 it
        // ends 4 pixels before the key label.
        text->setWordWrap(false);
        // The whole room up to the key, so the text in either language fits.
        if (z.taste)
            text->resize(kHotkeyGruppen[z.gruppe].schluesselX - 14, text->height());
        if (z.taste)
            NeuesLabel(box, z.taste, QString::fromUtf8(z.tastenText), kHotkeyGruppen[z.gruppe].schluesselX, y);
    }
    // Sits under the only line of the help group, which starts at 20 and takes 17 pixels.
    BitBtn5 = NeuesElement<QPushButton>(gruppen[6], "BitBtn5", {10, 38, 90, 23}, QStringLiteral("Hilfe"));
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {572, 476, 75, 25}, QStringLiteral("OK"));
    OKBtn->setDefault(true);
    // The handler works on the sender it is given, so the lambda passes the button itself; the
    // clicked signal would offer only its checked state.
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
}

// Opens the help page of the shortcut keys.
void THotkeyDlg::BitBtn5Click(QObject *Sender)
{
    // A null sender or one that is not a push button ends the call here without opening anything.
    auto *knopf = qobject_cast<QPushButton *>(Sender);
    if (!knopf)
        return;
    // The opener reads the address from the button's hint, so the hint carries it just for this
    // call. Table text 521 supplies the part before the page name.
    knopf->setToolTip(Sprachtext(521) + QStringLiteral("/be6.html"));
    OeffneBitBtnHinweis(knopf);
    // Emptied again so that the address does not appear as a tooltip when the mouse rests on the
    // button.
    knopf->setToolTip(QString());
}

void THotkeyDlg::OKBtnClick(QObject *)
{
    close();
}

TTastenDlg::TTastenDlg(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    TastenDlg = this;
    setObjectName(QStringLiteral("TastenDlg"));
    setWindowTitle(QStringLiteral("Hilfe: Tastensteuerung"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(247, 226);
    setFont(Tahoma(8));
    SetzeHintergrund(this, QColor(254, 253, 226));
    GroupBox1 = NeuesElement<QGroupBox>(this, QStringLiteral("GroupBox1"), QRect(8, 4, 231, 180), QStringLiteral(" im Koordinatensystem "));
    // The cursor-key block below the group's title: a wide control key, and the four arrows with
    // the enter key.
    struct Taste { const char *name; int x, y, breite; const char *symbol; };
    // Positions are given in a different origin from the group box's own and are shifted when the
    // labels are placed. The box does not resize to its keys, so a moved key has to stay inside
    // 231 x 180.
    const Taste tasten[] = {
        {"Image1", 56, 120, 64, "Strg"}, {"Image2", 136, 120, 32, "\u21B5"},
        {"Image3", 96, 64, 32, "\u2193"}, {"Image4", 64, 64, 32, "\u2190"},
        {"Image5", 128, 64, 32, "\u2192"}, {"Image6", 96, 32, 32, "\u2191"},
    };
    for (const Taste &t : tasten) {
        // The shift by 8 and 16 turns (96, 64) of the down arrow into (88, 48) inside the box. The
        // up arrow lands at (88, 16) and, being 32 high, ends exactly where the down arrow begins.
        auto *bild = NeuesElement<QLabel>(GroupBox1, QLatin1String(t.name), QRect(t.x - 8, t.y - 16, t.breite, 32));
        bild->setPixmap(Tastenbild(t.breite, QString::fromUtf8(t.symbol)));
    }
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {86, 192, 75, 25}, QStringLiteral("OK"));
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
}

void TTastenDlg::FormCreate(QObject *)
{
    // The constructor does not call this. It has an effect only once the hotkey sheet exists and
    // has its icon; otherwise the window keeps the icon it has.
    if (HotkeyDlg)
        setWindowIcon(HotkeyDlg->windowIcon());
}

void TTastenDlg::OKBtnClick(QObject *)
{
    close();
}

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    OeffneMittig(this);
    AboutBox = this;
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(522, 335);
    setFont(Tahoma(8));
    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(8, 8, 506, 282));
    TabSheet1 = NeueReiterseite(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Info"));
    // The picture strip: a band of the program's colours.
    auto *streifen = NeuesElement<QLabel>(TabSheet1, QStringLiteral("Image3"), QRect(0, 0, 500, 36));
    QPixmap band(500, 36);
    QPainter p(&band);
    QLinearGradient verlauf(0, 0, 500, 0);
    verlauf.setColorAt(0, QColor(0, 90, 170));
    verlauf.setColorAt(1, QColor(200, 255, 230));
    p.fillRect(band.rect(), verlauf);
    // The painter stays in scope until the constructor returns, so it is ended by hand before the
    // label takes the picture. The logo's painter below is ended for the same reason.
    p.end();
    streifen->setPixmap(band);
    lblAppName = NeuesLabel(TabSheet1, "lblAppName", QStringLiteral("Schulmathe"), 24, 56);
    QFont name(QStringLiteral("Tahoma"));
    name.setPixelSize(24);
    name.setBold(true);
    lblAppName->setFont(name);
    // The label was sized for the smaller inherited font; without a second sizing the large name
    // would be cut off.
    lblAppName->adjustSize();
    Label8 = NeuesLabel(TabSheet1, "Label8", QStringLiteral("Version"), 24, 100);
    lblVersion = NeuesLabel(TabSheet1, "lblVersion", QString::fromLatin1(kProgrammversion), 80, 100);
    lblVersion->setFont(Tahoma(8, true));
    lblVersion->adjustSize();
    // The logo: a parabola in a coordinate cross.
    auto *logo = NeuesElement<QLabel>(TabSheet1, QStringLiteral("Image2"), QRect(380, 50, 96, 96));
    QPixmap bild(96, 96);
    bild.fill(Qt::white);
    QPainter q(&bild);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(Qt::black, 1));
    q.drawLine(8, 80, 88, 80);
    q.drawLine(48, 8, 48, 88);
    q.setPen(QPen(QColor(0, 0, 255), 2));
    QPainterPath parabel;
    // 41 points from x = -2 to x = 2 in steps of 0.1 make the curve look smooth.
    for (int i = 0; i <= 40; ++i) {
        const double x = -2 + i * 0.1;
        // One unit is 18 pixels across and 16 up, and y is subtracted because pixmap rows count
        // downwards. x = 0 gives (48, 80), where the axes cross, and x = 2 gives (84, 16).
        const QPointF punkt(48 + x * 18, 80 - x * x * 16);
        // The first point has to be a move; a line there would start at the path's default origin
        // in the upper left corner.
        i == 0 ? parabel.moveTo(punkt) : parabel.lineTo(punkt);
    }
    q.drawPath(parabel);
    q.end();
    logo->setPixmap(bild);
    Label10 = NeuesLabel(TabSheet1, "Label10", QStringLiteral("Webseite:"), 24, 200);
    Label5 = NeuesLabel(TabSheet1, "Label5", QString(), 90, 200);
    // The address arrives later: the label takes the room to the page's right edge.
    Label5->resize(400, Label5->height());
    QFont verweis = Tahoma(8, true);
    Label5->setFont(verweis);
    QPalette navy = Label5->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label5->setPalette(navy);
    Label5->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the dialog watches the label's events itself; see
    // eventFilter.
    Label5->installEventFilter(this);
    OKButton = NeuesElement<QPushButton>(this, "OKButton", {439, 300, 75, 25}, QStringLiteral("OK"));
    OKButton->setDefault(true);
    // Closes with result 1, which is QDialog::Accepted; the hotkey and key-help windows use
    // close(), which gives the rejected result.
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });
}

bool TAboutBox::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The click is handled in passing: the event still goes on to the base class and then to the
    // label.
    if (objekt == Label5 && ereignis->type() == QEvent::MouseButtonRelease)
        Label5Click(Label5);
    return QDialog::eventFilter(objekt, ereignis);
}

// A web address label: opens the address it carries in the browser.
void TAboutBox::Label5Click(QObject *Sender)
{
    // The address comes from the hint, not from the visible text, so whoever fills this label has
    // to set both.
    if (auto *label = qobject_cast<QLabel *>(Sender))
        OeffneWebAdresse(label->toolTip());
}

void TAboutBox::FormShow(QObject *)
{
    if (WineModus)
        SetzeVordergrund(this, true);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // The base class handles the show first; FormShow then runs at every show, so the stay-on-top
    // state is renewed each time under Wine.
    QDialog::showEvent(event);
    FormShow(this);
}

TUpdateDlg::TUpdateDlg(QWidget *parent) : QDialog(parent)
{
    UpdateDlg = this;
    setObjectName(QStringLiteral("UpdateDlg"));
    setWindowTitle(QStringLiteral("Versions-Check"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(369, 141);
    setFont(Tahoma(8));
    TabControl1 = new QFrame(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setFrameShape(QFrame::StyledPanel);
    // The controls are nested, and each geometry counts from its own parent: the group box at (6,
    // 4) in this frame stands at (12, 10) in the dialog.
    TabControl1->setGeometry(6, 6, 357, 98);
    // The number is filled in from the same constant the about box shows, so both change together.
    Groupbox1 = new QGroupBox(QStringLiteral(" Ist Ihre Version Schulmathe %1 aktuell? ")
                                  .arg(QString::fromLatin1(kProgrammversion)),
                              TabControl1);
    Groupbox1->setObjectName(QStringLiteral("Groupbox1"));
    Groupbox1->setGeometry(6, 4, 345, 88);
    auto *symbol = NeuesElement<QLabel>(Groupbox1, QStringLiteral("Image1"), QRect(10, 24, 32, 32));
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label1 = new QLabel(
        QStringLiteral("Die aktuelle Version und den Downloadlink finden Sie auf der Webseite:"), Groupbox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Wrapping lets the sentence use two lines in its 32 pixels; it ends at 52, above the link
    // label at 58.
    Label1->setWordWrap(true);
    Label1->setGeometry(52, 20, 285, 32);
    LinkLabel2 = NeuesElement<QLabel>(Groupbox1, QStringLiteral("LinkLabel2"), QRect(52, 58, 285, 18));
    LinkLabel2->setTextFormat(Qt::RichText);
    // Has to stay false: with true, QLabel opens the link itself and does not emit linkActivated,
    // so the handler below would be bypassed.
    LinkLabel2->setOpenExternalLinks(false);
    LinkLabel2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(LinkLabel2, &QLabel::linkActivated, this, [this](const QString &adresse) { LinkLabel1LinkClick(adresse); });
    OKBtn = NeuesElement<QPushButton>(this, "OKBtn", {288, 110, 75, 25}, QStringLiteral("Schließen"));
    // The default button: it takes the keys as the dialog opens, and Return closes it.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
}

// Opens the clicked link of the update notice in the browser.
void TUpdateDlg::LinkLabel1LinkClick(const QString &adresse)
{
    // The address is the link target from the label's rich text, delivered by the signal, and not
    // a hint as in the about box.
    OeffneWebAdresse(adresse);
}

void TUpdateDlg::OKBtnClick(QObject *)
{
    done(1);
}

TAssistentFenster::TAssistentFenster(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // A plain widget has no dialog result, so the answer leaves through a service call in the
    // button handlers.
    AssistentFenster = this;
    setObjectName(QStringLiteral("AssistentFenster"));
    setWindowTitle(QStringLiteral("Assistent: Gerade  y=mx+b"));
    resize(218, 89);
    setFont(Tahoma(8));
    SetzeHintergrund(this, QColor(255, 255, 210));
    // A frameless window has no border of its own; this frame draws it. It is created first
    // because later siblings lie above earlier ones.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(0, 0, 218, 89);
    // The title and the question stand on a dark band, so their white text reads.
    auto *band = NeuesElement<QFrame>(this, QStringLiteral("Titelband"), QRect(1, 1, 216, 54));
    SetzeHintergrund(band, QColor(70, 110, 170));
    Feld1 = NeuesLabel(this, "Feld1", QStringLiteral("Start"), 7, 3);
    Feld1->setFixedWidth(210);
    Feld1->setFont(Tahoma(8, true));
    Feld2 = new QLabel(QStringLiteral("Sollen alle bisher gezeichneten Graphen gelöscht werden?"), this);
    Feld2->setObjectName(QStringLiteral("Feld2"));
    Feld2->setWordWrap(true);
    Feld2->setGeometry(7, 20, 203, 32);
    // The labels are children of the window and only lie over the band, so their colour is set on
    // each of them.
    for (QLabel *feld : {Feld1, Feld2}) {
        QPalette weiss = feld->palette();
        weiss.setColor(QPalette::WindowText, Qt::white);
        feld->setPalette(weiss);
    }
    JaButton = NeuesElement<QPushButton>(this, "JaButton", {48, 59, 60, 22}, QStringLiteral("Ja"));
    NeinButton = NeuesElement<QPushButton>(this, "NeinButton", {120, 59, 60, 22}, QStringLiteral("Nein"));
    connect(JaButton, &QPushButton::clicked, this, [this] { JaButtonClick(JaButton); });
    connect(NeinButton, &QPushButton::clicked, this, [this] { NeinButtonClick(NeinButton); });
}

void TAssistentFenster::FormCreate(QObject *)
{
    // 170 of 255 is about two thirds opaque. The constructor does not do this, so the window stays
    // opaque until FormCreate has run.
    SetzeTransparenz(this, 170);
}

void TAssistentFenster::JaButtonClick(QObject *Sender)
{
    // The answer goes out before the window closes: true for deleting the graphs drawn so far,
    // false from the other button. The service is looked up at the click, so it can be set after
    // this window is built.
    Rufe(Dienste().Graphik_Assistentantwort, Sender, true);
    close();
}

void TAssistentFenster::NeinButtonClick(QObject *Sender)
{
    Rufe(Dienste().Graphik_Assistentantwort, Sender, false);
    // Closing only hides the window, as nothing here asks for deletion on close; the global
    // pointer stays valid and the prompt can be shown again.
    close();
}
