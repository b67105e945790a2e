#include "windows/interface_scale.h"

#include "document/module_numbers.h"
#include "platform/core/numbers.h"
#include "platform/pending_messages.h"
#include "platform/text_fit.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"
#include "windows/presentation_layout.h"
#include "windows/row_colours.h"
#include "windows/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The factor of the 125 % interface.
constexpr int kMal = 124;
constexpr int kDurch = 100;

int Hoch(int wert)
{
    return int(Round((long double)wert * kMal / kDurch));
}

int Runter(int wert)
{
    return int(Round((long double)wert * kDurch / kMal));
}

// Back to 100 %: the value from before the enlargement when the enlarged value is untouched,
// else the enlarged value scaled down.
int Zurueck(int jetzt, const QVariant &vorher)
{
    if (vorher.isValid() && Hoch(vorher.toInt()) == jetzt)
        return vorher.toInt();
    return Runter(jetzt);
}

// A rectangle scaled by its edges, so that controls side by side stay side by side and never
// come to lie on each other by rounding.
QRect SkaliereKanten(const QRect &r, int (*f)(int))
{
    const int links = f(r.x()), oben = f(r.y());
    return QRect(links, oben, f(r.x() + r.width()) - links, f(r.y() + r.height()) - oben);
}

// The rectangle at the new scale; `rahmen` (when not empty) is the container's new size, which
// a control inside its container before stays inside of (edges rounded in two containers may
// differ by a pixel). Going back gives the rectangle from before exactly unless the control was
// changed at 125 %; one only moved there keeps its size from before.
QRect SkaliereRechteck(QWidget *w, const char *merkname, const QRect &r, bool gross,
                       const QSize &rahmen = QSize())
{
    const QByteArray bei = QByteArray(merkname) + "Bei";
    QRect neu = SkaliereKanten(r, gross ? Hoch : Runter);
    const QByteArray behalten = QByteArray(merkname) + "Groesse";
    if (!gross) {
        const QVariant vorher = w->property(merkname);
        const QRect damals = w->property(bei.constData()).toRect();
        // Whether the control kept its size at 125 % (it may have been moved there).
        w->setProperty(behalten.constData(), vorher.isValid() && damals.size() == r.size());
        if (vorher.isValid() && damals == r)
            return vorher.toRect();
        // Only moved at 125 %: the size from before at the new place.
        if (vorher.isValid() && damals.size() == r.size())
            neu = QRect(neu.topLeft(), vorher.toRect().size());
    } else if (w->property(behalten.constData()).toBool() && w->property(merkname).toRect().size() == r.size()) {
        // Only moved at either scale: the size it had at 125 % before, at the new place (its
        // edges there may round to a pixel more or less).
        neu.setSize(w->property(bei.constData()).toRect().size());
    }
    if (!rahmen.isEmpty()) {
        neu.setRight(std::min(neu.right(), std::max(rahmen.width() - 1, neu.left())));
        neu.setBottom(std::min(neu.bottom(), std::max(rahmen.height() - 1, neu.top())));
    }
    if (gross) {
        w->setProperty(merkname, r);
        w->setProperty(bei.constData(), neu);
    }
    return neu;
}

// A font grows by the factor exactly (a point size may have a fraction), so that texts grow
// as much as the controls round them; going back gives the size from before.
void SkaliereSchrift(QWidget *w, bool gross)
{
    QFont schrift = w->font();
    if (schrift.pixelSize() > 0) {
        const int punkte = schrift.pixelSize();
        int neu;
        if (gross) {
            w->setProperty("schriftVor125", punkte);
            neu = Hoch(punkte);
        } else {
            neu = Zurueck(punkte, w->property("schriftVor125"));
        }
        schrift.setPixelSize(std::max(neu, 1));
    } else {
        const double punkte = schrift.pointSizeF();
        if (punkte <= 0)
            return;
        double neu;
        if (gross) {
            w->setProperty("schriftVor125", punkte);
            neu = punkte * kMal / kDurch;
        } else {
            const QVariant vorher = w->property("schriftVor125");
            const bool unveraendert = vorher.isValid() && std::abs(vorher.toDouble() * kMal / kDurch - punkte) < 0.01;
            neu = unveraendert ? vorher.toDouble() : punkte * kDurch / kMal;
        }
        schrift.setPointSizeF(std::max(neu, 1.0));
    }
    w->setFont(schrift);
}

