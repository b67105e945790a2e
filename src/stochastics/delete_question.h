// TFrageDlg ("Knoten löschen"): asks before a node with successors is deleted from the graph
// window. `antwort` is true after "Ja" and false after "Abbrechen" or closing; the caller reads
// it after the modal dialog and sets it back to false.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TFrageDlg : public QDialog
{
public:
    explicit TFrageDlg(QWidget *eltern = nullptr);

    bool antwort = false;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QPushButton *Button1 = nullptr, *OKBtn = nullptr;

    void Button1Click(); // "Ja"
    void OKBtnClick();   // "Abbrechen"
};
extern TFrageDlg *FrageDlg;
// The dialog, created on first use.
TFrageDlg &GibFrageDlg();
