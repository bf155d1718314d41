#include "app/SchermoGrafico.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#ifdef CV_XCB
#include <xcb/xcb.h>
#endif

// Whether the application object is made, Qt's platform with it, before the X display Qt may open has
// kept the start waiting past the bound.
struct AttesaDisplayX
{
    std::mutex mutex;
    bool congedata = false;
};

namespace {

const QString inizio = QStringLiteral("Impossibile avviare il programma: ");
const QString inSessioneGrafica =
    QStringLiteral("\nIl programma va avviato in una sessione grafica del desktop.\n");

// A value of Qt's options on the command line, which Qt takes with one dash or two.
QByteArray opzioneQt(int argc, char **argv, const char *nome)
{
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray opzione(argv[i]);
        if (opzione.startsWith("--"))
            opzione.remove(0, 1);
        if (opzione == nome)
            return argv[i + 1];
    }
    return {};
}

// The platform and displays the start asks Qt for.
struct Richiesta
{
    QByteArray piattaforma; // chosen by the user; empty where Qt chooses
    QByteArray displayX;
    QString origineDisplayX;
    QByteArray displayWayland;
    bool sessioneWayland = false;

    Richiesta(int argc, char **argv)
        : piattaforma(opzioneQt(argc, argv, "-platform")), displayX(opzioneQt(argc, argv, "-display")),
          origineDisplayX(QStringLiteral("-display")), displayWayland(qgetenv("WAYLAND_DISPLAY")),
          sessioneWayland(qgetenv("XDG_SESSION_TYPE") == "wayland")
    {
        if (piattaforma.isEmpty())
            piattaforma = qgetenv("QT_QPA_PLATFORM");
        if (displayX.isEmpty()) {
            displayX = qgetenv("DISPLAY");
            origineDisplayX = QStringLiteral("DISPLAY");
        }
    }

    static bool diX(const QByteArray &nome) { return nome == "xcb" || nome.startsWith("xcb:"); }

    // Whether Qt will open an X display: the first platform chosen is X's, or Qt chooses where nothing
    // speaks of Wayland (where Qt tries Wayland first, then X).
    bool suX() const
    {
        if (!piattaforma.isEmpty())
            return diX(piattaforma.split(';').first());
        return displayWayland.isEmpty() && !sessioneWayland;
    }

    // Whether Qt may come to open an X display once the platforms it tries first have failed: Qt's own
    // choice ends with X, and so may a list of platforms chosen.
    bool forseSuX() const
    {
        const QList<QByteArray> scelte = piattaforma.split(';');
        return piattaforma.isEmpty() || std::any_of(scelte.cbegin(), scelte.cend(), &diX);
    }

    // The X display asked for, in the user's words.
    QString schermoX() const
    {
        return QStringLiteral("lo schermo grafico \"%1\" (%2)")
            .arg(QString::fromUtf8(displayX), origineDisplayX);
    }

    // What the start asked for, in the user's words.
    QString descrizione() const
    {
        QStringList parti;
        if (!piattaforma.isEmpty())
            parti << QStringLiteral("piattaforma \"%1\"").arg(QString::fromUtf8(piattaforma));
        const auto variabile = [&parti](const char *nome) {
            const QByteArray valore = qgetenv(nome);
            parti << (valore.isEmpty()
                          ? QStringLiteral("%1 non impostata").arg(QLatin1String(nome))
                          : QStringLiteral("%1 \"%2\"").arg(QLatin1String(nome), QString::fromUtf8(valore)));
        };
        variabile("WAYLAND_DISPLAY");
        variabile("DISPLAY");
        return parti.join(QStringLiteral(", "));
    }
};

#ifdef CV_XCB
enum class EsitoDisplayX { Aperto, NonAperto, NonRisponde };

// The accessibility bus the display names for its programs: its first screen's root window's
// AT_SPI_BUS property, read as Qt's accessibility bridge reads it (a string, of 512 bytes at most).
QByteArray busAccessibilitaDelDisplay(xcb_connection_t *connessione, int schermo)
{
    xcb_screen_iterator_t radici = xcb_setup_roots_iterator(xcb_get_setup(connessione));
    for (int i = 0; i < schermo && radici.rem > 0; ++i)
        xcb_screen_next(&radici);
    if (radici.rem <= 0)
        return {};
    static const char nome[] = "AT_SPI_BUS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atomo(
        xcb_intern_atom_reply(connessione, xcb_intern_atom(connessione, 1, sizeof nome - 1, nome), nullptr),
        &std::free);
    if (!atomo || atomo->atom == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> proprieta(
        xcb_get_property_reply(
            connessione,
            xcb_get_property(connessione, 0, radici.data->root, atomo->atom, XCB_ATOM_STRING, 0, 128),
            nullptr),
        &std::free);
    if (!proprieta)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(proprieta.get())),
                      xcb_get_property_value_length(proprieta.get()));
}

