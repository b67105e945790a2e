// The printed coordinate system, axis numbers and captions: pages drawn onto images at 100 dots
// per inch; positions compared in device pixels of the page transforms, texts through the
// renderers' record of what they wrote.
#include "export_fixture.h"

#include "axes/axis_records.h"
#include "export/print_graph.h"
#include "export/print_layout.h"
#include "platform/page_canvas.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Both the page size and the scale in Geraet depend on this value, so the sampled pixels stay in
// step with the drawing. One pixel is 0.254 mm of paper.
constexpr int kDpi = 100;

// A white portrait page: 21.0 cm gives 826.8, rounded to 827 pixels, and 29.7 cm gives 1169.
QImage A4()
{
    QImage seite(int(std::lround(21.0 * kDpi / 2.54)), int(std::lround(29.7 * kDpi / 2.54)), QImage::Format_RGB32);
    seite.fill(Qt::white);
    // QImage stores its resolution per metre, 100 / 0.0254 = 3937 here. The page painter can only
    // scale lengths to 100 dpi if the image carries it.
    const int dpm = int(std::lround(kDpi / 0.0254));
    seite.setDotsPerMeterX(dpm);
    seite.setDotsPerMeterY(dpm);
    return seite;
}

// The limit lies below the greys of the grid: 0x808080 has a qGray of 128 and silver 192, so
// neither passes for an axis or a tick.
bool Dunkel(QRgb c) { return qGray(c) < 110; }

