// What a user must never see among the shown children of a container: two controls on top of
// each other (unless one is a group box round the other), a button with neither caption nor
// picture, a caption wider than its control (a button's caption of several lines also higher),
// a text wider than the field of the combo box, spin box or read-only edit that shows it. Each
// finding is one line naming the controls.
#pragma once

#include "platform/text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <vector>

// Controls that lie on each other on purpose, each with the rule that puts them there: one of
// the two shows only while the other does not matter, or one is drawn on the other.
// b null: a control kept outside its window on purpose.
struct TAbsichtlicheLage
{
    const char *a, *b;
    const char *regel;
};
inline const std::vector<TAbsichtlicheLage> &GibAbsichtlicheLagen()
{
    static const std::vector<TAbsichtlicheLage> lagen = {
        // The polyline corner panel and the touch panel lie on the drawing's upper edge, above it.
        {"PanelStreckenzug", "PaintBox1", "the corner buttons stand in the drawing's upper right corner"},
        {"PanelTouch", "PaintBox1", "the touch panel hangs over the drawing's upper edge"},
        // Term edits share their border pixel with the coordinate edits beside them.
        {"Edit3", "Edit9", "the term edit's right border is the next edit's left one"},
        {"Edit8", "Edit3", "the term edit's left border is the vector edit's right one"},
        // The vector arrow stands over the letter it names, with its dot.
        {"Label9", "Label10", "the arrow of a vector name carries its dot"},
        {"Label9", "Label11", "the arrow of a vector name stands over its letter"},
        // Outside its window on purpose (no second control).
        {"Editf", nullptr, "the third-parameter window's focus catcher stays out of sight"},
    };
    return lagen;
}
inline bool IstAbsichtlicheLage(const QWidget *a, const QWidget *b)
{
    for (const TAbsichtlicheLage &l : GibAbsichtlicheLagen())
        if (!l.b)
            continue;
        else if ((a->objectName() == QLatin1String(l.a) && b->objectName() == QLatin1String(l.b))
            || (a->objectName() == QLatin1String(l.b) && b->objectName() == QLatin1String(l.a)))
            return true;
    return false;
}

// Whether `w` is a control kept outside its window on purpose.
inline bool IstAbsichtlichDraussen(const QWidget *w)
{
    for (const TAbsichtlicheLage &l : GibAbsichtlicheLagen())
        if (!l.b && w->objectName() == QLatin1String(l.a))
            return true;
    return false;
}

// Whether `oben` is a page drawn over `unten`: a sibling with its own background, stacked above
// it and covering it wholly, so that nothing of `unten` shows (the axis box's pages are such
// frames over the box's own controls).
inline bool Verdeckt(const QWidget *unten, const QWidget *oben)
{
    if (!oben->autoFillBackground() || oben->parentWidget() != unten->parentWidget()
        || !oben->geometry().contains(unten->geometry()))
        return false;
    const QObjectList &kinder = unten->parentWidget()->children();
    return kinder.indexOf(const_cast<QWidget *>(oben)) > kinder.indexOf(const_cast<QWidget *>(unten));
}

// Whether nothing of `w` shows in `wurzel` because a page drawn over it, or over one of its
// containers, covers it.
inline bool IstVerdeckt(const QWidget *w, const QWidget *wurzel)
{
    for (const QWidget *a = w; a && a != wurzel && a->parentWidget(); a = a->parentWidget())
        for (const QObject *o : a->parentWidget()->children())
            if (o->isWidgetType() && o != a && static_cast<const QWidget *>(o)->isVisibleTo(wurzel)
                && Verdeckt(a, static_cast<const QWidget *>(o)))
                return true;
    return false;
}

