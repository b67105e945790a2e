/*
 * Builds the floating colour window by hand and ties its controls to the main window's by object
 * name. Clicks on radio buttons, swatches and presets call the panel's routines and then
 * `updaten`, which reads the result back. Sliders take a different path: a slider writes its edit,
 * the edit's change is checked, and accepted text goes on to the main window's edit of that name.
 * Handlers return early while `updatemode` is set, because `updaten` changes the same controls
 * they listen to. The free functions at the end open, refresh and caption the one window held in
 * `Form37`.
 */
#include "fractals/fractal_colour_window.h"

#include "platform/pending_messages.h"
#include "fractals/fractal_colour_panel.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_panels.h"
#include "platform/colors.h"
#include "platform/control_kit.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

TForm37 *Form37 = nullptr;

namespace {

// Edit backgrounds: kGruen for an accepted entry, kRosa for a rejected one.
constexpr TColor kGruen = 13172710, kRosa = 13166335;

void Faerbe(QWidget *w, TColor farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ColorToQColor(farbe));
    w->setPalette(p);
}

// The order is the tag order: entry i belongs to tag i + 1 of Shape1MouseDown and to position i of
// `flecken` in the constructor.
const char *const kFlecken[] = {"Shape1", "Shape3", "Shape4", "Shape5", "Shape14", "Shape15", "Shape18"};
// Indexed by tag - 1, so the order is one, two, four colours and not that of the names: tag 2 is
// RadioButton3.
const char *const kAnzahl[] = {"RadioButton1", "RadioButton3", "RadioButton2"};
// Controls whose visibility follows the main window. Each name must also exist in this window,
// since `updaten` uses the element found here without a check.
const char *const kSichtbar[] = {"Shape1", "Shape3", "Shape4", "Shape5", "Shape14", "Shape15", "Shape18",
                                 "TrackBar1", "TrackBar2", "TrackBar4", "TrackBar5", "Edit10", "Edit2",
                                 "Edit3", "Label16", "Label24", "Label17", "Label25", "EditLambda"};

// Gives a widget without a click signal a click handler. The filter belongs to the QObject passed
// as parent, so it is deleted with the widget it watches.
class TKlick : public QObject
{
public:
    TKlick(QObject *eltern, std::function<void()> tun) : QObject(eltern), tun_(std::move(tun)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            tun_();
            // The press counts as handled and does not reach the widget itself.
            return true;
        }
        return false;
    }

private:
    std::function<void()> tun_;
};

} // namespace

