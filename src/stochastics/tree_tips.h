// TTippsBaumDlg ("Tipps"): six lines on where the graph window sets the tree's layout, each
// a setting and, after an arrow, the control that changes it. Shown and closed by the buttons
// "Tipps" of the tree pages and "Tipps zum Baum" of the graph window.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;

class TTippsBaumDlg : public QDialog
{
public:
    explicit TTippsBaumDlg(QWidget *eltern = nullptr);
    QGroupBox *GroupBox65 = nullptr;
    // Label1 .. Label12 (index 0 unused).
    QLabel *Label[13] = {};
};
extern TTippsBaumDlg *TippsBaumDlg;
// The window, created on first use (registered as "TippsBaumDlg").
TTippsBaumDlg &GibTippsBaumDlg();

// TForm1.SpeedTippsClick: closes the window when it shows, else places it beside the graph
// window's group "Interaktiv" and shows it.
void SpeedTippsClick();
