/*
 * Holds the examples as constant rows and loads one by replaying the settings a user would make by
 * hand. A load runs from the row into the global function records, then through the module, size
 * and colour updates, and for an editor row on through the formula editor's own apply step before
 * the preview is drawn. The flags beispielwahl and boxzeichnen on the main window are shared with
 * the code called on the way, so their order matters. Buttons and gallery slots keep references
 * into the table, which therefore has to stay unchanged while the program runs.
 */
#include "fractals/escape_time_examples.h"

#include "fractals/complex_formula_editor.h"
#include "platform/focus_rules.h"
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_editor_rules.h"
#include "fractals/fractal_editor_widgets.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "document/document_globals.h"
#include "windows/example_shows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QLineEdit>
#include <QTabBar>

namespace {

using N = TNachwert;
// Shorthand for the table: J and M fill the column `julia`, n and y the flags after the picture
// size. M and n are both false, J and y both true, so a flag in the wrong column compiles without
// a message. Flags left out at the end of a row take the defaults of the struct, among them menue
// = true; an editor variant has to spell out its n there.
constexpr bool J = true, M = false;
constexpr bool n = false, y = true;

// The real and imaginary part of z^2 + c: (x + iy)^2 is x*x - y*y plus i times 2*x*y.
const char *const kPaarX = "x*x - y*y + cx", *const kPaarY = "2*x*y + cy";
// The pair for formula type 4, (|x| + i|y|)^2 - c. Squaring drops the signs in the real part, so
// abs is needed in the mixed product alone.
const char *const kSchiffX = "x*x - y*y - cx", *const kSchiffY = "2*abs(x*y) - cy";
// Used together with kPaarY, as the imaginary part of this formula is that of z^2 + c.
const char *const kCelticX = "abs(x*x - y*y) + cx";
const char *const kSchiff = "(abs(re(z)) +sqrt( im(z)*im(z)))^2 - c";
const char *const kCeltic = "abs(re(z^2))+im(z^2)+c";
const char *const kTirus = "z^2+c+im(a)";

// Columns after the picture size: invers, order U, no preview call, record 42 xStep, menu
// loader, the editor's button, the editor's own d.
const std::vector<TFluchtbeispiel> kBeispiele = {
    {1, "a1Click", M, 0, 0, nullptr, nullptr, -2.48, 1.12, 1.24, -1.24, 0, 0, 220, 128, 2, 3, 3, 4,
     {{N::Cvon, 41, 7}, {N::Cbis, 41, 0}}, 13, 9},
    {2, "a2Click", M, 0, 0, nullptr, nullptr, -2.45, 1.02, 1.2, -1.2, 0, 0, 220, 128, 1.23, 3, 2, 6, {}, 13, 9},
    {2, "Formel2Start", M, 7, 'R', kPaarX, kPaarY, -2.45, 1.02, 1.2, -1.2, 0, 0, 220, 128, 1.23, 3, 2, 6, {}, 13, 9,
     n, n, n, n, n, "Bsp10Button"},
    {3, "a3Click", M, 5, 0, nullptr, nullptr, 1.6473, 1.6254, 0.3047, 0.3198, 0, 0, 100, 4, 2, 3, 3, 6,
     {{N::Bbis, 41, 54}}, 13, 9},
    {4, "a4Click", M, 7, 'K', "cos(z)+c", nullptr, -1.5864, -1.55, 1.0579, 1.0328, 0, 0, 400, 128, 2, 3, 2, 6,
     {{N::BbisProzent, 41, 46}}, 13, 9, n, n, y, n, y, "Bsp1Button"},
    {4, "a1ClickFormel2", M, 7, 'R', kPaarX, kPaarY, -2.48, 1.12, 1.17, -1.31, 0, 0, 220, 128, 2, 3, 3, 4,
     {{N::Cvon, 41, 7}, {N::Cbis, 41, 0}}, 13, 9, n, n, n, n, n, "Bsp7Button"},
    {4, "a1ClickFormel", M, 7, 'K', "z^2+c", nullptr, -2.48, 1.12, 1.17, -1.31, 0, 0, 220, 128, 2, 3, 3, 4,
     {{N::Cvon, 41, 7}, {N::Cbis, 41, 0}}, 13, 9, n, n, n, n, n, "Bsp6Button"},
    {5, "a5Click", M, 7, 'K', "exp(-z^2)+c", nullptr, -0.536006, -0.535894, -0.688245, -0.688323, 0, 0, 600, 128, 1.4,
     3, 2, 3, {}, 13, 9, n, n, y, n, y, "Bsp3Button"},
    {6, "Mandeldrop1Click", M, 0, 0, nullptr, nullptr, -2.96, 5.46, 2.11, -2.09, 0, 0, 200, 128, 2, 3, 2, 4, {}, 8, 4,
     y, y},
    {7, "M31Click", M, 1, 0, nullptr, nullptr, -3.57, 3.57, 2, -2, 0, 0, 200, 256, 2.4, 3, 2, 5,
     {{N::Bvon, 41, 14}, {N::Bbis, 41, 4.62}, {N::Cvon, 41, 12}, {N::Cbis, 41, 9.6}}, 16, 9, y},
    {8, "BurningShip1Click", M, 4, 0, nullptr, nullptr, 1.585, 1.823, 0.093, -0.026, 0, 0, 140, 4, 1.23, 3, 2, 6,
     {{N::Cbis, 41, 16}}, 8, 4},
    {8, "Formel2burnShip", M, 7, 'R', kSchiffX, kSchiffY, 1.585, 1.823, 0.093, -0.026, 0, 0, 140, 4, 1.23, 3, 2, 6,
     {{N::Cbis, 41, 16}}, 8, 4, n, n, n, n, n, "Bsp11Button"},
    {9, "TirusFormel1Click", M, 7, 'K', kTirus, nullptr, -2.2926, 0.6513, 0.7651, -0.8877, 0, 0, 100, 128, 2, 3, 2, 6,
     {{N::BbisProzent, 41, 61}}, 16, 9, n, n, y, n, y, "Bsp2Button"},
    {10, "TirusFormel3Click", M, 7, 'K', kTirus, nullptr, -1.7511143, -1.732989, 0.03547977, -0.00086175, 0, 0, 150,
     128, 2, 3, 2, 5,
     {{N::Farbe, 41, 9117697}, {N::Farbe2, 41, 16777190}, {N::Farbe3, 41, 6020271}, {N::Bvon, 41, 233},
      {N::Bbis, 41, 121.16}},
     6, 12, n, n, y, n, y, "Bsp4Button"},
    {11, "cos1Click", M, 7, 'K', "exp(-z^2)+c", nullptr, -0.5363003982, -0.5363003266, -0.6879722668, -0.6879723383, 0,
     0, 200, 4, 2, 3, 2, 6, {{N::BbisProzent, 41, 71}}, 10, 10, n, n, y, n, y, "Bsp5Button"},
    {12, "Juliamenge5Click", J, 0, 0, nullptr, nullptr, -1.7, 1.7, 1.176, -1.176, -0.745428, 0.113009, 130, 2, 2, 1, 1,
     3, {}, 13, 9},
    {13, "Juliamenge3Click", J, 0, 0, nullptr, nullptr, -1.7, 1.7, 1.176, -1.176, -0.777, 0.116, 190, 4, 2, 3, 2, 6,
     {{N::Bbis, 41, 33}}, 13, 9},
    {13, "Juliamenge3ClickFormel", J, 7, 'K', "z^2+c", nullptr, -1.7, 1.7, 1.176, -1.176, -0.777, 0.116, 190, 4, 2, 3,
     2, 6, {{N::Bbis, 41, 33}}, 13, 9, n, n, n, n, n, "SpeedButton02"},
    {14, "Juliamenge6Click", J, 0, 0, nullptr, nullptr, -0.0303709643376004, 0.0303709643376004, 0.0209795811518325,
     -0.0209795811518325, -0.745428, 0.113009, 150, 4, 1.2, 3, 2, 7,
     {{N::Bvon, 41, 100}, {N::Bbis, 41, 10}, {N::Cvon, 41, 112}, {N::Cbis, 41, 60.48}}, 13, 9},
    {14, "Juliamenge6ClickFormel", J, 7, 'K', "z^2+c", nullptr, -0.0303709643376004, 0.0303709643376004,
     0.0209795811518325, -0.0209795811518325, -0.745428, 0.113009, 150, 4, 1.2, 3, 2, 7,
     {{N::Bvon, 41, 100}, {N::Bbis, 41, 10}, {N::Cvon, 41, 112}, {N::Cbis, 41, 60.48}}, 13, 9, n, n, n, n, n,
     "SpeedButton007"},
    {15, "Burning1Click", J, 4, 0, nullptr, nullptr, -1.4, 1.4, 2.07, -2.07, -0.543063, 0.8481979, 200, 128, 2, 3, 2, 4,
     {}, 4, 6, n, y},
    {15, "Burning1ClickFormel", J, 7, 'K', kSchiff, nullptr, -1.4, 1.4, 2.07, -2.07, -0.543063, 0.8481979, 200, 128, 2,
     3, 2, 4, {}, 4, 6, n, y, n, n, n, "SpeedButton07"},
    {16, "Manowar1Click", J, 6, 0, nullptr, nullptr, -0.218, 0.417, 0.771, -0.184, 0.028, -0.025, 100, 128, 2, 3, 2, 11,
     {}, 4, 6, n, y},
    {16, "Manowar1ClickFormel", J, 7, 'K', "z^2+a+c", nullptr, -0.218, 0.417, 0.771, -0.184, 0.028, -0.025, 100, 128, 2,
     3, 2, 11, {}, 4, 6, n, y, n, n, n, "SpeedButton05"},
    {17, "TirusFormel11Click", J, 7, 'K', kTirus, nullptr, -2.056, 1.825, 1.306, -1.376, -0.074035868, 0, 150, 128, 2,
     3, 2, 5, {{N::BbisProzent, 41, 47}}, 13, 9, n, n, y, y, y, "SpeedButton0"},
    {18, "EigeneFormel1Click", J, 7, 'K', kTirus, nullptr, -0.44543, -0.42268, 0.466038, 0.445358, -0.074035868, 0, 450,
     128, 2, 3, 2, 9, {{N::Bvon, 41, 123}, {N::Bbis, 41, 78.72}}, 13, 9, n, n, y, y, y, "SpeedButton01"},
    {19, "Celtic11Click", J, 7, 'K', kCeltic, nullptr, -1.2147, 1.0932, 1.1053, -1.2025, 0.215287958, 0.170209424, 100,
     128, 2, 3, 2, 9, {{N::Bvon, 41, 100}, {N::Bbis, 41, 22}, {N::Cvon, 41, 100}, {N::Cbis, 41, 0}}, 9, 9, n, y, n, y},
    {19, "Formel2J1", J, 7, 'R', kCelticX, kPaarY, -1.2147, 1.0932, 1.1053, -1.2025, 0.215287958, 0.170209424, 100, 128,
     2, 3, 2, 9, {{N::Bvon, 41, 100}, {N::Bbis, 41, 22}, {N::Cvon, 41, 100}, {N::Cbis, 41, 0}}, 9, 9, n, y, n, y, n,
     "SpeedButton009"},
    {20, "Celtic21Click", J, 7, 'K', kCeltic, nullptr, 0.09507987882, 0.78731903192, 0.7906974818, 0.09845832873,
     0.286726943942, -0.02455497382, 100, 128, 2, 3, 2, 12,
     {{N::Bvon, 41, 100}, {N::Bbis, 41, 68}, {N::Cvon, 41, 100}, {N::Cbis, 41, 0}}, 9, 9, n, y, n, y},
    {20, "Formel2J2", J, 7, 'R', kCelticX, kPaarY, 0.09507987882, 0.78731903192, 0.7906974818, 0.09845832873,
     0.286726943942, -0.02455497382, 100, 128, 2, 3, 2, 12,
     {{N::Bvon, 41, 100}, {N::Bbis, 41, 68}, {N::Cvon, 41, 100}, {N::Cbis, 41, 0}}, 9, 9, n, y, n, y, n,
     "SpeedButton08"},
    {21, "Celtic32Click", J, 7, 'K', kCeltic, nullptr, -0.0912765287, 0.8152269893, 0.8445785616, -0.0619249564, 0.2969,
     0.019, 100, 128, 2, 3, 2, 7, {{N::Bvon, 41, 26}, {N::Bbis, 41, 7.02}, {N::Cvon, 41, 7}, {N::Cbis, 41, 0}}, 9, 9,
     n, y, n, y},
    {21, "Formel2J3", J, 7, 'R', kSchiffX, kSchiffY, -0.8, 0.8, 0.8, -0.8, -0.04858638743, -0.34329842931, 100, 128, 2,
     3, 3, 9, {}, 9, 9, n, y, n, y, n, "SpeedButton04"},
    {22, "BurningShip4Click", J, 7, 'K', kSchiff, nullptr, -0.8, 0.8, 0.8, -0.8, -0.04858638743, -0.34329842931, 100,
     128, 2, 3, 3, 9, {}, 9, 9, n, y, n, y},
    {23, "Mandelbrot31Click", J, 7, 'K', "z^3+c", nullptr, -1.35287958115183, 1.34397905759162, 1.16801047120419,
     -1.52884816753927, 0.133092688814752, -0.809437323538279, 150, 128, 2, 3, 2, 12,
     {{N::Bvon, 41, 100}, {N::Bbis, 41, 22}, {N::Cvon, 41, 100}, {N::Cbis, 41, 0}}, 9, 9, n, y, n, y, y, nullptr, 3},
    {54, "DasOriginal1Click", M, 0, 0, nullptr, nullptr, -2.205, 0.897, 1.067, -1.075, 0, 0, 220, 2, 2, 1, 1, 3, {}, 13,
     9},
};

// Does nothing when the widget is missing or is not a line edit, because qobject_cast then yields
// null.
void SetzeText(QWidget *w, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
}

} // namespace

