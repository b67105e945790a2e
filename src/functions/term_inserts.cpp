/*
 * Puts ready-made example functions into a row of the main window. ErzeugeEinfuegemenues builds
 * the insert menu and connects the menu items named in two constant tables to FuegeTermEin or
 * FuegeFormelEin. The former feeds the edits and kind buttons much as a user would; the latter
 * also writes bounds, equation and parameters straight into the row's TFunktion. Both work on the
 * global windows Form1 and Graphik, and guard objects hold drawing back and release it again on
 * every exit, exceptions included. The connected handlers keep references to table entries, so the
 * tables have to live as long as the menus.
 */
#include "functions/term_inserts.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/example_library.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "platform/action_names.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/row_settings.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QComboBox>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// An entry gives its name, the menu items that run it, the row kind, the x or φ bounds, the
// equation and a second equation, then the t bounds and step, `einmal` and `gleichungZuerst`.
// Bounds are texts, not numbers, so "2Pi" arrives in the range edit as if typed. MitTrenner
// replaces "{sep}" alone; a comma or point written out in an entry goes in unchanged. FuegeTermEin
// does not read the bounds of faFlaeche entries.
const std::initializer_list<TTermEinsatz> kEinsaetze = {
    {"Rose1Click", {"Rose1"}, faPolar, "-10", "10", "r(φ) = 3*cos(4*φ)"},
    {"Gerade1Click", {"Gerade1"}, faPolar, "0.45", "1.15", "r(φ) = 4/[sin(φ)-2*cos(φ)]"},
    {"Gerademitm2undb11Click", {"Gerademitm2undb11", "Gerademitm2undb12"}, faExplizit, "-100", "100", "y(x) = 2*x+1"},
    {"Normalparabel1Click", {"Normalparabel1", "Normalparabel2"}, faExplizit, "-100", "100", "f(x) = x^2"},
    {"Sinusfunktionen1Click", {"Sinusfunktionen1", "Sinusfunktionen2"}, faExplizit, "-100", "100", "f(x,t) = sin(x)*t", "", "1", "5", "0,1"},
    {"eFunktionen2Click", {"eFunktionen2", "eFunktionen3"}, faExplizit, "-100", "100", "f(x,t) = exp(t*x)", "", "-2", "2", "0,1"},
    {"NormalparabelNullstellen1und21Click", {"NormalparabelNullstellen1und21", "Normalparabel3"}, faExplizit, "-100", "100", "g(x) = 1/2*(x+1)*(x-2)"},
    {"Normalparabel1nachrechts2nachoben1Click", {"Normalparabel1nachrechts2nachoben1", "Normalparabel1nachrechts2nachunten1"}, faExplizit, "-100", "100", "f(x) = 2*(x-1)^2+2"},
    {"Normalparabela2b3c11Click", {"Normalparabela2b3c11", "Parbel2Gradesa1"}, faExplizit, "-100", "100", "f(x) = 2*x^2+3*x-1"},
    {"Normalparabelgedreht1Click", {"Normalparabelgedreht1"}, faParameter, "-10", "10", "x(t) = t^2", "y(t) = t"},
    {"eFunktion1Click", {"eFunktion1", "eFunktion2"}, faExplizit, "-100", "100", "f(x) = exp(x)"},
    {"Wachstumsfunktion1Click", {"Wachstumsfunktion1", "Wachstumsfunktion2"}, faExplizit, "0", "100", "a(t) = 1*exp(0,3*t)", "", "", "", "", false, true},
    {"Zerfallsfunktion1Click", {"Zerfallsfunktion1", "Zerfallsfunktion2"}, faExplizit, "0", "100", "a(t) = 5*exp(-0,3*t)", "", "", "", "", false, true},
    {"Zissoide1Click", {"Zissoide1"}, faPolar, "0", "2", "r(φ) = 2*3*sin(φ)*tan(φ)"},
    {"Butterfly1Click", {"Butterfly1"}, faPolar, "-10", "10", "r(φ) = exp(sin(φ))-2*cos(4*φ)+sin((2*φ-Pi)/24)^5"},
    {"N4Grades1Click", {"N4Grades1", "N4GradesNullstellen1und21"}, faExplizit, "-100", "100", "g(x) = 1.5*(x+1)^2*(x-2)^2"},
    {"N4Grades2Click", {"N4Grades2", "N4Gradesa2b3c1d1e31"}, faExplizit, "-100", "100", "f(x) = 2*x^4+3*x^3-1*x^2+1*x+3"},
    {"PolmitVZW1Click", {"PolmitVZW1", "PolohneVZW2"}, faExplizit, "-100", "100", "h(x)=2*(x+2)/[3*(x+1)^2]"},
    {"PolohneVZW1Click", {"PolohneVZW1", "PolmitVZW2"}, faExplizit, "-100", "100", "h(x)=2*(x+2)/[3*(x+1)]"},
    {"Ursprungsgerade1Click", {"Ursprungsgerade1", "Ursprungsgerade2"}, faExplizit, "-100", "100", "y(x) = x"},
    {"NeilscheParabel1Click", {"NeilscheParabel1"}, faParameter, "-2", "2", "x(t) = t^2", "y(t) = 1*t^3"},
    {"Spirograph11Click", {"Spirograph11"}, faParameter, "0", "2Pi", "x(φ) = 2*sin(15*φ+90*pi/180)+2*sin(2*φ+270*pi/180)", "y(φ) = 2*sin(15*φ+0*pi/180)+2*sin(2*φ+0*pi/180)", "", "", "", true},
    {"Spirograph21Click", {"Spirograph21"}, faParameter, "0", "2Pi", "x(φ) = 4*sin(13*φ+90*pi/180)+1*sin(7*φ+270*pi/180)", "y(φ) = 4*sin(13*φ+0*pi/180)+1*sin(7*φ+0*pi/180)", "", "", "", true},
    {"Spirograph31Click", {"Spirograph31"}, faParameter, "0", "2Pi", "x(φ) = 3*sin(13*φ+90*pi/180)+2*sin(14*φ+270*pi/180)", "y(φ) = 3*sin(13*φ+0*pi/180)+2*sin(14*φ+0*pi/180)", "", "", "", true},
    {"Strophoide1Click", {"Strophoide1"}, faPolar, "0", "2", "r(φ) = -3*cos(2*φ)/cos(φ)"},
    {"Insekt1Click", {"Insekt1"}, faPolar, "-1.04", "1.04", "r(φ) = 4*sin(φ^2)"},
    {"LogarithmischeSpirale1Click", {"LogarithmischeSpirale1"}, faPolar, "0", "7", "r(φ) =0,5*exp(0,1*φ)"},
    {"KartesischesBlatt1Click", {"KartesischesBlatt1"}, faPolar, "0", "1", "r(φ) = 6*cos(φ)*sin(φ)/(cos(φ)^3+sin(φ)^3)"},
    {"Winkel11Click", {"Winkel11"}, faFlaeche, "", "", "f(x,y) = sin(x)*cos(y)*10"},
    {"Winkel31Click", {"Winkel21"}, faFlaeche, "", "", "f(x,y) = coth(x*y)"},
    {"Ellipse1Click", {"Ellipse1"}, faPolar, "0", "2", "r(φ) = 3^2/(4-sqrt(4^2-3^2)*cos(φ))"},
    {"Ellipseverschoben1Click", {"Ellipseverschoben1"}, faParameter, "0", "2Pi", "x(φ) = 3+2*cos(φ)", "y(φ) = 4+1*sin(φ)"},
    {"Roehre2Click", {"Roehre2"}, faFlaeche, "", "", "f(x,y) = 10/(x^2+y^2)-10"},
    {"ParallelezurxAchse1Click", {"ParallelezurxAchse1"}, faExplizit, "-100", "100", "y(x) = 1{sep}5"},
    {"Parabel3Grades1Click", {"Parabel3Grades1"}, faExplizit, "-100", "100", "f(x) = x^3"},
    {"Hyperbel1Click", {"Hyperbel1"}, faExplizit, "-100", "100", "g(x) = x^(-1)"},
    {"Quadratwurzel1Click", {"Quadratwurzel1"}, faExplizit, "0", "100", "w(x) = sqrt(x)"},
    {"Kubikwurzel1Click", {"Kubikwurzel1"}, faExplizit, "0", "100", "k(x) = x^(1/3)"},
    {"Kuppel1Click", {"Kuppel1"}, faFlaeche, "", "", "f(x,y) =-x^2-y^2+12"},
    {"Halbkreis1Click", {"Halbkreis1"}, faExplizit, "-100", "100", "g(x) = sqrt(4-x^2)"},
    {"Harmonograph11Click", {"Harmonograph11"}, faParameter, "0", "180", "x(t) = (3*sin(1*t+90*pi/180)+3*sin(6*t+270*pi/180))*exp(-0,012*t)", "y(t) = (3*sin(1*t+0*pi/180)+3*sin(6*t+0*pi/180))*exp(-0,012*t)", "", "", "", true},
    {"Harmonograph12Click", {"Harmonograph12"}, faParameter, "0", "210", "x(t) = (3,6*sin(1*t+90*pi/180)+2,8*sin(6*t+270*pi/180))*exp(-0,012*t)", "y(t) = (4,4*sin(3*t+0*pi/180)+2*sin(6*t+0*pi/180))*exp(-0,012*t)", "", "", "", true},
    // The y equation ends with a blank.
    {"Harmonograph13Click", {"Harmonograph13"}, faParameter, "12", "150", "x(t) = (0,5*sin(15*t+90*pi/180)+5,5*sin(1*t+270*pi/180))*exp(-0,012*t)", "y(t) = (0,5*sin(15*t+0*pi/180)+5,5*sin(1*t+0*pi/180))*exp(-0,012*t) ", "", "", "", true},
    {"Basis21Click", {"Basis21"}, faExplizit, "-100", "100", "a(t) = 1*2^t"},
    {"zurBasis21Click", {"zurBasis21"}, faExplizit, "0", "100", "l(x) = log(x)/log(2)"},
    {"zurBasis101Click", {"zurBasis101"}, faExplizit, "-100", "100", "l(x) = log(x)"},
    {"zurBasise1Click", {"zurBasise1"}, faExplizit, "-100", "100", "l(x) = ln(x)"},
    {"Sinusfunktion1Click", {"Sinusfunktion1"}, faExplizit, "-100", "100", "f(x) = sin(x)"},
    {"PascalscheSchnecke1Click", {"PascalscheSchnecke1"}, faPolar, "0", "2", "r(φ) = 3*cos(φ)+2"},
    {"phasenverschobenerKosinus1Click", {"phasenverschobenerKosinus1"}, faExplizit, "-100", "100", "f(x) = cos(x-Pi/2)"},
    {"ArchimedischeSpirale1Click", {"ArchimedischeSpirale1"}, faPolar, "0", "6", "r(φ) = φ/pi"},
    {"Arcustangens1Click", {"Arcustangens1"}, faExplizit, "-100", "100", "f(x) = tan(x)"},
    {"Potenzfunktionen2Click", {"Potenzfunktionen2"}, faExplizit, "-100", "100", "f(x,t) = x^t", "", "1", "7", "1"},
    {"Hyperbeln1Click", {"Hyperbeln1"}, faExplizit, "-100", "100", "f(x,t) = x^(-t)", "", "1", "7", "1"},
    {"HyperbolischeSpirale1Click", {"HyperbolischeSpirale1"}, faPolar, "0", "6", "r(φ) = 3*pi/φ"},
    {"Parabeln1Click", {"Parabeln1"}, faExplizit, "-100", "100", "f(x,t) = 2*(x-t)^2+t", "", "1", "5", "0{sep}1"},
    {"Geraden1Click", {"Geraden1"}, faExplizit, "-100", "100", "f(x,t) = t*x+t", "", "1", "5", "0{sep}1"},
    {"LemniskateClick", {"Lemniskate"}, faPolar, "0", "2", "r(φ) = 3*Sqrt(2*cos(2*φ))"},
    {"Lissajous11Click", {"Lissajous11"}, faParameter, "0", "2Pi", "x(φ) = 3*sin(2*φ-1/2*Pi)", "y(φ) = 3*sin(1*φ)"},
    {"Lissajous21Click", {"Lissajous21"}, faParameter, "0", "2Pi", "x(φ) = 3*sin(3*φ)", "y(φ) = 3*sin(4*φ-1/2*Pi)"},
    {"Lissajous31Click", {"Lissajous31"}, faParameter, "0", "2Pi", "x(φ) = 3*sin(3*φ)", "y(φ) = 3*sin(4*φ-5/12*Pi)"},
    {"Lissajous41Click", {"Lissajous41"}, faParameter, "0", "40Pi", "x(φ) = 3*sin(sqrt(5)*φ)", "y(φ) = 3*sin(2*φ)", "", "", "", true},
    {"GedmpfteLissajouKurve11Click", {"GedmpfteLissajouKurve11"}, faParameter, "2", "489", "x(t) = 0,01*t*sin(1*t)", "y(t) = 0,01*t*sin(1,49*t+2,5)", "", "", "", true},
    {"GedmpfteLissajouKurve1Click", {"GedmpfteLissajouKurve1"}, faParameter, "1", "432", "x(t) = 0,01*t*sin(1,33*t)", "y(t) = 0,01*t*sin(1,35*t+Pi/4)", "", "", "", true},
    {"GedmpfteLissajouKurve31Click", {"GedmpfteLissajouKurve31"}, faParameter, "0", "101", "x(t) = 0,05*t*sin(2*t)", "y(t) = 0,05*t*cos(2*t)", "", "", "", true},
    {"Kreis1Click", {"Kreis1"}, faPolar, "0", "2", "r(φ) = 3"},
    {"Pyramide2Click", {"Pyramide2"}, faFlaeche, "", "", "f(x,y) = -3*(abs(x+y)+abs(x-y))+10"},
    {"Kegel2Click", {"Kegel2"}, faFlaeche, "", "", "f(x,y) =-5*(x^2+y^2)^0.5+12"},
    {"Kreisverschoben1Click", {"Kreisverschoben1"}, faParameter, "0", "2Pi", "x(φ) = 3+2*cos(φ)", "y(φ) = 4+2*sin(φ)"},
    {"KrummstabLituus1Click", {"KrummstabLituus1"}, faPolar, "0.02", "14", "r(φ) = 4/sqrt(φ)"},
    {"Sattel2Click", {"Sattel2"}, faFlaeche, "", "", "f(x,y) = x^2-y^2"},
    {"Berg1Click", {"Berg1"}, faFlaeche, "", "", "f(x,y) = exp(-(x*x+y*y))*22-10"},
    {"BergundTal1Click", {"BergundTal1"}, faFlaeche, "", "", "f(x,y) = x*exp(-x^2-y^2)*30"},
};

