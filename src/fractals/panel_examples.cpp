/*
 * Fills the two example groups with small picture buttons and loads an example when its button is
 * pressed. One static table drives all of it: ErzeugePanelbeispiele goes through the rows, draws
 * each preview and ties the button to its row, and a click passes that same row to
 * LadePanelbeispiel. Loading writes the row into the global fractal records and colour modes, runs
 * the panel update and draws if immediate drawing is chosen. The tooltips are built separately
 * from the table, so they can be set again when the language changes.
 */
#include "fractals/panel_examples.h"

#include "platform/focus_rules.h"
#include "platform/control_lookup.h"
#include "fractals/escape_time_examples.h"
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_info_table.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_settings.h"
#include "document/document_globals.h"
#include "platform/control_kit.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QToolButton>

namespace {

// German is also the answer when the menu action is missing or cannot be checked.
bool Deutsch()
{
    const QAction *deutsch = GibElement<QAction>(Form1, QStringLiteral("deutsch1"));
    return !deutsch || !deutsch->isCheckable() || deutsch->isChecked();
}

// A small picture of the example, drawn with its own window and formula in the colours the
// program starts with.
QIcon Vorschaubild(const TPanelbeispiel &b)
{
    TFraktalbild a;
    a.Typ = b.julia ? 42 : 41;
    a.Xvon = b.Xvon;
    a.Xbis = b.Xbis;
    a.yvon = b.yvon;
    a.ybis = b.ybis;
    a.K = {b.avon, b.abis};
    // The preview stops at 100 iterations at most: a row with nmax 200 is drawn with 100, which
    // keeps the creation of the buttons quick.
    a.nmax = std::min(b.nmax, 100);
    a.R = b.b;
    a.Formel = b.formel;
    a.invers = b.invers;
    a.d = b.d;
    a.farben = GibFarbschema();
    // The same 20 x 14 as the button's icon size, so the picture is shown unscaled.
    QImage bild(20, 14, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ZeichneFraktalRaster(a, bild, nullptr, 1);
    return QIcon(QPixmap::fromImage(bild));
}

} // namespace

const std::vector<TPanelbeispiel> &GibPanelbeispiele()
{
    // Built at the first call and kept until the program ends; the click handlers hold references
    // to its rows, so the vector must stay unchanged. The row order is the order of the buttons in
    // each group. The bounds may run either way: SpeedButton24 has Xvon 1.6452 above Xbis 1.6265.
    static const std::vector<TPanelbeispiel> beispiele = {
        {"SpeedButton21", false, 885, nullptr, 0, false, -2.453, 1.016, 1.2, -1.2, 0, 0, 200, 4, 2, 6, false},
        {"SpeedButton22", false, 882, nullptr, 3, false, -2.2, 2.2, 1.522, -1.522, 0, 0, 200, 128, 1.2, 8, false},
        {"SpeedButton23", false, 886, nullptr, 0, true, -1.92, 4.42, 2.2, -2.18, 0, 0, 200, 128, 2, 4, false},
        {"SpeedButton24", false, 879, " 1", 5, false, 1.6452, 1.6265, 0.3062, 0.3191, 0, 0, 100, 4, 1.25, 9, false},
        {"SpeedButton25", false, 951, nullptr, 4, false, 1.596, 1.818, 0.109, -0.044, 0, 0, 140, 4, 1.2, 6, true},
        {"SpeedButton27", false, 888, nullptr, 0, false, -0.7469, -0.7387, -0.12676, -0.13245, 0, 0, 200, 128, 2, 1,
         false},
        {"SpeedButton28", false, 887, nullptr, 0, false, -0.96, -0.57, 0.2637, -0.006, 0, 0, 200, 128, 2, 9, false},
        {"SpeedButton20", true, 0, nullptr, 0, false, -1.7, 1.7, 1.17, -1.17, -0.777, 0.116, 200, 128, 2, 6, false},
        {"SpeedButton19", true, 882, nullptr, 3, false, -1.7, 1.7, 1.17, -1.17, -0.56306, 0.06041, 200, 128, 2, 9,
         false},
        {"SpeedButton15", true, 951, nullptr, 4, false, -2.44, 2.44, 1.69, -1.69, -0.543063, 0.8481979, 200, 128, 2,
         4, false},
        {"SpeedButton26", true, 880, nullptr, 6, false, -0.492, 0.492, 0.546, -0.135, 0.028, -0.025, 100, 128, 2, 1,
         false},
    };
    return beispiele;
}

QString GibPanelbeispieltext(const TPanelbeispiel &b, bool deutsch)
{
    // The plain Julia example has no caption entry of its own: entries 869 and 870 are joined,
    // with a hyphen in German and a space in English.
    if (b.julia && b.text == 0) // "Julia-Menge" / "Julia set"
        return Sprachtext(869) + (deutsch ? QStringLiteral("-") : QStringLiteral(" ")) + Sprachtext(870);
    QString text = Sprachtext(b.text);
    // The name is appended to the entry, not used in its place, so " 1" brings its own leading
    // space.
    if (b.name)
        text += QLatin1String(b.name);
    if (b.julia)
        text += QLatin1Char(' ') + Sprachtext(869);
    return text;
}

void LadePanelbeispiel(const TPanelbeispiel &b)
{
    if (!Form1 || !Graphik)
        return;
    const TBeispielLaedt laedt;
    Form1->beispielwahl = true;
    Form1->boxzeichnen = true;
    // The index is the size in centimetres minus 3, so 10 and 6 give 13 x 9 cm. Both are set
    // before either change routine runs, so each finds the other size already in place.
    Graphik->ComboBox5->setCurrentIndex(10);
    Graphik->ComboBox6->setCurrentIndex(6);
    GraphikComboBox5Change(Graphik->ComboBox5);
    GraphikComboBox6Change(Graphik->ComboBox6);
    const int nummer = b.julia ? 42 : 41;
    SchreibeFluchtsatz(nummer, {b.Xvon, b.Xbis, b.yvon, b.ybis, b.avon, b.abis, b.nmax, b.b, b.invers});
    // A Julia example puts its formula into both records, a Mandelbrot example into record 41
    // alone. The base d goes into record 41 for both kinds.
    if (b.julia)
        Funktionsspeicher[42].Staerke = b.formel;
    Funktionsspeicher[41].Staerke = b.formel;
    Funktionsspeicher[41].Takut = b.d;
    FarbmodusAussen = 3;
    FarbmodusInnen = 2;
    // Records 44 and 45 repeat the two global colour modes and must agree with them.
    Funktionsspeicher[44].Modus = FarbmodusAussen;
    Funktionsspeicher[45].Modus = FarbmodusInnen;
    Stern1Click(b.stern);
    // Comes after the preset, so that these two values are the ones that remain.
    if (b.schiff) {
        Funktionsspeicher[42].Farbe = 8930304;
        Funktionsspeicher[41].bbis = 71;
    }
    Form1->boxzeichnen = true;
    FraktalUpdate();
    Form1->beispielwahl = false;
    Form1->boxzeichnen = true;
    // The first three characters of the formula entry are left out of the info cell.
    if (const QComboBox *formeln = Form1->ComboBox3)
        SetzeInfozelle(2, 0, formeln->currentText().mid(3));
    bl();
    AktualisiereFarbfenster();
    EinmalZeichnen();
    if (SofortNeuGewaehlt())
        ZeichnenButtonClick();
}

void ErzeugePanelbeispiele()
{
    const struct
    {
        const char *gruppe;
        bool julia;
        const char *web[3];
    } gruppen[] = {{"GroupBox13", false, {"SpeedButton273", "SpeedButton274", "SpeedButton275"}},
                   {"GroupBox15", true, {"SpeedButton270", "SpeedButton271", "SpeedButton272"}}};
    for (const auto &g : gruppen) {
        QWidget *gruppe = Fraktalelement(g.gruppe);
        // The property marks a group that is already filled, so a second call adds no second set
        // of buttons.
        if (!gruppe || gruppe->property("panelbeispiele").toBool())
            continue;
        gruppe->setProperty("panelbeispiele", true);
        // The three web glyphs move side by side below the three rows of examples.
        const int breite = (gruppe->width() - 8) / 3;
        // For a group 188 wide, breite is 60: the glyphs start at 4, 64 and 124 and are 58 wide.
        for (int i = 0; i < 3; ++i)
            if (QWidget *web = Fraktalelement(g.web[i]))
                web->setGeometry(4 + i * breite, 78, breite - 2, 22);
        // Counts the buttons placed in this group, not the table rows, so skipped rows leave no
        // gaps.
        int platz = 0;
        for (const TPanelbeispiel &b : GibPanelbeispiele()) {
            if (b.julia != g.julia)
                continue;
            // Three buttons of 22 at a pitch of 23 take 68, which centres the grid. The seventh
            // button (platz 6) goes to column 0, row 2, at y = 56, and ends at 74, above the web
            // glyphs at 78.
            auto *knopf = NeuesElement<QToolButton>(gruppe, QLatin1String(b.knopf), QRect((gruppe->width() - 68) / 2 + (platz % 3) * 23, 16 + (platz / 3) * 20, 22, 18));
            knopf->setIconSize(QSize(20, 14));
            knopf->setIcon(Vorschaubild(b));
            knopf->setAutoRaise(false);
            knopf->show();
            // Capturing b by reference works because it refers to a row of the static table, not
            // to a loop copy.
            QObject::connect(knopf, &QToolButton::clicked, knopf, [&b] { LadePanelbeispiel(b); });
            ++platz;
        }
    }
    BeschriftePanelbeispiele();
}

void BeschriftePanelbeispiele()
{
    const bool deutsch = Deutsch();
    // A group or button that does not exist yet is passed over, so this may run before the buttons
    // are created.
    for (const TPanelbeispiel &b : GibPanelbeispiele())
        if (QWidget *gruppe = Fraktalelement(b.julia ? "GroupBox15" : "GroupBox13"))
            if (auto *knopf = GibElement<QToolButton>(gruppe, QLatin1String(b.knopf), Qt::FindDirectChildrenOnly))
                knopf->setToolTip(GibPanelbeispieltext(b, deutsch));
}
