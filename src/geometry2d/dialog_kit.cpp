/*
 * Shared helpers for the geometry dialogs: they set up controls, convert between records and Qt
 * objects, and route keys and tooltips. Their state sits on the Qt objects: row number and hint
 * switch are dynamic properties, and one event filter per dialog carries the hint flag and the key
 * callback. Text from an edit passes through separator replacement, then a reading test that picks
 * the background colour, and goes back to the caller for storing. Program writes to edits, tab
 * bars and buttons block that object's signals, so callers update dependent parts themselves.
 */
#include "geometry2d/dialog_kit.h"
#include "platform/focus_rules.h"

#include "platform/control_lookup.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/object_dialog_rows.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "platform/glyphs.h"
#include "windows/toggle_glyph.h"
#include "shell/control_texts.h"
#include "windows/graph_window.h"
#include "windows/row_colour_choice.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontDialog>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <iterator>

namespace {

// The property holds the switch negated: a dialog on which it was never set reads as false and so
// has its hints on.
constexpr char kHinweiseAus[] = "DialoghinweiseAus";

// One filter per dialog: the hints of its controls and, when set, the key preview. It
// watches the dialog and every control in it, and each control added later.
class TDialogfilter : public QObject
{
public:
    explicit TDialogfilter(QWidget *dialog) : QObject(dialog), dialog_(dialog)
    {
        Beobachte(dialog);
    }

    // The search uses dynamic_cast because the class has no Q_OBJECT macro for qobject_cast to go
    // by. Creating a filter only when none is found lets hints and key preview share one, in
    // whichever order they are set up.
    static TDialogfilter *Von(QWidget *dialog)
    {
        for (QObject *kind : dialog->children())
            if (auto *f = dynamic_cast<TDialogfilter *>(kind))
                return f;
        return new TDialogfilter(dialog);
    }

    bool hinweise = false;
    std::function<bool(QKeyEvent *)> taste;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::ChildAdded:
            if (auto *kind = qobject_cast<QWidget *>(static_cast<QChildEvent *>(ereignis)->child()))
                Beobachte(kind);
            break;
        case QEvent::ToolTip:
            if (hinweise)
                return ZeigeHinweis(objekt, static_cast<QHelpEvent *>(ereignis));
            break;
        case QEvent::KeyPress:
            if (taste && taste(static_cast<QKeyEvent *>(ereignis)))
                return true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Covers w and its descendants at any depth, so a container added with its contents is hooked
    // up completely. On a repeated visit Qt moves the installed filter to the front instead of
    // calling it twice.
    void Beobachte(QWidget *w)
    {
        w->installEventFilter(this);
        for (QWidget *kind : w->findChildren<QWidget *>())
            kind->installEventFilter(this);
    }

    // True ends the tooltip event here, both after showing a hint and while hints are off. With no
    // hint text the result is false, and Qt offers the event to the control and then to its
    // parents, whose own hints can still appear.
    bool ZeigeHinweis(QObject *objekt, QHelpEvent *hilfe)
    {
        if (!dialog_ || dialog_->property(kHinweiseAus).toBool())
            return true; // this dialog's hints are off
        auto *w = qobject_cast<QWidget *>(objekt);
        const QString hinweis = GibHinweisText(objekt);
        if (!w || hinweis.isEmpty())
            return false;
        QToolTip::showText(hilfe->globalPos(), HinweisAlsTooltip(hinweis), w);
        return true;
    }

    QPointer<QWidget> dialog_;
};

} // namespace

// With the comma as own separator, 1.5.2 becomes 1,5,2 under Alle and 1,5.2 under Erstes. If the
// own separator is anything but a comma, the comma is the foreign one.
QString ErsetzeFremdenTrenner(const QString &text, TTrennerErsatz wie)
{
    const QChar eigen = DecimalSeparator();
    const QChar fremd = eigen == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString ergebnis = text;
    if (wie == TTrennerErsatz::Alle) {
        ergebnis.replace(fremd, eigen);
    } else if (const qsizetype i = ergebnis.indexOf(fremd); i >= 0) {
        ergebnis[i] = eigen;
    }
    return ergebnis;
}

