/*
 * Provides helpers for messages to the user, window opacity and stacking, screen measures,
 * waiting, the 3D plot defaults and a parabola through three points. A message is queued while
 * reports are held back, otherwise it goes to a replacement display if one is set, and only then
 * to a modal box. ZeigeInfoEinmal puts a filter by cause in front of this path. The queue, the
 * display and the set of causes are shared state that lasts for the whole run. The 3D helpers work
 * directly on the global plot stores.
 */
#include "shell/shell_routines.h"

#include <QSlider>

#include "document/document_globals.h"
#include "platform/canvas.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"
#include "shell/information_dialog.h"
#include "shell/text_table.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::function<void(const QString &, const QString &)> &InfoAnzeige()
{
    static std::function<void(const QString &, const QString &)> anzeige;
    return anzeige;
}

QSet<QString> &GezeigteAnlaesse()
{
    static QSet<QString> gezeigt;
    return gezeigt;
}

} // namespace

void SetzeInfoAnzeige(std::function<void(const QString &, const QString &)> anzeige)
{
    InfoAnzeige() = std::move(anzeige);
    // Forgets the reported causes, so the new display receives each of them again when it recurs.
    GezeigteAnlaesse().clear();
}

void ZeigeInfoEinmal(const QString &anlass, const QString &caption, const QString &text)
{
    if (GezeigteAnlaesse().contains(anlass))
        return;
    // Marked before showing: the box runs its own event loop, and the same failure arising
    // meanwhile must not open a second one. A report that is held back counts as shown too.
    GezeigteAnlaesse().insert(anlass);
    ZeigeInfo(caption, text);
}

namespace {
// The reports held back while `MeldungenGehalten`, each as the call that shows it.
bool MeldungenGehalten = false;
std::vector<std::function<void()>> &GehalteneMeldungen()
{
    static std::vector<std::function<void()>> meldungen;
    return meldungen;
}
} // namespace

void HalteMeldungenZurueck(bool halten)
{
    // On release the flag must be down before the replay, or the replayed calls would queue
    // themselves again.
    MeldungenGehalten = halten;
    if (halten)
        return;
    std::vector<std::function<void()>> meldungen;
    // Swapping empties the shared list first, so a report queued during the replay cannot change
    // the vector being walked.
    meldungen.swap(GehalteneMeldungen());
    for (const auto &zeige : meldungen)
        zeige();
}

void ZeigeNachricht(const QString &text)
{
    if (MeldungenGehalten) {
        GehalteneMeldungen().push_back([text] { ZeigeNachricht(text); });
        return;
    }
    if (InfoAnzeige()) {
        InfoAnzeige()(QCoreApplication::applicationName(), text);
        return;
    }
    // The caller breaks the lines: each stays whole (the box would wrap a line wider than
    // half the screen).
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString(), QMessageBox::Ok);
    QString zeilen = text;
    // Pairs are reduced before single returns; otherwise the one break in "a\r\nb" would become
    // two.
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1String("\n\r"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::RichText);
    // Escaping keeps the text from being read as markup, and the pre style keeps its line breaks
    // and runs of spaces.
    box.setText(QStringLiteral("<p style=\"white-space:pre\">") + zeilen.toHtmlEscaped() + QStringLiteral("</p>"));
    box.exec();
}

void ZeigeInfo(const QString &caption, const QString &text)
{
    if (MeldungenGehalten) {
        GehalteneMeldungen().push_back([caption, text] { ZeigeInfo(caption, text); });
        return;
    }
    if (InfoAnzeige()) {
        InfoAnzeige()(caption, text);
        return;
    }
    TInformationDlg *dialog = InformationDlg;
    TInformationDlg temporaer;  // used only before the program's box exists
    if (!dialog)
        dialog = &temporaer;
    dialog->setWindowTitle(caption);
    dialog->Label1->setText(text);
    // A reused box still has the size that suited its last text.
    dialog->adjustSize();
    dialog->exec();
}

void RichteTransparenzreglerEin(QSlider *regler)
{
    regler->setOrientation(Qt::Horizontal);
    // The range comes before the value, because a new slider ends at 99 and would cut 255 down. On
    // the scale of SetzeTransparenz the lower end is 120 / 255, about 47 percent opacity.
    regler->setRange(120, 255);
    regler->setValue(255);
}

