#include "geometry2d/paint_box_input.h"
#include "platform/focus_rules.h"

#include "platform/control_kit.h"
#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/click_steps.h"
#include "geometry2d/label_tool.h"
#include "geometry2d/tool_modes.h"
#include "geometry2d/tool_selector.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/pointer_input.h"
#include "platform/program_faults.h"
#include "platform/sounds.h"
#include "platform/status_bar.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/paint_box.h"
#include "windows/tool_numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <cmath>
#include <numbers>

TMauszustand Mauszustand;

namespace {

bool IstSpeichern(QObject *Sender)
{
    return Sender && Sender == GibElement<QPushButton>(Graphik, "SpeicherButton");
}

bool IstZurueck(QObject *Sender)
{
    return Sender && Sender == GibElement<QPushButton>(Graphik, "ZurückButton");
}

bool VorhangZu()
{
    return Graphik && Graphik->Vorhang && Graphik->Vorhang->isChecked();
}

int Stochastikseite()
{
    return Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : -1;
}

void Hauptstatus()
{
    if (Form1 && Form1->StatusBar1 && Form1->StatusBar1->PanelAnzahl() > 1)
        Form1->StatusBar1->SetzeText(1, AktuellesModul() == mRaummodul ? QString() : QString::number(Modusnummer));
}

bool TreeKnotenGedrueckt()
{
    return AktuellesModul() == mStochastik && Stochastikseite() == 0 && !Baumdiagramm2.Knoten.isEmpty()
           && Mauszustand.ZeigStufK >= 0 && Mauszustand.ZeigKnotK >= 0;
}

// The designer tree's node under the pointer and its status text in panel 0.
void ZeigeKnotenUnter(int X, int Y)
{
    const auto &suche = Dienste().BaumknotenBeiPunkt;
    const auto [stufe, knoten] = suche ? suche(QPoint(X, Y)) : std::pair<int, int>{-1, -1};
    Mauszustand.ZeigStufK = stufe;
    Mauszustand.ZeigKnotK = knoten;
    const bool treffer = stufe >= 0 && knoten >= 0;
    const QString text = Sprachtext(1558) + (treffer ? QStringLiteral("  ") + QString::number(knoten) : QStringLiteral(" --"))
                         + QStringLiteral(" | ") + Sprachtext(1574)
                         + (treffer ? QStringLiteral("  ") + QString::number(stufe) : QStringLiteral(" --"));
    TStatusleiste *leiste = Graphik->StatusBar1;
    leiste->SetzeBreite(0, QFontMetrics(leiste->font()).horizontalAdvance(text) + 12);
    leiste->SetzeText(0, QLatin1Char(' ') + text);
    leiste->update();
}

void RufeHandler(TKlickhandler h, QObject *Sender, int X, int Y)
{
    if (const TKlickfunktion &f = GibKlickhandler(h))
        f({Graphik, Sender, X, Y});
}

// The accepted click: the closing corner count, the flash with "klick", the click handlers.
void AngenommenerKlick(QObject *Sender, int X, int Y, bool &sekanteFertig)
{
    TGraphik &g = *Graphik;
    try {
        if (Flagge.drin != 0)
            Flagge.ecken = Flagge.drin;
        StarteKamerablitz(Y);
        FuehreKlickhandlerAus([] { return Modusnummer; }, Flagge, g.mOK,
                              [&](TKlickhandler h, int ersatz) { RufeHandler(h, Sender, ersatz ? ersatz : X, Y); },
                              sekanteFertig);
    } catch (const TZeichenfehler &) {
        // A handler that meets a coordinate off the canvas stops there; the press goes on.
    } catch (const std::exception &e) {
        MeldeProgrammfehler("a click handler", e);
    }
}

// The click steps of a committing press.
void Klickschritte(QObject *Sender, bool sekanteFertig)
{
    TGraphik &g = *Graphik;
    const bool logWirksam = LogPruefungAktiv();
    const TLogKlick log{logWirksam && GibLogX(), logWirksam && GibLogY()};
    const int vorher = Modusnummer;
    const TKlickschritt s = Klickschritt(vorher, Flagge, g.AnzeigeL, g.AnzeigeR, g.mOK, sekanteFertig, log);
    if (!s.gelaufen)
        return;
    if (s.kreisButtonDown)
        if (auto *kreis = GibElement<QAbstractButton>(&g, QStringLiteral("KreisButton")))
            kreis->setChecked(true);
    SpieleKlang(s.klang);
    Modusnummer = s.modus;
    if (s.altmovex)
        g.altmovex = *s.altmovex;
    if (s.tracebutton)
        TracebuttonClick(Sender);
}

} // namespace

