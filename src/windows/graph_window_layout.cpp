// The graph window's layout: the drawing area and everything that hangs on it.
#include "windows/graph_window.h"

#include "platform/window_filter.h"

#include "platform/control_lookup.h"
#include "platform/text_fit.h"

#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_layout.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/paint_box.h"
#include "windows/window_placement.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QChildEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {
void SetzeGroesse(TBitmap *bild, const QSize &groesse)
{
    if (bild && (bild->Width() != groesse.width() || bild->Height() != groesse.height()))
        bild->SetSize(groesse.width(), groesse.height());
}
} // namespace

void TGraphik::PasseZeichenflaecheAn()
{
    // Nothing while hidden; extents the layout cannot use fall back to the defaults.
    if (!isVisible())
        return;
    KorrigiereAusdehnung(Form1 && Form1->vergroessert);

    // 3 - 6: fit the drawing area.
    TFreiflaecheEingabe eingabe;
    eingabe.troupbox1 = Troupbox1->geometry();
    // The space viewer's view and rotation row hangs below its box panel: the drawing starts
    // below that row while it shows.
    if (auto *zeile = GibElement<QGroupBox>(this, QStringLiteral("Aktivbox3D2"), Qt::FindDirectChildrenOnly);
        zeile && zeile->isVisibleTo(this))
        eingabe.troupbox1.setBottom(std::max(eingabe.troupbox1.bottom(), zeile->geometry().bottom()));
    // So does the copy of the module's input tabs in "Vollbild" where it reaches lower than the
    // box (its second row of buttons): the bars take the window's width first, which gives the
    // rows of buttons they hold.
    PasseWerkzeugleistenAn();
    for (QWidget *seite : {static_cast<QWidget *>(TabControl3Gra), static_cast<QWidget *>(PageControl1_2),
                           static_cast<QWidget *>(TabControlGeoGr), static_cast<QWidget *>(PageControlStochGra),
                           static_cast<QWidget *>(PageControl1), static_cast<QWidget *>(PanelG8)})
        if (seite && seite->parentWidget() == this && seite->isVisibleTo(this))
            eingabe.troupbox1.setBottom(std::max(eingabe.troupbox1.bottom(), seite->geometry().bottom()));
    eingabe.tabSet1Sichtbar = TabSet1->isVisible();
    eingabe.tabSet1Breite = TabSet1->width();
    eingabe.interaktiv = InteraktivBox->isChecked();
    PasseLeistenbreiteAn();
    eingabe.tabLinksBreite = TabLinks->width();
    eingabe.clientBreite = width();
    eingabe.statusBarOben = StatusBar1->y();
    const TKnopfgroessen knoepfe = GibKnopfgroessen(gross || GibBildschirmDPI() > 105);
    eingabe.pfeilBreite = knoepfe.pfeill.width();
    eingabe.pfeilHoehe = std::max(knoepfe.pfeilo.height(), knoepfe.rechteck1.height());
    // Under the drawing hang its lower arrow, the scale caption with the buttons beside it and
    // the fractal caption one pixel lower.
    eingabe.untenHoehe = std::max({knoepfe.pfeilu.height(), knoepfe.rechteck2.height(), knoepfe.cm3.height(),
                                   knoepfe.youtube.height(), knoepfe.geo.height()});
    if (LabelMandel->isVisibleTo(this))
        eingabe.untenHoehe = std::max(eingabe.untenHoehe, LabelMandel->height() + 1);
    // The caption row of the space views under the drawing stays above the status bar.
    const int rand = eingabe.tabSet1Sichtbar ? eingabe.troupbox1.left() - eingabe.tabSet1Breite
                                             : eingabe.troupbox1.left();
    for (QWidget *zeile : {static_cast<QWidget *>(EditBeschrift3D), static_cast<QWidget *>(EditBeschriftPlot3D)})
        if (zeile && zeile->isVisibleTo(this))
            eingabe.statusBarOben = std::min(eingabe.statusBarOben, StatusBar1->y() + rand + 6 - 2 - zeile->height());
    const QRect flaeche = BerechneZeichenflaeche(Seitenverhaeltnis(), BerechneFreiflaeche(eingabe));
    PaintBox1->setGeometry(flaeche);
    const int L = flaeche.left(), T = flaeche.top(), W = flaeche.width(), H = flaeche.height();

    // Companions of the box.
    SetzeGroesse(Bildschirmbitmap, flaeche.size());
    SetzeGroesse(Zeichenbitmap, flaeche.size());
    ShapeImage1->setGeometry(flaeche);
    Image1->setGeometry(L + 1, T + 1, std::max(W - 2, 1), std::max(H - 2, 1));
    Plot3D1->setGeometry(flaeche);
    Rot3D1->setGeometry(flaeche);
    // The caption rows under the views keep their design sizes wherever they go (their height
    // places the drawing above them).
    VerschiebeMitEntwurfsgroesse(CheckBoxBeschriftRot3D, {L + 1, T + H + 1});
    VerschiebeMitEntwurfsgroesse(CheckBoxBeschriftPlot3D, {L + 1, T + H + 1});
    VerschiebeMitEntwurfsgroesse(EditBeschrift3D, {CheckBoxBeschriftRot3D->x() + CheckBoxBeschriftRot3D->width(), T + H + 2});
    VerschiebeMitEntwurfsgroesse(EditBeschriftPlot3D,
                                 {CheckBoxBeschriftPlot3D->x() + CheckBoxBeschriftPlot3D->width(), T + H + 2});
    LabelMandel->move(L + 1, T + H + 1);
    unten = PaintBox1->height() - 1;
    rechts = PaintBox1->width() - 1;

    // 8 - 10: toolbars, function edit row, left strip.
    PasseWerkzeugleistenAn();
    PasseLinkeLeisteAn();
    if (SitBtn3->isHidden())
        SpeedButton34->hide();

    // 11 - 13: grid panel and unit of length.
    SynchronisiereGitterfeld();
    SetzeLaengeneinheit();

    // 14 - 18: scale bar, panels, buttons and shift arrows.
    const int dpi = GibBildschirmDPI();
    TBegleiterEingabe begleiter;
    begleiter.box = flaeche;
    begleiter.u1 = u1;
    begleiter.u2 = u2;
    begleiter.v1 = v1;
    begleiter.v2 = v2;
    begleiter.zoll = zollfaktor >= 1.1;
    begleiter.gross = gross;
    begleiter.achsenSichtbar = CB3->isChecked();
    const int grafikTab = TabSet1->currentIndex();
    const int modul = Form1 ? Form1->TabSet1->currentIndex() : mFunktionen;
    begleiter.youtubeRechts = grafikTab == mFraktale || (Form1 && Form1->ksid4->isChecked())
                              || modul == mRaummodul;
    begleiter.knoepfe = knoepfe;
    begleiter.panelTouch = PanelTouch->size();
    begleiter.panelStreckenzug = PanelStreckenzug->size();
    TBegleiter b = BerechneBegleiter(begleiter);
    // The surface chart's side panel takes the drawing's right edge, down past the drawing when
    // the window is low: the buttons under the drawing stand left of it.
    if (const QWidget *leiste = GibElementFallsGebaut<QWidget>(this, QStringLiteral("AktivBox3D"));
        leiste && leiste->isVisibleTo(this) && leiste->geometry().intersects(b.youtube)) {
        b.youtube.moveRight(leiste->x() - 2);
        b.geo.moveRight(b.youtube.left() - 1);
    }
    Shape6->setGeometry(b.shape6);
    cm3->setGeometry(b.cm3);
    PanelTouch->setGeometry(b.panelTouch);
    PanelStreckenzug->setGeometry(b.panelStreckenzug);
    // Both panels lie on the drawing's edge, above the drawing surfaces created after them,
    // so their buttons take the clicks.
    PanelTouch->raise();
    PanelStreckenzug->raise();
    Rechteck1->setGeometry(b.rechteck1);
    Rechteck2->setGeometry(b.rechteck2);
    GeoButton->setGeometry(b.geo);
    YoutubeButton->setGeometry(b.youtube);
    Pfeilr->setGeometry(b.pfeilr);
    Pfeill->setGeometry(b.pfeill);
    Pfeilo->setGeometry(b.pfeilo);
    Pfeilu->setGeometry(b.pfeilu);

    // The 125 % interface only on wide screens.
    const int arbeitsbreite = GibArbeitsflaeche(this).width();
    const bool moeglich = IstVergroesserungMoeglich(arbeitsbreite, dpi);
    GroesserButton->setEnabled(moeglich);
    GroesserButton2->setEnabled(moeglich);
    if (Form1)
        Form1->Anzeige1->setEnabled(moeglich);
}

