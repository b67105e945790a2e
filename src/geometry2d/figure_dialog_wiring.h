// The wiring the tabbed figure dialogs share, in the plane and in space (points, circles,
// segments and lines, their 3D twins): the bottom row runs the dialog's handlers of the same
// names, the hints and the page keys are set up, and a page key shows the tab's figure.
#pragma once

#include "geometry2d/dialog_kit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <optional>
#include <type_traits>

namespace figurendialog_detail {

// Connects a control's signal to a handler of the dialog; a handler that takes a sender gets
// the control.
template <class D, class K, class Signal, class Handler>
void Verbinde(D *dialog, K *element, Signal signal, Handler handler)
{
    QObject::connect(element, signal, dialog, [dialog, element, handler] {
        if constexpr (std::is_invocable_v<Handler, D *, K *>)
            std::invoke(handler, dialog, element);
        else
            std::invoke(handler, dialog);
    });
}

} // namespace figurendialog_detail

// The bottom row of a figure dialog: the font-size arrows (Pfeil_r, Pfeil_l), the interactive
// toggle where the dialog has one (SpeedInter), the transparency (TrackBar2), help (BitBtn5),
// reset (SpeedButton100) and close (OKBtn); then the balloon hints and the key preview, which
// hands every key to FormShortCut.
template <class D>
void VerbindeFigurendialog(D *dialog)
{
    using figurendialog_detail::Verbinde;
    Verbinde(dialog, dialog->Pfeil_r, &QAbstractButton::clicked, &D::Pfeil_rClick);
    Verbinde(dialog, dialog->Pfeil_l, &QAbstractButton::clicked, &D::Pfeil_lClick);
    if constexpr (requires { &D::SpeedInterClick; })
        Verbinde(dialog, dialog->SpeedInter, &QAbstractButton::clicked, &D::SpeedInterClick);
    Verbinde(dialog, dialog->TrackBar2, &QSlider::valueChanged, &D::TrackBar2Change);
    Verbinde(dialog, dialog->BitBtn5, &QAbstractButton::clicked, &D::BitBtn5Click);
    Verbinde(dialog, dialog->SpeedButton100, &QAbstractButton::clicked, &D::SpeedButton100Click);
    Verbinde(dialog, dialog->OKBtn, &QAbstractButton::clicked, &D::OKBtnClick);
    RichteDialoghinweiseEin(dialog);
    RichteTastenvorschauEin(dialog, [dialog](QKeyEvent *e) { return dialog->FormShortCut(e->key()); });
}

// A page key in a figure dialog: the tab bar steps (BlaettereReiter), `tab` becomes the new
// tab's number (1..) and `zeige` shows its figure; false for any other key.
inline bool BlaettereFigurenreiter(QTabBar *reiter, int taste, int &tab, const std::function<void()> &zeige)
{
    if (!BlaettereReiter(reiter, taste))
        return false;
    tab = reiter->currentIndex() + 1;
    zeige();
    return true;
}

// The pictures of the point markers (cross, ring, dot, square) and of the label places (left,
// above, below, right) in the points dialogs.
inline constexpr TGlyphe kPunktmarken[4] = {TGlyphe::Kreuz, TGlyphe::Ring, TGlyphe::Punkt, TGlyphe::Quadrat};
inline constexpr TGlyphe kBeschriftungsorte[4] = {TGlyphe::PfeilLinks, TGlyphe::PfeilHoch, TGlyphe::PfeilRunter,
                                                  TGlyphe::PfeilRechts};

// The page tabs of a points dialog across its width: three pages of ten rows.
template <class D>
void ErzeugePunkteseiten(D *dialog, int breite)
{
    dialog->TabControl1 = NeuesElement<QTabBar>(dialog, QStringLiteral("TabControl1"), QRect(8, 4, breite - 16, 26));
    for (const char *text : {"Punkte 1 - 10", "Punkte 11 - 20", "Punkte 21 - 30"})
        dialog->TabControl1->addTab(QString::fromLatin1(text));
    QObject::connect(dialog->TabControl1, &QTabBar::currentChanged, dialog,
                     [dialog] { dialog->TabControl1Change(dialog->TabControl1); });
}

