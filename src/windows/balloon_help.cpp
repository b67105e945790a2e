/*
 * Turns tooltips off for the whole application with one event filter on the application object,
 * whose existence is also the state that SprechblasenAus reads. SetzeSprechblasen changes that
 * state and tells the observers, while ZeigeSprechblasenschalter only brings the menu items and
 * buttons into line. A caller that wants both uses WendeSprechblasenEinstellungAn, which takes the
 * stored setting and is also handed out through the service table.
 */
#include "windows/balloon_help.h"

#include "shell/services.h"
#include "shell/settings_record.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module_switch.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QEvent>
#include <QPointer>

#include <vector>

namespace {

// Swallows the tooltip requests of every widget while balloon help is off.
class TSprechblasenfilter : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        // True ends delivery of the event; everything but tooltip requests passes on.
        return ereignis->type() == QEvent::ToolTip;
    }
};

// Becomes null by itself when the filter is deleted, here or with its parent qApp.
QPointer<TSprechblasenfilter> Filter;

struct TBeobachter
{
    QPointer<QObject> besitzer;
    std::function<void(bool)> melde;
};
std::vector<TBeobachter> &Beobachter()
{
    static std::vector<TBeobachter> liste;
    return liste;
}

} // namespace

void MeldeSprechblasenbeobachter(QObject *besitzer, std::function<void(bool an)> beobachter)
{
    Beobachter().push_back({besitzer, std::move(beobachter)});
}

void SetzeSprechblasen(bool aus)
{
    auto &liste = Beobachter();
    std::erase_if(liste, [](const TBeobachter &b) { return b.besitzer.isNull(); });
    // Walks a copy so that a callback may register observers; the owner is tested again because an
    // earlier callback may have deleted it.
    for (const TBeobachter &b : std::vector<TBeobachter>(liste))
        if (b.besitzer)
            b.melde(!aus);
    if (!qApp)
        return;
    // Repeating the current state changes no filter, though the observers above are told again.
    if (aus && !Filter) {
        Filter = new TSprechblasenfilter;
        Filter->setParent(qApp);
        qApp->installEventFilter(Filter);
    } else if (!aus && Filter) {
        qApp->removeEventFilter(Filter);
        delete Filter;
    }
}

bool SprechblasenAus()
{
    return !Filter.isNull();
}

void ZeigeSprechblasenschalter(bool aus)
{
    if (Form1) {
        for (QAction *punkt : {Form1->Sprechblasenhilfe1, Form1->Sprechblasenhilfe2})
            if (punkt)
                punkt->setChecked(!aus);
        if (Form1->BlasenButton)
            Form1->BlasenButton->setChecked(aus);
    }
    if (Graphik)
        for (QToolButton *knopf : {Graphik->BlasenButton, Graphik->Blasenbutton2})
            if (knopf)
                knopf->setChecked(aus);
}

void WendeSprechblasenEinstellungAn()
{
    const bool aus = Einstellungen.TippsAus;
    SetzeSprechblasen(aus);
    ZeigeSprechblasenschalter(aus);
}

void InstalliereDarstellungsdienste()
{
    Dienste().Graphik_Blasen = WendeSprechblasenEinstellungAn;
    Dienste().Graphik_vergroessere = [] { Vergroessere(Einstellungen.GrafikGross == 1); };
    // Form1 is tested at each call, so installing needs no main window.
    Dienste().buttonsanpassen = [] {
        if (Form1)
            Form1->buttonsanpassen();
    };
    Dienste().ZeigeHauptmenueleiste = ZeigeHauptmenueleiste;
    Dienste().SetzeModulbeschriftungen = SetzeModulbeschriftungen;
}
