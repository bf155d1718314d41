#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Reading what the X server holds, on a connection of the test's or Qt's own.

// Qt's own connection, on which a request follows what Qt has asked; none off the xcb platform.
inline xcb_connection_t *connessioneQtX()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t atomoX(xcb_connection_t *connessione, const char *nome)
{
    const xcb_intern_atom_cookie_t richiesta =
        xcb_intern_atom(connessione, 0, uint16_t(std::strlen(nome)), nome);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> risposta(
        xcb_intern_atom_reply(connessione, richiesta, nullptr), &std::free);
    return risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values (CARDINAL, WINDOW...) of a window; empty where it has none.
inline std::vector<uint32_t> valoriX(xcb_connection_t *connessione, xcb_window_t finestra, const char *nome)
{
    const xcb_get_property_cookie_t richiesta = xcb_get_property(
        connessione, 0, finestra, atomoX(connessione, nome), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> risposta(
        xcb_get_property_reply(connessione, richiesta, nullptr), &std::free);
    if (!risposta || risposta->format != 32)
        return {};
    const auto *valori = static_cast<const uint32_t *>(xcb_get_property_value(risposta.get()));
    return {valori, valori + xcb_get_property_value_length(risposta.get()) / 4};
}
