// Base of the program's small dialogs (settings, confirmation, exit, transparency, copy and
// print): each opens centred on the screen, its owner kept only for the stacking (an owner at
// the screen's edge would push it there), and under Wine they put themselves above all other
// windows whenever they are shown.
#pragma once

#include <QDialog>

class TKleinerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKleinerDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Runs when the dialog is shown: under Wine the dialog is put above all windows.
    void FormShow(QObject *Sender = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

class QLabel;

// Places a dialog so that the centre of its frame is the centre of the screen's work area.
void ZentriereAufBildschirm(QWidget *dialog);

// The window opens centred on the screen (as ZentriereAufBildschirm places it) at its first
// opening as at every later one, once its own show has laid it out; a place the user dragged
// it to lasts while it stays open.
void OeffneMittig(QWidget *fenster);

// Fits a message or question box of fixed layout to its texts, at whatever scale it is: each
// word-wrapped text grows downwards until it shows whole, each single-line text widens the
// box until it fits; controls below (or right of) the texts move along and frames round them
// grow. Run before every show; a shorter text takes the box back to its own size.
void PasseAnTexteAn(QWidget *dialog, const QList<QLabel *> &texte);

