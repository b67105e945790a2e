/*
 * Asks the X server, over the connection Qt already has, where windows, pointer and keyboard focus
 * are, and sends requests about windows past Qt's own calls. The functions fetch that connection
 * anew at each call and, where there is none, fall back on what Qt knows or report failure. A
 * question waits for the server's reply and so gives the state at that moment; a request is only
 * sent, and its effect shows later in events or in a new question. One thing lives on between
 * calls: the queue of callbacks that MarkiereEingabeende fills and a native event filter empties
 * as the marks come back.
 */
#include "platform/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A reply of xcb is malloc'ed memory that the caller must free. The deleter is a function pointer,
// so `&std::free` is handed over at each construction, for an empty answer too.
template <typename T>
using XAntwort = std::unique_ptr<T, decltype(&std::free)>;

// Null when the program does not run on Qt's X11 platform or has no application object. The
// connection stays Qt's: it is never closed here.
xcb_connection_t *XVerbindung()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The 0 asks the server to make the atom if it does not exist yet, so XCB_ATOM_NONE comes back
// only when the request fails. Nothing is cached: each call waits for the server.
xcb_atom_t XAtom(xcb_connection_t *c, const char *name)
{
    const XAntwort<xcb_intern_atom_reply_t> antwort(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The values of the window's property `name` of 32-bit items (at most `hoechstens`).
std::vector<std::uint32_t> XEigenschaft(xcb_connection_t *c, xcb_window_t fenster, const char *name,
                                        xcb_atom_t art, std::uint32_t hoechstens = 64)
{
    const XAntwort<xcb_get_property_reply_t> antwort(
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, XAtom(c, name), art, 0, hoechstens),
                               nullptr),
        &std::free);
    // A property that does not exist has format 0, and one of another type than `art` comes
    // without values: both end as an empty list, so callers check the size before they index.
    if (!antwort || antwort->format != 32)
        return {};
    const auto *werte = static_cast<const std::uint32_t *>(xcb_get_property_value(antwort.get()));
    // xcb gives the length in bytes: 16 bytes are 4 items.
    return {werte, werte + xcb_get_property_value_length(antwort.get()) / 4};
}

// The X window of a top-level widget that has one.
xcb_window_t XFenster(const QWidget *fenster)
{
    // internalWinId() only reads the id; winId() would make a native window for a widget that has
    // none.
    return fenster && fenster->isWindow() && fenster->testAttribute(Qt::WA_WState_Created)
               ? xcb_window_t(fenster->internalWinId())
               : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

// Empty without an X server, for a widget without an X window, and when the server no longer
// answers for the window.
std::optional<TSystemfenster> FrageFensterBeimSystem(const QWidget *fenster)
{
    xcb_connection_t *c = XVerbindung();
    const xcb_window_t x = XFenster(fenster);
    if (!c || x == XCB_WINDOW_NONE)
        return std::nullopt;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The geometry's own x and y count from the parent, which is the window manager's frame once
    // the window is framed. So only the size is taken from it, and the place comes from
    // translating the window's corner (0, 0) to the root.
    const XAntwort<xcb_get_geometry_reply_t> geometrie(xcb_get_geometry_reply(c, xcb_get_geometry(c, x), nullptr),
                                                       &std::free);
    const XAntwort<xcb_translate_coordinates_reply_t> ort(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, x, wurzel, 0, 0), nullptr), &std::free);
    if (!geometrie || !ort)
        return std::nullopt;
    TSystemfenster antwort{QRect(ort->dst_x, ort->dst_y, geometrie->width, geometrie->height), {}, false};
    const std::vector<std::uint32_t> rand = XEigenschaft(c, x, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    // The property holds left, right, top, bottom, while QMargins takes left, top, right, bottom:
    // 1, 1, 24, 5 becomes QMargins(1, 24, 1, 5). Without four values the frame stays null, which
    // callers read as not framed yet.
    if (rand.size() >= 4)
        antwort.rahmen = QMargins(int(rand[0]), int(rand[2]), int(rand[1]), int(rand[3]));
    const xcb_atom_t gross[] = {XAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), XAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                XAtom(c, "_NET_WM_STATE_FULLSCREEN")};
    // One of the three states is enough. An atom that could not be fetched is left out of the
    // comparison.
    for (std::uint32_t zustand : XEigenschaft(c, x, "_NET_WM_STATE", XCB_ATOM_ATOM))
        for (xcb_atom_t g : gross)
            antwort.maximiert = antwort.maximiert || (g != XCB_ATOM_NONE && zustand == g);
    return antwort;
}

