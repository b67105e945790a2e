// The special-character keypad: a small borderless window below the graph window's function
// edit. Its symbol buttons write their symbol into that edit at the caret; one button deletes
// left of the caret, one closes the keypad. It keeps no state: it edits `Graphik->Edit3`, whose
// own change handler passes the term on.
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The symbol panel itself: 32 symbol buttons, a delete button and a close button on a light
// green panel of 194 x 143 pixels. The graph window's keypad and the main window's family panel
// each own one; the owner says what the buttons do.
class TSymbolfeld : public QFrame
{
    Q_OBJECT
public:
    explicit TSymbolfeld(QWidget *parent);

    std::function<void(QObject *Sender)> beiSymbol;   // a symbol button
    std::function<void(QObject *Sender)> beiLoeschen;  // BitBtn5
    std::function<void(QObject *Sender)> beiSchliessen;  // SpeedButton228

    QPushButton *BitBtn5 = nullptr;
    QFrame *Panelx = nullptr;
    QToolButton *SpeedButton228 = nullptr;
    QLabel *Label138 = nullptr;
    QLabel *Label300 = nullptr;
};

class TSonderz_Dlg : public QWidget
{
    Q_OBJECT
public:
    explicit TSonderz_Dlg(QWidget *parent = nullptr);
    ~TSonderz_Dlg() override;

    // The edit the keypad writes into: the one its opener set (the graph window sets its
    // function edit), or null.
    QLineEdit *Ziel() const;
    void SetzeZiel(QLineEdit *edit) { m_ziel = edit; }

    // Inserts the sender's symbol (its caption) at the caret, replacing the selection.
    void BitBtnEintrag(QObject *Sender);
    // Deletes the selection, or else the character left of the caret.
    void BitBtn5Click(QObject *Sender = nullptr);
    // Hides the keypad.
    void SpeedButton228Click(QObject *Sender = nullptr);
    // Makes the window layered with full opacity.
    void FormCreate(QObject *Sender = nullptr);

    TSymbolfeld *PanelSonderzeichen = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QFrame *Panelx = nullptr;
    QToolButton *SpeedButton228 = nullptr;
    QLabel *Label138 = nullptr;
    QLabel *Label300 = nullptr;

signals:
    // Emitted with false whenever the keypad is hidden, in whatever way: the opener's keypad
    // button comes up.
    void sichtbar(bool ja);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QLineEdit> m_ziel;
};

extern TSonderz_Dlg *Sonderz_Dlg;

// Writes `symbol` into `edit` in place of its selection (or at the caret) and puts the caret
// right behind it; the edit's text is set once, so its change handler runs once.
void FuegeSymbolEin(QLineEdit *edit, const QString &symbol);
// Deletes the selection of `edit`, or else the character in front of the caret; at the start
// of the text nothing changes. An empty edit only gets the focus and the caret at its end.
void LoescheLinksVomCursor(QLineEdit *edit);
