/*
 * Reads and writes the visible texts of widgets, menus and actions through one set of functions,
 * which find the matching Qt call by trying one class after another. A tab page's caption belongs
 * to its tab, so ReiterVonSeite() leads from the page to the tab bar and index. The calls for tab
 * text, tab count and current tab pass through Tabquelle() first, which finds the bar inside a
 * container. Elements of no listed class are tried by their `text` property. Setters that return a
 * bool answer false where the element cannot take the text.
 */
#include "shell/control_texts.h"

#include "platform/status_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Name of the dynamic property that keeps a hint whole, since tool tip and status tip each hold
// only a part of it.
constexpr const char *kHinweis = "Hinweis";

// The tab of a tab page: the page's tab in its tab widget, or, for a page inside a container
// that stands for a tab control, the tab of the container's tab bar whose data is the page's
// name.
struct TSeitenreiter
{
    // Null where the element has no tab; callers test this field and not `index`.
    QTabBar *leiste = nullptr;
    QTabWidget *tabs = nullptr;  // set for a page of a tab widget
    int index = -1;
};

TSeitenreiter ReiterVonSeite(const QObject *seite)
{
    const QWidget *w = qobject_cast<const QWidget *>(seite);
    QWidget *eltern = w ? w->parentWidget() : nullptr;
    // A tab bar is itself a child of the container and must not be taken for one of its pages.
    if (!eltern || qobject_cast<const QTabBar *>(w))
        return {};
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent. A stacked widget standing elsewhere goes on to the search by name.
    if (qobject_cast<QStackedWidget *>(eltern))
        if (auto *tabs = qobject_cast<QTabWidget *>(eltern->parentWidget()))
            return {tabs->tabBar(), tabs, tabs->indexOf(const_cast<QWidget *>(w))};
    // An empty name would match any tab without data, because an unset QVariant reads as an empty
    // string.
    if (w->objectName().isEmpty())
        return {};
    // A container may carry several tab bars (one per module family); the page's tab is in one.
    for (QTabBar *leiste : eltern->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        for (int i = 0; i < leiste->count(); ++i)
            if (leiste->tabData(i).toString() == w->objectName())
                return {leiste, nullptr, i};
    return {};
}

// The panels of a plain status bar are its direct child labels, numbered in the order of the child
// list and not by their place on the bar.
QList<QLabel *> Panels(const QObject *element)
{
    const auto *leiste = qobject_cast<const QStatusBar *>(element);
    if (!leiste)
        return {};
    return leiste->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// Index of the `text` property, or -1 where it is missing or read-only. Without this test
// setProperty() would attach a dynamic property of that name to the element and nothing would
// show.
int SchreibbareTexteigenschaft(const QObject *element)
{
    const QMetaObject *meta = element->metaObject();
    const int i = meta->indexOfProperty("text");
    return i >= 0 && meta->property(i).isWritable() ? i : -1;
}

} // namespace

// The order of the tests matters: a group box or label that is also a tab page gets its own text
// changed, and only elements of none of the classes above are looked up as pages. `element` must
// not be null, as the last test reads its meta object.
bool SetzeSichtbarenText(QObject *element, const QString &text)
{
    if (auto *g = qobject_cast<QGroupBox *>(element))
        g->setTitle(text);
    else if (auto *m = qobject_cast<QMenu *>(element))
        m->setTitle(text);
    else if (auto *a = qobject_cast<QAction *>(element))
        a->setText(text);
    else if (auto *k = qobject_cast<QAbstractButton *>(element))
        k->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(element))
        l->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(element))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(element)) {
        // A combo box that is not editable shows one of its items; SetzeItemText() changes those.
        if (!c->isEditable())
            return false;
        c->setEditText(text);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(element))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(element))
        t->setPlainText(text);
    else if (const TSeitenreiter r = ReiterVonSeite(element); r.leiste)
        r.leiste->setTabText(r.index, text);
    else if (SchreibbareTexteigenschaft(element) >= 0)
        element->setProperty("text", text);
    else
        return false;
    return true;
}

