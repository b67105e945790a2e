/*
 * Builds the child widgets of the editor windows from tables and manages their example buttons.
 * Loaders live in one process-wide table keyed by window and button object name; a button looks
 * its loader up when clicked, so loaders may be registered before or after the buttons are built.
 * Buttons start hidden, and only AktualisiereEditorbeispiele shows those that have a loader, so it
 * has to run after the buttons are created and again after registrations change. The table has no
 * lock.
 */
#include "fractals/fractal_editor_widgets.h"
#include "platform/control_lookup.h"

#include "fractals/fractal_editor_rules.h"

#include "platform/core/numbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

void FaerbeEditor(QWidget *edit, TColor farbe)
{
    if (!edit)
        return;
    const QColor neu = ColorToQColor(farbe);
    QPalette p = edit->palette();
    // An unchanged colour returns early, which spares the palette change and the repaint.
    if (p.color(QPalette::Base) == neu)
        return;
    p.setColor(QPalette::Base, neu);
    edit->setPalette(p);
    edit->update();
}

TColor GibEditorfarbe(const QWidget *edit)
{
    return edit ? QColorToColor(edit->palette().color(QPalette::Base)) : TColor(0);
}

QString NormiereEditortrenner(QLineEdit *edit)
{
    bool geaendert = false;
    const QString text = NormiereTrennertext(edit->text(), &geaendert);
    if (geaendert) {
        // With signals blocked, a textChanged handler that calls this function is not entered
        // again. Listeners therefore miss the replacement, and the caller has to work with the
        // returned text.
        const QSignalBlocker sperre(edit);
        edit->setText(text);
        edit->setCursorPosition(int(text.size()));
    }
    return text;
}

void SetzeFokusStill(QWidget *w)
{
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

// Entries are handled in order and parents are found by object name, so a group must stand before
// its children in the table. An entry whose parent is not found is skipped. Qt's parent ownership
// deletes the widgets.
void ErzeugeEditorelemente(QWidget *fenster, const TEditorelement *anfang, const TEditorelement *ende)
{
    for (const TEditorelement *e = anfang; e != ende; ++e) {
        QWidget *eltern = e->eltern ? GibElement<QWidget>(fenster, QLatin1String(e->eltern)) : fenster;
        if (!eltern)
            continue;
        QString text = QString::fromUtf8(e->text);
        QWidget *w = nullptr;
        switch (e->art) {
        case 'G':
            w = new QGroupBox(text, eltern);
            break;
        case 'L': {
            auto *l = new QLabel(text, eltern);
            l->adjustSize();
            w = l;
            break;
        }
        case 'C': {
            auto *k = new QToolButton(eltern);
            k->setText(text);
            w = k;
            break;
        }
        default: {
            // Only 'E' keeps its text literally; the other edits have their commas turned into the
            // current decimal separator.
            if (e->art != 'E')
                text.replace(QLatin1Char(','), DecimalSeparator());
            auto *edit = new QLineEdit(text, eltern);
            if (e->art == 'R') {
                edit->setReadOnly(true);
                edit->setFocusPolicy(Qt::NoFocus);
            }
            w = edit;
            break;
        }
        }
        if (e->name)
            w->setObjectName(QLatin1String(e->name));
        // Width 0 marks a label that keeps the size adjustSize gave it, so only its position is
        // set.
        if (e->art == 'L' && e->platz.width() == 0)
            w->move(e->platz.topLeft());
        else
            w->setGeometry(e->platz);
    }
}

namespace {

QHash<QString, std::function<void()>> &Beispiele()
{
    // Being local, the table is constructed on first use, so even a registration during static
    // initialisation finds it ready.
    static QHash<QString, std::function<void()>> tabelle;
    return tabelle;
}

QString Schluessel(const QString &fenster, const QString &knopf) { return fenster + QLatin1Char('.') + knopf; }

} // namespace

// Replaces an earlier loader under the same key; an empty function removes the entry. Visible
// buttons do not change until the next AktualisiereEditorbeispiele.
void SetzeEditorbeispiel(const QString &fenster, const QString &knopf, std::function<void()> laden)
{
    if (laden)
        Beispiele().insert(Schluessel(fenster, knopf), std::move(laden));
    else
        Beispiele().remove(Schluessel(fenster, knopf));
}

std::function<void()> GibEditorbeispiel(const QString &fenster, const QString &knopf)
{
    // Returns a copy, empty when nothing is registered, so a running loader survives a change to
    // its own table entry.
    return Beispiele().value(Schluessel(fenster, knopf));
}

void ErzeugeEditorbeispiele(QWidget *fenster, const TEditorknopf *anfang, const TEditorknopf *ende,
                            std::function<void()> sperre, std::function<void()> frei, const char *ohneSperre)
{
    QHash<QString, int> anzahl;
    for (const TEditorknopf *k = anfang; k != ende; ++k) {
        auto *gruppe = GibElement<QGroupBox>(fenster, QLatin1String(k->gruppe));
        if (!gruppe)
            continue;
        // Counts per group, so each group fills its own grid from cell 0 even when the table mixes
        // groups.
        const int i = anzahl[QLatin1String(k->gruppe)]++;
        auto *knopf = new QToolButton(gruppe);
        knopf->setObjectName(QLatin1String(k->name));
        knopf->setText(QString::fromUtf8(k->beschriftung));
        const int breite = (gruppe->width() - 16) / 3;
        // Three columns, filled row by row. In a group 320 wide, breite is 101 and button i = 4
        // lands at x = 109, y = 46. The group needs its final width beforehand.
        knopf->setGeometry(6 + (i % 3) * (breite + 2), 18 + (i / 3) * 28, breite, 26);
        knopf->setProperty("editorbeispiel", true);
        gruppe->setProperty("beispielgruppe", true);
        knopf->hide();
        // Without ohneSperre every button runs between sperre and frei; otherwise the one button
        // of that name is exempt.
        const bool gesperrt = !ohneSperre || QLatin1String(k->name) != QLatin1String(ohneSperre);
        const QString name = QLatin1String(k->name);
        QPointer<QWidget> wo = fenster;
        QObject::connect(knopf, &QToolButton::clicked, knopf, [wo, name, gesperrt, sperre, frei] {
            if (!wo)
                return;
            const std::function<void()> laden = GibEditorbeispiel(wo->objectName(), name);
            if (!laden)
                return;
            if (gesperrt && sperre)
                sperre();
            laden();
            // The loader may have destroyed the window, so the QPointer is tested again before
            // frei.
            if (gesperrt && frei && wo)
                frei();
        });
    }
}

void AktualisiereEditorbeispiele(QWidget *fenster, const std::function<bool(const QString &gruppe)> &gruppeErlaubt)
{
    if (!fenster)
        return;
    for (QGroupBox *gruppe : fenster->findChildren<QGroupBox *>()) {
        // Direct children only, so a button in a nested group counts for that inner group alone.
        const QList<QToolButton *> knoepfe = gruppe->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        bool eines = false;
        for (QToolButton *knopf : knoepfe) {
            const bool da = static_cast<bool>(GibEditorbeispiel(fenster->objectName(), knopf->objectName()));
            // The property set at creation separates example buttons from other tool buttons,
            // whose visibility stays untouched.
            if (knopf->property("editorbeispiel").toBool()) {
                knopf->setVisible(da);
                eines = eines || da;
            }
        }
        // A marked group shows only if at least one of its buttons has a loader and the filter
        // agrees; an empty filter admits every group.
        if (gruppe->property("beispielgruppe").toBool())
            gruppe->setVisible(eines && (!gruppeErlaubt || gruppeErlaubt(gruppe->objectName())));
    }
}