void TGraphik::PasseWerkzeugleistenAn()
{
    const std::initializer_list<QWidget *> leisten = {TabControl3Gra, PageControl1_2,
                                                      TabControlGeoGr, PageControlStochGra,
                                                      PageControl1, PanelG8};
    const bool sichtbar =
        std::any_of(leisten.begin(), leisten.end(), [](QWidget *w) { return !w->isHidden(); });
    if (sichtbar) {
        const int r = gross ? 15 : 8;
        for (QWidget *leiste : leisten)
            leiste->resize(std::max(width() - leiste->x() - r, 1), leiste->height());
        TabControl2->resize(std::max(PanelG8->width() - TabControl2->x(), 1),
                            TabControl2->height());
        PanelFunk3D->move(TabControl3Gra->width() - PanelFunk3D->width() - 5, PanelFunk3D->y());
        OrdneFunktionsfeldAn();
        PasseFunktionszeileAn();
        const int luecke = Troupbox2->x() - (Troupbox1->x() + Troupbox1->width());
        Troupbox2->resize(std::max(TabControl3Gra->x() - Troupbox2->x() - luecke, 1),
                          Troupbox2->height());
    } else {
        Troupbox2->resize(int(Round(max(width() - Troupbox2->x() - 12, weite))),
                          Troupbox2->height());
    }
    for (QWidget *w : std::initializer_list<QWidget *>{TroupBox2_2, Troupbox7, Troupbox2_3D})
        w->resize(Troupbox2->width(), w->height());
}

