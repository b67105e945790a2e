/*
 * Describes the fractal example menus as tables and turns them into Qt actions. Three builders
 * list the entries for the main menu or the popup, GibFraktalmenues keeps the resulting tables,
 * and ErzeugeFraktalbeispielmenues walks through them and fills one submenu per table. A clicked
 * item hands a copy of its entry to Lade, which picks the loader by the entry's kind. Captions are
 * read from the text table while the actions are made.
 */
#include "fractals/fractal_example_menus.h"
#include "platform/control_lookup.h"

#include "fractals/escape_time_examples.h"
#include "fractals/lyapunov_examples.h"
#include "shell/text_table.h"
#include "windows/example_popup.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

using E = TFraktalmenueeintrag;

// Both menus load the same twelve numbers under different object names: position 0 is DasOriginal1
// in the main menu and DasOriginal2 in the popup, and both load 54. The two name lists and
// kNummern therefore have to stay in the same order.
std::vector<TFraktalmenueeintrag> Mandelbrot(bool popup)
{
    // Gallery order of the menus: 54 first, then 1 to 11.
    static const char *const kHaupt[] = {"DasOriginal1", "a1", "a2", "a3", "a4", "a5", "Mandeldrop1",
                                         "M31", "BurningShip1", "TirusFormel1", "TirusFormel3", "cos1"};
    static const char *const kPopup[] = {"DasOriginal2", "a12", "a22", "a32", "a42", "a52", "Mandeldrop2",
                                         "M32", "BurningShip2", "TirusFormel2", "TirusFormel4", "cos12"};
    static const int kNummern[] = {54, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<TFraktalmenueeintrag> e;
    if (popup)
        e.push_back({E::Kopf, "Mandelbrotmenge2", 0});
    // The bound 12 is the length of the three arrays above, so a new example needs an entry in
    // each of them and a higher bound.
    for (int i = 0; i < 12; ++i)
        e.push_back({E::Flucht, popup ? kPopup[i] : kHaupt[i], kNummern[i]});
    return e;
}

// The lists are written out because they differ in length: the popup also offers number 21
// (Celtic32), which the main menu leaves out between 20 and 22.
std::vector<TFraktalmenueeintrag> Julia(bool popup)
{
    if (!popup)
        return {{E::Flucht, "Juliamenge5", 12},   {E::Flucht, "Juliamenge3", 13},
                {E::Flucht, "Juliamenge6", 14},   {E::Flucht, "Burning1", 15},
                {E::Flucht, "Manowar1", 16},      {E::Flucht, "TirusFormel11", 17},
                {E::Flucht, "EigeneFormel1", 18}, {E::Flucht, "Celtic11", 19},
                {E::Flucht, "Celtic21", 20},      {E::Flucht, "BurningShip4", 22},
                {E::Flucht, "Mandelbrot31", 23}};
    return {{E::Kopf, "Juliamenge9", 0},       {E::Flucht, "Juliamenge7", 12},
            {E::Flucht, "Juliamenge4", 13},    {E::Flucht, "Juliamenge8", 14},
            {E::Flucht, "BurningShip3", 15},   {E::Flucht, "Manowar2", 16},
            {E::Flucht, "TirusFormel12", 17},  {E::Flucht, "EigeneFormel2", 18},
            {E::Flucht, "Celtic12", 19},       {E::Flucht, "Celtic22", 20},
            {E::Flucht, "Celtic32", 21},       {E::Flucht, "BurningShip5", 22},
            {E::Flucht, "Mandelbrot32", 23}};
}

std::vector<TFraktalmenueeintrag> Ljapunow(bool popup)
{
    static const char *const kHaupt[] = {
        "ZirconZity1", "heSwallow1", "Jellyfish1", "LjaSp1", "Ziduvu1211", "Ziduvu1241",
        "Ziduvu1331", "Ziduvu1341", "Ziduvu1381", "Ziduvu1391", "Ziduvu1421", "Beispiel1",
        "Ziduvu271", "Ziduvu1", "Ziduvu321", "Ziduvu341", "Ziduvu431", "Ziduvu531",
        "Ziduvu581", "Ziduvu611", "LogistischeGleichung1", "Ziduvu701", "Ziduvu721", "Ziduvu741",
        "Ziduvu951", "Kreise4"};
    static const char *const kPopup[] = {
        "ZirkonZity1", "heSwallow2", "Jellyfish2", "LjaSp2", "Ziduvu1212", "Ziduvu1242",
        "Ziduvu1332", "Ziduvu1342", "Ziduvu1382", "Ziduvu1392", "Stein1", "Krone1",
        "Ziduvu272", "Ziduvu301", "Ziduvu322", "Ziduvu342", "Ziduvu432", "Ziduvu532",
        "Maekus581", "Ziduvu612", "LogistischeGleichung2", "Ziduvu702", "Ziduvu722", "Ziduvu74v1",
        "Ziduvu952", "Kreise5"};
    std::vector<TFraktalmenueeintrag> e;
    if (popup)
        e.push_back({E::Kopf, "LjapunowDiagramm3", 0});
    // The name's position is the number minus 24, so 30 takes index 6, Ziduvu1331 or Ziduvu1332.
    // Both name lists need exactly 26 entries for 24 to 49.
    for (int nummer = 24; nummer <= 49; ++nummer) {
        e.push_back({E::Ljapunow, popup ? kPopup[nummer - 24] : kHaupt[nummer - 24], nummer});
        if (nummer == 29 || nummer == 35 || nummer == 43)
            e.push_back({E::Trenner, "", 0});
    }
    if (popup) {
        e.push_back({E::Trenner, "", 0});
        static const char *const kDritt[] = {"c11", "c21", "c31", "c41"};
        for (int k = 0; k < 4; ++k)
            e.push_back({E::Dritt, kDritt[k], 50 + k});
    }
    return e;
}

// The start caption of an escape-time item: its text-table entry and suffix; numbers 4, 5 and 11
// keep their own captions.
QString Fluchttext(int nummer)
{
    switch (nummer) {
    case 54: case 1: case 2: return Sprachtext(868) + QStringLiteral("^2");
    case 3: return Sprachtext(879) + QStringLiteral(" 1");
    case 4: return QStringLiteral("cos(z)+c");
    case 5: case 11: return QStringLiteral("exp(-z^2)+c");
    case 6: return Sprachtext(886);
    case 7: return Sprachtext(886) + QStringLiteral("^3");
    case 8: case 15: case 22: return Sprachtext(878);
    case 9: case 10: case 17: case 18: return Sprachtext(975);
    case 16: return Sprachtext(880);
    case 19: case 20: case 21: return Sprachtext(990);
    case 23: return Sprachtext(868) + QStringLiteral("^3");
    // Of the numbers in the tables, 12, 13 and 14 end up here.
    default: return Sprachtext(869);
    }
}

QString Eintragstext(const TFraktalmenueeintrag &e)
{
    switch (e.art) {
    case E::Flucht: return Fluchttext(e.nummer);
    case E::Ljapunow:
        if (const TLjapunowbeispiel *b = GibLjapunowbeispiel(e.nummer))
            return GibLjapunowbeispieltext(*b);
        return {};
    case E::Dritt:
        return Sprachtext(889) + QLatin1Char(' ') + Sprachtext(1485) + QStringLiteral(" c (") +
               Sprachtext(593) + QLatin1Char(')');
    case E::Kopf: {
        const QString name = QLatin1String(e.name);
        // The heading is recognised by its object name, so renaming the one in Mandelbrot or Julia
        // without changing it here would give it the Lyapunov caption.
        return Sprachtext(name == QLatin1String("Mandelbrotmenge2") ? 868
                          : name == QLatin1String("Juliamenge9")    ? 869
                                                                      : 871);
    }
    case E::Trenner: break;
    }
    return {};
}

void Lade(const TFraktalmenueeintrag &e)
{
    switch (e.art) {
    case E::Flucht:
        // A number without an example makes the click do nothing.
        if (const TFluchtbeispiel *b = GibFluchtbeispiel(e.nummer))
            LadeFluchtbeispiel(*b);
        break;
    case E::Ljapunow:
    case E::Dritt:
        // The gallery routine selects the module and the Lyapunov tab before a c example.
        LadeGaleriebeispiel(e.nummer);
        break;
    default: break;
    }
}

// The submenu's start caption (German: kind and "Menge"/"Diagramm" joined by a hyphen); the
// labelling sets the caption of the language in use.
QString Untermenuetext(const char *name)
{
    const QString n = QLatin1String(name);
    // The prefix decides both halves: Juliamenge1 gives entries 869 and 870, while a name with
    // neither prefix gives 871 and 934.
    const bool mandel = n.startsWith(QLatin1String("Mandel"));
    const bool julia = n.startsWith(QLatin1String("Julia"));
    const int art = mandel ? 868 : julia ? 869 : 871;
    const int zusatz = mandel || julia ? 870 : 934;
    QString text = Sprachtext(art) + QLatin1Char('-') +
                   Sprachtext(zusatz);
    if (n == QLatin1String("Ljapunowdiagramm2"))
        text += QStringLiteral(" (") + Sprachtext(593) + QLatin1Char(')');
    return text;
}

// Fills a submenu: in the main menu a new one, in the example menu its group (once).
void FuelleUntermenue(TForm1 &f, QMenu *ziel, const TFraktalmenue &m)
{
    QMenu *unter = nullptr;
    if (m.popup) {
        // The popup's group is fetched rather than created here; one that already has actions
        // counts as filled, which keeps a second call from doubling the items.
        unter = GibBeispielgruppe(f, QLatin1String(m.name));
        if (!unter || !unter->isEmpty())
            return;
    } else {
        if (!ziel || GibElementFallsGebaut<QAction>(&f, QLatin1String(m.name)))
            return;
        // addMenu does not take ownership of a QMenu, so the form as parent is what deletes it.
        unter = new QMenu(Untermenuetext(m.name), &f);
        // The name goes to the menu's action, because the check above searches for a QAction of
        // that name to see whether the submenu was built.
        unter->menuAction()->setObjectName(QLatin1String(m.name));
        ziel->addMenu(unter);
    }
    for (const TFraktalmenueeintrag &e : m.eintraege) {
        if (e.art == E::Trenner) {
            unter->addSeparator();
            continue;
        }
        QAction *a = NeuerBeispielpunkt(unter, QLatin1String(e.name), Eintragstext(e), e.art == E::Kopf ? 100 : 10,
                                        e.art == E::Kopf);
        if (e.art != E::Kopf) {
            // The lambda holds its own copy, since it runs long after this loop's reference e is
            // gone.
            const TFraktalmenueeintrag eintrag = e;
            VerbindeBeispielpunkt(a, [eintrag](QObject *) { Lade(eintrag); });
        }
    }
}

} // namespace

