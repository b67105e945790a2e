/*
 * An application-wide event filter gives framed line edits an opaque background whenever they are
 * polished or their style changes.
 */
#include "platform/opaque_edits.h"

#include "platform/window_filter.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace {

class TOpakeTextfelder : public TAnwendungsfilter
{
public:
    using TAnwendungsfilter::TAnwendungsfilter;

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        // A style sheet given later polishes the edit anew, and takes the filling back.
        if (ereignis->type() == QEvent::Polish || ereignis->type() == QEvent::StyleChange)
            if (auto *edit = qobject_cast<QLineEdit *>(ziel); edit && edit->hasFrame()) {
                edit->setBackgroundRole(QPalette::Window);
                edit->setAutoFillBackground(true);
            }
        // The event is only observed; the edit must still receive it to finish its own styling.
        return false;
    }
};

TOpakeTextfelder *regel = nullptr;

} // namespace

void InstalliereOpakeTextfelder()
{
    // Without an application object nothing is created, so a later call can still install the
    // rule.
    if (!regel && qApp)
        regel = new TOpakeTextfelder(qApp);
}