// RGB of a TColor ($00BBGGRR).
QRgb Rgb(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Lets the expected texts stay plain Latin-1: a printed 3π/4 is compared as "3p/4". The argument
// is a copy, so the recorded text keeps its π.
QString OhnePi(QString t) { return t.replace(QChar(0x03C0), QLatin1Char('p')); }

// Each test sets up Graphik and the axis records, calls Drucke, then probes the returned image in
// graph centimetres or looks up the written texts.
class DruckGraph : public ExportFenster
{
protected:
    void SetUp() override
    {
        ExportFenster::SetUp();
        // The axis records live outside the fixture, so settings made by one test would otherwise
        // carry over into the next.
        SetzeAchsenRecordsZurueck(true);
        // No grid and one unit per centimetre: a dark pixel then belongs to the coordinate system,
        // and the number at x = 3 cm reads 3.
        Graphik->linemode = QStringLiteral("0b");
        Graphik->faktor = Graphik->faktory = 1;
        Stelle(-5, 5, 5, -5);
        layout.kopf = false; // graph 2 cm from the top and the left
    }

    // Takes left, right, top, bottom in cm, so the third value is the larger of the last two, as
    // in (-5, 5, 5, -5).
    void Stelle(int u1, int u2, int v1, int v2)
    {
        // Window and layout must hold the same edges. The renderer gets both, but Geraet reads the
        // layout alone and would otherwise probe the wrong place.
        Graphik->u1 = layout.u1 = u1;
        Graphik->u2 = layout.u2 = u2;
        Graphik->v1 = layout.v1 = v1;
        Graphik->v2 = layout.v2 = v2;
    }

    // The ASSERTs leave only this helper, not the calling test; a failure is still recorded.
    void Dekaden(const QString &y)
    {
        ASSERT_TRUE(Graphik->ComboBox12);
        Graphik->ComboBox12->setCurrentText(y);
        // Selecting a text that a fixed list does not contain changes nothing, so the selection is
        // read back to catch a misspelt decade size.
        ASSERT_EQ(Graphik->ComboBox12->currentText(), y);
    }

    // Device pixel of the graph point (x, y) cm.
    QPoint Geraet(double x, double y) const
    {
        // DruckX and DruckY give 0.01 mm units, 2540 to the inch, with y negative down the page.
        // For u1 = -5 the point x = 0 lies 7 cm from the left: 7000 * 100 / 2540 = 275.6, pixel
        // 276.
        return QPoint(int(std::lround(layout.DruckX(x) * kDpi / 2540.0)),
                      int(std::lround(-double(layout.DruckY(y)) * kDpi / 2540.0)));
    }

    // The coordinate system (and the captions) on a page; texts written go to `texte`.
    QImage Drucke(bool beschriftungen = false)
    {
        // Pointers obtained from Text before this call are invalid afterwards, because they point
        // into this vector.
        texte.clear();
        QImage seite = A4();
        {
            // The inner block ends the page object before the image it paints on is handed back.
            TDruckseite druck(&seite, {});
            // One unit is 0.01 mm and y grows upward; Geraet undoes the same mapping for the
            // probes.
            druck.Canvas.SetMapMode(MM_HIMETRIC);
            if (beschriftungen)
                DruckeBeschriftungen(druck.Canvas, *Graphik, layout, &texte);
            else
                DruckeKoordinatensystem(druck.Canvas, *Graphik, layout, &texte);
            druck.Beende();
        }
        return seite;
    }

    // One dark pixel within r is enough. The default 3 x 3 field absorbs rounding; r = 0 is for
    // probes close to another dark line, which the tolerance would pick up by mistake.
    bool DunkelBei(const QImage &bild, double x, double y, int r = 1) const
    {
        const QPoint p = Geraet(x, y);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (bild.valid(p.x() + dx, p.y() + dy) && Dunkel(bild.pixel(p.x() + dx, p.y() + dy)))
                    return true;
        return false;
    }

    // The colour has to match exactly in one of nine pixels; a blended edge pixel does not count.
    // The mask drops the alpha byte.
    bool FarbeBei(const QImage &bild, double x, double y, TColor farbe) const
    {
        const QPoint p = Geraet(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bild.valid(p.x() + dx, p.y() + dy) && (bild.pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) == (Rgb(farbe) & 0xFFFFFF))
                    return true;
        return false;
    }

    // The strict opposite of the colour probe: one pixel off pure white fails it. Pixels outside
    // the image are skipped, so a point off the page counts as white.
    bool Weiss(const QImage &bild, double x, double y) const
    {
        const QPoint p = Geraet(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bild.valid(p.x() + dx, p.y() + dy) && (bild.pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) != 0xFFFFFFu)
                    return false;
        return true;
    }

    // Gives the first record in writing order whose whole text matches, or null. The pointer holds
    // until the next Drucke.
    const TTextEintrag *Text(const QString &t) const
    {
        for (const TTextEintrag &e : texte)
            if (OhnePi(e.text) == t)
                return &e;
        return nullptr;
    }

    TDrucklayout layout;
    std::vector<TTextEintrag> texte;
};

TEST_F(DruckGraph, GridCodesDrawTheirLinesInThePrintersColours)
{
    // The first character of the code picks the line pattern, the second the colour; without the
    // colour option the lines print black.
    struct TFall
    {
        const char *code;
        bool farbig;
        TColor senkrecht3;   // at x = 3, between the horizontal lines (kein: none)
        TColor senkrecht3_5; // at x = 3.5
        TColor waagerecht3;  // at y = 3
    };
    // -1 lies outside the 24-bit colours, so it can stand for "no line here" without clashing with
    // a real one.
    const TColor grau = 0x808080, silber = 0xC0C0C0, kein = TColor(-1);
    const TFall faelle[] = {
        {"0b", true, kein, kein, kein},
        {"8b", true, kein, kein, kein},
        {"9a", true, kein, kein, kein},
        {"2b", true, grau, kein, grau},
        {"1b", true, grau, grau, grau},
        {"ab", true, kein, kein, grau},
        {"2a", true, 0x404080, kein, 0x404080},
        {"2a", false, clBlack, kein, clBlack},
        {"2 ", true, clBlack, kein, clBlack}, // black grid lines: clFarbe1
        {"5b", true, grau, grau, grau},
        {"5b", false, clBlack, clBlack, clBlack},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.code + std::string(f.farbig ? " farbig" : " schwarz"));
        Graphik->linemode = QString::fromLatin1(f.code);
        Graphik->CB2->setChecked(f.farbig);
        const QImage bild = Drucke();
        // A missing line is checked as pure white and not merely as "not this colour", so a line
        // in a wrong colour fails as well.
        auto pruefe = [&](double x, double y, TColor farbe) {
            if (farbe == kein)
                EXPECT_TRUE(Weiss(bild, x, y)) << x << ", " << y;
            else
                EXPECT_TRUE(FarbeBei(bild, x, y, farbe)) << x << ", " << y;
        };
        // 2.25 lies midway between the half-centimetre lines at 2 and 2.5, so what is found at x =
        // 3 is the vertical line and not a crossing one.
        pruefe(3, 2.25, f.senkrecht3);
        // Tells centimetre grids from half-centimetre ones: "2b" has a line at 3 but none at 3.5,
        // "1b" has both.
        pruefe(3.5, 2.25, f.senkrecht3_5);
        pruefe(2.25, 3, f.waagerecht3);
        if (QByteArray(f.code).startsWith('5'))
            // Fine millimetre lines: silver whatever the colour option.
            EXPECT_TRUE(FarbeBei(bild, 3.2, 2.25, silber));
        // Axes, arrow heads and ticks whatever the grid.
        EXPECT_TRUE(DunkelBei(bild, 0, 2.25)) << "y axis";
        // Exact pixel, 0.4 mm above the axis and 1.5 mm before its end: row 274 against 276 for
        // the axis, so the axis line alone does not satisfy it.
        EXPECT_TRUE(DunkelBei(bild, 4.85, 0.04, 0)) << "arrow head";
        // Row 273, three above the axis: only a tick reaches that far at x = 3.
        EXPECT_TRUE(DunkelBei(bild, 3, 0.065, 0)) << "tick";
    }
}

