/*
 * Draws the start screen and runs it from the first progress step to its own deletion. FormCreate
 * places the window, resets the counters and starts the timer; position then grows the two shapes
 * while the forms are created. Timer ticks count in i, first fitting the graph window and then
 * lowering the alpha, until Beende hides the screen and schedules its deletion.
 * BeendeStartbildschirm takes the same exit early, and SplashBeendet keeps it from running twice.
 * The size and progress formulas are free functions without state.
 */
#include "shell/splash_screen.h"

#include "platform/control_kit.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTimer>

Tsplashscreen *splashscreen = nullptr;

namespace {
constexpr unsigned kHintergrund = 0x754818;  // $00BBGGRR

// Red sits in the lowest byte here, the reverse of Qt's 0xRRGGBB: 0x754818 gives red 24, green 72,
// blue 117.
QColor AlsQFarbe(unsigned farbe)
{
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

// The start picture: a dark blue gradient with a faint parabola.
QPixmap Startbild()
{
    QPixmap bild(520, 350);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, 350);
    verlauf.setColorAt(0, AlsQFarbe(kHintergrund).lighter(130));
    verlauf.setColorAt(1, AlsQFarbe(kHintergrund).darker(140));
    p.fillRect(bild.rect(), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    QPainterPath parabel;
    for (int x = -100; x <= 100; ++x) {
        // Qt's y axis points down, so subtracting the square opens the curve upwards: x = -100
        // gives (170, 40), x = 0 the vertex (330, 320), x = 100 gives (490, 40). The vertex lies
        // below the 283 pixel high window and is cut off.
        const QPointF punkt(330 + x * 1.6, 320 - x * x * 0.028);
        if (x == -100)
            parabel.moveTo(punkt);
        else
            parabel.lineTo(punkt);
    }
    p.drawPath(parabel);
    return bild;
}

// The window shape: a rectangle with corners rounded by 15 x 15 ellipses.
void RundeEckenAb(QWidget *fenster)
{
    // The radius is half the ellipse's diameter, hence 7.5. The mask is built from the current
    // size, so the window must have its final size before this runs.
    QPainterPath rund;
    rund.addRoundedRect(QRectF(0, 0, fenster->width(), fenster->height()), 7.5, 7.5);
    fenster->setMask(QRegion(rund.toFillPolygon().toPolygon()));
}
} // namespace

int SplashDichtefaktor(int dpi)
{
    if (dpi > 136 && dpi < 182)
        return 1;
    if (dpi >= 182)
        return 2;
    return 0;
}

int DpiScale(int v, int faktor)
{
    // For factor 1 the design point (330, 205) becomes (495, 308): 307.5 goes to the even
    // neighbour.
    if (faktor == 1)
        return int(Round(v * 1.5));
    if (faktor == 2)
        return v * 2;
    return v;
}

QPoint BerechneSplashEcke(int dpi, const QRect &arbeitsflaeche, const QSize &groesse)
{
    const int faktor = SplashDichtefaktor(dpi);
    int links = DpiScale(330, faktor);
    int oben = DpiScale(205, faktor);
    // On a 1024 x 600 area at factor 0 the 481 x 283 screen is centred at (271, 158), and both
    // values replace 330 and 205. On 1280 x 800 the centre (399, 258) is larger, so the design
    // position stays.
    const int mitteLinks = (arbeitsflaeche.width() - groesse.width()) / 2;
    const int mitteOben = (arbeitsflaeche.height() - groesse.height()) / 2;
    if (mitteLinks < links)
        links = mitteLinks;
    if (mitteOben < oben)
        oben = mitteOben;
    return {links, oben};
}

int SplashBalkenbreite(int n)
{
    // Multiplying before the integer division keeps the rounding loss below one pixel instead of
    // adding it up over the steps. Step 1 gives 12 - 10 = 2 pixels, step 34 gives 410 - 10 = 400.
    return n * 290 / 24 - 10;
}

int SplashSaeulenhoehe(int n)
{
    // Step 1 gives 3 pixels, step 34 gives 2890 / 24 = 120.
    return n * 85 / 24;
}

int SplashAlpha(int tick)
{
    // Tick 2 gives 253 and tick 120, the last one, 17, so the value stays within 0 to 255 over the
    // ticks that use it.
    return 257 - 2 * tick;
}

Tsplashscreen::Tsplashscreen(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen)
{
    splashscreen = this;
    setObjectName(QStringLiteral("splashscreen"));
    setFixedSize(SplashBreite, SplashHoehe);
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, AlsQFarbe(kHintergrund));
    setPalette(farben);
    setFont(QFont(QStringLiteral("Tahoma")));

    // Created first, because later siblings stack above it; labels and shapes would otherwise
    // vanish behind the picture.
    Image1 = NeuesElement<QLabel>(this, QStringLiteral("Image1"), QRect(-5, 0, 520, 350));
    Image1->setPixmap(Startbild());

