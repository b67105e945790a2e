#include "shell/start_state.h"

#include "document/document_names.h"

#include <QPointer>
#include <QWidget>

#include <vector>

bool StartAbgeschlossen = false;
QString Startdatei;
bool WineModus = false;
int DockKorrekturX = 0, DockKorrekturY = 0, DockKorrekturH = 0;
int Rahmenzugabe = 0;
bool SplashBeendet = false;

namespace {

struct TAngemeldet
{
    QString name;
    QPointer<QWidget> form;
};
std::vector<TAngemeldet> &Angemeldete()
{
    static std::vector<TAngemeldet> liste;
    return liste;
}

} // namespace

QWidget *GibFormular(const QString &name)
{
    for (const TAngemeldet &eintrag : Angemeldete())
        if (eintrag.name == name)
            return eintrag.form;
    return nullptr;
}

void MeldeFormularAn(const QString &name, QWidget *form)
{
    for (TAngemeldet &eintrag : Angemeldete())
        if (eintrag.name == name) {
            eintrag.form = form;
            return;
        }
    Angemeldete().push_back({name, form});
}

void GibFormulareFrei()
{
    std::vector<TAngemeldet> &liste = Angemeldete();
    while (!liste.empty()) {
        QPointer<QWidget> form = liste.back().form;
        liste.pop_back();
        delete form.data();
    }
}

QString GibStartdatei(const QStringList &argumente)
{
    if (argumente.isEmpty())
        return {};
    const QString pfad = argumente.size() == 1 ? argumente.first() : argumente.join(QLatin1Char(' '));
    if (pfad.isEmpty())
        return {};
    if (GibDokumentLeser(pfad) == TDokumentLeser::Keiner)
        return {};
    return pfad;
}
