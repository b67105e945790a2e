// The whole program on a real X server with a window manager, for the tests of where keys and
// clicks go: keys and clicks are sent through the X server, every box the program opens meanwhile
// (a modal one runs its own event loop) is checked and closed by a watcher, help addresses and
// opened files go nowhere, and a recorder says which window each typed letter reached.
#pragma once

#include "program_start_fixture.h"
#include "support/desktop.h"

#include "formula/function_object.h"
#include "platform/window_system.h"
#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <set>

// X keysyms.
constexpr std::uint32_t kTasteQ = 0x71;
constexpr std::uint32_t kTasteF11 = 0xffc8;
constexpr std::uint32_t kTasteReturn = 0xff0d;
constexpr std::uint32_t kTasteEscape = 0xff1b;
// A window manager answers within a few event turns; a loaded machine takes longer.
constexpr int kAntwortMs = 10000;
// The docking after "Vollbild" asks a window manager that answers late again each second for up
// to twenty seconds: a test waits as long as the program does.
constexpr int kAndockMs = 30000;

// Records the window the last letter "q" typed through the X server reached (its first
// receiver, the focused control, or the window itself when none is focused).
class TTastenzeuge : public QObject
{
public:
    TTastenzeuge() { qApp->installEventFilter(this); }
    ~TTastenzeuge() override { qApp->removeEventFilter(this); }

    QPointer<QWidget> ziel;
    bool angekommen = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && !angekommen
            && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Q && o->isWidgetType()) {
            angekommen = true;
            ziel = static_cast<QWidget *>(o);
        }
        return false;
    }
};

class Tastenwege : public Programmstarttest
{
protected:
    const QRect kSchirm{0, 0, 1600, 1000};

    void SetUp() override
    {
        if (!DesktopFehlt().isEmpty())
            GTEST_SKIP() << DesktopFehlt().toStdString();
        Programmstarttest::SetUp();
        // Help pages and handed-over files open nothing.
        for (const char *schema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(schema), GibStillenAdressempfaenger(), "oeffne");
        waechter.setInterval(30);
        QObject::connect(&waechter, &QTimer::timeout, [this] { SchliesseBoxen(); });
        waechter.start();
        // The program on the whole screen, both windows docked.
        StarteAufFlaeche(kSchirm);
        ASSERT_TRUE(WarteBis(Angedockt, kAndockMs));
    }

