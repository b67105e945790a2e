#include "platform/text_fit.h"

#include "platform/text_start_rule.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVariant>

namespace {

// The property that keeps, while a smaller font is in use, how much larger the control's own
// font is: a factor, not a size, so that the own size follows a switch of the interface scale
// made meanwhile (which scales the smaller font).
constexpr char kEigenerFaktor[] = "schulmatheEigeneSchrift";
// Set on a list box whose font follows its chosen item, and on a display field whose font
// follows its text.
constexpr char kListeFolgt[] = "schulmatheListeFolgt";
// The lines of one text: every label of it holds the first one.
constexpr char kTextzeilen[] = "schulmatheTextzeilen";

// A list box the user cannot type in shows its chosen item in the field beside its arrow: the
// item's text and the room of frame, arrow and item picture.
bool Listentext(const QComboBox *combo, QString &text, int &rand)
{
    if (combo->isEditable())
        return false;
    text = combo->currentText().trimmed();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect feld = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The chosen item is drawn a pixel in from either side of the field, after its picture.
    rand = combo->width() - feld.width() + 2;
    if (!combo->itemIcon(combo->currentIndex()).isNull())
        rand += combo->iconSize().width() + 4;
    return true;
}

// A field the user cannot type in (a result shown by the program) shows its whole text: the
// text and the room of frame and margins around it.
bool Feldtext(const QLineEdit *edit, QString &text, int &rand)
{
    if (!edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal)
        return false;
    text = edit->text().trimmed();
    rand = edit->width() - GibTextfeldbreite(edit);
    return true;
}

// The caption and the room around it, for the kinds of control that show one line of text.
bool Beschriftung(const QWidget *w, QString &text, int &rand)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return Feldtext(edit, text, rand);
    if (const auto *gruppe = qobject_cast<const QGroupBox *>(w)) {
        text = gruppe->title();
        rand = 16;
        return true;
    }
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return false;
        text = label->text();
        rand = 2 * label->margin() + 2 * label->indent() * (label->indent() > 0);
        return true;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return Listentext(combo, text, rand);
    const auto *knopf = qobject_cast<const QAbstractButton *>(w);
    if (!knopf || !knopf->icon().isNull())
        return false;
    text = knopf->text();
    text.remove(QLatin1Char('&'));
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const bool radio = qobject_cast<const QRadioButton *>(w);
        rand = w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                             : QStyle::PM_IndicatorWidth, nullptr, w)
               + w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                               : QStyle::PM_CheckBoxLabelSpacing, nullptr, w)
               + 2;
    } else if (qobject_cast<const QPushButton *>(w)) {
        rand = 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2 + 4;
    } else {
        rand = 4;
    }
    return true;
}

// The width of `text` in `f` on the density of `geraet` (the screen's default when null), from
// the run's store when it has measured it already.
int Textbreite(const QFont &f, const QWidget *geraet, const QString &text)
{
    const auto messe = [&] {
        return geraet ? QFontMetrics(f, geraet).horizontalAdvance(text) : QFontMetrics(f).horizontalAdvance(text);
    };
    TBreitenspeicher *speicher = TBreitenLauf::Aktuell();
    if (!speicher)
        return messe();
    const int dichte = geraet ? geraet->logicalDpiY() : 0;
    auto schrift = std::find_if(speicher->schriften.begin(), speicher->schriften.end(),
                                [&](const TBreitenspeicher::TSchriftbreiten &s) {
                                    return s.dichte == dichte && s.schrift == f;
                                });
    if (schrift == speicher->schriften.end())
        schrift = speicher->schriften.insert(speicher->schriften.end(), {f, dichte, {}});
    const auto it = schrift->breiten.constFind(text);
    if (it != schrift->breiten.constEnd())
        return it.value();
    const int breite = messe();
    schrift->breiten.insert(text, breite);
    return breite;
}