// Marks a parameter whose step is to be left alone. NaN is unequal even to itself, so it has to be
// tested with std::isnan, not with ==.
constexpr double kOhne = std::numeric_limits<double>::quiet_NaN();

// A parameter entry holds number, current value, lower bound, upper bound and step. The number
// counts the names behind the variable in the equation's head: in "y(x,m,b)" parameter 1 is m, set
// to 0.5, and parameter 2 is b, set to 1. Reordering the names in a head therefore means
// renumbering its parameters.
const std::initializer_list<TFormeleinsatz> kFormeln = {
    {"fm1Click", "fm1", "-100", "100", "y(x,m,b) = m∙x+b", "y",
     {{1, 0.5, -5, 5, 0.5}, {2, 1, -5, 5, 0.5}}, true},
    {"fm2Click", "fm2", "-100", "100", "y(x,x1,y1,x2,y2) = (y2-y1)/(x2-x1)*(x-x1)+y1", "y",
     {{1, -4, -5, 5, 0.5}, {2, 3, -5, 5, 0.5}, {3, 2, -5, 5, 0.5}, {4, -1, -5, 5, 0.5}}},
    {"fm3Click", "fm3", "-100", "100", "f(x,a,d,e) = a*(x-d)^2+e", "f(x)",
     {{1, 1, -5, 5, 0.1}, {2, 3, -5, 5, 0.5}, {3, -2, -5, 5, 0.5}}},
    {"fm4Click", "fm4", "-100", "100", "f(x,a,x₁,x₂) = a∙(x-x₁)∙(x-x₂)", "f(x)",
     {{1, 1, -5, 5, 0.1}, {2, -1, -5, 5, 0.1}, {3, 1, -5, 5, 0.1}}},
    {"fm5Click", "fm5", "-100", "100", "f(x,a,b,c) = a∙x^2+b∙x+c", "f(x)",
     {{1, 1, -5, 5, 0.2}, {2, 1, -5, 5, 0.2}, {3, 1, -5, 5, 0.2}}},
    {"fph1Click", "fph1", "0", "100", "y(x,h₀,v₀,g) = -1/2∙g/v₀^2∙x^2+h₀", "y",
     {{1, 6, 0, 10, 0.2}, {2, 5, 0, 10, 0.2}, {3, 9.81, 1.62, 9.81, 0.2}}},
    // h₀, v₀ and g keep the steps the row had.
    {"fph2Click", "fph2", "0", "100",
     "y(x,β,h₀,v₀,g) = x∙tan(β∙π/180)-g/(2∙v₀^2∙cos(β∙π/180)^2)∙x^2+h₀", "y",
     {{1, 45, -89, 89, 1}, {2, 2, 0, 4, kOhne}, {3, 6, 0, 15, kOhne}, {4, 9.81, 1.62, 9.81, kOhne}}},
    {"fph3Click", "fph3", "-20", "20", "y(t,f1,f2,y1,y2) = y1*sin(2*π*f1*t) + y2*sin(2*π*f2*t)", "y",
     {{1, 3, 2.5, 3.5, 0.01}, {2, 3.2, 2.5, 3.5, 0.01}, {3, 1.5, 0.5, 3, 0.1}, {4, 1.5, 0.5, 3, 0.1}}},
};

