/*
 * Drives the colour controls of the fractal panel: swatches, colour count, shading, presets,
 * sliders and the gradient bar. A change is written to the global palette, the mode variables or
 * the function records, after which the controls are matched to it, the gradient is redrawn and
 * the preview recoloured. The inner and outer region share one set of controls, and GibFarbseite
 * decides which of them a click means. ErzeugeFarbpanel must run once to connect the signals. The
 * flags farbwahl and boxzeichnen keep handlers from disturbing each other.
 */
#include "fractals/fractal_colour_panel.h"

#include "platform/pending_messages.h"
#include "fractals/fractal_colour_window.h"
#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_settings.h"
#include "fractals/fractal_texts.h"
#include "document/document_globals.h"
#include "platform/colors.h"
#include "platform/control_kit.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/tool_numbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace {

// Shorthand for the typed lookup by object name. Most callers test the result, as a control may be
// absent or of another type.
template <typename T>
T *H(const char *name)
{
    return Fraktalelement<T>(name);
}

// Searches direct children only, so a tab bar nested deeper inside one of the pages is not taken
// by mistake.
QTabBar *Farbreiter()
{
    QWidget *rahmen = Fraktalelement("TabControl2");
    return rahmen ? rahmen->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The position is the palette slot within a region, and position + 1 is the tag that
// Shape1MouseDown expects. Changing the order would attach the swatches to other colours.
const char *const kFlecken[] = {"Shape1", "Shape3", "Shape4", "Shape5", "Shape14", "Shape15", "Shape18"};
// Ordered by the number of colours the button stands for, not by its name: RadioButton3 means two
// colours and RadioButton2 three.
const char *const kAnzahlknoepfe[] = {"RadioButton1", "RadioButton3", "RadioButton2"};

void Zeige(const char *name, bool an)
{
    if (QWidget *w = Fraktalelement(name))
        w->setVisible(an);
}

// Returns at once while boxzeichnen is on, which lets callers suppress the redraw by setting that
// flag first. boxarrayverwenden is raised for this one call and lowered again, so other drawings
// do not run with it.
void VorschauUmfaerben()
{
    if (!Form1 || Form1->boxzeichnen)
        return;
    Form1->boxzeichnen = true;
    Form1->boxarrayverwenden = true;
    EinmalZeichnen();
    Form1->boxarrayverwenden = false;
}


// The palette into the colour fields of records 41 .. 46.
void PaletteInDieSaetze()
{
    for (int satz = 0; satz < 6; ++satz) {
        TFunktionSpeicher &f = Funktionsspeicher[41 + satz];
        // The 14 palette slots are spread unevenly over the six records: 41 takes slots 0 to 2, 42
        // takes 3 to 5, 43 only slot 6, 44 takes 7 to 9, 45 takes 10 to 12 and 46 only slot 13.
        // Slots 0 to 6 are the outer region, 7 to 13 the inner one.
        const int basis = satz < 2 ? satz * 3 : satz == 2 ? 6 : satz == 5 ? 13 : 7 + (satz - 3) * 3;
        f.Farbe = TColor(Fraktalfarben[std::size_t(basis)]);
        if (satz != 2 && satz != 5) {
            f.Farbe2 = TColor(Fraktalfarben[std::size_t(basis + 1)]);
            f.Farbe3 = TColor(Fraktalfarben[std::size_t(basis + 2)]);
        }
    }
}

void FaerbeFlecken()
{
    const int basis = GibFarbseite() == 1 ? 7 : 0;
    for (int i = 0; i < 7; ++i)
        if (auto *fleck = Fraktalelement<TFormShape>(kFlecken[i]))
            fleck->setzePinsel(ColorToQColor(TColor(Fraktalfarben[std::size_t(basis + i)])));
}

// Presses on the swatches.
class TFleckenklick : public QObject
{
public:
    // The swatch is passed as parent and so owns the filter, which is deleted together with it.
    TFleckenklick(QObject *eltern, int tag) : QObject(eltern), tag_(tag) {}

protected:
    // Returning true consumes the press, so the swatch does not handle it as well. The button is
    // not tested: a right click picks a colour too.
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress) {
            Shape1MouseDown(tag_);
            BeendeFraktaleingabe();
            return true;
        }
        return false;
    }

