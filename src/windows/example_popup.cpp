/*
 * Builds the popup of examples from a table of rows and keeps its visible part in step with the
 * handlers attached to it. Plain items start hidden, and connecting a handler by name shows them.
 * Each time the popup opens, groups and headings without a visible item are hidden again. The
 * popup is created on the first request and found by its object name afterwards, so callers may
 * ask for items in any order.
 */
#include "windows/example_popup.h"

#include "platform/control_lookup.h"
#include "platform/glyphs.h"

#include "shell/control_texts.h"
#include "shell/help_link.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include <span>

std::span<const TPopupzeile> Beispielpopupzeilen();

namespace {

const char *const kHandler = "beispielhandler";
const char *const kKopf = "beispielkopf";

// The address of a web row: a text entry ("T515") or a page below the tutorial address.
QString Webadresse(const char *seite)
{
    // "T515" skips the T and yields text 515 as the whole address, while "/fe7.html" is appended
    // to text 521.
    if (seite[0] == 'T')
        return Sprachtext(QString::fromLatin1(seite + 1).toInt());
    return Sprachtext(521) + QLatin1String(seite);
}

// Captions the label lists do not write: the heading "Galerien" (no text entry of its own) and
// the gallery item "Projekt Fraktale" of the first section.
void BeschrifteGalerienkopf(QMenu *popup)
{
    if (auto *kopf = GibElement<QAction>(popup, QStringLiteral("Galerien0")))
        kopf->setText(Einstellungen.Sprache == 1 ? QStringLiteral("Galleries") : QStringLiteral("Galerien"));
    if (auto *fraktale = GibElement<QAction>(popup, QStringLiteral("ProjektFraktale2")))
        fraktale->setText(Sprachtext(1853));
}

} // namespace

QAction *NeuerBeispielpunkt(QMenu *menue, const QString &name, const QString &text, int tag, bool kopf)
{
    auto *a = new QAction(text, menue);
    a->setObjectName(name);
    // A heading without a tag of its own gets 100; a plain item keeps its 0.
    SetzeMenueTag(a, kopf && tag == 0 ? 100 : tag);
    if (kopf) {
        a->setProperty(kKopf, true);
        QFont fett = a->font();
        fett.setBold(true);
        a->setFont(fett);
    } else {
        // Stays hidden until VerbindeBeispielpunkt attaches a handler, so the user never meets an
        // entry that does nothing.
        a->setVisible(false);
    }
    menue->addAction(a);
    return a;
}

QMenu *NeueBeispielgruppe(QMenu *menue, const QString &name, const QString &text)
{
    auto *gruppe = new QMenu(text, menue);
    gruppe->setObjectName(name + QStringLiteral("Menue"));
    // The plain name belongs to the action, because GibBeispielgruppe looks up an action and
    // reaches the submenu through it.
    gruppe->menuAction()->setObjectName(name);
    menue->addMenu(gruppe);
    return gruppe;
}

bool VerbindeBeispielpunkt(QAction *punkt, std::function<void(QObject *Sender)> handler)
{
    // The first handler wins: a second call changes nothing and returns false, so one click cannot
    // run two handlers.
    if (!punkt || !handler || HatBeispielhandler(punkt))
        return false;
    punkt->setProperty(kHandler, true);
    QObject::connect(punkt, &QAction::triggered, punkt, [punkt, handler] { handler(punkt); });
    punkt->setVisible(true);
    return true;
}

bool HatBeispielhandler(const QAction *punkt)
{
    return punkt && punkt->property(kHandler).toBool();
}