// True says that the request was sent, not that the window stands there: the window manager may
// change or ignore it, so the caller has to look again.
bool FordereFensterrechteckAn(const QWidget *fenster, const QRect &innen)
{
    xcb_connection_t *c = XVerbindung();
    const xcb_window_t x = XFenster(fenster);
    if (!c || x == XCB_WINDOW_NONE || innen.isEmpty())
        return false;
    // The window manager reads the place by the window's gravity: as the inside's for a static
    // one (Qt gives it to a window placed by its inside), else as its frame's corner.
    QPoint ort = innen.topLeft();
    const std::vector<std::uint32_t> hinweise = XEigenschaft(c, x, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS);
    constexpr std::uint32_t kMitSchwerkraft = 1u << 9;
    constexpr std::uint32_t kStatisch = 10;
    // Item 0 holds the flags and item 17 the gravity, which counts only if its flag is set. Hints
    // that are too short or missing are treated as not static.
    if (hinweise.size() < 18 || !(hinweise[0] & kMitSchwerkraft) || hinweise[17] != kStatisch) {
        const std::vector<std::uint32_t> rand = XEigenschaft(c, x, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        // With a frame of 1 at the left and 24 at the top, an inside wanted at (101, 124) is asked
        // for as (100, 100).
        if (rand.size() >= 4)
            ort -= QPoint(int(rand[0]), int(rand[2]));
    }
    // The values must stand in the order of the mask's bits: x, y, width, height. A negative place
    // goes through the unsigned type unchanged in its bits, and the server reads it as signed.
    const std::uint32_t werte[] = {std::uint32_t(ort.x()), std::uint32_t(ort.y()), std::uint32_t(innen.width()),
                                   std::uint32_t(innen.height())};
    xcb_configure_window(c, x,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         werte);
    // xcb buffers requests: without the flush this one could wait until something else is sent.
    xcb_flush(c);
    return true;
}

namespace {

// The pointer as the X server has it; none without one.
XAntwort<xcb_query_pointer_reply_t> XZeiger()
{
    xcb_connection_t *c = XVerbindung();
    if (!c)
        return {nullptr, &std::free};
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return {xcb_query_pointer_reply(c, xcb_query_pointer(c, wurzel), nullptr), &std::free};
}

// Where the mouse pointer stands on the screen now.
QPoint GibZeigerort()
{
    const XAntwort<xcb_query_pointer_reply_t> zeiger = XZeiger();
    return zeiger ? QPoint(zeiger->root_x, zeiger->root_y) : QCursor::pos();
}

} // namespace

// The server is asked because a press on the frame goes to the window manager and Qt does not hear
// of it. An unanswered question counts as no button held.
bool MaustasteGedrueckt()
{
    if (!XVerbindung())
        return QGuiApplication::mouseButtons() != Qt::NoButton;
    // Buttons 4 and 5 are left out: X reports the wheel as these.
    constexpr std::uint16_t kTasten = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const XAntwort<xcb_query_pointer_reply_t> zeiger = XZeiger();
    return zeiger && (zeiger->mask & kTasten) != 0;
}

// True only in the ring between the inside and the frame's outer edge. For an inside at (100, 124)
// of 400 x 300 and a frame of 1, 24, 1, 5 (left, top, right, bottom), the pointer at (200, 110) is
// on it and at (200, 200) is not.
bool ZeigerAufRahmen(const TSystemfenster &fenster)
{
    const QPoint zeiger = GibZeigerort();
    return !fenster.rahmen.isNull() && fenster.innen.marginsAdded(fenster.rahmen).contains(zeiger)
           && !fenster.innen.contains(zeiger);
}

bool VomNutzerBewegt(const TSystemfenster &fenster, bool tasteGesehen)
{
    // The title bar is taken as the strip above the inside, as wide as the whole frame: an inside
    // at (100, 124), 400 wide, with 1 at each side and 24 on top gives (99, 100), 402 x 24. A
    // frame without a top part gives an empty strip, and then only `tasteGesehen` decides.
    const QRect titel(fenster.innen.left() - fenster.rahmen.left(), fenster.innen.top() - fenster.rahmen.top(),
                      fenster.innen.width() + fenster.rahmen.left() + fenster.rahmen.right(), fenster.rahmen.top());
    return tasteGesehen || (!titel.isEmpty() && titel.contains(GibZeigerort()));
}

// False also comes back when there is no X window to write to, though Qt's window has its new
// flags by then.
bool ZeigeTitelleisteOhneKnoepfe(QWidget *fenster, bool ohne)
{
    QWindow *fensterImSystem = fenster ? fenster->windowHandle() : nullptr;
    if (!fensterImSystem)
        return false;
    constexpr Qt::WindowFlags kKnoepfe = Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint;
    // The flags are set on the QWindow and not on the widget: the widget keeps its own, from which
    // a call with `ohne` false restores them, and it is not hidden as QWidget::setWindowFlags()
    // would do.
    fensterImSystem->setFlags(ohne ? (fenster->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~kKnoepfe
                                   : fenster->windowFlags());
    xcb_connection_t *c = XVerbindung();
    const xcb_window_t x = XFenster(fenster);
    if (!c || x == XCB_WINDOW_NONE)
        return false;
    if (ohne) {
        // The type a tool bar has, before the window's own (a window manager takes the first it
        // knows); Qt's flags give the window's own back afterwards.
        const xcb_atom_t typ = XAtom(c, "_NET_WM_WINDOW_TYPE");
        // Read only after setFlags(), so that the list is the one that belongs to the new flags;
        // the tool bar's type then goes in front of it.
        std::vector<std::uint32_t> typen = XEigenschaft(c, x, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        typen.insert(typen.begin(), XAtom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, x, typ, XCB_ATOM_ATOM, 32, std::uint32_t(typen.size()),
                            typen.data());
        // The hints written once more, after the type: openbox reads the type with them.
        const xcb_atom_t hinweise = XAtom(c, "_MOTIF_WM_HINTS");
        const std::vector<std::uint32_t> werte = XEigenschaft(c, x, "_MOTIF_WM_HINTS", hinweise);
        // The values are the same as before, but the server reports each write as a change, and
        // that makes the window manager read again.
        if (!werte.empty())
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, x, hinweise, hinweise, 32, std::uint32_t(werte.size()),
                                werte.data());
    }
    xcb_flush(c);
    return true;
}

// Asks the window manager to activate the window instead of setting the focus directly. True means
// sent; the window manager may refuse.
bool GibTastaturBeimSystem(const QWidget *fenster)
{
    xcb_connection_t *c = XVerbindung();
    if (!c || !fenster || !fenster->isWindow() || !fenster->windowHandle())
        return false;
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = xcb_window_t(fenster->internalWinId());
    nachricht.type = XAtom(c, "_NET_ACTIVE_WINDOW");
    nachricht.data.data32[0] = 2; // on the user's behalf
    nachricht.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The message names the window but goes to the root with the substructure masks, since that is
    // where a window manager listens for such requests.
    xcb_send_event(c, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(c);
    return true;
}

// Without an X server, without a focused window, or when the walk finds neither kind of window,
// the answer is false.
bool TastaturBeiAnderemProgramm()
{
    xcb_connection_t *c = XVerbindung();
    if (!c)
        return false;
    const XAntwort<xcb_get_input_focus_reply_t> fokus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                                      &std::free);
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<xcb_window_t> eigene;
    // Windows without a platform window are passed over, because winId() would make one for them.
    for (const QWindow *w : QGuiApplication::allWindows())
        if (w->handle())
            eigene.push_back(xcb_window_t(w->winId()));
    const xcb_atom_t wmZustand = XAtom(c, "WM_STATE");
    // From the focused window up to the root: a window of the program's, or one the window
    // manager manages for its client (it carries WM_STATE).
    xcb_window_t w = fokus ? fokus->focus : xcb_window_t(XCB_WINDOW_NONE);
    // XCB_INPUT_FOCUS_POINTER_ROOT is a special value and no window that could be asked. The depth
    // limit bounds the number of questions, as each level waits for the server.
    for (int tiefe = 0; w != XCB_WINDOW_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT && w != wurzel && tiefe < 32; ++tiefe) {
        // Tested before WM_STATE: the program's own managed windows carry that property too and
        // would otherwise count as another program's.
        if (std::find(eigene.begin(), eigene.end(), w) != eigene.end())
            return false;
        const XAntwort<xcb_get_property_reply_t> zustand(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmZustand, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr),
            &std::free);
        // Only the type matters here: it is XCB_ATOM_NONE exactly when the window has no such
        // property.
        if (zustand && zustand->type != XCB_ATOM_NONE)
            return true;
        const XAntwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        if (!baum)
            return false;
        w = baum->parent;
    }
    return false;
}

namespace {

// Takes the program's own marks off the X server's stream of events: a change of a property of
// a window of its own, which the server answers with the time it made the change. The marks come
// back in the order they were made.
class TEingabemarken : public QAbstractNativeEventFilter
{
public:
    TEingabemarken(xcb_window_t f, xcb_atom_t a) : fenster(f), art(a) {}
    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(nachricht);
        // The top bit marks events sent by another client and is masked out before the type is
        // compared.
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *p = static_cast<const xcb_property_notify_event_t *>(nachricht);
        if (p->window != fenster || p->atom != art)
            return false;
        if (!wartend.empty()) {
            // Taken out of the queue before it is called, so that a callback may make a new mark
            // itself without disturbing the order.
            std::function<void(std::uint64_t)> dann = std::move(wartend.front());
            wartend.pop_front();
            dann(p->time);
        }
        // Handled here: Qt does not get to see the event.
        return true;
    }
    const xcb_window_t fenster;
    const xcb_atom_t art;
    // One entry for each change still on its way, oldest first, so the front belongs to the next
    // notice that arrives.
    std::deque<std::function<void(std::uint64_t)>> wartend;
};

} // namespace