// Makes the same tests as SetzeSichtbarenText() without writing. A class added to one belongs in
// the other too, or the answer no longer matches what the setter does.
bool HatSichtbarenText(const QObject *element)
{
    if (auto *c = qobject_cast<const QComboBox *>(element))
        return c->isEditable();
    return qobject_cast<const QGroupBox *>(element) || qobject_cast<const QMenu *>(element)
           || qobject_cast<const QAction *>(element) || qobject_cast<const QAbstractButton *>(element)
           || qobject_cast<const QLabel *>(element) || qobject_cast<const QLineEdit *>(element)
           || qobject_cast<const QPlainTextEdit *>(element) || qobject_cast<const QTextEdit *>(element)
           || ReiterVonSeite(element).leiste || SchreibbareTexteigenschaft(element) >= 0;
}

// Reads more than the setter can write: a combo box that is not editable gives its current item,
// and a read-only `text` property is read as well.
QString GibSichtbarenText(const QObject *element)
{
    if (!element)
        return {};
    if (auto *g = qobject_cast<const QGroupBox *>(element))
        return g->title();
    if (auto *m = qobject_cast<const QMenu *>(element))
        return m->title();
    if (auto *a = qobject_cast<const QAction *>(element))
        return a->text();
    if (auto *k = qobject_cast<const QAbstractButton *>(element))
        return k->text();
    if (auto *l = qobject_cast<const QLabel *>(element))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(element))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(element))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(element))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(element))
        return t->toPlainText();
    if (const TSeitenreiter r = ReiterVonSeite(element); r.leiste)
        return r.leiste->tabText(r.index);
    // A missing property gives an invalid QVariant, which reads as an empty string.
    return element->property("text").toString();
}

bool SetzeHinweisText(QObject *element, const QString &hinweis)
{
    // "Save|Saves the document" gives the tool tip "Save" and the status tip "Saves the document".
    // Without a bar the status tip becomes empty; anything behind a second bar is kept in the
    // property only.
    const QString kurz = hinweis.section(QLatin1Char('|'), 0, 0);
    const QString lang = hinweis.section(QLatin1Char('|'), 1, 1);
    if (auto *a = qobject_cast<QAction *>(element)) {
        a->setToolTip(kurz);
        a->setStatusTip(lang);
    } else if (auto *w = qobject_cast<QWidget *>(element)) {
        w->setToolTip(kurz);
        w->setStatusTip(lang);
    } else {
        return false;
    }
    element->setProperty(kHinweis, hinweis);
    return true;
}

QString GibHinweisText(const QObject *element)
{
    if (!element)
        return {};
    // A hint set as empty is still valid here and comes back empty. Going on to the tool tip would
    // give an action's text instead, which QAction uses where no tip is set.
    const QVariant gemerkt = element->property(kHinweis);
    if (gemerkt.isValid())
        return gemerkt.toString();
    if (auto *a = qobject_cast<const QAction *>(element))
        return a->toolTip();
    if (auto *w = qobject_cast<const QWidget *>(element))
        return w->toolTip();
    return {};
}

