#include "functions/example_library.h"

#include "platform/action_names.h"
#include "platform/focus_rules.h"
#include "platform/control_lookup.h"
#include "shell/window_lookup.h"
#include "functions/example_links.h"
#include "functions/function_rows.h"
#include "functions/term_inserts.h"

#include "document/module_numbers.h"
#include "shell/services.h"
#include "windows/example_popup.h"
#include "windows/example_protocol.h"
#include "windows/example_shows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

// Verbs of the function examples (example_verbs.cpp).
void RegistriereFunktionsverben();
// The main menu "Beispiele", the formula menu with the buttons of the formula examples, and the
// schemes of the owner-drawn menus (example_menus.cpp).
void ErzeugeBeispielmenueleiste(TForm1 &f);
void SetzeBeispielmenuestile(TForm1 &f);

// The example files compiled into the library (Q_INIT_RESOURCE must run outside a namespace).
static void LadeBeispielressourcen()
{
    Q_INIT_RESOURCE(examples);
}

namespace {

struct TVerbeintrag
{
    int schritt = 0;
    TBeispielverb ausfuehren;
};

QHash<QString, TVerbeintrag> &Verben()
{
    static QHash<QString, TVerbeintrag> verben;
    static bool grundverben = false;
    if (!grundverben) {
        // The verbs of the function examples first; a module registers its own beside them.
        grundverben = true;
        RegistriereFunktionsverben();
    }
    return verben;
}

// The lines the loader reads itself.
const QStringList &Kopfverben()
{
    static const QStringList verben = {QStringLiteral("galerie"), QStringLiteral("modul"),
                                       QStringLiteral("rahmen"), QStringLiteral("menue"),
                                       QStringLiteral("knopf")};
    return verben;
}

// The gallery counters of the graph window by name.
int TGraphik::*GibZaehler(const QString &name)
{
    static const std::pair<const char *, int TGraphik::*> zaehler[] = {
        {"merktagx", &TGraphik::merktagx}, {"merktagRot", &TGraphik::merktagRot},
        {"merktags", &TGraphik::merktags}, {"merktagg", &TGraphik::merktagg},
        {"merktagf", &TGraphik::merktagf},
    };
    for (const auto &[n, feld] : zaehler)
        if (name == QLatin1String(n))
            return feld;
    return nullptr;
}

// Runs the lines of the steps from `von` to `bis` (both included) in step order and, within
// a step, in the order written.
void FuehreAus(TBeispielLauf &lauf, int von, int bis)
{
    std::vector<std::pair<int, const TBeispielZeile *>> zeilen;
    for (const TBeispielZeile &z : lauf.beispiel.zeilen) {
        const auto it = Verben().constFind(z.verb);
        if (it != Verben().constEnd() && it->schritt >= von && it->schritt <= bis)
            zeilen.emplace_back(it->schritt, &z);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[schritt, z] : zeilen)
        Verben().value(z->verb).ausfuehren(*z, lauf);
}

// Reads every file of the examples folder of the resources, in name order.
QList<TBeispiel> LiesAlleBeispiele()
{
    LadeBeispielressourcen();
    QList<TBeispiel> alle;
    QStringList dateien = QDir(QStringLiteral(":/examples")).entryList(QDir::Files, QDir::Name);
    for (const QString &name : dateien) {
        QFile datei(QStringLiteral(":/examples/") + name);
        if (!datei.open(QIODevice::ReadOnly))
            throw TBeispielFehler(name, 0, QStringLiteral("cannot be read"));
        const QList<TBeispiel> gelesen = LiesBeispiele(QString::fromUtf8(datei.readAll()), name);
        for (const TBeispiel &b : gelesen) {
            for (const TBeispiel &a : alle)
                if (a.name == b.name)
                    throw TBeispielFehler(name, b.zeilennummer,
                                          QStringLiteral("%1 also in %2").arg(b.name, a.datei));
            alle << b;
        }
    }
    return alle;
}

// Clears resetGraphik when the load ends, however it ends.
class TRahmen
{
public:
    explicit TRahmen(bool setzen) : m_gesetzt(setzen && Graphik)
    {
        if (m_gesetzt)
            Graphik->resetGraphik = true;
    }
    ~TRahmen()
    {
        if (m_gesetzt && Graphik)
            Graphik->resetGraphik = false;
    }
    TRahmen(const TRahmen &) = delete;
    TRahmen &operator=(const TRahmen &) = delete;

private:
    bool m_gesetzt;
};

// A load from a menu item, a button or a gallery step: a fault of the example data must not
// leave the event loop; the load reports it and the screen draws again.
void LadeBeispielSicher(const QString &name, QObject *Sender, bool ausGalerie)
{
    try {
        LadeBeispiel(name, Sender, ausGalerie);
    } catch (const std::exception &fehler) {
        qWarning("example %s: %s", qPrintable(name), fehler.what());
    }
}

} // namespace

