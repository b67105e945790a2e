/*
 * Shows messages through one replaceable display function, falling back to real boxes while that
 * function is empty, and remembers which occasions were already reported.
 */
#include "shell/info_message.h"

#include "shell/shell_routines.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSet>

namespace {

std::function<void(const QString &, const QString &)> &Anzeige()
{
    static std::function<void(const QString &, const QString &)> anzeige;
    return anzeige;
}

QSet<QString> &GezeigteAnlaesse()
{
    static QSet<QString> gezeigt;
    return gezeigt;
}

} // namespace

void MeldeInfo(const QString &caption, const QString &text)
{
    if (Anzeige()) {
        Anzeige()(caption, text);
        return;
    }
    ZeigeInfo(caption, text);
}

void MeldeNachricht(const QString &text)
{
    if (Anzeige()) {
        Anzeige()(QCoreApplication::applicationName(), text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

// The occasion alone is the key: a second call with the same `anlass` but another text stays
// silent.
void MeldeInfoEinmal(const QString &anlass, const QString &caption, const QString &text)
{
    if (GezeigteAnlaesse().contains(anlass))
        return;
    // Recorded before the box opens, so a repeat raised while it is still open is already
    // suppressed.
    GezeigteAnlaesse().insert(anlass);
    MeldeInfo(caption, text);
}

void SetzeInfoAnzeige(std::function<void(const QString &, const QString &)> anzeige)
{
    Anzeige() = std::move(anzeige);
    GezeigteAnlaesse().clear();
}
