#include "windows/axis_pages.h"

#include "platform/text_fit.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "functions/function_rows.h"
#include "platform/glyphs.h"
#include "shell/control_texts.h"
#include "windows/control_table.h"
#include "windows/graph_window.h"
#include "windows/label_dialog.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <map>

namespace {

enum class TUnterzustand { Immer, Flaechenplot, Baumseiten, GeometrieI };

struct TAchsenseitenZeile
{
    int modul;
    TUnterzustand wenn;
    TAchsenreiter seiten;
};

// The first row of the module whose sub-state holds.
constexpr TAchsenseitenZeile kAchsenseiten[] = {
    {mFunktionen, TUnterzustand::Flaechenplot, {1, false, false}},
    {mFunktionen, TUnterzustand::Immer, {0, true, false}},
    {mRaummodul, TUnterzustand::Immer, {1, false, false}},
    {mStochastik, TUnterzustand::Baumseiten, {2, false, false}},
    {mStochastik, TUnterzustand::Immer, {0, true, false}},
    {mDaten, TUnterzustand::Immer, {0, true, false}},
    {mGeometrie, TUnterzustand::GeometrieI, {2, false, false}},
    {mGeometrie, TUnterzustand::Immer, {0, true, false}},
    {m3DGeometrie, TUnterzustand::Immer, {1, false, true}},
};

int Index(QWidget *w)
{
    if (auto *leiste = qobject_cast<QTabBar *>(w))
        return leiste->currentIndex();
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        return tabs->currentIndex();
    return 0;
}

} // namespace

bool GibAchsenseiten(int modul, int art, int stochSeite, int geoReiter, TAchsenreiter &seiten)
{
    for (const TAchsenseitenZeile &z : kAchsenseiten) {
        if (z.modul != modul)
            continue;
        const bool gilt = z.wenn == TUnterzustand::Immer
            || (z.wenn == TUnterzustand::Flaechenplot && art == arPlot)
            || (z.wenn == TUnterzustand::Baumseiten && stochSeite <= 1)
            || (z.wenn == TUnterzustand::GeometrieI && geoReiter == 0);
        if (gilt) {
            seiten = z.seiten;
            return true;
        }
    }
    return false;
}

void SetzeAchsenseiten()
{
    if (!Form1 || !Graphik || !Form1->TabSet1)
        return;
    TAchsenreiter seiten;
    if (!GibAchsenseiten(Form1->TabSet1->currentIndex(), Index(Form1->TabControl3), Index(Form1->PageControlStochU1),
                         Index(GibElement<QWidget>(Form1, QStringLiteral("TabControl5"))), seiten))
        return;
    if (QWidget *achsen = GibElement<QWidget>(Graphik, QStringLiteral("troupbox1tabs0")))
        achsen->setProperty("ImageIndex", seiten.bild);
    for (const char *name : {"TabAchs1", "TabAchs2"})
        SetzeReiterSichtbar(GibElement<QWidget>(Graphik, QLatin1String(name)), seiten.achsen2D);
    // Without the two axis pages the box shows its own controls and no tabs.
    if (auto *leiste = GibElement<QTabBar>(Graphik->Troupbox1, QStringLiteral("Troupbox1Seiten"))) {
        if (!seiten.achsen2D)
            leiste->setCurrentIndex(0);
        leiste->setVisible(seiten.achsen2D);
        Graphik->Troupbox1Change();
    }
    for (const char *name : {"TabAchs3D", "TabZahl3D"})
        SetzeReiterSichtbar(GibElement<QWidget>(Graphik, QLatin1String(name)), seiten.achsen3D);
}

// --- the pages "1. Achse" and "2. Achse" ---