    void TearDown() override
    {
        waechter.stop();
        for (const char *schema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
        if (Form1 && Praesentationsmodus)
            BeendeVollbild(nullptr);
        Programmstarttest::TearDown();
    }

    // The X window of a widget's window.
    static std::uint32_t Xfenster(const QWidget *w) { return std::uint32_t(w->window()->internalWinId()); }

    static bool Gezeigt(const QWidget *w)
    {
        return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    }

    // The docked graph window as the window manager has placed it.
    static bool Angedockt()
    {
        return !Praesentationsmodus && Gezeigt(Graphik) && Gezeigt(Form1) && !Graphik->isMaximized()
               && GibFensterrechteck(Xfenster(Graphik)) == Graphik->geometry();
    }

    // The two windows' state, for the message of a failed wait on Angedockt.
    static std::string Dockbefund()
    {
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        const std::optional<TSystemfenster> system = FrageFensterBeimSystem(Graphik);
        const std::string verwalter =
            system ? QStringLiteral(", frame %1,%2,%3,%4%5")
                         .arg(system->rahmen.left())
                         .arg(system->rahmen.top())
                         .arg(system->rahmen.right())
                         .arg(system->rahmen.bottom())
                         .arg(system->maximiert ? QStringLiteral(", maximised for the window manager") : QString())
                         .toStdString()
                   : std::string();
        return std::string(Praesentationsmodus ? "full screen" : "docked") + ", graph window "
               + (Gezeigt(Graphik) ? "shown" : "not shown") + (Graphik->isMaximized() ? ", maximised for Qt" : "")
               + ", X server " + text(GibFensterrechteck(Xfenster(Graphik))) + verwalter
               + (DockrahmenpruefungWacht(*Graphik) ? ", the docking check runs" : ", no docking check") + ", Qt " + text(Graphik->geometry())
               + ", main window " + (Gezeigt(Form1) ? "shown" : "not shown") + (Form1->isMaximized() ? " maximised" : "")
               + " at " + text(Form1->geometry());
    }

    bool DecktSchirm() const
    {
        return Praesentationsmodus && Graphik->isMaximized() && Gezeigt(Graphik)
               && GibFensterrechteck(Xfenster(Graphik)) == kSchirm;
    }

    // A click through the X server on the window's title bar, as a user activates a window.
    static bool KlickeTitel(QWidget *fenster)
    {
        const QRect rahmen = fenster->frameGeometry(), innen = fenster->geometry();
        if (!KlickeMaus(QPoint(rahmen.center().x(), (rahmen.top() + innen.top()) / 2)))
            return false;
        return WarteBis([fenster] { return fenster->isActiveWindow(); }, kAntwortMs);
    }

    static QString Name(const QWidget *w)
    {
        if (!w)
            return QStringLiteral("none");
        return w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
    }

    // The texts a letter typed by accident changes: the graph window's own edits (the axis
    // captions among them; not those of the windows it owns) and the equation of the current function.
    static QStringList Beschriftungen()
    {
        QStringList texte;
        for (const QLineEdit *e : Graphik->findChildren<QLineEdit *>())
            if (e->window() == Graphik)
                texte << e->objectName() + QLatin1Char('=') + e->text();
        if (AktuelleFunktion)
            texte << QStringLiteral("equation=") + AktuelleFunktion->GibGleichung();
        return texte;
    }

    // The texts of `nachher` that differ from `vorher`, for a message; empty when none does.
    // Texts are matched by their control's name: a control built in between (a panel made on
    // its first use) changes no text the user saw.
    static std::string Geaendert(const QStringList &vorher, const QStringList &nachher)
    {
        const auto name = [](const QString &eintrag) { return eintrag.section(QLatin1Char('='), 0, 0); };
        QHash<QString, QString> alt;
        for (const QString &eintrag : vorher)
            alt.insert(name(eintrag), eintrag);
        QStringList anders;
        for (const QString &eintrag : nachher) {
            const auto it = alt.constFind(name(eintrag));
            if (it != alt.constEnd() && *it != eintrag)
                anders << *it + QStringLiteral(" -> ") + eintrag;
        }
        return anders.join(QStringLiteral(", ")).toStdString();
    }

    // Types "q" through the X server; the window it reached (null when it reached none).
    static QWidget *TippeQ()
    {
        TTastenzeuge zeuge;
        if (!TippeTaste(kTasteQ))
            return nullptr;
        WarteBis([&zeuge] { return zeuge.angekommen; }, 2000);
        return zeuge.ziel ? zeuge.ziel->window() : nullptr;
    }

    // A click through the X server on the middle of a button; false when it is not the
    // topmost thing there.
    static bool KlickeKnopf(QAbstractButton *k, const std::function<void()> &waehrend = {})
    {
        const QPoint mitte = k->mapToGlobal(k->rect().center());
        if (GibFensterBei(mitte) != Xfenster(k))
            return false;
        bool losgelassen = false;
        const QMetaObject::Connection v =
            QObject::connect(k, &QAbstractButton::released, [&losgelassen] { losgelassen = true; });
        const bool gesendet = KlickeMaus(mitte);
        // A work that runs as the click comes: the click reaches the program while it works.
        if (gesendet && waehrend)
            waehrend();
        // The release has run the button's handler when the event turn that delivered it ends.
        const bool ok = gesendet && WarteBis([&] { return losgelassen; }, 3000);
        QObject::disconnect(v);
        return ok;
    }

    // The shown top-level windows that take keys (no menus or tool tips).
    static std::set<QWidget *> GezeigteFenster()
    {
        std::set<QWidget *> fenster;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
                && !qobject_cast<QMenu *>(w))
                fenster.insert(w);
        return fenster;
    }

    // Boxes opened meanwhile: each must be the active window and take the letter typed next;
    // then it is closed. What failed is collected in `boxfehler`.
    void SchliesseBoxen()
    {
        if (inBox)
            return;
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
        QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || box == offen)
            return;
        inBox = true;
        boxen << Name(box);
        if (pruefeBoxen) {
            if (!WarteBis([&] { return !box || box->isActiveWindow(); }, kAntwortMs))
                boxfehler << Name(box) + QStringLiteral(" is not active (active: ")
                                 + Name(QApplication::activeWindow()) + QLatin1Char(')');
            else if (box && TippeQ() != box)
                boxfehler << Name(box) + QStringLiteral(" did not take the key");
        }
        // Escape typed through the X server, as the user cancels a box, where the test asks
        // for it; the box is closed from code when the key does not close it.
        if (boxPerEscape && boxAntwort != QDialog::Accepted && box
            && WarteBis([&] { return !box || box->isActiveWindow(); }, kAntwortMs) && box && TippeTaste(kTasteEscape))
            WarteBis([&] { return !box || !box->isVisible(); }, kAntwortMs);
        if (auto *dialog = qobject_cast<QDialog *>(box.data()); dialog && dialog->isVisible())
            dialog->done(boxAntwort);
        else if (box && box->isVisible())
            box->close();
        inBox = false;
    }

    QTimer waechter;
    bool inBox = false, pruefeBoxen = true;
    // How the watcher answers a box: as Cancel or Escape do, or as OK does; with `boxPerEscape`
    // the answer other than OK is the Escape key.
    int boxAntwort = QDialog::Rejected;
    bool boxPerEscape = false;
    // A modal window the test shows itself, which the watcher leaves open.
    QPointer<QWidget> offen;
    QStringList boxen, boxfehler;
};
