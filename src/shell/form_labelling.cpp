#include "shell/form_labelling.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "platform/core/color.h"
#include "platform/core/numbers.h"
#include "platform/core/run_scope.h"
#include "platform/text_fit.h"
#include "shell/control_texts.h"
#include "shell/decimal_separator_check.h"
#include "shell/start_state.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QSet>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QAction>
#include <QEvent>
#include <QPointer>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

// The label lists are compiled into this library; a static library needs the resource
// registered explicitly (outside any namespace).
static void RegistriereLabelListen()
{
    static const bool registriert = [] {
        Q_INIT_RESOURCE(labels);
        return true;
    }();
    (void)registriert;
}

namespace {

// The lists in the order they are written. The menus and panels of the main window come
// first, because items of the dialog lists and of the later lists copy their texts.
constexpr const char *kListen[] = {
    "menus.txt", "panels.txt", "dialogs.txt", "data_units.txt", "objects_export_help.txt",
};

// A built-in state, or an invalid value.
QVariant EingebauterZustand(const QString &name)
{
    if (name == QLatin1String("Sprache"))
        return Einstellungen.Sprache;
    if (name == QLatin1String("GeometrieEinfach"))
        return Einstellungen.GeometrieEinfach;
    if (name == QLatin1String("ModulGeometrie"))
        return Einstellungen.ModulGeometrie;
    if (name == QLatin1String("WineModus"))
        return WineModus;
    if (name == QLatin1String("Variable"))
        return AktuelleFunktion ? AktuelleFunktion->GibVariable() : QString();
    if (name == QLatin1String("Parameter"))
        return AktuelleFunktion ? AktuelleFunktion->GibParameter() : QString();
    if (name == QLatin1String("WebadresseDeutsch") || name == QLatin1String("WebadresseInternational"))
        return HilfeBasisAdresse();
    if (name == QLatin1String("Modusnummer"))
        return Modusnummer;
    if (name == QLatin1String("merktipps2"))
        return Graphik && Graphik->merktipps2;
    if (name == QLatin1String("merktipps3"))
        return Graphik && Graphik->merktipps3;
    if (name == QLatin1String("form37gestartet"))
        return Graphik && Graphik->form37gestartet;
    if (name == QLatin1String("ZustandFunktion"))
        return Form1 && Form1->Zustand == QLatin1String(" Funktion ");
    if (name == QLatin1String("Funktionsart"))
        return Funktionsnummer >= 0 && Funktionsnummer <= 50 ? Funktionsspeicher[Funktionsnummer].id : 0;
    if (name == QLatin1String("unbenannt"))
        return Datei.unbenannt;
    if (name == QLatin1String("Baum2waagerecht"))
        return Baumdiagramm2.waagerecht;
    return {};
}

// The controls of the windows by objectName while a labelling run lasts: the lists name
// thousands of controls, and a search through a window's whole tree for each of them was most
// of the program's start. The index of a window is built by one walk when the run first looks
// into it and holds what the plain searches give: every object of a name in the order of
// findChildren and the one findChild finds first. An object added or removed anywhere (seen by
// an application event filter) throws away the index of the windows around it; a window or
// control deleted with its parent is noticed by its guard, a renamed one by its name. Which
// window a name stands for is looked up again after a called routine (which may build
// windows) and after any object was added.
class TNamensindex : public QObject
{
public:
    TNamensindex() { qApp->installEventFilter(this); }
    ~TNamensindex() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ChildAdded || ereignis->type() == QEvent::ChildRemoved)
            Geaendert(objekt);
        return false;
    }

    // An object was added to or removed from `eltern`: the windows around it are walked again,
    // and a window not found before may exist now.
    void Geaendert(const QObject *eltern)
    {
        for (const QObject *p = eltern; p; p = p->parent()) {
            fenster_.remove(p);
            if (Form1 && p == Form1->MainMenu)
                fenster_.remove(Form1);
        }
        Fensterwahl();
    }

    // Forgets which windows the names stand for (after a routine that may build or close some).
    void Fensterwahl() { namen_.clear(); }

    // The objects named `name` in `fenster` (findChildren's order, then the main window's
    // detached menu bar) and the one findChild finds first there.
    const QList<QPointer<QObject>> &Alle(QWidget *fenster, const QString &name, QObject **erster)
    {
        auto it = fenster_.find(fenster);
        if (it == fenster_.end() || it->fenster != fenster)
            it = fenster_.insert(fenster, Baue(fenster));
        auto treffer = it->alle.constFind(name);
        if (treffer != it->alle.cend()
            && std::any_of(treffer->cbegin(), treffer->cend(),
                           [&name](const QPointer<QObject> &o) { return !o || o->objectName() != name; })) {
            it = fenster_.insert(fenster, Baue(fenster));
            treffer = it->alle.constFind(name);
        }
        if (treffer == it->alle.cend()) {
            *erster = nullptr;
            return leer_;
        }
        // The first as findChild finds it among those below the window, taken when first asked.
        auto e = it->erster.constFind(name);
        if (e == it->erster.cend()) {
            QList<QPointer<QObject>> eigene;
            for (const QPointer<QObject> &o : *treffer)
                for (const QObject *p = o ? o->parent() : nullptr; p; p = p->parent())
                    if (p == fenster) {
                        eigene << o;
                        break;
                    }
            e = it->erster.insert(name, eigene.isEmpty() ? nullptr : WieFindChild(fenster, eigene).first().data());
        }
        *erster = *e;
        return *treffer;
    }

    // A window by reference name as `suche` finds it; a window found once is looked for again
    // when it has been deleted since.
    QWidget *Fenster(const QString &name, QWidget *(*suche)(const QString &))
    {
        auto it = namen_.find(name);
        if (it == namen_.end() || (it->gefunden && !it->fenster)) {
            QWidget *w = suche(name);
            it = namen_.insert(name, TFundstelle{w, w != nullptr});
        }
        return it->fenster;
    }

