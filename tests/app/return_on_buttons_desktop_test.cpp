// Return on a focused button, on a real X server with a window manager: in every window of the
// program besides the two main windows (found from the program's windows, each form built), each
// button that takes the Tab focus, focused and Return typed through the X server, is pressed
// itself and before any other (a tool button's Return used to close the dialog through its
// "Schließen", or do nothing).
#include "desktop_keys_fixture.h"

#include "shell/program_start.h"
#include "shell/start_state.h"

#include <QCheckBox>
#include <QRadioButton>

#include <vector>

namespace {

// Records the buttons pressed, in order, and when a Return typed through the X server has
// arrived (the event turn that delivered it has run its handlers when the wait sees it).
class TKnopfzeuge : public QObject
{
public:
    TKnopfzeuge() { qApp->installEventFilter(this); }
    ~TKnopfzeuge() override { qApp->removeEventFilter(this); }

    void Beobachte(QAbstractButton *k)
    {
        if (beobachtet.insert(k).second)
            QObject::connect(k, &QAbstractButton::pressed, this, [this, k] { gedrueckt.push_back(k); });
    }

    std::set<QAbstractButton *> beobachtet;
    std::vector<QPointer<QAbstractButton>> gedrueckt;
    bool angekommen = false;
    // The control the key was given to.
    QPointer<QWidget> empfaenger;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Return
            && o->isWidgetType() && !angekommen) {
            angekommen = true;
            empfaenger = static_cast<QWidget *>(o);
        }
        return false;
    }
};

class Eingabetaste : public Tastenwege
{
protected:
    void SetUp() override
    {
        Tastenwege::SetUp();
        if (IsSkipped())
            return;
        // The boxes a button asks are closed at once.
        pruefeBoxen = false;
        // Every form, those built on their first use too.
        for (const TFormularEintrag &eintrag : GibErzeugungsreihenfolge())
            GibFormular(QLatin1String(eintrag.klasse + 1));
        // The fractal picture an example button of the formula editors asks for waits for the
        // start screen to go, and is not drawn (their previews are): the presses are about the
        // keys, and the pictures of their own formulas cost seconds each. The fixture gives the
        // switch back.
        SplashBeendet = false;
    }

    // The windows of the program that hold buttons, but the two main windows.
    static std::vector<QPointer<QWidget>> Dialoge()
    {
        std::vector<QPointer<QWidget>> dialoge;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Form1 && w != Graphik && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
                && w->windowType() != Qt::SplashScreen && !qobject_cast<QMenu *>(w)
                && !w->findChildren<QAbstractButton *>().isEmpty())
                dialoge.push_back(w);
        return dialoge;
    }

    // The buttons of the dialog the user reaches with Tab now (check boxes and radio buttons,
    // which Space ticks, aside).
    static std::vector<QPointer<QAbstractButton>> Tabknoepfe(QWidget *dialog)
    {
        std::vector<QPointer<QAbstractButton>> knoepfe;
        for (QAbstractButton *k : dialog->findChildren<QAbstractButton *>())
            if (k->window() == dialog && k->isVisible() && k->isEnabled() && (k->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<QCheckBox *>(k) && !qobject_cast<QRadioButton *>(k))
                knoepfe.push_back(k);
        return knoepfe;
    }

    // What a press opened goes, a box that runs its own loop as well; the program's windows
    // stay as they were.
    static void Raeume(const std::set<QWidget *> &anfang, QWidget *dialog)
    {
        for (QWidget *w : GezeigteFenster())
            if (!anfang.count(w) && w != dialog)
                w->hide();
        Laufe();
    }

    // Shows the dialog as the active window, the modal ones without their own event loop. A
    // window manager may refuse the program's own request (a window the user typed into since
    // is newer): the user then clicks the dialog's title bar.
    bool Zeige(QWidget *dialog)
    {
        offen = dialog;
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        const auto aktiv = [dialog] { return Gezeigt(dialog) && dialog->isActiveWindow(); };
        return WarteBis(aktiv, kAntwortMs / 2) || (WarteBis([dialog] { return Gezeigt(dialog); }, kAntwortMs) && KlickeTitel(dialog));
    }
};

