// The apply-and-redraw entry of the graph window and the marks of the fractal picture.
#include "windows/graph_window.h"
#include "windows/interface_scale.h"

#include "document/document_globals.h"
#include "platform/bitmap.h"
#include "platform/program_faults.h"
#include "shell/services.h"
#include "shell/program_start.h"
#include "shell/text_table.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <exception>

namespace {

// The red arrow and the redraw button: the fractal picture out of date ("Neu zeichnen", red)
// or current ("Gezeichnet", green).
void ZeigeBildstand(TGraphik &g, bool veraltet)
{
    g.RotPfeil->setVisible(veraltet);
    if (g.zeichenlauf) {
        g.ZeichnenButton->setStyleSheet(QString());
        g.ZeichnenButton->setText(Sprachtext(1265));
        return;
    }
    g.ZeichnenButton->setStyleSheet(veraltet ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #008000;"));
    g.ZeichnenButton->setText(Sprachtext(veraltet ? 907 : 908));
}

} // namespace

void TGraphik::GraphikResize(QObject *)
{
    if (resizeoff)
        return;
    // A drawing in progress ends (and leaves its picture out of date).
    if (Form1)
        Form1->stop = true;

    // 3 - 8 end silently on any failure; 9 and 10 run in any case.
    try {
        // A change of window state made by the window frame.
        if (windows7scharf) {
            if (isMaximized() && windowstatewsnormal) {
                windowstatewsnormal = false;
                PraesentationDurchRahmen();
            } else if (!isMaximized() && !isMinimized() && !windowstatewsnormal) {
                windowstatewsnormal = true;
                AndockenDurchRahmen();
                if (Form1)
                    Form1->AlignForm();
            }
        }
        // Layout, then the screen redraw unless a 3D component draws itself.
        PasseZeichenflaecheAn();
        ZeigeAchsenlaengen();
        ZeigeAchsentitel();
        const int modul = Form1 ? Form1->TabSet1->currentIndex() : mFunktionen;
        const bool plot3D = modul == mFunktionen && Form1 && Form1->ksid4->isChecked();
        if (!plot3D && modul != mRaummodul)
            ZeichneBildschirm();
        // Satellites.
        QWidget *assistent = GibFormular(QStringLiteral("AssistentFenster"));
        if (assistent && assistent->isVisible())
            assistent->move(PaintBox1->mapToGlobal(QPoint(5, 5)));
        QWidget *trace = GibFormular(QStringLiteral("TraceParam"));
        if (trace && trace->isVisible())
            trace->move(Troupbox2->mapToGlobal(
                QPoint(Troupbox2->width() - trace->width(), Troupbox2->height())));
    } catch (const TZeichenfehler &) {
    } catch (const std::exception &e) {
        MeldeZeichenfehler("the graph window's redraw", e);
    }

    // The fractal picture counts as out of date while it is not the one its settings give at
    // its size: a relayout or a visit to another module that keeps both leaves it current, a
    // size it was not drawn at shows a stretched copy, which is current again once the size
    // is back.
    if (!Form1 || Form1->TabSet1->currentIndex() == mFraktale)
        ZeigeFraktalbildstand();

    // The fractal picture stretched into its image.
    if (Image1->isVisible() && Fraktalbitmap && Fraktalbitmap->Width() > 0)
        Image1->setPixmap(QPixmap::fromImage(Fraktalbitmap->Image().scaled(
            Image1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    StatusBar1->update();
}

void TGraphik::Neuzeichnen(QObject *)
{
    ZeigeBildstand(*this, true);
}

void TGraphik::ZeigeFraktalbildstand()
{
    ZeigeBildstand(*this, !Dienste().FraktalbildVeraltet || Dienste().FraktalbildVeraltet());
}

void TGraphik::ZeigeZeichenlauf(bool laeuft)
{
    // "Zurück" rests while the drawing runs; then it comes back as it was, or usable when a
    // picture was drawn meanwhile.
    if (laeuft && !zeichenlauf) {
        zurueckNachLauf = SpeedButton16->isEnabled();
        SpeedButton16->setEnabled(false);
    } else if (!laeuft && zeichenlauf) {
        SpeedButton16->setEnabled(zurueckNachLauf);
    }
    zeichenlauf = laeuft;
    ZeigeBildstand(*this, !RotPfeil->isHidden());
}

void TGraphik::Gezeichnet(QObject *)
{
    ZeigeBildstand(*this, false);
    if (zeichenlauf)
        zurueckNachLauf = true;
    else
        SpeedButton16->setEnabled(true);
    // The change ring keeps the settings of every drawn picture, except a restored one.
    if (!Fraktalaenderungen.restore)
        Rufe(Dienste().aenderungspeichern);
    Fraktalaenderungen.restore = false;
}
