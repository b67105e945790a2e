#include "stochastics/delete_question.h"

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
        auto *l = new QLabel(Sprachtext(eintrag), this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(16, y, 250, 18);
        return l;
    };
    Label1 = label("Label1", 12, 1662);
    Label3 = label("Label3", 30, 1663);
    Label2 = label("Label2", 56, 1664);
    Button1 = new QPushButton(Sprachtext(334), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(40, 90, 90, 26);
    OKBtn = new QPushButton(Sprachtext(332), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(150, 90, 90, 26);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    FrageDlg = this;
    connect(this, &QObject::destroyed, [] { FrageDlg = nullptr; });
}

void TFrageDlg::Button1Click()
{
    antwort = true;
    accept();
}

void TFrageDlg::OKBtnClick()
{
    antwort = false;
    reject();
}

TFrageDlg &GibFrageDlg()
{
    if (!FrageDlg) {
        new TFrageDlg(Form1);
        MeldeFormularAn(QStringLiteral("FrageDlg"), FrageDlg);
    }
    return *FrageDlg;
}