// Calls `dann` once, later, with the server's time of the mark. The notice comes behind the events
// the server had already sent on this connection, so its arrival shows that those have been read.
void MarkiereEingabeende(std::function<void(std::uint64_t zeit)> dann)
{
    xcb_connection_t *c = XVerbindung();
    if (!c) {
        // Without a server the callback still runs later and not inside this call; the largest
        // time there is makes no input look newer than the mark.
        QMetaObject::invokeMethod(qApp, [dann = std::move(dann)] { dann(std::numeric_limits<std::uint64_t>::max()); },
                                  Qt::QueuedConnection);
        return;
    }
    // The marks are made on a window of their own that is never shown, so that none is lost
    // with a window of the program that goes meanwhile.
    static TEingabemarken *marken = nullptr;
    if (!marken) {
        const xcb_window_t fenster = xcb_generate_id(c);
        const xcb_screen_t *schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // An input-only window has depth 0, which XCB_COPY_FROM_PARENT stands for here. The event
        // mask is needed: the server reports property changes only to clients that asked for them.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, schirm->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
        marken = new TEingabemarken(fenster, XAtom(c, "_SCHULMATHE_EINGABEMARKE"));
        qApp->installNativeEventFilter(marken);
    }
    // Queued before the change is requested, so that the notice finds its callback waiting.
    marken->wartend.push_back(std::move(dann));
    const std::uint32_t wert = std::uint32_t(marken->wartend.size());
    // The value itself is never read back: replacing the property gives a notice even when the
    // value stays the same.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, marken->fenster, marken->art, XCB_ATOM_CARDINAL, 32, 1, &wert);
    xcb_flush(c);
}

