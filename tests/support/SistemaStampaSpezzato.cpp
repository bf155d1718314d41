#include "SistemaStampaSpezzato.h"
#include "PreseProva.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <cups/ipp.h>
#include <poll.h>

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
    if (!ascolta()) {
        if (m_ascolto >= 0)
            ::close(m_ascolto);
        return;
    }
    m_accoglienza.emplace(m_ascolto, [this](int cliente) { inoltra(cliente); });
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

bool SistemaStampaSpezzato::ascolta()
{
    return m_dove == Pausa::SulleDescrizioni ? ascoltaSuPorta() : ascoltaSuPresa();
}

bool SistemaStampaSpezzato::ascoltaSuPresa()
{
    m_presa = QFile::encodeName(QDir(m_cartella.path()).filePath(QStringLiteral("spezzato.sock")));
    sockaddr_un a;
    if (!m_cartella.isValid() || !indirizzoLocale(m_presa, a)) {
        m_motivo = QStringLiteral("no temporary folder for the socket");
        return false;
    }
    m_ascolto = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_ascolto < 0 || ::bind(m_ascolto, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
        ::listen(m_ascolto, SOMAXCONN) != 0) {
        m_motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// A server on the network, which the library asks for every description: of one on this machine's
// own socket it reads the copy in the system's folder, where it may.
bool SistemaStampaSpezzato::ascoltaSuPorta()
{
    m_ascolto = ascoltaSulLoopback(m_presa, m_motivo);
    return m_ascolto >= 0;
}

void SistemaStampaSpezzato::inoltra(int cliente) const
{
    int inTesta = 0;
    bool pausaDovuta = false;
    inoltraConnessione(
        cliente, m_sistema, m_fine,
        [this](int sistema, const char *dati, qsizetype quanti) {
            // A document held is dropped once the pause is over, with its connection.
            return !(trattenuta(dati, quanti) && (!pausa() || m_dove == Pausa::SulDocumento)) &&
                   scriviTutto(sistema, dati, quanti);
        },
        [&](const char *dati, qsizetype quanti) {
            return m_dove == Pausa::TraTestaECorpo ? consegna(cliente, dati, quanti, inTesta, pausaDovuta)
                                                   : scriviTutto(cliente, dati, quanti);
        });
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
    case Pausa::SulDocumento: return operazioneIpp(dati, quanti) == IPP_OP_SEND_DOCUMENT;
    case Pausa::TraTestaECorpo: break;
    }
    return false;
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
