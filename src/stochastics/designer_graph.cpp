/*
 * Puts the tree designer into the graph window: a page of buttons, the node menu, the click flash,
 * and the handling of mouse presses and the Delete key on nodes. ErzeugeGrafikBaumdesigner builds
 * the parts and ends with a refresh. A press on the paint box runs through an event filter to
 * KnotenMausdruck, which finds the node by its rectangle, makes it current in Baumdiagramm2,
 * refreshes the controls and may open the menu, whose entries work on that current node. Two
 * further event filters tie the graph page's visibility to the main page and its width to the
 * frame.
 */
#include "stochastics/designer_graph.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "stochastics/delete_question.h"
#include "stochastics/designer_page.h"
#include "stochastics/designer_tree.h"
#include "stochastics/designer_twin.h"
#include "stochastics/example_buttons.h"
#include "stochastics/graph_distribution_controls.h"
#include "platform/control_kit.h"
#include "platform/text_fit.h"
#include "stochastics/page_switch.h"
#include "stochastics/tree_commands.h"
#include "stochastics/tree_tips.h"
#include "stochastics/distribution_arrays.h"
#include "windows/module_tab_set.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"
#include "document/module_numbers.h"
#include "windows/tool_numbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <vector>
#include <cmath>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

// Callers read `antwort` as soon as this returns, so a replacement has to set it before returning;
// leaving it false means no deletion.
std::function<void(TFrageDlg &)> ZeigeLoeschfrage = [](TFrageDlg &d) { d.exec(); };

namespace {

// The graph window the parts were built for. The pointer clears itself when that window is
// destroyed, so a new window gets its own set.
QPointer<TGraphik> gFuer;
// Global position at which the node menu last opened; menuloeschenClick puts its question there.
QPoint gPointPopup;
// Timer steps since the flash began; StarteKlickblitz sets it back to 0.
int gCounterA = 0;

bool AufBaumseite()
{
    // Both levels are checked, because the inner page index alone does not tell whether the
    // stochastics module is the one in front.
    return Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == mStochastik
           && Form1->PageControlStochU1 && Form1->PageControlStochU1->currentIndex() == sBaum;
}

bool BaumHatKnoten()
{
    return Baumdiagramm2.KnotenjeStufe[0] > 0 && !Baumdiagramm2.Knoten.isEmpty();
}

// The three pictures of the flash: a burst of rays, large, medium and small.
QPixmap Blitzbild(int stufe)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF m(16, 16);
    // Rays run from `innen` to `aussen`, 45 degrees apart: step 0 gives 4 to 15 pixels, step 1
    // gives 5 to 11, step 2 gives 6 to 7. The core grows while the rays shrink, so the burst seems
    // to collapse.
    const double aussen = 15 - 4 * stufe, innen = 4 + stufe;
    p.setPen(QPen(QColor(255, 200, 0), 2));
    for (int i = 0; i < 8; ++i) {
        const double w = i * 3.14159265358979 / 4;
        p.drawLine(m + QPointF(innen * std::cos(w), innen * std::sin(w)),
                   m + QPointF(aussen * std::cos(w), aussen * std::sin(w)));
    }
    p.setBrush(QColor(255, 255, 200));
    p.drawEllipse(m, innen, innen);
    return bild;
}

QLabel *Blitz(const char *name)
{
    return GibElement<QLabel>(Graphik, name);
}

// Watches the paint box for presses on the designer tree's nodes.
class TKnotenmaus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        // The return value of KnotenMausdruck is not used: the press goes on to the paint box
        // whether a node was hit or not. As the node menu runs inside this call, the paint box
        // sees the press after the menu has closed.
        if (e->type() == QEvent::MouseButtonPress && AufBaumseite()) {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton || m->button() == Qt::RightButton)
                KnotenMausdruck(m->position().toPoint(), m->button() == Qt::RightButton);
        }
        return QObject::eventFilter(ziel, e);
    }
};

