/*
 * Turns mouse input, the four window edits and the small buttons beside the fractal into a new
 * coordinate window or a Julia constant. Image1's events pass through an event filter to the
 * press, move and release handlers, which map pixels to plane points and store the result in the
 * Funktionsspeicher entry of the current mode. The wanted window lives in that entry and in the
 * edits, while Bildfenster is the window the pixel mapping uses; the two differ during a drag.
 * Form1->boxzeichnen holds back the preview while code fills the edits, and Maus() carries the
 * state from press to release. ErzeugeFraktalinteraktion builds and connects the controls and must
 * run first.
 */
#include "fractals/fractal_interaction.h"

#include "platform/pending_messages.h"
#include "platform/text_fit.h"
#include "platform/box_owner.h"
#include "platform/control_lookup.h"

#include "platform/glyphs.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_ring.h"
#include "fractals/fractal_texts.h"
#include "document/document_globals.h"
#include "platform/bitmap.h"
#include "platform/program_faults.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/status_bar.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace {

// Background of a window edit: kGruen after a value was accepted, kRosa after it was rejected.
constexpr TColor kGruen = 13172710, kRosa = 13166335;

// Takes null, since the lookups and Platziere may return none. Changing a copy of the palette
// leaves the other colour roles of the widget as they are.
void Faerbe(QWidget *w, TColor farbe)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ColorToQColor(farbe));
    w->setPalette(p);
}

int Aktuell()
{
    return Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow ? Modusnummer : int(mdMandelbrot);
}

// State of one drag: px1/py1 is the pixel of the press, px2/py2 the latest corner, xuneu/yuneu the
// press as a plane point.
struct TMaus
{
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    double xuneu = 0, yuneu = 0;
    // Also set while ZoomAusRechteck writes the edits. As long as it is true, Fensteraenderung
    // does not mark the picture as outdated; the code that set it decides that at its end.
    bool maustaste = false;
    TFenster merk; // image1xvonM .. image1ybisM
    // The whole entry as it was at the press, put back when the release leaves no rectangle to
    // zoom into.
    TFunktionSpeicher puffer;
    bool rahmen = false; // the rubber band is shown
};
TMaus &Maus()
{
    static TMaus maus;
    return maus;
}

bool Sofort()
{
    // The box of the group " Interaktiv " (another module has a control of the name); before the
    // module's first visit builds it, "sofort neu" is as the box starts: on.
    QWidget *gruppe = GibElementFallsGebaut<QWidget>(Graphik, QStringLiteral("AktivBox3"));
    const auto *box = gruppe ? GibElementFallsGebaut<QCheckBox>(gruppe, QStringLiteral("CheckBox3")) : nullptr;
    return !box || box->isChecked();
}

// A missing box counts as off here, the reverse of Sofort().
bool Massstab()
{
    QWidget *panel = GibElement<QWidget>(Graphik, "AktivBox3");
    const auto *box = panel ? GibElement<QCheckBox>(panel, QStringLiteral("CheckBox1")) : nullptr;
    return box && box->isChecked();
}

// A non-zero id in entry 48 counts in the Lyapunov mode alone; GibAktuelleAbbildung passes the
// same value on as the turn of the view.
bool Gedreht() { return Modusnummer == mdLjapunow && Funktionsspeicher[48].id != 0; }

// The equal-scale step of a window: only with "Maßstab", the button "Maßstab angleichen" or
// the turned view.
TFenster Angleichen(const TFenster &f, bool erzwungen)
{
    if (!(erzwungen || Massstab() || Gedreht()) || !Graphik)
        return f;
    // The lower limit of 1 keeps a picture without width or height from giving a zero side for the
    // ratio.
    const TFenster g = GleicheMassstabAn(f, std::max(Graphik->Image1->width(), 1),
                                         std::max(Graphik->Image1->height(), 1));
    // An adjusted window that is not valid is dropped and the caller gets its own window back.
    return IstFensterGueltig(g) ? g : f;
}

// Replacement for the colour dialog. While it is empty, WaehleFraktalfarbe opens QColorDialog.
std::function<std::optional<unsigned>(unsigned)> &Farbwahl()
{
    static std::function<std::optional<unsigned>(unsigned)> wahl;
    return wahl;
}

// Searches inside troupbox6, because a name such as "Edit4" is also looked up through
// Fraktalelement for the Julia constant.
QLineEdit *Fensteredit(const char *name)
{
    QWidget *bereich = GibElement<QWidget>(Graphik, "troupbox6");
    return GibElement<QLineEdit>(bereich, name);
}

// The rubber band over the picture: a transparent child of Image1 that draws a dashed
// rectangle; the picture below stays as it is.
class TGummiband : public QWidget
{
public:
    explicit TGummiband(QWidget *eltern) : QWidget(eltern)
    {
        setObjectName(QStringLiteral("Gummiband"));
        // The band covers the whole of Image1; without this attribute it would take the mouse
        // events that the filter on Image1 waits for.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    void Setze(const QRect &r)
    {
        rechteck = r;
        // Covers the parent anew at each call, so the band follows a picture whose size has
        // changed. The rectangle is therefore in Image1's own pixels.
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        show();
        raise();
        update();
    }
    QRect rechteck;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        // A solid white line lies under the dashed black one, so the gaps show white and the frame
        // stands out on dark and light colours. Normalizing allows drags to the left or upwards.
        maler.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        maler.drawRect(rechteck.normalized());
        maler.setPen(QPen(Qt::black, 1, Qt::DashLine));
        maler.drawRect(rechteck.normalized());
    }
};

TGummiband *Gummiband()
{
    return Graphik && Graphik->Image1 ? Graphik->Image1->findChild<TGummiband *>() : nullptr;
}

QCursor Verschiebecursor()
{
    // Loaded once, at the first call, so the cursor resource has to be registered before that. If
    // the picture cannot be loaded, the standard four-way cursor is used.
    static const QPixmap bild(QStringLiteral(":/cursors/movecursor.xpm"));
    return bild.isNull() ? QCursor(Qt::SizeAllCursor) : QCursor(bild, 15, 15);
}