void TGraphik::PasseFunktionszeileAn()
{
    int x;
    if (!Edit3p->isHidden()) {
        const int breite = std::max((PanelFunk->x() - Edit3->x() - 8) / 2, 1);
        Edit3->resize(breite, Edit3->height());
        Edit3p->resize(breite, Edit3p->height());
        Edit3p->move(Edit3->x() + Edit3->width() + 5, Edit3p->y());
        x = Edit3p->x() + Edit3p->width() - SpeedButton34->width() + 1;
    } else {
        Edit3->resize(std::max(PanelFunk->x() - Edit3->x() - 4, 1), Edit3->height());
        LabelDG->resize(Edit3->width(), LabelDG->height());
        x = Edit3->x() + Edit3->width() - SpeedButton34->width() + 1;
    }
    const int s = x - (kps->x() + kps->width());
    if (s < 8) {
        SpeedButton34->hide();
        SitBtn3->hide();
        return;
    }
    SpeedButton34->move(x, SpeedButton34->y());
    SitBtn3->move(x - SitBtn3->width() - 1, SitBtn3->y());
    SpeedButton34->show();
    const bool formelTab = Form1 && Form1->TabControl3->currentIndex() == 4;
    SitBtn3->setVisible(s > SitBtn3->width() + 8 && !formelTab);
}