// The windows besides the two main ones that the interface scale resizes: dialogs, kits, tables
// and tool windows (not menus, tips or the splash); the three floating helpers are placed again
// of their own.
bool IstProgrammfenster(const QWidget *w)
{
    // The main menu bar is a window only while it is detached: it is part of the main window and
    // shows in the main window's font (scaled as a window of its own, it kept that scale's font
    // when it came back at the other scale).
    if (w == Form1 || w == Graphik || !w->isWindow() || qobject_cast<const QMenuBar *>(w))
        return false;
    const Qt::WindowType art = w->windowType();
    return qobject_cast<const QDialog *>(w) || art == Qt::Tool || art == Qt::Dialog || art == Qt::Window;
}

bool IstNebenfenster(const QWidget *w)
{
    for (const char *name : {"Formel_Dlg", "Sonderz_Dlg", "LjapDlg"})
        if (w == GibFormular(QLatin1String(name)))
            return false;
    return IstProgrammfenster(w);
}

// The parts Qt places itself whenever their control's size changes: the buttons a line edit
// holds for its actions (QLineEdit::addAction), a tab bar's scroll buttons, a scroll area's
// viewport and its scroll bars with their containers.
bool IstQtTeil(const QWidget *w)
{
    const QWidget *eltern = w->parentWidget();
    if (w->objectName().startsWith(QLatin1String("qt_scrollarea_")) || qobject_cast<const QTabBar *>(eltern))
        return true;
    if (eltern && eltern->objectName().endsWith(QLatin1String("container"))
        && eltern->objectName().startsWith(QLatin1String("qt_scrollarea_")))
        return true;
    return w->objectName().isEmpty() && qobject_cast<const QLineEdit *>(eltern);
}

bool IstMaximiert()
{
    return Graphik && Graphik->isMaximized();
}

// A table the main window docks below itself now (its place is the docking's).
bool Angedockt(const QWidget *fenster)
{
    return IstAngedockteTabelle(fenster) && Form1 && Form1->isVisible() && !Form1->DockingAus()
           && KannFensterPlatzieren();
}

} // namespace

int SkaliereLaenge(int wert, bool gross)
{
    return gross ? Hoch(wert) : wert;
}

int EntwurfsLaenge(int wert, bool gross)
{
    return gross ? Runter(wert) : wert;
}

int BerechneGrafikbreiteGross(int breite, int arbeitsbreite, int dpi, int troupbox1Breite,
                              const QRect &hauptfenster)
{
    if (arbeitsbreite < 1370)
        breite = 844;
    if (arbeitsbreite < 1302)
        breite = 756;
    if (dpi > 105)
        breite = int(Round(std::min<long double>(
            arbeitsbreite - (hauptfenster.left() + hauptfenster.width() + 10),
            troupbox1Breite / 290.0L * 707.0L)));
    return breite;
}

QPoint BerechneSkalierungsplatz(const QRect &a, bool gross, int dpi, int fensterhoehe)
{
    if (!gross)
        return BerechneHauptfensterplatz(a, dpi, fensterhoehe).ecke;
    QPoint ecke(a.left() + 2, a.top() + 2);
    if (a.height() - 20 < fensterhoehe)
        ecke.setY(a.top() + 1);
    return ecke;
}