bool KoordinateLesbar(const QString &text, bool logAchse)
{
    const std::optional<double> wert = LiesZahl(text);
    if (!wert)
        return false;
    return !(logAchse && LogPruefungAktiv() && *wert <= 0);
}

void FaerbeKoordinate(QLineEdit *edit, bool lesbar)
{
    SetzeHintergrund(edit, lesbar ? kKoordinateLesbar : kKoordinateUnlesbar);
}

QString NimmKoordinateAn(QLineEdit *edit, TTrennerErsatz wie, bool logAchse)
{
    const QString text = ErsetzeFremdenTrenner(edit->text(), wie);
    // Writing only on a difference leaves the caret where the user is typing; it jumps to the end
    // only when a separator was exchanged.
    if (text != edit->text()) {
        SchreibeEdit(edit, text);
        edit->end(false);
    }
    FaerbeKoordinate(edit, KoordinateLesbar(text, logAchse));
    return text;
}

QString NimmZahlAn(QLineEdit *edit)
{
    const QString text = ErsetzeFremdenTrenner(edit->text(), TTrennerErsatz::Alle);
    if (text != edit->text()) {
        SchreibeEdit(edit, text);
        edit->end(false);
    }
    FaerbeKoordinate(edit, TextToFloat(text).has_value());
    return text;
}

// Stepping back is done as n - 1 steps forward, which keeps the sum from going negative: with 4
// tabs, Up on tab 0 gives (0 + 3) % 4 = 3. An empty bar returns before the modulo could divide by
// zero.
bool BlaettereReiter(QTabBar *reiter, int taste)
{
    const int n = reiter->count();
    int schritt = 0;
    if (taste == Qt::Key_PageUp || taste == Qt::Key_Up)
        schritt = n - 1;
    else if (taste == Qt::Key_PageDown || taste == Qt::Key_Down)
        schritt = 1;
    if (schritt == 0 || n == 0)
        return false;
    // With currentChanged blocked, nothing connected to the bar learns of the new tab; the caller
    // has to show the page.
    const QSignalBlocker stumm(reiter);
    reiter->setCurrentIndex((reiter->currentIndex() + schritt) % n);
    return true;
}

void SchliesseGeometriedialog(QDialog *dialog)
{
    if (Graphik)
        FokussiereSicher(GibElement<QWidget>(Graphik, QStringLiteral("CursorBar")));
    dialog->close();
}

// The early return does more than save work: setText would drop the selection and the undo history
// and move the caret even for an equal text.
void SchreibeEdit(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    const QSignalBlocker stumm(edit);
    edit->setText(text);
}

int ZeileVon(const QObject *element)
{
    return element ? element->property("tag").toInt() : 0;
}

void SetzeZeile(QObject *element, int zeile)
{
    element->setProperty("tag", zeile);
}

QButtonGroup *ErzeugeKnopfgruppe(QObject *eltern, std::initializer_list<QAbstractButton *> knoepfe,
                                 bool alleHoch)
{
    auto *gruppe = new QButtonGroup(eltern);
    gruppe->setExclusive(!alleHoch);
    int id = 0;
    for (QAbstractButton *k : knoepfe) {
        k->setCheckable(true);
        gruppe->addButton(k, id++);
    }
    if (alleHoch) {
        // Not exclusive for Qt, so that the pressed button can be raised; a press raises
        // the others.
        QObject::connect(gruppe, &QButtonGroup::idToggled, gruppe, [gruppe](int gedrueckt, bool an) {
            if (!an)
                return;
            for (QAbstractButton *k : gruppe->buttons())
                if (gruppe->id(k) != gedrueckt && k->isChecked()) {
                    // Keeps the raised button's own toggled signal silent, so slots connected to
                    // it do not run for this change.
                    const QSignalBlocker stumm(k);
                    k->setChecked(false);
                }
        });
    }
    return gruppe;
}

