// Test entry for tests that need a desktop: starts its own X server (Xvfb, a free display) and
// window manager (openbox) before the QApplication connects to it, and ends both afterwards.
// Without either program the tests skip, saying why.
#include "support/desktop.h"
#include "support/test_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QString fehlt;

// Every wait of the start is bounded.
constexpr int kStartGrenzeMs = 10000;

xcb_connection_t *Verbindung()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Wurzel(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    const auto antwort = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The windows listed under the root's property `name`.
std::vector<std::uint32_t> Fensterliste(const char *name)
{
    std::vector<std::uint32_t> liste;
    xcb_connection_t *c = Verbindung();
    if (!c)
        return liste;
    const auto antwort = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, Wurzel(c), Atom(c, name), XCB_ATOM_WINDOW, 0, 4096), nullptr),
        &std::free);
    if (!antwort || antwort->format != 32)
        return liste;
    const auto *fenster = static_cast<const xcb_window_t *>(xcb_get_property_value(antwort.get()));
    liste.assign(fenster, fenster + xcb_get_property_value_length(antwort.get()) / 4);
    return liste;
}

// Starts the X server on a free display and the window manager on it; the reason when it fails.
QString StarteDesktop(QProcess &server, QProcess &verwalter)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty())
        return QStringLiteral("Xvfb or openbox is not installed (scripts/bootstrap installs both)");
    // The server writes the number of the free display it took to its standard output. A key the
    // tests type is a tap: on a loaded machine the release may reach the server only after the
    // keyboard's repeat delay, and the key must not repeat meanwhile (a second F11 would start
    // full screen anew), so the repeat starts only after a minute.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-ardelay"), QStringLiteral("60000"),
                        QStringLiteral("-arinterval"), QStringLiteral("60000")});
    QElapsedTimer uhr;
    uhr.start();
    QByteArray nummer;
    while (!nummer.contains('\n') && uhr.elapsed() < kStartGrenzeMs && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(200);
        nummer += server.readAllStandardOutput();
    }
    if (!nummer.contains('\n'))
        return QStringLiteral("Xvfb did not start");
    const QByteArray anzeige = ':' + nummer.trimmed();
    qputenv("DISPLAY", anzeige);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(anzeige));
    verwalter.setProcessEnvironment(umgebung);
    verwalter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    verwalter.start(openbox, {QStringLiteral("--sm-disable")});
    if (!verwalter.waitForStarted(kStartGrenzeMs))
        return QStringLiteral("openbox did not start");
    return {};
}

// Waits until the window manager has taken the display (it names itself on the root window).
bool WarteAufVerwalter()
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < kStartGrenzeMs) {
        if (!Fensterliste("_NET_SUPPORTING_WM_CHECK").empty())
            return true;
        QThread::msleep(50);
    }
    return false;
}

void Beende(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

QString DesktopFehlt()
{
    return fehlt;
}

std::vector<std::uint32_t> GibFensterstapel()
{
    return Fensterliste("_NET_CLIENT_LIST_STACKING");
}

bool WarteBis(const std::function<bool()> &bedingung, int grenzeMs)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > grenzeMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

QRect GibFensterrechteck(std::uint32_t fenster)
{
    xcb_connection_t *c = Verbindung();
    if (!c)
        return {};
    const auto geometrie = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, fenster), nullptr), &std::free);
    if (!geometrie)
        return {};
    const auto ort = std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)>(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, fenster, Wurzel(c), 0, 0), nullptr),
        &std::free);
    if (!ort)
        return {};
    return QRect(ort->dst_x, ort->dst_y, geometrie->width, geometrie->height);
}

QRect GibRahmenrechteckBeimVerwalter(std::uint32_t fenster)
{
    const QRect innen = GibFensterrechteck(fenster);
    xcb_connection_t *c = Verbindung();
    if (!c || innen.isNull())
        return {};
    const auto antwort = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!antwort || xcb_get_property_value_length(antwort.get()) < 16)
        return {};
    const auto *rand = static_cast<const std::uint32_t *>(xcb_get_property_value(antwort.get()));
    return innen.marginsAdded(QMargins(int(rand[0]), int(rand[2]), int(rand[1]), int(rand[3])));
}

QRect GibRuhigenRahmen(std::uint32_t fenster, int grenzeMs, const std::function<bool(const QRect &)> &passt)
{
    // The window manager's answers come in a burst (framing, placing, the program's own placing
    // after it); an answer sought from the window manager itself (a frame-extents request for
    // a window of the test's) made openbox place a box mapped meanwhile at the screen's corner.
    constexpr int kStillMs = 400;
    QRect zuletzt;
    QElapsedTimer still;
    still.start();
    WarteBis(
        [&] {
            const QRect r = GibRahmenrechteckBeimVerwalter(fenster);
            if (r != zuletzt || r.isNull()) {
                zuletzt = r;
                still.restart();
                return false;
            }
            return still.elapsed() >= kStillMs && (!passt || passt(r));
        },
        grenzeMs);
    return zuletzt;
}

