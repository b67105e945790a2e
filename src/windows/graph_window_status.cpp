// The status bars of both windows: the graph window's prompt panel and its recall list or
// function rows, and the main window's module panel in the module's tab colour.
#include "windows/graph_window.h"
#include "platform/control_lookup.h"
#include "windows/main_window.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/status_bar.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/status_recall_list.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Panel 0 holds the prompt, panels 1 to 17 the list entries or function rows. The loops below also
// use this number as the bound for StatusbarS and Statuseintraege.
constexpr int kPanelAnzahl = 18;
// Background of the row whose number equals Funktionsnummer.
constexpr TColor kAktuelleZeile = 0xC8FFE6;

// Width of a text in the status bar's font (the graph window's canvas font, Tahoma 8).
int Textbreite(const QString &text, TFontStyles stil = fsBold)
{
    // One bitmap serves all calls; a single pixel is enough because text is only measured on it.
    // The font is reset each time so that the style of the previous call does not carry over.
    static TBitmap messung(1, 1, 96);
    messung.Canvas.SetPixelsPerInch(96);
    messung.Canvas.Font = TFont{};
    messung.Canvas.Font.Style = stil;
    return messung.Canvas.TextWidth(text);
}

bool Unten(QWidget *fenster, const char *name)
{
    // A missing window or button counts as not pressed.
    auto *knopf = fenster ? GibElementFallsGebaut<QAbstractButton>(fenster, QLatin1String(name)) : nullptr;
    return knopf && knopf->isChecked();
}

int Stochastikseite()
{
    // The value -1 stands for no page and fails the tests for page 0 and page 1.
    return Form1 && Form1->PageControlStochU1 ? Form1->PageControlStochU1->currentIndex() : -1;
}

TColor Knopfflaeche(const QWidget *w) { return QColorToColor(w->palette().color(QPalette::Button)); }

} // namespace

void TGraphik::RichteStatusleisteEin()
{
    StatusBar1->SetzePanelAnzahl(kPanelAnzahl, 0);
    StatusBar1->SetzeBreite(0, 100);
    // A negative code marks an empty panel; StatusBar1Vorbereiten gives such a panel no text and
    // no width.
    StatusbarS.fill(-1);
    StatusBar1->OnVorbereiten = [this] { StatusBar1Vorbereiten(); };
    StatusBar1->OnDrawPanel = [this](TCanvas &c, int panel, const TRect &r) { StatusBar1DrawPanel(c, panel, r); };
    // Qt then reports pointer moves without a pressed button, which mouseMoveEvent needs to
    // refresh the prompt on hovering.
    setMouseTracking(true);
}