// An exclusive group refuses to uncheck its pressed button, so exclusivity is suspended for the
// loop and restored afterwards. Otherwise an id outside the group would leave the old button down.
void DrueckeKnopf(QButtonGroup *gruppe, int id)
{
    const bool exklusiv = gruppe->exclusive();
    gruppe->setExclusive(false); // lets every button go up
    for (QAbstractButton *k : gruppe->buttons()) {
        const QSignalBlocker stumm(k);
        k->setChecked(gruppe->id(k) == id);
    }
    gruppe->setExclusive(exklusiv);
}

// GroessenIndex and GroesseVonIndex depend on this item order: the placeholder first, then
// kSchriftgroessen in sequence.
void RichteGroessenlisteEin(QComboBox *liste)
{
    liste->clear();
    liste->addItem(QStringLiteral("**p"));
    for (int groesse : kSchriftgroessen)
        liste->addItem(QString(groesse < 10 ? QStringLiteral("  ") : QString()) + QString::number(groesse)
                       + QLatin1Char('p'));
}

// The placeholder shifts the items by one: 12 stands at array place 4 and gives item 5, while 13
// is not listed and gives 0.
int GroessenIndex(int groesse)
{
    for (std::size_t i = 0; i < kSchriftgroessen.size(); ++i)
        if (kSchriftgroessen[i] == groesse)
            return int(i) + 1;
    return 0;
}

std::optional<int> GroesseVonIndex(int index)
{
    if (index < 1 || index > int(kSchriftgroessen.size()))
        return std::nullopt;
    return kSchriftgroessen[std::size_t(index - 1)];
}

int GroesserePunktgroesse(int groesse)
{
    return groesse + 2;
}

// 8 gives 6 and 7 gives 5, while 6 and smaller sizes come back unchanged, so a positive size stays
// positive.
int KleinerePunktgroesse(int groesse)
{
    return groesse > 6 ? groesse - 2 : groesse;
}

QFont SchriftAlsQFont(const TSchrift &schrift)
{
    QFont font(schrift.name);
    if (schrift.size > 0)
        font.setPointSize(schrift.size);
    font.setBold(schrift.style & fsBold);
    font.setItalic(schrift.style & fsItalic);
    font.setUnderline(schrift.style & fsUnderline);
    font.setStrikeOut(schrift.style & fsStrikeOut);
    return font;
}

TSchrift SchriftAusQFont(const QFont &font, TColor farbe)
{
    TSchrift s;
    s.name = font.family();
    s.color = farbe;
    // pointSize is -1 for a font whose size was set in pixels; the record then gets 10 instead.
    s.size = font.pointSize() > 0 ? font.pointSize() : 10;
    s.style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0)
              | (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
    return s;
}

std::function<std::optional<TSchrift>(QWidget *, const TSchrift &)> WaehleSchrift =
    [](QWidget *eltern, const TSchrift &vorgabe) -> std::optional<TSchrift> {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, SchriftAlsQFont(vorgabe), eltern);
    if (!ok)
        return std::nullopt;
    return SchriftAusQFont(font, vorgabe.color);
};

std::optional<TColor> WaehleObjektfarbe(QWidget *eltern, TColor vorgabe)
{
    return WaehleZeilenfarbe ? WaehleZeilenfarbe(eltern, vorgabe) : std::nullopt;
}

// Call it before the dialog is shown: setWindowFlags hides a visible window and replaces all
// earlier flags. Mouse tracking is switched on for the dialog alone; Qt does not pass it on to
// child controls.
void RichteWerkzeugfensterEin(QDialog *dialog, int breite, int hoehe)
{
    dialog->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    dialog->setFixedSize(breite, hoehe);
    dialog->setMouseTracking(true);
}