std::uint32_t GibFensterBei(const QPoint &punkt)
{
    const std::vector<std::uint32_t> stapel = GibFensterstapel();
    for (auto it = stapel.rbegin(); it != stapel.rend(); ++it)
        if (GibFensterrechteck(*it).contains(punkt))
            return *it;
    return 0;
}

QStringList GibErlaubteAktionen(std::uint32_t fenster)
{
    QStringList namen;
    xcb_connection_t *c = Verbindung();
    if (!c)
        return namen;
    const auto antwort = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, fenster, Atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64), nullptr),
        &std::free);
    if (!antwort || antwort->format != 32)
        return namen;
    const auto *atome = static_cast<const xcb_atom_t *>(xcb_get_property_value(antwort.get()));
    for (int i = 0; i < xcb_get_property_value_length(antwort.get()) / 4; ++i) {
        const auto name = std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)>(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atome[i]), nullptr), &std::free);
        if (name)
            namen << QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
    }
    return namen;
}

std::uint32_t GibTastaturfenster()
{
    xcb_connection_t *c = Verbindung();
    if (!c)
        return 0;
    const auto antwort = std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)>(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    return antwort ? antwort->focus : 0;
}

QString Fenstername(std::uint32_t fenster)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->internalWinId() == fenster)
            return w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"')
                   + (w->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    xcb_connection_t *c = Verbindung();
    if (fenster == XCB_NONE)
        return QStringLiteral("no window");
    if (fenster == XCB_INPUT_FOCUS_POINTER_ROOT || (c && fenster == Wurzel(c)))
        return QStringLiteral("the root window");
    return QStringLiteral("an X window of another program");
}

namespace {

// The key code of the keysym in the server's keyboard map on the level `stufe` of its key (0
// without modifiers, 1 with Shift); 0 when none.
xcb_keycode_t Tastencode(xcb_connection_t *c, std::uint32_t zeichen, int stufe = 0)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int anzahl = setup->max_keycode - setup->min_keycode + 1;
    const auto karte = std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)>(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(anzahl)), nullptr),
        &std::free);
    if (!karte)
        return 0;
    const xcb_keysym_t *codes = xcb_get_keyboard_mapping_keysyms(karte.get());
    const int proCode = karte->keysyms_per_keycode;
    for (int i = 0; i < anzahl; ++i)
        if (proCode > stufe && codes[i * proCode + stufe] == zeichen)
            return xcb_keycode_t(setup->min_keycode + i);
    return 0;
}

// One input event made by the test extension; false when the server refuses it.
bool Eingabe(xcb_connection_t *c, std::uint8_t art, std::uint8_t detail, const QPoint &punkt = {})
{
    const auto fehler = std::unique_ptr<xcb_generic_error_t, decltype(&std::free)>(
        xcb_request_check(c, xcb_test_fake_input_checked(c, art, detail, XCB_CURRENT_TIME, Wurzel(c),
                                                         std::int16_t(punkt.x()), std::int16_t(punkt.y()), 0)),
        &std::free);
    return !fehler;
}

} // namespace

bool TippeTaste(std::uint32_t zeichen)
{
    xcb_connection_t *c = Verbindung();
    const xcb_keycode_t code = c ? Tastencode(c, zeichen) : 0;
    return code && Eingabe(c, XCB_KEY_PRESS, code) && Eingabe(c, XCB_KEY_RELEASE, code);
}

namespace {

// The key `code` pressed and released while the key `halten` is held.
bool TippeGehalten(xcb_connection_t *c, xcb_keycode_t halten, xcb_keycode_t code)
{
    if (!halten || !code || !Eingabe(c, XCB_KEY_PRESS, halten))
        return false;
    const bool ok = Eingabe(c, XCB_KEY_PRESS, code) && Eingabe(c, XCB_KEY_RELEASE, code);
    return Eingabe(c, XCB_KEY_RELEASE, halten) && ok;
}

} // namespace

bool TippeKuerzel(std::uint32_t umschalter, std::uint32_t zeichen)
{
    xcb_connection_t *c = Verbindung();
    return c && TippeGehalten(c, Tastencode(c, umschalter), Tastencode(c, zeichen));
}

bool TippeText(const QString &text)
{
    constexpr std::uint32_t kUmschalt = 0xffe1; // Shift_L
    xcb_connection_t *c = Verbindung();
    if (!c)
        return false;
    for (const QChar z : text) {
        // Latin-1 characters are their own keysyms.
        if (z.unicode() > 0xff)
            return false;
        const bool getippt = Tastencode(c, z.unicode())
            ? TippeTaste(z.unicode())
            : TippeGehalten(c, Tastencode(c, kUmschalt), Tastencode(c, z.unicode(), 1));
        if (!getippt)
            return false;
    }
    return true;
}