private:
    struct TFensterindex
    {
        QPointer<QWidget> fenster;
        QHash<QString, QList<QPointer<QObject>>> alle;
        QHash<QString, QObject *> erster; // taken by Alle when a name is first asked for
    };
    struct TFundstelle
    {
        QPointer<QWidget> fenster;
        bool gefunden = false;
    };

    static TFensterindex Baue(QWidget *fenster)
    {
        TFensterindex index;
        index.fenster = fenster;
        // findChildren: each child, then its children, depth first.
        const auto tiefe = [&index](auto &&selbst, const QObject *eltern) -> void {
            for (QObject *kind : eltern->children()) {
                if (const QString name = kind->objectName(); !name.isEmpty())
                    index.alle[name] << kind;
                selbst(selbst, kind);
            }
        };
        tiefe(tiefe, fenster);
        if (Form1 && fenster == Form1 && Form1->MainMenu && !Form1->isAncestorOf(Form1->MainMenu)) {
            if (const QString name = Form1->MainMenu->objectName(); !name.isEmpty())
                index.alle[name] << Form1->MainMenu;
            tiefe(tiefe, Form1->MainMenu);
        }
        return index;
    }

    QHash<const QObject *, TFensterindex> fenster_;
    QHash<QString, TFundstelle> namen_;
    const QList<QPointer<QObject>> leer_;
};

// Keeps the index for the labelling run that starts with it; a nested run uses the outer one.
using TIndexLauf = TLaufbereich<TNamensindex>;

// A form not built yet is labelled when it is built (BeschrifteFenster).
QWidget *SucheFenster(const QString &name)
{
    if (QWidget *form = GibFormularFallsGebaut(name))
        return form;
    return GibFenster(name);
}

// The window a name belongs to: a created form or a top-level widget of that name.
QWidget *FensterNachName(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    if (TIndexLauf::Aktuell())
        return TIndexLauf::Aktuell()->Fenster(name, SucheFenster);
    return SucheFenster(name);
}

// Whether `o` belongs to the window `fenster` itself and not to a form or dialog built inside it
// (such a window is labelled under its own class). Popup menus belong to their window.
bool ImFenster(const QObject *o, const QWidget *fenster)
{
    for (const QObject *p = o->parent(); p && p != fenster; p = p->parent()) {
        auto *w = qobject_cast<const QWidget *>(p);
        if (!w || !w->isWindow() || qobject_cast<const QMenu *>(w))
            continue;
        if (qobject_cast<const QDialog *>(w) || GibFormularFallsGebaut(w->objectName()) == w)
            return false;
    }
    return true;
}