// A table that cannot be scrolled shows every cell whole: each text within its column, each
// row as high as its font, all rows and columns inside the table.
inline void PruefeZellen(QTableWidget *tabelle, const QString &wo, QStringList &fehler)
{
    if (tabelle->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
        || tabelle->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return;
    const QRect sicht = tabelle->viewport()->rect();
    for (int z = 0; z < tabelle->rowCount(); ++z)
        for (int s = 0; s < tabelle->columnCount(); ++s) {
            const QTableWidgetItem *zelle = tabelle->item(z, s);
            if (!zelle || zelle->text().trimmed().isEmpty())
                continue;
            const QFont schrift = zelle->data(Qt::FontRole).isValid() ? zelle->font() : tabelle->font();
            const QFontMetrics masse(schrift);
            const QRect r = tabelle->visualRect(tabelle->model()->index(z, s));
            const QString wo2 = wo + QStringLiteral(": cell %1,%2 \"").arg(z).arg(s) + zelle->text()
                                + QStringLiteral("\" of ") + tabelle->objectName();
            if (!sicht.contains(r))
                fehler << wo2 + QStringLiteral(" outside the table");
            else if (masse.horizontalAdvance(zelle->text().trimmed()) + 2 > r.width()
                     || masse.ascent() + masse.descent() > r.height())
                fehler << wo2 + QStringLiteral(" cut");
        }
}

// A read-only memo that offers no scroll bar shows all of its text: its document fits the
// viewport (a last line cut at the memo's foot is a line the user never reads).
inline void PruefeMemo(QAbstractScrollArea *memo, const QString &wo, QStringList &fehler)
{
    const auto *schlicht = qobject_cast<QPlainTextEdit *>(memo);
    const auto *reich = qobject_cast<QTextEdit *>(memo);
    if (!(schlicht && schlicht->isReadOnly()) && !(reich && reich->isReadOnly()))
        return;
    const QString was = wo + QStringLiteral(": text cut in memo ") + memo->objectName();
    if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && memo->verticalScrollBar()->maximum() > 0)
        fehler << was + QStringLiteral(" (%1 more lines or pixels below)").arg(memo->verticalScrollBar()->maximum());
    if (memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && memo->horizontalScrollBar()->maximum() > 0)
        fehler << was + QStringLiteral(" (%1 pixels to the right)").arg(memo->horizontalScrollBar()->maximum());
}


// The text a shown edit, combo box or spin box shows and the width it has for it, or an empty
// text: a combo's field without frame, arrow and item picture; a spin box's field without its
// arrows; a read-only edit's contents (an edit the user types in scrolls its number, and a long
// number shows its start on purpose).
inline std::pair<QString, int> GibFeldtext(const QWidget *w)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        if (const QLineEdit *edit = combo->lineEdit())
            return {edit->text(), GibTextfeldbreite(edit)};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.subControls = QStyle::SC_All;
        int breite = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            breite -= combo->iconSize().width() + 4;
        // The label is drawn a pixel in from either side of the field.
        return {combo->currentText(), breite - 2};
    }
    if (const auto *zahl = qobject_cast<const QAbstractSpinBox *>(w)) {
        const QLineEdit *edit = zahl->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        return edit ? std::pair{edit->text(), GibTextfeldbreite(edit)} : std::pair{QString(), 0};
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && edit->isReadOnly()
        && edit->echoMode() == QLineEdit::Normal)
        return {edit->text(), GibTextfeldbreite(edit)};
    return {};
}

