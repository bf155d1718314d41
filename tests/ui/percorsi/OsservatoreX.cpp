/*
 * Plays a user's hand on an X display and keeps a record of what its windows do. Pointer and key
 * input is faked through the XTEST extension, and each gesture then waits in attendiGestore for
 * the window manager to catch up. Events read during that wait, and those leggi drains later, all
 * go through nota, which ties a client window to its frame at reparenting and books the frame's
 * later events to the client. The gestures need an open connection, whereas leggi returns at once
 * without one.
 */
#include "OsservatoreX.h"

#include "Guardiano.h"
#include "ProprietaX.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <poll.h>

OsservatoreX::OsservatoreX()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return;
    m_connessione = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(m_connessione)) {
        // xcb_connect returns an object even when it fails, so it has to be released here; the
        // null pointer then tells the destructor and leggi that there is no connection.
        xcb_disconnect(m_connessione);
        m_connessione = nullptr;
        return;
    }
    m_radice = xcb_setup_roots_iterator(xcb_get_setup(m_connessione)).data->root;
    // What happens to the root's children: the windows the clients make, the frames the window
    // manager puts them in, and each frame's coming, going, moving and resizing.
    const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connessione, m_radice, XCB_CW_EVENT_MASK, &maschera);
    // The round trip puts the event mask in force before the constructor returns, so a window
    // created afterwards is reported.
    sincronizza();
}

OsservatoreX::~OsservatoreX()
{
    if (m_connessione)
        xcb_disconnect(m_connessione);
}

// Returns once the X server has carried out every request sent so far on this connection.
void OsservatoreX::sincronizza()
{
    // The server answers in order, so the reply also brings in the events it sent earlier, ready
    // for polling. The content of the reply is of no interest.
    std::free(xcb_get_input_focus_reply(m_connessione, xcb_get_input_focus(m_connessione), nullptr));
}

// The window manager handles what it is told in the order it comes: once it has answered a request
// for a frame's extents, it has handled every event the hand made before. A window manager that
// never answers leaves the journey's bound to run out.
void OsservatoreX::attendiGestore()
{
    const xcb_atom_t estremi = atomoX(m_connessione, "_NET_FRAME_EXTENTS");
    // The probe window is made once, kept for later calls and never mapped. Its mask makes the
    // server report the property the window manager writes on it.
    if (!m_sonda) {
        m_sonda = xcb_generate_id(m_connessione);
        const uint32_t maschera = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connessione, XCB_COPY_FROM_PARENT, m_sonda, m_radice, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maschera);
    }
    // Deleting the property raises a notification too, but with the deleted state, which the check
    // for a new value below passes over.
    xcb_delete_property(m_connessione, m_sonda, estremi);
    xcb_client_message_event_t richiesta = {};
    richiesta.response_type = XCB_CLIENT_MESSAGE;
    richiesta.format = 32;
    richiesta.window = m_sonda;
    richiesta.type = atomoX(m_connessione, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(m_connessione, 0, m_radice,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&richiesta));
    // Nothing after this waits for a reply, so without the flush the request could stay in the
    // output buffer.
    xcb_flush(m_connessione);
    const auto limite = std::chrono::steady_clock::now() + Guardiano::LimitePercorso;
    pollfd attesa{xcb_get_file_descriptor(m_connessione), POLLIN, 0};
    while (std::chrono::steady_clock::now() < limite) {
        // The queue is emptied before sleeping on the descriptor, because events already read into
        // it would not wake poll.
        while (xcb_generic_event_t *evento = xcb_poll_for_event(m_connessione)) {
            const auto &proprieta = *reinterpret_cast<const xcb_property_notify_event_t *>(evento);
            const bool risposta = (evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                  proprieta.window == m_sonda && proprieta.atom == estremi &&
                                  proprieta.state == XCB_PROPERTY_NEW_VALUE;
            // Polling takes the event off the queue, so it is recorded here or lost to leggi.
            nota(*evento);
            std::free(evento);
            if (risposta)
                return;
        }
        ::poll(&attesa, 1, 100);
    }
}

void OsservatoreX::puntaA(QPoint dove)
{
    xcb_test_fake_input(m_connessione, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_radice, int16_t(dove.x()),
                        int16_t(dove.y()), 0);
    attendiGestore();
}

