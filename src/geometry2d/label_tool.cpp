/*
 * Gives the graph window a floating line edit that follows the mouse and whose text is laid down
 * as a label at its place, and two picture animations stepped by timers, a camera flash and a
 * typewriter. ErzeugeAnimationen has to run first, because the other functions find the edit, the
 * timers and the typewriter pictures by object name. BeschriftungFolgtMaus positions and scales
 * the edit, PlatziereBeschriftung turns its position and text into an entry of Beschriftungen, and
 * EntferneBeschriftung takes entries back, last one first, using the letters in BeschrS. Both
 * animations keep g->Animation set while they run, which keeps the edit out of sight.
 */
#include "geometry2d/label_tool.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/paint_box_input.h"
#include "platform/core/numbers.h"
#include "platform/sounds.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/paint_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTimer>

#include <cmath>


namespace {

// Ticks since the start of the flash (counterA) and of the typewriter (counterB). The starting
// functions set them to 0, and the timer steps choose the picture by their value.
int counterA = 0;
int counterB = 0;

void Zeige(const char *name, bool sichtbar)
{
    if (QWidget *w = GibElement<QWidget>(Graphik, name))
        w->setVisible(sichtbar);
}

// The camera frames: 0 the plain camera (shown last), 1 a small flash, 2 the full flash.
QPixmap Kamerabild(int blitz)
{
    QPixmap bild(17, 14);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(0.5, 3.5, 16, 10), 2, 2);
    p.drawRect(QRectF(4.5, 1.5, 5, 2));
    p.setBrush(QColor(170, 200, 230));
    p.drawEllipse(QRectF(5.5, 5.5, 6, 6));
    if (blitz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 120));
        const double r = blitz == 2 ? 3.5 : 2;
        p.drawEllipse(QPointF(13.5, 3), r, r);
    }
    return bild;
}

// The typewriter frames: the carriage left (0) or right (1).
QPixmap Schreibmaschinenbild(int rechts)
{
    QPixmap bild(35, 35);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(30, 30, 30));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(3, 18, 29, 14);
    p.setBrush(Qt::white);
    p.drawRect(9, 4, 17, 14);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(rechts ? 6 : 2, 15, 27, 4);
    p.setPen(QColor(230, 230, 230));
    for (int i = 0; i < 6; ++i)
        p.drawPoint(7 + 4 * i + (rechts ? 1 : 0), 25);
    p.setPen(QColor(40, 40, 40));
    for (int z = 0; z < 3; ++z)
        p.drawLine(12, 7 + 3 * z, rechts ? 22 : 18, 7 + 3 * z);
    return bild;
}

QLabel *NeuesBild(TGraphik &g, const char *name, const QPixmap &bild)
{
    auto *label = new QLabel(&g);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(bild);
    label->resize(bild.size());
    // Mouse events go to the widget underneath, so a picture near the pointer does not interrupt
    // moving and clicking on the drawing.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

QTimer *NeuerTimer(TGraphik &g, const char *name, void (*tick)())
{
    auto *timer = new QTimer(&g);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, &g, tick);
    return timer;
}

// Shows the label dialog's page of label n and refills it.
void ZeigeBeschriftungsseite(int n)
{
    if (QWidget *dlg = GibFormular(QStringLiteral("BeschriftungDlg")))
        if (auto *reiter = GibElement<QTabBar>(dlg, QStringLiteral("TabControl1")))
            reiter->setCurrentIndex(n < 10 ? 0 : n <= 18 ? 1 : 2);
    Rufe(Dienste().BeschriftungDlg_zeigeBeschr);
}

void SetzeEditZurueck(QLineEdit *edit)
{
    edit->clear();
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, Qt::black);
    edit->setPalette(p);
    // The property "Tag" holds the label size in points; BeschriftungFolgtMaus reads it to scale
    // the font with the zoom.
    edit->setProperty("Tag", 12);
    edit->setFont(QFont(QStringLiteral("Tahoma")));
}

} // namespace

void ErzeugeAnimationen(TGraphik &g)
{
    // The edit doubles as the mark that everything here exists, so a second call creates no
    // duplicate names or timers.
    if (GibElementFallsGebaut<QWidget>(&g, QStringLiteral("BeschrEdit")))
        return;
    NeuesBild(g, "typer", Schreibmaschinenbild(0));
    NeuesBild(g, "typer2", Schreibmaschinenbild(1));
    NeuerTimer(g, "Timer1", Graphikanimation::Timer1Timer);
    NeuerTimer(g, "Timer2", Graphikanimation::Timer2Timer);
    auto *edit = new QLineEdit(&g);
    edit->setObjectName(QStringLiteral("BeschrEdit"));
    edit->setFrame(false);
    // Reset before textChanged is connected, so this first clearing does not reach
    // BeschrEditChange.
    SetzeEditZurueck(edit);
    edit->hide();
    QObject::connect(edit, &QLineEdit::textChanged, &g, [edit] { BeschrEditChange(edit); });
}