// Every object of a window with this objectName, the one findChild finds first at the front;
// the main window's detached menu bar counts as its own.
QList<QObject *> Gefundene(QWidget *fenster, const QString &name)
{
    if (TIndexLauf::Aktuell()) {
        QObject *erster = nullptr;
        const QList<QPointer<QObject>> &alle = TIndexLauf::Aktuell()->Alle(fenster, name, &erster);
        QList<QObject *> gefunden;
        gefunden.reserve(alle.size());
        if (erster)
            gefunden << erster;
        for (QObject *o : alle)
            if (o != erster)
                gefunden << o;
        return gefunden;
    }
    QList<QObject *> gefunden = fenster->findChildren<QObject *>(name);
    if (Form1 && fenster == Form1 && Form1->MainMenu && !Form1->isAncestorOf(Form1->MainMenu)) {
        if (Form1->MainMenu->objectName() == name)
            gefunden << Form1->MainMenu;
        gefunden << Form1->MainMenu->findChildren<QObject *>(name);
    }
    if (QObject *erster = GibElement<QObject>(fenster, name); erster && gefunden.removeOne(erster))
        gefunden.prepend(erster);
    return gefunden;
}

// Every control of a window with this objectName, the one a plain search finds first.
QList<QObject *> Kandidaten(QWidget *fenster, const QString &name)
{
    QList<QObject *> alle;
    if (!fenster || name.isEmpty())
        return alle;
    for (QObject *o : Gefundene(fenster, name))
        if (ImFenster(o, fenster) && !alle.contains(o))
            alle << o;
    return alle;
}

// The names of the containers around a control: its parents, the menus an action stands in
// (by their own and their item's name) and theirs.
QSet<QString> Behaelternamen(const QObject *o)
{
    QSet<QString> namen;
    QList<const QObject *> offen{o};
    if (auto *a = qobject_cast<const QAction *>(o))
        for (const QObject *w : a->associatedObjects())
            offen << w;
    for (const QObject *start : offen)
        for (const QObject *p = start == o ? o->parent() : start; p; p = p->parent()) {
            namen << p->objectName();
            if (auto *m = qobject_cast<const QMenu *>(p))
                namen << m->menuAction()->objectName();
        }
    namen.remove(QString());
    return namen;
}

// The controls an item means by `name`: the only one of that name in its window, else those
// inside the most of the item's containers.
QList<QObject *> Gemeinte(QWidget *fenster, const QString &name, const QStringList &behaelter)
{
    const QList<QObject *> alle = Kandidaten(fenster, name);
    if (alle.size() <= 1 || behaelter.isEmpty())
        return alle;
    QList<QObject *> beste;
    int meiste = -1;
    for (QObject *o : alle) {
        const QSet<QString> namen = Behaelternamen(o);
        int treffer = 0;
        for (const QString &b : behaelter)
            treffer += namen.contains(b);
        if (treffer > meiste) {
            meiste = treffer;
            beste.clear();
        }
        if (treffer == meiste)
            beste << o;
    }
    return beste;
}

QObject *Element(QWidget *fenster, const QString &name, const QStringList &behaelter = {})
{
    return Gemeinte(fenster, name, behaelter).value(0);
}

// The containers of the item being applied: the controls its values and conditions name in
// its own window are looked for there first.
const QStringList *gBehaelter = nullptr;

struct TBehaelterWahl
{
    explicit TBehaelterWahl(const QStringList &b) : vorher(std::exchange(gBehaelter, &b)) {}
    ~TBehaelterWahl() { gBehaelter = vorher; }
    const QStringList *vorher;
};

// "Control" of the current window (inside the item's containers) or "TClass.Control".
QObject *Bezug(QWidget *fenster, const QString &ref)
{
    const int punkt = ref.indexOf(QLatin1Char('.'));
    if (punkt < 0)
        return Element(fenster, ref, gBehaelter ? *gBehaelter : QStringList());
    return Element(GibLabelFenster(ref.left(punkt)), ref.mid(punkt + 1));
}

long long AlsZahl(const QVariant &wert)
{
    return wert.isValid() ? wert.toLongLong() : 0;
}

bool Vergleiche(const TLabelBedingung &b, long long wert)
{
    switch (b.vergleich) {
    case TLabelBedingung::Gesetzt:
        return wert != 0;
    case TLabelBedingung::EinerVon:
        return b.werte.contains(wert);
    case TLabelBedingung::Groesser:
        return wert > b.werte.first();
    }
    return false;
}