// Each button of each dialog takes Return as a click on itself.
TEST_F(Eingabetaste, ReturnOnAFocusedButtonOfAnyDialogPressesThatButton)
{
    TKnopfzeuge zeuge;
    const std::set<QWidget *> anfang = GezeigteFenster();
    int gepruefte = 0;
    for (const QPointer<QWidget> &dialog : Dialoge()) {
        if (!dialog || !Form1)
            continue;
        SCOPED_TRACE(Name(dialog).toStdString());
        // A dialog that cannot be shown by itself (it needs its module) is passed over.
        if (!Zeige(dialog)) {
            dialog->hide();
            continue;
        }
        const std::vector<QPointer<QAbstractButton>> knoepfe = Tabknoepfe(dialog);
        for (QWidget *w : QApplication::topLevelWidgets())
            for (QAbstractButton *k : w->findChildren<QAbstractButton *>())
                zeuge.Beobachte(k);
        for (const QPointer<QAbstractButton> &k : knoepfe) {
            if (!k || !dialog)
                break;
            if (!dialog->isActiveWindow() && !Zeige(dialog)) {
                // On a loaded machine what the last press opened may come only now: it goes,
                // and the dialog is asked once more.
                Raeume(anfang, dialog);
                if (!Zeige(dialog)) {
                    ADD_FAILURE() << "the dialog does not become active again";
                    break;
                }
            }
            if (!k->isVisible() || !k->isEnabled())
                continue;
            const std::string name = k->objectName().toStdString() + " \"" + k->text().toStdString() + '"';
            // A window that the last press opened and that is gone again may still get the
            // keyboard from a slow window manager after the dialog had it: a key that lands
            // there is typed once more (what Return did there is that window's own button).
            bool gegeben = false, ohneFokus = false;
            for (int versuch = 0; versuch < 3 && !gegeben && k && dialog; ++versuch) {
                if (versuch > 0) {
                    Raeume(anfang, dialog);
                    if (!Zeige(dialog)) {
                        ADD_FAILURE() << "the dialog does not become active again";
                        break;
                    }
                }
                k->setFocus(Qt::TabFocusReason);
                // The X server, not only Qt, must give the dialog the keyboard before the key is
                // typed: on a loaded machine the window manager's answer comes late.
                if (!WarteBis([&] { return !k || !dialog || (k->hasFocus() && GibTastaturfenster() == std::uint32_t(dialog->winId())); },
                              kAntwortMs)
                    || !k || !dialog) {
                    ohneFokus = true;
                    break;
                }
                zeuge.gedrueckt.clear();
                zeuge.angekommen = false;
                zeuge.empfaenger = nullptr;
                ASSERT_TRUE(TippeTaste(kTasteReturn));
                EXPECT_TRUE(WarteBis([&] { return zeuge.angekommen; }, kAntwortMs)) << name << ": Return never arrived";
                Laufe();
                gegeben = !zeuge.angekommen || !zeuge.empfaenger || zeuge.empfaenger->window() == dialog;
            }
            if (ohneFokus)
                continue;
            if (!gegeben) {
                ADD_FAILURE() << name << ": the keyboard went on to "
                              << Name(zeuge.empfaenger ? zeuge.empfaenger->window() : nullptr).toStdString();
            } else if (zeuge.angekommen) {
                ++gepruefte;
                if (zeuge.gedrueckt.empty())
                    ADD_FAILURE() << name << ": Return pressed no button";
                else if (zeuge.gedrueckt.front() != k)
                    ADD_FAILURE() << name << ": Return pressed "
                                  << (zeuge.gedrueckt.front() ? zeuge.gedrueckt.front()->objectName().toStdString() : "a button now gone")
                                  << " first (the key went to " << Name(zeuge.empfaenger).toStdString() << ')';
            }
            Raeume(anfang, dialog);
            if (Praesentationsmodus)
                BeendeVollbild(nullptr);
            ASSERT_TRUE(Form1 && Form1->isVisible()) << name << " ended the program";
        }
        if (dialog)
            dialog->hide();
    }
    EXPECT_GT(gepruefte, 0);
}

} // namespace