namespace {

enum class TZwillingsart { Kaestchen, Knopf, HG, Schrift, Mitte, Log, Mehr };

// A control of the axis pages and what it drives in the label dialog: the half of the axis
// page (0 x, 1 y), the kind of its twin and, by kind, the caption place, number place or
// caption record.
struct TSeitenelement
{
    const char *name;
    int seite; // 0 "1. Achse", 1 "2. Achse"
    TZwillingsart art;
    const char *text;  // caption, or null with a glyph
    const char *glyphe;
    const char *hinweis;
    QRect platz; // in the page, or in the group of `gruppe`
    int gruppe;  // -1 on the page, 0 "Beschriftung", 1 " Zahlen "
    int wert;    // caption place, number place, or record
    bool an;     // checked / down at start
};

// Kaestchen wert: 0 sicht, 1 Zahlen, 2 Striche. Knopf: wert < 10 caption place, >= 10 number
// place + 10. HG and Schrift: the axis record. Mitte: the caption place 2 of the half. Mehr:
// the button at the right end of its group's title line.
constexpr TSeitenelement kSeitenelemente[] = {
    {"sichtx", 0, TZwillingsart::Kaestchen, "1. Achse", nullptr, nullptr, {2, 0, 60, 18}, -1, 0, true},
    {"Stopxcheck", 0, TZwillingsart::Kaestchen, "Zahlen", nullptr, nullptr, {64, 0, 58, 18}, -1, 1, true},
    {"StrichexCheck", 0, TZwillingsart::Kaestchen, "Striche", nullptr, nullptr, {124, 0, 58, 18}, -1, 2, false},
    {"cblogx", 0, TZwillingsart::Log, "logarith.", nullptr, nullptr, {184, 0, 80, 18}, -1, 0, false},
    {"SpeedButton139", 0, TZwillingsart::Knopf, nullptr, "arrow_up", "oben", {4, 20, 18, 18}, 0, 0, true},
    {"SpeedButton141", 0, TZwillingsart::Knopf, nullptr, "arrow_down", "unten", {22, 20, 18, 18}, 0, 1, false},
    {"SpeedButton166", 0, TZwillingsart::Mitte, nullptr, "caption_centre_below", "Mitte", {40, 20, 18, 18}, 0, 1, false},
    {"SpeedButton142", 0, TZwillingsart::Schrift, nullptr, "letters_small_large", "Schriftart", {58, 20, 18, 18}, 0, 1, false},
    {"CheckBox14", 0, TZwillingsart::HG, "HG weiß", nullptr, nullptr, {80, 20, 62, 18}, 0, 1, true},
    {"SpeedButton138", 0, TZwillingsart::Mehr, "…", nullptr, nullptr, {124, 0, 18, 14}, 0, 0, false},
    {"SpeedButton144", 0, TZwillingsart::Knopf, nullptr, "arrow_up", "oben", {4, 20, 18, 18}, 1, 11, false},
    {"SpeedButton145", 0, TZwillingsart::Knopf, nullptr, "arrow_down", "unten", {22, 20, 18, 18}, 1, 10, true},
    {"SpeedButton146", 0, TZwillingsart::Schrift, nullptr, "letters_small_large", "Schriftart", {40, 20, 18, 18}, 1, 3, false},
    {"CheckBox15", 0, TZwillingsart::HG, "HG weiß", nullptr, nullptr, {62, 20, 66, 18}, 1, 3, true},
    {"SpeedButton143", 0, TZwillingsart::Mehr, "…", nullptr, nullptr, {112, 0, 18, 14}, 1, 0, false},
    {"sichty", 1, TZwillingsart::Kaestchen, "Achse", nullptr, nullptr, {2, 0, 60, 18}, -1, 0, true},
    {"stopycheck", 1, TZwillingsart::Kaestchen, "Zahlen", nullptr, nullptr, {64, 0, 58, 18}, -1, 1, true},
    {"Stricheycheck", 1, TZwillingsart::Kaestchen, "Striche", nullptr, nullptr, {124, 0, 58, 18}, -1, 2, false},
    {"cblogy", 1, TZwillingsart::Log, "logarith.", nullptr, nullptr, {184, 0, 80, 18}, -1, 0, false},
    {"SpeedButton153", 1, TZwillingsart::Knopf, nullptr, "arrow_left", "links", {4, 20, 18, 18}, 0, 1, false},
    {"SpeedButton152", 1, TZwillingsart::Knopf, nullptr, "arrow_right", "rechts", {22, 20, 18, 18}, 0, 0, true},
    {"SpeedButton158", 1, TZwillingsart::Mitte, nullptr, "caption_upright", "hoch", {40, 20, 18, 18}, 0, 2, false},
    {"SpeedButton154", 1, TZwillingsart::Schrift, nullptr, "letters_small_large", "Schriftart", {58, 20, 18, 18}, 0, 2, false},
    {"CheckBox17", 1, TZwillingsart::HG, "HG weiß", nullptr, nullptr, {80, 20, 62, 18}, 0, 2, true},
    {"SpeedButton137", 1, TZwillingsart::Mehr, "…", nullptr, nullptr, {124, 0, 18, 14}, 0, 0, false},
    {"SpeedButton148", 1, TZwillingsart::Knopf, nullptr, "arrow_left", "links", {4, 20, 18, 18}, 1, 10, true},
    {"SpeedButton147", 1, TZwillingsart::Knopf, nullptr, "arrow_right", "rechts", {22, 20, 18, 18}, 1, 11, false},
    {"SpeedButton149", 1, TZwillingsart::Schrift, nullptr, "letters_small_large", "Schriftart", {40, 20, 18, 18}, 1, 4, false},
    {"CheckBox16", 1, TZwillingsart::HG, "HG weiß", nullptr, nullptr, {62, 20, 66, 18}, 1, 4, true},
    {"SpeedButton150", 1, TZwillingsart::Mehr, "…", nullptr, nullptr, {112, 0, 18, 14}, 1, 0, false},
};

// The groups of a page: name by page, title and place.
struct TSeitengruppe
{
    const char *namen[2];
    const char *titel;
    QRect platz;
};
const TSeitengruppe kSeitengruppen[] = {
    {{"GroupBox1", "GroupBox5"}, " Beschriftung ", {2, 18, 146, 44}},
    {{"GroupBox2", "GroupBox3"}, " Zahlen ", {150, 18, 134, 44}},
};

const char *const kSeitennamen[] = {"TabAchs1", "TabAchs2"};

// The twin of a page control in the label dialog; null without the dialog or for kinds
// without a twin.
QAbstractButton *Zwilling(const TSeitenelement &e)
{
    if (!BeschriftungDlg)
        return nullptr;
    TBeschriftungDlg::TAchsenhaelfte &a = BeschriftungDlg->Achsen[std::size_t(e.seite)];
    switch (e.art) {
    case TZwillingsart::Kaestchen: return e.wert == 0 ? a.sicht : e.wert == 1 ? a.Stopcheck : a.Striche;
    case TZwillingsart::Knopf: return e.wert < 10 ? a.Titelort[std::size_t(e.wert)] : a.Zahlenort[std::size_t(e.wert - 10)];
    case TZwillingsart::HG: return e.wert <= 2 ? a.TitelHG : a.ZahlenHG;
    case TZwillingsart::Mitte: return a.Titelort[2];
    case TZwillingsart::Log: return a.cblog;
    default: return nullptr;
    }
}

// Runs the label dialog's handler of the twin.
void FuehreZwillingAus(const TSeitenelement &e, QAbstractButton *eigen)
{
    TBeschriftungDlg *d = BeschriftungDlg;
    const bool y = e.seite == 1;
    switch (e.art) {
    case TZwillingsart::Kaestchen:
        if (e.wert == 0)
            d->sichtClick(y);
        else if (e.wert == 1)
            d->StopcheckClick(y);
        else
            d->StricheCheckClick(y);
        break;
    case TZwillingsart::Knopf:
        if (e.wert < 10)
            d->TitelortClick(y, e.wert, eigen);
        else
            d->ZahlenortClick(y, e.wert - 10);
        break;
    case TZwillingsart::HG: d->AchsenHGClick(e.wert); break;
    case TZwillingsart::Schrift: d->AchsenSchriftClick(e.wert); break;
    default: break;
    }
}

} // namespace

