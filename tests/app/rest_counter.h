// What a program at rest still does, counted by an application-wide event filter: a timer's
// tick, a queued call, a layout asked for, a font, a size or a place changed, and a paint, each by
// its kind and the object it reaches. A program that waits for the user may blink a caret (the
// caret's timer and the repaint of its edit), counted apart; the test's own timers are passed
// over. Counting what the program does, not the processor it takes, keeps the check true on a
// loaded machine.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

class TUnruhezaehler : public QObject
{
public:
    TUnruhezaehler() { qApp->installEventFilter(this); }
    ~TUnruhezaehler() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        const QEvent::Type art = e->type();
        if (std::find(uebergangen.begin(), uebergangen.end(), objekt) != uebergangen.end())
            return false;
        if (art != QEvent::LayoutRequest && art != QEvent::Paint && art != QEvent::FontChange && art != QEvent::Resize
            && art != QEvent::Move && art != QEvent::Timer && art != QEvent::MetaCall)
            return false;
        ++gesamt;
        const bool blinken = art == QEvent::Timer ? Blinkt(objekt) : art == QEvent::Paint && qobject_cast<QLineEdit *>(objekt);
        if (art == QEvent::Timer && objekt->inherits("QWidgetLineControl"))
            ++caret;
        if (art != QEvent::Paint && !blinken)
            ++umbau;
        if (!blinken)
            ++unruhe;
        if (objekt->isWidgetType() || art == QEvent::Timer || art == QEvent::MetaCall)
            ++je[Art(art) + QLatin1Char(' ') + Name(objekt)
                 + (objekt->parent() ? QStringLiteral(" in ") + Name(objekt->parent()) : QString())];
        return false;
    }

    void Leere()
    {
        gesamt = umbau = unruhe = caret = 0;
        je.clear();
    }

    // The test's own timer or receiver: its events are not the program's.
    void Uebergehe(const QObject *o) { uebergangen.push_back(o); }

    // The most frequent events, most first.
    QString Befund() const
    {
        QList<QPair<int, QString>> liste;
        for (auto it = je.cbegin(); it != je.cend(); ++it)
            liste << qMakePair(it.value(), it.key());
        std::sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList teile;
        for (qsizetype i = 0; i < std::min<qsizetype>(12, liste.size()); ++i)
            teile << QStringLiteral("%1 x %2").arg(liste[i].first).arg(liste[i].second);
        return teile.join(QStringLiteral(", "));
    }

    int gesamt = 0;
    // Layouts, fonts, sizes, places, timers (but a caret's) and queued calls: what a settled
    // program no longer changes or waits for.
    int umbau = 0;
    // All of that and every paint but a caret's: what a program at rest does not do.
    int unruhe = 0;
    // The ticks of carets' timers: a blinking caret wakes the program twice in its blinking
    // time (QStyleHints::cursorFlashTime).
    int caret = 0;

private:
    // The timers of a program at rest: a caret's blinking, a cache's, and the waits of the test
    // itself.
    static bool Blinkt(const QObject *o)
    {
        return o->inherits("QWidgetLineControl") || o->inherits("QSingleShotTimer") || o->inherits("QPMCache");
    }
    static QString Name(const QObject *o)
    {
        return o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName();
    }
    static QString Art(QEvent::Type art)
    {
        switch (art) {
        case QEvent::LayoutRequest: return QStringLiteral("layout");
        case QEvent::Paint: return QStringLiteral("paint");
        case QEvent::FontChange: return QStringLiteral("font");
        case QEvent::Resize: return QStringLiteral("resize");
        case QEvent::Move: return QStringLiteral("move");
        case QEvent::MetaCall: return QStringLiteral("queued call");
        default: return QStringLiteral("timer");
        }
    }
    std::vector<const QObject *> uebergangen;
    QMap<QString, int> je;
};