TForm37::TForm37(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    Form37 = this;
    setObjectName(QStringLiteral("Form37"));
    resize(354, 165);
    setWindowTitle(Sprachtext(900).isEmpty() ? QStringLiteral("Farben") : Sprachtext(900));
    TabControl2 = new QTabBar(this);
    TabControl2->setObjectName(QStringLiteral("TabControl2"));
    TabControl2->setDrawBase(false);
    TabControl2->addTab(QStringLiteral("Außenfarben"));
    TabControl2->addTab(QStringLiteral("Innenfarben"));
    TabControl2->setGeometry(0, 0, 354, 22);
    auto *gruppe = NeuesElement<QGroupBox>(this, QStringLiteral("GroupBox12"), QRect(0, 22, 354, 143), QStringLiteral(" Farboptionen "));
    const struct
    {
        const char *name, *text;
        int x, y;
    } knoepfe[] = {{"RadioButton1", "1 Farbe", 6, 18}, {"RadioButton3", "2 Farben", 6, 38}, {"RadioButton2", "4 Farben", 6, 58}};
    for (int i = 0; i < 3; ++i) {
        auto *k = NeuesElement<QRadioButton>(gruppe, QLatin1String(knoepfe[i].name), QRect(knoepfe[i].x, knoepfe[i].y, 80, 18), QString::fromUtf8(knoepfe[i].text));
        const int tag = i + 1;
        connect(k, &QRadioButton::clicked, this, [this, tag] {
            if (updatemode || (Form1 && Form1->farbwahl))
                return;
            if (auto *haupt = Fraktalelement<QRadioButton>(kAnzahl[tag - 1])) {
                // Blocked so that checking the main window's button does not set off its own
                // handlers; RadioButton1Click below does the work once.
                const QSignalBlocker sperre(haupt);
                haupt->setChecked(true);
            }
            RadioButton1Click(tag);
            updaten();
        });
    }
    // Each swatch sits in the row of its colour count: tags 1 to 4 at y 58 beside "4 Farben", 5
    // and 6 at y 38 beside "2 Farben", 7 at y 18 beside "1 Farbe".
    const QPoint flecken[] = {{90, 58}, {106, 58}, {122, 58}, {138, 58}, {90, 38}, {106, 38}, {90, 18}};
    for (int i = 0; i < 7; ++i) {
        auto *f = NeuesElement<TFormShape>(gruppe, QLatin1String(kFlecken[i]), QRect(flecken[i], QSize(14, 16)));
        f->setCursor(Qt::PointingHandCursor);
        f->setToolTip(Sprachtext(991));
        const int tag = i + 1;
        f->installEventFilter(new TKlick(f, [this, tag] {
            if (updatemode)
                return;
            Shape1MouseDown(tag);
            updaten();
        }));
    }
    // Preset tags by block, row and column: the left block holds 1 to 6, the right one 7 to 12.
    // Tag 9 is block 1, row 0, column 1, so its button lies at x = 6 + 76 + 22 = 104, y = 82.
    const int reihenfolge[2][2][3] = {{{1, 6, 2}, {4, 3, 5}}, {{7, 9, 11}, {8, 10, 12}}};
    for (int block = 0; block < 2; ++block)
        for (int zeile = 0; zeile < 2; ++zeile)
            for (int spalte = 0; spalte < 3; ++spalte) {
                const int tag = reihenfolge[block][zeile][spalte];
                auto *k = NeuesElement<QToolButton>(gruppe, QStringLiteral("Stern%1").arg(tag), QRect(6 + block * 76 + spalte * 22, 82 + zeile * 24, 20, 20));
                k->setIcon(GibSternbild(tag));
                connect(k, &QToolButton::clicked, this, [this, tag] {
                    if (updatemode)
                        return;
                    Stern1Click(tag);
                    updaten();
                });
            }
    // The slider ranges match the conversions in Schieberlos: 693 to 1174 gives 1.01 to 5.01 for
    // Edit10, and 0 to 100 gives -0.10 to 0.90 for EditLambda. The last two rows share y 66, so
    // just one of them may be shown at a time.
    const struct
    {
        const char *label, *labeltext, *schieber, *edit;
        int y, min, max;
    } zeilen[] = {{"Label16", "Dichte", "TrackBar1", "Edit2", 18, 0, 100},
                  {"Label17", "Wechsel", "TrackBar2", "Edit3", 42, 0, 100},
                  {"Label24", "Ränder", "TrackBar4", "Edit10", 66, 693, 1174},
                  {"Label25", "Grenze λ", "TrackBar5", "EditLambda", 66, 0, 100}};
    for (const auto &z : zeilen) {
        NeuesElement<QLabel>(gruppe, QLatin1String(z.label), QRect(164, z.y, 54, 18), QString::fromUtf8(z.labeltext));
        auto *s = new QSlider(Qt::Horizontal, gruppe);
        s->setObjectName(QLatin1String(z.schieber));
        // Set before the signals are connected: a minimum of 693 moves the slider from 0, and that
        // change must not count as an entry.
        s->setRange(z.min, z.max);
        s->setGeometry(218, z.y, 80, 18);
        auto *e = NeuesElement<QLineEdit>(gruppe, QLatin1String(z.edit), QRect(300, z.y - 2, 48, 22));
        // The lambdas outlive `zeilen`, but the pointers they keep lead to string literals, which
        // last as long as the program.
        const char *name = z.edit;
        connect(e, &QLineEdit::textChanged, this, [this, name] { Editaenderung(name); });
        const char *schieber = z.schieber;
        connect(s, &QSlider::sliderReleased, this, [this, schieber] { Schieberlos(schieber); });
        // Catches changes by keyboard or wheel, which have no release. During a drag the slider is
        // down, so the value is taken once, on release.
        connect(s, &QSlider::valueChanged, this, [this, s, schieber] {
            if (!s->isSliderDown())
                Schieberlos(schieber);
        });
    }
    CheckBox1 = NeuesElement<QCheckBox>(gruppe, QStringLiteral("CheckBox1"), QRect(164, 92, 70, 18), QStringLiteral("linear"));
    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        if (updatemode)
            return;
        // The names differ here: CheckBox1 of this window stands for CheckBox3 of the main window.
        if (auto *haupt = Fraktalelement<QCheckBox>("CheckBox3")) {
            const QSignalBlocker sperre(haupt);
            haupt->setChecked(CheckBox1->isChecked());
        }
        CheckBox3Click(true);
    });
    auto *rahmen = new QFrame(gruppe);
    rahmen->setObjectName(QStringLiteral("Shape2"));
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setGeometry(236, 92, 112, 20);
    GradientImage = new QLabel(gruppe);
    GradientImage->setObjectName(QStringLiteral("GradientImage"));
    GradientImage->setGeometry(rahmen->geometry().adjusted(1, 1, -1, -1)); // inside its frame from the start
    GradientImage->setToolTip(Sprachtext(963));
    auto *hilfe = new QToolButton(gruppe);
    hilfe->setObjectName(QStringLiteral("YoutubeButton"));
    hilfe->setText(Sprachtext(1131).isEmpty() ? QStringLiteral("Hilfe") : Sprachtext(1131));
    hilfe->setGeometry(164, 116, 70, 22);
    connect(hilfe, &QToolButton::clicked, this, [hilfe] {
        // The help page's address is in the tooltip just for the call and is cleared afterwards,
        // so that hovering does not show it.
        hilfe->setToolTip(Sprachtext(521) + QStringLiteral("/f_far.html"));
        OeffneBitBtnHinweis(hilfe);
        hilfe->setToolTip(QString());
    });
    connect(TabControl2, &QTabBar::currentChanged, this, [this](int index) {
        if (updatemode)
            return;
        // In the main window the name belongs to a surrounding widget, and the tab bar is its
        // direct child.
        if (QWidget *rahmen = Fraktalelement("TabControl2"))
            if (auto *haupt = rahmen->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
                haupt->setCurrentIndex(index != 0 ? 1 : 0);
        // `updaten` sets this tab from GibFarbseite; if the main window had not switched sides by
        // then, the tab would jump back.
        VerarbeiteNachrichten();
        updaten();
    });
    // Hidden at first because they lie on top of the Edit10 row; from then on `updaten` follows
    // the main window's choice.
    for (const char *name : {"Label25", "TrackBar5", "EditLambda"})
        GibElement<QWidget>(this, name)->hide();
}