void StarteKamerablitz(int Y)
{
    TGraphik *g = Graphik;
    // The camera frames are the graph window's one set, made on the first flash unless the
    // designer tree's flash made them before.
    if (g && !GibElement<QWidget>(Graphik, "camera")) {
        NeuesBild(*g, "camera", Kamerabild(0));
        NeuesBild(*g, "camera2", Kamerabild(1));
        NeuesBild(*g, "camera3", Kamerabild(2));
    }
    auto *camera = GibElement<QWidget>(Graphik, "camera");
    auto *camera2 = GibElement<QWidget>(Graphik, "camera2");
    auto *camera3 = GibElement<QWidget>(Graphik, "camera3");
    auto *timer = GibElement<QTimer>(Graphik, "Timer1");
    if (!g || !camera || !camera2 || !camera3 || !timer)
        return;
    const auto xText = LiesKlickpunkt(g->AnzeigeL, QStringLiteral("0"));
    double xv = xText ? xText->x() : 0;
    // On a logarithmic x axis the displayed value is turned back into its exponent, the linear
    // position on the axis: 100 becomes 2. Values of 0 or less have no logarithm and stay as they
    // are.
    if (LogPruefungAktiv() && GibLogX() && xv > 0)
        xv = std::log10(xv);
    const QWidget *box = g->PaintBox1;
    // Maps the x value to a pixel column of the visible range u1..u2. With u1 = -5, u2 = 5, rechts
    // = 500 and xv / faktor = 0 this gives 5 * 500 / 10 = 250. An empty range gives 0 instead of a
    // division by zero.
    const int spalte = g->u2 != g->u1 ? int(Round((xv / g->faktor - g->u1) * g->rechts / (g->u2 - g->u1))) : 0;
    const double yv = g->GibCmYVonPixel(Y) * g->faktory;
    // Rows count downwards from v1: with v1 = 4, v2 = -4, unten = 400 and a height of 3 the row is
    // 1 * 400 / 8 = 50.
    const int zeile = g->v1 != g->v2 ? int(Round((g->v1 - yv / g->faktory) * g->unten / (g->v1 - g->v2))) : 0;
    const QPoint ort(box->x() + spalte - 1 - camera->width() / 2, box->y() + zeile - camera->height() / 2);
    // All three frames get the same place, so the timer step only has to swap which one is
    // visible.
    for (QWidget *bild : {camera, camera2, camera3})
        bild->move(ort);
    SpieleKlang(TKlang::Klick);
    // The flash shows when its centre lies on the drawing.
    if (camera3->y() + camera3->height() / 2 >= box->y()
        && camera3->y() + camera->height() / 2 <= box->y() + box->height()) {
        camera3->raise();
        camera3->show();
        g->Animation = true;
        // Stopping and zeroing the counter before the start lets a second flash during a running
        // one begin again at its first step.
        timer->stop();
        counterA = 0;
        timer->start();
    }
}

// One step of the camera flash.
void Graphikanimation::Timer1Timer()
{
    TGraphik *g = Graphik;
    if (!g)
        return;
    // At 30 ms a tick the full flash stays for 6 ticks (180 ms), the small one until tick 8 (240
    // ms) and the plain camera until tick 20 (600 ms). Only then is Animation cleared and Animator
    // started.
    ++counterA;
    if (counterA == 6) {
        Zeige("camera3", false);
        if (QWidget *w = GibElement<QWidget>(Graphik, "camera2")) {
            w->raise();
            w->show();
        }
    } else if (counterA == 8) {
        Zeige("camera2", false);
        if (QWidget *w = GibElement<QWidget>(Graphik, "camera")) {
            w->raise();
            w->show();
        }
    } else if (counterA >= 20) {
        if (auto *timer = GibElement<QTimer>(Graphik, "Timer1"))
            timer->stop();
        g->Animation = false;
        Zeige("camera", false);
        g->altmovex = 4;
        g->Animator->start();
        AnimatorTimer();
    }
}