// The tool strip is as wide as its two columns of tool buttons, or as its widest group title in
// either language, so that switching the language does not move the drawing area.
int TGraphik::GibLeistenbreite() const
{
    // Measured once per face: the 125 % interface has a larger one.
    static std::map<QString, int> breiten;
    int &breite = breiten[AktivBox->font().key()];
    if (breite == 0) {
        const QFontMetrics masse(AktivBox->font());
        breite = 58;
        for (int sprache : {0, 1}) {
            const QStringList texte = LiesSprachliste(sprache);
            for (int eintrag : {507, 71, 450})  // "Interaktiv", "Einstellungen", "Beispielshow"
                if (eintrag < texte.size())
                    breite = std::max(breite, masse.horizontalAdvance(QLatin1Char(' ') + texte[eintrag]
                                                                      + QLatin1Char(' ')) + 16);
        }
    }
    return breite;
}

// Gives the strip and its three groups the strip's width; the groups' contents stay centred.
void TGraphik::PasseLeistenbreiteAn()
{
    constexpr int kGrundbreite = 58;
    constexpr char kGrundX[] = "schulmatheLeistenX";
    // The contents' places are noted in the 100 % layout, whichever scale lays the strip out
    // first (a start at 125 %), and each layout takes them at its own scale.
    const int breite = GibLeistenbreite();
    const int versatz = (breite - SkaliereLaenge(kGrundbreite, gross)) / 2;
    TabLinks->resize(breite, TabLinks->height());
    PanelTabLinks->resize(breite, PanelTabLinks->height());
    AktivBox->resize(breite, AktivBox->height());  // its tool buttons centre themselves
    // A title fitted while its group was narrower (before the strip took its width) gets its
    // font back once the group is wide enough.
    PasseSchriftAn(AktivBox);
    // The fractal module's groups of the strip: what spans a group's width spans the new one.
    for (const char *name : {"AktivBox2", "AktivBox3"}) {
        QWidget *gruppe = GibElementFallsGebaut<QWidget>(PanelTabLinks, QLatin1String(name), Qt::FindDirectChildrenOnly);
        const int mehr = gruppe ? breite - gruppe->width() : 0;
        if (mehr == 0)
            continue;
        for (QWidget *kind : gruppe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (kind->geometry().right() >= gruppe->width() - 3)
                kind->resize(kind->width() + mehr, kind->height());
        gruppe->resize(breite, gruppe->height());
    }
    for (QGroupBox *gruppe : {GroupBox4, GroupBox12}) {
        gruppe->resize(breite, gruppe->height());
        PasseSchriftAn(gruppe);
        for (QWidget *kind : gruppe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!kind->property(kGrundX).isValid())
                kind->setProperty(kGrundX, EntwurfsLaenge(kind->x(), gross));
            kind->move(SkaliereLaenge(kind->property(kGrundX).toInt(), gross) + versatz, kind->y());
        }
    }
}

void TGraphik::PasseLinkeLeisteAn()
{
    // Without "Interaktiv" the drawing area takes the strip's place: the strip goes.
    TabLinks->setVisible(InteraktivBox->isChecked());
    const int k = gross ? 11 : 10;
    TabLinks->resize(TabLinks->width(),
                     int(Round(max(height() - TabLinks->y() - StatusBar1->height() - k,
                                   PanelTabLinks->height()))));
    if (TabSet1->currentIndex() == mFraktale || Modusnummer == mdKeiner) {
        GroupBox4->resize(GroupBox4->width(),
                          Label14->y() + Label14->height() + (gross ? 19 : 16));
        GroupBox12->show();
        // The settings panel does not fit the low box: hidden rather than cut.
        GroupBoxPanel4->hide();
    } else {
        // As tall as its panel, below the title where the panel stands.
        GroupBox4->resize(GroupBox4->width(), GroupBoxPanel4->y() + GroupBoxPanel4->height() + 2);
        GroupBox12->hide();
        GroupBoxPanel4->setVisible(InteraktivBox->isChecked());
    }
    StapeleLeistengruppen();
}