void PaintBoxClick_Rechts(QObject *Sender, int X, int Y)
{
    if (TWerkzeug *w = GibWerkzeug(Modusnummer); w && w->Rechtsklick && !IstFigurwert(Modusnummer))
        w->Rechtsklick({Graphik, Sender, X, Y});
}

void PaintBoxClick_Rechts_1000(QObject *Sender, int X, int Y)
{
    if (TWerkzeug *w = GibWerkzeug(Modusnummer); w && w->Rechtsklick && IstFigurwert(Modusnummer))
        w->Rechtsklick({Graphik, Sender, X, Y});
}

// A press on the drawing area: sets or picks points for the active tool, or moves the crosshair.
void PaintBox1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::MouseButtons gehalten, int X, int Y)
{
    TGraphik *gp = Graphik;
    if (!gp)
        return;
    TGraphik &g = *gp;
    const bool touch = Touchmodus();
    const bool speichern = IstSpeichern(Sender);
    const bool zurueck = IstZurueck(Sender);
    // In touch mode a tap only moves the crosshair.
    if (touch && !speichern && !zurueck && Modusnummer != mdKeiner) {
        PaintBox1MouseMove(Sender, gehalten | Qt::LeftButton, X, Y);
        return;
    }
    const bool neuZeichnen = !touch || speichern || zurueck;
    if (!VorhangZu()) {
        try {
            const bool links = Button == Qt::LeftButton || speichern;
            const bool festlegen = (Button == Qt::LeftButton && !touch) || speichern;
            bool sekanteFertig = false;
            if (links) {
                if (g.Punktezahl >= 3 && g.Punktezahl <= 8 && g.streckenzugmode
                    && Modusnummer == g.Punktezahl + 2499)
                    Flagge.drin = g.Punktezahl - 1;
                if (g.PanelStreckenzug)
                    g.PanelStreckenzug->setVisible(g.streckenzugmode && Modusnummer >= mdVieleck
                                                   && Modusnummer <= mdVieleckK7);
                Flagge.ecken = 0;
                if (ErzwingtMOK(Modusnummer))
                    g.mOK = true;
                const auto p = LiesKlickpunkt(g.AnzeigeL, g.AnzeigeR);
                if (KlickAngenommen(Modusnummer, Flagge, g.mOK, p) && !(touch && !speichern))
                    AngenommenerKlick(Sender, X, Y, sekanteFertig);
            }
            // In touch mode the press picks the tree node (the designer selects it).
            if (touch && AktuellesModul() == mStochastik && Stochastikseite() == 0)
                ZeigeKnotenUnter(X, Y);
            // A closing click has advanced the tool itself.
            if (Flagge.ecken != 0 && festlegen) {
                g.GraphikResize(Sender);
                return;
            }
            if (festlegen)
                Klickschritte(Sender, sekanteFertig);
            if (Modusnummer == mdBeschriftung) {
                if ((Button == Qt::RightButton && !touch) || zurueck)
                    EntferneBeschriftung();
                else if (festlegen)
                    PlatziereBeschriftung(X, Y);
                g.GraphikResize(Sender);
            }
            if (TreeKnotenGedrueckt()) {
                Mauszustand.xKlick = X;
                Mauszustand.yKlick = Y;
            } else if (Modusnummer == mdKeiner && Button == Qt::LeftButton) {
                SpieleKlang(TKlang::Schlag);
                if (!Mauszustand.ziehen)
                    QApplication::setOverrideCursor(GibCursor(4714));
                Mauszustand.ziehen = true;
                Mauszustand.xKlick = X;
                Mauszustand.yKlick = Y;
            }
            if ((Button == Qt::RightButton && !touch) || zurueck) {
                if (Modusnummer < 1001 || Modusnummer >= 5000)
                    PaintBoxClick_Rechts(Sender, X, Y);
                else
                    PaintBoxClick_Rechts_1000(Sender, X, Y);
            }
        } catch (const TZeichenfehler &) {
            // The remaining steps end; the drawing is still brought up to date.
        } catch (const std::exception &e) {
            MeldeProgrammfehler("the mouse release", e);
        }
        if (neuZeichnen)
            g.GraphikResize(Sender);
    }
    Hauptstatus();
}