TEST_F(DruckGraph, AxesKeepTheirPlaceAndBreakMarksBesideTheOrigin)
{
    // u1 = 0: the y axis at x = 1, three dashes at the left end of the x axis.
    Stelle(0, 10, 5, -5);
    QImage bild = Drucke();
    EXPECT_TRUE(DunkelBei(bild, 1, 2.25));
    EXPECT_TRUE(Weiss(bild, 0.5, 2.25));
    // The first three points are the dashes, 1.5 lies on the unbroken axis behind them. No
    // tolerance, since the gaps are only a few pixels wide.
    for (double x : {0.2, 0.6, 1.0, 1.5})
        EXPECT_TRUE(DunkelBei(bild, x, 0, 0)) << x;
    for (double x : {0.4, 0.8, 1.17})
        EXPECT_TRUE(Weiss(bild, x, 0.02)) << x;
    QStringList x;
    // Texts whose top lies below the x axis. Negative y numbers pass too, which is why only the
    // first entry is compared next.
    for (const TTextEintrag &e : texte)
        if (e.ort.y() > Geraet(0, 0).y())
            x << e.text;
    EXPECT_EQ(x.value(0), QStringLiteral("2")) << "the x numbers begin at 2";
    ASSERT_TRUE(Text(QStringLiteral("2")));
    // The record holds the left edge of a text, so half its width is added to get the centre that
    // should stand under the tick.
    EXPECT_NEAR(Text(QStringLiteral("2"))->ort.x() + Text(QStringLiteral("2"))->ausdehnung.width() / 2.0,
                Geraet(2, 0).x(), 1.5);
    // With u1 = 0 the zero lies on the left edge and not inside the graph; the two flags tell
    // these cases apart.
    EXPECT_TRUE(Graphik->xNullLinks);
    EXPECT_FALSE(Graphik->xNulldrin);

    // u1 = -1 with a logarithmic y axis and "Rand 2cm": seven dashes, the line from u1 + 2.23.
    Stelle(-1, 9, 5, -5);
    Achsenreserve[16].Art = 1;
    Achsenreserve[16].c = true;
    bild = Drucke();
    // The x axis stands 1 cm above the bottom edge, the y axis 2 cm inside the left edge.
    EXPECT_TRUE(DunkelBei(bild, 1, 2.25));
    // The pattern repeats after 0.3 cm. Dash 0 is probed at -1 + 0.205 and its gap at -1 + 0.35,
    // dash 6 at -1 + 2.005 and its gap at -1 + 2.15, just before the line begins at 2.23.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(DunkelBei(bild, -1 + (3 * i + 2.05) / 10, -4, 0)) << "dash " << i;
        EXPECT_TRUE(Weiss(bild, -1 + (3 * i + 3.5) / 10, -3.98)) << "gap " << i;
    }
    EXPECT_TRUE(DunkelBei(bild, -1 + 2.4, -4, 0));
}