// Sets the prompt in panel 0 from the current tool, then lets some modules replace it with their
// own text. The list panels are emptied here at most; StatusBar1Vorbereiten fills them.
void TGraphik::Statusanzeige()
{
    if (!Form1 || !StatusBar1)
        return;
    const int modul = Form1->TabSet1->currentIndex();
    const int seite = Stochastikseite();
    anzeigetab1 = Sprachtext(1281);
    anzeigetab4 = QStringLiteral("3D");
    const bool plot3D = Form1->ksid4 && Form1->ksid4->isChecked();
    // Not in the 3D modules, nor in "Stochastik" without a page.
    if (modul != mRaummodul && modul != m3DGeometrie && !(modul == mStochastik && seite < 0)) {
        // The preview timer runs only for the kit tools, or for a rotating surface plot.
        if (Animator && Modusnummer != mdDreiecksbaukasten && Modusnummer != mdViereckbaukasten) {
            Animator->stop();
            if (modul == mFunktionen && GibFunktionsart(Funktionsnummer) == faFlaeche
                && Unten(this, "Rot3DB"))
                Animator->start();
        }
        Anzeige.clear();
        AnzeigeL.clear();
        AnzeigeR.clear();
        // An empty template leaves the text of panel 0 as it is.
        const QString vorlage = GibStatusvorlage(Modusnummer, plot3D, TangentenModus);
        if (!vorlage.isEmpty())
            StatusBar1->SetzeText(0, vorlage);
        auto *raste = GibElement<QSlider>(this, QStringLiteral("TrackBar3"));
        // Polar applies by the function type or by a linemode that begins with 8 or 9.
        const bool polar = GibFunktionsart(Funktionsnummer) == faPolar || linemode.startsWith(QLatin1Char('8'))
                           || linemode.startsWith(QLatin1Char('9'));
        // The sample text is measured in the plain style, not in the bold default of Textbreite. A
        // negative result keeps the present width.
        const int breite = GibStatusbreite(Modusnummer, raste ? raste->value() : 0, plot3D, polar, gross,
                                           Textbreite(QStringLiteral("P(1234,1234,1234)"), 0));
        if (breite >= 0)
            StatusBar1->SetzeBreite(0, breite);
        if (QWidget *edit = GibElement<QWidget>(this, QStringLiteral("BeschrEdit")))
            edit->hide();
        statusanzeige_mode = false;
    }
    // The module texts.
    auto leereListe = [this] {
        // Starts at 1 so that the prompt in panel 0 survives. Text and width are both cleared, so
        // an emptied panel takes no room.
        for (int i = 1; i < kPanelAnzahl; ++i) {
            StatusBar1->SetzeText(i, QString());
            StatusBar1->SetzeBreite(i, 0);
        }
    };
    auto panel0 = [this](const QString &text, int breite) {
        StatusBar1->SetzeText(0, text);
        StatusBar1->SetzeBreite(0, breite);
    };
    // These branches come after the general part because they overwrite the prompt it may have
    // set. The width is that of the bold text plus 12 pixels, so a text of 80 pixels gets 92.
    if (modul == mStochastik && seite == 1) {
        panel0(QLatin1Char(' ') + Sprachtext(1395), Textbreite(Sprachtext(1395)) + 12);
        leereListe();
    } else if (modul == mStochastik && seite == 0) {
        const QString text = Sprachtext(1558) + QStringLiteral(" --") + QStringLiteral(" | ")
                             + Sprachtext(1574) + QStringLiteral(" --");
        panel0(QLatin1Char(' ') + text, Textbreite(text) + 12);
        leereListe();
    } else if (modul == mRaummodul) {
        panel0(QLatin1Char(' ') + anzeigetab1, Textbreite(anzeigetab1) + 12);
        leereListe();
    } else if (modul == m3DGeometrie) {
        // The other panels are not emptied here, since this module shows its recall list in them.
        panel0(QLatin1Char(' ') + anzeigetab4, Textbreite(anzeigetab4) + 12);
    }
    StatusBar1->update();
}

void TGraphik::GraphikOnMouseOver()
{
    // Statusanzeige stops the timer for tools outside the two kits, so a pointer move must not get
    // that far while a preview runs.
    if (Animator && Animator->isActive())
        return;
    statusanzeige_mode = true;
    Statusanzeige();
    // Statusanzeige clears the flag only in its general part, which the 3D modules skip, so it is
    // cleared here as well.
    statusanzeige_mode = false;
    if (QWidget *edit = GibElement<QWidget>(this, QStringLiteral("BeschrEdit")))
        edit->hide();
}

void TGraphik::mouseMoveEvent(QMouseEvent *event)
{
    GraphikOnMouseOver();
    QWidget::mouseMoveEvent(event);
}

