/*
 * Centres windows each time they open and fits message boxes of fixed layout to their texts. An
 * event filter, held by the window as a child object, does the centring: when the program shows
 * the window, it runs the window's own show handling first and then places the frame in the work
 * area. The fitting keeps the room it has added in a property of the dialog, and it has to run
 * before the show so that the centring sees the final size.
 */
#include "shell/small_dialog.h"

#include "shell/start_state.h"
#include "shell/shell_routines.h"
#include "platform/window_frame.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>

void TKleinerDialog::FormShow(QObject *)
{
    if (WineModus)
        SetzeVordergrund(this, true);
}

TKleinerDialog::TKleinerDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    OeffneMittig(this);
}

void TKleinerDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow(this);
}

void ZentriereAufBildschirm(QWidget *dialog)
{
    // The owner decides which screen is used, so the dialog opens on the owner's monitor; without
    // an owner its own screen counts.
    if (dialog)
        ZentriereRahmen(dialog, GibArbeitsflaeche(dialog->parentWidget() ? dialog->parentWidget() : dialog));
}

namespace {

// Lets the window's own show run first (it may size the window to its texts), then centres it:
// all before the window is mapped.
class TMittigOeffnen : public QObject
{
public:
    explicit TMittigOeffnen(QWidget *fenster) : QObject(fenster)
    {
        setObjectName(QStringLiteral("OeffneMittig"));
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        // Spontaneous show events come from the window system, for instance on restoring, and must
        // not undo a place the user chose.
        if (ziel != parent() || ereignis->type() != QEvent::Show || ereignis->spontaneous())
            return false;
        auto *fenster = static_cast<QWidget *>(ziel);
        // QWidget::event is protected, so the call goes through QObject; virtual dispatch still
        // reaches the window's override. Returning true below keeps Qt from delivering the event a
        // second time.
        static_cast<QObject *>(fenster)->event(ereignis);
        ZentriereAufBildschirm(fenster);
        return true;
    }
};

} // namespace

void OeffneMittig(QWidget *fenster)
{
    // The filter's object name marks the window, so a repeated call adds no second filter.
    if (fenster && !fenster->findChild<QObject *>(QStringLiteral("OeffneMittig"), Qt::FindDirectChildrenOnly))
        new TMittigOeffnen(fenster);
}

void PasseAnTexteAn(QWidget *dialog, const QList<QLabel *> &texte)
{
    if (!dialog || texte.isEmpty())
        return;
    // The room added for the texts the last time, which the sizes below still hold.
    const QSize zugabe = dialog->property("textzugabe").toSize();
    int breiter = 0;
    for (QLabel *text : texte)
        if (!text->wordWrap() && !text->text().isEmpty()) {
            int breite = 0;
            for (const QString &zeile : text->text().split(QLatin1Char('\n')))
                breite = std::max(breite, text->fontMetrics().horizontalAdvance(zeile));
            // Taking off the earlier addition gives the layout width: a label 250 wide with 50
            // added counts as 200, so a lone text of 146 pixels needs 146 + 4 - 200 = -50, breiter
            // stays 0 and dx becomes -50.
            breiter = std::max(breiter, breite + 4 - (text->width() - zugabe.width()));
        }
    int hoeher = 0;
    for (QLabel *text : texte)
        if (text->wordWrap() && !text->text().isEmpty())
            hoeher = std::max(hoeher, text->heightForWidth(text->width() - zugabe.width() + breiter)
                                          - (text->height() - zugabe.height()));
    const QSize neu(std::max(breiter, 0), std::max(hoeher, 0));
    const int dx = neu.width() - zugabe.width();
    const int dy = neu.height() - zugabe.height();
    if (dx == 0 && dy == 0)
        return;
    // What lies right of or below the texts moves; what spans them (a frame) grows.
    int rechts = 0, unten = 0;
    for (QLabel *text : texte) {
        rechts = std::max(rechts, text->geometry().right());
        if (text->wordWrap())
            unten = std::max(unten, text->geometry().bottom());
    }
    // Direct children share the coordinates of the edges measured above, so the texts have to be
    // direct children of the dialog too.
    for (QWidget *w : dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        QRect r = w->geometry();
        auto *label = qobject_cast<QLabel *>(w);
        if (label && texte.contains(label)) {
            r.setWidth(r.width() + dx);
            if (label->wordWrap())
                r.setHeight(r.height() + dy);
        } else {
            if (r.left() > rechts)
                r.translate(dx, 0);
            else if (r.right() >= rechts)
                r.setWidth(r.width() + dx);
            if (r.top() > unten)
                r.translate(0, dy);
            else if (r.bottom() >= unten && unten > 0)
                r.setHeight(r.height() + dy);
        }
        w->setGeometry(r);
    }
    const QSize groesse = dialog->size() + QSize(dx, dy);
    // resize() cannot leave equal minimum and maximum sizes, so a fixed dialog gets new limits
    // instead.
    if (dialog->minimumSize() == dialog->maximumSize())
        dialog->setFixedSize(groesse);
    else
        dialog->resize(groesse);
    dialog->setProperty("textzugabe", neu);
}