TEST_F(DruckGraph, LogarithmicTicksFollowDecadeSizeAndNumberStyle)
{
    Stelle(-5, 5, 10, -1); // the x axis at y = 0, decades at 0, 5 (and 10, too close to the top)
    Achsenreserve[16].Art = 1;
    struct TFall
    {
        const char *dekade;
        int stil;
        bool zwischenstrich; // at 5·log10(2) above the decade
    };
    // Only the wide decade in style 0 has room for the tick at 2; the other cases change either
    // the style or the decade size.
    for (const TFall &f : {TFall{"5", 0, true}, TFall{"5", 2, false}, TFall{"5", 6, false}, TFall{"1", 0, false}}) {
        SCOPED_TRACE(std::string(f.dekade) + " cm, style " + std::to_string(f.stil));
        Dekaden(QString::fromLatin1(f.dekade));
        Achsenreserve[16].m = f.stil;
        Ellipsen[15].k = 10; // numbers hidden, ticks kept
        Achsenbeschriftungen[2].Art = 1;
        const QImage bild = Drucke();
        // 0.065 cm right of the axis is column 278 against 276 for the axis itself, so a dark
        // pixel there must come from a tick.
        EXPECT_TRUE(DunkelBei(bild, 0.065, 5, 0)) << "decade tick";
        // Inside a decade heights go with the logarithm: 5 + 5 * 0.301 = 6.505 cm.
        const double p = 5 + 5 * std::log10(2.0);
        if (f.zwischenstrich)
            EXPECT_TRUE(DunkelBei(bild, 0.065, p, 0));
        else
            EXPECT_TRUE(Weiss(bild, 0.065, p));
    }
}

TEST_F(DruckGraph, LogarithmicMillimetrePaperWithOneCentimetreDecades)
{
    Stelle(-5, 5, 5, -5);
    Achsenreserve[16].Art = 1;
    Dekaden(QStringLiteral("1"));
    Graphik->linemode = QStringLiteral("5b");
    // Column 2.25 is probed between the millimetre lines: they fall on pixels 362 and 366, the
    // probe covers 363 to 365.
    const QImage bild = Drucke();
    const double a = 2; // a decade line
    // m runs from 10 to 100 within the decade above a: m = 15 lies at 2 - 1 + 1.176 = 2.176 cm, m
    // = 35 at 2.544.
    for (int m : {15, 25, 35})
        EXPECT_TRUE(FarbeBei(bild, 2.25, a - 1 + std::log10(double(m)), 0xC0C0C0)) << m; // fine lines of "5b"
    // Heights 2.079 and 2.653 cm, where a one-centimetre decade leaves the fine line out.
    for (int m : {12, 45})
        EXPECT_FALSE(FarbeBei(bild, 2.25, a - 1 + std::log10(double(m)), 0xC0C0C0)) << m;
}