private:
    int tag_;
};

} // namespace

// Returns 1 for the inner region and 0 for the outer; a missing tab bar counts as outer.
int GibFarbseite()
{
    const QTabBar *reiter = Farbreiter();
    return reiter && reiter->currentIndex() == 1 ? 1 : 0;
}

// Shows the swatches that the current colour count uses: one colour is slot 6 of the region, two
// are slots 4 and 5, and the count 3 shows the four slots 0 to 3. The clamp makes a stored mode
// outside 1 to 3 behave like the nearest valid one, so that one group is visible.
void PasseFarbzeilenAn()
{
    const bool innen = GibFarbseite() == 1;
    const int anzahl = std::clamp(innen ? FarbmodusInnen : FarbmodusAussen, 1, 3);
    const bool ljap = Modusnummer == mdLjapunow;
    Zeige("Shape18", anzahl == 1);
    for (const char *name : {"Shape14", "Shape15"})
        Zeige(name, anzahl == 2);
    for (const char *name : {"Shape1", "Shape3", "Shape4", "Shape5"})
        Zeige(name, anzahl == 3);
    for (const char *name : {"Edit2", "Edit3", "TrackBar1", "TrackBar2", "Label16", "Label17"})
        Zeige(name, anzahl != 1);
    // The border controls belong to the outer region with more than one colour. The Lyapunov
    // module hides them and shows the lambda controls instead.
    const bool raender = !innen && !ljap && anzahl != 1;
    for (const char *name : {"Edit10", "TrackBar4", "Label24"})
        Zeige(name, raender);
    for (const char *name : {"EditLambda", "TrackBar5", "Label25"})
        Zeige(name, ljap);
}

// The colour mode of the inner or outer region: stores it and recolours the fractal.
void RadioButton1Click(int tag)
{
    // farbwahl is on while the colour dialog of Shape1MouseDown is open, so a change of the
    // buttons in that time does not alter the mode.
    if (!Form1 || Form1->farbwahl)
        return;
    if (GibFarbseite() == 1)
        FarbmodusInnen = tag;
    else
        FarbmodusAussen = tag;
    // Both modes are written, whichever changed, so that records 44 and 45 agree with the two
    // variables.
    Funktionsspeicher[44].Modus = FarbmodusAussen;
    Funktionsspeicher[45].Modus = FarbmodusInnen;
    PasseFarbzeilenAn();
    GradientZeichnen();
    VorschauUmfaerben();
    MarkiereFraktalbildVeraltet();
}

// A colour field: lets the user pick that colour of the fractal's palette.
void Shape1MouseDown(int tag)
{
    if (!Form1 || tag < 1 || tag > 7)
        return;
    Form1->farbwahl = true;
    QAbstractButton *angewaehlt = nullptr;
    // Remembers the chosen count button, so that the selection can be put back after the dialog
    // with its signals blocked.
    for (const char *name : kAnzahlknoepfe)
        if (auto *k = H<QRadioButton>(name); k && k->isChecked())
            angewaehlt = k;
    // Tags run from 1 to 7 and the inner region starts at slot 7: tag 3 on the inner page gives 7
    // + 3 - 1 = 9, which PaletteInDieSaetze stores as Farbe3 of record 44.
    const std::size_t index = std::size_t(7 * GibFarbseite() + tag - 1);
    if (const auto farbe = WaehleFraktalfarbe(Fraktalfarben[index])) {
        Fraktalfarben[index] = *farbe;
        PaletteInDieSaetze();
        FaerbeFlecken();
    }
    if (angewaehlt) {
        const QSignalBlocker sperre(angewaehlt);
        angewaehlt->setChecked(true);
    }
    Form1->farbwahl = false;
    GradientZeichnen();
    // A cancelled dialog redraws the preview too.
    VorschauUmfaerben();
    MarkiereFraktalbildVeraltet();
    Form1->farbwahl = false;
    AktualisiereFarbfenster();
}