void TGraphik::AchsenseitenClick(QObject *Sender)
{
    auto *eigen = qobject_cast<QAbstractButton *>(Sender);
    if (!eigen)
        return;
    for (const TSeitenelement &e : kSeitenelemente) {
        if (eigen->objectName() != QLatin1String(e.name))
            continue;
        const bool y = e.seite == 1;
        switch (e.art) {
        case TZwillingsart::Mehr: BearbeitButtonClick(eigen); return;
        case TZwillingsart::Log: cblogMouseUp(y, eigen); return;
        case TZwillingsart::Mitte: {
            // The document's records directly; the label dialog's button only shows it.
            Achsenreserve[y ? 14 : 13].Art = eigen->isChecked() ? 1 : 0;
            TBeschrift &titel = Achsenbeschriftungen[e.wert];
            titel.Schrift.style = TFontStyles(titel.Schrift.style | fsBold);
            if (QAbstractButton *zwilling = Zwilling(e)) {
                const QSignalBlocker stumm(zwilling);
                zwilling->setChecked(eigen->isChecked());
            }
            GraphikResize();
            return;
        }
        default: break;
        }
        if (!BeschriftungDlg)
            return;
        if (QAbstractButton *zwilling = Zwilling(e)) {
            const QSignalBlocker stumm(zwilling);
            zwilling->setChecked(eigen->isChecked());
        }
        if (e.art != TZwillingsart::HG)
            BeschriftungDlg->geklickt = true;
        FuehreZwillingAus(e, eigen);
        return;
    }
}