bool SchreibeInsFeld(QLineEdit *feld, const QString &text, int grenzeMs)
{
    constexpr std::uint32_t kStrg = 0xffe3; // Control_L
    if (!feld || !feld->isVisible() || !KlickeMaus(feld->mapToGlobal(feld->rect().center())))
        return false;
    const auto hatTasten = [feld] {
        const QWidget *fenster = feld->window();
        return feld->hasFocus() && fenster->isActiveWindow()
            && GibTastaturfenster() == std::uint32_t(fenster->internalWinId());
    };
    const auto allesGewaehlt = [feld] { return feld->selectedText() == feld->text(); };
    return WarteBis(hatTasten, grenzeMs) && TippeKuerzel(kStrg, 'a') && WarteBis(allesGewaehlt, grenzeMs)
        && TippeText(text) && WarteBis([feld, text] { return feld->text() == text; }, grenzeMs);
}

bool KlickeMaus(const QPoint &punkt)
{
    xcb_connection_t *c = Verbindung();
    return c && Eingabe(c, XCB_MOTION_NOTIFY, 0, punkt) && Eingabe(c, XCB_BUTTON_PRESS, 1)
           && Eingabe(c, XCB_BUTTON_RELEASE, 1);
}

bool BewegeMaus(const QPoint &punkt)
{
    xcb_connection_t *c = Verbindung();
    return c && Eingabe(c, XCB_MOTION_NOTIFY, 0, punkt);
}

bool SchliesseBeimVerwalter(std::uint32_t fenster)
{
    xcb_connection_t *c = Verbindung();
    if (!c || !fenster)
        return false;
    // _NET_CLOSE_WINDOW: the window manager closes the window as its close button does.
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = fenster;
    nachricht.type = Atom(c, "_NET_CLOSE_WINDOW");
    nachricht.data.data32[0] = XCB_CURRENT_TIME;
    nachricht.data.data32[1] = 2; // from a pager or a user's tool, as the close button is
    const auto fehler = std::unique_ptr<xcb_generic_error_t, decltype(&std::free)>(
        xcb_request_check(c, xcb_send_event_checked(c, 0, Wurzel(c),
                                                    XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                                    reinterpret_cast<const char *>(&nachricht))),
        &std::free);
    return !fehler;
}

bool ZieheMaus(const QPoint &von, const QPoint &nach, const std::function<void(const QPoint &)> &nachSchritt)
{
    xcb_connection_t *c = Verbindung();
    if (!c || !Eingabe(c, XCB_MOTION_NOTIFY, 0, von) || !Eingabe(c, XCB_BUTTON_PRESS, 1))
        return false;
    constexpr int kSchritte = 12;
    bool bewegt = true;
    for (int i = 1; i <= kSchritte && bewegt; ++i) {
        const QPoint schritt = (nach - von) * i / kSchritte;
        bewegt = Eingabe(c, XCB_MOTION_NOTIFY, 0, von + schritt);
        if (bewegt && nachSchritt)
            nachSchritt(schritt);
    }
    // The button comes up also after a refused step, so no drag is left hanging.
    return Eingabe(c, XCB_BUTTON_RELEASE, 1) && bewegt;
}

bool ZieheFensterAmTitel(std::uint32_t fenster, const QPoint &versatz)
{
    const QRect innen = GibFensterrechteck(fenster), rahmen = GibRahmenrechteckBeimVerwalter(fenster);
    if (innen.isEmpty() || rahmen.isEmpty() || rahmen.top() >= innen.top())
        return false;
    const QPoint griff(innen.center().x(), (rahmen.top() + innen.top()) / 2);
    const auto folgt = [fenster, innen](const QPoint &schritt) {
        return GibFensterrechteck(fenster).topLeft() == innen.topLeft() + schritt;
    };
    // The window manager starts the move past its drag threshold (openbox: 8 px on either
    // axis), then carries the window; each step past it waits for the window.
    constexpr int kSchwellePx = 8;
    const bool gezogen = ZieheMaus(griff, griff + versatz, [&](const QPoint &schritt) {
        if (std::max(std::abs(schritt.x()), std::abs(schritt.y())) >= kSchwellePx)
            WarteBis([&] { return folgt(schritt); }, 2000);
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    return gezogen && WarteBis([&] { return folgt(versatz); }, 5000);
}

namespace {

class TStillerAdressempfaenger : public QObject
{
    Q_OBJECT
public slots:
    void oeffne(const QUrl &) {}
};

} // namespace

QObject *GibStillenAdressempfaenger()
{
    static TStillerAdressempfaenger empfaenger;
    return &empfaenger;
}

int main(int argc, char **argv)
{
    QProcess server, verwalter;
    fehlt = StarteDesktop(server, verwalter);
    qputenv("QT_QPA_PLATFORM", fehlt.isEmpty() ? "xcb" : "offscreen");
    int ergebnis = 1;
    {
        QApplication app(argc, argv);
        if (fehlt.isEmpty() && !WarteAufVerwalter())
            fehlt = QStringLiteral("openbox did not take the display");
        ::testing::InitGoogleTest(&argc, argv);
        ergebnis = FuehreTestsAus();
    }
    Beende(verwalter);
    Beende(server);
    return ergebnis;
}

#include "desktop_test_main.moc"
