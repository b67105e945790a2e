#include "stochastics/distribution_examples.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/example_library.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "stochastics/axis_fitting.h"
#include "stochastics/distribution_pages.h"
#include "platform/control_kit.h"
#include "stochastics/page_help.h"
#include "stochastics/page_switch.h"
#include "stochastics/test_page.h"
#include "stochastics/test_page_controls.h"
#include "platform/glyphs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/main_window_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// The word of a value as written ("1/3", "$FF0000", "1;1;1").
QString Wort(const TBeispielWert &w)
{
    if (w.stuecke.size() != 1 || w.stuecke.first().art != TBeispielStueck::Wort)
        throw std::invalid_argument("a distribution field takes one word");
    return w.stuecke.first().text;
}

// A number: decimal with a point, a fraction a/b, or a colour $BBGGRR.
double Zahl(const QString &wort)
{
    bool ok = false, ok2 = true;
    double z = 0;
    if (wort.startsWith(QLatin1Char('$'))) {
        z = double(wort.mid(1).toUInt(&ok, 16));
    } else if (const qsizetype strich = wort.indexOf(QLatin1Char('/')); strich > 0) {
        const double nenner = wort.mid(strich + 1).toDouble(&ok2);
        z = wort.left(strich).toDouble(&ok) / nenner;
        ok = ok && ok2 && nenner != 0;
    } else {
        z = wort.toDouble(&ok);
    }
    if (!ok)
        throw std::invalid_argument(("not a number: " + wort).toStdString());
    return z;
}

QList<double> Zahlen(const QString &wort)
{
    QList<double> zahlen;
    for (const QString &teil : wort.split(QLatin1Char(';')))
        zahlen << Zahl(teil);
    return zahlen;
}

// The first entries of an array field, from a list "a;b;c".
template <class A> void Liste(A &feld, const QString &wort)
{
    auto it = feld.begin();
    for (double z : Zahlen(wort)) {
        if (it == feld.end())
            break;
        *it++ = static_cast<std::remove_reference_t<decltype(*it)>>(z);
    }
}

using TFeldsetzer = std::function<void(TBerDatenRecord &, const QString &)>;

// The fields of a distribution record an example writes, by key.
const QList<std::pair<const char *, TFeldsetzer>> &Felder()
{
    using R = TBerDatenRecord;
    const auto ganz = [](qint32 R::*f) {
        return [f](R &r, const QString &w) { r.*f = qint32(Zahl(w)); };
    };
    const auto reell = [](double R::*f) { return [f](R &r, const QString &w) { r.*f = Zahl(w); }; };
    const auto schalter = [](bool R::*f) { return [f](R &r, const QString &w) { r.*f = Zahl(w) != 0; }; };
    static const QList<std::pair<const char *, TFeldsetzer>> felder = {
        {"aktuell", schalter(&R::aktuell)},
        {"n", ganz(&R::nBer)},
        {"p", reell(&R::pBer)},
        // µ and σ are also the approximation's.
        {"mue", [](R &r, const QString &w) { r.mue = r.mueNorm = Zahl(w); }},
        {"sigma", [](R &r, const QString &w) { r.Sigma = r.sigmanorm = Zahl(w); }},
        {"k1", ganz(&R::k1)},
        {"k2", ganz(&R::k2)},
        {"k1norm", reell(&R::k1Norm)},
        {"k2norm", reell(&R::k2Norm)},
        {"k1standard", reell(&R::k1Standard)},
        {"k2standard", reell(&R::k2Standard)},
        {"normalmodus", ganz(&R::Normalmodus)},
        {"punktzeigedat", schalter(&R::PunktZeigeDat)},
        {"zeigefunk", schalter(&R::ZeigeFunk)},
        {"zeigefunkchecked", schalter(&R::ZeigeFunkchecked)},
        {"checksenkrechtnorm", [](R &r, const QString &w) { Liste(r.checkSenkrechtNorm, w); }},
        {"checkbereichnorm", [](R &r, const QString &w) { Liste(r.checkBereichNorm, w); }},
        {"checkbereich", [](R &r, const QString &w) { Liste(r.checkbereich, w); }},
        {"punktfarbe", [](R &r, const QString &w) { r.PunktFarbe.fill(TColor(Zahl(w))); }},
        {"histofarbe", [](R &r, const QString &w) { Liste(r.HistoFarbe, w); }},
        {"histofarbe1", [](R &r, const QString &w) { r.HistoFarbe[1] = TColor(Zahl(w)); }},
        {"histoform", ganz(&R::HistoForm)},
        {"histomuster", ganz(&R::HistoMuster)},
        {"histotransparent", schalter(&R::HistoTransparent)},
        {"punktform", ganz(&R::PunktForm)},
        {"dreid", ganz(&R::DreiD)},
        {"funknummer", ganz(&R::FunkNummer)},
        {"tabset3", ganz(&R::Tabset3tabindex)},
        {"summiert", schalter(&R::summiert)},
        {"summiertnorm", schalter(&R::summiertnorm)},
        {"normiert", schalter(&R::normiert)},
        {"pluseinestelle", schalter(&R::pluseineStelle)},
        {"korrektur", schalter(&R::korrektur)},
        {"alpha", reell(&R::alpha)},
        {"beta", reell(&R::beta)},
        {"testart", ganz(&R::testart)},
        {"testgenau", ganz(&R::Testgenau)},
    };
    return felder;
}