const std::vector<TFluchtbeispiel> &GibFluchtbeispiele() { return kBeispiele; }

// Several rows can share a gallery number, so the flag `menue` picks the one that belongs to the
// menus: number 4 has three rows, of which a4Click is found. The pointer leads into the constant
// table and stays valid; the caller must not delete it.
const TFluchtbeispiel *GibFluchtbeispiel(int nummer)
{
    for (const TFluchtbeispiel &b : kBeispiele)
        if (b.nummer == nummer && b.menue)
            return &b;
    return nullptr;
}

// The step limit goes into astep and the bound b into bstep, so these two fields do not hold step
// widths in records 41 and 42. TFluchtsatz is filled by position, with both x limits before both y
// limits; swapped doubles would go unnoticed.
void SchreibeFluchtsatz(int nummer, const TFluchtsatz &w)
{
    TFunktionSpeicher &satz = Funktionsspeicher[nummer];
    satz.Xvon = w.Xvon;
    satz.yvon = w.yvon;
    satz.Xbis = w.Xbis;
    satz.ybis = w.ybis;
    satz.avon = w.avon;
    satz.abis = w.abis;
    satz.astep = w.nmax;
    satz.bstep = w.b;
    satz.checked = true;
    satz.mode = 1;
    satz.id = w.invers ? 1 : 0;
    // Otherwise the 1 left by an inverted Mandelbrot-type example, such as number 6 or 7, would
    // still stand in record 41 while a Julia set is loaded.
    if (nummer == 42)
        Funktionsspeicher[41].id = 0;
}