// Rebuilds the texts, widths and styles of the panels from the current module. StatusBar1DrawPanel
// later reads the styles from Statuseintraege, so texts and styles have to be set together.
void TGraphik::StatusBar1Vorbereiten()
{
    if (!Form1 || !StatusBar1)
        return;
    // The tab set of this window takes precedence; the main window's is the fallback.
    const int modul = TabSet1 ? TabSet1->currentIndex() : Form1->TabSet1->currentIndex();
    // Resetting all entries first keeps colours and outlines of another module from staying on
    // panels that are not set below.
    Statuseintraege.fill(TStatuseintrag{});
    if (modul == mGeometrie || modul == m3DGeometrie) {
        if (modul == m3DGeometrie) {
            StatusBar1->SetzeText(0, QLatin1Char(' ') + anzeigetab4);
            StatusBar1->SetzeBreite(0, Textbreite(anzeigetab4) + 12);
        }
        StatusbarS = BaueStatusliste(modul == m3DGeometrie);
        for (int i = 1; i < kPanelAnzahl; ++i) {
            const int code = StatusbarS[i];
            if (code < 0) {
                StatusBar1->SetzeText(i, QString());
                StatusBar1->SetzeBreite(i, 0);
                continue;
            }
            const TStatuseintrag e = GibStatuseintrag(code, modul == mGeometrie);
            Statuseintraege[i] = e;
            StatusBar1->SetzeText(i, e.text);
            // Measured in the same style the panel is drawn with, because bold text is wider; the
            // entry adds its own margin.
            StatusBar1->SetzeBreite(i, Textbreite(e.text, (e.fett ? fsBold : 0) | (e.unterstrichen ? fsUnderline : 0))
                                           + e.breiteZugabe);
        }
    } else if (modul == mFunktionen || modul == mStochastik || modul == mDaten) {
        for (int n = 1; n < kPanelAnzahl; ++n) {
            QString text;
            // The row count is tested before the array is read, so rows beyond the visible ones
            // give an empty panel.
            TFunktion *zeile = n <= SichtbareFunktionszeilen ? Funktionszeilen[n] : nullptr;
            if (zeile) {
                const int art = GibFunktionsart(n);
                Statuseintraege[n].fett = true;
                Statuseintraege[n].schriftfarbe = TColor(zeile->GibFarbe());
                if (n == Funktionsnummer)
                    Statuseintraege[n].pinsel = kAktuelleZeile;
                // A parametric row needs two equations and is shown only if both are valid. Row 2
                // then reads "2. ", the first equation, " | " and the second. The temporary
                // function serves to check the second one.
                if (art == faParameterPi || art == faParameter) {
                    TFunktion zweite;
                    zweite.SetzeGleichung(GibZweitgleichung(n));
                    if (zeile->GibGleichungOK() && zweite.GibGleichungOK())
                        text = QString::number(n) + QStringLiteral(". ") + zeile->GibGleichung()
                               + QStringLiteral(" | ") + zweite.GibGleichung();
                } else if (zeile->GibGleichungOK() && !(modul == mStochastik && Stochastikseite() < 2)) {
                    // Reached only with a valid equation, and in mStochastik only from page 2 on;
                    // a missing page, -1, counts as below 2.
                    text = QString::number(n) + QStringLiteral(". ") + zeile->GibGleichung();
                    if ((art == faExplizit || art == faFesteParameter) && Dienste().Uebersicht_Dlg_stab)
                        text += QStringLiteral("  ") + Dienste().Uebersicht_Dlg_stab(n);
                }
            }
            StatusBar1->SetzeText(n, text);
            // An empty row collapses to no width; a bold text of 90 pixels gets 100.
            StatusBar1->SetzeBreite(n, text.isEmpty() ? 0 : Textbreite(text) + 10);
        }
    } else {
        if (modul == mRaummodul) {
            StatusBar1->SetzeText(0, QLatin1Char(' ') + anzeigetab1);
            StatusBar1->SetzeBreite(0, Textbreite(anzeigetab1) + 12);
        }
        for (int i = 1; i < kPanelAnzahl; ++i) {
            StatusBar1->SetzeText(i, QString());
            StatusBar1->SetzeBreite(i, 0);
        }
    }
    // The parameter label under the function edit.
    if (LabelDG) {
        const bool funktionen = Form1->TabSet1->currentIndex() == mFunktionen;
        // The label appears in mFunktionen for a function with fixed parameters, or for any type
        // while Evont is visible. Without a current function it is hidden and emptied.
        const bool zeigen = funktionen && (GibFunktionsart(Funktionsnummer) == faFesteParameter
                                           || (Evont && Evont->isVisible()));
        if (zeigen && AktuelleFunktion) {
            // Changing a copy of the palette replaces the text colour and keeps the label's other
            // colours.
            QPalette farben = LabelDG->palette();
            farben.setColor(QPalette::WindowText, ColorToQColor(TColor(AktuelleFunktion->GibFarbe())));
            LabelDG->setPalette(farben);
            LabelDG->setText(Dienste().Uebersicht_Dlg_stab ? Dienste().Uebersicht_Dlg_stab(Funktionsnummer)
                                                            : QString());
            LabelDG->show();
        } else {
            LabelDG->hide();
            LabelDG->clear();
        }
    }
}

