#include "SchermoX.h"
#include "FineProcesso.h"
#include "ProprietaX.h"

#include "support/LimiteAttesa.h"

#include <QDeadlineTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

SchermoX::SchermoX(QSize dimensione)
{
    int tubo[2];
    if (::pipe(tubo) != 0) {
        m_motivo = QStringLiteral("no pipe");
        return;
    }
    // Made before the fork: the child of a process with threads only execs.
    const QByteArray schermo =
        QByteArray::number(dimensione.width()) + 'x' + QByteArray::number(dimensione.height()) + "x24";
    const QByteArray descrittore = QByteArray::number(tubo[1]);
    m_server = ::fork();
    if (m_server == 0) {
        ::close(tubo[0]);
        // The server ends with the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Xvfb writes the number of the display it chose, a free one, on the descriptor given.
        ::execlp("Xvfb", "Xvfb", "-displayfd", descrittore.constData(), "-screen", "0", schermo.constData(),
                 "-nolisten", "tcp", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    if (m_server < 0) {
        ::close(tubo[0]);
        m_motivo = QStringLiteral("no fork");
        return;
    }
    // A server that cannot start ends, which closes the descriptor: only a stuck one meets the bound.
    QByteArray numero;
    pollfd attesa{tubo[0], POLLIN, 0};
    const QDeadlineTimer limite(LimiteAttesa);
    for (char c = 0; c != '\n';) {
        const int pronti = ::poll(&attesa, 1, int(limite.remainingTime()));
        if (pronti < 0 && errno == EINTR)
            continue;
        if (pronti <= 0 || ::read(tubo[0], &c, 1) != 1)
            break;
        if (c != '\n')
            numero += c;
    }
    ::close(tubo[0]);
    if (numero.isEmpty()) {
        m_motivo = QStringLiteral("Xvfb did not start (it is part of tools/setup-debian.sh)");
        return;
    }
    m_display = ':' + numero;
}

SchermoX::~SchermoX()
{
    if (m_server > 0)
        terminaProcesso(m_server);
}

void SchermoX::interrompi() const
{
    if (m_server > 0)
        ::kill(m_server, SIGKILL);
}

QString titoloSulloSchermo(const QWidget &finestra)
{
    xcb_connection_t *connessione = connessioneQtX();
    if (!connessione)
        return {};
    // The request follows on the connection Qt set the title on, so it reads what Qt set.
    const xcb_get_property_cookie_t richiesta =
        xcb_get_property(connessione, 0, xcb_window_t(finestra.winId()), atomoX(connessione, "_NET_WM_NAME"),
                         atomoX(connessione, "UTF8_STRING"), 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> risposta(
        xcb_get_property_reply(connessione, richiesta, nullptr), &std::free);
    if (!risposta)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(risposta.get())),
                             xcb_get_property_value_length(risposta.get()));
}