inline void PruefeGeschwister(QWidget *eltern, const QString &wo, QStringList &fehler)
{
    std::vector<QWidget *> gezeigt;
    for (QWidget *w : eltern->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(eltern) && !w->objectName().isEmpty() && !w->isWindow()
            && !w->objectName().startsWith(QLatin1String("qt_")) && !w->size().isEmpty()
            && !IstVerdeckt(w, eltern))
            gezeigt.push_back(w);
    // A group box, a drawn frame shape or a plain frame (a box or panel drawn behind the
    // contents) round the other.
    const auto umrahmt = [](QWidget *a, QWidget *b) {
        const bool rahmen = qobject_cast<QGroupBox *>(a)
                            || qstrcmp(a->metaObject()->className(), "TFormShape") == 0
                            || qstrcmp(a->metaObject()->className(), "QFrame") == 0;
        return rahmen && a->geometry().contains(b->geometry());
    };
    for (std::size_t i = 0; i < gezeigt.size(); ++i) {
        QWidget *a = gezeigt[i];
        for (std::size_t j = i + 1; j < gezeigt.size(); ++j) {
            QWidget *b = gezeigt[j];
            const bool formen = qstrcmp(a->metaObject()->className(), "TFormShape") == 0
                                && qstrcmp(b->metaObject()->className(), "TFormShape") == 0;
            if (a->geometry().intersects(b->geometry()) && !umrahmt(a, b) && !umrahmt(b, a) && !formen
                && !IstAbsichtlicheLage(a, b))
                fehler << wo + QStringLiteral(": ") + a->objectName() + QStringLiteral(" on ")
                              + b->objectName() + QStringLiteral(" (%1,%2 %3x%4 / %5,%6 %7x%8)")
                                                       .arg(a->x()).arg(a->y()).arg(a->width()).arg(a->height())
                                                       .arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height());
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
            if (!knopf->icon().isNull()) {
                // A picture alone, or a caption beside it that needs the picture's room too.
                const bool nurBild = werkzeug && werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly;
                const bool darunter = werkzeug && werkzeug->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
                if (nurBild)
                    text.clear();
                else if (!darunter)
                    rand += knopf->iconSize().width() + 4;
            }
        } else if (auto *label = qobject_cast<QLabel *>(a)) {
            if (!label->wordWrap() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text()))
                text = label->text();
            // A glyph's ink may reach to the end of its advance: a caption as wide as its label
            // touches a control that starts where the label ends, and its last letter looks cut.
            for (QWidget *b : gezeigt)
                if (b != a && b->x() == a->geometry().right() + 1 && b->y() <= a->geometry().bottom()
                    && b->geometry().bottom() >= a->y())
                    rand = 1;
        } else if (auto *gruppe = qobject_cast<QGroupBox *>(a)) {
            text = gruppe->title();
            rand = 16;
        } else if (auto *tabelle = qobject_cast<QTableWidget *>(a)) {
            PruefeZellen(tabelle, wo, fehler);
        } else if (auto *memo = qobject_cast<QAbstractScrollArea *>(a);
                   memo && (qobject_cast<QPlainTextEdit *>(a) || qobject_cast<QTextEdit *>(a))) {
            PruefeMemo(memo, wo, fehler);
        } else if (const auto [feldtext, feldbreite] = GibFeldtext(a); !feldtext.trimmed().isEmpty()) {
            // The text within the field the control shows it in.
            if (const int noetig = a->fontMetrics().horizontalAdvance(feldtext.trimmed()); noetig > feldbreite)
                fehler << wo + QStringLiteral(": text cut in ") + a->objectName() + QStringLiteral(" \"")
                              + feldtext + QStringLiteral("\" (%1 of %2 pixels) ").arg(feldbreite).arg(noetig);
        }
        int breite = 0;
        // Blanks at a line's end take room but show nothing.
        for (QString zeile : text.split(QLatin1Char('\n'))) {
            while (zeile.endsWith(QLatin1Char(' ')))
                zeile.chop(1);
            breite = std::max(breite, a->fontMetrics().horizontalAdvance(zeile));
        }
        // A caption of several lines on a button needs their spacing in height too.
        if (const qsizetype zeilen = text.count(QLatin1Char('\n')) + 1;
            zeilen > 1 && qobject_cast<QAbstractButton *>(a) && zeilen * a->fontMetrics().lineSpacing() > a->height())
            fehler << wo + QStringLiteral(": text cut in ") + a->objectName() + QStringLiteral(" \"") + text
                          + QStringLiteral("\" (%1 lines of %2 in %3 high)").arg(zeilen).arg(a->fontMetrics().lineSpacing()).arg(a->height());
        if (!text.isEmpty() && breite + rand > a->width())
            fehler << wo + QStringLiteral(": text cut in ") + a->objectName() + QStringLiteral(" \"")
                          + text + QStringLiteral("\" (%1 + %2 in %3 at %4,%5)").arg(breite).arg(rand).arg(a->width()).arg(a->x()).arg(a->y());
    }
}

