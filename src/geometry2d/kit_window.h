// What the two construction kits share as windows: a small stay-on-top tool window at alpha
// 230, the traffic light of three round lamps, the help button, and the row "Ablegen bei
// A( x | y )" that lays the figure down at a typed point. A kit keeps no document data; its
// solver (SpeedButton1Click) fills `Flagge` from its controls, runs whenever the kit is shown
// and on every change. Hiding the kit while its tool is active (closing it) ends the tool.
//
// The kits are forms of the start-up list, shown by the tool selector when their tool is chosen;
// showing a kit runs its solver (kit_solvers.h), and hiding it while its tool is active (the user
// closed it) chooses no tool. "Ablegen" lays the figure down through kit_placing.h.
#pragma once

#include <QDialog>
#include <QPointF>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TBaukastenDlg : public QDialog
{
    Q_OBJECT
public:
    // `modus`: the tool's value; `hilfeseite`: the help page below the tutorial address.
    TBaukastenDlg(const char *name, const QString &titel, int breite, int hoehe, int modus, const char *hilfeseite);

    // The solver; Sender is the control that changed (nullptr: none).
    virtual void SpeedButton1Click(QObject *Sender) = 0;
    // The traffic light: 1 red, 2 amber, 3 green, any other value all dark.
    void ampel(int n);
    // The lamp that is lit: 1 red, 2 amber, 3 green, 0 none.
    int Ampelstand() const;
    // "Ablegen": the figure goes down with corner A at the typed point.
    void BitBtn1Click();
    void BitBtn5bClick();
    void Edit8Change();
    void Edit9Change();
    // The placing row by its captions: "A(" 4 pixels behind the text of "bei" (in every
    // language and scale), the edits and labels after it.
    void OrdneAblagezeile();

    QWidget *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QWidget *Shape4 = nullptr, *Shape5 = nullptr, *Shape6 = nullptr; // green, amber, red
    QPushButton *BitBtn1 = nullptr, *BitBtn5b = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr;

protected:
    // The point where "Ablegen" puts corner A; 1 and 1 after creation.
    double xAblage = 1, yAblage = 1;

    // The traffic light with its top-left corner at (x, y), the help button, "Ablegen" and the
    // placing row at height y.
    void ErzeugeAmpel(int x, int y);
    void ErzeugeAblagezeile(int y);
    // Lays the figure down; the record written or -1.
    virtual int LegeAb(QPointF a) = 0;
    // The value of a value edit as a plain decimal number, nothing where it is none. A text the
    // user just typed (`getippt`) first gets the current separator; a text typed before a
    // language switch is read with either separator.
    static std::optional<double> LiesWert(QLineEdit *edit, bool getippt);
    // Whether the module "Geometrie" shows variant I.
    static bool GeometrieEinfach();
    // The length unit the graph window shows.
    static QString Laengeneinheit();

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int modus_;
    const char *hilfeseite_;
    bool ordnetZeile_ = false;
};

class TForm1;

// The geometry panel's two kit buttons (DreiecksbaukastenButton, VierecksbaukastenButton): a
// row each at the bottom of the drawing group "1. Interaktiv zeichnen", which grows by their
// rows while the editing group below moves down. Each chooses its kit's tool in the graph
// window (or switches it off again).
void RichteBaukastenknoepfeEin(TForm1 &f);