TForm37::~TForm37()
{
    // The free functions test Form37 for null, so it must not outlive the window.
    if (Form37 == this)
        Form37 = nullptr;
}

// Checks an edit on every change of its text, typed or written by Schieberlos. Accepted text moves
// the matching slider, if one is assigned, and is passed to the main window's edit; rejected text
// stays visible here and goes no further.
void TForm37::Editaenderung(const char *name)
{
    if (updatemode)
        return;
    auto *edit = GibElement<QLineEdit>(this, name);
    const QString n = QString::fromLatin1(name);
    QString text = edit->text();
    std::optional<double> wert;
    if (n == QLatin1String("Edit2") || n == QLatin1String("Edit3")) {
        bool ok = false;
        const int v = text.toInt(&ok);
        // 101 is accepted although the slider ends at 100: the text is passed on as 101, while the
        // slider stops at its maximum.
        if (ok && v >= 0 && v <= 101)
            wert = v;
    } else {
        const QChar trenner = DecimalSeparator();
        const QChar fremd = trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        // Accepts either decimal sign by replacing the first foreign one: with a comma as
        // separator, "1.5" becomes "1,5". The signals are blocked so that this correction does not
        // call the method again.
        if (const int i = text.indexOf(fremd); i >= 0) {
            text[i] = trenner;
            const QSignalBlocker sperre(edit);
            edit->setText(text);
            edit->setCursorPosition(int(text.size()));
        }
        // A number ending in the separator, such as "1,", is still being typed and counts as
        // invalid.
        const auto zahl = text.endsWith(trenner) ? std::nullopt : TextToFloat(text.trimmed());
        const bool raender = n == QLatin1String("Edit10");
        // The bounds lie a little outside 1.01, -0.1 and 0.9, so that rounding in the parsed
        // number does not reject these end values.
        if (zahl && (raender ? (*zahl >= 1.00999L && *zahl <= 6) : (*zahl >= -0.100001L && *zahl <= 0.900001L)))
            wert = double(*zahl);
    }
    if (!wert) {
        Faerbe(edit, kRosa);
        return;
    }
    Faerbe(edit, kGruen);
    const char *schieber = n == QLatin1String("Edit2") ? "TrackBar1" : n == QLatin1String("Edit3") ? "TrackBar2"
                           : n == QLatin1String("EditLambda") ? "TrackBar5" : nullptr;
    if (schieber) {
        auto *s = GibElement<QSlider>(this, schieber);
        // Without the block the slider would write back through Schieberlos while the user types:
        // "0,5" sets 60, and 60 would turn the text into "0,50".
        const QSignalBlocker sperre(s);
        // The inverse of the conversion in Schieberlos: 0.25 gives 35, and 35 gives 0.25 again.
        s->setValue(n == QLatin1String("EditLambda") ? int(Round(*wert * 100 + 10)) : int(*wert));
    }
    if (auto *haupt = Fraktalelement<QLineEdit>(name))
        haupt->setText(text);
}

