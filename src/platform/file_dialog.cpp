#include "platform/file_dialog.h"

#include "platform/box_owner.h"
#include "platform/core/dialog_folder.h"
#include "platform/window_frame.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

QString ZeigeDateidialog(QWidget *frager, QFileDialog::AcceptMode modus, const QString &vorgabe,
                         const QString &filter, const QString &dokument)
{
    QWidget *besitzer = GibFragendesFenster(frager);
    QFileDialog dialog(besitzer, QString(), GibDialogvorgabe(vorgabe, dokument), filter);
    // The dialog of the toolkit itself: a window of the program, which the box rule keeps above
    // the windows that stay on top (a desktop's own dialog is out of its reach).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(modus);
    if (modus == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    ZentriereDialog(&dialog, besitzer ? besitzer : frager);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString datei = dialog.selectedFiles().constFirst();
    MerkeDialogordner(datei);
    return datei;
}

} // namespace

QString WaehleDateiZumOeffnen(QWidget *frager, const QString &filter, const QString &dokument)
{
    return ZeigeDateidialog(frager, QFileDialog::AcceptOpen, QString(), filter, dokument);
}

QString WaehleDateiZumSpeichern(QWidget *frager, const QString &vorgabe, const QString &filter,
                                const QString &dokument)
{
    return ZeigeDateidialog(frager, QFileDialog::AcceptSave, vorgabe, filter, dokument);
}

void ZentriereDialog(QDialog *dialog, const QWidget *frager)
{
    const QScreen *bildschirm = frager ? frager->window()->screen() : nullptr;
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    dialog->ensurePolished();
    const QSize groesse = dialog->sizeHint().expandedTo(dialog->minimumSize()).boundedTo(flaeche.size());
    dialog->resize(groesse);
    // By its frame, and kept there while the window manager frames it, as every centred window.
    ZentriereRahmen(dialog, flaeche);
}