// Shown controls of different containers that lie on each other on the screen: only controls
// that hold no shown control themselves count, so a frame round its contents is no finding.
inline void PruefeBlaetter(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    struct TBlatt
    {
        QWidget *w;
        QRect r;
    };
    std::vector<TBlatt> blaetter;
    for (QWidget *w : wurzel->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(wurzel) || w->objectName().isEmpty()
            || w->objectName().startsWith(QLatin1String("qt_")) || w->size().isEmpty()
            || IstVerdeckt(w, wurzel))
            continue;
        bool behaelter = false;
        // A page that scrolls its contents holds them in a scroll area of no name.
        for (QWidget *k : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            behaelter |= k->isVisibleTo(w)
                         && ((!k->objectName().isEmpty() && !k->objectName().startsWith(QLatin1String("qt_")))
                             || qobject_cast<QAbstractScrollArea *>(k));
        // Group boxes are frames; a tab bar (with its scroll buttons) may reach over the pages
        // it switches.
        if (behaelter || qobject_cast<QGroupBox *>(w) || qobject_cast<QTabBar *>(w)
            || qstrcmp(w->metaObject()->className(), "QFrame") == 0
            || qobject_cast<QTabWidget *>(w) || qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        // Clipped by its containers: what the user can see of it.
        QRect r(w->mapTo(wurzel, QPoint(0, 0)), w->size());
        for (QWidget *e = w->parentWidget(); e && e != wurzel; e = e->parentWidget())
            r &= QRect(e->mapTo(wurzel, QPoint(0, 0)), e->size());
        if (!r.isEmpty())
            blaetter.push_back({w, r});
    }
    for (std::size_t i = 0; i < blaetter.size(); ++i)
        for (std::size_t j = i + 1; j < blaetter.size(); ++j) {
            QWidget *a = blaetter[i].w, *b = blaetter[j].w;
            if (a->parentWidget() == b->parentWidget())
                continue;  // siblings: PruefeGeschwister
            if (blaetter[i].r.intersects(blaetter[j].r) && !IstAbsichtlicheLage(a, b))
                fehler << wo + QStringLiteral(": ") + a->objectName() + QStringLiteral(" on ")
                              + b->objectName() + QStringLiteral(" (other containers)");
        }
}

// Every shown tab of a shown tab strip shows its whole caption, from side to side and down to
// the strip's foot, and lies within the strip and within what its boxes show of it: a strip
// that shows its scroll arrows hides a tab.
inline void PruefeReiter(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    for (QTabBar *leiste : wurzel->findChildren<QTabBar *>()) {
        const QTabBar::Shape form = leiste->shape();
        const bool waagerecht = form == QTabBar::RoundedNorth || form == QTabBar::RoundedSouth
                                || form == QTabBar::TriangularNorth || form == QTabBar::TriangularSouth;
        if (!waagerecht || !leiste->isVisibleTo(wurzel) || leiste->size().isEmpty() || IstVerdeckt(leiste, wurzel))
            continue;
        const QString name = (leiste->objectName().isEmpty() || leiste->objectName().startsWith(QLatin1String("qt_")))
                                     && leiste->parentWidget()
                                 ? leiste->parentWidget()->objectName()
                                 : leiste->objectName();
        const int rand = leiste->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, leiste);
        const QPoint ecke = leiste->mapTo(wurzel, QPoint(0, 0));
        QRect sicht = QRect(ecke, leiste->size()) & wurzel->rect();
        for (QWidget *e = leiste->parentWidget(); e && e != wurzel; e = e->parentWidget())
            sicht &= QRect(e->mapTo(wurzel, QPoint(0, 0)), e->size());
        // Scroll arrows mean a tab stands out of sight: the bar's captions must fit it.
        for (const QToolButton *pfeil : leiste->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (pfeil->isVisibleTo(leiste)) {
                fehler << wo + QStringLiteral(": scroll arrows in the tabs of ") + name;
                break;
            }
        // A tab's text stands in the middle of its tab, an unselected one lower by the style's
        // shift; the bar cuts what reaches below its foot.
        const int versatz = leiste->style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, leiste);
        for (int i = 0; i < leiste->count(); ++i) {
            if (!leiste->isTabVisible(i))
                continue;
            QString text = leiste->tabText(i);
            text.remove(QLatin1Char('&'));
            const QRect r = leiste->tabRect(i);
            const int fuss = r.top() + (r.height() + leiste->fontMetrics().height()) / 2
                             + (i == leiste->currentIndex() ? 0 : versatz);
            if (!text.trimmed().isEmpty() && fuss > leiste->height())
                fehler << wo + QStringLiteral(": text of tab \"") + text + QStringLiteral("\" of ") + name
                              + QStringLiteral(" cut at the bar's foot (%1 in %2)").arg(fuss).arg(leiste->height());
            if (r.left() >= 0 && r.right() < leiste->width() && !text.trimmed().isEmpty()
                && leiste->fontMetrics().horizontalAdvance(text.trimmed()) + rand / 2 > r.width())
                fehler << wo + QStringLiteral(": text cut in tab \"") + text + QStringLiteral("\" of ") + name;
            else if (r.left() >= 0 && r.left() < leiste->width()
                     && ((r.right() >= leiste->width() && !leiste->usesScrollButtons())
                         || r.left() + ecke.x() < sicht.left()
                         || std::min(r.right(), leiste->width() - 1) + ecke.x() > sicht.right()))
                fehler << wo + QStringLiteral(": tab \"") + text + QStringLiteral("\" of ") + name
                              + QStringLiteral(" cut by its box");
        }
    }
}