TEST_F(DruckGraph, MultiplesOfPiAndThinnedNumbers)
{
    // y unit pi/4: the labels at 1 .. 8.
    Stelle(0, 10, 9, -1);
    // The label n cm up is n times pi/4 in lowest terms: n = 6 gives 6/4, printed as 3 pi/2.
    Graphik->faktory = std::numbers::pi / 4;
    Achsenbeschriftungen[3].Rahmen = Achsenbeschriftungen[4].Rahmen = 0;
    Drucke();
    std::vector<const TTextEintrag *> y;
    // With u1 = 0 the y axis stands at x = 1, so a text that ends left of it is a y number.
    for (const TTextEintrag &e : texte)
        if (e.ort.x() + e.ausdehnung.width() <= Geraet(1, 0).x())
            y.push_back(&e);
    // Device y grows downward; the descending order puts the lowest label first, so index n - 1
    // belongs to the height of n cm.
    std::sort(y.begin(), y.end(), [](auto *a, auto *b) { return a->ort.y() > b->ort.y(); });
    const QStringList erwartet = {QStringLiteral("p/4"), QStringLiteral("p/2"), QStringLiteral("3p/4"),
                                  QStringLiteral("p"),   QStringLiteral("5p/4"), QStringLiteral("3p/2"),
                                  QStringLiteral("7p/4"), QStringLiteral("2p")};
    // Must stop the test on a wrong count, because the loop indexes eight entries.
    ASSERT_EQ(y.size(), std::size_t(erwartet.size()));
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(OhnePi(y[std::size_t(n - 1)]->text), erwartet[n - 1]);
        EXPECT_NEAR(y[std::size_t(n - 1)]->ort.y() + y[std::size_t(n - 1)]->ausdehnung.height() / 2.0,
                    Geraet(0, n).y(), 1.5);
    }

    // x unit pi (slider 5): the row of pi multiples 0.07 cm below the axis.
    Graphik->faktory = 1;
    Stelle(-5, 5, 5, -5);
    Graphik->TrackBar2->setValue(5);
    Drucke();
    ASSERT_TRUE(Text(QStringLiteral("2p")));
    EXPECT_NEAR(Text(QStringLiteral("2p"))->ort.y(), Geraet(0, -0.07).y(), 1);
    ASSERT_TRUE(Text(QStringLiteral("-p")));
    // Back to plain units, or the numbers of the next part would come out as multiples of pi.
    Graphik->TrackBar2->setValue(1);

    // Spacing "5/1": only 1 and the multiples of 5.
    Stelle(-12, 12, 5, -5);
    // The frame is now 24 cm wide, more than the page holds; that does no harm here, since the
    // record is read and not the pixels.
    Achsenbeschriftungen[3].Art = 3;
    Achsenbeschriftungen[3].Rahmen = 0;
    // Hides the y numbers. The negative ones would lie below the x axis and get into the list.
    Ellipsen[15].k = 10;
    Drucke();
    QStringList x;
    for (const TTextEintrag &e : texte)
        if (e.ort.y() > Geraet(0, 0).y())
            x << e.text;
    EXPECT_EQ(x, (QStringList{QStringLiteral("-10"), QStringLiteral("-5"), QStringLiteral("1"), QStringLiteral("5"),
                              QStringLiteral("10")}));
}

TEST_F(DruckGraph, CaptionMiddleAndUprightYCaption)
{
    Achsenreserve[13].Art = 1;
    Achsenbeschriftungen[1].Text = QStringLiteral("Zeit");
    Achsenbeschriftungen[1].Schrift.size = 12;
    Achsenreserve[14].Art = 1;
    Achsenbeschriftungen[2].Text = QStringLiteral("Weg");
    Drucke();
    const TTextEintrag *zeit = Text(QStringLiteral("Zeit"));
    ASSERT_TRUE(zeit);
    EXPECT_EQ(zeit->groesse, 12) << "nominal size on paper";
    // The middle of -5 .. 5 is 0; the caption is centred 0.55 cm to the right of it, its top 0.53
    // cm above the lower edge.
    EXPECT_NEAR(zeit->ort.x() + zeit->ausdehnung.width() / 2.0, Geraet(0.55, 0).x(), 1.5);
    EXPECT_NEAR(zeit->ort.y(), Geraet(0, -5 + 0.53).y(), 1);
    const TTextEintrag *weg = Text(QStringLiteral("Weg"));
    ASSERT_TRUE(weg);
    EXPECT_NEAR(weg->ort.x(), Geraet(-5 + 0.05, 0).x(), 1) << "at the left edge, not at the axis";
}

TEST_F(DruckGraph, NumbersAndCaptionsPrintBlackWithoutColour)
{
    Achsenbeschriftungen[3].Schrift.color = clRed;
    Achsenbeschriftungen[1].Schrift.color = clBlue;
    Graphik->CB2->setChecked(false);
    Drucke();
    // The loop over an empty record would pass without checking anything.
    ASSERT_FALSE(texte.empty());
    for (const TTextEintrag &e : texte)
        EXPECT_EQ(e.farbe, clBlack) << e.text.toStdString();
    Graphik->CB2->setChecked(true);
    Drucke();
    EXPECT_EQ(Text(QStringLiteral("3"))->farbe, clRed);
}