void StarteSchreibmaschine(int X, int Y)
{
    TGraphik *g = Graphik;
    auto *typer = GibElement<QWidget>(Graphik, "typer");
    auto *typer2 = GibElement<QWidget>(Graphik, "typer2");
    if (!g || !typer || !typer2)
        return;
    counterB = 0;
    Zeige("BeschrEdit", false);
    // The picture stands 16 pixels right of the point, its lower edge 5 pixels below it: with a
    // height of 35 its top is at Y - 30.
    const QPoint ort(g->PaintBox1->x() + X + 16, g->PaintBox1->y() + Y - typer->height() + 5);
    typer->move(ort);
    typer2->move(ort);
    typer->raise();
    typer->show();
    g->Animation = true;
    if (auto *timer = GibElement<QTimer>(Graphik, "Timer2"))
        timer->start();
    SpieleKlang(TKlang::Schreib);
}

// One step of the typing animation of a label.
void Graphikanimation::Timer2Timer()
{
    TGraphik *g = Graphik;
    if (!g)
        return;
    ++counterB;
    // Hidden again on every tick, because a mouse move in between can show the edit through
    // BeschriftungFolgtMaus.
    Zeige("BeschrEdit", false);
    g->PaintBox1->setCursor(GibCursor(4713));
    const auto wechsle = [](const char *aus, const char *an) {
        Zeige(aus, false);
        if (QWidget *w = GibElement<QWidget>(Graphik, an)) {
            w->raise();
            w->show();
        }
    };
    // typer2 shows during ticks 15 to 20 and 25 to 30. From tick 30 typer is the visible picture,
    // so the end at tick 46, about 1.4 s, has to hide only that one.
    if (counterB == 15 || counterB == 25)
        wechsle("typer", "typer2");
    else if (counterB == 20 || counterB == 30)
        wechsle("typer2", "typer");
    else if (counterB > 45) {
        g->Animation = false;
        if (auto *timer = GibElement<QTimer>(Graphik, "Timer2"))
            timer->stop();
        Zeige("typer", false);
    }
}

void BeschriftungFolgtMaus(int X, int Y)
{
    TGraphik *g = Graphik;
    auto *edit = GibElement<QLineEdit>(Graphik, "BeschrEdit");
    if (!g || !edit)
        return;
    const QWidget *box = g->PaintBox1;
    if (!g->Animation) {
        edit->move(box->x() + X + 22, box->y() + Y - 20);
    } else {
        VerarbeiteNachrichten();
        edit->hide();
        // Parked outside the window, since the show() further down also runs during an animation.
        edit->move(-1000, 1000);
    }
    // The label size in points, scaled with the pixels per centimetre of the zoom.
    const double schritt = g->GibCmXVonPixel(1) - g->GibCmXVonPixel(2);
    if (schritt != 0 && g->zollfaktor != 0 && DPIFaktor != 0) {
        // 1 / schritt is the number of pixels per centimetre. With both divisors 1 and a Tag of
        // 12, a step of 0.0264 gives 12 points and a step half as wide gives 24.
        const double groesse = std::abs(std::abs(1 / schritt * 0.0264) * edit->property("Tag").toInt())
                               / g->zollfaktor / DPIFaktor;
        QFont schrift = edit->font();
        // At least 1, because QFont accepts only point sizes above 0.
        schrift.setPointSize(std::max(1, int(Round(groesse))));
        edit->setFont(schrift);
    }
    // The edit sits 20 pixels above the pointer, so this limit keeps its lower edge less than 4
    // pixels below the box: Y - 20 + height < box height + 4.
    if (X < box->width() && Y < box->height() - edit->height() + 24 && Y > -1) {
        edit->raise();
        edit->show();
        edit->setCursorPosition(0);
        edit->setFocus();
        edit->end(false);
    } else {
        edit->hide();
    }
    const QFontMetrics masse(edit->font());
    edit->resize(masse.horizontalAdvance(edit->text()) + 5, masse.height());
}

// Resizes the edit to its text and, while one of labels 1 to 9 is selected, copies the text to
// that label's edit in the dialog: label 1 to Edit3, label 9 to Edit11. The argument is not used.
void BeschrEditChange(QObject *)
{
    auto *edit = GibElement<QLineEdit>(Graphik, "BeschrEdit");
    if (!edit)
        return;
    if (Beschriftungsnummer >= 1 && Beschriftungsnummer <= 9)
        if (QWidget *dlg = GibFormular(QStringLiteral("BeschriftungDlg")))
            if (auto *ziel = GibElement<QLineEdit>(dlg, QStringLiteral("Edit%1").arg(Beschriftungsnummer + 2)))
                ziel->setText(edit->text());
    edit->resize(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 9, edit->height());
}