void BaueMenuezeilen(QMenu *menue, const TPopupzeile *zeilen, std::size_t anzahl)
{
    // The top of the stack is the menu being filled. Gruppe pushes its submenu and Ende returns to
    // the parent; a surplus Ende leaves the outermost menu in place.
    std::vector<QMenu *> stapel{menue};
    for (std::size_t i = 0; i < anzahl; ++i) {
        const TPopupzeile &z = zeilen[i];
        QMenu *ziel = stapel.back();
        const QString name = QLatin1String(z.name);
        const QString text = QString::fromUtf8(z.text);
        QAction *a = nullptr;
        switch (z.art) {
        case TPopupzeile::Kopf:
            a = NeuerBeispielpunkt(ziel, name, text, z.tag, true);
            break;
        case TPopupzeile::Eintrag:
            a = NeuerBeispielpunkt(ziel, name, text, z.tag);
            break;
        case TPopupzeile::Trenner:
            ziel->addSeparator();
            break;
        case TPopupzeile::Gruppe: {
            QMenu *gruppe = NeueBeispielgruppe(ziel, name, text);
            a = gruppe->menuAction();
            if (z.schema >= 0)
                gruppe->setProperty("Menueschema", z.schema);
            stapel.push_back(gruppe);
            break;
        }
        case TPopupzeile::Ende:
            if (stapel.size() > 1)
                stapel.pop_back();
            break;
        case TPopupzeile::Web: {
            a = NeuerBeispielpunkt(ziel, name, text, z.tag);
            SetzeHinweisText(a, Webadresse(z.seite));
            // The address is read from the hint at the click, not stored here, so a hint changed
            // later also changes the page opened.
            VerbindeBeispielpunkt(a, [a](QObject *) { OeffneWebAdresse(GibHinweisText(a)); });
            break;
        }
        }
        // Separators and Ende leave the action null, and a negative schema means the row sets
        // none.
        if (a && z.schema >= 0)
            SetzeMenueschema(a, TMenueschema(z.schema));
    }
}

QMenu *GibBeispielpopup(QWidget &form1)
{
    if (auto *popup = GibElementFallsGebaut<QMenu>(&form1, QStringLiteral("PopupMenu2"), Qt::FindDirectChildrenOnly))
        return popup;
    auto *popup = new QMenu(&form1);
    popup->setObjectName(QStringLiteral("PopupMenu2"));
    const std::span<const TPopupzeile> zeilen = Beispielpopupzeilen();
    BaueMenuezeilen(popup, zeilen.data(), zeilen.size());
    BeschrifteGalerienkopf(popup);
    SetzeMenuStil(popup, TMenueschema::Verschiedene);
    // Runs at every opening, so a language switched or a handler connected since the last time
    // shows up.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup] {
        BeschrifteGalerienkopf(popup);
        PasseBeispielmenueAn(popup);
        // Groups a module filled later take their look too.
        SetzeMenuStil(popup);
    });
    return popup;
}

QMenu *GibBeispielgruppe(QWidget &form1, const QString &gruppe)
{
    QAction *a = GibBeispielpunkt(form1, gruppe);
    return a ? a->menu() : nullptr;
}

QAction *GibBeispielpunkt(QWidget &form1, const QString &name)
{
    return GibElement<QAction>(GibBeispielpopup(form1), name);
}

void PasseBeispielmenueAn(QMenu *menue)
{
    if (!menue)
        return;
    const QList<QAction *> punkte = menue->actions();
    // Items and groups first; a heading then shows when its section has something to show.
    for (QAction *a : punkte) {
        if (QMenu *unter = a->menu()) {
            // The submenu must be settled first, since the group's own visibility is read from its
            // entries, nested groups included.
            PasseBeispielmenueAn(unter);
            bool etwas = false;
            for (QAction *b : unter->actions())
                etwas = etwas || (b->isVisible() && !b->isSeparator() && !b->property(kKopf).toBool());
            a->setVisible(etwas);
        }
    }
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        if (!punkte[i]->property(kKopf).toBool())
            continue;
        // The section ends at the next heading. With heading, separator, hidden item, heading, the
        // first heading finds nothing and is hidden.
        bool etwas = false;
        for (qsizetype j = i + 1; j < punkte.size() && !punkte[j]->property(kKopf).toBool(); ++j)
            etwas = etwas || (punkte[j]->isVisible() && !punkte[j]->isSeparator());
        punkte[i]->setVisible(etwas);
    }
}

QIcon GibBeispielsymbol()
{
    return GibGlyphe(QStringLiteral("example_graphs"));
}