void OsservatoreX::premi()
{
    // Button 1 goes down wherever the pointer stands, so puntaA comes first; moving before
    // rilascia makes a drag.
    xcb_test_fake_input(m_connessione, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    attendiGestore();
}

void OsservatoreX::rilascia()
{
    xcb_test_fake_input(m_connessione, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    attendiGestore();
}

bool OsservatoreX::tasto(uint32_t simbolo)
{
    const xcb_setup_t *impianto = xcb_get_setup(m_connessione);
    const int primo = impianto->min_keycode, quanti = impianto->max_keycode - impianto->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mappa(
        xcb_get_keyboard_mapping_reply(
            m_connessione, xcb_get_keyboard_mapping(m_connessione, uint8_t(primo), uint8_t(quanti)), nullptr),
        &std::free);
    if (!mappa)
        return false;
    const xcb_keysym_t *simboli = xcb_get_keyboard_mapping_keysyms(mappa.get());
    const int perTasto = mappa->keysyms_per_keycode;
    for (int i = 0; i < quanti * perTasto; ++i) {
        if (simboli[i] != simbolo)
            continue;
        // The table holds perTasto symbols for each key in turn. With first keycode 8 and 4
        // symbols a key, index 117 gives 8 + 29 = 37.
        const auto codice = uint8_t(primo + i / perTasto);
        xcb_test_fake_input(m_connessione, XCB_KEY_PRESS, codice, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connessione, XCB_KEY_RELEASE, codice, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        attendiGestore();
        return true;
    }
    return false;
}

void OsservatoreX::leggi()
{
    if (!m_connessione)
        return;
    sincronizza();
    while (xcb_generic_event_t *evento = xcb_poll_for_event(m_connessione)) {
        nota(*evento);
        std::free(evento);
    }
}

void OsservatoreX::nota(const xcb_generic_event_t &evento)
{
    // Every event advances the count, recorded or not, so the positions kept for different windows
    // can be compared.
    ++m_ordine;
    // The top bit only marks events sent by another client, so it is masked off.
    switch (evento.response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        const auto &e = reinterpret_cast<const xcb_create_notify_event_t &>(evento);
        Finestra &f = m_finestre[e.window];
        f.id = e.window;
        f.creata = QSize(e.width, e.height);
        m_geometrie[e.window] = QRect(e.x, e.y, e.width, e.height);
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto &e = reinterpret_cast<const xcb_reparent_notify_event_t &>(evento);
        // A return to the root is ignored, so a window keeps its last frame.
        if (e.parent != m_radice && m_finestre.contains(e.window)) {
            m_finestre[e.window].cornice = e.parent;
            m_cornici[e.parent] = e.window;
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto &e = reinterpret_cast<const xcb_configure_notify_event_t &>(evento);
        if (e.event != m_radice)
            break;
        const QRect geometria(e.x, e.y, e.width, e.height);
        m_geometrie[e.window] = geometria;
        if (!m_cornici.contains(e.window))
            break;
        Finestra &f = m_finestre[m_cornici.value(e.window)];
        // Only changes after mapping count, and repeats are dropped: mapped at x 0, then reported
        // at 0, 10 and 10, a frame adds one entry.
        if (f.mappata && geometria != f.allaMappatura &&
            (f.spostamenti.isEmpty() || f.spostamenti.last() != geometria))
            f.spostamenti << geometria;
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto &e = reinterpret_cast<const xcb_map_notify_event_t &>(evento);
        // Only frames are keys of m_cornici, so windows never reparented, such as popup menus, are
        // passed over.
        if (e.event != m_radice || !m_cornici.contains(e.window))
            break;
        Finestra &f = m_finestre[m_cornici.value(e.window)];
        if (f.mappature++ == 0)
            f.primaMappatura = m_ordine;
        f.mappata = true;
        // The geometry comes from the frame's latest creation or configure event, as a map event
        // carries none.
        f.allaMappatura = m_geometrie.value(e.window);
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto &e = reinterpret_cast<const xcb_unmap_notify_event_t &>(evento);
        if (e.event != m_radice || !m_cornici.contains(e.window))
            break;
        Finestra &f = m_finestre[m_cornici.value(e.window)];
        ++f.smappature;
        f.ultimaSmappatura = m_ordine;
        f.mappata = false;
        break;
    }
    default: break;
    }
}