void TGraphik::ErzeugeAchsenseiten()
{
    // The tab bar along the top of the axis box; its first page "Achsen" holds the box's own
    // controls, the other two are frames over them.
    QTabBar *leiste = ErzeugeReiterleiste(Troupbox1, {QStringLiteral("troupbox1tabs0"), QStringLiteral("TabAchs1"),
                                                      QStringLiteral("TabAchs2")});
    leiste->setObjectName(QStringLiteral("Troupbox1Seiten"));
    const QString texte[] = {QStringLiteral("Achsen"), QStringLiteral("1. Achse"), QStringLiteral("2. Achse")};
    for (int i = 0; i < 3; ++i)
        leiste->setTabText(i, texte[i]);
    QFont klein = font();
    klein.setPointSizeF(7);
    // The tabs in the bar's height, their texts whole above the pages.
    QFont reiter = font();
    reiter.setPointSizeF(7);
    leiste->setFont(reiter);
    std::array<QWidget *, 2> seiten{};
    for (int s = 0; s < 2; ++s) {
        QWidget *seite = GibElement<QWidget>(Troupbox1, QLatin1String(kSeitennamen[s]), Qt::FindDirectChildrenOnly);
        seite->setGeometry(2, 18, Troupbox1->width() - 4, Troupbox1->height() - 20);
        seite->setAutoFillBackground(true);
        seite->setFont(klein);
        seiten[std::size_t(s)] = seite;
        for (const TSeitengruppe &g : kSeitengruppen) {
            auto *gruppe = new QGroupBox(QLatin1String(g.titel), seite);
            gruppe->setObjectName(QLatin1String(g.namen[s]));
            gruppe->setGeometry(g.platz);
        }
    }
    std::map<std::pair<int, int>, QButtonGroup *> gruppen;
    for (const TSeitenelement &e : kSeitenelemente) {
        QWidget *seite = seiten[std::size_t(e.seite)];
        QWidget *eltern = seite;
        if (e.gruppe >= 0)
            eltern = seite->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly).at(e.gruppe);
        QAbstractButton *knopf = nullptr;
        if (e.art == TZwillingsart::Kaestchen || e.art == TZwillingsart::HG || e.art == TZwillingsart::Log) {
            // The stand-ins made with the file commands take their places here.
            auto *box = GibElementFallsGebaut<QCheckBox>(this, QLatin1String(e.name));
            if (!box) {
                box = new QCheckBox(eltern);
                box->setObjectName(QLatin1String(e.name));
            }
            box->setParent(eltern);
            knopf = box;
        } else {
            auto *k = new QToolButton(eltern);
            k->setObjectName(QLatin1String(e.name));
            k->setCheckable(e.art == TZwillingsart::Knopf || e.art == TZwillingsart::Mitte);
            knopf = k;
        }
        knopf->setGeometry(e.platz);
        if (e.text)
            knopf->setText(QString::fromUtf8(e.text));
        if (e.glyphe)
            knopf->setIcon(GibGlyphe(QLatin1String(e.glyphe)));
        if (e.hinweis)
            knopf->setToolTip(QString::fromUtf8(e.hinweis));
        if (e.art == TZwillingsart::Knopf) {
            QButtonGroup *&g = gruppen[{e.seite, e.gruppe}];
            if (!g)
                g = new QButtonGroup(eltern);
            g->addButton(knopf);
        }
        knopf->setChecked(e.an);
        knopf->setVisible(e.art != TZwillingsart::Kaestchen || e.wert != 2);
        connect(knopf, &QAbstractButton::clicked, this, [this, knopf] { AchsenseitenClick(knopf); });
    }
    // The check boxes along the top of each page share its width by their captions ("Numbers"
    // is longer than "Zahlen").
    for (int s = 0; s < 2; ++s) {
        std::vector<QWidget *> zeile;
        for (const TSeitenelement &e : kSeitenelemente)
            if (e.seite == s && e.gruppe < 0)
                zeile.push_back(GibElement<QWidget>(seiten[std::size_t(s)], QLatin1String(e.name), Qt::FindDirectChildrenOnly));
        TeileZeile(zeile);
    }
    connect(leiste, &QTabBar::currentChanged, this, [this](int) { Troupbox1Change(); });
    Troupbox1Change();
}