// The width of a caption of one or more lines: its widest line, as a control draws each line
// of it on its own.
int Zeilenbreite(const QFont &f, const QWidget *geraet, const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return Textbreite(f, geraet, text);
    // A caption's lines may be parted by a line feed, a carriage return or both.
    int breite = 0;
    for (const QString &zeile : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        breite = std::max(breite, Textbreite(f, geraet, zeile));
    return breite;
}

// A size in points as a fitting keeps it: the product of a size and a factor lands on the size
// it stands for, so that a font computed twice is the same font.
double Glatt(double punkte)
{
    return std::round(punkte * 1000) / 1000;
}

// The font a fitting gives `w` for its caption `text` (`rand` the room beside it): chosen from
// the control's own one, so that a shorter caption gets it back; where the caption does not fit,
// the largest smaller one it fits in, down to the floor.
QFont PassendeSchrift(const QWidget *w, const QString &text, int rand)
{
    QFont f = GibEigeneSchrift(w);
    const double groesse = f.pointSizeF();
    // (A pixel-sized font is a deliberate choice.)
    if (groesse > 0 && !text.trimmed().isEmpty() && Zeilenbreite(f, w, text) + rand > w->width()) {
        double neu = groesse;
        while (neu - 0.5 >= kKleinsteSchrift) {
            neu -= 0.5;
            f.setPointSizeF(neu);
            if (Zeilenbreite(f, w, text) + rand <= w->width())
                break;
        }
    }
    return f;
}

// Gives `w` the font `f`, noting how much larger its own one is. The font is set only when it
// differs from the one the control has: every font set asks the parent for another layout, whose
// placing fits the caption again.
void SetzeSchrift(QWidget *w, const QFont &f)
{
    const double groesse = GibEigeneSchrift(w).pointSizeF();
    const double faktor = f.pointSizeF() > 0 && f.pointSizeF() != groesse ? groesse / f.pointSizeF() : 0;
    if (faktor > 0)
        w->setProperty(kEigenerFaktor, faktor);
    else if (w->property(kEigenerFaktor).isValid())
        w->setProperty(kEigenerFaktor, QVariant());
    if (f == w->font())
        return;
    // A group's title fitted into another font: the controls in the group keep the font they
    // show (inheriting the group's, they took the title's smaller font along, and a row of
    // examples in a group with a long title stood smaller than its neighbours).
    if (qobject_cast<QGroupBox *>(w))
        for (QWidget *kind : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!kind->isWindow() && !kind->testAttribute(Qt::WA_SetFont))
                kind->setFont(kind->font());
    w->setFont(f);
}

void PasseAn(QWidget *w)
{
    // Controls in a layout are sized by it.
    if (w->parentWidget() && w->parentWidget()->layout()
        && w->parentWidget()->layout()->indexOf(w) >= 0)
        return;
    // A list box fits its item again when another one is chosen.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->property(kListeFolgt).toBool()) {
        combo->setProperty(kListeFolgt, true);
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo] { PasseAn(combo); });
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->isReadOnly() && !edit->property(kListeFolgt).toBool()) {
        edit->setProperty(kListeFolgt, true);
        // Also a text written with the field's signals blocked (a twin copied) is fitted.
        HoereJedesSchreiben(edit, [edit](const QString &) { PasseAn(edit); });
    }
    QString text;
    int rand = 0;
    if (!Beschriftung(w, text, rand) || w->width() <= 0)
        return;
    SetzeSchrift(w, PassendeSchrift(w, text, rand));
}

// The controls of one text take the smallest font one of them needs.
void GleicheSchriften(const std::vector<QWidget *> &zeilen)
{
    double kleinste = 0;
    for (const QWidget *w : zeilen)
        if (w->font().pointSizeF() > 0 && (kleinste == 0 || w->font().pointSizeF() < kleinste))
            kleinste = w->font().pointSizeF();
    for (QWidget *w : zeilen) {
        QFont f = w->font();
        const double groesse = f.pointSizeF();
        if (groesse <= kleinste)
            continue;
        const double eigener = w->property(kEigenerFaktor).isValid() ? w->property(kEigenerFaktor).toDouble() : 1.0;
        f.setPointSizeF(kleinste);
        w->setProperty(kEigenerFaktor, eigener * groesse / kleinste);
        w->setFont(f);
    }
}

