#include "windows/example_protocol.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "platform/core/number_text.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/file_dialogs.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "shell/confirm_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

#include <cstdlib>

namespace {

// Controls that take row 1's colour as font colour, per window (those that exist).
constexpr const char *kFarbeHaupt[] = {
    "Evonx", "Ebisx", "EvonxPi", "EbisxPi", "Evont", "Ebist", "Estept", "ComboBox1", "SFarbe",
    "ComboBox2", "ComboBox9", "ComboBox15", "ComboBox8", "Edit15", "Edit16", "Edit70", "Edit71",
    "EditTAkut", "ComboBox14", "Edit1", "Edit1p",
};
constexpr const char *kFarbeGrafik[] = {
    "SFarbe", "Evonx", "Ebisx", "EvonXPi", "EbisxPi", "Evont", "Ebist", "Estept", "ComboBox3",
    "ComboBox4", "Edit3p",
};

template <typename T>
T *Element(QWidget *fenster, const char *name)
{
    return fenster ? fenster->findChild<T *>(QLatin1String(name)) : nullptr;
}

void SetzeText(QWidget *fenster, const char *name, const QString &text)
{
    if (auto *edit = Element<QLineEdit>(fenster, name))
        edit->setText(text);
}

QString Bereichstext(double wert)
{
    return FloatToTextGeneral(wert, 15);
}

void SetzeIndex(QWidget *fenster, const char *name, int index)
{
    if (auto *combo = Element<QComboBox>(fenster, name); combo && index >= 0
                                                          && index < combo->count())
        combo->setCurrentIndex(index);
}

QString Halbtext(int cm)
{
    return QString::number(cm / 2) + (cm % 2 != 0 ? QStringLiteral(".5") : QString());
}

// The picture of a hint arrow: a red arrow pointing down and right, 14 x 14, transparent.
QPixmap Pfeilbild()
{
    QPixmap bild(14, 14);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0), 2.5));
    p.drawLine(QPointF(2, 2), QPointF(11, 11));
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(13, 13), QPointF(5, 12), QPointF(12, 5)}));
    return bild;
}

// The arrow set of slot k (1 .. 6) for the module shown: the window and the arrow number.
std::pair<QWidget *, int> Pfeilplatz(int k, bool funktionen)
{
    QWidget *fenster = k <= 3 ? static_cast<QWidget *>(Form1) : static_cast<QWidget *>(Graphik);
    if (k <= 3)
        return {fenster, funktionen ? k + 3 : k};
    return {fenster, funktionen ? k : k - 3};
}

void VerbergeAllePfeile()
{
    for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
        if (fenster)
            for (int k = 1; k <= 6; ++k)
                GibHinweispfeil(fenster, k)->hide();
}

} // namespace

TGroessenAuswahl GibGroessenAuswahl(int u1, int v1, int u2, int v2)
{
    const int w = std::abs(u1 - u2);
    const int h = std::abs(v1 - v2);
    TGroessenAuswahl a;
    a.halbeBreite = Halbtext(w);
    a.halbeHoehe = Halbtext(h);
    if (w >= 3 && w <= 30)
        a.breiteIndex = w - 3;
    if (h >= 3 && h <= 30)
        a.hoeheIndex = h - 3;
    return a;
}

QString GibBeispielfrage()
{
    return Sprachtext(201) + QLatin1Char(' ') + Sprachtext(202) + QStringLiteral("\n")
           + Sprachtext(204);
}

TBlinkzustand GibBlinkzustand(int tick, int zeit)
{
    return {tick % 2 == 1, tick >= zeit};
}

QWidget *GibHinweispfeil(QWidget *fenster, int k)
{
    const QString name = QStringLiteral("Pfeil%1").arg(k);
    if (auto *pfeil = fenster->findChild<QLabel *>(name))
        return pfeil;
    auto *pfeil = new QLabel(fenster);
    pfeil->setObjectName(name);
    pfeil->setPixmap(Pfeilbild());
    pfeil->setAttribute(Qt::WA_TransparentForMouseEvents);
    pfeil->setGeometry(0, 0, 14, 14);
    pfeil->hide();
    return pfeil;
}

void TForm1::Meldung()
{
    QCoreApplication::processEvents();
    if (FrageBestaetigung && FrageBestaetigung(GibBeispielfrage()) == ModalJa)
        AntwortJa = true;
}