void TGraphik::ZeigeAchsenzwillinge()
{
    for (const TSeitenelement &e : kSeitenelemente) {
        QAbstractButton *zwilling = Zwilling(e);
        auto *eigen = zwilling ? GibElementFallsGebaut<QAbstractButton>(this, QLatin1String(e.name)) : nullptr;
        if (!eigen)
            continue;
        {
            const QSignalBlocker stumm(eigen);
            eigen->setChecked(zwilling->isChecked());
        }
        // "Zahlen" shows with its axis, "Striche" while the numbers are hidden.
        if (e.art == TZwillingsart::Kaestchen && e.wert != 0)
            eigen->setVisible(!zwilling->isHidden());
    }
}

// The axis panel's tabs: shows the page of the chosen tab and fills it from the label settings.
void TGraphik::Troupbox1Change(QObject *)
{
    auto *leiste = GibElement<QTabBar>(Troupbox1, QStringLiteral("Troupbox1Seiten"), Qt::FindDirectChildrenOnly);
    const int seite = leiste && leiste->isVisible() ? leiste->currentIndex() : 0;
    for (int s = 0; s < 2; ++s)
        if (QWidget *w = GibElement<QWidget>(Troupbox1, QLatin1String(kSeitennamen[s]), Qt::FindDirectChildrenOnly)) {
            w->setVisible(seite == s + 1);
            w->raise();
        }
    // A page shows the label dialog's state, filled from the document: its twins may have
    // changed there or with a document.
    if (seite >= 1 && BeschriftungDlg)
        BeschriftungDlg->zeigeBeschr(BeschriftungDlg);
    if (seite >= 1)
        ZeigeAchsenzwillinge();
    // "Zahlen" of the 3D geometry's coordinate system has its button in the main window.
    if (Form1)
        if (auto *zahl = GibElement<QToolButton>(Form1, QStringLiteral("SpeedZahl")))
            if (auto *zahlen = GibElementFallsGebaut<QWidget>(this, QStringLiteral("TabZahl3D")))
                zahl->setChecked(zahlen->isVisible());
}

namespace {

// The caption edits of the 3D geometry's axes and the fields of axis record 13 they fill.
const struct
{
    const char *name;
    QString TReserve::*feld;
} kRaumachsennamen[] = {{"EdiX1", &TReserve::oben}, {"EdiX2", &TReserve::mitte}, {"EdiX3", &TReserve::rechts}};

void RaumachsennameGeaendert(TGraphik &g, int achse)
{
    const auto &a = kRaumachsennamen[achse];
    if (const auto *edit = GibElement<QLineEdit>(&g, QLatin1String(a.name))) {
        Achsenreserve[13].*a.feld = edit->text();
        Achsenreserve[13].c = true;
    }
}

} // namespace

// The first space axis's name edit: takes over the new name.
void TGraphik::EdiX1Change(QObject *)
{
    RaumachsennameGeaendert(*this, 0);
}

// The second space axis's name edit: takes over the new name.
void TGraphik::EdiX2Change(QObject *)
{
    RaumachsennameGeaendert(*this, 1);
}

// The third space axis's name edit: takes over the new name.
void TGraphik::EdiX3Change(QObject *)
{
    RaumachsennameGeaendert(*this, 2);
}