bool Gilt(const TLabelBedingung &b, QWidget *fenster)
{
    long long wert = 0;
    if (b.art == TLabelBedingung::Zustand) {
        wert = AlsZahl(GibLabelZustand(b.name));
    } else {
        QObject *element = Bezug(fenster, b.name);
        switch (b.art) {
        case TLabelBedingung::Haken:
            if (auto *a = qobject_cast<QAction *>(element))
                wert = a->isChecked();
            else if (auto *k = qobject_cast<QAbstractButton *>(element))
                wert = k->isChecked();
            break;
        case TLabelBedingung::Gedrueckt:
            if (auto *k = qobject_cast<QAbstractButton *>(element))
                wert = k->isDown() || k->isChecked();
            break;
        case TLabelBedingung::Sichtbar:
            if (auto *w = qobject_cast<QWidget *>(element))
                wert = !w->isHidden();
            else if (auto *a = qobject_cast<QAction *>(element))
                wert = a->isVisible();
            break;
        case TLabelBedingung::Tabanzahl:
            wert = GibTabAnzahl(element);
            break;
        case TLabelBedingung::Tabindex:
            wert = GibTabIndex(element);
            break;
        case TLabelBedingung::Schriftfarbe:
            if (auto *w = qobject_cast<QWidget *>(element)) {
                const QPalette::ColorRole rolle =
                    qobject_cast<QAbstractButton *>(w) ? QPalette::ButtonText : QPalette::WindowText;
                const QColor farbe = w->palette().color(rolle);
                wert = RGBColor(farbe.red(), farbe.green(), farbe.blue());
            } else {
                wert = -1;
            }
            break;
        case TLabelBedingung::Zustand:
            break;
        }
    }
    return Vergleiche(b, wert) != b.nicht;
}

QString Stueckwert(const TLabelStueck &s, QWidget *fenster)
{
    switch (s.art) {
    case TLabelStueck::Eintrag:
        return Sprachtext(s.zahl);
    case TLabelStueck::Text:
        return s.text;
    case TLabelStueck::Trenner:
        return QString(DecimalSeparator());
    case TLabelStueck::Beschriftung:
        return GibSichtbarenText(Bezug(fenster, s.ref));
    case TLabelStueck::Hinweis:
        return GibHinweisText(Bezug(fenster, s.ref));
    case TLabelStueck::Panel0:
        return GibPanelText(Bezug(fenster, s.ref), 0);
    case TLabelStueck::Fenstertitel: {
        QWidget *w = GibLabelFenster(s.ref);
        return w ? w->windowTitle() : QString();
    }
    case TLabelStueck::Zustand:
        return GibLabelZustand(s.text).toString();
    case TLabelStueck::Tabnummer:
        return QString::number(static_cast<long long>(GibTabIndex(Bezug(fenster, s.ref))) * s.zahl + s.summand);
    case TLabelStueck::Links:
    case TLabelStueck::Breite:
    case TLabelStueck::Textbreite:
        break;
    }
    return {};
}

long long Zahlwert(const TLabelWert &wert, QWidget *fenster)
{
    long long summe = 0;
    for (const TLabelStueck &s : wert) {
        auto *w = qobject_cast<QWidget *>(Bezug(fenster, s.ref));
        switch (s.art) {
        case TLabelStueck::Eintrag:
            summe += s.zahl;
            break;
        case TLabelStueck::Links:
            summe += w ? w->x() : 0;
            break;
        case TLabelStueck::Breite:
            summe += w ? w->width() : 0;
            break;
        case TLabelStueck::Textbreite:
            if (w)
                summe += QFontMetrics(w->font())
                             .horizontalAdvance(s.zahl >= 0 ? Sprachtext(s.zahl) : GibSichtbarenText(w));
            break;
        case TLabelStueck::Zustand:
            summe += AlsZahl(GibLabelZustand(s.text));
            break;
        default:
            break;
        }
    }
    return summe;
}

QString Textwert(const TLabelWert &wert, QWidget *fenster)
{
    QString text;
    for (const TLabelStueck &s : wert)
        text += Stueckwert(s, fenster);
    return text;
}