void TForm1::timestart(const std::array<QWidget *, 6> &s, const std::array<bool, 6> &b, int zeit)
{
    // 1
    VerbergeAllePfeile();
    std::array<bool *, 6> blink = {&blink1, &blink2, &blink3, &blink4, &blink5, &blink6};
    for (bool *f : blink)
        *f = false;
    // 2, 3: each arrow lies on the parent of its button, beside the button.
    const bool funktionen = TabSet1->currentIndex() == mFunktionen;
    for (int k = 1; k <= 6; ++k) {
        if (!b[k - 1] || !s[k - 1])
            continue;
        const auto [fenster, nummer] = Pfeilplatz(k, funktionen);
        if (!fenster)
            continue;
        QWidget *knopf = s[k - 1];
        QWidget *pfeil = GibHinweispfeil(fenster, nummer);
        if (knopf->parentWidget() && pfeil->parentWidget() != knopf->parentWidget())
            pfeil->setParent(knopf->parentWidget());
        QPoint ort;
        if (funktionen)
            ort = k <= 3 ? QPoint(knopf->x() + 5, knopf->y() + 4)
                         : QPoint(knopf->x() - 6, knopf->y() + 4);
        else
            ort = k <= 3 ? QPoint(knopf->x() + 10, knopf->y() + 4)
                         : QPoint(knopf->x() + 10, knopf->y() + 3);
        pfeil->move(ort);
        pfeil->hide();
        pfeil->raise();
        *blink[k - 1] = true;
    }
    // 4
    Zeitblink = zeit;
    blinki = 0;
    if (!Timer1) {
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(700);
        connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    }
    Timer1->start();
    sizeueberspringen = true;
}

void TForm1::Timer1Timer(QObject *)
{
    ++blinki;
    const bool funktionen = TabSet1->currentIndex() == mFunktionen;
    const std::array<bool, 6> blink = {blink1, blink2, blink3, blink4, blink5, blink6};
    for (int k = 1; k <= 6; ++k) {
        if (!blink[k - 1])
            continue;
        const auto [fenster, nummer] = Pfeilplatz(k, funktionen);
        if (!fenster)
            continue;
        // Look the arrow up wherever timestart placed it.
        if (auto *pfeil = fenster->findChild<QLabel *>(QStringLiteral("Pfeil%1").arg(nummer)))
            pfeil->setVisible(pfeil->isHidden());
    }
    if (blinki >= Zeitblink) {
        blinki = 0;
        VerbergeAllePfeile();
        if (Timer1)
            Timer1->stop();
        blink1 = blink2 = blink3 = blink4 = blink5 = blink6 = false;
    }
}

bool TForm1::BeginneBeispiel(int TGraphik::*merker, int nummer, int modul, QObject *Sender,
                             const std::function<void(int)> &zwischen)
{
    // 1
    if (!AntwortJa)
        Meldung();
    if (!AntwortJa)
        return false;
    if (zwischen)
        zwischen(3);
    // 2 to 4: setting the index shown already runs no module switch.
    if (Graphik && merker)
        Graphik->*merker = nummer;
    ZeichnenErlaubt = false;
    if (TabSet1->currentIndex() != modul)
        TabSet1->setCurrentIndex(modul);
    if (zwischen) {
        zwischen(7);
        zwischen(8);
    }
    // 6
    SpeedButton3Click(Sender);
    return true;
}