// A row of captioned controls that shares its room by what their captions need (TeileZeile).
class TBeschriftungszeile : public QObject
{
public:
    TBeschriftungszeile(QWidget *eltern, const std::vector<QWidget *> &zeile) : QObject(eltern), eltern_(eltern)
    {
        links_ = zeile.front()->x();
        rechts_ = zeile.back()->x() + zeile.back()->width();
        abstand_ = zeile.size() > 1 ? zeile[1]->x() - zeile[0]->x() - zeile[0]->width() : 0;
        schrift_ = GibEigeneSchrift(zeile.front()).pointSizeF();
        for (QWidget *w : zeile) {
            zeile_ << w;
            breiten_.push_back(w->width());
            w->installEventFilter(this);
        }
        eltern->installEventFilter(this);
        Ordne();
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::FontChange: // another scale
            if (objekt != eltern_)
                Ordne();
            break;
        case QEvent::LayoutRequest: // a caption changed (another language)
        case QEvent::Show:          // captions changed while the parent was hidden ask nothing
        case QEvent::Resize:
            if (objekt == eltern_)
                Ordne();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Ordne()
    {
        if (ordnet_)
            return;
        ordnet_ = true;
        std::vector<QWidget *> gezeigt;
        std::vector<int> eigeneBreiten;
        for (qsizetype i = 0; i < zeile_.size(); ++i)
            if (zeile_[i] && !zeile_[i]->isHidden()) {
                gezeigt.push_back(zeile_[i]);
                eigeneBreiten.push_back(breiten_[size_t(i)]);
            }
        // The row's lengths follow the interface scale, as its own fonts do.
        const double mass = schrift_ > 0 && zeile_.front() ? GibEigeneSchrift(zeile_.front()).pointSizeF() / schrift_ : 1.0;
        const auto skaliert = [mass](int laenge) { return int(std::lround(laenge * mass)); };
        const int abstand = skaliert(abstand_), links = skaliert(links_);
        const int platz = skaliert(rechts_) - links - abstand * (int(gezeigt.size()) - 1);
        // A control without a caption (an edit) keeps its own width; the others share the rest.
        std::vector<bool> fest;
        int platzFuerTexte = platz;
        for (size_t i = 0; i < gezeigt.size(); ++i) {
            QString text;
            int rand = 0;
            fest.push_back(!Beschriftung(gezeigt[i], text, rand));
            if (fest.back())
                platzFuerTexte -= skaliert(eigeneBreiten[i]);
        }
        // The room each caption needs in a font of `punkte` points (its own font: 0).
        const auto beduerfnisse = [&](double punkte, int &summe) {
            std::vector<int> bedarf;
            summe = 0;
            for (size_t i = 0; i < gezeigt.size(); ++i) {
                QString text;
                int rand = 0;
                QFont f = GibEigeneSchrift(gezeigt[i]);
                if (punkte > 0 && f.pointSizeF() > 0)
                    f.setPointSizeF(punkte);
                const bool beschriftet = !fest[i] && Beschriftung(gezeigt[i], text, rand);
                bedarf.push_back(beschriftet ? std::max(Zeilenbreite(f, gezeigt[i], text) + rand + 2, 1) : 0);
                summe += bedarf.back();
            }
            return bedarf;
        };
        // The own fonts where the captions fit so; else the largest one smaller font they fit in
        // side by side, down to the floor.
        int summe = 0;
        std::vector<int> bedarf = beduerfnisse(0, summe);
        double punkte = 0;
        const double eigen = gezeigt.empty() ? 0 : GibEigeneSchrift(gezeigt.front()).pointSizeF();
        if (summe > platzFuerTexte && eigen > 0)
            for (punkte = eigen; punkte - 0.5 >= kKleinsteSchrift;) {
                punkte -= 0.5;
                bedarf = beduerfnisse(punkte, summe);
                if (summe <= platzFuerTexte)
                    break;
            }
        // Each control by its share of the room: what it needs and as much of the rest.
        int x = links, vergeben = 0, festeBreiten = 0;
        for (size_t i = 0; i < gezeigt.size(); ++i) {
            int ende;
            if (fest[i]) {
                festeBreiten += skaliert(eigeneBreiten[i]);
                ende = x + skaliert(eigeneBreiten[i]);
            } else {
                vergeben += bedarf[i];
                ende = links + abstand * int(i) + festeBreiten
                       + int(std::lround(double(platzFuerTexte) * vergeben / std::max(summe, 1)));
            }
            gezeigt[i]->setGeometry(x, gezeigt[i]->y(), std::max(ende - x, 1), gezeigt[i]->height());
            x = ende + abstand;
        }
        for (QWidget *w : gezeigt) {
            QFont f = GibEigeneSchrift(w);
            if (punkte > 0 && f.pointSizeF() > punkte)
                f.setPointSizeF(punkte);
            SetzeSchrift(w, f);
        }
        ordnet_ = false;
    }

    QWidget *eltern_;
    QList<QPointer<QWidget>> zeile_;
    std::vector<int> breiten_; // as placed at first
    int links_ = 0, rechts_ = 0, abstand_ = 0; // as placed at first
    double schrift_ = 0;                       // the own font's size then
    bool ordnet_ = false;
};

} // namespace