// The main menu "Einfügen": its groups and items (caption: a text-table entry, or the literal
// main-menu caption where it differs from the term menu's).
struct TEinfuegegruppe
{
    // Becomes the object name of the submenu's action, not of the submenu itself.
    const char *name;
    int text;
    struct TEintrag
    {
        // Has to match a name in the `menues` of a table entry, because the handler is found
        // through it; an item with another name would appear in the menu but get no insert.
        const char *name;
        int text;
        // Takes precedence over `text` when set; the entries that use it carry 0 as `text`, which
        // is then not looked up.
        const char *literal = nullptr;
    };
    std::initializer_list<TEintrag> eintraege;
};
const TEinfuegegruppe kEinfuegegruppen[] = {
    {"LineareFunktion1", 83, {{"Gerademitm2undb11", 86}, {"Ursprungsgerade1", 85}}},
    {"QuadratischeFunktionen1", 87,
     {{"Normalparabel1", 88},
      {"NormalparabelNullstellen1und21", 0, "Normalparabel, Nullstellen -1 und 2"},
      {"Normalparabel1nachrechts2nachoben1", 0, "Normalparabel, 1 nach rechts, 2 nach oben"},
      {"Normalparabela2b3c11", 0, "Parabel 2. Grades, a=2, b=3, c=-1"}}},
    {"Funktionenschar2", 118, {{"Sinusfunktionen1", 123}, {"eFunktionen2", 124}}},
    {"eFunktionen1", 99, {{"eFunktion1", 101}, {"Wachstumsfunktion1", 102}, {"Zerfallsfunktion1", 103}}},
    {"ganzrationaleFunktion1", 112,
     {{"N4Grades1", 0, "4. Grades, Nullstellen -1 und 2 "}, {"N4Grades2", 114}}},
    {"gebrochenrationaleFunktion1", 115, {{"PolmitVZW1", 116}, {"PolohneVZW1", 117}}},
};