// The graph window's page of the designer follows the page "Baum" of the main window.
class TSeitenfolger : public QObject
{
public:
    TSeitenfolger(QWidget *seite, QObject *eltern) : QObject(eltern), m_seite(seite) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *e) override
    {
        // ShowToParent and HideToParent report a change of the page's own visible flag, even while
        // its window or a parent is hidden. Plain Show and Hide events would miss a page switch
        // made in that state.
        if (m_seite && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
            m_seite->setVisible(e->type() == QEvent::ShowToParent);
        return QObject::eventFilter(ziel, e);
    }

private:
    // The filter belongs to the main window's page and can outlive the graph page, hence the
    // pointer that clears itself.
    QPointer<QWidget> m_seite;
};

void BaueSeite(TGraphik &g)
{
    QWidget *rahmen = g.PageControlStochGra;
    if (!rahmen || GibElementFallsGebaut<QWidget>(rahmen, QStringLiteral("TabSheet9")))
        return;
    auto *seite = NeuesElement<QWidget>(rahmen, "TabSheet9", {0, 24, rahmen->width(), rahmen->height() - 24});
    // Ten buttons go on the page: three commands in slots 0 to 2, six examples in 3 to 8 and the
    // help in slot 9. With three to a row that takes four rows; another row of buttons needs a
    // larger number here.
    QWidget *inhalt = RollbarerSeiteninhalt(seite, 4);
    QToolButton *designer = NeuerGrafikseitenknopf(inhalt, "SpeedButton113", 0, Sprachtext(1627));
    QObject::connect(designer, &QToolButton::clicked, seite, [] { GrafikSpeedButton113Click(); });
    QToolButton *tipps = NeuerGrafikseitenknopf(inhalt, "SpeedTipps", 1, Sprachtext(1656));
    QObject::connect(tipps, &QToolButton::clicked, seite, [] { SpeedTippsClick(); });
    QToolButton *aktuell = NeuerGrafikseitenknopf(inhalt, "SpeedButton151", 2, Sprachtext(1653));
    QObject::connect(aktuell, &QToolButton::clicked, seite, [] { SpeedButton151Click(); });
    const std::pair<const char *, QString> beispiele[] = {
        {"SpeedUrnen", Sprachtext(1575)},
        {"SpeedProduktion", Sprachtext(1576)},
        {"SpeedGewinnspiel", Sprachtext(1577)},
        {"SpeedZiege1", Sprachtext(1578) + QStringLiteral(" 1")},
        {"SpeedZiege2", Sprachtext(1578) + QStringLiteral(" 2")},
        {"SpeedGrammatik", Sprachtext(1579)},
    };
    int i = 3;
    // No click is connected to the example buttons here. They are found by their object names, so
    // these must stay as they are.
    for (const auto &[name, text] : beispiele)
        NeuerGrafikseitenknopf(inhalt, name, i++, text);
    // The page of the online help on the tree designer.
    QToolButton *hilfe = NeuerGrafikseitenknopf(inhalt, "SpeedButton114", i, QStringLiteral("  ") + Sprachtext(61));
    QObject::connect(hilfe, &QToolButton::clicked, hilfe, [hilfe] { GrafikHilfeKnopfClick(hilfe); });
    // Has to follow the last button, because the stretching records the columns of the controls
    // that exist at this moment.
    FolgeRahmenbreite(seite);
    if (TBaumseite *s = Baumseite())
        FolgeHauptseite(seite, s->Seite);
}

