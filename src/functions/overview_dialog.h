// The function overview "Übersicht": all nine function rows of the document side by side,
// each editable where it stands (equation, second equation, domain, family range, line style,
// colours, visibility, kind, and the colour gradient of 3D-plot rows). The dialog keeps no data:
// every edit makes its row the current row of the main window and goes through the main
// window's control and handler, which store, validate and redraw; the refresh `zeichneneu`
// rewrites the dialog from the rows.
//
// Opened by the main window's "Editor" button `SpeedButton13`. Its controls carry their row in the
// property "Tag". It keeps no data: each handler makes its row current through
// `TForm1::ComboBox1Change` and writes the main window's control, and only while the overview is
// the active window, so texts its own refresh writes travel nowhere. The refresh `zeichneneu`
// (overview_refresh.cpp) rewrites every row from `Funktionszeilen`; the main window reaches it
// through the services `Uebersicht_Dlg_zeichneneu`, `Uebersicht_Dlg_zeigeEditsundlabels` and
// `Uebersicht_Dlg_ZeigeEditp`.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "platform/core/color.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class TFormShape;
class TScaleGauge;

class TUebersicht_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TUebersicht_Dlg(QWidget *parent = nullptr);
    ~TUebersicht_Dlg() override;

    // The controls of one row (their objectNames are the prescribed names of that row).
    struct TZeile
    {
        int nummer = 0;
        QLabel *Beschriftung = nullptr;
        QToolButton *Sichtbar = nullptr;
        QLineEdit *Gleichung = nullptr, *Zweitgleichung = nullptr;
        QFrame *Knopfleiste = nullptr;
        std::array<QToolButton *, 6> Art{};  // by kind code 0..5; code 2 lies out of sight
        QLabel *Artbeschriftung = nullptr;
        QLabel *Zusammenfassung = nullptr;
        QFrame *Panel = nullptr;
        QLabel *LabelXvon = nullptr, *LabelXbis = nullptr, *LabelPiVon = nullptr, *LabelPiBis = nullptr;
        QLabel *LabelTvon = nullptr, *LabelTbis = nullptr, *LabelSchritt = nullptr;
        QLineEdit *Xvon = nullptr, *Xbis = nullptr, *XvonPi = nullptr, *XbisPi = nullptr;
        QLineEdit *Tvon = nullptr, *Tbis = nullptr, *Tstep = nullptr;
        QComboBox *Stil = nullptr;
        QPushButton *Farbe = nullptr, *Farbe2 = nullptr, *Bearbeiten = nullptr;
        QFrame *PanelB = nullptr;
        QRadioButton *ZweiFarben = nullptr, *DreiFarben = nullptr;
        TFormShape *ShapeOben = nullptr, *ShapeMitte = nullptr, *Shapeunten = nullptr;
        TScaleGauge *Dichte = nullptr; // the density gauge SGauge<n>
        QPushButton *ButtF = nullptr;
    };
    // Rows 1..9 (index 0 unused).
    std::array<TZeile, 10> Zeilen;

    // Dialog-wide controls.
    QToolButton *Bog4 = nullptr;
    std::array<QToolButton *, 4> Farboptionen{};  // SpeedButton17 .. SpeedButton20
    QSlider *TrackBar2 = nullptr;
    QPushButton *OKBtn = nullptr, *BitBtn5 = nullptr;
    QLabel *Label55 = nullptr, *Label56 = nullptr;

    // The parameter summaries of rows 1..9 (entry 10 stays empty).
    std::array<QString, 11> stab;
    // Design width of row 1's colour button.
    int MerkeWidth = 0;
    // Last mouse x over a density gauge and the gauge position recorded while no button is held.
    int merkgaugex = 0;
    double merkvalue = 0;

    // The refresh: every row rewritten from the document (texts, validity colours, line
    // styles, family and parameter controls, swatches); runs whether the dialog is shown or not.
    void zeichneneu();
    // Per row the controls of its kind (plain or pi domain, or the colour panel), the pressed
    // kind button and the kind caption.
    void zeigeEditsundlabels();
    // Per row the second equation for the parametric kinds.
    void ZeigeEditp();
    // The variable and parameter names in the "von" captions.
    void beschrifteVariablen();
    // Hints follow the labelling; nothing to do here.
    void beschrifteHints() {}

    // Whether this dialog is the active window (the forwarding handlers act only then).
    bool IstAktiv() const;

    // Handlers (the row is the sender's row).
    void GleichungChange(int zeile, QObject *Sender);
    void Edit3pChange(int zeile);
    enum TBereich { bXvon, bXbis, bTvon, bTbis, bTstep };
    void BereichChange(int zeile, TBereich bereich);
    void PiBereichChange(int zeile, bool bis);
    void StilChange(int zeile);
    void FarbeClick(int zeile, bool zweite);
    void CheckedButtonClick(int zeile);
    void ksClick(int zeile, int art);
    void SpeedButton124Click(int zeile);
    void ZweiFarbenClick(int zeile, bool zwei);
    void SwatchMouseDown(int zeile, TFormShape *feld);
    void SGauge1MouseDown(int zeile);
    void SGauge1MouseMove(int zeile, int x, bool links);
    void ButtF1Click(int zeile);
    void FarboptionClick(int satz);
    void Bog4Click();
    void TrackBar2Change();
    void BitBtn5Click();
    void OKBtnClick();
    // Up/Page Up, Down/Page Down: the equation edit of the row above or below the focused
    // control's row. True when the key is one of the four (they are always taken).
    bool FormShortCut(int taste);

    // The colour chooser of the swatches (tests answer in its place); nothing means cancelled.
    static std::function<std::optional<TColor>(QWidget *eltern, TColor vorgabe)> WaehleFarbe;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Closed by the user (Escape, the window's close button): the keys go back where the user
    // types on, the field of the main windows that had them as the dialog opened when it is
    // still shown, else the equation that now shows the row made current here.
    void GibTastenZurueck();
    // The control that had the keys as the dialog opened.
    QPointer<QWidget> eingabe_;
    void ErzeugeZeile(int r);
    void ErzeugeFusszeile();
    // Makes row r the current row of the main window (always, or only when another row is
    // current).
    void WaehleZeile(int r, bool nurWennAnders = false);
    // The row of a control (its "Tag"); 0 for none.
    static int ZeileVon(const QObject *o);
    // Writes a text only when it differs (an equal text fires no change).
    static void SchreibeText(QLineEdit *edit, const QString &text);
    // Shows the family range of a row, and the colour buttons' widths with it.
    void ZeigeScharbereich(TZeile &z, bool sichtbar);
    void OrdneFarbfelderAn(TZeile &z);
};

// The dialog; set while it is created.
extern TUebersicht_Dlg *Uebersicht_Dlg;

// The picture of a second-colour button: a swatch of the colour.
class QIcon;
QIcon GibZusatzfarbfeld(TColor farbe);

// Passes an overview edit's text on to a main-window range edit, whose own handler validates
// and stores it (one routine for every range edit the overview forwards to).
void SchreibeBereichstext(QLineEdit *ziel, const QString &text);
