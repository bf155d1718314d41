#include "SistemaStampaSpezzato.h"
#include "PreseProva.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cups/ipp.h>
#include <deque>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

// How many of the bytes given lead up to the end of a head (the empty line after its fields), the
// end included; -1 where none ends among them. inTesta counts the bytes of that end already met, and
// carries them from one piece to the next.
qsizetype fineTesta(const char *dati, qsizetype quanti, int &inTesta)
{
    static constexpr char Fine[] = "\r\n\r\n";
    for (qsizetype i = 0; i < quanti; ++i) {
        if (dati[i] == Fine[inTesta]) {
            if (++inTesta == 4) {
                inTesta = 0;
                return i + 1;
            }
        } else {
            inTesta = dati[i] == '\r' ? 1 : 0;
        }
    }
    return -1;
}

// Waits for what comes on the client, the system and the relay's end, the last of the three: false once
// the relay ends, or the wait fails.
bool attendiEventi(pollfd (&attesa)[3], int entro)
{
    while (::poll(attesa, 3, entro) < 0)
        if (errno != EINTR)
            return false;
    return attesa[2].revents == 0;
}

// Whether a request begins among the bytes given that asks for a printer's description: the
// request's line comes whole in the piece that begins it.
bool chiedeDescrizione(const char *dati, qsizetype quanti)
{
    const QByteArray richiesta = QByteArray::fromRawData(dati, quanti);
    const qsizetype inizio = richiesta.indexOf("GET /printers/");
    return inizio >= 0 && richiesta.indexOf(".ppd ", inizio) > inizio;
}

// The operation of the IPP request that begins among the bytes given; -1 where none begins there.
// The library sends a request's message right after its head, in the same piece or the next, whole
// or, where it does not know the length beforehand (a document follows), in chunks: the message is
// found by its first attribute, which every request begins with, the request's version and
// operation before it.
int operazioneIpp(const char *dati, qsizetype quanti)
{
    static const QByteArray PrimoAttributo = QByteArrayLiteral("\x01\x47\x00\x12"
                                                               "attributes-charset");
    constexpr qsizetype Testa = 8; // version, operation, request id
    const QByteArray richiesta = QByteArray::fromRawData(dati, quanti);
    const qsizetype inizio = richiesta.indexOf(PrimoAttributo) - Testa;
    if (inizio < 0)
        return -1;
    const auto byte = [&](qsizetype i) { return uchar(dati[inizio + i]); };
    return (byte(0) == 1 || byte(0) == 2) && byte(2) == 0 ? byte(3) : -1;
}

} // namespace

SistemaStampaSpezzato::SistemaStampaSpezzato(const QByteArray &sistema, std::chrono::milliseconds pausa,
                                             Pausa dove)
    : m_sistema(sistema), m_pausa(pausa), m_dove(dove)
{
    avvia();
}

SistemaStampaSpezzato::SistemaStampaSpezzato(const QByteArray &sistema, qint64 byteAlSecondo)
    : m_sistema(sistema), m_pausa(0), m_dove(Pausa::TraTestaECorpo), m_banda(byteAlSecondo)
{
    m_trattieni = false;
    avvia();
}

void SistemaStampaSpezzato::avvia()
{
    const int ascolto =
        m_dove == Pausa::SulleDescrizioni || m_banda > 0 ? ascoltaSuPorta() : ascoltaSuPresa();
    if (ascolto < 0)
        return;
    m_accoglienza.emplace(ascolto, [this](int cliente) {
        // A silent link's far end takes no new connection: it is closed at once.
        if (m_banda > 0 && m_trattieni) {
            ::close(cliente);
            ++m_rifiutate;
            return;
        }
        inoltra(cliente);
    });
    if (!m_accoglienza->avviata()) {
        m_motivo = m_accoglienza->motivo();
        m_accoglienza.reset();
        return;
    }
    m_fine = m_accoglienza->fine();
    m_indirizzo.emplace(m_presa);
}

SistemaStampaSpezzato::~SistemaStampaSpezzato()
{
    m_indirizzo.reset();
    m_accoglienza.reset();
}