// "verteilung k key=value ...": fields of distribution record k.
void Verteilung(const Z &z, L &)
{
    TBerDatenRecord &r = BerDaten.at(z.Nummer());
    for (const auto &[schluessel, wert] : z.felder) {
        bool bekannt = false;
        for (const auto &[name, setze] : Felder())
            if (schluessel == QLatin1String(name)) {
                setze(r, Wort(wert));
                bekannt = true;
            }
        if (!bekannt)
            throw std::invalid_argument(("unknown distribution field " + schluessel).toStdString());
    }
}

// "sperre": the graph holds still until the recomputation, the axes follow the distribution.
void Sperre(const Z &, L &)
{
    if (Graphik)
        Graphik->resizeoff = true;
    StochAchsenAnpassen = true;
}

// "seite 2|3|4": the stochastics page in both windows, switched as by code, before the reset
// too, so that the reset is made on that page and gives what it gives there (a reset made on
// another page would leave that page's curve and interval marks in the document). After the
// reset the six distributions get their defaults on that page and the page's own (the test
// page's colours of the alternative distribution among them), set before the switch computes
// the page, so that an example shows and saves the same whichever page showed before it.
void Seite(const Z &z, L &lauf)
{
    const int seite = z.Nummer();
    QObject *Sender = lauf.Sender;
    const auto waehle = [seite, Sender] {
        if (Form1 && Form1->PageControlStochU1) {
            const QSignalBlocker still(Form1->PageControlStochU1);
            Form1->PageControlStochU1->setCurrentIndex(seite);
        }
        SetzeZurueckBinomial(0);
        SetzeZurueckBinomial(seite);
        WaehleStochastikseite(seite, Sender);
    };
    waehle();
    lauf.nachReset.push_back(waehle);
}

// "testrichtung RadioButtonN": the test kind, with its click handler.
void Testrichtung(const Z &z, L &)
{
    if (z.woerter.size() != 1)
        throw std::invalid_argument("testrichtung names one radio button");
    auto *knopf = GibElement<QRadioButton>(Form1, z.woerter.first());
    if (!knopf)
        throw std::invalid_argument("no test direction button " + z.woerter.first().toStdString());
    knopf->setChecked(true);
    RadioButton5Click(knopf);
}

// "kurvenfarbe c": the colour of function row 1.
void Kurvenfarbe(const Z &z, L &)
{
    if (TFunktion *zeile = Funktionszeilen[1])
        zeile->SetzeFarbe(z.Nummer());
}

