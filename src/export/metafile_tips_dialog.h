// The information and tips after a metafile copy `TBestaetigungDlgT` ("Information und Tipps"):
// a white panel saying the picture is on the clipboard, a sheet of steps for inserting it
// into a word processor and setting its width, and the hidden panel of caption markup tips.
#pragma once

#include "shell/small_dialog.h"

class QLabel;
class QPushButton;
class QFrame;
class QTabWidget;

class TBestaetigungDlgT : public TKleinerDialog
{
    Q_OBJECT
public:
    explicit TBestaetigungDlgT(QWidget *parent = nullptr);

    // Writes the width line ("Breite:    12,07 cm") into the steps.
    void SetzeBreitenzeile(const QString &zeile);

    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
    QLabel *Label4 = nullptr, *Label38 = nullptr, *Schritte = nullptr;
    QLabel *Label44 = nullptr, *Label45 = nullptr, *Label47 = nullptr, *Label50 = nullptr,
           *Label51 = nullptr, *Label55 = nullptr, *Label56 = nullptr, *Label60 = nullptr;
    // The example under the heading "Beispiel": typed with its markup, and as drawn.
    QLabel *BeispielMarkup = nullptr, *BeispielAnzeige = nullptr;
    QPushButton *OKBtn = nullptr;
};

extern TBestaetigungDlgT *BestaetigungDlgT;

// Creates the dialog at start (the start-up list's factory).
QWidget *ErzeugeBestaetigungDlgT();
