/*
 * Runs two floating windows that repeat the equation fields and colour controls of the input panel
 * `Raumeingabe()`. Controls are matched by position: edits through their index in `Raumfelder()`,
 * colour controls through `Zwilling`, so both sides must be built in the same order. User input
 * goes from the floating control to its counterpart, and the resulting cell colours are copied
 * back by `KopiereZellen`. In the other direction `uebertrageForm1` takes over the panel's state,
 * with `wechselForm1` set to stop the radios from echoing it. `ZeigeSchwebendeSeite` switches both
 * windows to the page of one object kind.
 */
#include "space/floating_panels.h"

#include "platform/window_filter.h"

#include "document/document_globals.h"
#include "platform/control_kit.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "space/space_functions.h"
#include "space/space_input_panel.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

TGleiRot *GleiRot = nullptr;
TFarbRot *FarbRot = nullptr;

namespace {

void AlsWerkzeugfenster(QWidget *w, const QString &name, const QString &titel, QSize groesse)
{
    w->setObjectName(name);
    // Changing the window flags hides a widget that is already shown, so this belongs in the
    // constructor.
    w->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setWindowTitle(titel);
    w->setFixedSize(groesse);
}

QWidget *Seite(QWidget *fenster, int art)
{
    auto *seite = NeuesElement<QWidget>(fenster, QStringLiteral("TabControl%1").arg(art + 1), QRect(0, 0, fenster->width(), fenster->height()));
    // Only page 0 starts visible; the four pages lie on top of each other, and
    // `ZeigeSchwebendeSeite` changes between them.
    seite->setVisible(art == 0);
    return seite;
}

// The radios of a colour page in one list, so that twins pair by position.
std::vector<QRadioButton *> Radios(const TFarbseite &s)
{
    // The mode radios have to come first, because `uebertrageForm1` skips the first three
    // positions of page 0. Entries can be null, so users of the list check them.
    std::vector<QRadioButton *> alle;
    for (const auto *gruppe : {&s.modus, &s.anzahl, &s.ebene})
        alle.insert(alle.end(), gruppe->begin(), gruppe->end());
    alle.insert(alle.end(), s.formel.begin(), s.formel.end());
    return alle;
}

// The main window's twin of a floating control: the same position in the same page.
template <class T, class F> T *Zwilling(const TFarbRot &f, T *w, F liste)
{
    // Without an input panel there is no twin. A non-null result therefore also tells the caller
    // that `Raumeingabe()` can be dereferenced.
    TRaumeingabe *e = Raumeingabe();
    if (!e)
        return nullptr;
    for (std::size_t art = 0; art < 4; ++art) {
        const auto hier = liste(f.Farbseiten[art]);
        const auto dort = liste(e->Farbseiten[art]);
        // The index is taken from the floating list and used unchecked in the panel's list, which
        // must be at least as long.
        for (std::size_t i = 0; i < hier.size(); ++i)
            if (hier[i] == w)
                return dort[i];
    }
    return nullptr;
}

// Presses, mouse over and mouse gone on the floating colour cells.
class TZellfilter : public TFensterfilter
{
public:
    explicit TZellfilter(TFarbRot *f) : TFensterfilter(f), fenster(f) {}
    bool Filtere(QObject *ziel, QEvent *ereignis) override
    {
        auto *zelle = static_cast<TFormShape *>(ziel);
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
            fenster->ShapeStartMouseDown(zelle);
            return true;
        case QEvent::Enter: zelle->setzeStift(QColor(128, 128, 128)); break;
        // On leaving, the outline takes the fill colour, so that the grey frame shown under the
        // mouse disappears.
        case QEvent::Leave: zelle->setzeStift(zelle->pinsel()); break;
        default: break;
        }
        return false;
    }

private:
    TFarbRot *fenster;
};

} // namespace

QString Raumartname(int art)
{
    // Text table entries in page order. Clamping keeps the index inside the array: art 7 is
    // treated as 3 and gives entry 1283.
    constexpr int texte[] = {1282, 1306, 1284, 1283};
    return Sprachtext(texte[std::clamp(art, 0, 3)]);
}