void SetzeCursor()
{
    // Called on press and on move, so the cursor follows a changed mouse mode without the buttons
    // having to set it.
    if (Graphik)
        Graphik->Image1->setCursor(GibMausmodus() == 1 ? Verschiebecursor() : QCursor(Qt::CrossCursor));
}

// The picture shifted by (dx, dy) on medium grey.
void ZeigeVerschoben(int dx, int dy)
{
    // Reads Fraktalbitmap but changes just the pixmap of Image1. Each move therefore starts from
    // the unshifted picture and the shifts of a drag do not add up.
    if (!Graphik || !Fraktalbitmap)
        return;
    QImage bild(Graphik->Image1->size(), QImage::Format_RGB32);
    bild.fill(QColor(0xA0, 0xA0, 0xA4));
    QPainter maler(&bild);
    maler.drawImage(dx, dy, Fraktalbitmap->Image());
    // The painter must let go of the image before it is converted to a pixmap.
    maler.end();
    Graphik->Image1->setPixmap(QPixmap::fromImage(bild));
}

// Where the old picture lies in the new window, stretched into it on medium grey; the result
// is the new Fraktalbitmap as an immediate coarse preview.
void ZeigeGestreckt(const TFenster &alt, bool auchGedreht)
{
    if (!Graphik || !Fraktalbitmap)
        return;
    // Bildfenster must already hold the new window here, because the corners of the old one are
    // mapped into it. After zooming out to double size on a 400 pixel wide picture, the old one
    // covers about pixels 100 to 300.
    const TBildabbildung neu = GibAktuelleAbbildung();
    QImage bild(Graphik->Image1->size(), QImage::Format_RGB32);
    bild.fill(QColor(0xA0, 0xA0, 0xA4));
    // In the turned view two mapped corners are used as an upright rectangle just when the caller
    // asks for it; otherwise the preview stays plain grey.
    if (!Gedreht() || auchGedreht) {
        const QPoint lo = GibBildpunkt(neu, alt.xvon, alt.yvon), ru = GibBildpunkt(neu, alt.xbis, alt.ybis);
        const QRect ziel = QRect(lo, ru).normalized();
        // A deep zoom makes the target huge: a thousandth of a 400 pixel wide picture would
        // stretch it to about 400000 pixels. Beyond the limit the grey area alone is shown.
        if (ziel.width() > 0 && ziel.height() > 0 && ziel.width() < 100000 && ziel.height() < 100000) {
            QPainter maler(&bild);
            maler.drawImage(ziel, Fraktalbitmap->Image());
        }
    }
    Graphik->Image1->setPixmap(QPixmap::fromImage(bild));
    // Comes last, since the old content is the source of the stretched drawing. A following drag
    // then shifts this preview.
    Fraktalbitmap->Assign(bild);
}


void Vorschau()
{
    // The flag is set before drawing, so an edit that changes meanwhile does not start a second
    // preview.
    if (Form1 && !Form1->boxzeichnen) {
        Form1->boxzeichnen = true;
        EinmalZeichnen();
    }
}

// The window edits: "x von", its "bis", "y von", its "bis".
struct TFensterfeld
{
    const char *name;
    double TFunktionSpeicher::*feld;
    // The opposite edge on the same axis; a new value may not equal it.
    double TFunktionSpeicher::*gegenueber;
    // Cell of the info table that repeats the value, with praefix in front of the text.
    int spalte, zeile;
    const char *praefix;
};
// The y row crosses over: yvon sits in Edit7 and is shown as y2, ybis in Edit6 as y1. The signal
// handlers keep references to these elements, so the table must live as long as the program.
const TFensterfeld kFensterfelder[] = {
    {"Edit4", &TFunktionSpeicher::Xvon, &TFunktionSpeicher::Xbis, 1, 3, "x1 = "},
    {"Edit5", &TFunktionSpeicher::Xbis, &TFunktionSpeicher::Xvon, 2, 3, "x2 = "},
    {"Edit7", &TFunktionSpeicher::yvon, &TFunktionSpeicher::ybis, 2, 4, "y2 = "},
    {"Edit6", &TFunktionSpeicher::ybis, &TFunktionSpeicher::yvon, 1, 4, "y1 = "},
};

// Runs at each change of an edit's text, typed or written by SchreibeFenster. A finite number that
// differs from the opposite edge goes into the entry; with other text the entry keeps its old
// value and the edit turns to kRosa.
void Fensteraenderung(const TFensterfeld &f)
{
    QLineEdit *edit = Fensteredit(f.name);
    if (!edit)
        return;
    QString text = edit->text();
    const QChar trenner = DecimalSeparator();
    // Point and comma are both accepted: with a comma as separator, "1.5" is rewritten to "1,5"
    // before it is read.
    const QChar fremd = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (const int i = text.indexOf(fremd); i >= 0) {
        text[i] = trenner;
        // Without the blocker, setText would send textChanged and enter this function again.
        const QSignalBlocker sperre(edit);
        edit->setText(text);
        edit->setCursorPosition(int(text.size()));
    }
    // Text that ends in the separator counts as unfinished: "1," is refused until a digit follows.
    const auto wert = text.endsWith(trenner) ? std::nullopt : TextToFloat(text.trimmed());
    TFunktionSpeicher &satz = Funktionsspeicher[Aktuell()];
    // An edge equal to the opposite edge would make the mapping divide by zero.
    if (!wert || !std::isfinite(double(*wert)) || double(*wert) == satz.*f.gegenueber) {
        Faerbe(edit, kRosa);
        return;
    }
    Faerbe(edit, kGruen);
    // While code writes the edits during a drag or zoom, marking is left to the end of that
    // action.
    if (!Maus().maustaste)
        MarkiereFraktalbildVeraltet();
    satz.*f.feld = double(*wert);
    Vorschau();
    SetzeInfozelle(f.spalte, f.zeile, QString::fromLatin1(f.praefix) + text);
    bl();
}


// The glyphs of the small buttons: 0 cut out, 1 drag, 2 Julia constant, 3 start picture,
// 4 zoom out.
const char *const kGlyphen[] = {"crop_frame", "move_cross", "julia_constant", "start_view", "zoom_out"};

