/*
 * Turns a click on an offered tangent, normal, line, parabola or secant into a stored function
 * row, for some kinds with the points that belong to it. Each handler finds its window, takes the
 * first empty row of 1 to 8 or else overwrites row 9, extends the history text of its kind and
 * passes the touched places to MerkeVerlauf. The end of a history text tells the next click which
 * entry of row 9 to drop and which point slots to reuse, so it has to be read before it changes.
 */
#include "geometry2d/function_row_clicks.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "geometry2d/construction_undo.h"
#include "formula/function_object.h"
#include "functions/function_rows.h"
#include "geometry2d/point_clicks.h"
#include "geometry2d/points_dialog.h"
#include "geometry2d/tool_modes.h"
#include "platform/core/number_text.h"
#include "platform/status_bar.h"
#include "shell/services.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

QString Gleichung(int r)
{
    // A row without an object reads as empty text, so the search for a free row accepts it.
    const TFunktion *f = Funktionszeilen[std::size_t(r)];
    return f ? f->GibGleichung() : QString();
}

TGraphik *Fenster(const TKlickaufruf &a)
{
    // The window of the click goes before the global one; both can be null, so callers test the
    // result.
    return a.graphik ? a.graphik : Graphik;
}

// Writes the offered term into row r as an ordinary function and repaints the status bar.
void SchreibeZeile(TGraphik &g, int r)
{
    if (TFunktion *f = Funktionszeilen[std::size_t(r)])
        f->SetzeGleichung(g.AusgabeFunk);
    Funktionsspeicher[r].id = faExplizit;
    if (g.StatusBar1)
        g.StatusBar1->update();
}

int Zeilenfarbe(int r)
{
    const TFunktion *f = Funktionszeilen[std::size_t(r)];
    return f ? f->GibFarbe() : 0;
}

// A made point in plane slot k: coloured like its row, filled, labelled to the right.
void SetzeGemachtenPunkt(int k, int r, const QString &name, const QString &x, const QString &y)
{
    TPunkte &p = Punkte[k];
    p.Farbe = Zeilenfarbe(r);
    p.fuell = 3;
    p.Ort = 4;
    p.Text = name;
    p.xStr = x;
    p.yStr = y;
}

// Line or parabola: row r, its history `verlauf` keeps row 9 once at its end.
void ZeileMitVerlauf(TGraphik &g, TVerlauf art)
{
    QString &verlauf = Verlaufstext(g, art);
    const int r = FreieFunktionszeile(Gleichung);
    SchreibeZeile(g, r);
    if (Form1 && Form1->ComboBox1) {
        {
            // Keeps setEditText from signalling; the block ends before ComboBox1Change, which is
            // then called once by hand with signals working again.
            const QSignalBlocker sperre(Form1->ComboBox1);
            Form1->ComboBox1->setEditText(QString::number(r) + QLatin1Char('.'));
        }
        Form1->ComboBox1Change(Form1->ComboBox1);
        Form1->update();
    }
    if (g.StatusBar1)
        g.StatusBar1->update();
    ErweitereVerlauf(verlauf, QString::number(r), QStringLiteral("9"));
    MerkeVerlauf(g, art, {{TVerlaufsplatz::TArt::Funktionszeile, r}});
    g.GraphikResize();
}

} // namespace

bool FotoMit(const TGraphik &g)
{
    const auto *box = GibElement<QCheckBox>(&g, QStringLiteral("CheckBox2"));
    return box && box->isChecked();
}

bool IstLeereGleichung(const QString &gleichung)
{
    // Only the right side counts: "f(x) = " is empty, "f(x) = 2" is not, and text without an
    // equals sign is judged whole.
    const qsizetype gleich = gleichung.indexOf(QLatin1Char('='));
    return (gleich < 0 ? gleichung : gleichung.mid(gleich + 1)).trimmed().isEmpty();
}

int FreieFunktionszeile(const std::function<QString(int)> &gleichung)
{
    for (int r = 1; r <= 8; ++r)
        if (IstLeereGleichung(gleichung(r)))
            return r;
    // Row 9 is handed out even when occupied, which is why callers treat 9 as a replacement.
    return 9;
}

QChar Punktziffer(int slot)
{
    // Slot 10 becomes 0 so that every slot takes exactly one character in a history; ZifferPunkt
    // reverses this.
    return slot == 10 ? QLatin1Char('0') : QChar('0' + slot);
}

std::optional<int> ZifferPunkt(QChar ziffer)
{
    if (!ziffer.isDigit())
        return std::nullopt;
    const int d = ziffer.digitValue();
    return d == 0 ? 10 : d;
}

int FreierSeitenplatz(const TPunkteArray &punkte, int bis, std::optional<int> wieder, int ausser)
{
    // An empty xStr marks a free slot. The slot to reuse counts as free too, but a lower empty one
    // wins; an unset `wieder` matches no slot.
    for (int k = 1; k <= bis; ++k)
        if (k != ausser && (punkte[k].xStr.isEmpty() || k == wieder))
            return k;
    return bis + 1;
}

int EintragVonZeile9(const QString &verlauf, int laenge)
{
    // With length 2, "1293" has its 9 second from the end, so 2 is returned and the last character
    // names slot 3; 0 means nothing to remove.
    return verlauf.size() >= laenge && verlauf.at(verlauf.size() - laenge) == QLatin1Char('9') ? laenge : 0;
}

