// Every button of a window pressed through the X server, one by one: a window a press opens must
// be the active one and take the letter typed next (the main windows and the full-screen bar).
#pragma once

#include "desktop_keys_fixture.h"

#include "windows/interface_scale.h"

#include <QRegularExpression>

#include <algorithm>

// The buttons of a window the user can click now: shown, enabled and not covered by another
// control of the window.
inline std::vector<QAbstractButton *> Klickbare(QWidget *fenster)
{
    std::vector<QAbstractButton *> knoepfe;
    if (!fenster->isVisible())
        return knoepfe;
    for (QAbstractButton *k : fenster->findChildren<QAbstractButton *>()) {
        if (k->window() != fenster || !k->isVisible() || !k->isEnabled() || k->width() < 4 || k->height() < 4)
            continue;
        QWidget *dort = fenster->childAt(k->mapTo(fenster, k->rect().center()));
        if (dort == k || k->isAncestorOf(dort))
            knoepfe.push_back(k);
    }
    return knoepfe;
}

class Geoeffnete : public Tastenwege
{
protected:
    // Back to the module's state before a button: docked or in full screen, the module's tab,
    // 100 %, the windows it opened hidden.
    void StelleHer(int modul, bool vollbild, const std::set<QWidget *> &fenster)
    {
        for (QWidget *w : GezeigteFenster())
            if (!fenster.count(w))
                w->hide();
        // The bar's "_" minimises the program's windows, its "X" closes the graph window.
        for (QWidget *w : fenster) {
            if (w->isMinimized())
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->show();
        }
        ASSERT_TRUE(WarteBis([&fenster] {
            return std::all_of(fenster.begin(), fenster.end(), [](QWidget *w) { return Gezeigt(w) && !w->isMinimized(); });
        }, kAntwortMs));
        if (Form1->vergroessert)
            Vergroessere(false);
        if (Form1->TabSet1->currentIndex() != modul) {
            if (Praesentationsmodus)
                BeendeVollbild(nullptr);
            Klicke(modul);
        }
        if (Praesentationsmodus && !vollbild) {
            BeendeVollbild(nullptr);
            ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
        } else if (!Praesentationsmodus && vollbild) {
            Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"))->click();
            ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs));
        }
        Laufe();
    }

    // Presses every button of the windows given, one by one (a button a press reveals is
    // pressed in its turn); a window a press opens must be the active one and take the letter
    // typed next, which changes no caption. The failures, by button.
    // With `waehrend`, each click is given while that work runs.
    void DrueckeAlle(int modul, bool vollbild, const std::function<std::vector<QAbstractButton *>()> &knoepfe,
                     const std::function<void()> &waehrend = {})
    {
        StelleHer(modul, vollbild, GezeigteFenster());
        const std::set<QWidget *> anfang = GezeigteFenster();
        std::set<QAbstractButton *> gedrueckt;
        int oeffnende = 0;
        // The example show's steps come last: the example a step loads (in "Fraktale" a
        // Lyapunov picture) would be drawn anew at many presses after it.
        static const QRegularExpression schritt(QStringLiteral("^Speed\\d?(vor|zurueck)$"));
        for (;;) {
            QAbstractButton *k = nullptr;
            for (const bool showschritt : {false, true}) {
                for (QAbstractButton *kandidat : knoepfe())
                    if (!gedrueckt.count(kandidat) && schritt.match(kandidat->objectName()).hasMatch() == showschritt) {
                        k = kandidat;
                        break;
                    }
                if (k)
                    break;
            }
            if (!k)
                break;
            gedrueckt.insert(k);
            const QString name = Name(k->window()) + QStringLiteral(": ") + k->objectName() + QStringLiteral(" \"")
                                 + k->text() + QLatin1Char('"');
            const std::set<QWidget *> vorher = GezeigteFenster();
            const qsizetype boxenVorher = boxen.size();
            if (!KlickeKnopf(k, waehrend)) {
                StelleHer(modul, vollbild, anfang);
                continue;
            }
            Laufe();
            std::vector<QWidget *> neu;
            // The main windows come back with a layout (full screen ended); they are not opened.
            for (QWidget *w : GezeigteFenster())
                if (!vorher.count(w) && w != Form1 && w != Graphik)
                    neu.push_back(w);
            // A box the press asked (the watcher checked that it took the keys) is the window
            // it opened; a window shown beside it goes with it.
            if (!neu.empty() && boxen.size() == boxenVorher) {
                ++oeffnende;
                QWidget *aktiv = nullptr;
                const bool ok = WarteBis([&] {
                    aktiv = QApplication::activeWindow();
                    return std::find(neu.begin(), neu.end(), aktiv) != neu.end();
                }, kAntwortMs);
                if (!ok) {
                    ADD_FAILURE() << name.toStdString() << " opened " << Name(neu.back()).toStdString()
                                  << ", but the active window is " << Name(aktiv).toStdString();
                } else {
                    const QStringList texte = Beschriftungen();
                    auto *feld = qobject_cast<QLineEdit *>(aktiv->focusWidget());
                    const QString feldtext = feld ? feld->text() : QString();
                    QWidget *erreicht = TippeQ();
                    EXPECT_EQ(erreicht, aktiv) << name.toStdString() << ": the letter reached "
                                               << Name(erreicht).toStdString() << ", not " << Name(aktiv).toStdString();
                    // An edit of the new window that edits a caption or the equation (its twin)
                    // changes it with the letter it took.
                    if (!feld || feld->text() == feldtext) {
                        EXPECT_EQ(Geaendert(texte, Beschriftungen()), "") << name.toStdString();
                    }
                }
            }
            StelleHer(modul, vollbild, anfang);
        }
        EXPECT_TRUE(boxfehler.isEmpty()) << boxfehler.join(QStringLiteral("; ")).toStdString();
        boxfehler.clear();
        geoeffnet += oeffnende + int(boxen.size());
        boxen.clear();
    }

    // The windows and boxes the presses opened, over all modules (the run reached them).
    int geoeffnet = 0;
};