// Switches the palette between linear and stepped shading and recolours the preview.
void CheckBox3Click(bool vomKasten)
{
    // The state is read from the box, so a caller other than the box has to set it beforehand.
    // Such a caller passes false and the picture is then not marked out of date here.
    const auto *box = H<QCheckBox>("CheckBox3");
    if (!box || !Form1)
        return;
    (GibFarbseite() == 1 ? Funktionsspeicher[48] : Funktionsspeicher[47]).checked = box->isChecked();
    AktualisiereFarbfenster();
    Form1->farbwahl = false;
    GradientZeichnen();
    VorschauUmfaerben();
    if (vomKasten)
        MarkiereFraktalbildVeraltet();
    Form1->farbwahl = false;
}

// A preset palette: stops the drawing and applies the preset's colours.
void Stern1Click(int tag)
{
    if (!Form1)
        return;
    // Handles the messages already waiting before the stop flag is set, so they still run without
    // it.
    VerarbeiteNachrichten();
    Form1->stop = true;
    // An unknown tag leaves records and preset number as they are, but the update and the redraw
    // below still take place.
    if (const auto zeile = GibSternzeile(tag)) {
        Funktionsspeicher[47].checked = Funktionsspeicher[48].checked = zeile->linear;
        if (auto *box = H<QCheckBox>("CheckBox3")) {
            const QSignalBlocker sperre(box);
            box->setChecked(zeile->linear);
        }
        // Record 41 carries the period and offset of both regions: bvon and bbis for the outer
        // one, cvon and cbis for the inner one.
        TFunktionSpeicher &m = Funktionsspeicher[41];
        m.bvon = zeile->bvon;
        m.bbis = zeile->bbis;
        m.cvon = zeile->cvon;
        m.cbis = zeile->cbis;
        SetzeFarbschemaNr(zeile->preset);
    }
    SetzeFarbschema();
    // The flag is held on during FraktalUpdate and then put back. If it was off before,
    // VorschauUmfaerben below can redraw; if the caller had it on, the preview is left to the
    // caller.
    const bool vorher = Form1->boxzeichnen;
    Form1->boxzeichnen = true;
    FraktalUpdate();
    Form1->boxzeichnen = vorher;
    FaerbeFlecken();
    GradientZeichnen();
    VorschauUmfaerben();
    MarkiereFraktalbildVeraltet();
    AktualisiereFarbfenster();
}

// The inner/outer colour tabs: shows the chosen region's colours and settings.
void FarbTabControl2Change()
{
    if (!Form1 || !Graphik)
        return;
    // Has to be read first, because RadioButton1Click below marks the picture out of date although
    // a change of tab alters no colour.
    const bool warVeraltet = Graphik->RotPfeil->isHidden() == false;
    // Keeps RadioButton1Click from recolouring the preview while the controls are being filled.
    Form1->boxzeichnen = true;
    const bool innen = GibFarbseite() == 1;
    const TFunktionSpeicher &m = Funktionsspeicher[41];
    if (auto *box = H<QCheckBox>("CheckBox3")) {
        const QSignalBlocker sperre(box);
        box->setChecked(innen ? Funktionsspeicher[48].checked : Funktionsspeicher[47].checked);
    }
    // The edits show the period and offset converted to a density and a shift, not the raw values
    // of the record.
    const double periode = innen ? m.cvon : m.bvon, offset = innen ? m.cbis : m.bbis;
    if (auto *e = H<QLineEdit>("Edit3"))
        e->setText(QString::number(GibWechsel(offset, periode)));
    if (auto *e = H<QLineEdit>("Edit2"))
        e->setText(QString::number(GibDichte(periode)));
    const int anzahl = std::clamp(innen ? FarbmodusInnen : FarbmodusAussen, 1, 3);
    if (auto *k = H<QRadioButton>(kAnzahlknoepfe[anzahl - 1])) {
        const QSignalBlocker sperre(k);
        k->setChecked(true);
    }
    RadioButton1Click(anzahl);
    PasseFarbzeilenAn();
    FaerbeFlecken();
    AktualisiereFarbfenster();
    GradientZeichnen();
    Form1->boxzeichnen = false;
    if (!warVeraltet) {
        // The button shows "drawn" again; nothing new was drawn, so the ring keeps its entry.
        Fraktalaenderungen.restore = true;
        Graphik->Gezeichnet(Graphik);
    }
}