// A control of a table row: created when missing (taking over a hidden stand-in of the
// window), placed and shown.
template <typename T>
T *Platziere(const char *name, QWidget *eltern, QRect platz, const QString &text = {})
{
    if (!eltern)
        return nullptr;
    // Looks in the wanted parent first, then in the whole window, and creates a control if both
    // fail. Calling it again for the same name thus moves the existing control instead of making a
    // second one.
    T *w = GibElementFallsGebaut<T>(eltern, QLatin1String(name));
    if (!w) {
        // The window's controls have unique names; a hidden stand-in is taken over.
        w = GibElementFallsGebaut<T>(Graphik, QLatin1String(name));
        if (!w)
            w = new T(eltern);
        // Qt hides a widget when its parent changes, which is why show() has to follow below.
        w->setParent(eltern);
        w->setObjectName(QLatin1String(name));
    }
    w->setGeometry(platz);
    // An empty text leaves the caption as it is. The type test is made at compile time, so T may
    // also be a widget without setText.
    if (!text.isEmpty()) {
        if constexpr (std::is_base_of_v<QAbstractButton, T>)
            w->setText(text);
        else if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QLineEdit, T>)
            w->setText(text);
    }
    w->show();
    return w;
}

// Sets marks but removes none; SpeedButton26Click calls Hakenweg before it. Names without an
// action are skipped.
void SetzeHaken(std::initializer_list<const char *> namen)
{
    if (!Form1)
        return;
    for (const char *name : namen)
        if (QAction *a = GibElement<QAction>(Form1, QLatin1String(name)))
            a->setChecked(true);
}

} // namespace

void ZeichneJuliaVorschau()
{
    if (!Form1 || !Graphik)
        return;
    // The QPointer becomes null if the label is destroyed while the drawing runs, hence the second
    // test after it.
    const QPointer<QLabel> ziel = Vorschauziel();
    if (!ziel)
        return;
    QImage bild(ziel->size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    int spalten = 0;
    // Entry 42 holds the Julia constant that Image1MouseDown has just stored, so the entry must be
    // written before this call.
    Zeichenabschnitt("the Julia preview", [&] { spalten = ZeichnenFraktale(bild, 42, TZeichenziel::Bild); });
    // None drawn while another drawing ran: the box keeps what it shows.
    if (ziel && spalten > 0)
        ziel->setPixmap(QPixmap::fromImage(bild));
}

namespace {

QString Zahl(double wert) { return FloatToText(wert); }

void StatusPunkt(int X, int Y)
{
    if (!Graphik)
        return;
    const QString text = GibPunkttext(Aktuell(), GibEbenenpunkt(GibAktuelleAbbildung(), X, Y));
    // The cell is measured anew for each point, 9 pixels wider than the text, so long coordinates
    // are not cut off.
    const int breite = Graphik->fontMetrics().horizontalAdvance(text) + 9;
    Graphik->StatusBar1->SetzeBreite(0, breite);
    Graphik->StatusBar1->SetzeText(0, QStringLiteral(" ") + text);
    Graphik->StatusBar1->update();
}

// Image1's mouse events.
class TBildmaus : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here and Image1 does not handle it itself; enter and leave are
    // passed on.
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (!Graphik || objekt != Graphik->Image1)
            return false;
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(ereignis);
            if (m->button() == Qt::LeftButton)
                Image1MouseDown(m->position().toPoint().x(), m->position().toPoint().y());
            Graphik->StatusBar1->update();
            return true;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(ereignis);
            // A move event names no single button, so the held ones have to be read from
            // buttons(). The position is relative to Image1 and thus a picture pixel.
            Image1MouseMove(m->position().toPoint().x(), m->position().toPoint().y(),
                            m->buttons() & Qt::LeftButton);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(ereignis);
            if (m->button() == Qt::LeftButton)
                Image1MouseUp(m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::Enter:
        case QEvent::Leave:
            Graphik->StatusBar1->update();
            return false;
        default:
            return false;
        }
    }
};

} // namespace

bool SofortNeuGewaehlt() { return Sofort(); }

// Built from Bildfenster, not from the Funktionsspeicher entry. During a drag the entry already
// changes with each move, while this mapping still fits the picture where the drag began.
TBildabbildung GibAktuelleAbbildung()
{
    TBildabbildung a;
    if (Graphik) {
        // At least 1, so that a picture without size does not lead to a division by zero in the
        // mapping.
        a.W = std::max(Graphik->Image1->width(), 1);
        a.H = std::max(Graphik->Image1->height(), 1);
    }
    a.xvon = Bildfenster.xvon;
    a.xbis = Bildfenster.xbis;
    a.yvon = Bildfenster.yvon;
    a.ybis = Bildfenster.ybis;
    a.drehung = Gedreht() ? Funktionsspeicher[48].id : 0;
    return a;
}

// Returns 1 for dragging the picture, 2 for picking the Julia constant and 0 for cutting out a
// rectangle, which is also the answer when the buttons are missing.
int GibMausmodus()
{
    if (const auto *k = GibElement<QToolButton>(Graphik, "SpeedButton22"); k && k->isChecked())
        return 1;
    // isVisibleTo asks whether the button itself is hidden, not whether its group is on screen. A
    // pressed button that is hidden outside the Mandelbrot mode therefore counts as mode 0.
    if (const auto *k = GibElement<QToolButton>(Graphik, "SpeedButton26"); k && k->isChecked() && k->isVisibleTo(k->parentWidget()))
        return 2;
    return 0;
}