// Writes one value onto one target; false when the target cannot take it.
bool Schreibe(const TLabelZeile &z, QWidget *fenster, QObject *element, const TLabelWert &wert)
{
    switch (z.eigenschaft) {
    case TLabelEigenschaft::Text:
        return SetzeSichtbarenText(element, Textwert(wert, fenster));
    case TLabelEigenschaft::Titel:
        fenster->setWindowTitle(Textwert(wert, fenster));
        return true;
    case TLabelEigenschaft::Hinweis:
        return SetzeHinweisText(element, Textwert(wert, fenster));
    case TLabelEigenschaft::Tab:
        return SetzeTabText(element, z.index, Textwert(wert, fenster));
    case TLabelEigenschaft::Item:
        return SetzeItemText(element, z.index, Textwert(wert, fenster));
    case TLabelEigenschaft::Panel:
        return SetzePanelText(element, z.index, Textwert(wert, fenster));
    case TLabelEigenschaft::Index:
        if (!element->property("currentIndex").isValid())
            return false;
        element->setProperty("currentIndex", static_cast<int>(Zahlwert(wert, fenster)));
        return true;
    case TLabelEigenschaft::Sichtbar:
        if (auto *w = qobject_cast<QWidget *>(element))
            w->setVisible(Zahlwert(wert, fenster) != 0);
        else if (auto *a = qobject_cast<QAction *>(element))
            a->setVisible(Zahlwert(wert, fenster) != 0);
        else
            return false;
        return true;
    case TLabelEigenschaft::Links:
        if (auto *w = qobject_cast<QWidget *>(element)) {
            w->move(static_cast<int>(Zahlwert(wert, fenster)), w->y());
            return true;
        }
        return false;
    case TLabelEigenschaft::Breite: {
        auto *w = element ? qobject_cast<QWidget *>(element) : fenster;
        if (!w)
            return false;
        w->resize(static_cast<int>(Zahlwert(wert, fenster)), w->height());
        return true;
    }
    case TLabelEigenschaft::Bild:
        element->setProperty("ImageIndex", static_cast<int>(Zahlwert(wert, fenster)));
        return true;
    case TLabelEigenschaft::Cursor:
        if (auto *w = qobject_cast<QWidget *>(element)) {
            const long long nummer = Zahlwert(wert, fenster);
            if (nummer == 0)
                w->unsetCursor();
            else
                w->setCursor(GibCursor(static_cast<int>(nummer)));
            return true;
        }
        return false;
    case TLabelEigenschaft::Tabs:
    case TLabelEigenschaft::Items:
    case TLabelEigenschaft::Zeilen:
    case TLabelEigenschaft::Feld:
        break;
    }
    return false;
}

// Whether every control and window the item's values read from exists: a value that copies
// another control's text is not written while that control is missing.
bool QuellenDa(const TLabelZeile &z, QWidget *fenster)
{
    for (const TLabelWert &wert : z.werte)
        for (const TLabelStueck &s : wert) {
            switch (s.art) {
            case TLabelStueck::Beschriftung:
            case TLabelStueck::Hinweis:
            case TLabelStueck::Panel0:
            case TLabelStueck::Tabnummer:
            case TLabelStueck::Links:
            case TLabelStueck::Breite:
            case TLabelStueck::Textbreite:
                if (!Bezug(fenster, s.ref))
                    return false;
                break;
            case TLabelStueck::Fenstertitel:
                if (!GibLabelFenster(s.ref))
                    return false;
                break;
            default:
                break;
            }
        }
    return true;
}

// Whether a control can take what an item writes.
bool NimmtAn(TLabelEigenschaft eigenschaft, const QObject *element)
{
    const bool fenster = qobject_cast<const QWidget *>(element) || qobject_cast<const QAction *>(element);
    switch (eigenschaft) {
    case TLabelEigenschaft::Text:
        return HatSichtbarenText(element);
    case TLabelEigenschaft::Hinweis:
    case TLabelEigenschaft::Sichtbar:
        return fenster;
    case TLabelEigenschaft::Tabs:
    case TLabelEigenschaft::Tab:
        return GibTabAnzahl(element) >= 0;
    case TLabelEigenschaft::Items:
    case TLabelEigenschaft::Item:
        return qobject_cast<const QComboBox *>(element) || qobject_cast<const QListWidget *>(element)
               || qobject_cast<const QGroupBox *>(element);
    case TLabelEigenschaft::Panel:
        return qobject_cast<const QStatusBar *>(element);
    case TLabelEigenschaft::Zeilen:
        return qobject_cast<const QPlainTextEdit *>(element) || qobject_cast<const QTextEdit *>(element);
    case TLabelEigenschaft::Index:
        return element->property("currentIndex").isValid();
    case TLabelEigenschaft::Links:
    case TLabelEigenschaft::Breite:
    case TLabelEigenschaft::Cursor:
        return qobject_cast<const QWidget *>(element);
    case TLabelEigenschaft::Titel:
    case TLabelEigenschaft::Bild:
    case TLabelEigenschaft::Feld:
        return true;
    }
    return false;
}