void BaueBlitz(TGraphik &g)
{
    if (!g.PaintBox1 || GibElementFallsGebaut<QLabel>(&g, QStringLiteral("camera")))
        return;
    // The pictures are siblings of the paint box, not its children, so their positions are in the
    // parent's coordinates and StarteKlickblitz adds the paint box's offset.
    QWidget *eltern = g.PaintBox1->parentWidget();
    const char *namen[] = {"camera", "camera2", "camera3"};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(eltern);
        l->setObjectName(QLatin1String(namen[i]));
        // The order is turned round: `camera` gets the small picture and `camera3` the large one.
        // The flash runs from `camera3` down to `camera`.
        l->setPixmap(Blitzbild(2 - i));
        l->setGeometry(0, 0, 32, 32);
        // A picture lies over the node just clicked; without this attribute it would catch the
        // next press meant for the paint box.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
    auto *timer = new QTimer(&g);
    // StarteKlickblitz and KlickblitzTimer find the timer by this name.
    timer->setObjectName(QStringLiteral("Klickblitz"));
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, &g, [] { KlickblitzTimer(); });
}

// The steps of the node menu that follow the tree's state before it opens.
void StimmeMenueAb()
{
    // The menu is built once and reused, so texts that depend on the tree are set again here. The
    // page's hide toggle already stands for the picked node, since KnotenMausdruck refreshes the
    // controls before it calls this.
    TBaumseite *s = Baumseite();
    QAction *verbergen = GibElement<QAction>(Graphik, "verstecken1");
    if (verbergen)
        verbergen->setText(Sprachtext(s && s->SpeedButton148 && s->SpeedButton148->isChecked() ? 380 : 1667));
    // Above and below for a horizontal tree, left and right for a vertical one.
    const bool waag = Baumdiagramm2.waagerecht;
    if (QAction *a = GibElement<QAction>(Graphik, "Menudrueber"))
        a->setText(Sprachtext(waag ? 1641 : 1647));
    if (QAction *a = GibElement<QAction>(Graphik, "Menudrunter"))
        a->setText(Sprachtext(waag ? 1642 : 1648));
}

// A page laid out for the frame's designed width takes the frame's width when the frame grows
// (the maximised window): every control keeps its row and stretches with its column, so the
// example buttons and the test side show their captions whole; the page is as high as its rows.
class TSeitenbreite : public QObject
{
public:
    TSeitenbreite(QWidget *rahmen, QWidget *seite, QScrollArea *rolle, QWidget *inhalt)
        : QObject(seite), rahmen_(rahmen), seite_(seite), rolle_(rolle), inhalt_(inhalt), entwurf_(inhalt->width())
    {
        // Keeps the designed left and right edge of each direct child. Later fits start from these
        // values and not from the current geometry, so rounding does not add up over many resizes.
        // A control added afterwards is not stretched.
        for (QWidget *w : inhalt->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            spalten_.push_back({w, w->x(), w->x() + w->width()});
        rahmen->installEventFilter(this);
        Passe();
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (objekt != rahmen_ || e->type() != QEvent::Resize)
            return false;
        // While the scale switch gives the frame its new size, the page and its rows still have
        // the sizes of the other scale: fitted to them, the frame kept the larger height and grew
        // at every switch (the bar below it lower each time). Fitted once the switch is done.
        if (SkalierungLaeuft()) {
            // A switch can bring several resize events; the flag lets them share one deferred fit.
            if (!wartet_) {
                wartet_ = true;
                QTimer::singleShot(0, this, [this] {
                    wartet_ = false;
                    Passe();
                });
            }
            return false;
        }
        Passe();
        return false;
    }

private:
    void Passe()
    {
        // Passe may resize the frame, and that resize comes straight back through eventFilter. The
        // flag ends this second entry at once.
        if (passt_)
            return;
        passt_ = true;
        // All rows in view: the page and its frame grow to hold them, the page scrolls no more.
        int unten = 0;
        // Finds the lower edge of the lowest control that is not hidden itself. QRect's bottom()
        // is the last pixel inside, hence the 1. The test is isHidden() because isVisible() would
        // be false for all of them while the page is not on screen.
        for (const TSpalte &s : spalten_)
            if (s.w && !s.w->isHidden())
                unten = std::max(unten, s.w->geometry().bottom() + 1);
        // Neither size falls below what is there: the height keeps at least the page's present one
        // and the width at least the designed one. Four rows of 19 pixels end at 1 + 3 * 19 + 18 =
        // 76, so the page gets at least 78 and, starting at y = 24, the frame at least 102.
        const int hoehe = std::max(seite_->height(), unten + 2);
        const int breite = std::max(rahmen_->width(), entwurf_);
        seite_->resize(breite, hoehe);
        if (rahmen_->height() < seite_->y() + hoehe)
            rahmen_->resize(rahmen_->width(), seite_->y() + hoehe);
        rolle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rolle_->setGeometry(seite_->rect());
        // The viewport takes the area's new size at once (a hidden area lays it out only when shown).
        QResizeEvent neu(rolle_->size(), QSize());
        QCoreApplication::sendEvent(rolle_, &neu);
        const int innen = std::max(breite, entwurf_);
        const double f = double(innen) / std::max(entwurf_, 1);
        inhalt_->resize(innen, std::max(inhalt_->height(), unten + 2));
        for (const TSpalte &s : spalten_)
            if (s.w) {
                // Both edges are scaled and rounded, and the width is their difference, so columns
                // with a common edge still meet. With a design width of 200 and a frame of 300 the
                // factor is 1.5: a control from 2 to 66 then runs from 3 to 99.
                const int links = int(std::lround(s.links * f)), rechts = int(std::lround(s.rechts * f));
                s.w->setGeometry(links, s.w->y(), std::max(rechts - links, 1), s.w->height());
                // A caption made smaller for the narrow column gets its own font back where it fits now.
                PasseSchriftAn(s.w);
            }
        passt_ = false;
    }

    struct TSpalte
    {
        // Clears itself when the control is deleted; Passe skips such an entry.
        QPointer<QWidget> w;
        int links, rechts;
    };
    QWidget *rahmen_, *seite_;
    QScrollArea *rolle_;
    QWidget *inhalt_;
    // The content's width when the columns were recorded, before any stretching: the base of the
    // scale factor.
    int entwurf_;
    std::vector<TSpalte> spalten_;
    bool passt_ = false, wartet_ = false;
};

} // namespace