// Where the edit draws the caret, from its left edge: painted first, since the edit scrolls
// its text when it paints.
inline int Caretlage(QLineEdit *edit)
{
    edit->grab();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// Every shown edit shows the start of its text: one too narrow for it, whose caret stands at
// the end after the text was set, has scrolled its first characters out of sight. The caret
// is compared with that of a twin so wide that it need not scroll. The edits of spin boxes and
// editable combo boxes go by the name of their box. `ausser`: an edit the user works in, whose
// caret the program put at the end for typing on.
inline void PruefeTextanfaenge(QWidget *wurzel, const QString &wo, QStringList &fehler,
                               const QLineEdit *ausser = nullptr)
{
    for (QLineEdit *edit : wurzel->findChildren<QLineEdit *>()) {
        QWidget *box = edit->parentWidget();
        const bool inBox = qobject_cast<QAbstractSpinBox *>(box) || qobject_cast<QComboBox *>(box);
        const QString name = inBox ? box->objectName() : edit->objectName();
        if (edit == ausser || !edit->isVisibleTo(wurzel) || name.isEmpty()
            || name.startsWith(QLatin1String("qt_")) || edit->text().isEmpty()
            || edit->echoMode() != QLineEdit::Normal || edit->cursorPosition() == 0 || IstAbsichtlichDraussen(edit)
            || IstVerdeckt(edit, wurzel))
            continue;
        QLineEdit weit;
        weit.setAttribute(Qt::WA_DontShowOnScreen);
        weit.setStyle(edit->style());
        weit.setFont(edit->font());
        weit.setFrame(edit->hasFrame());
        weit.setTextMargins(edit->textMargins());
        weit.setAlignment(Qt::AlignLeft | (edit->alignment() & Qt::AlignVertical_Mask));
        weit.resize(edit->width() + edit->fontMetrics().horizontalAdvance(edit->text()) + 20, edit->height());
        // Polished first: the program's start rule, which meets an edit when it is polished,
        // would put the twin's caret at the start.
        weit.ensurePolished();
        weit.setText(edit->text());
        weit.setCursorPosition(edit->cursorPosition());
        if (Caretlage(&weit) - Caretlage(edit) > 1)
            fehler << wo + QStringLiteral(": the start of \"") + edit->text() + QStringLiteral("\" hidden in ")
                          + name;
    }
}

// The same for every shown container below `wurzel`, `wurzel` included.
inline void PruefeFenster(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    PruefeBlaetter(wurzel, wo, fehler);
    PruefeGeschwister(wurzel, wo, fehler);
    // A tab bar's scroll buttons are its own business.
    for (QWidget *w : wurzel->findChildren<QWidget *>())
        if (!w->isWindow() && w->isVisibleTo(wurzel) && !w->children().isEmpty()
            && !qobject_cast<QTabBar *>(w))
            PruefeGeschwister(w, wo + QStringLiteral(" > ") + w->objectName(), fehler);
}

// Whether `w` is seen through a scroll area between it and `wurzel` (it may lie outside what
// the area shows).
inline bool InRollbereich(const QWidget *w, const QWidget *wurzel)
{
    for (const QWidget *e = w->parentWidget(); e && e != wurzel; e = e->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(e))
            return true;
    return false;
}

// Every shown control lies wholly inside its container and inside the window `wurzel`: a
// control pushed out of its window is cut away, not merely drawn on another. None reaches under
// the window's status bar, which is drawn over the window's foot.
inline void PruefeInnerhalb(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    const QStatusBar *leiste = wurzel->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    const QRect fuss = leiste && leiste->isVisibleTo(wurzel) ? leiste->geometry() : QRect();
    for (QWidget *w : wurzel->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(wurzel) || w->objectName().isEmpty()
            || w->objectName().startsWith(QLatin1String("qt_")) || w->size().isEmpty()
            || InRollbereich(w, wurzel))
            continue;
        QWidget *eltern = w->parentWidget();
        // A tab bar's own buttons and a combo's list are the controls' business.
        if (qobject_cast<QTabBar *>(eltern))
            continue;
        if (!IstAbsichtlichDraussen(w) && !eltern->rect().contains(w->geometry()))
            fehler << wo + QStringLiteral(": ") + w->objectName() + QStringLiteral(" outside ")
                          + (eltern == wurzel ? QStringLiteral("the window") : eltern->objectName())
                          + QStringLiteral(" (%1,%2 %3x%4 in %5x%6)")
                                .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                .arg(eltern->width()).arg(eltern->height());
        // What shows of it (cut by its containers) stays above the status bar.
        if (fuss.isEmpty() || w == leiste || leiste->isAncestorOf(w))
            continue;
        QRect sichtbar(w->mapTo(wurzel, QPoint(0, 0)), w->size());
        for (QWidget *e = eltern; e && e != wurzel; e = e->parentWidget())
            sichtbar &= QRect(e->mapTo(wurzel, QPoint(0, 0)), e->size());
        if (sichtbar.intersects(fuss))
            fehler << wo + QStringLiteral(": ") + w->objectName() + QStringLiteral(" under the status bar");
    }
}