// Paints the bar column by column with the colour functions of the fractal itself. The inner page
// takes its period and offset from record 41, the outer page from the text of the two edits, so
// text being typed shows at once when this is called.
void GradientZeichnen()
{
    auto *bild = H<QLabel>("GradientImage");
    QWidget *rahmen = Fraktalelement("Shape2");
    if (!bild || !rahmen || !Form1)
        return;
    bild->setGeometry(rahmen->rect().adjusted(1, 1, -1, -1));
    // At least one pixel each way, since an empty image could not be painted on and W is a divisor
    // below.
    const int W = std::max(bild->width(), 1), Hh = std::max(bild->height(), 1);
    QImage verlauf(W, Hh, QImage::Format_RGB32);
    verlauf.fill(Qt::white);
    const TFarbschema s = GibFarbschema();
    const TFunktionSpeicher &m = Funktionsspeicher[41];
    QPainter maler(&verlauf);
    for (int c = 0; c <= W; ++c) {
        std::uint32_t farbe;
        if (GibFarbseite() == 1) {
            const int Pi = int(Round(m.cvon)), Oi = int(Round(m.cbis));
            // A period of 0 would be divided by two lines further down; the columns stay white
            // instead.
            if (Pi == 0)
                continue;
            const int P = Pi + 15;
            // The offset is scaled along with the lengthened period, so the phase keeps its share
            // of it. With Pi = 100 and Oi = 50, P is 115 and X starts at 50 * 115 / 100 = 57.5;
            // over the whole width it grows by 240 to 297.5.
            const double X = double(Oi) * P / Pi + double(c) * 240 / W;
            const double h = GibRestTausendstel(X, P).value_or(0);
            const int modus = std::clamp(FarbmodusInnen, 1, 3);
            const bool linear = Funktionsspeicher[48].checked;
            farbe = modus == 1   ? s.farben[13]
                    : modus == 2 ? (linear ? GibFarbeZweiLinear(s, P, 7, h) : GibFarbeZweiVerlauf(s, P, 7, h))
                                 : (linear ? GibFarbeVierLinear(s, P, 7, h) : GibFarbeVierVerlauf(s, P, 7, h));
        } else {
            bool okD = false, okO = false;
            const int D = H<QLineEdit>("Edit2") ? H<QLineEdit>("Edit2")->text().toInt(&okD) : 0;
            const int O = H<QLineEdit>("Edit3") ? H<QLineEdit>("Edit3")->text().toInt(&okO) : 0;
            // Text that is not a whole number leaves the bar white.
            if (!okD || !okO)
                continue;
            // A higher density gives a shorter period: D = 50 yields 53 + 110 = 163. The offset is
            // a percentage of it, so O = 25 becomes 40.75, rounded to 41.
            const int P = (103 - D) + 110;
            const int Oz = int(Round(double(O) * P / 100));
            farbe = GibFraktalfarbe(s, 1000000000, P, Oz, 2.7 * c, 0, 0, 0);
        }
        maler.setPen(ColorToQColor(TColor(farbe)));
        maler.drawLine(c, 0, c, Hh);
    }
    // Painting has to be finished before the image is converted to a pixmap.
    maler.end();
    bild->setPixmap(QPixmap::fromImage(verlauf));
    if (Graphik && Graphik->isMaximized())
        ZeichneFarbfensterVerlauf();
}

// Turns a slider position into the text of its edit. TrackBar4 is exponential, for finer steps at
// small values: position 0 gives 0.10 and 900 gives 2.01. TrackBar5 is linear with its zero at
// position 10, so 60 gives 0.50.
void FarbTrackBarMouseUp(const char *schieber)
{
    auto *s = H<QSlider>(schieber);
    if (!s)
        return;
    const QString name = QString::fromLatin1(schieber);
    const int p = s->value();
    if (name == QLatin1String("TrackBar1"))
        H<QLineEdit>("Edit2")->setText(QString::number(p));
    else if (name == QLatin1String("TrackBar2"))
        H<QLineEdit>("Edit3")->setText(QString::number(p));
    else if (name == QLatin1String("TrackBar4"))
        H<QLineEdit>("Edit10")->setText(FloatToTextFixed(std::exp(p / 300.0) / 10, 15, 2));
    else if (name == QLatin1String("TrackBar5"))
        H<QLineEdit>("EditLambda")->setText(FloatToTextFixed((p - 10) / 100.0, 15, 2));
}

