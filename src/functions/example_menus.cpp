// The main menu "Beispiele": its groups and items as a table. The captions are set by the
// labelling from the label lists (resources/labels/menus.txt, MainMenu1 > Beispiele2); the
// texts here are the German start captions. Which example an item loads is said by the
// example data ("menue" lines).
#include "shell/text_table.h"
#include "windows/example_popup.h"
#include "windows/example_help_links.h"
#include "windows/main_window.h"
#include "platform/control_lookup.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>

namespace {

struct TMenuegruppe
{
    const char *name; // objectName of the group's menu action
    int text;         // text-table entry of its caption
    struct TEintrag
    {
        const char *name; // objectName of the item
        int text;         // text-table entry of its caption; 0: the appendix alone
        const char *anhang = "";
    };
    std::initializer_list<TEintrag> eintraege;
};

// The groups in the order of their gallery numbers.
const TMenuegruppe kGruppen[] = {
    {"Verschiedene1", 119,
     {{"VerschiedeneGeraden1", 1071}, {"GeradeundSenkrechte1", 1072},
      {"Geradensteigung1", 22}, {"LinearesGleichungssystem1", 1073}}},
    {"Parabeln2", 120,
     {{"angente2", 23}, {"QuadratischeParabeln1", 1074}, {"QuadratischeGleichungI1", 1075, " I"},
      {"QuadratischeGleichung21", 1075, " II"}}},
    {"Potenzfunktionen3", 121,
     {{"natrlicheExponenten1", 1076}, {"ganzzahligenegativeExponenten1", 1077},
      {"rationaleExponenten1", 1078}}},
    {"ExponentialundLogarithmusfunktionen1", 1079,
     {{"Exponentialfunktionen1", 99}, {"Logarithmusfunktionen1", 1081},
      {"Umkehrfunktion1", 1078}}},
    {"W1", 108, {{"SinusundKosinusfunktion1", 1082}, {"Verschobenundgestreckt1", 1083}}},
    // Curve discussions, families, sequences and solids (gallery 20 to 37).
    {"Oberstufe1", 1084,
     {{"GanzrationaleFunktion3", 112}, {"GebrochenrationaleFunktion3", 115},
      {"GebrochenrationaleFunktionenschar1", 1085}, {"Exponentialfunktion2", 624},
      {"Exponentialfunktionenschar1", 1080}, {"Wurzelfunktion1", 1086}}},
    {"ParabelscharenII1", 26,
     {{"Sgezahn1", 27}, {"PirksKolibri2", 28}, {"Sinusschar1", 29}, {"Wurzele", 802}}},
    {"ParabelScharen1", 30,
     {{"Schar11", 31, " 1"}, {"Schar21", 31, " 2"}, {"Schar31", 31, " 3"}, {"ParabelSchar41", 31, " 4"}}},
    {"Zahlenfolgen1", 21, {{"KonvergenteZahlenfolge1", 225}, {"AlternierendeFolge1", 227}}},
    {"Rotationskrper1", 211, {{"angente1", 24}, {"Rotationskrperumy1", 25}}},
    // Exam problems (gallery 38 to 47); the last two keep their design captions.
    {"Abitur1", 36,
     {{"GKBWrttemberg19991", 37}, {"GKHansestadtHamburg20071", 38}, {"BadenWrttemberg20071", 39},
      {"GKBerlin20071", 40}, {"BadWrttemberg20071", 41}, {"LKMatheBayern20021", 42},
      {"LKBayern20071", 43}, {"LKBerlin20071", 44}, {"GKBayern20101", 0, "GK Bayern 2010"},
      {"LKG9Bayern20111", 0, "LK G9 Bayern 2011"}}},
    // Physics functions (gallery 50 to 52).
    {"Physik2", 45, {{"freierFall2", 46}, {"gedmpfteSchwingung1", 47}, {"Spannung1", 48}}},
    // Curves (gallery 55 to 95).
    {"Spiralen1", 1040,
     {{"ArchimedischeSpirale2", 1041}, {"HyperbolischeSpirale2", 1042},
      {"LogarithmischeSpirale2", 1043}, {"LituusKrummstab1", 1044}}},
    {"BesondereKurven1", 1063,
     {{"Lemniskate1", 1054}, {"Zissoide2", 1055}, {"Strophoide2", 1056},
      {"KartesischesBlatt2", 1057}, {"PascalscheSchnecke2", 1058}, {"Libelle1", 1059},
      {"ButterflyFay19891", 1060}, {"Rose2", 1061}}},
    {"Spirograph1", 1045,
     {{"Spirograph12", 1045, " 1"}, {"Spirograph22", 1045, " 2"}, {"Spirograph32", 1045, " 3"},
      {"Spirograph41", 1045, " 4"}}},
    {"Harmonograph1", 1046,
     {{"Symmetrisch11", 1047, " 1"}, {"Symmetrisch21", 1047, " 2"}, {"Symmetrisch31", 1047, " 3"},
      {"Symmetrisch41", 1048}, {"Harmonograph14", 1046, " 5"}, {"Harmonograph21", 1046, " 6"},
      {"Harmonograph31", 1046, " 7"}, {"Harmonograph41", 1046, " 8"}, {"Harmonograph51", 1046, " 9"}}},
    {"Lissajou1", 1049,
     {{"Lissajous12", 1050, " 1"}, {"Lissajous22", 1050, " 2"}, {"Lissajous32", 1050, " 3"},
      {"Lissajous42", 1050, " 4"}}},
    {"GedmpfteLissajousSchwingungen1", 1051,
     {{"Schwingung11", 1052, " 1"}, {"Schwingung21", 1052, " 2"}, {"Schwingung31", 1052, " 3"},
      {"Schwingung41", 1052, " 4"}, {"Schwingung51", 1052, " 5"}, {"Schwingung61", 1052, " 6"},
      {"Schwingung71", 1052, " 7"}, {"Schwingung81", 1052, " 8"}, {"Schwingung91", 1052, " 9"}}},
    // Constructions of plane geometry; the surfaces, the circle sectors, the yin-yang symbol
    // and the cube are items of the example menu (PopupMenu2).
    {"Flaechen1", 53, {{"gleichsch1", 746}, {"parallelo1", 747}, {"satzpto1", 748}, {"achteck1", 749}}},
    {"Winkel1", 590,
     {{"SpitzerWinkel1", 743}, {"WinkelanzweiGeraden1", 744}, {"WinkelanparallelenGeraden1", 745}}},
    {"bsl2", 739, {{"Inkreis1", 742}, {"Umkreis1", 741}, {"Flchen2", 740}}},
    {"Zubehr2", 735, {{"Senkrechte2", 736}, {"Kreise2", 737}, {"Punkte2", 738}}},
};

// Caption pieces: text-table entries joined by a separator.
struct TBeschriftungsteile
{
    std::initializer_list<int> texte;
    const char *trenner = "";