// The steps depend on their order: formula and kind first, then the module and size, then the
// record, colours and update, and last the editor and the drawing. boxzeichnen is switched on
// again between them because a called function may leave it off, as FarbTabControl2Change does;
// while it is on, the colour panel's VorschauUmfaerben returns without drawing.
void LadeFluchtbeispiel(const TFluchtbeispiel &b)
{
    if (!Form1 || !Graphik)
        return;
    // A named local, so it lasts until the function returns and covers the drawing at the end; an
    // unnamed temporary would be destroyed at once.
    const TBeispielLaedt laedt;
    const int nummer = b.julia ? 42 : 41;
    Graphik->merktagf = b.nummer;
    Form1->beispielwahl = true;
    Form1->boxzeichnen = true;
    // Record 41 gets the formula number for both kinds. Record 42 follows for a Julia set or an
    // editor formula, so a fixed Mandelbrot-type example leaves the Julia record's formula as it
    // was.
    Funktionsspeicher[41].Staerke = b.formel;
    if (b.julia || b.editor)
        Funktionsspeicher[42].Staerke = b.formel;
    if (b.editor) {
        // 1 marks the real pair and 0 the complex formula.
        Funktionsspeicher[41].xStep = b.editor == 'R' ? 1.0 : 0.0;
        if (b.xStep42)
            Funktionsspeicher[42].xStep = Funktionsspeicher[41].xStep;
    } else if (Form35) {
        Form35->hide();
    }
    ZeigeFraktaltyp(nummer - 41);
    Form1->BetreteModul(mFraktale);
    TabControl1Change();
    Form1->boxzeichnen = true;
    SetzeBeispielgroesse(b.breite, b.hoehe);
    Form1->boxzeichnen = true;
    // Clears the linear-shading flags of the outer (47) and inner (48) region, so that an earlier
    // example's choice does not carry over into this one.
    Funktionsspeicher[47].checked = Funktionsspeicher[48].checked = false;
    Funktionsspeicher[48].id = 0;
    SchreibeFluchtsatz(nummer, {b.Xvon, b.Xbis, b.yvon, b.ybis, b.avon, b.abis, b.nmax, b.b, b.invers});
    Funktionsspeicher[44].Modus = b.aussen;
    Funktionsspeicher[45].Modus = b.innen;
    // The two branches differ in what has the last word. With ordnungU the preset and the row's
    // own values are written after the update and stay as written; without it the update runs on
    // records that already hold them.
    if (b.ordnungU) {
        FraktalUpdate();
        Form1->boxzeichnen = true;
        SchreibeNachwerte(b.stern, b.nachher);
    } else {
        SchreibeNachwerte(b.stern, b.nachher);
        Form1->boxzeichnen = true;
        FraktalUpdate();
    }
    Form1->boxzeichnen = true;
    SetzeText(Fraktalelement("Edit10"), GibRaendertext(b.d));
    // Switched off before the editor's apply step, which therefore runs as it would outside an
    // example selection.
    Form1->beispielwahl = false;
    if (b.editor && Form35) {
        if (b.editor == 'R') {
            // Edit3 takes the x formula and Edit1 the y formula; the numbering of the edits does
            // not follow that order.
            Form35->Edit3->setText(QString::fromLatin1(b.f1));
            Form35->Edit1->setText(QString::fromLatin1(b.f2));
        } else {
            Form35->Edit7->setText(QString::fromLatin1(b.f1));
        }
        // Has to be set before the apply step below. Mandelbrot31Click shows the difference: its d
        // of 2 went into Edit10 above, while its editorD of 3 is handed over here. Rows with
        // editorD 0 pass the same d twice.
        Form35->vormerk = GibRaendertext(b.editorD > 0 ? b.editorD : b.d);
        Form35->ButtonUeClick(Form1);
    }
    AktualisiereFarbfenster();
    // Rows marked ohneVorschau skip this drawing because ButtonUeClick has already drawn the
    // preview for them; a second one would repeat the work.
    if (!b.ohneVorschau) {
        Form1->boxzeichnen = true;
        EinmalZeichnen();
    }
    if (SofortNeuGewaehlt())
        ZeichnenButtonClick();
}

// A row qualifies by having a button name, whether or not it is also a menu loader: a4Click serves
// both. The lambda captures the table row itself and not the loop variable, so it stays usable
// after the loop.
void InstalliereFluchtbeispiele()
{
    for (const TFluchtbeispiel &b : kBeispiele)
        if (b.knopf)
            SetzeEditorbeispiel(QStringLiteral("Form35"), QLatin1String(b.knopf), [&b] { LadeFluchtbeispiel(b); });
}

// The gallery number is the index into the show's slots, so the array must reach at least to 54.
// Without the test of `menue`, a later editor variant would overwrite the loader of the same
// number.
void TrageFluchtgalerieEin()
{
    TBeispielshows &shows = Beispielshows();
    for (const TFluchtbeispiel &b : kBeispiele)
        if (b.menue)
            shows.Fraktale[std::size_t(b.nummer)] = [&b](QObject *) { LadeFluchtbeispiel(b); };
}