QIcon GibSternbild(int tag)
{
    const auto zeile = GibSternzeile(tag);
    if (!zeile)
        return {};
    const auto &preset = GibFarbpreset(zeile->preset);
    QPixmap glyphe(14, 14);
    QPainter maler(&glyphe);
    // Integer division puts the stripes at 0, 3, 7 and 10. The extra pixel of height closes the
    // gaps that would otherwise remain at rows 6 and 13 of the unfilled pixmap.
    for (int i = 0; i < 4; ++i)
        maler.fillRect(0, i * 14 / 4, 14, 14 / 4 + 1, ColorToQColor(TColor(preset[std::size_t(i)])));
    maler.end();
    return QIcon(glyphe);
}

void ErzeugeFarbpanel()
{
    QWidget *gruppe = Fraktalelement("GroupBox12");
    // The property makes a second call harmless, which would otherwise add the buttons again and
    // connect the signals twice. It is set after the tests, so a call that came too early can be
    // repeated.
    if (!gruppe || !Form1 || gruppe->property("verbunden").toBool())
        return;
    gruppe->setProperty("verbunden", true);
    // The twelve preset buttons in one row, the gradient bar in its frame below.
    for (int tag = 1; tag <= 12; ++tag) {
        // The twelfth button starts at 6 + 11 * 22 = 248 and ends at 268, flush with the frame of
        // the gradient bar below.
        auto *knopf = NeuesElement<QToolButton>(gruppe, QStringLiteral("Stern%1").arg(tag), QRect(6 + (tag - 1) * 22, 154, 20, 20));
        knopf->setIcon(GibSternbild(tag));
        knopf->show();
        QObject::connect(knopf, &QToolButton::clicked, knopf, [tag] { Stern1Click(tag); });
    }
    auto *rahmen = new QFrame(gruppe);
    rahmen->setObjectName(QStringLiteral("Shape2"));
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setGeometry(6, 180, 262, 22);
    rahmen->show();
    // The gradient lies inside its frame.
    auto *verlauf = new QLabel(rahmen);
    verlauf->setObjectName(QStringLiteral("GradientImage"));
    verlauf->setToolTip(Sprachtext(963));
    verlauf->show();
    for (int tag = 1; tag <= 7; ++tag)
        if (QWidget *fleck = Fraktalelement(kFlecken[tag - 1])) {
            fleck->setCursor(Qt::PointingHandCursor);
            fleck->setToolTip(Sprachtext(991));
            fleck->installEventFilter(new TFleckenklick(fleck, tag));
        }
    const int tags[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
        if (auto *k = H<QRadioButton>(kAnzahlknoepfe[i])) {
            // Starts with three colours chosen. The mode variables are not changed by this, as
            // setChecked does not emit clicked.
            k->setChecked(i == 2);
            QObject::connect(k, &QRadioButton::clicked, k, [t = tags[i]] { RadioButton1Click(t); });
        }
    if (auto *box = H<QCheckBox>("CheckBox3"))
        QObject::connect(box, &QCheckBox::clicked, box, [] { CheckBox3Click(true); });
    for (const char *name : {"TrackBar1", "TrackBar2", "TrackBar4", "TrackBar5"})
        if (auto *s = H<QSlider>(name)) {
            QObject::connect(s, &QSlider::sliderReleased, s, [name] { FarbTrackBarMouseUp(name); });
            // Clicks beside the handle and keys move it without a drag.
            QObject::connect(s, &QSlider::valueChanged, s, [s, name] {
                // During a drag the edit waits for the release, so it is not rewritten for each
                // position passed.
                if (!s->isSliderDown())
                    FarbTrackBarMouseUp(name);
            });
        }
    if (QTabBar *reiter = Farbreiter()) {
        // Without a translated text the tabs keep the captions they already have.
        if (!Sprachtext(897).isEmpty()) {
            reiter->setTabText(0, Sprachtext(897));
            reiter->setTabText(1, Sprachtext(898));
        }
        QObject::connect(reiter, &QTabBar::currentChanged, reiter, [] { FarbTabControl2Change(); });
    }
    if (QWidget *tabs = Fraktalelement("TabControl2"))
        tabs->show();
    // Brings the new controls into line with the current palette and modes; nothing above has
    // coloured the swatches or the bar.
    FaerbeFlecken();
    PasseFarbzeilenAn();
    GradientZeichnen();
}
