#include "windows/total_reset.h"

#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

QString GibBenutzerordner()
{
    const QString basis = GibSpezialordner(CSIDL_APPDATA);
    if (basis.isEmpty())
        return {};
    return basis + QStringLiteral("/schulmathe");
}

bool LoescheBenutzerdateien()
{
    for (const char *name : {"schulmathe70.dat", "schulmathe70b.dat", "schulmathe80.dat"}) {
        const QString ordner = GibBenutzerordner();
        if (ordner.isEmpty() || !QDir().mkpath(ordner))
            return false;
        const QString datei = ordner + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(datei))
            QFile::remove(datei);
    }
    return true;
}

void TGraphik::otalresetundbeenden1Click(QObject *)
{
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Schulmathe 12"),
                      QStringLiteral("Sollen alle Einstellungen auf den Installationszustand "
                                     "zurückgesetzt werden?"),
                      QMessageBox::NoButton, this);
    QPushButton *ja = frage.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    frage.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    FuehreTotalresetAus();
}

bool TGraphik::FuehreTotalresetAus()
{
    if (Form1)
        Form1->ProStart->setChecked(false);
    if (!LoescheBenutzerdateien())
        return false;
    if (Form1)
        Form1->close();
    return true;
}