// Opens the X display, reads the accessibility bus it names, and closes it again, on a thread of its
// own: one that takes the connection and never answers holds that thread alone, which the program
// leaves behind as it ends.
EsitoDisplayX apriDisplayX(const QByteArray &nome, QByteArray *busAccessibilita = nullptr)
{
    auto promessa = std::make_shared<std::promise<std::optional<QByteArray>>>();
    std::future<std::optional<QByteArray>> aperto = promessa->get_future();
    std::thread([promessa, nome] {
        int schermo = 0;
        xcb_connection_t *connessione = xcb_connect(nome.constData(), &schermo);
        std::optional<QByteArray> esito;
        if (xcb_connection_has_error(connessione) == 0)
            esito = busAccessibilitaDelDisplay(connessione, schermo);
        xcb_disconnect(connessione);
        promessa->set_value(esito);
    }).detach();
    if (aperto.wait_for(LimiteRispostaSchermo) == std::future_status::timeout)
        return EsitoDisplayX::NonRisponde;
    const std::optional<QByteArray> esito = aperto.get();
    if (!esito)
        return EsitoDisplayX::NonAperto;
    if (busAccessibilita)
        *busAccessibilita = *esito;
    return EsitoDisplayX::Aperto;
}

QString nonRisponde(const QString &schermo)
{
    return inizio + schermo +
           QStringLiteral(" non ha risposto entro %1 secondi.\nVerificare che la sessione grafica sia in "
                          "funzione e raggiungibile.\n")
               .arg(LimiteRispostaSchermo.count());
}

// Qt may open the X display once it has tried Wayland: asked alongside, the display has the same bound
// as where the start opens it first. Past it, while the application object is still to be made, the
// start is held by that display (Qt waits on it without end): the user reads so and the program ends.
std::shared_ptr<AttesaDisplayX> sorvegliaDisplayX(const QByteArray &nome, const QString &schermo)
{
    auto attesa = std::make_shared<AttesaDisplayX>();
    std::thread([attesa, nome, testo = nonRisponde(schermo).toUtf8()] {
        if (apriDisplayX(nome) != EsitoDisplayX::NonRisponde)
            return;
        const std::lock_guard blocco(attesa->mutex);
        if (attesa->congedata)
            return;
        std::fputs(testo.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }).detach();
    return attesa;
}
#endif

QByteArray testoPiattaformaFallita;
QtMessageHandler gestorePrecedente = nullptr;

void gestoreAvvio(QtMsgType tipo, const QMessageLogContext &contesto, const QString &messaggio)
{
    if (tipo == QtFatalMsg) {
        std::fputs(testoPiattaformaFallita.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (gestorePrecedente)
        gestorePrecedente(tipo, contesto, messaggio);
}

} // namespace

QString schermoMancante(int argc, char **argv, QByteArray &busAccessibilita)
{
#ifdef CV_XCB
    const Richiesta richiesta(argc, argv);
    if (!richiesta.suX())
        return {};
    if (richiesta.displayX.isEmpty()) {
        const QString variabili =
            richiesta.piattaforma.isEmpty()
                ? QStringLiteral("le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate")
                : QStringLiteral("la variabile DISPLAY non è impostata");
        return inizio + QStringLiteral("nessuno schermo grafico (%1).").arg(variabili) + inSessioneGrafica;
    }
    const QString schermo = richiesta.schermoX();
    switch (apriDisplayX(richiesta.displayX, &busAccessibilita)) {
    case EsitoDisplayX::Aperto: return {};
    case EsitoDisplayX::NonAperto:
        return inizio + QStringLiteral("impossibile aprire ") + schermo +
               QStringLiteral(".\nVerificare che la sessione grafica sia in funzione e che questo utente "
                              "possa usarla.\n");
    case EsitoDisplayX::NonRisponde: return nonRisponde(schermo);
    }
    return {};
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    Q_UNUSED(busAccessibilita)
    return {};
#endif
}

GuardiaPiattaforma::GuardiaPiattaforma(int argc, char **argv)
{
    const Richiesta richiesta(argc, argv);
    testoPiattaformaFallita =
        (inizio +
         QStringLiteral("nessuna piattaforma grafica di Qt ha potuto aprire lo schermo (%1).")
             .arg(richiesta.descrizione()) +
         inSessioneGrafica)
            .toUtf8();
    gestorePrecedente = qInstallMessageHandler(&gestoreAvvio);
    m_installata = true;
#ifdef CV_XCB
    // Where X was sure to come first, the start has opened its display already (schermoMancante).
    if (!richiesta.suX() && richiesta.forseSuX() && !richiesta.displayX.isEmpty())
        m_attesaX = sorvegliaDisplayX(richiesta.displayX, richiesta.schermoX());
#endif
}

GuardiaPiattaforma::~GuardiaPiattaforma()
{
    congeda();
}

void GuardiaPiattaforma::congeda()
{
#ifdef CV_XCB
    if (m_attesaX) {
        const std::lock_guard blocco(m_attesaX->mutex);
        m_attesaX->congedata = true;
    }
    m_attesaX.reset();
#endif
    if (!m_installata)
        return;
    qInstallMessageHandler(gestorePrecedente);
    gestorePrecedente = nullptr;
    m_installata = false;
}

void scriviSuErrore(const QString &testo)
{
    std::fputs(testo.toUtf8().constData(), stderr);
    std::fflush(stderr);
}