QToolButton *NeuerGrafikseitenknopf(QWidget *seite, const char *name, int platz, const QString &text)
{
    // The 8 pixels are a margin of 2 on either side and two gaps of 2. For a width of 200 a button
    // is 64 wide, and slot 4 (column 1, row 1) lies at x = 2 + 66 = 68, y = 1 + 19 = 20.
    const int w = (seite->width() - 8) / 3;
    auto *k = NeuesElement<QToolButton>(seite, name, {2 + (platz % 3) * (w + 2), 1 + (platz / 3) * 19, w, 18}, text);
    QFont klein = k->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    k->setFont(klein);
    return k;
}

QWidget *RollbarerSeiteninhalt(QWidget *seite, int zeilen)
{
    auto *rolle = new QScrollArea(seite);
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setGeometry(seite->rect());
    rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int hoehe = 2 + zeilen * 19;
    const bool rollt = hoehe > seite->height();
    rolle->setVerticalScrollBarPolicy(rollt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The content is made narrower by the bar's width. Horizontal scrolling is off, so a part of
    // the last column under the bar could not be reached.
    const int balken = rollt ? rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolle) : 0;
    auto *inhalt = new QWidget;
    inhalt->resize(seite->width() - balken, std::max(hoehe, seite->height()));
    // The scroll area takes ownership of the content. setWidget also switches on the content's
    // background filling, so it is switched off below, after this call and not before.
    rolle->setWidget(inhalt);
    rolle->viewport()->setAutoFillBackground(false);
    inhalt->setAutoFillBackground(false);
    return inhalt;
}

void FolgeRahmenbreite(QWidget *seite)
{
    QWidget *rahmen = seite ? seite->parentWidget() : nullptr;
    auto *rolle = seite ? seite->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // The new object is a child of the page and goes with it. A page without a scroll area as its
    // direct child is left as it is.
    if (rahmen && rolle && rolle->widget())
        new TSeitenbreite(rahmen, seite, rolle, rolle->widget());
}

