#include "SistemaStampaConPassword.h"
#include "PreseProva.h"

#include <QList>

#include <cups/ipp.h>
#include <functional>

namespace {

// How far a request's body has come, as its head tells its length: a length given, or chunks up to an
// empty one (where the printing library does not know the length beforehand: a document follows).
class CorpoRichiesta
{
public:
    CorpoRichiesta() = default;
    CorpoRichiesta(bool aPezzi, qint64 lunghezza) : m_aPezzi(aPezzi), m_resto(lunghezza) {}

    bool finito() const { return m_finito || (!m_aPezzi && m_resto == 0); }
    // The first bytes the body carries (its chunks' data, not their sizes): an IPP message's version and
    // operation.
    const QByteArray &inizio() const { return m_inizio; }
    // Takes the bytes given that belong to the body, up to its end: how many.
    qsizetype prendi(const char *dati, qsizetype quanti)
    {
        qsizetype i = 0;
        while (i < quanti && !finito()) {
            if (!m_aPezzi || m_fase == Fase::Dati) {
                const qsizetype presi = qsizetype(std::min<qint64>(m_resto, quanti - i));
                conserva(dati + i, presi);
                i += presi;
                m_resto -= presi;
                if (m_aPezzi && m_resto == 0)
                    m_fase = Fase::FineDati;
                continue;
            }
            m_riga += dati[i++];
            if (!m_riga.endsWith("\r\n"))
                continue;
            switch (m_fase) {
            case Fase::Dimensione:
                m_resto = m_riga.left(m_riga.indexOf(';')).trimmed().toLongLong(nullptr, 16);
                m_fase = m_resto > 0 ? Fase::Dati : Fase::Coda;
                break;
            case Fase::FineDati: m_fase = Fase::Dimensione; break;
            case Fase::Coda: m_finito = m_riga == "\r\n"; break;
            case Fase::Dati: break;
            }
            m_riga.clear();
        }
        return i;
    }

private:
    enum class Fase { Dimensione, Dati, FineDati, Coda };

    void conserva(const char *dati, qsizetype quanti)
    {
        m_inizio.append(dati, std::min<qsizetype>(quanti, std::max<qsizetype>(0, 8 - m_inizio.size())));
    }

    bool m_aPezzi = false;
    qint64 m_resto = 0;
    Fase m_fase = Fase::Dimensione;
    QByteArray m_riga, m_inizio;
    bool m_finito = false;
};

// The requests of one connection, as they come: each held until its head and the start of its body tell
// what it asks, then handed on, or refused.
class Richieste
{
public:
    // inoltra hands bytes on to the system, rifiuta answers the client that the request needs the
    // password: false once that side is gone.
    Richieste(const QByteArray &credenziali, std::function<bool(const QByteArray &)> inoltra,
              std::function<bool()> rifiuta)
        : m_credenziali(credenziali), m_inoltra(std::move(inoltra)), m_rifiuta(std::move(rifiuta))
    {}

    bool prendi(const char *dati, qsizetype quanti)
    {
        while (quanti > 0) {
            const Fase fase = m_fase;
            const qsizetype presi = fase == Fase::Testa ? testa(dati, quanti) : m_corpo.prendi(dati, quanti);
            if (fase == Fase::Attesa)
                m_trattenuto.append(dati, presi);
            else if (fase == Fase::Corpo && !m_inoltra(QByteArray(dati, presi)))
                return false;
            dati += presi;
            quanti -= presi;
            if (!avanti())
                return false;
        }
        return true;
    }

private:
    enum class Fase { Testa, Attesa, Corpo, Rifiutata };