// No shown group box's title lies under a shown control: neither one of the group's own
// controls nor one stacked over the group reaches into the title's letters.
inline void PruefeGruppentitel(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    for (QGroupBox *gruppe : wurzel->findChildren<QGroupBox *>()) {
        if (gruppe->title().trimmed().isEmpty() || !gruppe->isVisibleTo(wurzel) || gruppe->size().isEmpty()
            || IstVerdeckt(gruppe, wurzel))
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(gruppe);
        option.text = gruppe->title();
        option.textAlignment = gruppe->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.features = gruppe->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect zeile = gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, gruppe);
        // The letters down to their baseline: a control may start below it, over the line's
        // descent, as the designs have their rows there.
        const QFontMetrics schrift = gruppe->fontMetrics();
        const QRect titel(zeile.left(), zeile.top() + (zeile.height() - schrift.height()) / 2, zeile.width(),
                          schrift.ascent());
        std::vector<std::pair<QWidget *, QRect>> darauf;
        for (QWidget *w : gruppe->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            darauf.push_back({w, w->geometry()});
        // Siblings stacked above the group, in the group's own coordinates.
        if (QWidget *eltern = gruppe->parentWidget()) {
            const QObjectList &geschwister = eltern->children();
            for (qsizetype i = geschwister.indexOf(gruppe) + 1; i < geschwister.size(); ++i)
                if (auto *w = qobject_cast<QWidget *>(geschwister[i]); w && !w->isWindow())
                    darauf.push_back({w, w->geometry().translated(-gruppe->pos())});
        }
        for (const auto &[w, r] : darauf)
            if (w->isVisibleTo(wurzel) && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
                && !w->size().isEmpty() && r.intersects(titel))
                fehler << wo + QStringLiteral(": the title \"") + gruppe->title() + QStringLiteral("\" of ")
                              + gruppe->objectName() + QStringLiteral(" under ") + w->objectName()
                              + QStringLiteral(" (%1,%2 %3x%4 / %5,%6 %7x%8)")
                                    .arg(titel.x()).arg(titel.y()).arg(titel.width()).arg(titel.height())
                                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
}

// The whole check of one window: inside, on each other, captions and pictures.
inline void PruefeGanzesFenster(QWidget *wurzel, const QString &wo, QStringList &fehler)
{
    PruefeInnerhalb(wurzel, wo, fehler);
    PruefeFenster(wurzel, wo, fehler);
}