// Writes a list item (tabs, items, lines) in place; false when the control takes none of it.
bool SchreibeListe(const TLabelZeile &z, QWidget *fenster, QObject *element)
{
    bool geschrieben = false;
    for (int i = 0; i < z.werte.size(); ++i) {
        const QString text = Textwert(z.werte[i], fenster);
        if (z.eigenschaft == TLabelEigenschaft::Tabs)
            geschrieben |= SetzeTabText(element, i, text);
        else if (z.eigenschaft == TLabelEigenschaft::Items)
            geschrieben |= SetzeItemText(element, i, text);
        else
            geschrieben |= SetzeZeilenText(element, i, text);
    }
    return geschrieben;
}

// Applies one item. With `fehlend` set nothing is written: the targets that do not exist are
// collected instead.
void WendeAn(const TLabelZeile &z, QList<TFehlendesLabelZiel> *fehlend)
{
    const TBehaelterWahl wahl(z.behaelter);
    const QString ort = z.datei + QLatin1Char(':') + QString::number(z.zeile);
    if (z.aufruf) {
        const bool intern = z.routine == QLatin1String("TFormOeffne.beschriftenBeispielButtons");
        QWidget *form = FensterNachName(z.argument);
        const bool fehlt = (!intern && !IstLabelRoutine(z.routine)) || (!z.argument.isEmpty() && !form);
        if (fehlend) {
            if (fehlt)
                *fehlend << TFehlendesLabelZiel{ort, z.argument, QStringLiteral("call ") + z.routine};
            return;
        }
        if (intern)
            beschriftenBeispielButtons();
        else if (!fehlt)
            RufeLabelRoutine(z.routine, form);
        // The routine may have built or closed windows.
        if (TIndexLauf::Aktuell())
            TIndexLauf::Aktuell()->Fensterwahl();
        return;
    }
    QWidget *fenster = GibLabelFenster(z.fenster);
    if (!fenster) {
        if (fehlend)
            *fehlend << TFehlendesLabelZiel{ort, z.fenster, QStringLiteral("(window)")};
        return;
    }
    if (fehlend) {
        if (!QuellenDa(z, fenster))
            *fehlend << TFehlendesLabelZiel{ort, z.fenster, QStringLiteral("(a control its value copies)")};
        for (const QString &ziel : z.ziele) {
            if (z.eigenschaft == TLabelEigenschaft::Feld)
                continue;
            QObject *element = Element(fenster, ziel, z.behaelter);
            if (!element)
                *fehlend << TFehlendesLabelZiel{ort, z.fenster, ziel};
            else if (!NimmtAn(z.eigenschaft, element))
                *fehlend << TFehlendesLabelZiel{ort, z.fenster, ziel + QStringLiteral(" (") + element->metaObject()->className()
                                                                     + QStringLiteral(" takes no such text)")};
        }
        return;
    }
    for (const TLabelBedingung &b : z.bedingungen)
        if (!Gilt(b, fenster))
            return;
    if (!QuellenDa(z, fenster))
        return;
    if (z.eigenschaft == TLabelEigenschaft::Titel || (z.eigenschaft == TLabelEigenschaft::Breite && z.ziele.isEmpty())) {
        Schreibe(z, fenster, nullptr, z.werte.first());
        return;
    }
    for (int i = 0; i < z.ziele.size(); ++i) {
        if (z.eigenschaft == TLabelEigenschaft::Feld) {
            // A named field of the window itself.
            fenster->setProperty(z.ziele[i].toUtf8().constData(), Textwert(z.werte[i], fenster));
            continue;
        }
        QObject *element = Element(fenster, z.ziele[i], z.behaelter);
        if (!element)
            continue;
        if (z.eigenschaft == TLabelEigenschaft::Tabs || z.eigenschaft == TLabelEigenschaft::Items
            || z.eigenschaft == TLabelEigenschaft::Zeilen)
            SchreibeListe(z, fenster, element);
        else
            Schreibe(z, fenster, element, z.werte[i]);
    }
}

} // namespace