// "flaechenlage 1 2 3 id=1": the drawing pass of these areas.
void Flaechenlage(const Z &z, L &)
{
    const int id = z.Ganzzahl(QStringLiteral("id"));
    if (z.nummer)
        Flaechen.at(*z.nummer).id = id;
    for (const QString &w : z.woerter)
        Flaechen.at(w.toInt()).id = id;
}

// "grafikhaken Name an=0|1": a check box of the graph window, clicked when it shows the other
// state (its handler runs); nothing while the box does not exist.
void Grafikhaken(const Z &z, L &)
{
    if (!Graphik || z.woerter.size() != 1)
        return;
    if (auto *box = GibElement<QCheckBox>(Graphik, z.woerter.first()))
        if (box->isChecked() != (z.Ganzzahl(QStringLiteral("an")) != 0))
            box->click();
}

// "neuberechnung [binomial]": arrays, axes and controls of the distributions; then the graph
// may draw again.
void Neuberechnung(const Z &z, L &)
{
    // The example replaces what the user was typing: the refresh writes every edit.
    Form1->schreibalf = Form1->schreibp = Form1->schreibp1 = Form1->schreibnorm = false;
    if (z.HatWort(QStringLiteral("binomial"))) {
        BerechneBinomial();
        AktualisiereAchsen();
        BerechneBinomial();
        AktualisiereBinomial();
    } else {
        BerechneBinomial();
        AktualisiereBinomial();
        AktualisiereAchsen();
        BerechneBinomial();
        AktualisiereBinomial();
    }
    if (Graphik)
        Graphik->resizeoff = false;
}

// "niveau": the level edit's handler computes the test.
void Niveau(const Z &, L &)
{
    Edit64Change(GibElement<QLineEdit>(Form1, QStringLiteral("Edit64")));
}

// The example files' lines that name the places loading an example; read by
// ErzeugeVerteilungsbeispiele, never run.
void Ort(const Z &, L &) {}

// The examples of this file with their buttons.
struct TBeispielort
{
    QString beispiel;
    QStringList knoepfe;
};
QList<TBeispielort> Beispielorte()
{
    QList<TBeispielort> orte;
    for (const TBeispiel &b : Beispiele()) {
        TBeispielort ort{b.name, {}};
        for (const TBeispielZeile &z : b.zeilen)
            if (z.verb == QLatin1String("seitenknopf"))
                ort.knoepfe << z.woerter;
        if (!ort.knoepfe.isEmpty())
            orte << ort;
    }
    return orte;
}

// A task button of the help table (made hidden with the other help buttons) moves into its
// example group.
void Aufgabenknopf(TForm1 &f, QWidget *gruppe, const char *name, QRect platz)
{
    auto *k = GibElement<QToolButton>(f.PanelStoch, QLatin1String(name));
    if (!k)
        return;
    k->setParent(gruppe);
    k->setGeometry(platz);
    k->setText(Sprachtext(1863));
    k->setCursor(Qt::PointingHandCursor);
    k->show();
}

} // namespace

void RegistriereVerteilungsbeispielverben()
{
    RegistriereBeispielverb(QStringLiteral("sperre"), bsNachFrage, Sperre);
    RegistriereBeispielverb(QStringLiteral("seite"), bsVorReset, Seite);
    RegistriereBeispielverb(QStringLiteral("testrichtung"), bsBlatt + 1, Testrichtung);
    RegistriereBeispielverb(QStringLiteral("verteilung"), bsEingaben, Verteilung);
    RegistriereBeispielverb(QStringLiteral("kurvenfarbe"), bsZeilen, Kurvenfarbe);
    RegistriereBeispielverb(QStringLiteral("flaechenlage"), bsObjekte, Flaechenlage);
    RegistriereBeispielverb(QStringLiteral("grafikhaken"), bsObjekte, Grafikhaken);
    RegistriereBeispielverb(QStringLiteral("neuberechnung"), bsNachBeschriftungen, Neuberechnung);
    RegistriereBeispielverb(QStringLiteral("niveau"), bsNachEnde, Niveau);
    RegistriereBeispielverb(QStringLiteral("seitenknopf"), 0, Ort);
    RegistriereBeispielverb(QStringLiteral("popup"), 0, Ort);
}