const std::vector<TFraktalmenue> &GibFraktalmenues()
{
    // Built on the first call and kept until the program ends, so references to the tables stay
    // valid. The main menu's tables come first, and the first of them decides where the separator
    // is placed.
    static const std::vector<TFraktalmenue> menues = {
        {"Mandelbrotmengen1", false, Mandelbrot(false)},
        {"Juliamenge1", false, Julia(false)},
        {"Ljapunowdiagramm1", false, Ljapunow(false)},
        {"Mandelbrotmenge1", true, Mandelbrot(true)},
        {"Juliamenge2", true, Julia(true)},
        {"Ljapunowdiagramm2", true, Ljapunow(true)},
    };
    return menues;
}

void ErzeugeFraktalbeispielmenues(TForm1 &f)
{
    QMenu *haupt = GibElement<QMenu>(&f, QStringLiteral("BeispieleMenue"));
    for (const TFraktalmenue &m : GibFraktalmenues()) {
        // The separator stands before the first main submenu. Its test has to run before
        // FuelleUntermenue, which creates the action being searched for; the name comparison is
        // one of pointers and holds because m is that very element.
        if (!m.popup && haupt && m.name == GibFraktalmenues().front().name
            && !GibElementFallsGebaut<QAction>(&f, QLatin1String(m.name)))
            haupt->addSeparator();
        FuelleUntermenue(f, m.popup ? nullptr : haupt, m);
    }
}