void PaintBoxClick_Links_4(const TKlickaufruf &a)
{
    TGraphik *gp = Fenster(a);
    if (!gp)
        return;
    TGraphik &g = *gp;
    // The row, and when row 9 is replaced, the entry it ends and the point it made.
    const int r = FreieFunktionszeile(Gleichung);
    int wegTangente = 0, wegNormale = 0;
    std::optional<int> b;
    if (r == 9) {
        // Read before SchreibeZeile and the chop, since the old entry's last character is the only
        // note here of its point slot.
        if ((wegTangente = EintragVonZeile9(g.FunkS, 2)))
            b = ZifferPunkt(g.FunkS.back());
        if ((wegNormale = EintragVonZeile9(g.NormS, 2)))
            b = ZifferPunkt(g.NormS.back());
    }
    SchreibeZeile(g, r);
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
    // The history of the kind drawn.
    const bool tangente = g.TangentenModus;
    QString &verlauf = tangente ? g.FunkS : g.NormS;
    verlauf.chop(tangente ? wegTangente : wegNormale);
    verlauf += QString::number(r);
    // Without the tick an x holds the point's place, keeping the entry two characters long;
    // ZifferPunkt finds no slot in it.
    const bool fotoMit = FotoMit(g);
    if (!fotoMit)
        verlauf += QLatin1Char('x');
    // The point of contact.
    std::vector<TVerlaufsplatz> plaetze{{TVerlaufsplatz::TArt::Funktionszeile, r}};
    if (fotoMit && g.AnzeigeR != kKeinWert) {
        const int k = FreierSeitenplatz(Punkte, 9, b);
        verlauf += Punktziffer(k);
        SetzeGemachtenPunkt(k, r, g.Anzeige, g.AnzeigeL, g.AnzeigeR);
        plaetze.push_back({TVerlaufsplatz::TArt::Punkt, k});
    }
    MerkeVerlauf(g, tangente ? TVerlauf::Tangente : TVerlauf::Normale, std::move(plaetze));
    g.GraphikResize();
    Rufe(Dienste().PunkteDlg_zeigePunk);
}

void PaintBoxClick_Links_81(const TKlickaufruf &a)
{
    if (TGraphik *g = Fenster(a))
        ZeileMitVerlauf(*g, TVerlauf::Gerade);
}

void PaintBoxClick_Links_93(const TKlickaufruf &a)
{
    if (TGraphik *g = Fenster(a))
        ZeileMitVerlauf(*g, TVerlauf::Parabel);
}

void PaintBoxClick_Links_481(const TKlickaufruf &a)
{
    TGraphik *gp = Fenster(a);
    if (!gp)
        return;
    TGraphik &g = *gp;
    // The row; a replaced secant of row 9 gives its two point slots back, the first to A and
    // the second to B, so the two new points never share one slot.
    const int r = FreieFunktionszeile(Gleichung);
    // A secant entry is three characters: row, A, B. From "912" at the end, slots 1 and 2 are
    // offered again.
    const int weg = r == 9 ? EintragVonZeile9(g.FunkNeuS, 3) : 0;
    std::optional<int> wiederA, wiederB;
    if (weg) {
        wiederA = ZifferPunkt(g.FunkNeuS.at(g.FunkNeuS.size() - 2));
        wiederB = ZifferPunkt(g.FunkNeuS.back());
    }
    SchreibeZeile(g, r);
    Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
    // Zero unless row 9 held a secant at the end, and then chop removes nothing.
    g.FunkNeuS.chop(weg);
    g.FunkNeuS += QString::number(r);
    const bool fotoMit = FotoMit(g);
    if (!fotoMit)
        g.FunkNeuS += QStringLiteral("xx");
    // The points A (the first click) and B (this one).
    std::vector<TVerlaufsplatz> plaetze{{TVerlaufsplatz::TArt::Funktionszeile, r}};
    if (fotoMit && g.AnzeigeR != kKeinWert) {
        // The search for A stops at 8 so that B still has a place: with slots 1 to 9 full and none
        // to reuse, A gets 9 and B gets 10.
        const int kA = FreierSeitenplatz(Punkte, 8, wiederA);
        g.FunkNeuS += Punktziffer(kA);
        SetzeGemachtenPunkt(kA, r, QStringLiteral("A"), FloatToText(Flagge.x), FloatToText(Flagge.y));
        // kA is excluded because A may have taken the very slot remembered for B, if its xStr had
        // been emptied meanwhile.
        const int kB = FreierSeitenplatz(Punkte, 9, wiederB, kA);
        g.FunkNeuS += Punktziffer(kB);
        SetzeGemachtenPunkt(kB, r, QStringLiteral("B"), g.AnzeigeL, g.AnzeigeR);
        plaetze.push_back({TVerlaufsplatz::TArt::Punkt, kA});
        plaetze.push_back({TVerlaufsplatz::TArt::Punkt, kB});
    }
    MerkeVerlauf(g, TVerlauf::Sekante, std::move(plaetze));
    Rufe(Dienste().PunkteDlg_zeigePunk);
    g.GraphikResize();
}