// With an X server the places come back from the lowest window to the topmost, and widgets without
// an X window are left out. Without one they keep the caller's order.
std::vector<TFensterort> GibFensterorte(const std::vector<QWidget *> &fenster)
{
    std::vector<TFensterort> orte;
    xcb_connection_t *c = XVerbindung();
    if (!c) {
        for (QWidget *f : fenster)
            orte.push_back({f, QRect(f->mapToGlobal(QPoint()), f->size())});
        return orte;
    }
    // All questions are asked before the first answer is read: one trip to the server.
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // A question on its way: the cookies stand for replies that are fetched further down.
    struct TFrage
    {
        QWidget *fenster;
        xcb_window_t x;
        xcb_get_geometry_cookie_t groesse;
        xcb_translate_coordinates_cookie_t ecke;
    };
    std::vector<TFrage> fragen;
    for (QWidget *f : fenster)
        if (const xcb_window_t x = XFenster(f); x != XCB_WINDOW_NONE)
            fragen.push_back({f, x, xcb_get_geometry(c, x), xcb_translate_coordinates(c, x, wurzel, 0, 0)});
    const std::vector<std::uint32_t> stapel =
        XEigenschaft(c, wurzel, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, 4096);
    std::vector<std::pair<std::size_t, TFensterort>> gestapelt; // with the place in the stack
    for (TFrage &frage : fragen) {
        const XAntwort<xcb_get_geometry_reply_t> groesse(xcb_get_geometry_reply(c, frage.groesse, nullptr),
                                                         &std::free);
        const XAntwort<xcb_translate_coordinates_reply_t> ecke(
            xcb_translate_coordinates_reply(c, frage.ecke, nullptr), &std::free);
        // A window the server did not answer for keeps the place Qt has for it, so it is not lost
        // from the result.
        const QRect innen = groesse && ecke
            ? QRect(ecke->dst_x, ecke->dst_y, groesse->width, groesse->height)
            : QRect(frage.fenster->mapToGlobal(QPoint()), frage.fenster->size());
        // The window manager lists its windows from bottom to top. In a stack of three the middle
        // one gets 1; a window it does not list, such as a popup, gets 3 and so counts as lying
        // above them all.
        const auto platz = std::find(stapel.begin(), stapel.end(), frage.x);
        gestapelt.push_back({std::size_t(platz - stapel.begin()), {frage.fenster, innen}});
    }
    // Stable, because unlisted windows share the same number and keep the caller's order among
    // themselves.
    std::stable_sort(gestapelt.begin(), gestapelt.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[platz, ort] : gestapelt)
        orte.push_back(ort);
    return orte;
}