// Each changed edit sends its text through Fensteraenderung back into the entry. Afterwards the
// entry holds what the texts say, so callers read the window from there instead of using f again.
void SchreibeFenster(const TFenster &f, bool ohneVorschau)
{
    if (!Form1)
        return;
    TFunktionSpeicher &satz = Funktionsspeicher[Aktuell()];
    // The entry gets all four edges before the edits change. Going from 0..1 to 1..2, the new x
    // von "1" would otherwise meet the old bis of 1 and be refused.
    satz.Xvon = f.xvon;
    satz.Xbis = f.xbis;
    satz.yvon = f.yvon;
    satz.ybis = f.ybis;
    // Keeps the first three edits from drawing previews of a half-changed window. With
    // ohneVorschau it stays set for the fourth too, and the caller draws if it needs to.
    Form1->boxzeichnen = true;
    const QString texte[] = {Zahl(f.xvon), Zahl(f.yvon), Zahl(f.xbis), Zahl(f.ybis)};
    const char *namen[] = {"Edit4", "Edit7", "Edit5", "Edit6"};
    for (int i = 0; i < 4; ++i) {
        if (i == 3 && !ohneVorschau)
            Form1->boxzeichnen = false; // the last edit draws the preview once
        if (QLineEdit *edit = Fensteredit(namen[i])) {
            // An unchanged text sends no textChanged, so the preview that the last edit should
            // start is drawn here directly.
            if (edit->text() == texte[i] && i == 3 && !ohneVorschau) {
                Form1->boxzeichnen = true;
                EinmalZeichnen();
            }
            edit->setText(texte[i]);
            edit->setCursorPosition(0);  // a long coordinate shows its start
        }
    }
}

void SetzeFraktalFarbwahl(std::function<std::optional<unsigned>(unsigned)> wahl) { Farbwahl() = std::move(wahl); }

// No value means the choice was cancelled, and the caller should keep its colour. A chooser set by
// SetzeFraktalFarbwahl goes before the dialog.
std::optional<unsigned> WaehleFraktalfarbe(unsigned farbe)
{
    if (Farbwahl())
        return Farbwahl()(farbe);
    const QColor neu = QColorDialog::getColor(ColorToQColor(TColor(farbe)), GibFragendesFenster(Form1));
    if (!neu.isValid())
        return std::nullopt;
    return unsigned(QColorToColor(neu));
}
namespace {

// The preview group's title whole in the group's width: the title takes a smaller font where it
// needs one, the controls inside keep theirs.
void SetzeVorschautitel(QGroupBox &gruppe, const QString &titel)
{
    // Qt hands a group's font down to children without a font of their own. They get their present
    // font set first, before the group's changes.
    for (QWidget *kind : gruppe.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!kind->testAttribute(Qt::WA_SetFont))
            kind->setFont(kind->font());
    // Starts from the parent's font, not from the group's, so a title that was shrunk once grows
    // back when a shorter one follows.
    QFont schrift = gruppe.parentWidget() ? gruppe.parentWidget()->font() : gruppe.font();
    // Goes down in half points, for example 9, 8.5, 8, until the title and 16 spare pixels fit,
    // and stops at 5 points even if it is still too wide.
    while (QFontMetrics(schrift).horizontalAdvance(titel) + 16 > gruppe.width() && schrift.pointSizeF() > 5)
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    gruppe.setFont(schrift);
    gruppe.setTitle(titel);
}

} // namespace


// Counterpart of ZeigeJuliamodus: what is shown depends on Modusnummer alone, so it also serves
// after a change between Mandelbrot, Julia and Lyapunov.
void ZeigeOhneJuliamodus()
{
    const auto zeige = [](QWidget *w, bool an) {
        if (w)
            w->setVisible(an);
    };
    if (auto *vorschau = Fraktalelement<QGroupBox>("GroupBox7"))
        SetzeVorschautitel(*vorschau, QLatin1Char(' ') + Sprachtext(884) + QLatin1Char(' '));
    zeige(Fraktalelement("TabControl2"), true);
    for (const char *name : {"Stern1", "Stern2", "Stern3", "Stern4", "Stern5", "Stern6"})
        zeige(Fraktalelement(name), true);
    zeige(Fraktalelement("GroupBox13"), Modusnummer == mdMandelbrot);
    zeige(Fraktalelement("GroupBox9"), Modusnummer == mdMandelbrot);
    zeige(Fraktalelement("GroupBox6"), Modusnummer == mdJulia);
    // The fractal panel and Graphik each have a GroupBox9 and a GroupBox10. The two GroupBox9 are
    // shown in different modes, so the lookup must not be swapped.
    zeige(GibElement<QWidget>(Graphik, "GroupBox9"), Modusnummer == mdJulia);
    zeige(Fraktalelement("GroupBox10"), Modusnummer != mdLjapunow);
    zeige(GibElement<QWidget>(Graphik, "GroupBox10"), Modusnummer != mdLjapunow);
}

// Rearranges the controls for picking a constant while Modusnummer stays on Mandelbrot: groups of
// the Mandelbrot view go, the ones with the Julia constant appear.
void ZeigeJuliamodus()
{
    const auto zeige = [](QWidget *w, bool an) {
        if (w)
            w->setVisible(an);
    };
    zeige(GibElement<QWidget>(Graphik, "GroupBox10"), false);
    for (const char *name : {"GroupBox13", "GroupBox10", "TabControl2", "Stern1", "Stern2", "Stern3",
                             "Stern4", "Stern5", "Stern6"})
        zeige(Fraktalelement(name), false);
    zeige(GibElement<QWidget>(Graphik, "TabControl1"), false);
    zeige(Fraktalelement("GroupBox9"), false);
    zeige(Fraktalelement("GroupBox6"), true);
    zeige(GibElement<QWidget>(Graphik, "GroupBox9"), true);
    // A missing or uncheckable menu entry counts as German. The last two words of the title are
    // then joined by a hyphen, "A: B-C", in other languages by a space, "A: B C".
    const bool deutsch = [] {
        const QAction *a = GibElement<QAction>(Form1, QStringLiteral("deutsch1"));
        return !a || !a->isCheckable() || a->isChecked();
    }();
    if (auto *vorschau = Fraktalelement<QGroupBox>("GroupBox7"))
        SetzeVorschautitel(*vorschau, QLatin1Char(' ') + Sprachtext(884) + QStringLiteral(": ") + Sprachtext(869)
                                          + (deutsch ? QStringLiteral("-") : QStringLiteral(" ")) + Sprachtext(870)
                                          + QLatin1Char(' '));
}