void SetzeTransparenz(QWidget *window, int alpha)
{
    if (!window)
        return;
    // Values outside 0 to 255 are clamped: 240 gives about 0.94, 300 gives 1.
    window->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

bool SetzeVordergrund(QWidget *form, bool oben)
{
    if (!form)
        return false;
    // The flag belongs to the top-level window, so form may be a widget inside it. Visibility,
    // place and the activation attribute are noted before the change disturbs them.
    QWidget *fenster = form->window();
    const bool sichtbar = fenster->isVisible();
    const QPoint platz = fenster->pos();
    const bool ohneAktivieren = fenster->testAttribute(Qt::WA_ShowWithoutActivating);
    // Showing the window again must not take the keyboard focus from the one in use; the earlier
    // attribute is put back at the end.
    fenster->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Changing the flags hides the window; show it again at the same place.
    fenster->setWindowFlag(Qt::WindowStaysOnTopHint, oben);
    if (sichtbar) {
        fenster->move(platz);
        fenster->show();
    }
    fenster->setAttribute(Qt::WA_ShowWithoutActivating, ohneAktivieren);
    return fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == oben;
}

QString GibSpezialordner(int ordner)
{
    if (ordner != CSIDL_APPDATA)
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool IstWindows10()
{
    return false;
}

int GibBildschirmDPI()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    const double dpi = screen->logicalDotsPerInchY();
    // Written as a negated range so that NaN is refused as well.
    if (!(dpi >= 1.0 && dpi < 10000.0))
        return 96;
    return int(std::nearbyint(dpi));
}

namespace {
QRect &Arbeitsflaechenvorgabe()
{
    static QRect vorgabe;
    return vorgabe;
}
} // namespace

QRect GibArbeitsflaeche(const QWidget *fenster)
{
    // A preset area wins over the real screen; setting an empty rectangle ends that.
    if (!Arbeitsflaechenvorgabe().isEmpty())
        return Arbeitsflaechenvorgabe();
    const QScreen *screen = fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

void SetzeArbeitsflaeche(const QRect &flaeche)
{
    Arbeitsflaechenvorgabe() = flaeche;
}

void Warte(int millisekunden)
{
    if (millisekunden <= 0 || QCoreApplication::closingDown())
        return;
    QEventLoop schleife;
    // The timer is tied to the loop object, so an early end through aboutToQuit leaves no call to
    // a destroyed loop. Other events keep running during the wait, so the caller can be entered
    // again.
    QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &schleife,
                     &QEventLoop::quit);
    schleife.exec();
}

void ZeichneBitmapGestreckt(TCanvas *canvas, int links, int oben, int rechts, int unten,
                            const QImage &bild)
{
    if (!canvas || bild.isNull())
        return;
    canvas->StretchDraw({links, oben, rechts, unten}, bild);
}

void SetzeZurueckPlot3D()
{
    // Only this store is reset; Plot3dSpeicher2 and Plot3dSpeicher3 stay as they are.
    TPlot3DSpeicher &p = Plot3dSpeicher;
    p.Boundboxstyle = 1;
    p.CaptionX = QStringLiteral("x");
    p.CaptionY = QStringLiteral("y");
    p.CaptionZ = QStringLiteral("f(x,y)");
    p.ColorCodingMode = 2;
    p.ColorBakGnd = 0xFFFFFF;
    p.ColorMesh = 0x000080;
    // The box and axis colours as a program starts with them (a surface that names none keeps
    // these, not those of the surface before).
    const TPlot3DSpeicher start;
    p.ColorCubeFacehigh = start.ColorCubeFacehigh;
    p.ColorCubeFaceLow = start.ColorCubeFaceLow;
    p.ColorCubeFrame = start.ColorCubeFrame;
    p.ColorCubeHidLin = start.ColorCubeHidLin;
    p.ColorxCoords = start.ColorxCoords;
    p.Magnification = 1.0;
    p.ColorScalehigh = 11.5;
    p.ColorScaleLow = -11.5;
    p.DecPlaceX = p.DecPlaceY = p.DecPlaceZ = 0;
    p.MinTickX = p.MinTickY = p.MinTickZ = 4;
    p.meshkind = 2;
    p.MouseAction = 7;
    p.meshvisible = p.visibleXCoords = p.visibleyCoords = p.visibleZCoords = true;
    // x and y keep the negative end in the field named High, z the positive one.
    p.RangeXHigh = -3.5;
    p.RangeXlow = 3.5;
    p.RangeyHigh = -3.5;
    p.Rangeylow = 3.5;
    p.RangezHigh = 11.5;
    p.Rangezlow = -11.5;
    p.RangezHighAnzeige = 11.5;
    p.RangezlowAnzeige = -11.5;
    // With a comma as separator "-3" becomes "-3,5". These texts repeat the numeric ranges above
    // and must be changed together with them.
    const QString fuenf = QString(DecimalSeparator()) + QLatin1Char('5');
    p.RangeXHighS = QStringLiteral("-3") + fuenf;
    p.RangeXlowS = QStringLiteral("3") + fuenf;
    p.RangeyHighS = QStringLiteral("-3") + fuenf;
    p.RangeylowS = QStringLiteral("3") + fuenf;
    p.RangezHighS = QStringLiteral("11") + fuenf;
    p.RangezlowS = QStringLiteral("-11") + fuenf;
    p.ViewAngleX = 66.0;
    p.ViewAngleZ = 135.0;
    p.Trackbarvposition = 201;
    p.Trackbarzposition = 100;
    p.Trackbarzhochposition = 1;
    p.Rot3DBdown = false;
    p.XRes = 25;
    p.Yres = 25;
    p.rotzahl = 1;
    p.OhneGitter3Ddown = false;
    p.GrossesGitter3ddown = true;
    p.NormalesGitter3Ddown = false;
    p.KleinesGitter3Ddown = false;
    p.NormaleLinien3Ddown = false;
    p.KleineLinien3Ddown = false;
    p.würfel3Dchecked = true;
    p.farbig3dchecked = true;
    p.Skaliert3Dchecked = true;
    p.Vorhang3Dchecked = false;
}

void WandleFlaechenbereichstexte()
{
    for (TPlot3DSpeicher *plot : {&Plot3dSpeicher, &Plot3dSpeicher2, &Plot3dSpeicher3})
        for (QString *text : {&plot->RangeXHighS, &plot->RangeXlowS, &plot->RangeyHighS, &plot->RangeylowS,
                              &plot->RangezHighS, &plot->RangezlowS})
            SwapDecimalSeparator(*text);
}

// Solves for y = a*x*x + b*x + c in closed form, dividing by the product d of the x differences.
// For (0,3), (1,2) and (3,6) d is 6, which gives a = 1, b = -2, c = 3 and the vertex (1,2). On
// true, Gerade tells whether a line was found instead; on false only the two flags are set and the
// other outputs keep their old values.
bool BerechneParabel(double &a, double &b, double &c, double x1, double y1, double x2,
                     double y2, double x3, double y3, double &xS, double &w, double &yS,
                     bool &Gerade, bool &GleicheX)
{
    Gerade = false;
    GleicheX = (x1 == x2) || (x1 == x3) || (x3 == x2);
    const double d = (x1 - x2) * (x1 - x3) * (x3 - x2);
    // This also refuses x values that differ but lie close together: 0, 0.001 and 0.002 give d =
    // 2e-9, while GleicheX stays false.
    if (std::fabs(d) < 1e-6) {
        Gerade = true;
        return false;
    }
    a = (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / d;
    b = -(x1 * x1 * (y2 - y3) + x2 * x2 * (y3 - y1) + x3 * x3 * (y1 - y2)) / d;
    c = -(x1 * x1 * (x2 * y3 - x3 * y2) + x1 * (x3 * x3 * y2 - x2 * x2 * y3)
          + y1 * x2 * x3 * (x2 - x3))
        / d;
    // The points lie on a line or nearly so, and the vertex formula would divide by almost zero;
    // slope and intercept come from the first two points instead.
    if (std::fabs(a) <= 1e-6) {
        xS = 0;
        yS = 0;
        b = (y2 - y1) / (x2 - x1);
        c = y2 - b * x2;
        Gerade = true;
    } else {
        xS = -b / (2 * a);
        yS = c - b * b / (4 * a);
    }
    // For a parabola this equals yS up to rounding; for a line xS is 0, so w is the intercept c.
    w = c - a * xS * xS;
    return true;
}

void OeffneBitBtnHinweis(QObject *sender)
{
    // The button's tooltip must hold the address at this moment; a sender that is null or no
    // QPushButton is ignored.
    if (auto *knopf = qobject_cast<QPushButton *>(sender))
        OeffneWebAdresse(knopf->toolTip());
}

void OeffneSpeedButtonHinweis(QObject *sender)
{
    if (auto *knopf = qobject_cast<QToolButton *>(sender))
        OeffneWebAdresse(knopf->toolTip());
}
