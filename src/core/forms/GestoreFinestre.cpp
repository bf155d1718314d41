/*
 * Reads the work area and a window's future frame from properties the X window manager sets,
 * through xcb. The work area comes over Qt's own connection in plain round trips. The frame has to
 * be requested and waited for, so a second connection, opened once and kept, sends the request and
 * watches the window for the answer. Both functions give nullopt when the connection, the property
 * or the answer is missing, and built without CV_XCB they give nothing else.
 */
#include "core/forms/GestoreFinestre.h"

#ifdef CV_XCB
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <vector>
#endif

#ifdef CV_XCB

namespace {

// xcb hands over its replies in malloc'd memory, so they are released with free.
template <typename T>
using Risposta = std::unique_ptr<T, decltype(&std::free)>;

// Null before the application object exists, and where Qt runs on a platform other than X.
xcb_connection_t *connessioneQt()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t radice(xcb_connection_t *connessione)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
}

// With only_if_exists at 0 the server creates a name it does not know, so NONE means the request
// itself failed. Each call waits for a round trip.
xcb_atom_t atomo(xcb_connection_t *connessione, const char *nome)
{
    const Risposta<xcb_intern_atom_reply_t> risposta(
        xcb_intern_atom_reply(connessione, xcb_intern_atom(connessione, 0, uint16_t(std::strlen(nome)), nome),
                              nullptr),
        &std::free);
    return risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values of a window; empty where it has none.
std::vector<uint32_t> valori(xcb_connection_t *connessione, xcb_window_t finestra, xcb_atom_t proprieta)
{
    // The length is counted in 32-bit units: at most 1024 values are read, and a longer property
    // is cut there.
    const Risposta<xcb_get_property_reply_t> risposta(
        xcb_get_property_reply(
            connessione,
            xcb_get_property(connessione, 0, finestra, proprieta, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!risposta || risposta->format != 32)
        return {};
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(risposta.get()));
    // The length comes in bytes: 16 bytes make 4 values.
    return {v, v + xcb_get_property_value_length(risposta.get()) / 4};
}

// The program's own line to the display, beside Qt's, on which the window manager's answers are
// waited for: Qt's events are Qt's to read.
xcb_connection_t *connessionePropria()
{
    static xcb_connection_t *connessione = [] {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        // xcb_connect never returns null: a failed connection is still an object to release. The
        // null kept in its place means that no later call tries again.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return static_cast<xcb_connection_t *>(nullptr);
        }
        return c;
    }();
    return connessione;
}

// A window manager answers at once: only one that never will waits this long.
constexpr std::chrono::milliseconds AttesaRisposta(2000);

// Waits for the window manager to set the frame's extents on the window; true once it has.
bool attendiEstremi(xcb_connection_t *connessione, xcb_window_t finestra, xcb_atom_t estremi)
{
    // The deadline is fixed once, so that unrelated events waking the poll cannot lengthen the
    // wait.
    const auto limite = std::chrono::steady_clock::now() + AttesaRisposta;
    pollfd attesa{xcb_get_file_descriptor(connessione), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *evento = xcb_poll_for_event(connessione)) {
            const auto &notizia = *reinterpret_cast<const xcb_property_notify_event_t *>(evento);
            // The mask drops the bit that marks events sent by another client. The state matters
            // too: the caller's own deletion of the property is also notified, and must not pass
            // for the answer.
            const bool giunta = (evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                notizia.window == finestra && notizia.atom == estremi &&
                                notizia.state == XCB_PROPERTY_NEW_VALUE;
            std::free(evento);
            if (giunta)
                return true;
        }
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        if (resta.count() <= 0 || xcb_connection_has_error(connessione))
            return false;
        ::poll(&attesa, 1, int(resta.count()));
    }
}

} // namespace

std::optional<QRect> areaDiLavoroGestore()
{
    xcb_connection_t *connessione = connessioneQt();
    if (!connessione)
        return std::nullopt;
    static const xcb_atom_t corrente = atomo(connessione, "_NET_CURRENT_DESKTOP");
    static const xcb_atom_t aree = atomo(connessione, "_NET_WORKAREA");
    const std::vector<uint32_t> desktop = valori(connessione, radice(connessione), corrente);
    const std::vector<uint32_t> area = valori(connessione, radice(connessione), aree);
    // Each desktop takes four values: desktop 2 needs at least 12 in the list, and its rectangle
    // starts at index 8. With no current desktop stated, the first is used.
    const std::size_t quale = desktop.empty() ? 0 : desktop.front();
    if (area.size() < 4 * (quale + 1))
        return std::nullopt;
    const uint32_t *r = area.data() + 4 * quale;
    return QRect(int(r[0]), int(r[1]), int(r[2]), int(r[3]));
}

std::optional<QMargins> corniceAnnunciata(const QWindow &finestra)
{
    xcb_connection_t *qt = connessioneQt();
    // Without a handle the window has no X window yet, and winId() below would create one.
    if (!qt || !finestra.handle())
        return std::nullopt;
    static const xcb_atom_t supportate = atomo(qt, "_NET_SUPPORTED");
    static const xcb_atom_t richiesta = atomo(qt, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t estremi = atomo(qt, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> capite = valori(qt, radice(qt), supportate);
    xcb_connection_t *propria = connessionePropria();
    // A manager that does not list the request is not asked, which spares the full wait for an
    // answer.
    if (!propria || std::find(capite.cbegin(), capite.cend(), richiesta) == capite.cend())
        return std::nullopt;
    const auto id = xcb_window_t(finestra.winId());
    // The window manager reads the window as Qt has described it so far: the server has it all once
    // a request of Qt's after it has had its answer.
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    const uint32_t guarda = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Event masks are kept per client, so Qt's own choice of events on this window is untouched.
    // It comes before the request, or a quick answer could go unnoticed.
    xcb_change_window_attributes(propria, id, XCB_CW_EVENT_MASK, &guarda);
    // With any earlier value gone, what is read after the wait was set after this point.
    xcb_delete_property(propria, id, estremi);
    xcb_client_message_event_t domanda = {};
    domanda.response_type = XCB_CLIENT_MESSAGE;
    domanda.format = 32;
    domanda.window = id;
    domanda.type = richiesta;
    xcb_send_event(propria, 0, radice(propria),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&domanda));
    // xcb holds requests in a buffer: unsent, the question would get no answer while the poll
    // waits.
    xcb_flush(propria);
    const bool giunta = attendiEstremi(propria, id, estremi);
    const std::vector<uint32_t> bordi = giunta ? valori(propria, id, estremi) : std::vector<uint32_t>();
    const uint32_t nessuno = 0;
    xcb_change_window_attributes(propria, id, XCB_CW_EVENT_MASK, &nessuno);
    // After this round trip the server has taken in the cleared mask, so the loop below empties
    // the queue for good and no late notice is mistaken for the answer to the next call.
    std::free(xcb_get_input_focus_reply(propria, xcb_get_input_focus(propria), nullptr));
    while (xcb_generic_event_t *evento = xcb_poll_for_event(propria))
        std::free(evento);
    // QMargins takes left, top, right, bottom, so the middle two change places: 4, 4, 30, 5
    // becomes 4, 30, 4, 5.
    if (bordi.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(bordi[0]), int(bordi[2]), int(bordi[1]), int(bordi[3]));
}

#else

std::optional<QRect> areaDiLavoroGestore()
{
    return std::nullopt;
}

std::optional<QMargins> corniceAnnunciata(const QWindow &)
{
    return std::nullopt;
}

#endif
