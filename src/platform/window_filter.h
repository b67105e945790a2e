// An event filter that reads a window: a layout follower or a mouse handler installed on
// controls of a window (or beside it) that reads the window's members. Deleting a window
// deletes its controls, and they get events (hide, move, resize) while the window is no more
// than a plain widget: such a filter is never called from the moment the window's destructor
// has run, and it never outlives the window (it belongs to it, or to one of its controls).
// The program's end takes every such filter off before it deletes the first window
// (`GibFormulareFrei`).
#pragma once

#include <QObject>
#include <QPointer>

#include <typeinfo>

class QEvent;
class QWidget;

class TFensterfilter : public QObject
{
public:
    // A filter that reads `fenster`, owned by `eltern` (the window itself when none is given);
    // made once the window's class is under construction (in its constructor or later).
    explicit TFensterfilter(QWidget *fenster, QObject *eltern = nullptr);
    ~TFensterfilter() override;

    // Installs the filter on `objekt`.
    void Beobachte(QObject *objekt);
    // Takes the filter off every object it watches: it is never called again.
    void Loese();
    bool Liest(const QObject *fenster) const { return fenster_ == fenster; }

protected:
    // The filter proper; called only while the window is whole.
    virtual bool Filtere(QObject *objekt, QEvent *ereignis) = 0;

private:
    bool eventFilter(QObject *objekt, QEvent *ereignis) final;
    bool FensterGanz() const;

    QPointer<QObject> fenster_;
    const std::type_info *art_;
    QList<QPointer<QObject>> beobachtet_;
};

// Takes every window filter of `fenster` off the objects it watches; a window's controls get
// events while it is deleted, so the program's end calls this for every window before it
// deletes the first.
void LoeseFensterfilter(const QWidget *fenster);

// The calls that reached a window filter after its window's destructor had run (each refused):
// none where every window's filters are taken off before the window goes.
int AufrufeNachFensterende();
// The window filters there are: none once every window is gone.
int Fensterfilteranzahl();

// A rule that sees the events of every object of the program: installed on the application
// while it lives (owned by `eltern`), taken off again when it goes.
class TAnwendungsfilter : public QObject
{
public:
    explicit TAnwendungsfilter(QObject *eltern);
    ~TAnwendungsfilter() override;
};