QString MitTrenner(const char *text)
{
    // The separator is asked for at each insert, so the table keeps a placeholder: "0{sep}1"
    // becomes "0,1" under "," and "0.1" under ".".
    QString t = QString::fromUtf8(text);
    t.replace(QLatin1String("{sep}"), QString(DecimalSeparator()));
    return t;
}

// The graph window draws again and the surface chart paints again when the insert ends,
// however it ends.
class TZeichensperre
{
public:
    // The flags record what was really held back. If the graph window or its chart does not exist
    // at this point, the matching flag stays false and the destructor leaves that part alone.
    TZeichensperre(bool neuzeichnen, bool flaeche)
        : m_neuzeichnen(neuzeichnen && Graphik), m_flaeche(flaeche && Graphik && Graphik->Plot3D1)
    {
        if (m_neuzeichnen)
            Graphik->resizeoff = true;
        SperreFlaeche();
    }
    // May be called repeatedly. FuegeTermEin calls it again after writing the equation, so the
    // chart is held from there on whatever the handlers of the edit did to it.
    void SperreFlaeche()
    {
        if (m_flaeche)
            Graphik->Plot3D1->setUpdatesEnabled(false);
    }
    // Lets the graph window draw (before the insert's own redraw).
    void GibZeichnenFrei()
    {
        if (m_neuzeichnen && Graphik)
            Graphik->resizeoff = false;
    }
    // Repeating GibZeichnenFrei after an explicit call is harmless, as it just clears the switch
    // again. The chart comes last: in Qt, enabling updates schedules a repaint, so it paints once
    // with the finished state. Graphik is tested anew because it is a global that may have changed
    // since the constructor ran.
    ~TZeichensperre()
    {
        GibZeichnenFrei();
        if (m_flaeche && Graphik && Graphik->Plot3D1)
            Graphik->Plot3D1->setUpdatesEnabled(true);
    }
    // A copy would end the hold as soon as the first of the two objects is destroyed, while the
    // other still counts on it.
    TZeichensperre(const TZeichensperre &) = delete;
    TZeichensperre &operator=(const TZeichensperre &) = delete;

private:
    bool m_neuzeichnen, m_flaeche;
};