    QString Text() const
    {
        QStringList teile;
        for (int t : texte)
            teile << Sprachtext(t);
        return teile.join(QString::fromUtf8(trenner));
    }
};

// The example buttons of the formula panel's group " Beispiele " (GroupBox97) and of the
// surface examples' group (BeispielBox). The panels place them; until then they exist hidden.
// The example data connect the example buttons; the help links and the log-scale button have
// their handler here.
struct TBeispielknopf
{
    const char *name;
    TBeschriftungsteile text;
    const char *literal = ""; // the caption where no text entry gives it
    void (*klick)(QObject *Sender) = nullptr;
};
const TBeispielknopf kFormelknoepfe[] = {
    {"SpeedButton157", {{1980}}}, {"SpeedButton226", {{1981}}},
    {"SpeedButton163", {{1982, 1983}, " "}}, {"SpeedButton164", {{1982, 1985}, " "}},
    {"SpeedButton165", {{1982, 1984}, " "}}, {"SpeedButton276", {{2043, 2044}, ", "}},
    {"SpeedButton167", {{1986}}}, {"SpeedButton166", {{1987}}}, {"SpeedButton230", {{1993}}},
    {"SpeedButton229", {{1989}}}, {"SpeedButton178", {{1990}}}, {"SpeedButton227", {{1988}}},
    {"SpeedButton224", {{1991}}},
    {"SpeedButton285", {{}}, "Logarithmische Skalen", SpeedButton285Click},
    {"SpeedButton238", {{60}}, "", SpeedButton238Click},
    {"SpeedButton253", {{526}}, "", SpeedButton253Click},
    // The surface examples' group " Beispiele " (BeispielBox) of the "Plot" kind.
    {"SpeedButton217", {{1180}}}, {"SpeedButton218", {{1182}}}, {"SpeedButton219", {{1186}}},
    {"SpeedButton220", {{1191}}}, {"SpeedButton221", {{}}, "Ackley"}, {"SpeedButton222", {{}}, "Easom"},
};

// The places of the formula panel's group " Beispiele " (GroupBox97): two columns of rows;
// the hidden ones are reached through the menus and the gallery. The last three are no
// examples: the menu of the logarithmic-scale formulas and two pages of the tutorial.
struct TGruppenplatz
{
    const char *name;
    int spalte, zeile;
    bool halb = false; // half the column's width, the second half with spalte 2
    bool sichtbar = true;
};
const TGruppenplatz kGruppe97[] = {
    {"SpeedButton157", 0, 0}, {"SpeedButton226", 0, 1}, {"SpeedButton163", 0, 2},
    {"SpeedButton165", 0, 3}, {"SpeedButton276", 0, 4}, {"SpeedButton167", 1, 0},
    {"SpeedButton166", 1, 1}, {"SpeedButton230", 1, 2}, {"SpeedButton285", 1, 3},
    {"SpeedButton238", 1, 4, true}, {"SpeedButton253", 2, 4, true},
    {"SpeedButton224", 0, 0, false, false}, {"SpeedButton227", 0, 0, false, false},
    {"SpeedButton229", 0, 0, false, false}, {"SpeedButton178", 0, 0, false, false},
};
constexpr int kZeilenhoehe = 14, kTitelhoehe = 14;

// The group " Beispiele " stands below the formula group and shows while it shows.
class TFormelgruppenfolger : public QObject
{
public:
    TFormelgruppenfolger(QWidget *formel, QWidget *beispiele) : QObject(beispiele), m_formel(formel), m_beispiele(beispiele)
    {
        formel->installEventFilter(this);
        Folge();
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ziel == m_formel && (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide
                                 || ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize))
            Folge();
        return false;
    }

private:
    void Folge()
    {
        const QRect r = m_formel->geometry();
        m_beispiele->setGeometry(r.x(), r.bottom() + 1, r.width(), m_beispiele->height());
        m_beispiele->setVisible(!m_formel->isHidden());
    }
    QWidget *m_formel, *m_beispiele;
};