// The marker buttons of a points row at `x` and its label-place buttons 90 further right, each
// set a group, wired to MarkeClick and OrtClick with the marker or place number (1..4).
template <class D, class Zeile, class Namen>
void BaueMarkenUndOrte(D *dialog, Zeile &z, const Namen &namen, int x, int y, int zeile)
{
    for (int i = 0; i < 4; ++i) {
        z.marken[i] = NeuerZeilenknopf(dialog, namen.marken[i], QRect(x + 21 * i, y + 1, 21, 22), zeile);
        z.marken[i]->setIcon(GlyphenIcon(kPunktmarken[i]));
        z.orte[i] = NeuerZeilenknopf(dialog, namen.orte[i], QRect(x + 90 + 21 * i, y + 1, 21, 22), zeile);
        z.orte[i]->setIcon(GlyphenIcon(kBeschriftungsorte[i]));
    }
    z.markengruppe = ErzeugeKnopfgruppe(dialog, {z.marken[0], z.marken[1], z.marken[2], z.marken[3]});
    z.ortgruppe = ErzeugeKnopfgruppe(dialog, {z.orte[0], z.orte[1], z.orte[2], z.orte[3]});
    for (int i = 0; i < 4; ++i) {
        QObject::connect(z.marken[i], &QToolButton::clicked, dialog,
                         [dialog, k = z.marken[i], i] { dialog->MarkeClick(k, i + 1); });
        QObject::connect(z.orte[i], &QToolButton::clicked, dialog,
                         [dialog, k = z.orte[i], i] { dialog->OrtClick(k, i + 1); });
    }
}

// The left of a points dialog's bottom row at height `unten`: help, the interactive toggle, the
// font-size arrows and their caption.
template <class D>
void BauePunktefuss(D *dialog, int unten)
{
    dialog->BitBtn5 = NeuesElement<QPushButton>(dialog, QStringLiteral("BitBtn5"), QRect(8, unten, 62, 28),
                                                QStringLiteral("Hilfe"));
    dialog->SpeedButton5 = NeuesElement<QToolButton>(dialog, QStringLiteral("SpeedButton5"), QRect(74, unten, 84, 28),
                                                     QStringLiteral("Interaktiv"));
    dialog->SpeedButton5->setCheckable(true);
    dialog->Pfeil_r = NeuesElement<QToolButton>(dialog, QStringLiteral("Pfeil_r"), QRect(164, unten + 2, 24, 24),
                                                QStringLiteral("+"));
    dialog->Pfeil_l = NeuesElement<QToolButton>(dialog, QStringLiteral("Pfeil_l"), QRect(190, unten + 2, 24, 24),
                                                QStringLiteral("−"));
    SetzeGroessenpfeile(dialog->Pfeil_r, dialog->Pfeil_l);
    NeuesElement<QLabel>(dialog, QStringLiteral("Label28"), QRect(218, unten + 5, 96, 18), QStringLiteral("Schriftgröße"));
}

// A points row shows its point's marker and label place (1..4); another value presses none of
// the row's buttons anew.
template <class Zeile, class Punkt>
void ZeigeMarkeUndOrt(Zeile &z, const Punkt &p)
{
    if (p.fuell >= 1 && p.fuell <= 4)
        DrueckeKnopf(z.markengruppe, p.fuell - 1);
    if (p.Ort >= 1 && p.Ort <= 4)
        DrueckeKnopf(z.ortgruppe, p.Ort - 1);
}

// The font chooser of a point's label, preset with its font and colour; a chosen font and its
// colour go into the point.
template <class Punkt>
void WaehlePunktschrift(QWidget *dialog, Punkt &p)
{
    TSchrift vorgabe = p.SchriftReserv;
    vorgabe.color = p.Farbe;
    if (const std::optional<TSchrift> schrift = WaehleSchrift ? WaehleSchrift(dialog, vorgabe) : std::nullopt) {
        p.SchriftReserv = *schrift;
        p.Farbe = schrift->color;
    }
}
