#include "shell/information_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TInformationDlg *InformationDlg = nullptr;

TInformationDlg::TInformationDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InformationDlg"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(260);
    layout->addWidget(Label1);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}