namespace {

// One bound of a minimum or maximum size at the interface scale: 0 and "unbounded" stay as
// they are, the others scale as lengths do and come back exactly.
int SkaliereGrenze(QWidget *w, const char *merkname, int wert, bool gross)
{
    if (wert <= 0 || wert >= QWIDGETSIZE_MAX)
        return wert;
    if (gross) {
        w->setProperty(merkname, wert);
        return std::min(Hoch(wert), QWIDGETSIZE_MAX - 1);
    }
    return Zurueck(wert, w->property(merkname));
}

// A control's or window's new geometry together with its bounds: a fixed size (and any other
// minimum or maximum size) scales with it, so a window of fixed size grows with its contents.
void SetzeSkaliert(QWidget *w, const QRect &platz, bool gross, bool nurGroesse)
{
    const QSize min = w->minimumSize();
    const QSize max = w->maximumSize();
    const bool begrenzt = !min.isNull() || max != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize neuMin, neuMax;
    if (begrenzt) {
        neuMin = QSize(SkaliereGrenze(w, "minBreiteVor125", min.width(), gross),
                       SkaliereGrenze(w, "minHoeheVor125", min.height(), gross));
        neuMax = QSize(SkaliereGrenze(w, "maxBreiteVor125", max.width(), gross),
                       SkaliereGrenze(w, "maxHoeheVor125", max.height(), gross));
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (nurGroesse)
        w->resize(platz.size());
    else
        w->setGeometry(platz);
    if (begrenzt) {
        w->setMinimumSize(neuMin);
        w->setMaximumSize(neuMax);
    }
}

} // namespace

namespace {

// A one-line caption that filled its label at 100 % may miss a pixel or two of the larger font
// (texts do not grow exactly with the factor): the label takes them where nothing lies beside
// it, and keeps a pixel from a control beside it (a letter's ink may reach the end of its
// advance and would touch it). The label's place from before stays noted, so going back is
// exact.
void LassTextPassen(QLabel *label)
{
    if (label->wordWrap() || !label->pixmap().isNull() || Qt::mightBeRichText(label->text())
        || label->text().isEmpty())
        return;
    int breite = 0;
    for (const QString &zeile : label->text().split(QLatin1Char('\n')))
        breite = std::max(breite, label->fontMetrics().horizontalAdvance(zeile));
    const int fehlt = breite + 2 * label->margin() + 2 * label->frameWidth() - label->width();
    if (fehlt <= 0 || fehlt > 4)
        return;
    QRect neu = label->geometry();
    if (label->alignment() & Qt::AlignRight)
        neu.setLeft(neu.left() - fehlt);
    else
        neu.setRight(neu.right() + fehlt);
    QWidget *eltern = label->parentWidget();
    if (!eltern->rect().contains(neu))
        return;
    const QRect mitAbstand = label->alignment() & Qt::AlignRight ? neu.adjusted(-1, 0, 0, 0) : neu.adjusted(0, 0, 1, 0);
    for (QWidget *nachbar : eltern->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (nachbar != label && !nachbar->isHidden() && nachbar->geometry().intersects(mitAbstand)
            && !nachbar->geometry().intersects(label->geometry()) && !qobject_cast<QGroupBox *>(nachbar))
            return;
    label->setGeometry(neu);
    label->setProperty("platzVor125Bei", neu);
}

// The fitting at the scale, with the label's scaled place noted, so that a later caption is
// fitted from it again.
void LassTextPassenMitMerken(QLabel *label)
{
    const QRect skaliert = label->geometry();
    const bool vomMassstab = label->property("platzVor125Bei").toRect() == skaliert;
    LassTextPassen(label);
    label->setProperty("platzOhnePassen", vomMassstab ? QVariant(skaliert) : QVariant());
    label->setProperty("platzGepasst", vomMassstab ? QVariant(label->geometry()) : QVariant());
}

} // namespace

void PasseLabelbreitenAn(QWidget *fenster)
{
    if (!IstSkaliert(fenster))
        return;
    for (QLabel *label : fenster->findChildren<QLabel *>()) {
        const QVariant gepasst = label->property("platzGepasst");
        // A label moved or resized since the scale fitted it keeps the place it was given.
        if (label->window() != fenster || !gepasst.isValid() || gepasst.toRect() != label->geometry()
            || label->property("platzVor125Bei").toRect() != label->geometry())
            continue;
        const QRect skaliert = label->property("platzOhnePassen").toRect();
        label->setGeometry(skaliert);
        label->setProperty("platzVor125Bei", skaliert);
        LassTextPassenMitMerken(label);
    }
}

bool IstSkaliert(const QWidget *fenster)
{
    return fenster && fenster->property("skala125").toBool();
}

namespace {

// How many windows are being scaled now (SkaliereFenster runs).
int laufendeSkalierungen = 0;

} // namespace

bool SkalierungLaeuft()
{
    return laufendeSkalierungen > 0;
}

void SkaliereFenster(QWidget *fenster, bool gross, bool mitGroesse)
{
    // Each window takes a scale once: a window that already has it (scaled by the switch and
    // shown afterwards, or created and shown while 125 % is on) stays as it is.
    if (!fenster || IstSkaliert(fenster) == gross)
        return;
    const QScopedValueRollback<int> laeuft(laufendeSkalierungen, laufendeSkalierungen + 1);
    fenster->setProperty("skala125", gross);
    // The controls of a dialog owned by this window belong to the dialog's own scaling.
    QList<QWidget *> kinder = fenster->findChildren<QWidget *>();
    kinder.removeIf([fenster](QWidget *w) { return w->window() != fenster || IstQtTeil(w); });
    QList<bool> innen;
    for (QWidget *w : kinder)
        innen << w->parentWidget()->rect().contains(w->geometry());
    const QRect fensterNeu = mitGroesse ? SkaliereRechteck(fenster, "groesseVor125", QRect(QPoint(), fenster->size()), gross)
                                        : QRect();
    // Every new place comes from the places before the switch: a control that follows another
    // (a group below a group, a tab bar as wide as its box) may be moved while the other takes
    // its place, and still gets its own. Containers come before what they hold, so each control
    // knows its container's new size.
    QHash<const QWidget *, QSize> neueGroesse;
    QList<QRect> ziele;
    for (qsizetype i = 0; i < kinder.size(); ++i) {
        QWidget *w = kinder[i];
        QSize rahmen;
        // A scroll area's content may be larger than its viewport, and the viewport takes its
        // new size from the area only afterwards: the content is not cut to it.
        if (innen[i] && !IstQtTeil(w->parentWidget()))
            rahmen = w->parentWidget() == fenster ? fensterNeu.size()
                                                  : neueGroesse.value(w->parentWidget(), w->parentWidget()->size());
        ziele << SkaliereRechteck(w, "platzVor125", w->geometry(), gross, rahmen);
        neueGroesse.insert(w, ziele.last().size());
    }
    for (qsizetype i = 0; i < kinder.size(); ++i) {
        QWidget *w = kinder[i];
        SetzeSkaliert(w, ziele[i], gross, false);
        // A control with a style sheet holds the font it had when the sheet was applied, as
        // one of its own: it takes the scale as a font set on it does.
        if (w->testAttribute(Qt::WA_SetFont) || !w->styleSheet().isEmpty())
            SkaliereSchrift(w, gross);
    }
    SkaliereSchrift(fenster, gross);
    // A control with a style sheet keeps the font it had when the sheet was applied: applying
    // the sheet again gives it and its parts the font of the new scale.
    for (QWidget *w : kinder)
        if (!w->styleSheet().isEmpty())
            w->setStyleSheet(w->styleSheet());
    if (mitGroesse) {
        // A hidden window the window manager has framed keeps its frame's corner: resized
        // while hidden, the window system would place it by its inside when it shows again,
        // a title bar lower.
        const bool gerahmtVerborgen = fenster->isWindow() && !fenster->isVisible()
                                      && fenster->testAttribute(Qt::WA_WState_Created) && KannFensterPlatzieren();
        const QPoint ecke = GibRahmenrechteck(fenster).topLeft();
        SetzeSkaliert(fenster, fensterNeu, gross, true);
        if (gerahmtVerborgen)
            SetzeRahmenecke(fenster, ecke);
    }
    if (gross)
        for (QWidget *w : kinder)
            if (auto *label = qobject_cast<QLabel *>(w))
                LassTextPassenMitMerken(label);
}

void SetzeEntwurfsplatz(QWidget *w, const QRect &platz)
{
    // A copy: the place may be the control's own geometry, which the move changes.
    const QRect entwurf = platz;
    if (!IstSkaliert(w->window())) {
        w->setGeometry(entwurf);
        return;
    }
    const QRect neu = SkaliereKanten(entwurf, Hoch);
    w->setGeometry(neu);
    w->setProperty("platzVor125", entwurf);
    w->setProperty("platzVor125Bei", neu);
}

QRect GibEntwurfsplatz(const QWidget *w)
{
    if (!IstSkaliert(w->window()))
        return w->geometry();
    const QVariant entwurf = w->property("platzVor125");
    const QRect bei = w->property("platzVor125Bei").toRect();
    if (entwurf.isValid() && bei == w->geometry())
        return entwurf.toRect();
    const QRect zurueck = SkaliereKanten(w->geometry(), Runter);
    // Only moved since: the design size at the new place.
    if (entwurf.isValid() && bei.size() == w->size())
        return QRect(zurueck.topLeft(), entwurf.toRect().size());
    return zurueck;
}

void VerschiebeMitEntwurfsgroesse(QWidget *w, const QPoint &platz)
{
    if (!IstSkaliert(w->window())) {
        w->move(platz);
        return;
    }
    const QSize entwurf = GibEntwurfsplatz(w).size();
    const QRect neu(platz, QSize(Hoch(entwurf.width()), Hoch(entwurf.height())));
    w->setGeometry(neu);
    w->setProperty("platzVor125", QRect(QPoint(Runter(platz.x()), Runter(platz.y())), entwurf));
    w->setProperty("platzVor125Bei", neu);
}

void SetzeEntwurfsbreite(QWidget *w, int breite)
{
    QRect entwurf = GibEntwurfsplatz(w);
    entwurf.setWidth(breite);
    SetzeEntwurfsplatz(w, entwurf);
}

void BaueImEntwurfsmass(const std::function<void()> &baue)
{
    if (!Graphik || !Form1 || !Graphik->gross) {
        baue();
        return;
    }
    // The windows keep their sizes; their layouts wait until the scale is back.
    TGraphik &g = *Graphik;
    const bool resizeoff = g.resizeoff;
    g.resizeoff = true;
    g.gross = false;
    SkaliereFenster(Form1, false, false);
    SkaliereFenster(&g, false, false);
    baue();
    SkaliereFenster(Form1, true, false);
    SkaliereFenster(&g, true, false);
    g.gross = true;
    g.resizeoff = resizeoff;
    // The layout that waited runs now: the drawing area, the strip beside it and what hangs on
    // them go to the places a layout at this scale gives (a down and up scaled place may be a
    // pixel off), as after a scale switch.
    if (!resizeoff)
        g.PasseZeichenflaecheAn();
    // Texts do not grow exactly with the factor: the captions fitted at 100 % are fitted again.
    PasseSchriftenAn(QList<QWidget *>{Form1, &g});
    // The fractal previews are fitted into their scaled boxes, not scaled from a design place:
    // fitted again, they stand where they stood before.
    Rufe(Dienste().PasseVorschaugroessenAn);
}

QPoint BerechneFensterplatz(const QRect &rahmen, const QRect &arbeitsflaeche)
{
    QPoint ecke = rahmen.topLeft();
    ecke.setX(std::max(std::min(ecke.x(), arbeitsflaeche.right() + 1 - rahmen.width()), arbeitsflaeche.left()));
    ecke.setY(std::max(std::min(ecke.y(), arbeitsflaeche.bottom() + 1 - rahmen.height()), arbeitsflaeche.top()));
    return ecke;
}

void PlatziereImArbeitsbereich(QWidget *fenster)
{
    if (fenster)
        PlatziereImArbeitsbereich(fenster, GibArbeitsflaeche(fenster));
}

void PlatziereImArbeitsbereich(QWidget *fenster, const QRect &arbeitsflaeche)
{
    if (!fenster || !fenster->isWindow() || !KannFensterPlatzieren())
        return;
    // Before the first show the frame is not known yet: the window's own rectangle stands in.
    const QRect rahmen = fenster->frameGeometry();
    const QPoint ecke = BerechneFensterplatz(rahmen, arbeitsflaeche);
    if (ecke != rahmen.topLeft())
        fenster->move(fenster->pos() + (ecke - rahmen.topLeft()));
}

namespace {

// Every window of the program but the two main ones takes the interface scale when it is shown
// (one created after the switch, or while 125 % is on) and is placed inside the work area.
class TFensterpflege : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Show || !objekt->isWidgetType())
            return false;
        auto *fenster = static_cast<QWidget *>(objekt);
        if (!Graphik || !fenster->isWindow() || !IstProgrammfenster(fenster))
            return false;
        const bool neueSkala = IstSkaliert(fenster) != Graphik->gross;
        SkaliereFenster(fenster, Graphik->gross, true);
        // Texts do not grow exactly with the factor: a window that takes the scale as it shows
        // has its captions fitted again, as the switch does.
        if (neueSkala)
            PasseSchriftenAn(fenster);
        // A docked table takes the docking's place, which keeps the main window's last row
        // free.
        if (Angedockt(fenster)) {
            Form1->AlignForm();
            return false;
        }
        // Every window, a dialog centred on its owner too, shows inside the work area; once
        // more after the show, for a window that grows as it shows.
        PlatziereImArbeitsbereich(fenster);
        QTimer::singleShot(0, fenster, [fenster] {
            if (fenster->isVisible())
                PlatziereImArbeitsbereich(fenster);
        });
        return false;
    }
};

} // namespace