    const auto beschriftung = [this](const char *name, const char *text, const char *schrift,
                                     int pixel, QRect platz) {
        auto *label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QLatin1String(name));
        QFont f{QString::fromLatin1(schrift)};
        f.setPixelSize(pixel);
        label->setFont(f);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->setGeometry(platz);
        return label;
    };
    Label1 = beschriftung("Label1", "Schulmathe", "Tahoma", 35, {150, 70, 300, 44});
    Label10 = beschriftung("Label10", "12.2", "Arial", 29, {150, 118, 120, 36});
    LabelWine = beschriftung("LabelWine", "WineMode", "Tahoma", 12, {380, 250, 90, 18});
    LabelWine->setStyleSheet(QStringLiteral("color: #8AA0B9; background: transparent;"));
    LabelWine->hide();

    // The bar starts with no width and the column with no height; position gives them their
    // extent.
    Shapeg = NeuesElement<TFormShape>(this, QStringLiteral("Shapeg"), QRect(33, 182, 0, 9));
    Shapeg->setzeStift(Qt::white);
    Shapeh = NeuesElement<TFormShape>(this, QStringLiteral("Shapeh"), QRect(124, 63, 9, 0));
    Shapeh->setzeStift(AlsQFarbe(kHintergrund));
    Shapeh->setzePinsel(AlsQFarbe(kHintergrund));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(15);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
}

Tsplashscreen::~Tsplashscreen()
{
    // The global is cleared only if it still names this object, so a screen created later keeps
    // its entry.
    if (splashscreen == this)
        splashscreen = nullptr;
}

void Tsplashscreen::FormCreate(QObject *)
{
    // Placement by the density, centred on a small work area.
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed 1280 x 800 area stands in, so the placement still has
    // numbers to work with.
    const QRect arbeitsflaeche =
        bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1280, 800);
    move(BerechneSplashEcke(GibBildschirmDPI(), arbeitsflaeche, size()));

    // Rounded corners of 15 x 15 pixels.
    RundeEckenAb(this);

    Shapeg->resize(0, Shapeg->height());
    Shapeh->resize(Shapeh->width(), 0);
    startshape = 0;
    DockKorrekturX = DockKorrekturY = DockKorrekturH = 0;
    Rahmenzugabe = 0;  // the window frame of this platform adds nothing
    Einstellungen.WertetabelleZeigen = false;

    SetzeTransparenz(this, 250);
    i = 0;
    SplashBeendet = false;

    // Never under Wine here.
    WineModus = false;
    LabelWine->setVisible(WineModus);

    show();
    // Ticks arrive only when events are processed, so the fade does not start while the forms are
    // being created in one go.
    Timer1->start();
}

void Tsplashscreen::position()
{
    const int n = startshape + 1;
    startshape = n;
    Shapeg->resize(SplashBalkenbreite(n), Shapeg->height());
    const int hoehe = SplashSaeulenhoehe(n);
    // The top moves up by as much as the height grows, which pins the lower edge at 181: step 34
    // puts the top at 61.
    Shapeh->setGeometry(Shapeh->x(), 181 - hoehe, Shapeh->width(), hoehe);
    // An update() would only queue the painting for the event loop; repaint() shows the step
    // during the creation work.
    Shapeg->repaint();
    Shapeh->repaint();
}

// The splash timer: sizes the graph window once, fades the splash out and closes it at the end.
void Tsplashscreen::Timer1Timer(QObject *)
{
    ++i;
    if (i == 1)
        DockeGrafikgroesse();
    // At 15 ms a tick the whole run takes about 1.8 seconds.
    if (i >= 2)
        SetzeTransparenz(this, SplashAlpha(i));
    if (i >= 120)
        Beende();
}

void Tsplashscreen::DockeGrafikgroesse()
{
    // A stored width of zero or less means there is nothing to dock, and either window may not
    // exist yet.
    if (Graphik && Form1 && Graphik->weitegrafik > 0)
        Graphik->resize(Graphik->weitegrafik, Form1->height() + DockKorrekturH);
}

void Tsplashscreen::Beende()
{
    // When the screen ends before its first tick, the docking of that tick is made up for here;
    // later calls leave the size alone.
    if (i < 1) {
        i = 1;
        DockeGrafikgroesse();
    }
    Timer1->stop();
    SplashBeendet = true;
    hide();
    // Deletion is deferred because this may run inside the timer's own signal, and the timer is a
    // child of this window.
    deleteLater();
}

void BeendeStartbildschirm()
{
    // Until the deferred deletion happens the pointer is still set, so the flag is what stops a
    // second Beende.
    if (splashscreen && !SplashBeendet)
        splashscreen->Beende();
}
