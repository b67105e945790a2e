// What a user must never see among the shown children of a container: two controls on top of
// each other (unless one is a group box round the other), a button with neither caption nor
// picture, a caption wider than its control. Each finding is one line naming the controls.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <vector>

inline void PruefeGeschwister(QWidget *eltern, const QString &wo, QStringList &fehler)
{
    std::vector<QWidget *> gezeigt;
    for (QWidget *w : eltern->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(eltern) && !w->objectName().isEmpty() && !w->isWindow()
            && !w->objectName().startsWith(QLatin1String("qt_")) && !w->size().isEmpty())
            gezeigt.push_back(w);
    // A group box, or a drawn frame shape, round the other.
    const auto umrahmt = [](QWidget *a, QWidget *b) {
        const bool rahmen = qobject_cast<QGroupBox *>(a)
                            || qstrcmp(a->metaObject()->className(), "TFormShape") == 0;
        return rahmen && a->geometry().contains(b->geometry());
    };
    for (std::size_t i = 0; i < gezeigt.size(); ++i) {
        QWidget *a = gezeigt[i];
        for (std::size_t j = i + 1; j < gezeigt.size(); ++j) {
            QWidget *b = gezeigt[j];
            if (a->geometry().intersects(b->geometry()) && !umrahmt(a, b) && !umrahmt(b, a))
                fehler << wo + QStringLiteral(": ") + a->objectName() + QStringLiteral(" on ")
                              + b->objectName();
        }
        QString text;
        int rand = 0;
        if (auto *knopf = qobject_cast<QAbstractButton *>(a)) {
            const auto *werkzeug = qobject_cast<QToolButton *>(a);
            const bool pfeil = werkzeug && werkzeug->arrowType() != Qt::NoArrow;
            // A check box or radio button shows its indicator even without a caption.
            const bool anzeiger = qobject_cast<QCheckBox *>(a) || qobject_cast<QRadioButton *>(a);
            if (knopf->text().isEmpty() && knopf->icon().isNull() && !pfeil && !anzeiger)
                fehler << wo + QStringLiteral(": blank ") + a->objectName();
            text = knopf->text();
            text.remove(QLatin1Char('&'));
            if (qobject_cast<QPushButton *>(a))
                rand = a->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, a);
            else if (qobject_cast<QCheckBox *>(a))
                rand = a->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, a);
            else if (qobject_cast<QRadioButton *>(a))
                rand = a->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, a);
            if (!knopf->icon().isNull())
                text.clear();  // a picture with a caption beside it: the style lays it out
        } else if (auto *label = qobject_cast<QLabel *>(a)) {
            if (!label->wordWrap() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text()))
                text = label->text();
        } else if (auto *gruppe = qobject_cast<QGroupBox *>(a)) {
            text = gruppe->title();
            rand = 16;
        }
        if (!text.isEmpty() && a->fontMetrics().horizontalAdvance(text) + rand > a->width())
            fehler << wo + QStringLiteral(": text cut in ") + a->objectName() + QStringLiteral(" \"")
                          + text + QLatin1Char('"');
    }
}

// The same for every shown container below `wurzel`, `wurzel` included.
inline void PruefeFenster(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    PruefeGeschwister(wurzel, wo, fehler);
    // A tab bar's scroll buttons are its own business.
    for (QWidget *w : wurzel->findChildren<QWidget *>())
        if (!w->isWindow() && w->isVisibleTo(wurzel) && !w->children().isEmpty()
            && !qobject_cast<QTabBar *>(w))
            PruefeGeschwister(w, wo + QStringLiteral(" > ") + w->objectName(), fehler);
}