// The caret of the equation edits stands at the end of the equation.
void CaretAnsEnde(TForm1 &f)
{
    const int ende = int(f.Edit1->text().size());
    f.Edit1->setCursorPosition(ende);
    // The second edit may hold a shorter text than Edit1, so the position is limited to its own
    // length.
    if (Graphik && Graphik->Edit3)
        Graphik->Edit3->setCursorPosition(std::min(ende, int(Graphik->Edit3->text().size())));
}

// A whole number of the table ("-100").
double Wert(const char *text)
{
    return QString::fromLatin1(text).toDouble();
}

// Qt's setText emits textChanged but not textEdited, so handlers bound to textEdited do not run.
// FuegeTermEin sends its bounds through SchreibeBereichseingabe instead, because those have to be
// stored by the handlers.
void Schreibe(QLineEdit *edit, const char *text)
{
    if (edit)
        edit->setText(MitTrenner(text));
}

} // namespace

const std::initializer_list<TTermEinsatz> &Termeinsaetze()
{
    return kEinsaetze;
}

namespace {

// Compares with the entry's own name, such as "Rose1Click", not with the menu item name "Rose1".
// The result points into the table itself, must not be deleted, and is null when no entry matches.
template <typename T>
const T *Suche(const std::initializer_list<T> &tabelle, const QString &name)
{
    for (const T &e : tabelle)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

// The menu item runs the insert; a fault of the insert ends it with a warning, the event
// loop goes on.
template <typename T>
void Verbinde(TForm1 &f, QAction *a, const T &einsatz, void (*fuegeEin)(const T &, QObject *))
{
    // The property marks an item that already has its insert. The same item can be reached through
    // several roots, and the menus can be set up more than once; without the mark one click would
    // insert several times. When two entries name the same item, the one connected first keeps it.
    if (a->property("einsatz").isValid())
        return;
    a->setProperty("einsatz", QLatin1String(einsatz.name));
    a->setEnabled(true);
    // `einsatz` is captured by reference, so the caller must pass an entry of a static table, not
    // a local copy. With the form as context object, Qt drops the connection when the form is
    // destroyed.
    QObject::connect(a, &QAction::triggered, &f, [&einsatz, a, fuegeEin] {
        try {
            fuegeEin(einsatz, a);
        } catch (const std::exception &fehler) {
            // By the time this runs, unwinding has already destroyed the guards of the insert, so
            // drawing is possible again; texts and row fields written before the fault stay as
            // they are.
            qWarning("insert %s: %s", einsatz.name, fehler.what());
        }
    });
}

} // namespace

const TTermEinsatz *GibTermeinsatz(const QString &name)
{
    return Suche(kEinsaetze, name);
}

// Works on the row Funktionsnummer. A surface needs just its equation, kind and button and leaves
// early; the other kinds go through kind, range, equation, optional second equation and optional t
// range, in an order that the handlers of the edits depend on.
void FuegeTermEin(const TTermEinsatz &e, QObject *Sender)
{
    if (!Form1)
        return;
    TForm1 &f = *Form1;
    if (e.art == faFlaeche) {
        // 1 to 8; the chart paints again after the redraw.
        TZeichensperre sperre(true, true);
        // A surface writes its equation before the row changes its kind, whereas the other kinds
        // below set the kind first.
        Schreibe(f.Edit1, e.gleichung);
        CaretAnsEnde(f);
        sperre.SperreFlaeche();
        SetzeFunktionsart(Funktionsnummer, faFlaeche);
        if (f.ksid4 && !f.ksid4->isChecked())
            f.ksid4->setChecked(true);
        // The graph window has to be released before GraphikResize, or the redraw would meet the
        // switch that holds it back. The chart stays held until `sperre` goes out of scope, so it
        // does not paint the steps in between.
        sperre.GibZeichnenFrei();
        f.kbClick(faFlaeche, Sender);
        if (Graphik)
            Graphik->GraphikResize(Sender);
        return;
    }
    // Without `einmal` both flags are false and the guard does nothing: the edits are written with
    // drawing left as it is, and no redraw is requested at the end. With it, the costly curves,
    // such as the spirographs, are drawn by the one explicit call below.
    TZeichensperre sperre(e.einmal, false);
    // The kind button as it stood before the row took its kind.
    const bool unten = IstArtknopfUnten(e.art);
    // Inserting a polar curve into a row whose polar button is already down sets the kind again
    // but skips kbClick.
    SetzeFunktionsart(Funktionsnummer, e.art);
    if (!unten)
        f.kbClick(e.art, Sender);
    // The range edits as the user's input, so their handlers store the bounds.
    auto bereich = [&] {
        // Polar rows have their own pair of range edits, so the entry's bounds must go to the pair
        // that belongs to the kind.
        const bool polar = e.art == faPolar;
        SchreibeBereichseingabe(polar ? f.EvonxPi : f.Evonx, MitTrenner(e.von));
        SchreibeBereichseingabe(polar ? f.EbisxPi : f.Ebisx, MitTrenner(e.bis));
    };
    // Normally the bounds are stored before the equation arrives. The growth and decay entries set
    // `gleichungZuerst` and reverse this: "a(t) = 1*exp(0,3*t)" is written first, then 0 and 100.
    if (!e.gleichungZuerst)
        bereich();
    Schreibe(f.Edit1, e.gleichung);
    if (e.gleichungZuerst)
        bereich();
    // Other kinds leave the text of the second equation edit untouched.
    if (e.art == faParameter)
        Schreibe(f.Edit1p, e.zweit);
    // Looks at the first character, so `tvon` must never be null. It alone decides for all three
    // edits: an entry that gives a lower t bound has to give the upper bound and the step as well,
    // as "1", "5" and "0,1" do for the sine family.
    if (*e.tvon) {
        SchreibeBereichseingabe(f.Evont, MitTrenner(e.tvon));
        SchreibeBereichseingabe(f.Ebist, MitTrenner(e.tbis));
        SchreibeBereichseingabe(f.Estept, MitTrenner(e.tstep));
    }
    CaretAnsEnde(f);
    if (e.einmal && Graphik) {
        // The guard would release drawing only at the end of the function, which is too late for
        // the redraw on the next line.
        sperre.GibZeichnenFrei();
        Graphik->GraphikResize(Sender);
    }
}

const std::initializer_list<TFormeleinsatz> &Formeleinsaetze()
{
    return kFormeln;
}

const TFormeleinsatz *GibFormeleinsatz(const QString &name)
{
    return Suche(kFormeln, name);
}

namespace {

// Drawing allowed and the reset switch clear when a formula insert ends, however it ends.
class TFormelrahmen
{
public:
    TFormelrahmen()
    {
        // The reset switch is raised just for a maximised graph window, but the destructor clears
        // it in any case.
        if (Graphik && Graphik->isMaximized())
            Graphik->resetGraphik = true;
        ZeichnenErlaubt = false;
    }
    ~TFormelrahmen()
    {
        // Sets fixed values instead of restoring the earlier ones. Frames must therefore not be
        // nested: the end of an inner one would allow drawing while the outer insert is still
        // running.
        ZeichnenErlaubt = true;
        if (Graphik)
            Graphik->resetGraphik = false;
    }
    TFormelrahmen(const TFormelrahmen &) = delete;
    TFormelrahmen &operator=(const TFormelrahmen &) = delete;
};

void FormelCaretsAnsEnde(TForm1 &f)
{
    CaretAnsEnde(f);
    // The length comes from Edit1, which fits because FuegeFormelEin writes the same term into
    // both edits before it calls this.
    if (f.Editfkt4)
        f.Editfkt4->setCursorPosition(int(f.Edit1->text().size()));
}

} // namespace

void FuegeFormelEin(const TFormeleinsatz &e, QObject *Sender)
{
    if (!Form1)
        return;
    TForm1 &f = *Form1;
    const QString term = QString::fromUtf8(e.gleichung);
    {
        // The inner block limits the life of the frame, so its switches are back to normal before
        // FolgeParameterfenster runs at the end.
        TFormelrahmen rahmen;
        if (f.TabControl3) {
            // Changing the tab would emit its signal and start the handler in the middle of the
            // insert; the kind is set explicitly further down.
            const QSignalBlocker stumm(f.TabControl3);
            f.TabControl3->setCurrentIndex(GibArtReiter(faFesteParameter));
        }
        // The domain texts; the row takes the numbers when it is synchronised.
        Schreibe(f.Evonx, e.von);
        Schreibe(f.Ebisx, e.bis);
        f.Editfkt4->setText(term);
        f.Edit1->setText(term);
        FormelCaretsAnsEnde(f);
        SetzeAchsentitel(1, QStringLiteral("x"));
        SetzeAchsentitel(2, QString::fromUtf8(e.ytitel));
        // The button is checked before kbClick runs, and a row whose button is already down skips
        // both.
        if (f.ksid5 && !f.ksid5->isChecked()) {
            f.ksid5->setChecked(true);
            f.kbClick(faFesteParameter, Sender);
        }
        // The box counts from 0 and the rows from 1. An empty box has index -1 and gives row 0,
        // for which the test below yields no function object, so its fields are not written.
        const int zeile = f.ComboBox14 ? f.ComboBox14->currentIndex() + 1 : Funktionsnummer;
        SetzeFunktionsart(zeile, faFesteParameter);
        if (TFunktion *fkt = zeile >= 1 && zeile <= 9 ? Funktionszeilen[std::size_t(zeile)] : nullptr) {
            // The edits above received texts only; here the same bounds go into the row as
            // numbers, which Wert can read because the table holds whole numbers.
            fkt->SetzeXvon(Wert(e.von));
            fkt->SetzeXbis(Wert(e.bis));
            fkt->SetzeGleichung(term);
            fkt->SetzeZustand(ZustandFunktion);
            for (const TFormelparameter &p : e.parameter) {
                fkt->SetzeVakut(p.akut, p.nummer);
                fkt->SetzeVvon(p.von, p.nummer);
                fkt->SetzeVbis(p.bis, p.nummer);
                // For "fph2" this sets the step of β to 1 and leaves those of h₀, v₀ and g as they
                // were, while their values and bounds are still replaced.
                if (!std::isnan(p.step))
                    fkt->SetzeVstep(p.step, p.nummer);
            }
            // Of the table's entries, "fm1" alone asks for this.
            if (e.aktuell)
                AktuelleFunktion = fkt;
        }
        WaehleParameterreiter({1, 0});
        // The edit already holds the term, so the trailing blank makes it a different text for the
        // handler called next. After the redraw the plain term is put back and the handler runs
        // once more, so the blank does not remain.
        f.Editfkt4->setText(term + QLatin1Char(' '));
        f.Editfkt4Change(Sender);
        // Must come before GraphikResize, since the frame would allow drawing only at the end of
        // the block. The second Editfkt4Change therefore also runs with drawing allowed.
        ZeichnenErlaubt = true;
        if (Graphik)
            Graphik->GraphikResize(Sender);
        f.Editfkt4->setText(term);
        f.Editfkt4Change(Sender);
        FormelCaretsAnsEnde(f);
    }
    FolgeParameterfenster();
}

void ErzeugeEinfuegemenues(TForm1 &f)
{
    // The object name set below is what this lookup finds on a later call. If the two names drift
    // apart, a second menu is built.
    if (f.MainMenu && !GibElementFallsGebaut<QMenu>(&f, QStringLiteral("EinfuegenMenue"))) {
        auto *einfuegen = new QMenu(Sprachtext(1630), &f);
        einfuegen->setObjectName(QStringLiteral("EinfuegenMenue"));
        einfuegen->menuAction()->setObjectName(QStringLiteral("Beispiele1"));
        QAction *vor = f.Einstellungen1 ? f.Einstellungen1->menuAction() : nullptr;
        // The menu goes in front of the settings menu if that one is really in the bar, and
        // otherwise at the end.
        if (vor && f.MainMenu->actions().contains(vor))
            f.MainMenu->insertMenu(vor, einfuegen);
        else
            f.MainMenu->addMenu(einfuegen);
        for (const TEinfuegegruppe &g : kEinfuegegruppen) {
            auto *gruppe = einfuegen->addMenu(Sprachtext(g.text));
            gruppe->menuAction()->setObjectName(QLatin1String(g.name));
            for (const auto &e : g.eintraege) {
                auto *a = gruppe->addAction(e.literal ? QString::fromUtf8(e.literal) : Sprachtext(e.text));
                a->setObjectName(QLatin1String(e.name));
            }
        }
    }
    // Every item an insert names runs it, in the term menu and the main menu.
    std::vector<TAktionsnamen> menues;
    // The roots are gathered after the new menu has been filled and named, so its items can be
    // found too. An item reachable from more than one root is connected once, thanks to the
    // property Verbinde sets.
    menues.emplace_back(&f);
    if (f.MainMenu)
        menues.emplace_back(f.MainMenu);
    if (f.PopupMenu1)
        menues.emplace_back(f.PopupMenu1);
    // The loop variable has to stay a reference, because the handler keeps it after the loop; a
    // copy would be gone by the first click. The formulas come before the terms and so win an item
    // named in both tables.
    for (const TFormeleinsatz &e : kFormeln)
        for (const TAktionsnamen &wurzel : menues)
            for (QAction *a : wurzel[QLatin1String(e.menue)])
                Verbinde(f, a, e, &FuegeFormelEin);
    // One entry can serve several items: "Normalparabel1Click" is connected to both
    // "Normalparabel1" and "Normalparabel2".
    for (const TTermEinsatz &e : kEinsaetze)
        for (const char *name : e.menues)
            for (const TAktionsnamen &wurzel : menues)
                for (QAction *a : wurzel[QLatin1String(name)])
                    Verbinde(f, a, e, &FuegeTermEin);
}