void FolgeHauptseite(QWidget *grafikseite, QWidget *hauptseite)
{
    if (!grafikseite || !hauptseite)
        return;
    // The filter is owned by the page it watches, so it lasts as long as there are events to
    // follow.
    hauptseite->installEventFilter(new TSeitenfolger(grafikseite, hauptseite));
    // Takes over the present state, as the filter sees later changes alone. isHidden() also gives
    // the right answer while the main window is not yet shown.
    grafikseite->setVisible(!hauptseite->isHidden());
}

QMenu &GibPopupKnoten()
{
    if (auto *m = GibElementFallsGebaut<QMenu>(Graphik, QStringLiteral("PopupKnoten")))
        return *m;
    // The menu is a child of the graph window; after a change of window the lookup above fails and
    // a new menu is built.
    auto *m = new QMenu(Graphik);
    m->setObjectName(QStringLiteral("PopupKnoten"));
    // The object name is the handle by which StimmeMenueAb changes an entry's text and the page's
    // refresh enables it, so renaming an entry here cuts it off from both.
    auto eintrag = [](QMenu *menue, const char *name, int text, const std::function<void()> &tun) {
        auto *a = menue->addAction(Sprachtext(text));
        a->setObjectName(QLatin1String(name));
        QObject::connect(a, &QAction::triggered, menue, tun);
        return a;
    };
    auto unter = [m](const char *name, int text) {
        auto *u = m->addMenu(Sprachtext(text));
        u->menuAction()->setObjectName(QLatin1String(name));
        // Opening a group says "blop".
        QObject::connect(u, &QMenu::aboutToShow, u, [] { SpieleKlang(QStringLiteral("blop")); });
        return u;
    };
    const bool waag = Baumdiagramm2.waagerecht;
    QMenu *erzeugen = unter("Knotenerzeugen1", 1640);
    eintrag(erzeugen, "Menudrueber", waag ? 1641 : 1647, [] { SpeeddrueberClick(); });
    eintrag(erzeugen, "Menudrunter", waag ? 1642 : 1648, [] { SpeeddrunterClick(); });
    eintrag(erzeugen, "menunachfolger", 1643, [] { SpeednachfolgerClick(); });
    QMenu *weg = unter("Knotenerzeugen2", 1665);
    eintrag(weg, "verstecken1", 1667, [] { verstecken1Click(); });
    eintrag(weg, "menuloeschen", 1246, [] { menuloeschenClick(); });
    QMenu *design = unter("Design1", 1645);
    eintrag(design, "menukopieren", 1649, [] { SpeedButton173Click(); });
    // The state at creation; AktualisiereBaum2 sets it again on later refreshes.
    eintrag(design, "menuuebertr", 1646, [] { SpeedButton174Click(false); })->setEnabled(KnotenDesignKopiert);
    eintrag(design, "menuuebertr2", 1666, [] { SpeedButton174Click(true); })->setEnabled(KnotenDesignKopiert);
    m->addSeparator();
    // "Schließen" only closes the menu, with a "blop" while the sound is on.
    eintrag(m, "Schlieen1", 336, [] { SpieleKlang(QStringLiteral("blop")); });
    return *m;
}

void ErzeugeGrafikBaumdesigner()
{
    if (!Graphik || gFuer == Graphik)
        return;
    gFuer = Graphik;
    BaueSeite(*Graphik);
    BaueBlitz(*Graphik);
    // Built now and not at the first click, so that the refresh below finds the entries and can
    // enable or disable them.
    GibPopupKnoten();
    if (Graphik->PaintBox1)
        Graphik->PaintBox1->installEventFilter(new TKnotenmaus(Graphik->PaintBox1));
    ErzeugeGrafikStochastikbeispiele();
    AktualisiereBaum2();
}