void RegistriereBeispielverb(const QString &verb, int schritt, TBeispielverb ausfuehren)
{
    Verben().insert(verb, {schritt, std::move(ausfuehren)});
}

bool IstBeispielverb(const QString &verb)
{
    return Kopfverben().contains(verb) || Verben().contains(verb);
}

const QList<TBeispiel> &Beispiele()
{
    static const QList<TBeispiel> alle = LiesAlleBeispiele();
    return alle;
}

const TBeispiel *GibBeispiel(const QString &name)
{
    for (const TBeispiel &b : Beispiele())
        if (b.name == name)
            return &b;
    return nullptr;
}

std::pair<QString, int> GibGaleriePlatz(const TBeispiel &beispiel)
{
    const TBeispielZeile *z = beispiel.Erste(QStringLiteral("galerie"));
    if (!z || z->woerter.size() != 2)
        return {};
    bool ok = false;
    const int nummer = z->woerter[1].toInt(&ok);
    return ok ? std::pair{z->woerter[0], nummer} : std::pair<QString, int>{};
}

bool LadeBeispiel(const TBeispiel &beispiel, QObject *Sender, bool ausGalerie)
{
    if (!Form1)
        return false;
    const TBeispielLaedt laedt;
    const TSuchlauf suche;
    const TMenueHakenLauf haken;
    TBeispielLauf lauf{beispiel, Sender, Form1->TabSet1 ? Form1->TabSet1->currentIndex() : 0, {}, {}};
    const auto [zaehlername, nummer] = GibGaleriePlatz(beispiel);
    const TBeispielZeile *modulzeile = beispiel.Erste(QStringLiteral("modul"));
    const int modul = modulzeile && modulzeile->nummer ? *modulzeile->nummer : 0;
    bool geladen = false;
    {
        const bool rahmen = (ausGalerie || beispiel.Erste(QStringLiteral("rahmen")))
                            && Graphik && Graphik->isMaximized();
        TRahmen rahmenwache(rahmen);
        try {
            geladen = Form1->BeginneBeispiel(
                GibZaehler(zaehlername), nummer, modul, Sender, [&lauf](int schritt) {
                    if (schritt == 3)
                        FuehreAus(lauf, bsNachFrage, bsNachFrage);
                    else if (schritt == 7)
                        FuehreAus(lauf, bsNachFrage + 1, bsPfeile);
                    else if (schritt == 8)
                        FuehreAus(lauf, bsPfeile + 1, bsVorReset);
                });
            if (geladen) {
                for (const auto &nach : lauf.nachReset)
                    nach();
                // An example is a document: one of another module stores the stochastics page
                // a program starts with, as opening it would show, not the page shown before.
                if (modul != mStochastik && Form1->PageControlStochU1)
                    Form1->PageControlStochU1->setCurrentIndex(0);
                FuehreAus(lauf, bsVorReset + 1, bsNachEnde - 1);
                Form1->beispiele();
                // Should the "3D" kind button still be down while row 1 is no surface, the
                // row's own kind is switched to, so its curve is drawn (after the row has
                // reached the input line).
                if (modul == mFunktionen && Form1->ksid4 && Form1->ksid4->isChecked()
                    && GibFunktionsart(1) != faFlaeche)
                    Form1->kbClick(GibFunktionsart(1), Sender);
                FuehreAus(lauf, bsNachEnde, bsNachProtokoll - 1);
            }
        } catch (...) {
            // Whatever failed, the screen draws again.
            ZeichnenErlaubt = true;
            if (Graphik)
                Graphik->resizeoff = false;
            for (const auto &nach : lauf.nachReset)
                nach();
            for (const auto &freigabe : lauf.beiFehler)
                freigabe();
            throw;
        }
    }
    FuehreAus(lauf, bsNachProtokoll, bsNachProtokoll);
    return geladen;
}