QVariant GibLabelZustand(const QString &name)
{
    QVariant wert;
    if (GibRegistriertenLabelZustand(name, wert))
        return wert;
    return EingebauterZustand(name);
}


const QList<TLabelListe> &GibLabelListen()
{
    static const QList<TLabelListe> listen = [] {
        RegistriereLabelListen();
        QList<TLabelListe> gelesen;
        for (const char *name : kListen) {
            QFile datei(QStringLiteral(":/labels/") + QLatin1String(name));
            QString text;
            if (datei.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(datei.readAll());
            TLabelListe liste = LiesLabelListe(text, QLatin1String(name));
            if (text.isEmpty())
                liste.fehler << QLatin1String(name) + QStringLiteral(": missing");
            gelesen << liste;
        }
        return gelesen;
    }();
    return listen;
}

QString LabelFensterName(const QString &klasse)
{
    for (const TFormularklasse &eintrag : GibFormularklassen())
        if (klasse == QLatin1String(eintrag.klasse))
            return klasse.mid(1);
    return {};
}

QWidget *GibLabelFenster(const QString &klasse)
{
    return FensterNachName(LabelFensterName(klasse));
}

QStringList PruefeLabelListen()
{
    QStringList fehler;
    const auto bekannteForm = [](const QString &name) {
        return !LabelFensterName(QLatin1Char('T') + name).isEmpty();
    };
    for (const TLabelListe &liste : GibLabelListen()) {
        fehler << liste.fehler;
        for (const TLabelZeile &z : liste.zeilen) {
            const QString ort = z.datei + QLatin1Char(':') + QString::number(z.zeile) + QStringLiteral(": ");
            if (z.aufruf) {
                if (!z.argument.isEmpty() && !bekannteForm(z.argument))
                    fehler << ort + QStringLiteral("unknown form ") + z.argument;
            } else if (LabelFensterName(z.fenster).isEmpty()) {
                fehler << ort + QStringLiteral("unknown window ") + z.fenster;
            }
        }
    }
    return fehler;
}

QList<TFehlendesLabelZiel> FehlendeLabelZiele()
{
    const TIndexLauf lauf;
    QList<TFehlendesLabelZiel> fehlend;
    for (const TLabelListe &liste : GibLabelListen())
        for (const TLabelZeile &z : liste.zeilen)
            WendeAn(z, &fehlend);
    return fehlend;
}

QList<TFehlendesLabelZiel> MehrdeutigeLabelZiele()
{
    const TIndexLauf lauf;
    QList<TFehlendesLabelZiel> mehrdeutig;
    for (const TLabelListe &liste : GibLabelListen())
        for (const TLabelZeile &z : liste.zeilen) {
            if (z.aufruf || z.eigenschaft == TLabelEigenschaft::Feld)
                continue;
            QWidget *fenster = GibLabelFenster(z.fenster);
            for (const QString &ziel : z.ziele) {
                const int anzahl = Gemeinte(fenster, ziel, z.behaelter).size();
                if (anzahl > 1)
                    mehrdeutig << TFehlendesLabelZiel{z.datei + QLatin1Char(':') + QString::number(z.zeile), z.fenster,
                                                      ziel + QStringLiteral(" (%1 controls)").arg(anzahl)};
            }
        }
    return mehrdeutig;
}

void beschriften()
{
    const TIndexLauf lauf;
    const QString trenner = Sprachtext(9);
    if (!trenner.isEmpty())
        SetDecimalSeparator(trenner.at(0));
    for (const TLabelListe &liste : GibLabelListen())
        WendeLabelListeAn(liste);
    // Items show and hide buttons of the graph window's grid pages without knowing which page
    // is selected: the log page shows its own controls again (the grid page's buttons are the
    // module's and its page's, which the module switch sets).
    if (Graphik && Graphik->Troupbox2)
        if (auto *leiste = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            if (leiste->currentIndex() > 0)
                Graphik->ZeigeGitterseite(leiste->currentIndex());
    CheckKomma();
    // The new captions: the labels the 125 % interface widened take the width for them, as the
    // scale gives it; those too long for their control get a smaller font.
    const TBreitenLauf breiten;
    const QList<QWidget *> fenster = QApplication::topLevelWidgets();
    for (QWidget *f : fenster)
        PasseLabelbreitenAn(f);
    PasseSchriftenAn(fenster);
}

void WendeLabelListeAn(const TLabelListe &liste)
{
    const TIndexLauf lauf;
    for (const TLabelZeile &z : liste.zeilen)
        WendeAn(z, nullptr);
}

void BeschrifteFenster(const QString &klasse)
{
    const TIndexLauf lauf;
    const QString name = LabelFensterName(klasse);
    for (const TLabelListe &liste : GibLabelListen())
        for (const TLabelZeile &z : liste.zeilen)
            if (z.aufruf ? (!name.isEmpty() && z.argument == name) : z.fenster == klasse)
                WendeAn(z, nullptr);
    // The lists hold the plain captions: the two main windows take the current module's again.
    if (klasse == QLatin1String("TForm1") || klasse == QLatin1String("TGraphik"))
        Rufe(Dienste().SetzeModulbeschriftungen);
    // As after the whole labelling: the labels widened by the scale fitted to their captions,
    // captions too long for their control get a smaller font.
    if (QWidget *fenster = GibLabelFenster(klasse)) {
        PasseLabelbreitenAn(fenster);
        PasseSchriftenAn(fenster);
    }
}

void beschriftenBeispielButtons()
{
    const TIndexLauf lauf;
    QWidget *form = GibLabelFenster(QStringLiteral("TForm1"));
    if (!form)
        return;
    const long long formel = AlsZahl(GibLabelZustand(QStringLiteral("LjapunowFormel")));
    if (formel < 0 || formel > 3)
        return;
    // Only the buttons of the Lyapunov group, the one that holds the "c" buttons beside them:
    // other windows and panels have example buttons of the same names.
    QWidget *gruppe = nullptr;
    for (QWidget *knopf : form->findChildren<QWidget *>(QStringLiteral("Bsp1Button")))
        if (QWidget *eltern = knopf->parentWidget();
            eltern && GibElement<QWidget>(eltern, QStringLiteral("c1"), Qt::FindDirectChildrenOnly)) {
            gruppe = eltern;
            break;
        }
    if (!gruppe)
        return;
    const auto inGruppe = [gruppe](const char *name) {
        return GibElement<QWidget>(gruppe, QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    // The template shapes give the widths: narrow beside the "c" buttons, wide without them;
    // without templates the buttons keep the widths their panel gives them.
    const bool mitC = formel == 0;
    auto *vorlage = qobject_cast<QWidget *>(Element(form, mitC ? QStringLiteral("ShapeKl") : QStringLiteral("ShapeGr")));
    for (const char *name : {"c1", "c2", "c3", "c4"})
        if (QWidget *c = inGruppe(name))
            c->setVisible(mitC);

    // Captions of Bsp1Button, Bsp3Button, Bsp2Button, Bsp4Button: an entry number or a literal.
    struct TBeschriftung
    {
        int eintrag;
        const char *text;
    };
    static const TBeschriftung kTabelle[4][4] = {
        {{891, nullptr}, {892, nullptr}, {893, nullptr}, {894, nullptr}},
        {{-1, "Ziduvu 133"}, {-1, "Ziduvu 138"}, {-1, "Ziduvu 139"}, {1017, nullptr}},
        {{-1, "Ziduvu 30"}, {-1, "Ziduvu 32"}, {-1, "Ziduvu 34"}, {-1, "Ziduvu 61"}},
        {{-1, "Ziduvu 70"}, {-1, "Ziduvu 72"}, {-1, "Ziduvu 74"}, {52, nullptr}},
    };
    static const char *const kKnoepfe[4] = {"Bsp1Button", "Bsp3Button", "Bsp2Button", "Bsp4Button"};
    for (int i = 0; i < 4; ++i) {
        QWidget *knopf = inGruppe(kKnoepfe[i]);
        if (!knopf)
            continue;
        if (vorlage)
            knopf->resize(vorlage->width(), knopf->height());
        const TBeschriftung &b = kTabelle[formel][i];
        SetzeSichtbarenText(knopf, b.text ? QString::fromUtf8(b.text) : Sprachtext(b.eintrag));
    }
}

void InstalliereBeschriftungslisten()
{
    TDienste &d = Dienste();
    d.beschriften = beschriften;
    d.BeschrifteFenster = BeschrifteFenster;
}