namespace {

// The four circle-line samples are samples 1, 2, 3 and 5 of the nine.
class TKreislinienDelegate : public QStyledItemDelegate
{
public:
    // The list owns the delegate. The colour is a callback asked at each paint, so a change shows
    // at the next repaint.
    TKreislinienDelegate(QComboBox *liste, std::function<TColor()> farbe)
        : QStyledItemDelegate(liste), farbe_(std::move(farbe))
    {
    }
    // The base class is not called, so the item text is not drawn. Row 3 maps to sample 4,
    // skipping 3.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        constexpr int kMuster[] = {0, 1, 2, 4};
        if (index.row() < 0 || index.row() > 3)
            return;
        ZeichneLinienstilEintrag(*p, option.rect, kMuster[index.row()], farbe_ ? farbe_() : clBlack);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 14);
    }

private:
    std::function<TColor()> farbe_;
};

} // namespace

void RichteLinienstilListeEin(QComboBox *liste, int anzahl, std::function<TColor()> farbe)
{
    if (anzahl == 9) {
        RichteLinienstillisteEin(liste, std::move(farbe));
        return;
    }
    for (int i = 1; i <= anzahl; ++i)
        liste->addItem(QString::number(i) + QLatin1Char('.'));
    liste->setItemDelegate(new TKreislinienDelegate(liste, std::move(farbe)));
}

void RichteDialoghinweiseEin(QWidget *dialog)
{
    TDialogfilter::Von(dialog)->hinweise = true;
}

void SetzeDialoghinweise(QWidget *dialog, bool an)
{
    dialog->setProperty(kHinweiseAus, !an);
    if (!an)
        QToolTip::hideText();
}

bool DialoghinweiseAn(const QWidget *dialog)
{
    return !dialog->property(kHinweiseAus).toBool();
}

// Only the first bar separates: A|b|c becomes a bold A over the line b c, and A| gives the bold
// title alone. Title and text are escaped; a hint without a bar is returned untouched.
QString HinweisAlsTooltip(const QString &hinweis)
{
    const qsizetype strich = hinweis.indexOf(QLatin1Char('|'));
    if (strich < 0)
        return hinweis;
    const QString titel = hinweis.left(strich);
    QString text = hinweis.mid(strich + 1);
    text.replace(QLatin1Char('|'), QLatin1Char(' ')); // a third part reads on in the text
    if (text.isEmpty())
        return QStringLiteral("<b>%1</b>").arg(titel.toHtmlEscaped());
    // The two-argument form of arg fills both places in one pass, so a %2 inside the title is not
    // taken for a place.
    return QStringLiteral("<b>%1</b><br>%2").arg(titel.toHtmlEscaped(), text.toHtmlEscaped());
}

void RichteTastenvorschauEin(QWidget *dialog, std::function<bool(QKeyEvent *)> taste)
{
    TDialogfilter::Von(dialog)->taste = std::move(taste);
}

// Null is accepted. Until the dialog is shown isVisible is false, so a call during its
// construction does nothing.
void FokussiereAmEnde(QLineEdit *edit)
{
    if (!edit || !edit->isVisible() || !edit->isEnabled())
        return;
    edit->setFocus();
    edit->end(false);
}

// The glyph file of a dialog picture.
QString Glyphendatei(TGlyphe glyphe)
{
    // The file names in the order of TGlyphe.
    static const char *const kDateien[] = {
        "marker_cross", "marker_ring", "marker_dot",  "marker_square",
        "calculator",   "colour_wheel", "letters_small_large", "undo_arrow",
        "check_mark",   "red_cross", "slanted_stroke", "double_arrow",
        "arrow_left",   "arrow_up",     "arrow_down",  "arrow_right",
    };
    // Stops the build when table and enum differ in length. It relies on PfeilRechts being the
    // last enumerator and cannot notice a swapped order.
    static_assert(std::size(kDateien) == size_t(TGlyphe::PfeilRechts) + 1);
    return QLatin1String(kDateien[size_t(glyphe)]);
}

QIcon GlyphenIcon(TGlyphe glyphe)
{
    return GibGlyphe(Glyphendatei(glyphe));
}

