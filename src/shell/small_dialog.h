// Base of the program's small dialogs (settings, confirmation, exit, transparency): under Wine
// they put themselves above all other windows whenever they are shown.
#pragma once

#include <QDialog>

class TKleinerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKleinerDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {})
        : QDialog(parent, flags)
    {
    }

    // Runs when the dialog is shown: under Wine the dialog is put above all windows.
    void FormShow(QObject *Sender = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