bool LadeVerteilungsbeispiel(const QString &name, QObject *Sender)
{
    try {
        return LadeBeispiel(name, Sender);
    } catch (const std::exception &fehler) {
        // The loader has let the graph draw again; the user learns that the example failed.
        if (Graphik)
            Graphik->GraphikResize();
        ZeigeInfo(Sprachtext(20), name + QStringLiteral(": ") + QString::fromUtf8(fehler.what()));
        return false;
    }
}

void ErzeugeVerteilungsbeispiele(TForm1 &f, TVerteilungsseiten &s, QWidget *testseite)
{
    // "Norm.": below " Einblenden ".
    QGroupBox *norm = NeuesElement<QGroupBox>(s.SeiteNorm, "GroupBox80", {4, 322, 276, 72}, QStringLiteral(" Beispiele "));
    NeuesElement<QToolButton>(norm, "Button4", {6, 18, 86, 22}, QStringLiteral("µ = 6"));
    NeuesElement<QToolButton>(norm, "Button5", {95, 18, 86, 22}, QStringLiteral("µ = 20"));
    NeuesElement<QToolButton>(norm, "Button6", {184, 18, 86, 22}, QStringLiteral("µ = 33"));
    NeuesElement<QToolButton>(norm, "SpeedButton182", {6, 44, 86, 22}, QStringLiteral("φ(x)"));
    NeuesElement<QToolButton>(norm, "SpeedButton213", {95, 44, 86, 22}, QStringLiteral("Φ(x)"));
    Aufgabenknopf(f, norm, "SpeedButton196", {184, 44, 86, 22});
    // "Bin.": below the scales.
    QGroupBox *bin = NeuesElement<QGroupBox>(s.SeiteBin, "GroupBox74", {4, 496, 276, 72}, QStringLiteral(" Beispiele "));
    NeuesElement<QToolButton>(bin, "Button1", {6, 18, 86, 22}, QStringLiteral("n=10 p=0") + DecimalSeparator() + QLatin1Char('6'));
    NeuesElement<QToolButton>(bin, "Button2", {95, 18, 86, 22}, QStringLiteral("n=50 p=0") + DecimalSeparator() + QLatin1Char('4'));
    NeuesElement<QToolButton>(bin, "Button3", {184, 18, 86, 22}, QStringLiteral("n=100 p=1/3"));
    Aufgabenknopf(f, bin, "SpeedButton175", {6, 44, 86, 22});
    // "Test": below the axis buttons, in one row.
    if (testseite) {
        QGroupBox *test = NeuesElement<QGroupBox>(testseite, "GroupBox83", {4, 522, 276, 46}, QLatin1Char(' ') + Sprachtext(2019) + QLatin1Char(' '));
        NeuesElement<QToolButton>(test, "Button7", {4, 18, 58, 22}, Sprachtext(1750))->setToolTip(Sprachtext(1724));
        NeuesElement<QToolButton>(test, "Button9", {64, 18, 58, 22}, Sprachtext(1750))->setToolTip(Sprachtext(1723));
        NeuesElement<QToolButton>(test, "Button8", {124, 18, 94, 22}, Sprachtext(1736))->setToolTip(Sprachtext(1725));
        Aufgabenknopf(f, test, "SpeedButton170", {220, 18, 52, 22});
        // The label dialog by its glyph, beside the axis and gallery buttons right of α.
        QWidget *niveau = GibElement<QGroupBox>(testseite, QStringLiteral("GroupBox78"));
        SetzeGlyphe(ErzeugeDialogstarter(f, niveau ? niveau : testseite, {"SpeedButton197", TStarterart::Beschriftung, {242, 18, 26, 22}}),
                    QStringLiteral("label_text"));
        // Four buttons in one row: a size smaller, so that their captions fit.
        for (QToolButton *k : test->findChildren<QToolButton *>()) {
            QFont schrift = k->font();
            schrift.setPointSizeF(schrift.pointSizeF() * 0.85);
            k->setFont(schrift);
        }
    }
    // The dialogs of the module, as the function panel opens them: on "Norm." below the
    // examples, on "Bin." beside the axis and gallery buttons (two rows a size smaller).
    using A = TStarterart;
    static constexpr TDialogstarter kNorm[] = {
        {"SpeedButton190", A::Editor, {6, 18, 86, 22}},     {"SpeedButton191", A::Beschriftung, {95, 18, 86, 22}},
        {"SpeedButton192", A::Senkrechte, {184, 18, 86, 22}}, {"SpeedButton193", A::Punkte, {6, 44, 86, 22}},
        {"SpeedButton194", A::Flaechen, {95, 44, 86, 22}},  {"SpeedButton195", A::ZweiD, {184, 44, 86, 22}},
    };
    ErzeugeBearbeitengruppe(f, s.SeiteNorm, "GroupBox65", {4, 450, 276, 72}, kNorm);
    static constexpr TDialogstarter kBin[] = {
        {"SpeedButton169", A::Editor, {4, 15, 68, 17}},     {"SpeedButton176", A::Beschriftung, {74, 15, 70, 17}},
        {"SpeedButton177", A::Senkrechte, {146, 15, 68, 17}}, {"SpeedButton179", A::Punkte, {4, 33, 68, 17}},
        {"SpeedButton180", A::Flaechen, {74, 33, 70, 17}},  {"SpeedButton183", A::ZweiD, {146, 33, 68, 17}},
    };
    QGroupBox *bearbeiten = ErzeugeBearbeitengruppe(f, s.SeiteBin, "GroupBox75", {62, 398, 218, 52}, kBin);
    for (QToolButton *k : bearbeiten->findChildren<QToolButton *>()) {
        QFont schrift = k->font();
        schrift.setPointSizeF(schrift.pointSizeF() * 0.85);
        k->setFont(schrift);
    }
    // "Beschriftung" shows once the distributions allow captions (the mirroring decides).
    // (Its caption, the longest of the row of four, takes the room it needs: TeileZeile.)
    s.SpeedButton199->setCheckable(true);
    s.SpeedButton199->setProperty("zurueckgehalten", false);
    QObject::connect(s.SpeedButton199, &QToolButton::clicked, s.SpeedButton199,
                     [k = s.SpeedButton199] { SpeedButton199Click(k); });
    // Every button the example data names loads its example, with itself as sender (the entries
    // of the example menu are connected by the example library).
    QList<QWidget *> seiten{s.SeiteNorm, s.SeiteBin};
    if (testseite)
        seiten << testseite;
    for (const TBeispielort &ort : Beispielorte()) {
        const QString name = ort.beispiel;
        for (const QString &knopfname : ort.knoepfe)
            for (QWidget *seite : seiten) // each button sits on one of the pages
                if (auto *k = seite->findChild<QToolButton *>(knopfname))
                    QObject::connect(k, &QToolButton::clicked, k, [name, k] { LadeVerteilungsbeispiel(name, k); });
    }
}

// Shows or hides the labels of every current distribution's drawing and redraws.
void SpeedButton199Click(QObject *Sender)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    if (!knopf)
        return;
    const bool zeigen = !knopf->isChecked();
    for (int i = 1; i <= 6; ++i) {
        TBerDatenRecord &r = BerDaten[i];
        if (!r.aktuell || r.aktualisiere)
            continue;
        r.ZeigeBeschrift = zeigen;
        BerechneBinomial();
        AktualisiereBinomial();
        if (Graphik)
            Graphik->GraphikResize(Sender);
        if (QWidget *dialog = GibFormular(QStringLiteral("BeschriftungDlg")); dialog && dialog->isVisible())
            Rufe(Dienste().BeschriftungDlg_zeigeBeschr);
    }
}