bool JuliamodusAn()
{
    // Asked also before the mode buttons are built (a preview at start): then it is off. The
    // three buttons are exclusive, so its own button down is the mode.
    const auto *julia = GibElementFallsGebaut<QToolButton>(Graphik, QStringLiteral("SpeedButton26"));
    return Modusnummer == mdMandelbrot && julia && julia->isChecked() && julia->isVisibleTo(julia->parentWidget());
}

// The mouse-mode buttons: switch what a drag in the picture does and tick the menus.
void SpeedButton26Click(QObject *)
{
    if (!Form1 || !Graphik)
        return;
    Form1->Hakenweg();
    Form1->Hakenweg();
    const int modus = GibMausmodus();
    if (Form1->TabSet1->currentIndex() == mFraktale) {
        if (Modusnummer == mdMandelbrot)
            SetzeHaken({modus == 0 ? "M1" : modus == 1 ? "M2" : "M3", "Frak1", "Mandel1"});
        else if (Modusnummer == mdJulia)
            SetzeHaken({modus == 0 ? "J1" : "J2", "Frak1", "Julia1"});
        else
            SetzeHaken({modus == 0 ? "L1" : "L2", "Frak1", "Ljap1"});
    }
    if (modus == 2) {
        // The flag is set before the message opens, so the hint comes once per Graphik, even if
        // the button is used again meanwhile.
        if (!Graphik->juliamessagegezeigt) {
            Graphik->juliamessagegezeigt = true;
            ZeigeInfo(Sprachtext(757), Sprachtext(861) + QStringLiteral(": \n\r") + Sprachtext(862));
        }
        for (const char *name : {"Form37", "Form35"})
            if (QWidget *w = GibFormular(QLatin1String(name)))
                w->close();
        ZeigeJuliamodus();
        ZeichneJuliaVorschau();
    } else {
        ZeigeOhneJuliamodus();
        if (Modusnummer != mdLjapunow) {
            Form1->boxzeichnen = true;
            EinmalZeichnen();
        }
    }
    // Finds out whether the picture is still blank: six sample points must all be white. On 400 x
    // 300 these are (2,2), (398,298), (200,150), (100,75), (50,37) and (25,18).
    const QImage bild = Graphik->Image1->pixmap().toImage();
    const int W = bild.width(), H = bild.height();
    // Very small or missing pictures count as blank without sampling, which keeps the points below
    // inside the image.
    bool weiss = W < 20 || H < 20;
    if (!weiss) {
        weiss = true;
        for (const QPoint p : {QPoint(2, 2), QPoint(W - 2, H - 2), QPoint(W / 2, H / 2), QPoint(W / 4, H / 4),
                               QPoint(W / 8, H / 8), QPoint(W / 16, H / 16)})
            weiss = weiss && (bild.pixel(p) & 0xFFFFFF) == 0xFFFFFF;
    }
    // A visible RotPfeil marks an outdated picture, so that leads to a full drawing as well.
    if (weiss || Graphik->RotPfeil->isHidden() == false)
        ZeichnenButtonClick();
    // Cleared at the end, so that typing into the window edits draws previews again.
    Form1->boxzeichnen = false;
}

// Pressing the mouse in the picture: starts what the mouse mode does at that point.
void Image1MouseDown(int X, int Y)
{
    if (!Graphik || !Form1)
        return;
    TMaus &m = Maus();
    m.maustaste = true;
    // Must come before anything changes the entry, since Image1MouseUp restores it from here after
    // a mere click.
    m.puffer = Funktionsspeicher[Aktuell()];
    SetzeCursor();
    m.px1 = m.px2 = X;
    m.py1 = m.py2 = Y;
    const TBildabbildung a = GibAktuelleAbbildung();
    const int modus = GibMausmodus();
    // In this mode each move calls this function again, so the constant, the preview and the two
    // edits follow the mouse. The plane point's x and y go into avon and abis of entry 42.
    if (modus == 2) {
        Form1->boxzeichnen = true;
        const QPointF c = GibEbenenpunkt(a, X, Y);
        Funktionsspeicher[42].avon = c.x();
        Funktionsspeicher[42].abis = c.y();
        ZeichneJuliaVorschau();
        Form1->boxzeichnen = true;
        // The flag decides which pair of edits shows the constant: the one in Graphik or the one
        // in the fractal panel.
        const bool gross = !Graphik->windowstatewsnormal;
        // Long numbers show their start.
        if (QLineEdit *e = gross ? GibElement<QLineEdit>(Graphik, "Edit16") : Fraktalelement<QLineEdit>("Edit4")) {
            e->setText(Zahl(c.x()));
            e->setCursorPosition(0);
        }
        if (QLineEdit *e = gross ? GibElement<QLineEdit>(Graphik, "Edit17") : Fraktalelement<QLineEdit>("Edit7")) {
            e->setText(Zahl(c.y()));
            e->setCursorPosition(0);
        }
    } else if (modus == 0) {
        const QPointF p = GibEbenenpunkt(a, m.px1, m.py1);
        m.xuneu = p.x();
        m.yuneu = p.y();
        Form1->boxzeichnen = true;
        const TFunktionSpeicher &s = Funktionsspeicher[Aktuell()];
        // The window before the zoom; at release ZeigeGestreckt needs it to place the old picture
        // in the new window.
        m.merk = {s.Xvon, s.Xbis, s.yvon, s.ybis};
        if (TGummiband *band = Gummiband())
            band->Setze(QRect(QPoint(X, Y), QPoint(X, Y)));
        m.rahmen = true;
    } else {
        ZeigeVerschoben(0, 0);
        Form1->boxzeichnen = true;
    }
    Graphik->StatusBar1->update();
}