TEST_F(DruckGraph, PointCaptionsKeepClearOfTheAxisNumbers)
{
    Stelle(0, 10, 5, -5);
    // Coordinates are passed as texts because the renderer evaluates them itself, which the "PI"
    // below relies on.
    auto punkt = [](int k, const char *x, const char *y, const char *name) {
        TPunkte &p = Punkte[k];
        p.xStr = QString::fromLatin1(x);
        p.yStr = QString::fromLatin1(y);
        p.Text = QString::fromLatin1(name);
        p.Ort = 2;
        p.id = 0;
        p.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), clBlack, 10, 0};
    };
    // With u1 = 0 the y axis stands at x = 1, exactly where this point lies.
    punkt(1, "1", "2", "A");
    punkt(2, "3", "2", "B");
    punkt(3, "4", "PI", "C");
    Drucke(true);
    EXPECT_FALSE(Text(QStringLiteral("A"))) << "1 cm right of the edge, beside the axis";
    const TTextEintrag *b = Text(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->groesse, 10);
    EXPECT_NEAR(b->ort.y(), Geraet(3, 2 + 0.5).y(), 1) << "Ort 2 at 10 pt: 0.5 cm above";
    EXPECT_NEAR(b->ort.x() + b->ausdehnung.width() / 2.0, Geraet(3, 0).x(), 1.5);
    EXPECT_TRUE(Text(QStringLiteral("C"))) << "PI on a linear axis";
    Achsenreserve[16].Art = 1;
    Drucke(true);
    EXPECT_FALSE(Text(QStringLiteral("C"))) << "PI on a logarithmic axis";
    // The control: C is missing because of its own coordinate, not because the captions stopped
    // printing.
    EXPECT_TRUE(Text(QStringLiteral("B")));
}

TEST_F(DruckGraph, SegmentEndNamesSitBelowOrAboveAHorizontalSegment)
{
    TFigur &f = Figuren[1];
    f.Mode = 1;
    f.Punkt1.xStr = QStringLiteral("-2");
    f.Punkt1.yStr = QStringLiteral("1");
    f.Punkt2.xStr = QStringLiteral("3");
    f.Punkt2.yStr = QStringLiteral("1");
    f.Punkt1.Text = QStringLiteral("P");
    f.Punkt2.Text = QStringLiteral("Q");
    f.Punkt1.SchriftReserv = TSchrift{QStringLiteral("Tahoma"), clBlack, 10, 0};
    f.Beschrift = QStringLiteral("v");
    f.id = 10; // a vector: arrow over the name
    for (int seite : {0, 1}) {
        SCOPED_TRACE(seite);
        // 0 puts the end names below the segment, where their top edge is compared, 1 above it,
        // where the bottom edge is.
        f.Punkt7.Ort = seite;
        const QImage bild = Drucke(true);
        const TTextEintrag *p = Text(QStringLiteral("P"));
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->ort.x() + p->ausdehnung.width() / 2.0, Geraet(-2, 0).x(), 1.5);
        if (seite == 0)
            EXPECT_NEAR(p->ort.y(), Geraet(0, 1 - 0.13).y(), 1);
        else
            EXPECT_NEAR(p->ort.y() + p->ausdehnung.height(), Geraet(0, 1 + 0.1).y(), 1);
        // A small v does not fill the top row of its text box, so a dark pixel in the middle of
        // that row belongs to the arrow.
        const TTextEintrag *v = Text(QStringLiteral("v"));
        ASSERT_TRUE(v);
        // The arrow's bar runs along the top of the name.
        EXPECT_TRUE(Dunkel(bild.pixel(v->ort.x() + v->ausdehnung.width() / 2, v->ort.y())));
        // Drawing must leave both flags of the window clear, whichever side was chosen.
        EXPECT_FALSE(Graphik->Sonderfall);
        EXPECT_FALSE(Graphik->SonderDrueber);
    }
}

