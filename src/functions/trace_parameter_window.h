// The trace-parameter window "Trace-Funktion": while the graph window's trace tool follows a
// family, it holds the family parameter to trace with in a small edit with a spin button that
// steps it by the family's step width. It reuses the form of the axis unit dialogs.
#pragma once

#include "windows/unit_dialogs.h"

#include <QWidget>

class QToolButton;

// An up/down spin button: two arrow buttons stacked.
class TSpinKnopf : public QWidget
{
    Q_OBJECT
public:
    explicit TSpinKnopf(QWidget *parent = nullptr);
    QToolButton *Hoch = nullptr, *Runter = nullptr;
};

class TTraceParam : public TEinheitDlg
{
    Q_OBJECT
public:
    explicit TTraceParam(QWidget *parent = nullptr);
    ~TTraceParam() override;
    // Creation: window alpha 230.
    void FormCreate(QObject *Sender = nullptr);
    // The edit's change only whitens it (the unit of the x axis is not this window's business).
    void EditChange(QObject *Sender = nullptr) override;
    // Value plus (minus) the family step of the main window's "Schritt" edit, both read as
    // plain numbers; nothing changes when either is no number. The trace preview is brought up
    // to date directly.
    void SpinButton1UpClick(QObject *Sender = nullptr);
    void SpinButton1DownClick(QObject *Sender = nullptr);

    TSpinKnopf *SpinButton1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Schritt(int richtung);
};

// The window; set while it is created.
extern TTraceParam *TraceParam;

// Shows, places or hides the window for the current row: hidden for a single function;
// for a family (not of the formula kind) while the trace or tangent tool is active (Modusnummer
// 3, 4 or 58) and the window is hidden, placed right-aligned under the graph window's tool page
// `Troupbox2`, filled with the main window's family start value and shown.
void PasseTraceParameterAn();