void ErzeugeFormelbeispielgruppe(TForm1 &f)
{
    QWidget *formel = f.GroupBox67;
    if (!formel || !formel->parentWidget() || GibElementFallsGebaut<QGroupBox>(&f, QStringLiteral("GroupBox97")))
        return;
    auto *gruppe = new QGroupBox(QStringLiteral(" ") + Sprachtext(20) + QStringLiteral(" "), formel->parentWidget());
    gruppe->setObjectName(QStringLiteral("GroupBox97"));
    const int breite = formel->width();
    const int links = (breite - 12) * 168 / 305, rechts = breite - 12 - links;
    gruppe->resize(breite, kTitelhoehe + 5 * kZeilenhoehe + 2);
    for (const TGruppenplatz &p : kGruppe97) {
        const QString name = QLatin1String(p.name);
        auto *knopf = GibElement<QToolButton>(&f, name);
        if (!knopf) {
            knopf = new QToolButton;
            knopf->setObjectName(name);
        }
        knopf->setParent(gruppe);
        const int x = p.spalte == 0 ? 4 : p.spalte == 1 ? 8 + links : 8 + links + rechts / 2;
        knopf->setGeometry(x, kTitelhoehe + p.zeile * kZeilenhoehe, p.spalte == 0 ? links : p.halb ? rechts / 2 : rechts,
                           kZeilenhoehe - 1);
        QFont klein = knopf->font();
        klein.setPointSizeF(klein.pointSizeF() * 0.85);
        knopf->setFont(klein);
        knopf->setVisible(p.sichtbar);
    }
    new TFormelgruppenfolger(formel, gruppe);
}

// The formula menu (PopupMenu4) of the graph window's "Beispiele" button: headings and the items
// that load the formula examples (their stubs and loaders are rows of functions/example_links.cpp
// or "menue" lines of the example data); the label lists set the captions again in the language
// of the moment.
using Z = TPopupzeile;
const TPopupzeile kFormelmenue[] = {
    {Z::Kopf, "Mathematik2", "Mathematik", 100},
    {Z::Eintrag, "ma1n", "Geradengleichung", 12},
    {Z::Eintrag, "ma2n", "Gerade: Zweipunkteform", 12},
    {Z::Eintrag, "ma3n", "Quadratische Funktion: Scheitelpunktform", 12},
    {Z::Eintrag, "ma4n", "Quadratische Funktion: Linearfaktoren", 12},
    {Z::Eintrag, "ma5n", "Quadratische Funktion: Allgemeine Form", 12},
    {Z::Kopf, "Physik4", "Physik", 100},
    {Z::Eintrag, "ph1n", "Waagerechter Wurf", 12},
    {Z::Eintrag, "ph2n", "Wurfparabel", 12},
    {Z::Eintrag, "ph3n", "Zentrifugalkraft", 12},
    {Z::Eintrag, "ph4n", "Akustische Schwebung", 12},
    {Z::Eintrag, "ph5n", "Zerfallsgesetz", 12},
    {Z::Eintrag, "ph6n", "Längenausdehnung", 12},
    {Z::Eintrag, "ph7n", "Noise Cancelling", 12},
    {Z::Kopf, "Hue0", "Funktionenscharen und Hüllkurven", 100},
    {Z::Eintrag, "Hue1", "Wurfparabelschar", 12},
    {Z::Eintrag, "Hue2", "Geradenschar", 12},
    {Z::Eintrag, "Hue3", "Schwebung und Einhüllende", 12},
    {Z::Kopf, "nLog3x1", "      x-Achse logarithmisch skaliert", 100},
    {Z::Eintrag, "nLog3x3", "Formel: f(x) = a∙log(x)+b", 16},
    {Z::Gruppe, "nLog3x6", "Formel: Bode-Diagramm"},
    {Z::Eintrag, "nLog3x6a", "1. Formel: Amplitudengang Tiefpass", 16},
    {Z::Eintrag, "nLog3x6b", "2. Formel: Phasengang Tiefpass", 16},
    {Z::Ende},
    {Z::Kopf, "nLog3y1", "    y-Achse logarithmisch skaliert", 100},
    {Z::Eintrag, "nLog3y3", "Formel: f(x) = a∙e^(bx)", 16},
    {Z::Kopf, "nLog3xy1", "      Doppelt logarithmische Darstellung", 100},
    {Z::Eintrag, "nLog3xy3", "Formel: f(x) = a∙x^r", 16},
};

} // namespace