void InstalliereFensterpflege(TGraphik &g)
{
    qApp->installEventFilter(new TFensterpflege(&g));
}

void Vergroessere(bool gross, const QRect &arbeitsflaeche, int dpi)
{
    if (!Graphik || !Form1 || Graphik->gross == gross)
        return;
    TGraphik &g = *Graphik;
    TForm1 &f = *Form1;
    // A click given meanwhile reaches the control it was given to, not the one that moved there.
    const TPlatzwechsel platzwechsel;
    // The switch gives the docked graph window its size at the new scale.
    BeendeDockrahmenpruefung(g);
    // The main menu bar leaves the window for the switch and comes back at the new scale, so
    // that the room it takes is its height at that scale: scaled with the window, the controls
    // below it would keep the scaled room of the other scale's bar when it goes.
    const bool menueleiste = f.MainMenu && f.MainMenu->parentWidget() == &f && !f.MainMenu->isHidden();
    if (menueleiste)
        ZeigeHauptmenueleiste(false);
    g.gross = gross;
    for (QAction *punkt : {f.Anzeige1})
        if (punkt)
            punkt->setChecked(gross);
    if (g.GroesserButton2)
        g.GroesserButton2->setText(gross ? QStringLiteral("125%") : QStringLiteral("100%"));
    // The docked width; going back gives the width from before exactly.
    if (gross) {
        g.setProperty("weitegrafikVor125", g.weitegrafik);
        g.weitegrafik = Hoch(g.weitegrafik);
    } else {
        g.weitegrafik = Zurueck(g.weitegrafik, g.property("weitegrafikVor125"));
    }
    // The main window, scaled and placed in the work area.
    const bool resizeoff = g.resizeoff;
    g.resizeoff = true;
    f.vergroesserbar = true;
    SkaliereFenster(&f, gross, true);
    if (KannFensterPlatzieren())
        SetzeRahmenecke(&f, BerechneSkalierungsplatz(arbeitsflaeche, gross, dpi, GibRahmenrechteck(&f).height()));
    f.vergroesserbar = false;
    // The graph window.
    const bool maximiert = IstMaximiert();
    if (maximiert)
        NimmPraesentationsversatzZurueck();
    SkaliereFenster(&g, gross, false);
    // The docked size at the new scale: the docked window takes it now, a maximised one when
    // the presentation ends.
    int breite = g.weitegrafik;
    if (gross)
        breite = BerechneGrafikbreiteGross(breite, arbeitsflaeche.width(), dpi,
                                           g.Troupbox1 ? g.Troupbox1->width() : 290,
                                           GibRahmenrechteck(&f));
    if (!maximiert) {
        g.resize(breite, f.height());
    } else {
        PassePraesentationAnSkalierungAn(breite);
        SetzeDockgroesse(g, QSize(breite, f.height()));
        g.verkleinern1 = true;
    }
    g.resizeoff = resizeoff;
    // Both windows have the new scale: the bar comes back.
    if (menueleiste)
        ZeigeHauptmenueleiste(true);
    // Every other window of the program takes the scale too.
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (IstNebenfenster(fenster))
            SkaliereFenster(fenster, gross, true);
    // The fractal previews take the proportion of the axes again in their scaled boxes.
    Rufe(Dienste().PasseVorschaugroessenAn);
    if (!maximiert)
        f.AlignForm();
    g.GraphikResize(&g);
    // The status panel of the tool takes the width of the new scale.
    g.Statusanzeige();
    // The fractal preview and the gradient bar are drawn again at their new sizes, once the
    // switch has returned.
    if (f.TabSet1->currentIndex() == mFraktale)
        ZeichneNachDemWechsel([] {
            if (!Form1 || Form1->TabSet1->currentIndex() != mFraktale)
                return;
            Form1->boxzeichnen = true;
            Rufe(Dienste().EinmalZeichnen);
            Rufe(Dienste().ZeichneVeraltetesFraktalbild); // with "sofort neu", the picture at its new size
        });
    // The formula help, the symbol keypad and the fractals' third-parameter window take the
    // new scale; a shown one opens again at the control it belongs to.
    struct
    {
        const char *name;
        std::function<void(QWidget *)> platziere;
    } const schwebend[] = {
        {"Formel_Dlg", [&g](QWidget *dlg) {
             if (!g.SpeedButton38)
                 return;
             dlg->move(GibFormelDlgPlatz(g));
             g.SpeedButton38->setChecked(true);
         }},
        {"Sonderz_Dlg", [&g](QWidget *dlg) {
             if (!g.Edit3)
                 return;
             dlg->move(GibSonderzDlgPlatz(g));
             if (g.SpeedButton40)
                 g.SpeedButton40->setChecked(true);
         }},
        {"LjapDlg", nullptr},
    };
    for (const auto &s : schwebend) {
        QWidget *dlg = GibFormular(QLatin1String(s.name));
        if (!dlg)
            continue;
        const bool sichtbar = dlg->isVisible();
        dlg->hide();
        SkaliereFenster(dlg, gross, true);
        if (!sichtbar)
            continue;
        if (!s.platziere) {
            dlg->show();
            PlatziereLjapDlg(Praesentationsmodus);
            continue;
        }
        s.platziere(dlg);
        SetzeTransparenz(dlg, WirksameDeckkraft(Einstellungen));
        dlg->show();
    }
    // Texts do not grow exactly with the factor: the captions fitted at the other scale are
    // fitted again.
    PasseSchriftenAn(QApplication::topLevelWidgets());
    // Rows laid out by their captions are laid out again, as a start at this scale does.
    Rufe(Dienste().OrdneRaumleiste);
    // The inputs of the current function row show its colour again in both windows.
    FaerbeZeilenfelder(f);
    // A shown window that hangs at a control by its rule and stands where the rule put it goes
    // where the rule puts it at the control's new place and its own new size (a dialog below the
    // full-screen bar stays below the grown bar); one the user moved stays where the user left
    // it. Every shown window that grew past the work area is pulled back into it.
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && IstNebenfenster(fenster))
            PlatziereNachRegel(fenster);
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && IstProgrammfenster(fenster) && !Angedockt(fenster))
            PlatziereImArbeitsbereich(fenster, arbeitsflaeche);
    // The layout at the new scale has settled.
    MeldeGesetztesLayout();
}

void Vergroessere(bool gross)
{
    Vergroessere(gross, GibArbeitsflaeche(), GibBildschirmDPI());
}

void VerbindeSkalierungsknoepfe(TGraphik &g)
{
    InstalliereFensterpflege(g);
    for (QToolButton *knopf : {g.GroesserButton, g.GroesserButton2}) {
        if (!knopf)
            continue;
        knopf->setCheckable(true);
        QObject::connect(knopf, &QToolButton::clicked, &g, [knopf] {
            if (!Form1 || !Form1->GroesserButton)
                return;
            Form1->GroesserButton->setChecked(knopf->isChecked());
            Form1->GroesserButtonClick(knopf);
        });
    }
}