std::pair<int, int> KnotenBeiPunkt(const QPoint &punkt)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    std::pair<int, int> treffer{-1, -1};
    // The node count of a stage and the stored arrays are both checked, so a count larger than the
    // array cannot lead past its end. Nodes are numbered from 1; entry 0 is passed over.
    for (int i = 0; i <= b.Stufen && i < b.Knoten.size() && i <= kBaumStufen; ++i)
        for (int j = 1; j <= b.KnotenjeStufe[i] && j < b.Knoten[i].size(); ++j) {
            const TRect &r = b.Knoten[i][j].KRect;
            // Left and top belong to the node, right and bottom do not: a rectangle from 10 to 30
            // is hit at x = 10 to 29, so adjoining nodes share no pixel.
            if (punkt.x() >= r.Left && punkt.x() < r.Right && punkt.y() >= r.Top && punkt.y() < r.Bottom)
                treffer = {i, j};
        }
    return treffer;
}

bool KnotenMausdruck(const QPoint &punkt, bool rechts)
{
    // While a branch blinks, picks are refused, so the current node does not change under the
    // blink.
    if (!BaumHatKnoten() || BlinkenLaeuft())
        return false;
    const auto [stufe, knoten] = KnotenBeiPunkt(punkt);
    if (stufe < 0 || knoten < 0)
        return false;
    // The node becomes current first, because the refresh, the blink and the menu's handlers take
    // it from these two fields.
    Baumdiagramm2.Stufeindex = stufe;
    Baumdiagramm2.Knotenindex = knoten;
    AktualisiereBaum2();
    SpeedButton151Click();
    if (rechts || !Einstellungen.NurRechtsklickMenue) {
        QMenu &menue = GibPopupKnoten();
        StimmeMenueAb();
        // Stored before the menu runs: menuloeschenClick is called from inside exec() and needs
        // the place already.
        gPointPopup = Graphik && Graphik->PaintBox1 ? Graphik->PaintBox1->mapToGlobal(punkt) : punkt;
        menue.exec(gPointPopup);
        // A click that closes the menu picks no node for a moment.
        SperreNachMenue();
    }
    return true;
}

void menuloeschenClick()
{
    TFrageDlg &d = GibFrageDlg();
    // The Delete key uses the same dialog and may have hidden these two labels for a node without
    // successors.
    d.Label1->show();
    d.Label3->show();
    d.move(gPointPopup);
    const TKnoten *k = AktuellerKnoten(Baumdiagramm2);
    // A node without successors goes at once, without a question.
    const bool fragen = k && Kinderzahl(Baumdiagramm2, Baumdiagramm2.Stufeindex, Baumdiagramm2.Knotenindex) > 0;
    if (fragen) {
        SpieleKlang(QStringLiteral("klick2"));
        ZeigeLoeschfrage(d);
    }
    if (!fragen || d.antwort)
        SpeedButton142Click();
    // The dialog is shared and kept, so the answer is cleared; otherwise a yes would still stand
    // at the next question.
    d.antwort = false;
}

void verstecken1Click()
{
    TBaumseite *s = Baumseite();
    if (!s || !s->SpeedButton148)
        return;
    {
        // SpeedButton148Click reads the wanted state from the button, so the button is turned over
        // first and the handler called once by hand.
        const QSignalBlocker still(s->SpeedButton148);
        s->SpeedButton148->setChecked(!s->SpeedButton148->isChecked());
    }
    SpeedButton148Click();
}