bool LadeBeispiel(const QString &name, QObject *Sender, bool ausGalerie)
{
    const TBeispiel *b = GibBeispiel(name);
    return b && LadeBeispiel(*b, Sender, ausGalerie);
}

void SetzeGalerieplatz(const QString &zaehler, int nummer, TBeispiellader lader)
{
    TBeispielshows &shows = Beispielshows();
    auto setze = [&](auto &tabelle) {
        if (nummer >= 1 && std::size_t(nummer) < tabelle.size())
            tabelle[std::size_t(nummer)] = lader;
    };
    if (zaehler == QLatin1String("merktagx"))
        setze(shows.Funktionen);
    else if (zaehler == QLatin1String("merktags"))
        setze(shows.StochastikDaten);
    else if (zaehler == QLatin1String("merktagg"))
        setze(shows.Geometrie);
    else if (zaehler == QLatin1String("merktagf"))
        setze(shows.Fraktale);
}

void TrageBeispielgalerienEin()
{
    // Every example with a gallery number is a step of its gallery; a step carries the
    // frame, so a maximised graph window stays maximised. The wrappers of the gallery
    // numbers come after (the same loads, through their rows).
    for (const TBeispiel &b : Beispiele()) {
        const auto [zaehler, nummer] = GibGaleriePlatz(b);
        const QString name = b.name;
        SetzeGalerieplatz(zaehler, nummer, [name](QObject *Sender) { LadeBeispielSicher(name, Sender, true); });
    }
    TrageVerweisgalerienEin();
}

void InstalliereBeispielbibliothek()
{
    TrageBeispielgalerienEin();
    Dienste().ErzeugeBeispielmenue = [] {
        if (Form1)
            ErzeugeBeispielmenue(*Form1);
    };
    // Loaders outside the function module: a fault of the data is reported, never thrown on.
    Dienste().LadeBeispielNamens = [](const QString &name, QObject *Sender, bool rahmen) {
        try {
            return LadeBeispiel(name, Sender, rahmen);
        } catch (const std::exception &fehler) {
            qWarning("example %s: %s", qPrintable(name), fehler.what());
            return false;
        }
    };
}

void ErzeugeBeispielmenue(TForm1 &f)
{
    GibBeispielpopup(f);
    f.ErzeugeBeispielknopf();
    ErzeugeBeispielmenueleiste(f);
    ErzeugeEinfuegemenues(f);
    // Menu items ("menue"; "popup": entries of the example menu) and buttons an example names
    // load it.
    const TAktionsnamen imFenster(&f), imMenue(f.MainMenu);
    for (const TBeispiel &b : Beispiele()) {
        const QString name = b.name;
        for (const TBeispielZeile &z : b.zeilen) {
            if (z.verb == QLatin1String("menue") || z.verb == QLatin1String("popup")) {
                for (const QString &element : z.woerter) {
                    const QList<QAction *> aktionen = imFenster[element] + imMenue[element];
                    for (QAction *a : aktionen)
                        if (!a->property("beispiel").isValid()
                            && VerbindeBeispielpunkt(a, [name](QObject *Sender) { LadeBeispielSicher(name, Sender, false); }))
                            a->setProperty("beispiel", name);
                }
            } else if (z.verb == QLatin1String("knopf")) {
                for (const QString &element : z.woerter)
                    for (QWidget *fenster : {static_cast<QWidget *>(&f), static_cast<QWidget *>(Graphik)})
                        if (fenster)
                            if (auto *k = GibElement<QAbstractButton>(fenster, element);
                                k && !k->property("beispiel").isValid()) {
                                k->setProperty("beispiel", name);
                                QObject::connect(k, &QAbstractButton::clicked, &f,
                                                 [name, k] { LadeBeispielSicher(name, k, false); });
                            }
            }
        }
    }
    // The wrappers, stubs and the example menu's own loader items.
    VerbindeBeispielverweise(f);
    Rufe(Dienste().ErzeugeRaumbeispielmenue);
    SetzeBeispielmenuestile(f);
}
