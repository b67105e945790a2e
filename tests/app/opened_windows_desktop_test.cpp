// Where the keys go after the user opens a window, on a real X server with a window manager:
// every button of the two main windows and of each module's full-screen bar that opens a window
// leaves that window active, so the letter typed next reaches it; and the ways that used to
// leave the graph window's focus in its x-axis caption leave the captions and the equation as
// they were when a letter is typed.
#include "desktop_keys_fixture.h"

#include "platform/status_bar.h"
#include "shell/start_state.h"
#include "windows/interface_scale.h"

#include <QToolButton>

#include <map>

namespace {

// The buttons of a window the user can click now: shown, enabled and not covered by another
// control of the window.
std::vector<QAbstractButton *> Klickbare(QWidget *fenster)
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
    void SetUp() override
    {
        Tastenwege::SetUp();
        if (IsSkipped())
            return;
        StarteAufFlaeche(kSchirm);
        ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
    }

    // Back to the module's state before a button: docked or in full screen, the module's tab,
    // 100 %, the windows it opened hidden.
    void StelleHer(int modul, bool vollbild, const std::set<QWidget *> &fenster)
    {
        for (QWidget *w : GezeigteFenster())
            if (!fenster.count(w))
                w->hide();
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
    void DrueckeAlle(int modul, bool vollbild, const std::function<std::vector<QAbstractButton *>()> &knoepfe)
    {
        StelleHer(modul, vollbild, GezeigteFenster());
        const std::set<QWidget *> anfang = GezeigteFenster();
        std::set<QAbstractButton *> gedrueckt;
        int oeffnende = 0;
        for (;;) {
            QAbstractButton *k = nullptr;
            for (QAbstractButton *kandidat : knoepfe())
                if (!gedrueckt.count(kandidat)) {
                    k = kandidat;
                    break;
                }
            if (!k)
                break;
            gedrueckt.insert(k);
            const QString name = Name(k->window()) + QStringLiteral(": ") + k->objectName() + QStringLiteral(" \"")
                                 + k->text() + QLatin1Char('"');
            const std::set<QWidget *> vorher = GezeigteFenster();
            const qsizetype boxenVorher = boxen.size();
            if (!KlickeKnopf(k)) {
                StelleHer(modul, vollbild, anfang);
                continue;
            }
            Laufe();
            std::vector<QWidget *> neu;
            for (QWidget *w : GezeigteFenster())
                if (!vorher.count(w))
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
                    if (!feld || feld->text() == feldtext)
                        EXPECT_EQ(Geaendert(texte, Beschriftungen()), "") << name.toStdString();
                }
            }
            StelleHer(modul, vollbild, anfang);
        }
        EXPECT_TRUE(boxfehler.isEmpty()) << boxfehler.join(QStringLiteral("; ")).toStdString();
        boxfehler.clear();
        // The run reached the buttons: every module has buttons that open windows.
        EXPECT_GT(oeffnende + boxen.size(), 0) << "no button opened a window";
        boxen.clear();
    }
};

// The two main windows, module by module, docked.
TEST_F(Geoeffnete, EveryWindowAButtonOfTheMainWindowsOpensTakesTheKeys)
{
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, false, [] {
            std::vector<QAbstractButton *> knoepfe = Klickbare(Form1);
            for (QAbstractButton *k : Klickbare(Graphik))
                knoepfe.push_back(k);
            return knoepfe;
        });
    }
}

// The graph window's bar in full screen, module by module.
TEST_F(Geoeffnete, EveryWindowAButtonOfTheFullScreenBarOpensTakesTheKeys)
{
    for (int modul = mFunktionen; modul <= mFraktale; ++modul) {
        SCOPED_TRACE(modul);
        Klicke(modul);
        DrueckeAlle(modul, true, [] { return Klickbare(Graphik); });
    }
}

} // namespace