    // Takes the head's bytes among those given: how many.
    qsizetype testa(const char *dati, qsizetype quanti)
    {
        qsizetype i = 0;
        while (i < quanti && !m_testa.endsWith("\r\n\r\n"))
            m_testa += dati[i++];
        if (!m_testa.endsWith("\r\n\r\n"))
            return i;
        // The head goes on without its credentials, the body as the head says it comes.
        const QList<QByteArray> righe = m_testa.chopped(4).split('\n');
        m_metodo = righe.value(0).split(' ').value(0);
        m_autorizzata = false;
        m_trattenuto.clear();
        qint64 lunghezza = 0;
        bool aPezzi = false;
        for (const QByteArray &riga : righe) {
            const qsizetype duePunti = riga.indexOf(':');
            const QByteArray nome = riga.left(duePunti).trimmed().toLower();
            const QByteArray valore = duePunti < 0 ? QByteArray() : riga.mid(duePunti + 1).trimmed();
            if (nome == "authorization") {
                m_autorizzata = valore == m_credenziali;
                continue;
            }
            if (nome == "content-length")
                lunghezza = valore.toLongLong();
            else if (nome == "transfer-encoding")
                aPezzi = valore.toLower() == "chunked";
            m_trattenuto += riga.endsWith('\r') ? riga + '\n' : riga + "\r\n";
        }
        m_trattenuto += "\r\n";
        m_testa.clear();
        m_corpo = CorpoRichiesta(aPezzi, lunghezza);
        m_fase = Fase::Attesa;
        return i;
    }

    // Moves on as far as what came allows; false once a side is gone.
    bool avanti()
    {
        if (m_fase == Fase::Attesa && (m_corpo.inizio().size() >= 4 || m_corpo.finito())) {
            if (chiedePassword() && !m_autorizzata) {
                m_fase = Fase::Rifiutata;
                if (!m_rifiuta())
                    return false;
            } else {
                m_fase = Fase::Corpo;
                if (!m_inoltra(m_trattenuto))
                    return false;
            }
        }
        if ((m_fase == Fase::Corpo || m_fase == Fase::Rifiutata) && m_corpo.finito())
            m_fase = Fase::Testa;
        return true;
    }

    // Whether the request makes, hands or cancels a job.
    bool chiedePassword() const
    {
        const QByteArray &ipp = m_corpo.inizio();
        if (m_metodo != "POST" || ipp.size() < 4)
            return false;
        const int operazione = (uchar(ipp[2]) << 8) | uchar(ipp[3]);
        return operazione == IPP_OP_PRINT_JOB || operazione == IPP_OP_CREATE_JOB ||
               operazione == IPP_OP_SEND_DOCUMENT || operazione == IPP_OP_CANCEL_JOB;
    }

    QByteArray m_credenziali;
    std::function<bool(const QByteArray &)> m_inoltra;
    std::function<bool()> m_rifiuta;
    Fase m_fase = Fase::Testa;
    QByteArray m_testa, m_metodo, m_trattenuto;
    bool m_autorizzata = false;
    CorpoRichiesta m_corpo;
};

} // namespace

SistemaStampaConPassword::SistemaStampaConPassword(const QByteArray &sistema, const QByteArray &utente,
                                                   const QByteArray &password)
    : m_sistema(sistema), m_credenziali("Basic " + (utente + ':' + password).toBase64())
{
    QByteArray indirizzo;
    const int ascolto = ascoltaSulLoopback(indirizzo, m_motivo);
    if (ascolto < 0)
        return;
    m_accoglienza.emplace(ascolto, [this](int cliente) { inoltra(cliente); });
    if (!m_accoglienza->avviata()) {
        m_motivo = m_accoglienza->motivo();
        m_accoglienza.reset();
        return;
    }
    m_fine = m_accoglienza->fine();
    m_indirizzo.emplace(indirizzo);
}

SistemaStampaConPassword::~SistemaStampaConPassword()
{
    m_indirizzo.reset();
    m_accoglienza.reset();
}

void SistemaStampaConPassword::inoltra(int cliente)
{
    // The system's socket, which the relay gives with what the client sends.
    int sistema = -1;
    Richieste richieste(
        m_credenziali,
        [&sistema](const QByteArray &dati) { return scriviTutto(sistema, dati.constData(), dati.size()); },
        [this, cliente] {
            ++m_senzaPassword;
            static constexpr char NonAutorizzata[] = "HTTP/1.1 401 Unauthorized\r\n"
                                                     "WWW-Authenticate: Basic realm=\"CUPS\"\r\n"
                                                     "Content-Length: 0\r\n\r\n";
            return scriviTutto(cliente, NonAutorizzata, qsizetype(sizeof(NonAutorizzata) - 1));
        });
    inoltraConnessione(
        cliente, m_sistema, m_fine,
        [&](int presa, const char *dati, qsizetype quanti) {
            sistema = presa;
            return richieste.prendi(dati, quanti);
        },
        [cliente](const char *dati, qsizetype quanti) { return scriviTutto(cliente, dati, quanti); });
}