TEST_F(DruckGraph, PolygonCaptionsAndTheBoldRightAngle)
{
    TVieleck &v = Vielecke[40];
    v.Mode = 1;
    v.ecken = 3;
    v.Figurgezeichnet = true;
    const char *ecken[][3] = {{"-3", "-2", "A"}, {"3", "-2", "B"}, {"-3", "3", "C"}};
    // Corners count from 1, the C array from 0. A is the right angle, with its sides running right
    // to B and up to C.
    for (int j = 1; j <= 3; ++j) {
        v.Punkt[j].xStr = QString::fromLatin1(ecken[j - 1][0]);
        v.Punkt[j].yStr = QString::fromLatin1(ecken[j - 1][1]);
        v.Punkt[j].Text = QString::fromLatin1(ecken[j - 1][2]);
    }
    v.Punkt[1].SchriftReserv = TSchrift{QStringLiteral("Tahoma"), clBlack, 10, 0};
    v.Schrift3 = TSchrift{QStringLiteral("Tahoma"), clBlack, 10, 0};
    v.Schrift2 = TSchrift{QStringLiteral("Tahoma"), clBlack, 10, 0};
    v.Winkel[1].Text = QString(QChar(0x00B7));
    v.Winkel[1].fuell = 5;
    v.Beschrift = QStringLiteral("D");
    Drucke(true);
    const TTextEintrag *a = Text(QStringLiteral("A"));
    const TTextEintrag *punkt = Text(QString(QChar(0x00B7)));
    ASSERT_TRUE(a);
    ASSERT_TRUE(punkt);
    EXPECT_TRUE(punkt->stil & fsBold);
    // The name outside the corner (down left), the angle text inside (up right).
    EXPECT_LT(a->ort.x(), Geraet(-3, 0).x());
    EXPECT_GT(a->ort.y(), Geraet(0, -2).y());
    EXPECT_GT(punkt->ort.x() + punkt->ausdehnung.width(), Geraet(-3, 0).x());
    EXPECT_LT(punkt->ort.y(), Geraet(0, -2).y());
    const TTextEintrag *d = Text(QStringLiteral("D"));
    ASSERT_TRUE(d) << "the name at the centroid";
    // Centroid of the corners: (-3 + 3 - 3) / 3 = -1.
    EXPECT_NEAR(d->ort.x() + d->ausdehnung.width() / 2.0, Geraet(-1, 0).x(), 1.5);

    // A polyline prints no name and no angle text at its ends.
    v.tt = 1;
    Drucke(true);
    EXPECT_FALSE(Text(QStringLiteral("D")));
    EXPECT_FALSE(Text(QString(QChar(0x00B7))));
}

TEST_F(DruckGraph, LabelOfAnOutsideVerticalLineWithAnUnreadableEquationStillPrints)
{
    Senkrechten[1].outside = true;
    Senkrechten[1].xgleichStr = QStringLiteral("abc");
    // Both labels stand at x = 1 and differ in index and height; only number 1 shares its index
    // with the vertical line.
    for (int i : {1, 2}) {
        TBeschrift &b = Beschriftungen[i];
        b.Text = i == 1 ? QStringLiteral("Linie") : QStringLiteral("Frei");
        b.id = 0;
        b.verschiebbar = true;
        b.kortx = 1;
        b.korty = i;
        b.Schrift = TSchrift{QStringLiteral("Tahoma"), clBlack, 12, 0};
    }
    // The unreadable "abc" must neither suppress label 1 nor end the run before label 2.
    Drucke(true);
    EXPECT_TRUE(Text(QStringLiteral("Linie")));
    EXPECT_TRUE(Text(QStringLiteral("Frei")));
    // A readable equation at the label's place marks it as the line's own caption.
    Senkrechten[1].xgleichStr = QStringLiteral("1.1");
    Drucke(true);
    EXPECT_FALSE(Text(QStringLiteral("Linie")));
    // It stands at the same x as the suppressed label, so closeness in x alone does not drop a
    // label.
    EXPECT_TRUE(Text(QStringLiteral("Frei")));
}

} // namespace
