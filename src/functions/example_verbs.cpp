// The verbs of the function examples: what each line of an example writes, through the
// controls and change handlers the document is normally edited with.
#include "functions/example_library.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "platform/core/font_styles.h"
#include "shell/program_start.h"
#include "shell/window_lookup.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "windows/example_protocol.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <tuple>

namespace {

using Z = TBeispielZeile;
using L = TBeispielLauf;

// A coordinate text: "2.828" becomes "2,828" in German; a value with several pieces is
// joined as written.
QString Koordinate(const TBeispielWert &w)
{
    return w.Text();
}

// The buttons the arrows of the modules "Funktionen" and "Daten" point at, by caption: the
// main window's button and the graph window's button.
struct TPfeilknopf
{
    const char *caption;
    int platz; // 0, 1 or 2: c1/g1, c2/g2, c3/g3
    const char *haupt;
    const char *grafik;
};
constexpr TPfeilknopf kPfeilknoepfe[] = {
    {"Editor", 0, "SpeedButton13", "SpeedButton7"},
    {"Beschriftung", 1, "SpeedButton12", "SpeedButton12"},
    {"Punkte", 1, "SpeedButton10", "SpeedButton10"},
    {"Senkrechte", 1, "SpeedButton11", "SpeedButton11"},
    {"Flaechen", 2, "SpeedButton9", "SpeedButton9"},
    // The geometry tools; each takes the first free place.
    {"Vielecke", 0, "VieleckeButton", "VieleckeButton"},
    {"Winkel", 0, "WinkelButton", "WinkelButton"},
    {"Strecken", 0, "StreckenButton", "StreckenButton"},
    {"Kreissektoren", 0, "KreisbogenButton", "KreisbogenButton"},
    {"Kreis", 0, "Kreisbutton", "KreisButton"},
    {"Parallelogramme", 0, "ParalleloButt", "ParalleloButt"},
    {"Dreiecke", 0, "DreieckeButton", "DreieckeButton"},
    {"Vierecke", 0, "ViereckeButton", "ViereckButton"},
    {"Geraden", 0, "GeradenButton", "GeradenButton"},
    {"Kreise", 0, "SpeedButton8", "SpeedButton20"},
    {"Geometriebeschriftung", 0, "SpeedButton17", "SpeedButton19"},
    // The tools of "3D Geometrie".
    {"Vektoren", 0, "VektorenButton", "VektorenButton"},
    {"Ebenen", 0, "EbenenButt", "EbenenButt"},
    {"Halbgeraden3D", 0, "HalbgeradenButton", "HalbgeradenButton"},
    {"Punkte3D", 0, "SpeedButton7", "SpeedButton18"},
};

void Pfeile(const Z &z, L &)
{
    std::array<QWidget *, 6> knoepfe{};
    std::array<bool, 6> an{};
    std::array<bool, 3> belegt{};
    for (const QString &wort : z.woerter) {
        const TPfeilknopf *k = nullptr;
        for (const TPfeilknopf &p : kPfeilknoepfe)
            if (wort == QLatin1String(p.caption))
                k = &p;
        if (!k)
            throw std::invalid_argument(("unknown arrow button " + wort).toStdString());
        // A button whose place an earlier word took goes to the next free place
        // ("Editor Beschriftung Senkrechte").
        int frei = k->platz;
        while (frei < 2 && belegt[std::size_t(frei)])
            ++frei;
        belegt[std::size_t(frei)] = true;
        // An arrow points only at a button the window shows; a button whose tool is not
        // there yet stays hidden, and so does its arrow.
        for (const auto &[fenster, name, platz] :
             {std::tuple{static_cast<QWidget *>(Form1), k->haupt, frei},
              std::tuple{static_cast<QWidget *>(Graphik), k->grafik, frei + 3}}) {
            QWidget *knopf = GibElement<QWidget>(fenster, QLatin1String(name));
            if (knopf && !knopf->isHidden()) {
                knoepfe[std::size_t(platz)] = knopf;
                an[std::size_t(platz)] = true;
            }
        }
    }
    Form1->timestart(knoepfe, an, z.Hat(QStringLiteral("zahl")) ? z.Ganzzahl(QStringLiteral("zahl")) : 10);
}

void Blatt(const Z &z, L &)
{
    // The first number is read as the line's record number.
    QStringList zahlen = z.woerter;
    if (z.nummer)
        zahlen.prepend(QString::number(*z.nummer));
    if (zahlen.size() != 4)
        throw std::invalid_argument("blatt needs u1 u2 v1 v2");
    int w[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        w[i] = zahlen[i].toInt(&ok);
        if (!ok)
            throw std::invalid_argument("blatt needs whole numbers");
    }
    Graphik->u1 = w[0];
    Graphik->u2 = w[1];
    Graphik->v1 = w[2];
    Graphik->v2 = w[3];
}

// The axis captions: the graph window's caption edits where they exist, else the caption
// records they edit.
void Achsentitel(const Z &z, L &)
{
    const char *const schluessel[] = {"x", "y"};
    for (int i = 0; i < 2; ++i)
        if (z.Hat(QLatin1String(schluessel[i])))
            SetzeAchsentitel(i + 1, z.Text(QLatin1String(schluessel[i])));
}

void Sicht(const Z &z, L &)
{
    auto setze = [&](QCheckBox *box, const char *schluessel) {
        if (box && z.Hat(QLatin1String(schluessel)))
            box->setChecked(z.Ganzzahl(QLatin1String(schluessel)) != 0);
    };
    setze(Graphik->CB2, "farbig");
    setze(Graphik->CB4, "skaliert");
    setze(Graphik->CB3, "achsen");
    if (z.Hat(QStringLiteral("achsen")) && z.Ganzzahl(QStringLiteral("achsen")) == 0) {
        for (QCheckBox *box : {Graphik->sichtx, Graphik->sichty})
            if (box)
                box->setChecked(false);
        if (QWidget *dialog = GibFenster(QStringLiteral("BeschriftungDlg")))
            for (const char *name : {"sichtx", "sichty"})
                if (auto *box = GibElement<QCheckBox>(dialog, QLatin1String(name)))
                    box->setChecked(false);
        Achsenbeschriftungen.at(1).id = 0;
        Achsenbeschriftungen.at(2).id = 0;
    }
}

void Gitter(const Z &z, L &)
{
    // The one-character code "0" is read as the line's number.
    if (z.nummer && z.woerter.isEmpty())
        Graphik->linemode = QString::number(*z.nummer);
    else if (!z.nummer && z.woerter.size() == 1)
        Graphik->linemode = z.woerter.first();
    else
        throw std::invalid_argument("gitter needs one grid code");
}

// The scale track bars; their change handlers set the factors. With "faktory" the y bar
// moves while its handler is off and the y factor is stored as given.
void Skala(const Z &z, L &)
{
    if (z.Hat(QStringLiteral("faktory"))) {
        Graphik->einheitymode = false;
        Graphik->TrackBar1->setValue(z.Ganzzahl(QStringLiteral("y")));
        Graphik->einheitymode = true;
        Graphik->faktory = z.Zahl(QStringLiteral("faktory"));
    } else if (z.Hat(QStringLiteral("y")))
        Graphik->TrackBar1->setValue(z.Ganzzahl(QStringLiteral("y")));
    // A position beyond the bar's range stands at its end; "faktor" then overrides the x
    // factor the bar's handler set.
    if (z.Hat(QStringLiteral("x")))
        Graphik->TrackBar2->setValue(z.Ganzzahl(QStringLiteral("x")));
    if (z.Hat(QStringLiteral("faktor")))
        Graphik->faktor = z.Zahl(QStringLiteral("faktor"));
}

// The angle unit degrees: the main window's button, with "alle" also its twins in the main
// window, the graph window and the overview.
void Grad(const Z &z, L &)
{
    Form1->Bog->setChecked(true);
    if (z.HatWort(QStringLiteral("alle"))) {
        Form1->Bog2->setChecked(true);
        if (Graphik && Graphik->Bog3)
            Graphik->Bog3->setChecked(true);
        if (QWidget *uebersicht = GibFormular(QStringLiteral("Uebersicht_Dlg")))
            if (auto *bog4 = GibElement<QAbstractButton>(uebersicht, QStringLiteral("Bog4")))
                bog4->setChecked(true);
    }
    Form1->Bogaktualisieren();
}

// The kind switch runs when the kind's button is up. When it is down already (a formula
// example started from the formula tab keeps it through the reset), the current row takes the
// kind all the same and the kind panels follow it: the reset adjusted them to an ordinary row.
void Art(const Z &z, L &lauf)
{
    const int art = z.Nummer();
    if (!IstArtknopfUnten(art)) {
        Form1->kbClick(art, lauf.Sender);
        return;
    }
    SetzeFunktionsart(Funktionsnummer, art);
    Form1->buttonsanpassen();
}

// While the kind tab shows the formula tab, the reset keeps the kind buttons and tabs.
void FormelBehalten(const Z &, L &lauf)
{
    if (Form1->TabControl3 && Form1->TabControl3->currentIndex() == 4) {
        Form1->beispielformel = true;
        lauf.nachReset.emplace_back([] {
            if (Form1)
                Form1->beispielformel = false;
        });
    }
}

// The main window's input edits by name (Evonx, Ebisx, EvonxPi, EbisxPi, Edit1, Edit1p, ...),
// in the order written; setting a text runs the edit's change handler.
void Eingaben(const Z &z, L &)
{
    for (const auto &[name, wert] : z.felder) {
        auto *edit = GibElement<QLineEdit>(Form1, name);
        if (!edit)
            throw std::invalid_argument(("no input edit " + name).toStdString());
        edit->setText(wert.Text());
    }
}

// Parameter i of a key such as "vstep1" or "vakut3".
int Parameternummer(const QString &schluessel, const QString &stamm)
{
    bool ok = false;
    const int i = schluessel.mid(stamm.size()).toInt(&ok);
    return ok && i >= 1 && i <= 10 ? i : 0;
}

int Zeilennummer(const Z &z)
{
    const int k = z.Nummer();
    if (k < 1 || k > 9)
        throw std::invalid_argument("rows are 1 .. 9");
    return k;
}

// A row's kind alone ("funktionsart 2 art=3"), for a row the example leaves empty or whose
// kind it writes again after its setters.
void Funktionsart(const Z &z, L &)
{
    SetzeFunktionsart(Zeilennummer(z), z.Ganzzahl(QStringLiteral("art")));
}

// Row k becomes the current row through the row selector and its change handler; the
// finish then shows row 1 again, so the row number and the current row agree.
void Zeilenwahl(const Z &z, L &lauf)
{
    const int k = Zeilennummer(z);
    if (!Form1->ComboBox1)
        return;
    {
        const QSignalBlocker stumm(Form1->ComboBox1);
        Form1->ComboBox1->setCurrentText(QString::number(k) + QLatin1Char('.'));
    }
    Form1->ComboBox1Change(lauf.Sender);
}

// A row: its range (where given; a curve row may take it from the range edits), family
// parameters, equations, state, colours and line code.
void Zeile(const Z &z, L &)
{
    const int k = Zeilennummer(z);
    TFunktion *f = Funktionszeilen[std::size_t(k)];
    if (!f)
        throw std::invalid_argument("row object missing");
    if (z.Hat(QStringLiteral("art")))
        SetzeFunktionsart(k, z.Ganzzahl(QStringLiteral("art")));
    if (z.Hat(QStringLiteral("von")))
        f->SetzeXvon(z.Zahl(QStringLiteral("von")));
    if (z.Hat(QStringLiteral("bis")))
        f->SetzeXbis(z.Zahl(QStringLiteral("bis")));
    if (z.Hat(QStringLiteral("tvon")))
        f->SetzeTvon(z.Zahl(QStringLiteral("tvon")));
    if (z.Hat(QStringLiteral("tbis")))
        f->SetzeTbis(z.Zahl(QStringLiteral("tbis")));
    if (z.Hat(QStringLiteral("tstep")))
        f->SetzeTstep(z.Zahl(QStringLiteral("tstep")));
    // Named parameters: vvonI, vbisI, vstepI, vakutI in the order written.
    for (const auto &[schluessel, wert] : z.felder) {
        for (const auto &[stamm, setzer] :
             {std::pair{QStringLiteral("vvon"), &TFunktion::SetzeVvon},
              std::pair{QStringLiteral("vbis"), &TFunktion::SetzeVbis},
              std::pair{QStringLiteral("vstep"), &TFunktion::SetzeVstep},
              std::pair{QStringLiteral("vakut"), &TFunktion::SetzeVakut}})
            if (schluessel.startsWith(stamm))
                if (const int i = Parameternummer(schluessel, stamm))
                    (f->*setzer)(wert.Zahl(), i);
    }
    f->SetzeGleichung(z.Text(QStringLiteral("gleichung")));
    if (z.Hat(QStringLiteral("zweitgleichung")))
        SetzeZweitgleichung(k, z.Text(QStringLiteral("zweitgleichung")));
    f->SetzeZustand(z.HatWort(QStringLiteral("schar")) ? ZustandSchar : ZustandFunktion);
    // A row without a colour keeps the one the reset gave it.
    if (z.Hat(QStringLiteral("farbe")))
        f->SetzeFarbe(z.Ganzzahl(QStringLiteral("farbe")));
    if (z.Hat(QStringLiteral("farbe2")))
        f->SetzeFarbe2(z.Ganzzahl(QStringLiteral("farbe2")));
    f->SetzeStaerke(z.Ganzzahl(QStringLiteral("staerke")));
    if (z.Hat(QStringLiteral("pivon")) || z.Hat(QStringLiteral("pibis")))
        SetzeBereichPi(k, z.Zahl(QStringLiteral("pivon")), z.Zahl(QStringLiteral("pibis")));
}

// Row k emptied: an ordinary function without a term (a construction leaves it so).
void ZeileLeeren(const Z &z, L &)
{
    const int k = Zeilennummer(z);
    TFunktion *f = Funktionszeilen[std::size_t(k)];
    if (!f)
        throw std::invalid_argument("row object missing");
    f->SetzeZustand(ZustandFunktion);
    SetzeFunktionsart(k, faExplizit);
    f->SetzeGleichung(QStringLiteral("f(x) = "));
}

void Punkt(const Z &z, L &)
{
    TPunkte &p = Punkte.at(z.Nummer());
    p.xStr = Koordinate(z.Wert(QStringLiteral("x")));
    p.yStr = Koordinate(z.Wert(QStringLiteral("y")));
    p.Text = z.Text(QStringLiteral("name"));
    p.Ort = z.Ganzzahl(QStringLiteral("ort"));
    p.fuell = z.Ganzzahl(QStringLiteral("fuell"));
    p.Farbe = z.Ganzzahl(QStringLiteral("farbe"));
}

void Senkrechte(const Z &z, L &)
{
    TGerade &g = Senkrechten.at(z.Nummer());
    g.xgleichStr = Koordinate(z.Wert(QStringLiteral("x")));
    g.yvonStr = Koordinate(z.Wert(QStringLiteral("von")));
    g.ybisStr = Koordinate(z.Wert(QStringLiteral("bis")));
    g.Farbe = z.Ganzzahl(QStringLiteral("farbe"));
    g.Art = z.Ganzzahl(QStringLiteral("art"));
}

void Flaeche(const Z &z, L &)
{
    TFlaeche &f = Flaechen.at(z.Nummer());
    f.zwischen = z.Ganzzahl(QStringLiteral("zwischen"));
    f.und = z.Ganzzahl(QStringLiteral("und"));
    f.vonxStr = Koordinate(z.Wert(QStringLiteral("von")));
    f.bisxStr = Koordinate(z.Wert(QStringLiteral("bis")));
    f.Farbe = z.Ganzzahl(QStringLiteral("farbe"));
    f.Art = z.Ganzzahl(QStringLiteral("art")) != 0;
    if (z.Hat(QStringLiteral("id")))
        f.id = z.Ganzzahl(QStringLiteral("id"));
}

// A record of Vielecke (angles, arcs, polygons, triangles, quadrilaterals). Keys: punktK=x;y
// (corner K as number texts), punktK_art2, punktK_farbe, textK, fuellK, laengeK (laengeP of
// entry K), beschriftungK, winkelK_text, winkelK_art2, winkelK_farbe, winkelK_farbe2,
// winkelK_fuell, zweitwinkelK_fuell and zweitwinkelK_art2 (entry K of Winkel2), linieK_fuell
// (the special lines of a triangle), radius, schrift3 (size of the angle names' font) with
// schrift3_fett, beschrift (the figure's label), diag1 and diag2 (0 or 1), and the whole-number
// fields and colours by name. An indexed key may name a range of entries: "winkel1-3_fuell=0".
void Vieleck(const Z &z, L &)
{
    TVieleck &v = Vielecke.at(z.Nummer());
    static const QRegularExpression indiziert(
        QStringLiteral("^([a-z]+)([0-9]+)(?:-([0-9]+))?(?:_([a-z0-9]+))?$"));
    const std::pair<const char *, qint32 TVieleck::*> ganz[] = {
        {"art", &TVieleck::Art},
        {"artdiag", &TVieleck::ArtDiag},
        {"zeigschenkel1", &TVieleck::zeigschenkel1},
        {"zeigschenkel2", &TVieleck::zeigschenkel2},
        {"autoradius", &TVieleck::autoradius},
        {"autoschenkel", &TVieleck::autoschenkel},
        {"gefuellt", &TVieleck::gefuellt},
        {"winkelgefuellt", &TVieleck::winkelgefuellt},
        {"gestrichelt", &TVieleck::Gestrichelt},
        {"ecken", &TVieleck::ecken},
    };
    const std::pair<const char *, TColor TVieleck::*> farben[] = {
        {"farbe", &TVieleck::Farbe},
        {"farbe2", &TVieleck::Farbe2},
        {"farbe8", &TVieleck::Farbe8},
    };
    const std::pair<const char *, bool TVieleck::*> schalter[] = {
        {"diag1", &TVieleck::diag1},
        {"diag2", &TVieleck::diag2},
    };
    for (const auto &[schluessel, wert] : z.felder) {
        bool erledigt = false;
        for (const auto &[name, feld] : ganz)
            if (schluessel == QLatin1String(name)) {
                v.*feld = wert.Ganzzahl();
                erledigt = true;
            }
        for (const auto &[name, feld] : farben)
            if (schluessel == QLatin1String(name)) {
                v.*feld = TColor(wert.Ganzzahl());
                erledigt = true;
            }
        for (const auto &[name, feld] : schalter)
            if (schluessel == QLatin1String(name)) {
                v.*feld = wert.Ganzzahl() != 0;
                erledigt = true;
            }
        if (schluessel == QLatin1String("radius")) {
            v.radius = wert.Zahl();
            erledigt = true;
        } else if (schluessel == QLatin1String("schrift3")) {
            v.Schrift3.size = wert.Ganzzahl();
            erledigt = true;
        } else if (schluessel == QLatin1String("schrift3_fett")) {
            v.Schrift3.style = wert.Ganzzahl() ? fsBold : TFontStyles(0);
            erledigt = true;
        } else if (schluessel == QLatin1String("beschrift")) {
            v.Beschrift = wert.Text();
            erledigt = true;
        }
        if (erledigt)
            continue;
        const auto m = indiziert.match(schluessel);
        if (!m.hasMatch())
            throw std::invalid_argument(("unknown polygon field " + schluessel).toStdString());
        const QString stamm = m.captured(1);
        const int von = m.captured(2).toInt();
        const int bis = m.captured(3).isEmpty() ? von : m.captured(3).toInt();
        const QString teil = m.captured(4);
        if (bis < von)
            throw std::invalid_argument(("empty range in " + schluessel).toStdString());
        for (int i = von; i <= bis; ++i) {
            if (stamm == QLatin1String("punkt") && teil.isEmpty()) {
                const QStringList xy = wert.Text().split(QLatin1Char(';'));
                if (xy.size() != 2)
                    throw std::invalid_argument("punktK needs x;y");
                v.Punkt.at(i).xStr = BeispielZahltext(xy[0]);
                v.Punkt.at(i).yStr = BeispielZahltext(xy[1]);
            } else if (stamm == QLatin1String("punkt") && teil == QLatin1String("art2")) {
                v.Punkt.at(i).art2 = wert.Ganzzahl();
            } else if (stamm == QLatin1String("punkt") && teil == QLatin1String("farbe")) {
                v.Punkt.at(i).Farbe = TColor(wert.Ganzzahl());
            } else if (stamm == QLatin1String("zweitwinkel") && teil == QLatin1String("fuell")) {
                v.Winkel2.at(i).fuell = wert.Ganzzahl();
            } else if (stamm == QLatin1String("zweitwinkel") && teil == QLatin1String("art2")) {
                v.Winkel2.at(i).art2 = wert.Ganzzahl();
            } else if (stamm == QLatin1String("text") && teil.isEmpty()) {
                v.Punkt.at(i).Text = wert.Text();
            } else if (stamm == QLatin1String("fuell") && teil.isEmpty()) {
                v.Punkt.at(i).fuell = wert.Ganzzahl();
            } else if (stamm == QLatin1String("laenge") && teil.isEmpty()) {
                v.Punkt.at(i).laengeP = wert.Zahl();
            } else if (stamm == QLatin1String("beschriftung") && teil.isEmpty()) {
                v.Beschriftung.at(i) = wert.Text();
            } else if (stamm == QLatin1String("linie") && teil == QLatin1String("fuell")) {
                v.Linie.at(i).fuell = wert.Ganzzahl();
            } else if (stamm == QLatin1String("winkel") && teil == QLatin1String("text")) {
                v.Winkel.at(i).Text = wert.Text();
            } else if (stamm == QLatin1String("winkel") && teil == QLatin1String("art2")) {
                v.Winkel.at(i).art2 = wert.Ganzzahl();
            } else if (stamm == QLatin1String("winkel") && teil == QLatin1String("farbe")) {
                v.Winkel.at(i).Farbe = wert.Ganzzahl();
            } else if (stamm == QLatin1String("winkel") && teil == QLatin1String("farbe2")) {
                v.Winkel.at(i).Farbe2 = wert.Ganzzahl();
            } else if (stamm == QLatin1String("winkel") && teil == QLatin1String("fuell")) {
                v.Winkel.at(i).fuell = wert.Ganzzahl();
            } else {
                throw std::invalid_argument(("unknown polygon field " + schluessel).toStdString());
            }
        }
    }
    // A record with a first corner is in use at once: the graph window's status bar lists it,
    // as it lists a figure drawn with the mouse.
    if (!v.Punkt[1].xStr.isEmpty())
        v.geaendert = true;
}

// A free label: fixed to the sheet (ortx, orty) or, with kortx and korty, attached to the
// coordinates; size 8 unless given, on a white ground unless "hinten". With a colour the font
// is Tahoma (Arial under Wine), bold with "fett"; without one the label keeps the colour,
// font and style the reset gave it.
void Beschriftung(const Z &z, L &)
{
    TBeschrift &b = Beschriftungen.at(z.Nummer());
    b.Text = z.Text(QStringLiteral("text"));
    // A longer form in English.
    if (z.Hat(QStringLiteral("anhang_englisch")) && Einstellungen.Sprache == 1)
        b.Text += z.Text(QStringLiteral("anhang_englisch"));
    b.verschiebbar = z.Hat(QStringLiteral("kortx"));
    if (z.Hat(QStringLiteral("ortx")))
        b.ortx = z.Zahl(QStringLiteral("ortx"));
    if (z.Hat(QStringLiteral("orty")))
        b.orty = z.Zahl(QStringLiteral("orty"));
    if (b.verschiebbar) {
        b.kortx = z.Zahl(QStringLiteral("kortx"));
        b.korty = z.Zahl(QStringLiteral("korty"));
    }
    b.Schrift.size = z.Hat(QStringLiteral("groesse")) ? z.Ganzzahl(QStringLiteral("groesse")) : 8;
    if (z.Hat(QStringLiteral("farbe"))) {
        b.Schrift.color = z.Ganzzahl(QStringLiteral("farbe"));
        b.Schrift.name = WineModus ? QStringLiteral("Arial") : QStringLiteral("Tahoma");
        b.Schrift.style = z.HatWort(QStringLiteral("fett")) ? fsBold : TFontStyles(0);
    }
    b.vorne = !z.HatWort(QStringLiteral("hinten"));
}

// The parameter tabs run their change handler for tab 1 and tab 0 (or the tabs the line
// names), then the formula edit's handler refreshes the family panel from the current row.
void Parameterreiter(const Z &z, L &lauf)
{
    QList<int> reihe{1, 0};
    if (!z.woerter.isEmpty() || z.nummer) {
        reihe.clear();
        if (z.nummer)
            reihe << *z.nummer;
        for (const QString &w : z.woerter)
            reihe << w.toInt();
    }
    WaehleParameterreiter(reihe);
    Form1->Editfkt4Change(lauf.Sender);
}

// The parameter tab of the parameter window after the finish.
void FormelfensterReiter(const Z &z, L &)
{
    if (QWidget *dialog = GibFormular(QStringLiteral("Formel_Dlg")))
        if (auto *tabs = GibElement<QTabBar>(dialog, QStringLiteral("TabSetV")))
            if (z.Nummer() < tabs->count())
                tabs->setCurrentIndex(z.Nummer());
}

void Parameterfenster(const Z &, L &)
{
    FolgeParameterfenster();
}

} // namespace

