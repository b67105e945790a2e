/*
 * Installs a focus filter that sends the caret of an untouched equation to its end unless a click,
 * Tab or another excluded reason brought the focus.
 */
#include "windows/equation_caret.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class TGleichungsmarke : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (e->type() != QEvent::FocusIn)
            return false;
        // A click places the caret itself; Tab selects the whole text.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(e)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::OtherFocusReason)
            return false;
        auto *gleichung = static_cast<QLineEdit *>(objekt);
        if (!gleichung->isModified() && !gleichung->hasSelectedText() && gleichung->cursorPosition() == 0)
            gleichung->end(false);
        // False passes the event on, so the line edit still does its own focus handling.
        return false;
    }
};

} // namespace

void SchreibtHintenWeiter(QLineEdit *gleichung)
{
    // The edit owns its filter, which therefore goes when the edit does.
    if (gleichung)
        gleichung->installEventFilter(new TGleichungsmarke(gleichung));
}