namespace {

// Whether `w` shows something of its own: a control, or a container with such a control in it.
bool HatInhalt(const QWidget *w)
{
    const auto kinder = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    const bool behaelter = qobject_cast<const QGroupBox *>(w) || QLatin1String(w->metaObject()->className()) == "QFrame"
                           || QLatin1String(w->metaObject()->className()) == "QWidget";
    if (!behaelter)
        return true;
    return std::any_of(kinder.begin(), kinder.end(),
                       [w](const QWidget *k) { return !k->isWindow() && k->isVisibleTo(w) && HatInhalt(k); });
}

// Restacks the strip when a control inside the settings group is shown or hidden, so that the
// group appears as soon as a tool fills it and goes again when it is empty.
class TEinstellungswaechter : public TFensterfilter
{
public:
    TEinstellungswaechter(TGraphik *g, QWidget *gruppe) : TFensterfilter(g, gruppe), graphik(g)
    {
        BeobachteMitKindern(gruppe);
    }

protected:
    bool Filtere(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ChildAdded)
            if (auto *kind = qobject_cast<QWidget *>(static_cast<QChildEvent *>(ereignis)->child()))
                BeobachteMitKindern(kind);
        if ((ereignis->type() == QEvent::ShowToParent || ereignis->type() == QEvent::HideToParent)
            && objekt != parent() && !aktiv) {
            aktiv = true;
            graphik->StapeleLeistengruppen();
            aktiv = false;
        }
        return false;
    }

private:
    void BeobachteMitKindern(QWidget *w)
    {
        Beobachte(w);
        for (QWidget *kind : w->findChildren<QWidget *>())
            Beobachte(kind);
    }
    TGraphik *graphik;
    bool aktiv = false;
};

} // namespace

// The groups of the strip from top to bottom, each at its own top or, where a group above it
// reaches further down (the fractal module's groups are taller), just below that one. The
// settings group shows only while something in it does.
void TGraphik::StapeleLeistengruppen()
{
    if (GroupBox4) {
        if (!GroupBox4->property("schulmatheWaechter").toBool()) {
            GroupBox4->setProperty("schulmatheWaechter", true);
            new TEinstellungswaechter(this, GroupBox4);
        }
        GroupBox4->setVisible(HatInhalt(GroupBox4));
    }
    constexpr char kGrundY[] = "schulmatheLeistenY";
    int unten = -5;
    for (const char *name : {"AktivBox2", "AktivBox3", "AktivBox", "GroupBox4", "GroupBox12"}) {
        auto *gruppe = GibElementFallsGebaut<QWidget>(PanelTabLinks, QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!gruppe || !gruppe->isVisibleTo(this))
            continue;
        // Noted in the 100 % layout, as the strip's contents are (PasseLeistenbreiteAn).
        if (!gruppe->property(kGrundY).isValid())
            gruppe->setProperty(kGrundY, EntwurfsLaenge(gruppe->y(), gross));
        gruppe->move(gruppe->x(), std::max(SkaliereLaenge(gruppe->property(kGrundY).toInt(), gross), unten + 5));
        unten = gruppe->geometry().bottom();
    }
    if (PanelTabLinks->height() < unten + 2)
        PanelTabLinks->resize(PanelTabLinks->width(), unten + 2);
    // The tree sliders of the stochastics pages stand in the strip below its groups, centred.
    // Where the strip ends sooner the sliders get shorter, so they stay inside it.
    if (auto *regler = GibElement<QWidget>(TabLinks, QStringLiteral("PanelStochSlider"), Qt::FindDirectChildrenOnly)) {
        const int oben = PanelTabLinks->geometry().bottom() + 3;
        regler->move(std::max(0, (TabLinks->width() - regler->width()) / 2), oben);
        const int hoehe = std::clamp(TabLinks->height() - oben - 2, 60, SkaliereLaenge(146, gross));
        regler->resize(regler->width(), hoehe);
        for (QSlider *schieber : regler->findChildren<QSlider *>(QString(), Qt::FindDirectChildrenOnly))
            schieber->resize(schieber->width(), std::max(hoehe - schieber->y() - 2, 1));
    }
}