// A tab control built as a container with a tab bar in it: that tab bar; else the control.
static const QObject *Tabquelle(const QObject *element)
{
    // A tab widget is returned as it is, although it too has a tab bar as a direct child.
    if (!element || qobject_cast<const QTabBar *>(element) || qobject_cast<const QTabWidget *>(element))
        return element;
    // Of several bars in one container only the first found is used.
    if (QTabBar *innen = element->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        return innen;
    return element;
}

void SetzeReiterSichtbar(QWidget *seite, bool sichtbar)
{
    if (!seite)
        return;
    const TSeitenreiter r = ReiterVonSeite(seite);
    // `tabs` is asked first, because `leiste` is set for both kinds of page.
    if (r.tabs) {
        SetzeReiterSichtbar(r.tabs, r.index, sichtbar);
    } else if (r.leiste) {
        SetzeReiterSichtbar(r.leiste, r.index, sichtbar);
    }
    // Noted on the page even where no tab was found for it.
    seite->setProperty("TabVisible", sichtbar);
}

void SetzeReiterSichtbar(QTabBar *leiste, int index, bool sichtbar)
{
    // An unchanged state returns here as well, which saves the layout below.
    if (!leiste || index < 0 || index >= leiste->count() || leiste->isTabVisible(index) == sichtbar)
        return;
    leiste->setTabVisible(index, sichtbar);
    // The bar lays its tabs out when asked for a tab's place: at once, before a later call can
    // drop the pending layout.
    leiste->tabRect(index);
}

void SetzeReiterSichtbar(QTabWidget *seiten, int index, bool sichtbar)
{
    if (!seiten || index < 0 || index >= seiten->count() || seiten->isTabVisible(index) == sichtbar)
        return;
    seiten->setTabVisible(index, sichtbar);
    // Lays the tabs out at once, for the same reason as in the overload for a bar.
    seiten->tabBar()->tabRect(index);
}

bool SetzeTabText(QObject *element, int index, const QString &text)
{
    // Tabquelle() serves the const readers too; the cast only gives back the write access this
    // function was handed.
    element = const_cast<QObject *>(Tabquelle(element));
    if (auto *leiste = qobject_cast<QTabBar *>(element)) {
        if (index < 0 || index >= leiste->count())
            return false;
        leiste->setTabText(index, text);
        return true;
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(element)) {
        if (index < 0 || index >= tabs->count())
            return false;
        tabs->setTabText(index, text);
        return true;
    }
    return false;
}

// -1 means no tab control at all, 0 one without tabs.
int GibTabAnzahl(const QObject *element)
{
    element = Tabquelle(element);
    if (auto *leiste = qobject_cast<const QTabBar *>(element))
        return leiste->count();
    if (auto *tabs = qobject_cast<const QTabWidget *>(element))
        return tabs->count();
    return -1;
}

int GibTabIndex(const QObject *element)
{
    element = Tabquelle(element);
    if (!element)
        return -1;
    // Read by name, since tab bar and tab widget both declare this property; so does a stacked
    // widget, which is answered too. An empty tab control gives -1 just like an element without
    // the property.
    const QVariant index = element->property("currentIndex");
    return index.isValid() ? index.toInt() : -1;
}

bool SetzeItemText(QObject *element, int index, const QString &text)
{
    if (auto *c = qobject_cast<QComboBox *>(element)) {
        if (index < 0 || index >= c->count())
            return false;
        c->setItemText(index, text);
        return true;
    }
    if (auto *l = qobject_cast<QListWidget *>(element)) {
        if (index < 0 || index >= l->count())
            return false;
        l->item(index)->setText(text);
        return true;
    }
    if (auto *g = qobject_cast<QGroupBox *>(element)) {
        // A group box stands for a radio group here: its items are the radio buttons directly
        // inside it, in the order of the child list.
        const QList<QRadioButton *> knoepfe = g->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
        if (index < 0 || index >= knoepfe.size())
            return false;
        knoepfe[index]->setText(text);
        return true;
    }
    return false;
}

bool SetzePanelText(QObject *element, int index, const QString &text)
{
    if (auto *leiste = qobject_cast<TStatusleiste *>(element)) {
        // Only a negative index is refused; no upper limit is tested before SetzeText() gets it.
        if (index < 0)
            return false;
        leiste->SetzeText(index, text);
        return true;
    }
    const QList<QLabel *> panels = Panels(element);
    if (index < 0 || index >= panels.size())
        return false;
    panels[index]->setText(text);
    return true;
}

QString GibPanelText(const QObject *element, int index)
{
    if (auto *leiste = qobject_cast<const TStatusleiste *>(element))
        return leiste->Text(index);
    const QList<QLabel *> panels = Panels(element);
    // An index outside the panels reads as an empty text, as does an element that is no status
    // bar.
    return index >= 0 && index < panels.size() ? panels[index]->text() : QString();
}

bool SetzeZeilenText(QObject *element, int index, const QString &text)
{
    QString inhalt;
    if (auto *p = qobject_cast<QPlainTextEdit *>(element))
        inhalt = p->toPlainText();
    else if (auto *t = qobject_cast<QTextEdit *>(element))
        inhalt = t->toPlainText();
    else
        return false;
    // Counts the lines of the text itself, not those made by word wrap. An empty memo splits into
    // one empty line, so index 0 is there from the start.
    QStringList zeilen = inhalt.split(QLatin1Char('\n'));
    if (index < 0)
        return false;
    // A memo built with fewer lines gets the missing ones.
    while (zeilen.size() <= index)
        zeilen << QString();
    zeilen[index] = text;
    // Replaces the whole content, which also clears the memo's undo history.
    SetzeSichtbarenText(element, zeilen.join(QLatin1Char('\n')));
    return true;
}