QIcon SchalterIcon(TGlyphe hoch, TGlyphe runter)
{
    return GibSchalterglyphe(Glyphendatei(hoch), Glyphendatei(runter));
}

void SetzeNamensschrift(QLineEdit *edit, const TSchrift &schrift)
{
    QFont font = edit->font();
    font.setFamily(schrift.name);
    font.setBold(schrift.style & fsBold);
    font.setItalic(schrift.style & fsItalic);
    font.setUnderline(schrift.style & fsUnderline);
    font.setStrikeOut(schrift.style & fsStrikeOut);
    edit->setFont(font);
}

QToolButton *NeuerGlyphenknopf(QWidget *eltern, const QString &name, const QRect &platz, const QString &text)
{
    auto *k = NeuesElement<QToolButton>(eltern, name, platz, text);
    k->setIconSize(QSize(16, 16));
    return k;
}

QToolButton *NeuerZeilenknopf(QWidget *eltern, const QString &name, const QRect &platz, int zeile)
{
    auto *k = NeuerGlyphenknopf(eltern, name, platz);
    k->setAutoRaise(false);
    SetzeZeile(k, zeile);
    return k;
}

QToolButton *NeuerSchalter(QWidget *eltern, const QString &name, const QRect &platz, TGlyphe hoch, TGlyphe runter)
{
    auto *k = NeuesElement<QToolButton>(eltern, name, platz);
    k->setCheckable(true);
    k->setIcon(SchalterIcon(hoch, runter));
    return k;
}

QToolButton *NeuerGlyphenschalter(QWidget *eltern, const QString &name, const QRect &platz, TGlyphe hoch,
                                  TGlyphe runter)
{
    auto *k = NeuerSchalter(eltern, name, platz, hoch, runter);
    k->setIconSize(QSize(16, 16));
    return k;
}

void SetzeGroessenpfeile(QAbstractButton *groesser, QAbstractButton *kleiner)
{
    SetzeGlyphe(groesser, QStringLiteral("size_larger"));
    SetzeGlyphe(kleiner, QStringLiteral("size_smaller"));
}

void SetzeMarkierungsglyphen(QAbstractButton *pfeil, QAbstractButton *strich, QAbstractButton *strahl)
{
    SetzeGlyphe(pfeil, QStringLiteral("mark_arrow"));
    SetzeGlyphe(strich, QStringLiteral("mark_bar"));
    SetzeGlyphe(strahl, QStringLiteral("mark_ray"));
}

void ZeigeFuellfarbe(QAbstractButton *knopf, TColor farbe)
{
    QPalette p = knopf->palette();
    p.setColor(QPalette::Button, ColorToQColor(farbe));
    knopf->setPalette(p);
    knopf->setAutoFillBackground(true);
}

// Pages count from 0, rows from 1, and seiten must be at least 1 because it is the divisor. With 3
// pages of 4 rows, Down in row 4 of page 2 calls blaettere(0, 1), and Up in row 1 of page 0 calls
// blaettere(2, 4).
bool BehandleBlaettertaste(int taste, int seite, int seiten, int zeilen, int zeile,
                           const std::function<void(int seite, int zeile)> &blaettere,
                           const std::function<void(int zeile)> &fokus)
{
    const int naechste = (seite + 1) % seiten, vorige = (seite + seiten - 1) % seiten;
    switch (taste) {
    case Qt::Key_PageDown:
        blaettere(naechste, 1);
        return true;
    case Qt::Key_PageUp:
        blaettere(vorige, 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool hoch = taste == Qt::Key_Up;
        if (zeile == (hoch ? 1 : zeilen))
            blaettere(hoch ? vorige : naechste, hoch ? zeilen : 1);
        else if (zeile >= 1 && zeile <= zeilen)
            fokus(hoch ? zeile - 1 : zeile + 1);
        // Also reached with the focus in no row: the key is then consumed although nothing moves.
        return true;
    }
    default:
        return false;
    }
}