// Stores the edit's text as a label. A selected label (Beschriftungsnummer 1 to 27) is
// overwritten; otherwise the first entry without text is taken. Empty text places nothing.
void PlatziereBeschriftung(int X, int Y)
{
    TGraphik *g = Graphik;
    auto *edit = GibElement<QLineEdit>(Graphik, "BeschrEdit");
    if (!g || !edit || edit->text().isEmpty())
        return;
    const QString text = edit->text();
    StarteSchreibmaschine(X, Y);
    const QWidget *box = g->PaintBox1;
    // StarteSchreibmaschine has hidden the edit but not moved it, so its position is still the one
    // set by BeschriftungFolgtMaus.
    const int dx = edit->x() - box->x();
    const int dy = edit->y() - box->y();
    const double breite = std::max(1, box->width());
    const double hoehe = std::max(1, box->height());
    const auto setzeOrt = [&](TBeschrift &b) {
        // ortx is the distance from the left edge in units of the visible range: dx = 250 in a box
        // 500 wide with a range of 10 gives 5. kortx and korty hold the same place as axis
        // coordinates.
        b.ortx = dx / breite * (g->u2 - g->u1);
        b.kortx = g->GibCmXVonPixel(dx) * g->faktor;
        b.korty = g->GibCmYVonPixel(dy) * g->faktory + 0.01;
        b.Text = text;
    };
    if (Beschriftungsnummer >= 1 && Beschriftungsnummer <= 27) {
        TBeschrift &b = Beschriftungen[Beschriftungsnummer];
        setzeOrt(b);
        b.orty = dy / hoehe * (g->v1 - g->v2);
        // Must be 0 before SetzeEditZurueck below: clearing the edit calls BeschrEditChange, which
        // would otherwise empty the selected label's edit in the dialog as well.
        Beschriftungsnummer = 0;
        if (QWidget *dlg = GibFormular(QStringLiteral("BeschriftungDlg")))
            for (int i = 1; i <= 9; ++i)
                if (auto *knopf = GibElement<QAbstractButton>(dlg, QStringLiteral("B%1").arg(i))) {
                    knopf->setChecked(false);
                    knopf->setText(Sprachtext(600));
                }
        SetzeEditZurueck(edit);
        // This way adds no letter to BeschrS, so EntferneBeschriftung does not count the placement
        // of a selected label as a step.
        return;
    }
    // When all 27 entries hold text, the last one is overwritten.
    int n = 27;
    for (int k = 1; k <= 27; ++k)
        if (Beschriftungen[k].Text.isEmpty()) {
            n = k;
            break;
        }
    // BeschrS records the order of placing, one character per label: 'A' for 1, 'B' for 2, up to
    // '[' for 27. Once it ends with '[', nothing more is added, so overwriting entry 27 repeatedly
    // leaves one character.
    if (!g->BeschrS.endsWith(QLatin1Char('[')))
        g->BeschrS.append(QChar(64 + n));
    TBeschrift &b = Beschriftungen[n];
    setzeOrt(b);
    b.orty = dy / hoehe * (g->v1 - g->v2) + 0.01;
    edit->clear();
    ZeigeBeschriftungsseite(n);
}

// Takes back the label named by the last character of BeschrS, puts its entry back to default
// place and font, and shortens the string by that character.
void EntferneBeschriftung()
{
    TGraphik *g = Graphik;
    if (!g || g->BeschrS.isEmpty())
        return;
    SpieleKlang(TKlang::Weg);
    const int n = g->BeschrS.back().unicode() - 64;
    if (n >= 1 && n <= 27) {
        TBeschrift &b = Beschriftungen[n];
        // Default places form three columns of nine rows. Label 12 gives k = 11, column 1, row 3,
        // so ortx = 3.1, orty = 2.4, kortx = 1.6 and korty = v1 - 2.
        const int k = n - 1;
        const int spalte = k / 9;
        const int zeile = k % 9 + 1;
        b.Text.clear();
        b.ortx = spalte + 2.1;
        b.orty = zeile - 0.6;
        b.kortx = spalte + 0.6;
        b.korty = g->v1 + 0.7 - zeile * 0.9;
        b.Schrift.color = 0;
        b.Schrift.size = 12;
        b.Schrift.name = WineModus ? QStringLiteral("Arial") : QStringLiteral("Tahoma");
        b.Schrift.style = 0;
        b.vorne = true;
        b.verschiebbar = true;
        ZeigeBeschriftungsseite(n);
    }
    // Runs for a character outside 1 to 27 too, so such a character cannot block the ones before
    // it.
    g->BeschrS.chop(1);
}