// A mouse move on the fractal: rubber band, Julia constant or the picture dragged.
void Image1MouseMove(int X, int Y, bool linksGedrueckt)
{
    if (!Graphik || !Form1)
        return;
    TMaus &m = Maus();
    SetzeCursor();
    const TBildabbildung a = GibAktuelleAbbildung();
    const int modus = GibMausmodus();
    // Needs no linksGedrueckt: the press set maustaste, and the release clears it.
    if (modus == 2 && m.maustaste) {
        Image1MouseDown(X, Y);
        if (QWidget *w = Fraktalelement("GroupBox9"))
            w->hide();
        if (QWidget *w = Fraktalelement("GroupBox6"))
            w->show();
    } else if (m.maustaste && linksGedrueckt) {
        // Both conditions matter here: the press must have begun on the picture and the left
        // button must still be down.
        if (modus == 0) {
            m.px2 = X;
            m.py2 = Y;
            if (TGummiband *band = Gummiband())
                band->Setze(QRect(QPoint(m.px1, m.py1), QPoint(X, Y)));
        } else if (modus == 1) {
            ZeigeVerschoben(X - m.px1, Y - m.py1);
            // The window moves against the mouse, by the same amount at both edges. With x from 0
            // to 4, a press at 1 and the mouse now at 2 give 1 - 2 + 0 = -1 and 4 - (2 - 1) = 3.
            // As the mapping still has the start window, each move is computed from the press.
            const QPointF A = GibEbenenpunkt(a, m.px1, m.py1), P = GibEbenenpunkt(a, X, Y);
            SchreibeFenster({A.x() - P.x() + a.xvon, a.xbis - (P.x() - A.x()), A.y() - P.y() + a.yvon,
                             a.ybis - (P.y() - A.y())},
                            true);
        }
    }
    StatusPunkt(X, Y);
}

// The mouse released on the fractal: zooms, shifts or takes the Julia constant.
void Image1MouseUp(int X, int Y)
{
    if (!Graphik || !Form1)
        return;
    TMaus &m = Maus();
    Zeichenabschnitt("the fractal's mouse release", [&] {
        // True while RotPfeil is hidden, that is, the picture was up to date. Read before pending
        // messages run, as they could change it.
        const bool aktuell = !Graphik->RotPfeil->isHidden() == false;
        VerarbeiteNachrichten();
        const int modus = GibMausmodus();
        // Taken after the pending messages, so that a mode or window changed by them is already in
        // effect.
        const TBildabbildung a = GibAktuelleAbbildung();
        if (TGummiband *band = Gummiband())
            band->hide();
        m.rahmen = false;
        if (modus == 0) {
            // A rectangle without width or height would give a window whose edges coincide. The
            // click is undone instead: the entry from the press returns and the picture keeps the
            // state, current or outdated, it had before.
            if (X == m.px1 || Y == m.py1) {
                m.maustaste = false;
                Funktionsspeicher[Aktuell()] = m.puffer;
                Form1->boxzeichnen = true;
                FraktalUpdate();
                if (aktuell)
                    Graphik->Gezeichnet(Graphik);
                else
                    MarkiereFraktalbildVeraltet();
                Form1->boxzeichnen = false;
                // Leaves just the lambda; the line after Zeichenabschnitt still runs.
                return;
            }
            m.px2 = X;
            m.py2 = Y;
            TFenster f;
            if (a.drehung == 0) {
                const QPointF b = GibEbenenpunkt(a, m.px2, m.py2);
                // The press supplies the "von" edges and the release the "bis" edges, in the order
                // of the drag.
                f = {m.xuneu, b.x(), m.yuneu, b.y()};
            } else {
                f = GibGedrehtesZoomfenster(a, m.px1, m.py1, m.px2, m.py2);
            }
            f = Angleichen(f, false);
            SchreibeFenster(f);
            // Read back from the entry, because the edits may have stored a value slightly
            // different from f. Bildfenster has to change before ZeigeGestreckt, which maps into
            // it.
            const TFunktionSpeicher &s = Funktionsspeicher[Aktuell()];
            Bildfenster = {s.Xvon, s.Xbis, s.yvon, s.ybis};
            ZeigeGestreckt(m.merk, false);
        } else if (modus == 1) {
            const QPointF A = GibEbenenpunkt(a, m.px1, m.py1), P = GibEbenenpunkt(a, X, Y);
            ZeigeVerschoben(X - m.px1, Y - m.py1);
            SchreibeFenster({A.x() - P.x() + a.xvon, a.xbis - (P.x() - A.x()), A.y() - P.y() + a.yvon,
                             a.ybis - (P.y() - A.y())},
                            true);
            // SchreibeFenster was told to draw no preview, so it is drawn once here for the final
            // position.
            Form1->boxzeichnen = true;
            EinmalZeichnen();
            const TFunktionSpeicher &s = Funktionsspeicher[Aktuell()];
            // Not earlier: up to here the mapping needed the window from before the drag.
            Bildfenster = {s.Xvon, s.Xbis, s.yvon, s.ybis};
            // The shifted picture becomes the stored one, so the next drag goes on from it.
            if (Fraktalbitmap)
                Fraktalbitmap->Assign(Graphik->Image1->pixmap().toImage());
        }
        // In mode 2 the press and the moves have already taken the constant, and the Mandelbrot
        // window stays as it is.
        if (modus != 2) {
            if (Sofort())
                ZeichnenButtonClick();
            else
                MarkiereFraktalbildVeraltet();
        }
    });
    // Cleared after the section, so that the edits written inside it do not mark the picture as
    // outdated on their own.
    m.maustaste = false;
}

void ResetButtonClick()
{
    if (!Form1 || !Graphik)
        return;
    const TFenster f = Angleichen(GibStartfenster(Aktuell()), false);
    SchreibeFenster(f, true);
    Maus().maustaste = false;
    Form1->boxzeichnen = true;
    EinmalZeichnen();
    // Going back to the start picture also ends the Julia mode. setChecked sends no clicked
    // signal, so the handler is called by hand.
    if (GibMausmodus() == 2)
        if (auto *knopf = GibElement<QToolButton>(Graphik, "SpeedButton21")) {
            knopf->setChecked(true);
            SpeedButton26Click(knopf);
        }
    if (Sofort()) {
        ZeichnenButtonClick();
    } else {
        if (Fraktalbitmap) {
            Fraktalbitmap->SetSize(Fraktalbitmap->Width(), Fraktalbitmap->Height());
            Graphik->Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image()));
        }
        MarkiereFraktalbildVeraltet();
    }
}

