#include "windows/tab_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kKleinsteGroesse = 6.0;

// A blank slot of a TLueckenreiter: no text, no picture.
bool Leer(const QTabBar &leiste, int index)
{
    return leiste.tabText(index).trimmed().isEmpty() && leiste.tabIcon(index).isNull();
}

// The width of a blank slot in the font of `masse`: as wide as its text is high.
int Lueckenbreite(const QFontMetrics &masse)
{
    return masse.height();
}

// The size a tab asks for (protected in QTabBar): reached through a pointer to the member.
struct TReiterZugang : QTabBar
{
    static QSize Wunsch(const QTabBar &leiste, int index)
    {
        const auto wunsch = &TReiterZugang::tabSizeHint;
        return (leiste.*wunsch)(index);
    }
};

// The style of a bar whose tabs do not fit even in the smallest font: the margin beside each
// text a third of the usual one.
class TSchmaleReiter : public QProxyStyle
{
public:
    TSchmaleReiter() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int wert = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? wert / 3 : wert;
    }
};

QStyle *SchmaleReiter()
{
    static TSchmaleReiter *stil = [] {
        auto *s = new TSchmaleReiter;
        s->setParent(qApp);
        return s;
    }();
    return stil;
}

class TReiterEinpasser : public QObject
{
public:
    TReiterEinpasser(QTabBar *leiste, bool behaelterbreit)
        : QObject(leiste), leiste_(leiste), grund_(leiste->font()), behaelterbreit_(behaelterbreit),
          pfeile_(leiste->usesScrollButtons()), luecken_(dynamic_cast<TLueckenreiter *>(leiste) != nullptr),
          grundbild_(leiste->iconSize().height()),
          stil_(leiste->testAttribute(Qt::WA_SetStyle) ? leiste->style() : nullptr)
    {
    }

    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (objekt != leiste_) {
            // The container grew or shrank: the bar along its top edge follows.
            if (e->type() == QEvent::Resize && leiste_ && behaelterbreit_)
                leiste_->resize(leiste_->parentWidget()->width(), leiste_->height());
            return false;
        }
        switch (e->type()) {
        case QEvent::FontChange:
            // A font given from outside (the interface scale) is the new base; when it scaled
            // the smaller font set here, the base scales by the same factor.
            if (!eigene_)
                UebernimmSchrift();
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::LayoutRequest:
            Passe();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void UebernimmSchrift()
    {
        // The bar's font stays smaller than the base by the same factor until the next fit,
        // also through several font changes in a row (a build at the design scale between two
        // scale switches).
        const QFont neu = leiste_->font();
        const double faktor = verhaeltnis_;
        grund_ = neu;
        if (faktor > 1.0) {
            if (neu.pointSizeF() > 0)
                grund_.setPointSizeF(neu.pointSizeF() * faktor);
            else
                grund_.setPixelSize(int(std::lround(neu.pixelSize() * faktor)));
        }
    }

    // The width the tabs have: the bar's own, or for the bar of a page control all of the
    // control's width (the control makes its bar only as wide as the bar asks, so the bar's
    // width would shrink with every smaller font).
    int Platz() const
    {
        if (const auto *seiten = qobject_cast<const QTabWidget *>(leiste_->parentWidget()))
            return seiten->width() - leiste_->x();
        return leiste_->width();
    }

    void Passe()
    {
        if (!leiste_)
            return;
        // A bar without tabs shows no text: it keeps its base font, whatever tabs it had.
        if (leiste_->count() == 0) {
            verhaeltnis_ = 1.0;
            if (leiste_->font() != grund_) {
                eigene_ = true;
                leiste_->setFont(grund_);
                eigene_ = false;
            }
            return;
        }
        if (Platz() <= 0)
            return;
        const int breite = Platz();
        // Narrow margins hold for the font and texts they were chosen for, and for no more room
        // than they were chosen in: once the font or a text changes or the bar has more room (a
        // scale switch, a language) the tabs are fitted with their own margins first, as on a
        // bar that never lacked room. (Less room never gives the margins back: a bar that a
        // layout sizes by its tabs gets less with the narrow ones.)
        if (leiste_->style() == SchmaleReiter() && (Lage() != schmalFuer_ || breite > schmalBreite_))
            leiste_->setStyle(stil_);
        // A tab is the part that goes with its font (its text, or all of a blank slot) and a
        // rest that does not (frame, padding, its picture at its own size). The rest is what the
        // tab asks for now beyond the part in the font it has now, so the fit depends on the
        // room, the base font and the texts alone. (A rest that kept a part going with the font,
        // the blank slots', came out smaller after a smaller font was set: the next fit took the
        // larger font again, and so on without end.)
        std::vector<int> texte, raender;
        for (int i = 0; i < leiste_->count(); ++i) {
            if (!leiste_->isTabVisible(i))
                continue;
            const int bild = leiste_->tabIcon(i).isNull() ? 0 : leiste_->iconSize().width();
            const int eigenesBild = leiste_->tabIcon(i).isNull() ? 0 : grundbild_;
            texte.push_back(Schriftteil(grund_, i));
            const int rest =
                TReiterZugang::Wunsch(*leiste_, i).width() - Schriftteil(leiste_->font(), i) - bild;
            raender.push_back(std::max(0, rest) + eigenesBild);
        }
        // Fonts given in pixels shrink by whole pixels, fonts given in points by half points.
        const bool pixel = grund_.pointSizeF() <= 0;
        const double stufe = pixel ? 1.0 : 0.5;
        const double groesse = pixel ? grund_.pixelSize() : grund_.pointSizeF();
        double ziel = PassendeReitergroesse(groesse, texte.data(), raender.data(), int(texte.size()), breite,
                                            stufe);
        // Text widths do not scale quite in proportion: measured at the size found, one step
        // smaller while the tabs would still stick out.
        const auto mitGroesse = [&](double g) {
            QFont f = grund_;
            if (pixel)
                f.setPixelSize(int(g));
            else
                f.setPointSizeF(g);
            return f;
        };
        const auto passt = [&](double g) {
            const QFont f = mitGroesse(g);
            int summe = 0;
            int i = 0;
            for (int k = 0; k < leiste_->count(); ++k)
                if (leiste_->isTabVisible(k))
                    summe += Schriftteil(f, k) + raender[std::size_t(i++)];
            return summe <= breite;
        };
        const double kleinste = std::min(groesse, pixel ? 8.0 : 6.0);
        while (ziel < groesse && ziel - stufe >= kleinste && !passt(ziel))
            ziel -= stufe;
        // Too wide even at the smallest size: first the tabs take narrower margins, and only
        // where that is not enough either the arrows bring every tab within reach.
        if (!passt(ziel) && leiste_->style() != SchmaleReiter()) {
            schmalFuer_ = Lage();
            schmalBreite_ = breite;
            leiste_->setStyle(SchmaleReiter());
            Passe();
            return;
        }
        // The texts also keep within the bar's height: a tab's text stands in the middle of
        // its tab (as tall as its text or its picture, with the style's margin), an unselected
        // one lower by the style's shift.
        const QStyle *stil = leiste_->style();
        const int versatz = stil->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, leiste_);
        // The pictures are fitted from their own size each time, so that a bar that has room
        // again (a scale switch) shows them as large as a bar that never lacked it.
        int bild = 0, hoehenrand = 0;
        for (int i = 0; i < leiste_->count(); ++i)
            if (leiste_->isTabVisible(i) && !leiste_->tabIcon(i).isNull())
                bild = grundbild_;
        for (int i = 0; i < leiste_->count(); ++i)
            if (leiste_->isTabVisible(i)) {
                const int schrift = QFontMetrics(leiste_->font()).height();
                const int eigenesBild = leiste_->tabIcon(i).isNull() ? 0 : leiste_->iconSize().height();
                hoehenrand = TReiterZugang::Wunsch(*leiste_, i).height() - std::max(schrift, eigenesBild);
                break;
            }
        const auto schrifthoehe = [&](double g) { return QFontMetrics(mitGroesse(g)).height(); };
        const auto passtHoch = [&](double g, int b) {
            const int schrift = schrifthoehe(g);
            return (std::max(schrift, b) + hoehenrand + schrift) / 2 + versatz <= leiste_->height();
        };
        // A picture may shrink to the text's height.
        while (ziel - stufe >= kleinste && !passtHoch(ziel, std::min(bild, schrifthoehe(ziel))))
            ziel -= stufe;
        int neuesBild = bild;
        while (neuesBild > schrifthoehe(ziel) && !passtHoch(ziel, neuesBild))
            --neuesBild;
        // Without a picture shown the bar keeps its pictures' own size.
        const int bildhoehe = bild > 0 ? neuesBild : grundbild_;
        if (bildhoehe != leiste_->iconSize().height())
            leiste_->setIconSize(QSize(bildhoehe, bildhoehe));
        const bool pfeile = pfeile_ || !passt(ziel);
        if (leiste_->usesScrollButtons() != pfeile)
            leiste_->setUsesScrollButtons(pfeile);
        verhaeltnis_ = ziel < groesse && ziel > 0 ? groesse / ziel : 1.0;
        const double jetzt = pixel ? leiste_->font().pixelSize() : leiste_->font().pointSizeF();
        if (std::abs(ziel - jetzt) < 0.01)
            return;
        const QFont schrift = mitGroesse(ziel);
        eigene_ = true;
        leiste_->setFont(schrift);
        eigene_ = false;
    }