TGleiRot::TGleiRot(QWidget *parent) : QWidget(parent)
{
    GleiRot = this;
    AlsWerkzeugfenster(this, QStringLiteral("GleiRot"), QStringLiteral("Gleichungen"), {685, 126});
    const auto &alle = Raumfelder();
    // One slot per entry of `Raumfelder()`, shared by all four pages, so an edit's position also
    // identifies its group and its counterpart in the panel.
    felder.assign(alle.size(), nullptr);
    for (int art = 0; art < 4; ++art) {
        QWidget *seite = TabControl[std::size_t(art)] = Seite(this, art);
        const TSeitenbau &bau = Seitenbau(art);
        // The first row starts below one line of the current font, so a larger font moves the rows
        // down.
        const int t = QFontMetrics(font()).height() + 4;
        // Terms on the left, constants in the middle, the other boxes stacked on the right.
        int rechtsOben = 2;
        for (const TFeldbox &b : bau.boxen) {
            const int n = int(b.eintraege.size());
            QRect ort;
            if (b.zeilen)
                ort = {2, 2, 262, 122};
            else if (n == 7)
                ort = {266, 2, 196, 122};
            else {
                // With three boxes on the page the single right-hand box takes the full height of
                // 122. Otherwise boxes are 60 high and stacked: the first at y = 2, the next at 2
                // + 60 + 2 = 64, ending at 124 in the window of height 126.
                ort = {464, rechtsOben, 219, bau.boxen.size() == 3 ? 122 : 60};
                rechtsOben += ort.height() + 2;
            }
            BaueFeldbox(seite, b, ort, felder, [&](int i, QLabel *label, QLineEdit *edit) {
                if (b.zeilen) {
                    label->setGeometry(6, t + 30 * i, 52, 20);
                    edit->setGeometry(60, t + 30 * i, 196, 22);
                } else if (n == 7) {
                    // Four rows per column: entry 5 lands in column 1, row 1, with its label at x
                    // = 6 + 96 = 102.
                    label->setGeometry(6 + 96 * (i / 4), t + 24 * (i % 4), 14, 20);
                    edit->setGeometry(20 + 96 * (i / 4), t + 24 * (i % 4), 74, 22);
                } else {
                    // The entries share the box width evenly: three entries in a box 219 wide get
                    // (219 - 8) / 3 = 70 pixels each, with the label above its edit.
                    const int spalte = (ort.width() - 8) / n;
                    label->setGeometry(4 + spalte * i, t - 2, spalte - 2, 16);
                    edit->setGeometry(4 + spalte * i, t + 14, spalte - 3, 20);
                }
                // `textChanged` also fires for texts set by code, which is why `Weitergeben` has
                // to check `Form1->wechsel`.
                connect(edit, &QLineEdit::textChanged, this, [this, edit] { Weitergeben(edit); });
            });
        }
    }
}

TGleiRot::~TGleiRot()
{
    if (GleiRot == this)
        GleiRot = nullptr;
}

QLineEdit *TGleiRot::Feld(const char *name) const
{
    const std::size_t i = RaumfeldIndex(name);
    return i < felder.size() ? felder[i] : nullptr;
}

void TGleiRot::Weitergeben(QLineEdit *Sender)
{
    // Nothing is passed on without the main window or while its `wechsel` flag is set; otherwise a
    // text written here by the main window would go back to it.
    if (!Form1 || Form1->wechsel)
        return;
    TRaumeingabe *e = Raumeingabe();
    const auto &alle = Raumfelder();
    const auto it = std::find(felder.begin(), felder.end(), Sender);
    if (!e || it == felder.end())
        return;
    const TRaumfeldgruppe gruppe = alle[std::size_t(it - felder.begin())].gruppe;
    // Each main window edit copies its whole group back here while it checks its text, so the
    // texts to pass on are taken before the first one goes.
    std::vector<std::pair<std::size_t, QString>> texte;
    // The whole group is sent, not just the edited field, so the panel's fields agree with this
    // window afterwards.
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].gruppe == gruppe)
            texte.emplace_back(i, felder[i]->text());
    for (const auto &[i, text] : texte)
        e->Feld(i)->setText(text);
}

void TGleiRot::FormCreate()
{
    SetzeTransparenz(this, 255);
}

TFarbRot::TFarbRot(QWidget *parent) : QWidget(parent)
{
    FarbRot = this;
    AlsWerkzeugfenster(this, QStringLiteral("FarbRot"), QStringLiteral("Farbe 3DModul"), {358, 103});
    auto *filter = new TZellfilter(this);
    for (int art = 0; art < 4; ++art) {
        QWidget *seite = TabControl[std::size_t(art)] = Seite(this, art);
        TFarbseite &s = Farbseiten[std::size_t(art)] = BaueFarbseite(seite, art, {{2, 2, 110, 99}, {114, 2, 155, 99}, {271, 2, 78, 99}});
        // Missing radios are null in the list and get no connection.
        for (QRadioButton *r : Radios(s))
            if (r)
                connect(r, &QRadioButton::toggled, this, [this, r](bool an) {
                    // Switching between two radios emits `toggled` for both; reacting only to the
                    // one switched on runs the handler once per choice.
                    if (an)
                        EineFarbeRotClick(r);
                });
        for (QToolButton *k : s.vorlagen)
            connect(k, &QToolButton::clicked, this, [this, k] { SpeedButton46Click(k); });
        for (TFormShape *z : s.zellen)
            filter->Beobachte(z);
    }
}

TFarbRot::~TFarbRot()
{
    if (FarbRot == this)
        FarbRot = nullptr;
}