namespace {
// Zoom out and equal scale: a new window from a rectangle of pixels, the old picture stretched
// into it.
void ZoomAusRechteck(int px1, int py1, int px2, int py2, bool ohneDrehung, bool erzwungen)
{
    TMaus &m = Maus();
    // Lets the edits change without marking the picture; each caller draws or marks it afterwards.
    // The callers have also checked Form1 and Graphik, which are used here without a test.
    m.maustaste = true;
    Form1->boxzeichnen = true;
    const TFunktionSpeicher &s = Funktionsspeicher[Aktuell()];
    m.merk = {s.Xvon, s.Xbis, s.yvon, s.ybis};
    const TBildabbildung a = GibAktuelleAbbildung();
    // Corners may lie outside the picture, which is how zooming out works. ohneDrehung reads them
    // as if the view were not turned.
    const QPointF von = ohneDrehung ? GibEbenenpunktOhneDrehung(a, px1, py1) : GibEbenenpunkt(a, px1, py1);
    const QPointF bis = ohneDrehung ? GibEbenenpunktOhneDrehung(a, px2, py2) : GibEbenenpunkt(a, px2, py2);
    const TFenster f = Angleichen({von.x(), bis.x(), von.y(), bis.y()}, erzwungen);
    SchreibeFenster(f);
    // Must stand between writing the edits and stretching: the values come from the entry, and
    // ZeigeGestreckt already maps into the new window.
    Bildfenster = {Funktionsspeicher[Aktuell()].Xvon, Funktionsspeicher[Aktuell()].Xbis,
                   Funktionsspeicher[Aktuell()].yvon, Funktionsspeicher[Aktuell()].ybis};
    ZeigeGestreckt(m.merk, true);
    m.maustaste = false;
}
} // namespace

// Zooms the fractal out by half the picture's size on every side.
void SpeedButton23Click()
{
    if (!Form1 || !Graphik)
        return;
    const int W = Graphik->Image1->width(), H = Graphik->Image1->height();
    // On 400 x 300 the corners are (-200, -150) and (600, 450), so the new window is twice as wide
    // and high around the same centre.
    ZoomAusRechteck(-int(Round(0.5 * W)), -int(Round(0.5 * H)), int(Round(1.5 * W)), int(Round(1.5 * H)), false,
                    false);
    if (GibMausmodus() == 2)
        if (auto *knopf = GibElement<QToolButton>(Graphik, "SpeedButton21")) {
            knopf->setChecked(true);
            SpeedButton26Click(knopf);
        }
    if (Sofort())
        ZeichnenButtonClick();
    else
        MarkiereFraktalbildVeraltet();
}

// Zooms out to the whole picture and draws anew.
void SpeedButton24Click()
{
    if (!Form1 || !Graphik)
        return;
    // The rectangle is the picture itself, so the change comes from the equal-scale step, which is
    // forced here even when "Maßstab" is off.
    ZoomAusRechteck(0, 0, Graphik->Image1->width(), Graphik->Image1->height(), true, true);
    // While the Julia constant is being picked, the picture is just marked, even with "sofort neu"
    // on.
    if (!Sofort() || GibMausmodus() == 2)
        MarkiereFraktalbildVeraltet();
    else
        ZeichnenButtonClick();
}