void ErzeugeBeispielmenueleiste(TForm1 &f)
{
    if (!f.MainMenu || GibElementFallsGebaut<QMenu>(&f, QStringLiteral("BeispieleMenue")))
        return;
    auto *beispiele = new QMenu(Sprachtext(20), &f);
    beispiele->setObjectName(QStringLiteral("BeispieleMenue"));
    beispiele->menuAction()->setObjectName(QStringLiteral("Beispiele2"));
    // Before "Einstellungen" where that menu is in the bar.
    QAction *vor = f.Einstellungen1 ? f.Einstellungen1->menuAction() : nullptr;
    if (vor && f.MainMenu->actions().contains(vor))
        f.MainMenu->insertMenu(vor, beispiele);
    else
        f.MainMenu->addMenu(beispiele);
    for (const TMenuegruppe &g : kGruppen) {
        auto *gruppe = new QMenu(Sprachtext(g.text), &f);
        gruppe->menuAction()->setObjectName(QLatin1String(g.name));
        beispiele->addMenu(gruppe);
        for (const auto &e : g.eintraege) {
            if (qstrcmp(e.name, "-") == 0) {
                gruppe->addSeparator();
                continue;
            }
            auto *a = new QAction((e.text ? Sprachtext(e.text) : QString()) + QString::fromUtf8(e.anhang), &f);
            a->setObjectName(QLatin1String(e.name));
            gruppe->addAction(a);
        }
    }
    // "Autor Herr Brisenk" stands before the exam problems and opens the author's gallery of
    // functions through its hint.
    auto *autor = new QAction(Sprachtext(35), &f);
    autor->setObjectName(QStringLiteral("Autor1"));
    if (auto *abitur = GibElement<QAction>(&f, QStringLiteral("Abitur1")))
        beispiele->insertAction(abitur, autor);
    QObject::connect(autor, &QAction::triggered, &f, [&f, autor] {
            autor->setToolTip(Sprachtext(521) + QStringLiteral("/galerie7.html"));
            f.Inhalt1Click(autor);
        });
    if (!GibElementFallsGebaut<QMenu>(&f, QStringLiteral("PopupMenu4"))) {
        auto *formeln = new QMenu(&f);
        formeln->setObjectName(QStringLiteral("PopupMenu4"));
        BaueMenuezeilen(formeln, kFormelmenue, std::size(kFormelmenue));
        QObject::connect(formeln, &QMenu::aboutToShow, formeln, [formeln] { PasseBeispielmenueAn(formeln); });
    }
    for (const TBeispielknopf &k : kFormelknoepfe) {
        const QString name = QLatin1String(k.name);
        if (GibElementFallsGebaut<QToolButton>(&f, name))
            continue;
        auto *knopf = new QToolButton(&f);
        knopf->setObjectName(name);
        knopf->setText(k.text.Text());
        if (*k.literal)
            knopf->setText(QString::fromUtf8(k.literal));
        knopf->hide();
        if (k.klick)
            QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf, klick = k.klick] { klick(knopf); });
    }
    ErzeugeFormelbeispielgruppe(f);
}

void SetzeBeispielmenuestile(TForm1 &f)
{
    const std::pair<const char *, TMenueschema> menues[] = {
        {"PopupMenu2", TMenueschema::Verschiedene}, {"PopupMenu4", TMenueschema::Funktionen},
        {"PopupMenuSpline", TMenueschema::Daten},   {"PopupMenu1", TMenueschema::Verschiedene},
        {"PopupMenuEinstell", TMenueschema::Verschiedene}, {"PopupMenuHilfe", TMenueschema::Verschiedene},
    };
    for (const auto &[name, schema] : menues)
        if (auto *m = GibElement<QMenu>(&f, QLatin1String(name), Qt::FindDirectChildrenOnly))
            SetzeMenuStil(m, schema);
}