    // The part of tab `index`'s width that goes with the font `f`: its text, measured as the bar
    // measures it, or all of a blank slot of a TLueckenreiter (as wide as its font is high).
    int Schriftteil(const QFont &f, int index) const
    {
        const QFontMetrics masse(f);
        if (luecken_ && Leer(*leiste_, index))
            return Lueckenbreite(masse);
        return masse.size(Qt::TextShowMnemonic, leiste_->tabText(index)).width();
    }

    // What the fit depends on besides the room: the base font and the texts of the tabs shown.
    QString Lage() const
    {
        QString lage = grund_.toString();
        for (int i = 0; i < leiste_->count(); ++i)
            if (leiste_->isTabVisible(i))
                lage += QLatin1Char('|') + leiste_->tabText(i);
        return lage;
    }

    QPointer<QTabBar> leiste_;
    QFont grund_;
    bool behaelterbreit_;
    bool pfeile_; // the bar's own choice of scroll arrows
    bool luecken_;  // a TLueckenreiter: its blank slots are as wide as its font is high
    int grundbild_; // the height of the tabs' pictures before any fit
    bool eigene_ = false;
    double verhaeltnis_ = 1.0; // the base's size over the size set here
    QPointer<QStyle> stil_;    // the bar's own style (none: the application's)
    QString schmalFuer_;       // the font and texts the narrow margins were chosen for
    int schmalBreite_ = 0;     // and the room
};

} // namespace