// The verbs of the axis records and logarithmic axes (example_axis_verbs.cpp).
void RegistriereAchsenverben();

void SetzeAchsentitel(int achse, const QString &text)
{
    if (auto *edit = GibElement<QLineEdit>(Graphik, achse == 1 ? QStringLiteral("Edit1") : QStringLiteral("Edit2")))
        edit->setText(text);
    Achsenbeschriftungen.at(achse).Text = text;
}

void WaehleParameterreiter(const QList<int> &reihe)
{
    if (QTabBar *tabs = Form1 ? Form1->TabSetV : nullptr) {
        for (int tab : reihe) {
            {
                const QSignalBlocker stumm(tabs);
                tabs->setCurrentIndex(tab);
            }
            Form1->TabSetVChange(tab);
        }
    }
}

void FolgeParameterfenster()
{
    if (Form1 && Form1->TabSet1->currentIndex() == mFunktionen && Form1->ksid5
        && Form1->ksid5->isChecked() && Graphik && Graphik->isMaximized()) {
        // The button toggles: a parameter window already open stays open.
        const QWidget *formel = GibFormular(QStringLiteral("Formel_Dlg"));
        if (!formel || !formel->isVisible())
            Graphik->SpeedButton38Click(Graphik->SpeedButton38);
    }
}