void TGraphik::SetzeStrichwahlAktiv()
{
    if (!ComboStrich || linemode.isEmpty())
        return;
    const TGitterzeile *zeile = GibGitterzeile(linemode.at(0));
    if (!zeile)
        return;
    // In "3D Geometrie" the grid's line style can be chosen only while the coordinate system
    // is shown, as its other grid controls.
    const bool ohneAchsen3D = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie
                              && CB3 && !CB3->isChecked();
    ComboStrich->setEnabled(zeile->strichAktiv && !ohneAchsen3D);
}

void TGraphik::SynchronisiereGitterfeld()
{
    if (linemode.isEmpty())
        return;
    if (const TGitterzeile *zeile = GibGitterzeile(linemode.at(0))) {
        if (auto *knopf = GibElement<QToolButton>(this, QString::fromLatin1(zeile->knopf)))
            knopf->setChecked(true);
        ComboStrich->setCurrentIndex(zeile->strichIndex);
        SetzeStrichwahlAktiv();
    }
    SetzeGitterfeldStifte();
    Shape2->setToolTip(Sprachtext(532));
    Shape2->setStatusTip(Sprachtext(805));
    Shape3->setToolTip(Sprachtext(533));
    Shape4->setToolTip(Sprachtext(806));
    Shape4->setStatusTip(Sprachtext(808));
    Shape5->setToolTip(Sprachtext(807));
    Shape5->setStatusTip(Sprachtext(809));
    SetzeGitterfeldPinsel();
}

void TGraphik::SetzeLaengeneinheit()
{
    const bool zentimeter = !Form1 || Form1->cm->isChecked();
    zollfaktor = zentimeter ? 1.0 : 1.27;
    const bool zoll = Form1 && Form1->inch->isChecked();
    const QString einheit = zoll ? QStringLiteral("in") : QStringLiteral("cm");
    for (QLabel *label : {cm1, cm2, cm2_2})
        label->setText(zoll ? QStringLiteral("in  ") : QStringLiteral("cm"));
    cm3->setText(zoll ? QStringLiteral("1 inch") : QStringLiteral("1 cm"));
    if (Form1)
        Form1->Label265->setText(einheit);
    CheckBoxLinksRand->setText(Sprachtext(2114) + QStringLiteral(" 2") + einheit);
    const QString inEinheit = zoll ? QStringLiteral("(in)") : QStringLiteral("in cm");
    for (QWidget *w : std::initializer_list<QWidget *>{TrackBar5, ComboBox12})
        w->setToolTip(Sprachtext(2094));
    for (QWidget *w : std::initializer_list<QWidget *>{TrackBar6, ComboBox13})
        w->setToolTip(Sprachtext(2095));
    for (QWidget *w : std::initializer_list<QWidget *>{TrackBar5, ComboBox12, TrackBar6, ComboBox13})
        w->setStatusTip(inEinheit);
    for (QComboBox *combo : {ComboBox1, ComboBox2, ComboBox5, ComboBox6})
        combo->setVisible(!zoll);
    for (QComboBox *combo : {ComboBox1a, ComboBox2a, ComboBox7, ComboBox8})
        combo->setVisible(zoll);
    SpeedButton1->setToolTip(Sprachtext(557));
    SpeedButton3->setToolTip(Sprachtext(zoll ? 560 : 558));
    SpeedButton2->setToolTip(Sprachtext(zoll ? 561 : 559));
    SpeedButton6->setToolTip(Sprachtext(zoll ? 562 : 277));
    SchreibeLaengeneinheitInDialoge();
}