double PassendeReitergroesse(double groesse, const int *textbreiten, const int *raender, int anzahl, int breite,
                             double stufe)
{
    int rand = 0, text = 0;
    for (int i = 0; i < anzahl; ++i) {
        rand += raender[i];
        text += textbreiten[i];
    }
    if (text <= 0 || rand + text <= breite)
        return groesse;
    // Text widths scale with the font size; steps of `stufe` down to the smallest size.
    const double platz = double(breite - rand) / text * groesse;
    const double passend = std::floor(platz / stufe) * stufe;
    const double kleinste = stufe >= 1.0 ? kKleinsteGroesse * 4.0 / 3.0 : kKleinsteGroesse;
    return std::clamp(passend, std::min(groesse, kleinste), groesse);
}

void LassReiterPassen(QTabBar *leiste, bool behaelterbreit)
{
    if (!leiste || leiste->property("reiterEinpasser").toBool())
        return;
    leiste->setProperty("reiterEinpasser", true);
    leiste->setElideMode(Qt::ElideNone);
    auto *einpasser = new TReiterEinpasser(leiste, behaelterbreit);
    leiste->installEventFilter(einpasser);
    if (behaelterbreit && leiste->parentWidget())
        leiste->parentWidget()->installEventFilter(einpasser);
}

QSize TLueckenreiter::tabSizeHint(int index) const
{
    QSize groesse = QTabBar::tabSizeHint(index);
    if (Leer(*this, index))
        groesse.setWidth(std::min(groesse.width(), Lueckenbreite(fontMetrics())));
    return groesse;
}

QSize TLueckenreiter::minimumTabSizeHint(int index) const
{
    QSize groesse = QTabBar::minimumTabSizeHint(index);
    if (Leer(*this, index))
        groesse.setWidth(std::min(groesse.width(), Lueckenbreite(fontMetrics())));
    return groesse;
}