// Writes the slider's value as text into this window's edit and leaves checking and forwarding to
// Editaenderung, which the changed text calls. The Edit10 scale is exponential: position 900 gives
// exp(3) / 10, shown with two decimals as 2.01.
void TForm37::Schieberlos(const char *name)
{
    if (updatemode)
        return;
    const int p = GibElement<QSlider>(this, name)->value();
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("TrackBar1"))
        GibElement<QLineEdit>(this, "Edit2")->setText(QString::number(p));
    else if (n == QLatin1String("TrackBar2"))
        GibElement<QLineEdit>(this, "Edit3")->setText(QString::number(p));
    else if (n == QLatin1String("TrackBar4"))
        GibElement<QLineEdit>(this, "Edit10")->setText(FloatToTextFixed(std::exp(p / 300.0) / 10, 15, 2));
    else
        GibElement<QLineEdit>(this, "EditLambda")->setText(FloatToTextFixed((p - 10) / 100.0, 15, 2));
}

void TForm37::updaten()
{
    // Clears the flag on every way out of `updaten`. It sets false rather than the earlier value,
    // so a nested call would lift the outer lock too soon.
    struct TSperre
    {
        bool &flag;
        explicit TSperre(bool &f) : flag(f) { flag = true; }
        ~TSperre() { flag = false; }
    } sperre(updatemode);
    TabControl2->setCurrentIndex(GibFarbseite());
    for (const char *name : kFlecken)
        if (auto *haupt = Fraktalelement<TFormShape>(name))
            GibElement<TFormShape>(this, name)->setzePinsel(haupt->pinsel());
    for (const char *name : {"TrackBar1", "TrackBar2", "TrackBar4", "TrackBar5"})
        if (auto *haupt = Fraktalelement<QSlider>(name))
            GibElement<QSlider>(this, name)->setValue(haupt->value());
    for (const char *name : {"Edit10", "Edit2", "Edit3", "EditLambda"})
        if (auto *haupt = Fraktalelement<QLineEdit>(name))
            GibElement<QLineEdit>(this, name)->setText(haupt->text());
    // isHidden asks whether the control itself was hidden. isVisible would also be false when just
    // a parent is hidden, and would then empty this window.
    for (const char *name : kSichtbar)
        if (QWidget *haupt = Fraktalelement(name))
            GibElement<QWidget>(this, name)->setVisible(!haupt->isHidden());
    // Checking one button is enough, as the radio buttons of a group box uncheck each other.
    for (const char *name : kAnzahl)
        if (auto *haupt = Fraktalelement<QRadioButton>(name); haupt && haupt->isChecked())
            GibElement<QRadioButton>(this, name)->setChecked(true);
    if (auto *haupt = Fraktalelement<QCheckBox>("CheckBox3"))
        CheckBox1->setChecked(haupt->isChecked());
}