void TeileZeile(const std::vector<QWidget *> &zeile)
{
    if (zeile.empty() || !zeile.front()->parentWidget())
        return;
    new TBeschriftungszeile(zeile.front()->parentWidget(), zeile);
}

int GibZeilenbreite(const QFont &f, const QWidget *geraet, const QString &text)
{
    return Zeilenbreite(f, geraet, text);
}

QFont GibEigeneSchrift(const QWidget *w)
{
    QFont f = w->font();
    const QVariant faktor = w->property(kEigenerFaktor);
    if (faktor.isValid() && f.pointSizeF() > 0)
        f.setPointSizeF(Glatt(f.pointSizeF() * faktor.toDouble()));
    return f;
}

void SetzeEigeneSchrift(QWidget *w, const QFont &f)
{
    if (!w)
        return;
    w->setProperty(kEigenerFaktor, QVariant());
    w->setFont(f);
}

void PasseSchriftAn(QWidget *w)
{
    if (w)
        PasseAn(w);
}

int GibTextfeldbreite(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect feld = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    // The text keeps two pixels from either side of the field, and its caret one more.
    return feld.width() - 2 * 2 - 1;
}

int GibBeschriftungsbreite(const QWidget *w)
{
    QString text;
    int rand = 0;
    if (!w || !Beschriftung(w, text, rand))
        return 0;
    return Zeilenbreite(w->font(), w, text) + rand;
}

void VerbreitereFuerBeschriftung(QWidget *w, int rechts)
{
    const int noetig = GibBeschriftungsbreite(w) + 2;
    if (noetig > w->width())
        w->resize(std::max(w->width(), std::min(noetig, rechts - w->x())), w->height());
}

int GibEigeneBeschriftungsbreite(const QWidget *w)
{
    QString text;
    int rand = 0;
    if (!w || !Beschriftung(w, text, rand))
        return 0;
    return Zeilenbreite(GibEigeneSchrift(w), w, text) + rand;
}

void PasseListeAn(QComboBox *liste)
{
    if (liste && liste->property(kListeFolgt).toBool())
        PasseAn(liste);
}

void VerbindeTextzeilen(std::initializer_list<QWidget *> zeilen)
{
    if (zeilen.size() == 0)
        return;
    QWidget *erste = *zeilen.begin();
    for (QWidget *w : zeilen)
        w->setProperty(kTextzeilen, QVariant::fromValue(static_cast<QObject *>(erste)));
}

namespace {

// Captions just set have asked their rows and layouts for room: they get it before their widths
// are measured, or a caption would be fitted into the room of the one before. Every posted
// event of the program is looked at for them, so the windows fitted together do it once.
void GibLayoutsPlatz()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void PasseFensterAn(QWidget *wurzel)
{
    PasseAn(wurzel);
    for (QWidget *w : wurzel->findChildren<QWidget *>())
        PasseAn(w);
    // The lines of one text take the smallest font one of them needs.
    QHash<QObject *, std::vector<QWidget *>> texte;
    for (QWidget *w : wurzel->findChildren<QWidget *>())
        if (QObject *erste = w->property(kTextzeilen).value<QObject *>())
            texte[erste].push_back(w);
    for (const std::vector<QWidget *> &zeilen : std::as_const(texte))
        GleicheSchriften(zeilen);
}

} // namespace

void PasseSchriftenAn(QWidget *wurzel)
{
    if (!wurzel)
        return;
    GibLayoutsPlatz();
    const TBreitenLauf lauf;
    PasseFensterAn(wurzel);
}

void PasseSchriftenAn(const QList<QWidget *> &wurzeln)
{
    GibLayoutsPlatz();
    const TBreitenLauf lauf;
    for (QWidget *wurzel : wurzeln)
        if (wurzel)
            PasseFensterAn(wurzel);
    // The rooms the fitted fonts ask for, as a fitting of each window alone leaves them to the
    // next window's.
    GibLayoutsPlatz();
}
