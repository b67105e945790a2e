// The program's small forms: the hotkey sheet, the key-navigation help, the about box, the
// version dialog (it only shows the installed version and a link; it makes no network
// request) and the yes/no prompt of the construction assistants. None keeps data of its own;
// the labelling writes their texts.
#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// "Hilfe: Hotkeys": a static sheet of shortcut descriptions in seven group boxes.
class THotkeyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit THotkeyDlg(QWidget *parent = nullptr);
    ~THotkeyDlg() override;
    // Opens the web help page of the hotkeys through the button's hint, then empties it.
    void BitBtn5Click(QObject *Sender = nullptr);
    void OKBtnClick(QObject *Sender = nullptr);

    QPushButton *BitBtn5 = nullptr;
    QPushButton *OKBtn = nullptr;
};

// "Hilfe: Tastensteuerung": six key pictures arranged like a cursor-key block.
class TTastenDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TTastenDlg(QWidget *parent = nullptr);
    ~TTastenDlg() override;
    // Takes the window icon of the hotkey sheet.
    void FormCreate(QObject *Sender = nullptr);
    void OKBtnClick(QObject *Sender = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QPushButton *OKBtn = nullptr;
};

// The about box: program name, version and the home-page link.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;
    // Opens the address in the sender's hint (http and https only).
    void Label5Click(QObject *Sender);
    // Under Wine the box goes above all windows.
    void FormShow(QObject *Sender = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QLabel *lblAppName = nullptr, *Label8 = nullptr, *lblVersion = nullptr;
    QLabel *Label10 = nullptr, *Label5 = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
};

// "Versions-Check": the installed version and a link to the version history.
class TUpdateDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TUpdateDlg(QWidget *parent = nullptr);
    ~TUpdateDlg() override;
    // Opens the clicked link's address (http and https only).
    void LinkLabel1LinkClick(const QString &adresse);
    void OKBtnClick(QObject *Sender = nullptr);

    QFrame *TabControl1 = nullptr;
    QGroupBox *Groupbox1 = nullptr;
    QLabel *Label1 = nullptr, *LinkLabel2 = nullptr;
    QPushButton *OKBtn = nullptr;
};

// The prompt of the line and parabola assistants: "Sollen alle bisher gezeichneten Graphen
// gelöscht werden?" with "Ja" and "Nein". It always closes, whatever its step did.
class TAssistentFenster : public QWidget
{
    Q_OBJECT
public:
    explicit TAssistentFenster(QWidget *parent = nullptr);
    ~TAssistentFenster() override;
    void FormCreate(QObject *Sender = nullptr);
    void JaButtonClick(QObject *Sender = nullptr);
    void NeinButtonClick(QObject *Sender = nullptr);

    QFrame *Shape1 = nullptr;
    QLabel *Feld1 = nullptr, *Feld2 = nullptr;
    QPushButton *JaButton = nullptr, *NeinButton = nullptr;
};

extern THotkeyDlg *HotkeyDlg;
extern TTastenDlg *TastenDlg;
extern TAboutBox *AboutBox;
extern TUpdateDlg *UpdateDlg;
extern TAssistentFenster *AssistentFenster;

// The version the about box and the version dialog show.
inline constexpr const char *kProgrammversion = "12.2";