bool IstArtknopfUnten(int art)
{
    if (!Form1 || !Form1->TabControl3)
        return false;
    if (art == faFlaeche && Form1->ksid4)
        return Form1->ksid4->isChecked();
    if (art == faFesteParameter && Form1->ksid5)
        return Form1->ksid5->isChecked();
    return GibFunktionsart(Funktionsnummer) == art
           && Form1->TabControl3->currentIndex() == GibArtReiter(art);
}

void RegistriereFunktionsverben()
{
    RegistriereAchsenverben();
    RegistriereBeispielverb(QStringLiteral("pfeile"), bsPfeile, Pfeile);
    RegistriereBeispielverb(QStringLiteral("formel_behalten"), bsVorReset, FormelBehalten);
    RegistriereBeispielverb(QStringLiteral("blatt"), bsBlatt, Blatt);
    RegistriereBeispielverb(QStringLiteral("achsentitel"), bsAchsentitel, Achsentitel);
    RegistriereBeispielverb(QStringLiteral("sicht"), bsSicht, Sicht);
    RegistriereBeispielverb(QStringLiteral("gitter"), bsGitter, Gitter);
    RegistriereBeispielverb(QStringLiteral("skala"), bsSkala, Skala);
    RegistriereBeispielverb(QStringLiteral("art"), bsArt, Art);
    RegistriereBeispielverb(QStringLiteral("eingaben"), bsEingaben, Eingaben);
    RegistriereBeispielverb(QStringLiteral("zeile"), bsZeilen, Zeile);
    RegistriereBeispielverb(QStringLiteral("funktionsart"), bsZeilen, Funktionsart);
    RegistriereBeispielverb(QStringLiteral("zeile_leeren"), bsZeilen, ZeileLeeren);
    RegistriereBeispielverb(QStringLiteral("zeilenwahl"), bsNachBeschriftungen, Zeilenwahl);
    // The input edits once more after the finish.
    RegistriereBeispielverb(QStringLiteral("eingaben_danach"), bsNachEnde, Eingaben);
    RegistriereBeispielverb(QStringLiteral("punkt"), bsObjekte, Punkt);
    RegistriereBeispielverb(QStringLiteral("senkrechte"), bsObjekte, Senkrechte);
    RegistriereBeispielverb(QStringLiteral("flaeche"), bsObjekte, Flaeche);
    RegistriereBeispielverb(QStringLiteral("vieleck"), bsObjekte, Vieleck);
    RegistriereBeispielverb(QStringLiteral("beschriftung"), bsBeschriftungen, Beschriftung);
    RegistriereBeispielverb(QStringLiteral("parameterreiter"), bsNachBeschriftungen, Parameterreiter);
    RegistriereBeispielverb(QStringLiteral("parameterfenster"), bsNachProtokoll, Parameterfenster);
    RegistriereBeispielverb(QStringLiteral("formelfenster_reiter"), bsNachEnde, FormelfensterReiter);
    RegistriereBeispielverb(QStringLiteral("grad"), bsZeilen, Grad);
}
