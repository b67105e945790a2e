#include "platform/window_filter.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<TFensterfilter *> &Filterliste()
{
    static std::vector<TFensterfilter *> liste;
    return liste;
}

int g_aufrufeNachEnde = 0;

} // namespace

TFensterfilter::TFensterfilter(QWidget *fenster, QObject *eltern)
    : QObject(eltern ? eltern : fenster), fenster_(fenster), art_(&typeid(*fenster))
{
    Filterliste().push_back(this);
}

TFensterfilter::~TFensterfilter()
{
    auto &liste = Filterliste();
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void TFensterfilter::Beobachte(QObject *objekt)
{
    if (!objekt)
        return;
    objekt->installEventFilter(this);
    beobachtet_.append(objekt);
}

void TFensterfilter::Loese()
{
    for (const QPointer<QObject> &objekt : std::as_const(beobachtet_))
        if (objekt)
            objekt->removeEventFilter(this);
    beobachtet_.clear();
}

// The window is whole while it is still of the class it was made as: once its destructor has
// run, it is of the class of the destructor running (QWidget, then QObject), and once its
// QObject part is gone the guard is empty.
bool TFensterfilter::FensterGanz() const
{
    const QObject *fenster = fenster_.data();
    return fenster && typeid(*fenster) == *art_;
}

bool TFensterfilter::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (!FensterGanz()) {
        ++g_aufrufeNachEnde;
        Loese();
        return false;
    }
    return Filtere(objekt, ereignis);
}

void LoeseFensterfilter(const QWidget *fenster)
{
    for (TFensterfilter *filter : Filterliste())
        if (filter->Liest(fenster))
            filter->Loese();
}

int AufrufeNachFensterende()
{
    return g_aufrufeNachEnde;
}

int Fensterfilteranzahl()
{
    return int(Filterliste().size());
}

TAnwendungsfilter::TAnwendungsfilter(QObject *eltern) : QObject(eltern)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

TAnwendungsfilter::~TAnwendungsfilter()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}
