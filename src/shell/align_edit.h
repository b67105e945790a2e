// An edit whose text can stand left, centred or right. Changing the alignment re-applies the
// edit's style (the original recreated the window); setting the same value again does nothing.
#pragma once

#include <QLineEdit>

enum class TAlign { eaLeft, eaCenter, eaRight };

class TAlignEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TAlignEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}

    TAlign Alignment() const { return FAlign; }
    void SetzeAlignment(TAlign wert);
    // How often the alignment style was applied (once per real change).
    int Neuaufbauten() const { return m_neuaufbauten; }

private:
    TAlign FAlign = TAlign::eaLeft;
    int m_neuaufbauten = 0;
};