TMauskoordinaten Mauskoordinaten(double x, double y, bool logX, bool logY, bool polar)
{
    const auto text = [](double v, bool log) {
        return log ? FloatToTextGeneral(std::pow(10.0, v), 4) : FloatToTextFixed(v, 15, 2);
    };
    const double xw = logX ? std::pow(10.0, x) : x;
    const double yw = logY ? std::pow(10.0, y) : y;
    TMauskoordinaten k{text(x, logX), text(y, logY), {}};
    k.Anzeige = QStringLiteral("P(") + k.L + QLatin1Char('|') + k.R + QLatin1Char(')');
    if (polar) {
        const double r = std::sqrt(xw * xw + yw * yw);
        // The angle over the full circle; 0 only at the origin.
        double phi = (xw == 0 && yw == 0) ? 0 : std::atan2(yw, xw);
        if (phi < 0)
            phi += 2 * std::numbers::pi;
        k.Anzeige += QStringLiteral(",  r=") + FloatToTextFixed(r, 15, 2) + QStringLiteral("  φ=")
                     + FloatToTextFixed(phi, 15, 2) + QLatin1Char('=')
                     + FloatToTextFixed(phi * 180 / std::numbers::pi, 15, 0) + QStringLiteral("°");
    }
    return k;
}

// A mouse move on the drawing: readouts, the tools' preview and dragged labels.
void PaintBox1MouseMove(QObject *, Qt::MouseButtons gehalten, int X, int Y)
{
    TGraphik *gp = Graphik;
    if (!gp)
        return;
    TGraphik &g = *gp;
    if (VorhangZu() || (Touchmodus() && !(gehalten & Qt::LeftButton)))
        return;
    const int modul = AktuellesModul();
    const bool baumseite = modul == mStochastik && Stochastikseite() == 0;
    if ((Modusnummer != mdBeschriftung && Modusnummer != mdKeiner && Modusnummer != -1)
        || (Modusnummer == mdKeiner && baumseite))
        FokussiereSicher(GibElement<QWidget>(&g, QStringLiteral("CursorBar")));
    if (HatVorschau(Modusnummer)) {
        Mauszustand.movex = X;
        Mauszustand.movey = Y;
        if (!g.Animator->isActive())
            g.Animator->start();
    }
    if (Modusnummer == mdBeschriftung)
        BeschriftungFolgtMaus(X, Y);
    if (Modusnummer == mdKeiner) {
        g.PaintBox1->setCursor(GibCursor(4715));
        const double x = g.GibCmXVonPixel(X) * g.faktor;
        const double y = g.GibCmYVonPixel(Y) * g.faktory;
        const bool logModul = LogPruefungAktiv();
        const bool polar = GibFunktionsart(Funktionsnummer) == faPolar || g.linemode.startsWith(QLatin1Char('8'))
                           || g.linemode.startsWith(QLatin1Char('9'));
        const TMauskoordinaten k = Mauskoordinaten(x, y, logModul && GibLogX(), logModul && GibLogY(), polar);
        g.AnzeigeL = k.L;
        g.AnzeigeR = k.R;
        g.Anzeige = k.Anzeige;
        const int mindest = polar ? (g.gross ? 276 : 234) : (g.gross ? 118 : 100);
        const int breite = std::max(QFontMetrics(g.StatusBar1->font()).horizontalAdvance(g.Anzeige) + 9, mindest);
        if (modul != m3DGeometrie && !(modul == mStochastik && Stochastikseite() < 2)) {
            g.StatusBar1->SetzeBreite(0, breite);
            g.StatusBar1->SetzeText(0, QLatin1Char(' ') + g.Anzeige);
            g.StatusBar1->update();
        }
        if (!Touchmodus() && baumseite)
            ZeigeKnotenUnter(X, Y);
        // Pan in whole centimetres while the left button is held after a press on the drawing
        // (a button state left over from elsewhere does not move the view).
        if ((gehalten & Qt::LeftButton) && Mauszustand.ziehen) {
            const int w = g.u2 - g.u1;
            const int h = g.v1 - g.v2;
            g.u1 -= int(Round(g.GibCmXVonPixel(X)) - Round(g.GibCmXVonPixel(Mauszustand.xKlick)));
            Mauszustand.xKlick = X;
            g.u2 = g.u1 + w;
            g.v2 -= int(Round(g.GibCmYVonPixel(Y)) - Round(g.GibCmYVonPixel(Mauszustand.yKlick)));
            Mauszustand.yKlick = Y;
            g.v1 = g.v2 + h;
            g.GraphikResize();
            if (modul == m3DGeometrie) {
                g.u13D = g.u1, g.v13D = g.v1, g.u23D = g.u2, g.v23D = g.v2;
            } else {
                g.u12D = g.u1, g.v12D = g.v1, g.u22D = g.u2, g.v22D = g.v2;
            }
            if (QWidget *dlg = GibFormular(QStringLiteral("BeschriftungDlg")); dlg && dlg->isVisible()) {
                if (auto *e = GibElement<QLineEdit>(dlg, QStringLiteral("Startx")))
                    e->setText(QString::number(g.u1));
                if (auto *e = GibElement<QLineEdit>(dlg, QStringLiteral("Starty")))
                    e->setText(QString::number(g.v2));
            }
        }
    }
    if (Modusnummer == -1)
        Modusnummer = mdKeiner;
    g.statusanzeige_mode = true;
}