void TFarbRot::FormCreate()
{
    wechselFarbrot = false;
    wechselForm1 = false;
    SetzeTransparenz(this, 255);
    for (const TFarbseite &s : Farbseiten)
        for (TFormShape *z : s.zellen)
            z->setCursor(GibCursor(4717));
}

void TFarbRot::EineFarbeRotClick(QObject *Sender)
{
    wechselFarbrot = true;
    auto *radio = static_cast<QRadioButton *>(Sender);
    // While `wechselForm1` is set, the change came from the panel through `uebertrageForm1` and
    // must not be sent back. The choice is likewise kept local in `beispielmode` and
    // `resetmode3D2`.
    if (!wechselForm1 && !(Form1 && Form1->beispielmode) && !(Graphik && Graphik->resetmode3D2))
        if (QRadioButton *zwilling = Zwilling(*this, radio, Radios))
            zwilling->setChecked(radio->isChecked());
    // Runs even when nothing was forwarded, so the pages also adapt to a choice taken over from
    // the panel.
    farbanpassungRot();
    wechselFarbrot = false;
}

void TFarbRot::ShapeStartMouseDown(TFormShape *Sender)
{
    const auto zellen = [](const TFarbseite &s) { return std::vector<TFormShape *>(s.zellen.begin(), s.zellen.end()); };
    // The press is carried out by the panel on its own cell; this window changes no colour itself
    // and only copies the outcome afterwards.
    if (TFormShape *zwilling = Zwilling(*this, Sender, zellen))
        Raumeingabe()->ShapeStartMouseDown(zwilling);
    KopiereZellen();
}

// A colour option of the floating colour window, applied like its twin in the input panel.
void TFarbRot::SpeedButton46Click(QObject *Sender)
{
    const auto knoepfe = [](const TFarbseite &s) { return std::vector<QToolButton *>(s.vorlagen.begin(), s.vorlagen.end()); };
    if (QToolButton *zwilling = Zwilling(*this, static_cast<QToolButton *>(Sender), knoepfe))
        Raumeingabe()->SpeedButton45Click(zwilling);
    // Copies all cells, since a colour option can change several of them at once.
    KopiereZellen();
}

void TFarbRot::KopiereZellen()
{
    // Copies only from the panel to this window, fill and outline alike; without a panel the cells
    // keep their colours.
    TRaumeingabe *e = Raumeingabe();
    if (!e)
        return;
    for (std::size_t art = 0; art < 4; ++art)
        for (std::size_t i = 0; i < 4; ++i) {
            const TFormShape *dort = e->Farbseiten[art].zellen[i];
            Farbseiten[art].zellen[i]->setzePinsel(dort->pinsel());
            Farbseiten[art].zellen[i]->setzeStift(dort->stift());
        }
}

void TFarbRot::uebertrageForm1()
{
    TRaumeingabe *e = Raumeingabe();
    if (!e)
        return;
    // Must be set before the first `setChecked`, because `toggled` calls `EineFarbeRotClick`
    // immediately, within that call.
    wechselForm1 = true;
    const int modus = Raumfunktionen[RaumRecordIndex(0)].id;
    // Ids 1..3 select radios 0..2; anything outside is clamped, so id 0 selects the first radio
    // and id 7 the third.
    Farbseiten[0].modus[std::size_t(std::clamp(modus, 1, 3) - 1)]->setChecked(true);
    for (std::size_t art = 0; art < 4; ++art) {
        const std::vector<QRadioButton *> hier = Radios(Farbseiten[art]), dort = Radios(e->Farbseiten[art]);
        for (std::size_t i = 0; i < hier.size(); ++i) {
            if (art == 0 && i < 3)
                continue; // page 1's mode came from the record
            // Only checked radios are copied; checking one releases the others of its exclusive
            // group.
            if (hier[i] && dort[i] && dort[i]->isChecked())
                hier[i]->setChecked(true);
        }
    }
    KopiereZellen();
    wechselForm1 = false;
}

void TFarbRot::farbanpassungRot()
{
    for (const TFarbseite &s : Farbseiten)
        PasseFarbseiteAn(s);
}

void ZeigeSchwebendeSeite(int art)
{
    // Either window may not exist yet, or no longer, so each is handled on its own.
    for (QWidget *fenster : {static_cast<QWidget *>(GleiRot), static_cast<QWidget *>(FarbRot)}) {
        if (!fenster)
            continue;
        const auto &seiten = fenster == GleiRot ? GleiRot->TabControl : FarbRot->TabControl;
        // A page becomes visible only for `art` in 0..3, the same order in which the constructors
        // built the pages.
        for (std::size_t i = 0; i < 4; ++i)
            seiten[i]->setVisible(int(i) == art);
    }
    if (GleiRot)
        GleiRot->setWindowTitle(Raumartname(art));
    if (FarbRot)
        FarbRot->setWindowTitle(Sprachtext(996) + QStringLiteral(" - ") + Raumartname(art));
}