int SistemaStampaSpezzato::ascoltaSuPresa()
{
    m_presa = QFile::encodeName(QDir(m_cartella.path()).filePath(QStringLiteral("spezzato.sock")));
    sockaddr_un a;
    if (!m_cartella.isValid() || !indirizzoLocale(m_presa, a)) {
        m_motivo = QStringLiteral("no temporary folder for the socket");
        return -1;
    }
    const int ascolto = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (ascolto < 0 || ::bind(ascolto, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        ::listen(ascolto, SOMAXCONN) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        if (ascolto >= 0)
            ::close(ascolto);
        return -1;
    }
    return ascolto;
}

// A server on the network, which the library asks for every description: of one on this machine's
// own socket it reads the copy in the system's folder, where it may.
int SistemaStampaSpezzato::ascoltaSuPorta()
{
    return ascoltaSulLoopback(m_presa, m_motivo);
}

void SistemaStampaSpezzato::inoltra(int cliente) const
{
    const int sistema = connettiPresaLocale(m_sistema);
    if (m_banda > 0 && sistema >= 0) {
        inoltraSullaLinea(cliente, sistema);
        return;
    }
    int inTesta = 0;
    // A document handed on this connection, whose answer is held.
    bool rispostaDovuta = false;
    bool pausaDovuta = false;
    std::vector<char> dati(65536);
    while (sistema >= 0) {
        pollfd attesa[] = {{cliente, POLLIN, 0}, {sistema, POLLIN, 0}, {m_fine, POLLIN, 0}};
        if (!attendiEventi(attesa, -1))
            break;
        if (attesa[0].revents != 0) {
            const ssize_t letti = ::recv(cliente, dati.data(), dati.size(), 0);
            if (letti <= 0)
                break;
            // A document held is dropped once the pause is over, with its connection.
            if (m_dove == Pausa::SullaRisposta) {
                rispostaDovuta = rispostaDovuta || trattenuta(dati.data(), letti);
            } else if (trattenuta(dati.data(), letti) && (!pausa() || m_dove == Pausa::SulDocumento)) {
                break;
            }
            if (!scriviTutto(sistema, dati.data(), letti))
                break;
        }
        if (attesa[1].revents != 0) {
            const ssize_t letti = ::recv(sistema, dati.data(), dati.size(), 0);
            // The system's go-ahead for the document comes at once; its answer to it, a pause later.
            const bool prosegui = QByteArray::fromRawData(dati.data(), letti).startsWith("HTTP/1.1 100");
            if (letti <= 0 || (rispostaDovuta && !prosegui && !pausa()))
                break;
            rispostaDovuta = rispostaDovuta && prosegui;
            if (m_dove == Pausa::TraTestaECorpo ? !consegna(cliente, dati.data(), letti, inTesta, pausaDovuta)
                                                : !scriviTutto(cliente, dati.data(), letti))
                break;
        }
    }
    if (sistema >= 0)
        ::close(sistema);
    ::close(cliente);
}

bool SistemaStampaSpezzato::trattenuta(const char *dati, qsizetype quanti) const
{
    if (!m_trattieni)
        return false;
    switch (m_dove) {
    case Pausa::SulleDescrizioni: return chiedeDescrizione(dati, quanti);
    case Pausa::SullaConsegna: {
        const int operazione = operazioneIpp(dati, quanti);
        return operazione == IPP_OP_PRINT_JOB || operazione == IPP_OP_CREATE_JOB;
    }
    case Pausa::SulDocumento:
    case Pausa::SullaRisposta: return operazioneIpp(dati, quanti) == IPP_OP_SEND_DOCUMENT;
    case Pausa::TraTestaECorpo: break;
    }
    return false;
}

void SistemaStampaSpezzato::inoltraSullaLinea(int cliente, int sistema) const
{
    using Orologio = std::chrono::steady_clock;
    // The link holds four seconds of what it carries, as a slow link's buffers do: the program's writes
    // end long before the system has the bytes.
    const qint64 capienza = std::max<qint64>(65536, m_banda * 4);
    // It hands the system a fiftieth of a second's bytes at a time, and the next once they have gone.
    const qint64 passo = std::max<qint64>(1, m_banda / 50);
    std::deque<char> linea;
    Orologio::time_point prossimo = Orologio::now();
    std::vector<char> dati(65536);
    for (;;) {
        const bool muta = m_trattieni;
        const Orologio::time_point ora = Orologio::now();
        const bool puoPartire = !muta && !linea.empty() && ora >= prossimo;
        const bool puoEntrare = !muta && qint64(linea.size()) < capienza;
        pollfd attesa[] = {{cliente, short(puoEntrare ? POLLIN : 0), 0},
                           {sistema, short((muta ? 0 : POLLIN) | (puoPartire ? POLLOUT : 0)), 0},
                           {m_fine, POLLIN, 0}};
        const auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(prossimo - ora).count();
        const int entro = muta                            ? 20
                          : !linea.empty() && !puoPartire ? int(std::clamp<qint64>(resto, 1, 20))
                                                          : -1;
        if (!attendiEventi(attesa, entro))
            break;
        if (attesa[0].revents != 0) {
            const qint64 posto = std::min<qint64>(capienza - qint64(linea.size()), qint64(dati.size()));
            const ssize_t letti = ::recv(cliente, dati.data(), size_t(posto), 0);
            if (letti <= 0)
                break;
            linea.insert(linea.end(), dati.begin(), dati.begin() + letti);
        }
        if ((attesa[1].revents & POLLOUT) != 0) {
            const auto quanti = std::min<qint64>(passo, qint64(linea.size()));
            const std::vector<char> pezzo(linea.begin(), linea.begin() + quanti);
            const ssize_t scritti = ::send(sistema, pezzo.data(), pezzo.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (scritti < 0 && errno != EAGAIN && errno != EINTR)
                break;
            if (scritti > 0) {
                linea.erase(linea.begin(), linea.begin() + scritti);
                prossimo = Orologio::now() + std::chrono::microseconds(scritti * 1000000 / m_banda);
            }
        }
        if ((attesa[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const ssize_t letti = ::recv(sistema, dati.data(), dati.size(), 0);
            if (letti <= 0 || !scriviTutto(cliente, dati.data(), letti))
                break;
        }
    }
    ::close(sistema);
    ::close(cliente);
}

bool SistemaStampaSpezzato::consegna(int cliente, const char *dati, qsizetype quanti, int &inTesta,
                                     bool &pausaDovuta) const
{
    while (quanti > 0) {
        if (pausaDovuta && !pausa())
            return false;
        const qsizetype fine = fineTesta(dati, quanti, inTesta);
        const qsizetype subito = fine < 0 ? quanti : fine;
        if (!scriviTutto(cliente, dati, subito))
            return false;
        dati += subito;
        quanti -= subito;
        pausaDovuta = fine >= 0;
    }
    return true;
}

bool SistemaStampaSpezzato::pausa() const
{
    pollfd fine{m_fine, POLLIN, 0};
    while (::poll(&fine, 1, int(m_pausa.count())) < 0) {
        if (errno != EINTR)
            return false;
    }
    return fine.revents == 0;
}