void TForm1::beispiele()
{
    // 1: the hourglass until step 15, which runs however the steps before it end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool vollstaendig = false;
    try {
        TGraphik *g = Graphik;
        TFunktion *zeile = Funktionszeilen[1];
        // 2
        if (g && g->isMaximized())
            hide();
        // 3
        if (ComboBox1) {
            const QSignalBlocker stumm(ComboBox1);
            ComboBox1->setCurrentIndex(0);
        }
        if (zeile) {
            AktuelleFunktion = zeile;
            Funktionsnummer = 1;
        }
        const TColor farbe = zeile ? zeile->GibFarbe() : 0;
        // 4, 6, 7, 8: the font colours of row 1.
        for (const char *name : kFarbeHaupt)
            if (QWidget *w = Element<QWidget>(this, name))
                SetzeSchriftfarbe(w, farbe);
        if (g)
            for (const char *name : kFarbeGrafik)
                if (QWidget *w = Element<QWidget>(g, name))
                    SetzeSchriftfarbe(w, farbe);
        if (zeile) {
            for (QComboBox *breite : {ComboBox2, ComboBox9, ComboBox15})
                if (breite && zeile->GibStaerke() >= 0 && zeile->GibStaerke() < breite->count()) {
                    const QSignalBlocker stumm(breite);
                    breite->setCurrentIndex(zeile->GibStaerke());
                }
            if (ComboBox8 && ComboBox1) {
                const QSignalBlocker stumm(ComboBox8);
                ComboBox8->setCurrentText(ComboBox1->currentText());
            }
        }
        // 5
        if (g) {
            const TGroessenAuswahl a = GibGroessenAuswahl(g->u1, g->v1, g->u2, g->v2);
            const QSignalBlocker stumm1(g->ComboBox1), stumm2(g->ComboBox2),
                stumm1a(g->ComboBox1a), stumm2a(g->ComboBox2a), stumm5(g->ComboBox5),
                stumm6(g->ComboBox6), stumm7(g->ComboBox7), stumm8(g->ComboBox8);
            g->ComboBox1a->setCurrentText(a.halbeHoehe);
            g->ComboBox2a->setCurrentText(a.halbeBreite);
            if (a.breiteIndex >= 0)
                g->ComboBox2->setCurrentIndex(a.breiteIndex);
            if (a.hoeheIndex >= 0)
                g->ComboBox1->setCurrentIndex(a.hoeheIndex);
            g->ComboBox6->setCurrentIndex(g->ComboBox1->currentIndex());
            g->ComboBox5->setCurrentIndex(g->ComboBox2->currentIndex());
            g->ComboBox8->setCurrentIndex(g->ComboBox1a->currentIndex());
            g->ComboBox7->setCurrentIndex(g->ComboBox2a->currentIndex());
        }
        // 8: the equation runs the function input.
        if (zeile && Edit1)
            Edit1->setText(zeile->GibGleichung());
        // 9, 10: the regression and spline displays belong to the data module.
        Rufe(Dienste().beispieleDatenanzeigen);
        // 11
        if (zeile) {
            beispielmode = true;
            const QString xvon = Bereichstext(zeile->GibXvon());
            const QString xbis = Bereichstext(zeile->GibXbis());
            const QString tvon = Bereichstext(zeile->GibTvon());
            const QString tbis = Bereichstext(zeile->GibTbis());
            const QString tstep = Bereichstext(zeile->GibTstep());
            SetzeText(this, "Evonx", xvon);
            SetzeText(this, "Ebisx", xbis);
            SetzeText(this, "Edit71", xvon);
            SetzeText(this, "Edit70", xbis);
            SetzeText(this, "Evont", tvon);
            SetzeText(this, "Ebist", tbis);
            SetzeText(this, "Estept", tstep);
            if (g) {
                SetzeText(g, "Evonx", xvon);
                SetzeText(g, "Ebisx", xbis);
                SetzeText(g, "Evont", tvon);
                SetzeText(g, "Ebist", tbis);
                SetzeText(g, "Estept", tstep);
            }
            beispielmode = false;
        }
        // 12
        if (g && g->isMaximized())
            hide();
        if (g)
            g->StatusBar1->repaint();
        if (Edit1)
            Edit1->end(false);
        if (g && g->Edit3)
            g->Edit3->end(false);
        // 13, 14
        ZeichnenErlaubt = true;
        if (g)
            g->GraphikResize(this);
        vollstaendig = true;
    } catch (const std::exception &) {
        // The drawing flag and the cursor are restored below; the rest of the example stays.
    }
    // 15
    QApplication::restoreOverrideCursor();
    sizeueberspringen = false;
    ZeichnenErlaubt = true;
    beispielmode = false;
    if (!vollstaendig)
        return;
    // 16: the formula kind shows its current-value edit with the caret after the formula.
    const int modul = TabSet1->currentIndex();
    if (modul == mFunktionen && TabControl3 && TabControl3->currentIndex() == 4 && EditTAkut
        && EditTAkut->isVisible() && EditTAkut->isEnabled()) {
        EditTAkut->setFocus();
        EditTAkut->setCursorPosition(Editfkt4 ? int(Editfkt4->text().size()) : 0);
    }
    // 17
    if (TGraphik *g = Graphik) {
        if (modul == m3DGeometrie) {
            g->u13D = g->u1;
            g->v13D = g->v1;
            g->u23D = g->u2;
            g->v23D = g->v2;
        } else {
            g->u12D = g->u1;
            g->v12D = g->v1;
            g->u22D = g->u2;
            g->v22D = g->v2;
        }
    }
    oldtab = modul;
    if (Graphik && Graphik->Edit3 && Graphik->Edit3->isVisible()) {
        Graphik->Edit3->deselect();
        Graphik->Edit3->setCursorPosition(0);
    }
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        if (Graphik)
            Graphik->StatusBar1->repaint();
    }
}