// Paints one panel from its text and its entry in Statuseintraege. Panel 0 ignores the entry and
// stays bold on the button colour.
void TGraphik::StatusBar1DrawPanel(TCanvas &Canvas, int Panel, const TRect &Rect)
{
    const TColor flaeche = Knopfflaeche(StatusBar1);
    // The background, reaching over the panel's bevel.
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = flaeche;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Color = flaeche;
    Canvas.Rectangle(Rect.Left - 2, Rect.Top, Rect.Right + 7, Rect.Bottom);
    Canvas.Font = TFont{};
    Canvas.Font.Style = fsBold;
    const QString text = StatusBar1->Text(Panel);
    // The clamp keeps the index within 0 to 17 whatever panel number arrives.
    const TStatuseintrag &e = Statuseintraege[std::clamp(Panel, 0, kPanelAnzahl - 1)];
    if (Panel > 0 && !text.isEmpty()) {
        Canvas.Font.Style = (e.fett ? fsBold : 0) | (e.unterstrichen ? fsUnderline : 0);
        Canvas.Font.Color = e.schriftfarbe;
        // An entry without a brush colour of its own falls back to the button colour.
        Canvas.Brush.Color = e.pinsel.value_or(flaeche);
    }
    if (!text.isEmpty()) {
        Canvas.FillRect(Rect);
        Canvas.TextOut(Rect.Left + 2, Rect.Top + 1, text);
        if (Panel > 0 && e.umriss != TStatusumriss::Keiner) {
            // The outline is drawn after the text, so the brush must be clear or its filling would
            // cover the text.
            Canvas.Brush.Style = bsClear;
            Canvas.Pen.Color = e.umrissfarbe;
            if (e.umriss == TStatusumriss::Abgerundet)
                Canvas.RoundRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, 4, 4);
            else
                Canvas.Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
        }
    }
    // Pen, brush and font go back to their defaults so that the settings of this panel do not
    // reach later drawing on the canvas.
    Canvas.Pen = TPen{};
    Canvas.Brush = TBrush{};
    Canvas.Font = TFont{};
}

void TForm1::RichteStatusleisteEin()
{
    // Panel 0 takes the whole bar; panel 1 holds the tool number behind it.
    StatusBar1->SetzePanelAnzahl(2, 0);
    StatusBar1->SetzeBreite(0, width());
    // Follows the bar's current width; the width set above is only the starting value.
    StatusBar1->OnVorbereiten = [this] { StatusBar1->SetzeBreite(0, StatusBar1->width()); };
    StatusBar1->OnDrawPanel = [this](TCanvas &c, int panel, const TRect &r) { StatusBar1DrawPanel(c, panel, r); };
    setMouseTracking(true);
}

// Fills the panel with the colour of the current module and centres the text vertically on it.
void TForm1::StatusBar1DrawPanel(TCanvas &Canvas, int Panel, const TRect &Rect)
{
    const TColor farbe = GibModulfarbe(TabSet1->currentIndex());
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = farbe;
    Canvas.Pen.Color = farbe;
    Canvas.Rectangle(Rect.Left - 2, Rect.Top, Rect.Right, Rect.Bottom);
    // A clear brush lets the text stand on the module colour without a background of its own.
    Canvas.Brush.Style = bsClear;
    Canvas.Font = TFont{};
    const QString text = QLatin1Char(' ') + StatusBar1->Text(Panel);
    // With Top = 2, Bottom = 22 and a text height of 14 the text starts at (24 - 14) / 2 = 5,
    // leaving 3 pixels above and below.
    Canvas.TextOut(Rect.Left, (Rect.Top + Rect.Bottom - Canvas.TextHeight(text)) / 2, text);
    Canvas.Brush = TBrush{};
    Canvas.Pen = TPen{};
}

// Moving over the main window refreshes the graph window's prompt too. It does nothing without a
// graph window or while its preview timer runs, as in GraphikOnMouseOver.
void TForm1::FormMouseMove()
{
    if (!Graphik || (Graphik->Animator && Graphik->Animator->isActive()))
        return;
    Graphik->statusanzeige_mode = true;
    Graphik->Statusanzeige();
    Graphik->statusanzeige_mode = false;
}

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    FormMouseMove();
    // The base class still gets the event, so Qt's normal handling of it continues.
    QWidget::mouseMoveEvent(event);
}