void ErzeugeFraktalinteraktion()
{
    // The property guards against a second run, which would connect the signals twice and lay
    // another band and filter on Image1.
    if (!Graphik || !Form1 || Graphik->property("fraktalinteraktion").toBool())
        return;
    TGraphik &g = *Graphik;
    g.setProperty("fraktalinteraktion", true);
    // Has to run before the first cursor is needed, since Verschiebecursor keeps what it loaded
    // the first time. The macro may not be used inside a namespace.
    Q_INIT_RESOURCE(fractal_cursors);
    // "Zeichenbereich": the four window edits.
    QWidget *bereich = g.troupbox6;
    const struct
    {
        const char *label, *labeltext, *edit, *form;
        int y, x;
    } felder[] = {{"Label18", "x von", "Edit4", "-2,4", 22, 0}, {"Label15", "bis", "Edit5", "2,2", 22, 1},
                  {"Label17", "y von", "Edit7", "1,2", 50, 0}, {"Label16", "bis", "Edit6", "-1,2", 50, 1}};
    for (const auto &f : felder) {
        // Two columns: the left edit starts at 6 + 44 + 2 = 52 and ends at 150, the right one
        // starts at 152 + 24 + 2 = 178.
        const int links = f.x == 0 ? 6 : 152;
        const int breite = f.x == 0 ? 44 : 24;
        auto *label = Platziere<QLabel>(f.label, bereich, {links, f.y + 2, breite, 18});
        // A caption the label already has is kept.
        if (label && label->text().isEmpty())
            label->setText(QString::fromUtf8(f.labeltext));
        // Its start value is a valid number: the edit shows so, as after any input.
        Faerbe(Platziere<QLineEdit>(f.edit, bereich, {links + breite + 2, f.y, f.x == 0 ? 98 : 104, 22},
                                    QString::fromLatin1(f.form)),
               kGruen);
    }
    // Connected after the start texts are written, so these do not run through Fensteraenderung.
    // The handler keeps a reference into the static table, not to a local copy.
    for (const TFensterfeld &f : kFensterfelder)
        if (QLineEdit *edit = Fensteredit(f.name))
            QObject::connect(edit, &QLineEdit::textChanged, edit, [&f] { Fensteraenderung(f); });

    // " Neu zeichnen ": redraw, start picture, zoom out, step back, stop.
    if (auto *gruppe = GibElement<QGroupBox>(Graphik, "AktivBox2")) {
        // Room for four rows: the last one starts at 96 and is 22 high, so it ends at 118.
        gruppe->resize(gruppe->width(), 122);
        g.ZeichnenButton->setGeometry(2, 16, gruppe->width() - 4, 30);
        auto *reset = Platziere<QToolButton>("ResetButton", gruppe, {2, 48, 26, 22});
        auto *klein = Platziere<QToolButton>("SpeedButton23", gruppe, {30, 48, 26, 22});
        SetzeGlyphe(reset, QLatin1String(kGlyphen[3]));
        SetzeGlyphe(klein, QLatin1String(kGlyphen[4]));
        reset->setToolTip(Sprachtext(993));
        klein->setToolTip(Sprachtext(849));
        QObject::connect(reset, &QToolButton::clicked, reset, [] { ResetButtonClick(); });
        QObject::connect(klein, &QToolButton::clicked, klein, [] { SpeedButton23Click(); });
        g.SpeedButton16->setGeometry(2, 72, gruppe->width() - 4, 22);
        if (QWidget *stopp = GibElement<QWidget>(Graphik, "StopButton"))
            stopp->setGeometry(2, 96, gruppe->width() - 4, 22);
    }
    // " Interaktiv ": the three mouse modes.
    QGroupBox *interaktiv = GibElement<QGroupBox>(Graphik, "AktivBox3");
    if (!interaktiv) {
        interaktiv = new QGroupBox(g.PanelTabLinks);
        interaktiv->setObjectName(QStringLiteral("AktivBox3"));
    }
    interaktiv->setParent(g.PanelTabLinks);
    interaktiv->setGeometry(0, 126, g.GibLeistenbreite(), 46);
    interaktiv->setTitle(QLatin1Char(' ') + Sprachtext(507) + QLatin1Char(' '));
    interaktiv->setFont(GibElement<QGroupBox>(Graphik, "AktivBox2") ? GibElement<QGroupBox>(Graphik, "AktivBox2")->font() : interaktiv->font());
    // Must follow setParent, which hides the group.
    interaktiv->setVisible(Form1->TabSet1->currentIndex() == mFraktale);
    // The order sets the glyph, the hint and the position: kGlyphen 0 to 2 belong to these three
    // buttons.
    const char *modi[] = {"SpeedButton21", "SpeedButton22", "SpeedButton26"};
    const int hinweise[] = {909, 264, 973};
    for (int i = 0; i < 3; ++i) {
        auto *knopf = Platziere<QToolButton>(modi[i], interaktiv, {2 + 18 * i, 18, 18, 24});
        knopf->setCheckable(true);
        // Exclusive among buttons with the same parent, so all three have to sit in this group.
        knopf->setAutoExclusive(true);
        SetzeGlyphe(knopf, QLatin1String(kGlyphen[i]));
        knopf->setToolTip(Sprachtext(hinweise[i]));
        knopf->setChecked(i == 0);
        QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf] { SpeedButton26Click(knopf); });
    }
    // Comes after Platziere, which shows each button. GibMausmodus relies on this button being
    // hidden outside the Mandelbrot mode.
    GibElement<QWidget>(Graphik, "SpeedButton26")->setVisible(Modusnummer == mdMandelbrot);
    // "sofort neu" and "Maßstab" below the mouse modes: the settings group of the left bar
    // holds the scale buttons of the other modules.
    {
        QWidget *panel = interaktiv;
        interaktiv->resize(interaktiv->width(), 90);
        QFont klein = panel->font();
        klein.setPointSizeF(std::min(klein.pointSizeF(), 6.0));
        const int breite = panel->width() - 4;
        auto *sofort = Platziere<QCheckBox>("CheckBox3", panel, {2, 44, breite, 16}, QStringLiteral("sofort neu"));
        auto *massstab = Platziere<QCheckBox>("CheckBox1", panel, {2, 60, breite, 16});
        auto *zweite = Platziere<QCheckBox>("CheckBox5", panel, {2, 60, 16, 16});
        auto *label19 = Platziere<QLabel>("Label19", panel, {18, 60, 38, 14}, QStringLiteral("Maßstab"));
        auto *label13 = Platziere<QLabel>("Label13", panel, {18, 73, 38, 14}, QStringLiteral("angleichen"));
        for (QWidget *w : std::initializer_list<QWidget *>{sofort, massstab, zweite, label19, label13})
            w->setFont(klein);
        // Label14 only marks the height of the settings group.
        if (g.Label14)
            g.Label14->hide();
        // Set before toggled is connected, so building the box does not change the mode of an
        // entry.
        sofort->setChecked(true);
        massstab->setChecked(true);
        zweite->setChecked(true);
        zweite->setEnabled(false);
        zweite->hide();
        label13->hide();
        // The check box carries the caption itself.
        label19->hide();
        QObject::connect(massstab, &QCheckBox::toggled, massstab, [massstab] {
            // Stored for the current mode alone; the other entries keep their own setting.
            Funktionsspeicher[Aktuell()].mode = massstab->isChecked() ? 1 : 0;
        });
    }
    // The strip's groups below take their places under the taller fractal groups.
    g.GraphikResize();

    // "Maßstab angleichen" on "Seitenverhältnis".
    auto *angleichen = Platziere<QToolButton>("SpeedButton24", g.Troupbox7, {4, 52, 150, 26}, Sprachtext(930));
    // Created at 125 % too: the button takes the room its caption needs, the side choices move
    // along.
    VerbreitereFuerBeschriftung(angleichen, g.Troupbox7->width() - 100);
    for (const char *name : {"KRadioButton", "RRadioButton", "LRadioButton"})
        if (auto *seite = GibElement<QWidget>(g.Troupbox7, QLatin1String(name), Qt::FindDirectChildrenOnly))
            seite->move(std::max(seite->x(), angleichen->geometry().right() + 4), seite->y());
    angleichen->setToolTip(Sprachtext(962));
    QObject::connect(angleichen, &QToolButton::clicked, angleichen, [] { SpeedButton24Click(); });

    // Owned by Image1 as its child and found there by Gummiband(), so no pointer is kept.
    new TGummiband(g.Image1);
    // Without tracking, moves arrive just while a button is held, and the status bar could not
    // follow the free mouse.
    g.Image1->setMouseTracking(true);
    // The filter is a child of the widget it watches and is deleted along with it.
    g.Image1->installEventFilter(new TBildmaus(g.Image1));
}