bool KnotenLoeschtaste(const QPoint &punkt)
{
    if (!AufBaumseite() || Modusnummer != mdKeiner || !BaumHatKnoten() || BlinkenLaeuft())
        return false;
    // Only a node under the pointer is deleted: the key never removes a node the user does
    // not point at.
    const auto [stufe, knoten] = KnotenBeiPunkt(punkt);
    // Stage -1 means no node was hit and stage 0 is the start node, which cannot be deleted with
    // the key. In both cases the key is left to others.
    if (stufe <= 0)
        return false;
    Baumdiagramm2.Stufeindex = stufe;
    Baumdiagramm2.Knotenindex = knoten;
    AktualisiereBaum2();
    SpeedButton151Click();
    TFrageDlg &d = GibFrageDlg();
    const bool kinder = Kinderzahl(Baumdiagramm2, stufe, knoten) > 0;
    // Unlike the menu, the key asks for a node without successors too; the two labels then stay
    // hidden.
    d.Label1->setVisible(kinder);
    d.Label3->setVisible(kinder);
    if (Graphik && Graphik->PaintBox1)
        d.move(Graphik->PaintBox1->mapToGlobal(punkt));
    SpieleKlang(QStringLiteral("klick2"));
    ZeigeLoeschfrage(d);
    if (d.antwort) {
        // The blink ends first, so that the deleted node's place keeps no inverted colours.
        Timer2Timer();
        SpeedButton142Click();
    }
    d.antwort = false;
    // The key counts as used even when the answer was no.
    return true;
}

void StarteKlickblitz(int stufe, int knoten)
{
    const TBaumDiagramm &b = Baumdiagramm2;
    if (!Graphik || !Graphik->PaintBox1 || stufe < 0 || stufe >= b.Knoten.size() || knoten < 1
        || knoten >= b.Knoten[stufe].size())
        return;
    QLabel *bilder[] = {Blitz("camera"), Blitz("camera2"), Blitz("camera3")};
    const TRect &r = b.Knoten[stufe][knoten].KRect;
    const QWidget *pb = Graphik->PaintBox1;
    for (QLabel *l : bilder)
        if (l) {
            // The rectangle's centre moved into the parent's coordinates, less half the picture.
            // For Left 100, Right 140, a paint box at x = 10 and a picture 32 wide: 120 + 10 - 1 -
            // 16 = 113. All three pictures get the same place, so they can replace one another.
            const int links = (r.Left + r.Right) / 2 + pb->x() - 1 - l->width() / 2;
            const int oben = (r.Top + r.Bottom) / 2 + pb->y() - l->height() / 2;
            l->move(links, oben);
        }
    // Sounds before the test of the position, so a node outside the visible drawing still clicks.
    SpieleKlang(QStringLiteral("klick"));
    QLabel *gross = bilder[2];
    auto *timer = GibElement<QTimer>(Graphik, QStringLiteral("Klickblitz"));
    if (!gross || !timer)
        return;
    const int mitte = gross->y() + gross->height() / 2;
    if (mitte < pb->y() || mitte > pb->y() + pb->height())
        return;
    gross->show();
    gross->raise();
    // Stays set until KlickblitzTimer ends the flash, so the timer must have been found before
    // this point.
    Graphik->Animation = true;
    timer->stop();
    // The timer is stopped around the reset, so a flash started during another one begins again at
    // step 1.
    gCounterA = 0;
    timer->start();
}

void KlickblitzTimer()
{
    ++gCounterA;
    auto zeige = [](const char *name, bool an) {
        if (QLabel *l = Blitz(name)) {
            l->setVisible(an);
            if (an)
                l->raise();
        }
    };
    // At 30 ms a step, the large picture gives way to the medium one after 150 ms and that to the
    // small one after 240 ms; the flash ends after 600 ms.
    if (gCounterA == 5) {
        zeige("camera3", false);
        zeige("camera2", true);
    } else if (gCounterA == 8) {
        zeige("camera2", false);
        zeige("camera", true);
    } else if (gCounterA >= 20) {
        if (auto *timer = GibElement<QTimer>(Graphik, QStringLiteral("Klickblitz")))
            timer->stop();
        if (Graphik)
            Graphik->Animation = false;
        zeige("camera", false);
    }
}

int KlickblitzZaehler()
{
    return gCounterA;
}