// Releasing on the drawing area: without a tool updates the value table; ends a drag.
void PaintBox1MouseUp(QObject *, Qt::MouseButton Button, int, int, bool beruehrung)
{
    if (!Graphik)
        return;
    if (!VorhangZu() && Modusnummer == mdKeiner && Button == Qt::LeftButton) {
        if (!TreeKnotenGedrueckt())
            SpieleKlang(TKlang::Blop);
        Rufe(Dienste().Form2_Wertetabelle);
    }
    if (Button == Qt::LeftButton && Mauszustand.ziehen) {
        QApplication::restoreOverrideCursor();
        Mauszustand.ziehen = false;
    }
    PruefeTouchBedienung(beruehrung);
}

void SpeicherButtonClick(QObject *)
{
    if (Touchmodus())
        PaintBox1MouseDown(GibElement<QPushButton>(Graphik, "SpeicherButton"), Qt::LeftButton, Qt::NoButton, Mauszustand.movex,
                           Mauszustand.movey);
}

void ZurueckButtonClick(QObject *)
{
    if (!Touchmodus() || !Graphik)
        return;
    PaintBox1MouseDown(GibElement<QPushButton>(Graphik, "ZurückButton"), Qt::RightButton, Qt::NoButton, Mauszustand.movex,
                       Mauszustand.movey);
    Graphik->GraphikResize();
}

namespace {

// Routes the paint box's mouse events to the handlers above.
class TMausfilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        switch (e->type()) {
        // The second press of a double click comes as a double click only: it is a press
        // like the first, so two quick clicks give two points as two slow ones do.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *m = static_cast<QMouseEvent *>(e);
            const int x = int(m->position().x()), y = int(m->position().y());
            // The press reads the readout of the preview's tick, which follows the pointer every
            // 20 ms: a press that comes with its move (or before the tick after it) first brings
            // the readout to its own place, so the click lands where it was given.
            if (Mauszustand.movex != x || Mauszustand.movey != y)
                PaintBox1MouseMove(objekt, Qt::NoButton, x, y);
            if (HatVorschau(Modusnummer) && !VorhangZu() && !Touchmodus())
                AnimatorTimer();
            PaintBox1MouseDown(objekt, m->button(), m->buttons(), x, y);
            return true;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(e);
            // Taken here: the graph window's own move handling would put the prompt back.
            PaintBox1MouseMove(objekt, m->buttons(), int(m->position().x()), int(m->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            PaintBox1MouseUp(objekt, m->button(), int(m->position().x()), int(m->position().y()),
                             IstBeruehrungOderStift(m));
            return true;
        }
        case QEvent::Enter:
        case QEvent::Leave:
            if (Graphik && Graphik->StatusBar1)
                Graphik->StatusBar1->update();
            return false;
        case QEvent::Paint:
            // A new picture (a redraw, a parameter the player changed) shows the drawing without
            // the preview: the tick draws it again.
            WeckeVorschautakt();
            return false;
        default:
            return false;
        }
    }
};

// The user's input anywhere in the program may change what the preview shows (a kit's field, a
// tool's button, a key): it wakes the tick that rests.
class TVorschauwecker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            WeckeVorschautakt();
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void ErzeugeMauseingabe(TGraphik &g)
{
    if (!g.PaintBox1)
        return;
    g.PaintBox1->setMouseTracking(true);
    g.PaintBox1->installEventFilter(new TMausfilter(&g));
    qApp->installEventFilter(new TVorschauwecker(&g));
    if (g.Animator)
        QObject::connect(g.Animator, &QTimer::timeout, &g, [] { AnimatorTimer(); });
    if (!g.PanelTouch || GibElementFallsGebaut<QPushButton>(&g, QStringLiteral("SpeicherButton")))
        return;
    const struct
    {
        const char *name;
        const char *text;
        void (*klick)(QObject *);
    } knoepfe[] = {{"SpeicherButton", "Speichern", SpeicherButtonClick}, {"ZurückButton", "Zurück", ZurueckButtonClick}};
    int x = 1;
    for (const auto &k : knoepfe) {
        auto *knopf = NeuerKnopf(g.PanelTouch, QString::fromUtf8(k.text));
        knopf->setObjectName(QString::fromUtf8(k.name));
        knopf->setGeometry(x, 1, 58, 24);
        x += 60;
        const auto klick = k.klick;
        QObject::connect(knopf, &QPushButton::clicked, &g, [knopf, klick] { klick(knopf); });
    }
}
