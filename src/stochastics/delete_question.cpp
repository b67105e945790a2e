/*
 * Builds the modal delete question on first use, keeps it in FrageDlg for later calls and leaves
 * the user's choice in antwort.
 */
#include "stochastics/delete_question.h"

#include "platform/control_kit.h"
#include "shell/program_start.h"
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QLabel>
#include <QPushButton>

TFrageDlg *FrageDlg = nullptr;

TFrageDlg::TFrageDlg(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("FrageDlg"));
    setWindowTitle(Sprachtext(1644));
    setModal(true);
    resize(280, 130);
    auto label = [this](const char *name, int y, int eintrag) {
        auto *l = NeuesElement<QLabel>(this, QLatin1String(name), QRect(16, y, 250, 18), Sprachtext(eintrag));
        return l;
    };
    Label1 = label("Label1", 12, 1662);
    Label3 = label("Label3", 30, 1663);
    Label2 = label("Label2", 56, 1664);
    Button1 = NeuesElement<QPushButton>(this, QStringLiteral("Button1"), QRect(40, 90, 90, 26), Sprachtext(334));
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(150, 90, 90, 26), Sprachtext(332));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    FrageDlg = this;
    // Clears the global when the dialog is destroyed, for instance along with its parent, so that
    // GibFrageDlg builds a new one instead of returning a dangling reference.
    connect(this, &QObject::destroyed, [] { FrageDlg = nullptr; });
}

// The confirming button: records the answer yes and closes the question.
void TFrageDlg::Button1Click()
{
    antwort = true;
    accept();
}

// Despite its name, OKBtn is the refusing button.
void TFrageDlg::OKBtnClick()
{
    antwort = false;
    reject();
}

TFrageDlg &GibFrageDlg()
{
    if (!FrageDlg) {
        // The constructor stores itself in FrageDlg, so the pointer is not lost; Form1 owns the
        // dialog as its parent.
        new TFrageDlg(Form1);
        MeldeFormularAn(QStringLiteral("FrageDlg"), FrageDlg);
    }
    return *FrageDlg;
}