void TForm37::GradientZeichnen()
{
    QWidget *rahmen = GibElement<QWidget>(this, "Shape2");
    GradientImage->setGeometry(rahmen->geometry().adjusted(1, 1, -1, -1));
    // The main window's bar shows the same gradient; it is drawn for the side of this window.
    if (auto *haupt = Fraktalelement<QLabel>("GradientImage"); haupt && !haupt->pixmap().isNull())
        GradientImage->setPixmap(haupt->pixmap().scaled(GradientImage->size()));
}

// The constructor enters the window in Form37; without a parent, Qt does not delete it on its own.
QWidget *ErzeugeForm37() { return new TForm37; }

void AktualisiereFarbfenster()
{
    // A hidden window is not refreshed; GBoxClick brings it up to date when it opens.
    if (Form37 && Form37->isVisible()) {
        Form37->updaten();
        Form37->GradientZeichnen();
    }
}

void ZeichneFarbfensterVerlauf()
{
    if (Form37)
        Form37->GradientZeichnen();
}

void GBoxClick()
{
    if (!Graphik)
        return;
    // In mouse mode 2 the window is neither opened nor closed; a message appears instead.
    if (GibMausmodus() == 2) {
        ZeigeInfo(Sprachtext(757), Sprachtext(861) + QStringLiteral(": \n\r") + Sprachtext(862));
        return;
    }
    if (!Form37)
        return;
    if (Form37->isVisible()) {
        Form37->close();
        return;
    }
    // Placed below Panel6 at the first opening only; later it reappears where the user left it.
    if (!Graphik->form37gestartet)
        if (QWidget *panel = GibElement<QWidget>(Graphik, "Panel6"))
            Form37->move(panel->mapToGlobal(QPoint(0, panel->height())));
    Form37->show();
    Form37->updaten();
    Form37->GradientZeichnen();
    Graphik->form37gestartet = true;
    Graphik->merktipps2 = true;
}

void BeschrifteFarbfenster()
{
    // Without a loaded text 900 the captions set in the constructor stay, rather than being
    // replaced by empty ones.
    if (!Form37 || Sprachtext(900).isEmpty())
        return;
    TForm37 &f = *Form37;
    f.setWindowTitle(Sprachtext(900));
    f.TabControl2->setTabText(0, Sprachtext(897));
    f.TabControl2->setTabText(1, Sprachtext(898));
    if (auto *g = GibElement<QGroupBox>(&f, "GroupBox12"))
        g->setTitle(QLatin1Char(' ') + Sprachtext(899) + QLatin1Char(' '));
    GibElement<QRadioButton>(&f, "RadioButton1")->setText(QStringLiteral("1 ") + Sprachtext(257));
    // Text 900, the window's title, also serves as the plural after "2" and "4"; the singular
    // after "1" is text 257.
    GibElement<QRadioButton>(&f, "RadioButton3")->setText(QStringLiteral("2 ") + Sprachtext(900));
    GibElement<QRadioButton>(&f, "RadioButton2")->setText(QStringLiteral("4 ") + Sprachtext(900));
    GibElement<QLabel>(&f, "Label16")->setText(Sprachtext(901));
    GibElement<QLabel>(&f, "Label17")->setText(Sprachtext(902));
    GibElement<QLabel>(&f, "Label24")->setText(Sprachtext(903));
    GibElement<QLabel>(&f, "Label25")->setText(Sprachtext(948));
    f.CheckBox1->setText(Sprachtext(603));
    GibElement<QToolButton>(&f, "YoutubeButton")->setText(Sprachtext(1131));
}
