#include "core/TemporaneiRimasti.h"

#include "core/CartellaDati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

// The record's file in a private folder.
const QString NomeRegistro = QStringLiteral("temporanei");

// A file of the run's private folder, which goes with the folder.
bool nellaCartellaPrivata(const QString &percorso)
{
    const QString privata = cartellaTemporaneaPrivata();
    return !privata.isEmpty() && QDir::cleanPath(QFileInfo(percorso).path()) == QDir::cleanPath(privata);
}

// The run's record, kept in its private folder as it changes. A child forked from the run keeps its
// own in memory alone, and leaves the run's files to the run.
class TemporaneiEsecuzione
{
public:
    void registra(const QString &percorso, int fd)
    {
        const std::lock_guard esclusiva(m_mutex);
        if (nellaCartellaPrivata(percorso))
            return;
        if (const std::optional<IdentitaFile> identita = identitaDi(fd)) {
            m_registro.aggiungi(percorso, *identita);
            salva();
        }
    }

    void rimuovi(const QString &percorso, bool tenendoNome)
    {
        const std::lock_guard esclusiva(m_mutex);
        if (m_registro.contiene(percorso)) {
            m_registro.rimuovi(percorso, tenendoNome);
            salva();
        } else if (nellaCartellaPrivata(percorso)) {
            QFile::remove(percorso);
        }
    }

    bool occupato(const QString &percorso)
    {
        const std::lock_guard esclusiva(m_mutex);
        return m_registro.occupato(percorso);
    }

    bool sposta(const QString &da, const QString &a)
    {
        const std::lock_guard esclusiva(m_mutex);
        if (m_registro.occupato(a))
            return false;
        std::optional<IdentitaFile> identita;
        if (m_registro.contiene(da)) {
            identita = m_registro.dellEsecuzione(da);
        } else if (nellaCartellaPrivata(da)) {
            // The private folder is the run's alone: what is there is its own.
            const int fd =
                ::open(QFile::encodeName(da).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                identita = identitaDi(fd);
                ::close(fd);
            }
        }
        if (!identita)
            return false;
        const bool registrato = m_registro.contiene(a);
        if (registrato) {
            m_registro.aggiungi(a, *identita);
            salva();
        }
        if (::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) != 0) {
            if (registrato) {
                m_registro.togli(a, *identita);
                salva();
            }
            return false;
        }
        if (registrato)
            m_registro.conferma(a, *identita);
        m_registro.dimentica(da);
        salva();
        return true;
    }

    void inArrivo(const QString &percorso, const IdentitaFile &nuovo)
    {
        const std::lock_guard esclusiva(m_mutex);
        if (!m_registro.contiene(percorso))
            return;
        m_registro.aggiungi(percorso, nuovo);
        salva();
    }

    void arrivato(const QString &percorso, const IdentitaFile &nuovo, bool concluso)
    {
        const std::lock_guard esclusiva(m_mutex);
        if (!m_registro.contiene(percorso))
            return;
        if (concluso)
            m_registro.conferma(percorso, nuovo);
        else
            m_registro.togli(percorso, nuovo);
        salva();
    }

    // Where the dead run's leftovers cannot become this run's, its folder stays with its record.
    bool accogli(const QString &cartella)
    {
        std::optional<RegistroTemporanei> altro = RegistroTemporanei::leggi(cartella + u'/' + NomeRegistro);
        if (!altro)
            return false;
        altro->rimuoviTutti();
        if (altro->vuoto())
            return true;
        const std::lock_guard esclusiva(m_mutex);
        const RegistroTemporanei prima = m_registro;
        m_registro.accogli(*altro);
        if (salva())
            return true;
        m_registro = prima;
        return false;
    }

    void concludi()
    {
        const std::lock_guard esclusiva(m_mutex);
        if (::getpid() != m_processo)
            return;
        m_registro.rimuoviTutti();
        salva();
        // A record that could not be written anew still names them, with files gone since.
        if (!m_registro.vuoto())
            conservaNellaCartellaPrivata(NomeRegistro);
    }

private:
    bool salva()
    {
        if (::getpid() != m_processo)
            return false;
        const QString privata = cartellaTemporaneaPrivata();
        if (privata.isEmpty())
            return false;
        // An exit() that skips the program's own end (Qt's, on an X display gone) still removes what it
        // can and keeps the record of the rest: registered once the private folder is made, the end runs
        // before the folder goes with the process's other objects.
        if (!m_allaFineRegistrata)
            m_allaFineRegistrata = std::atexit(&rimuoviTemporaneiAllaFine) == 0;
        return m_registro.scrivi(privata + u'/' + NomeRegistro);
    }

    std::mutex m_mutex;
    RegistroTemporanei m_registro;
    const pid_t m_processo = ::getpid();
    bool m_allaFineRegistrata = false;
};

// Never destroyed: a document that outlives the program's end still removes its file through it.
TemporaneiEsecuzione &esecuzione()
{
    static auto *esecuzione = new TemporaneiEsecuzione;
    return *esecuzione;
}

} // namespace

void registraTemporaneo(const QString &percorso, int fd)
{
    esecuzione().registra(percorso, fd);
}

void rimuoviTemporaneo(const QString &percorso)
{
    esecuzione().rimuovi(percorso, false);
}

void rimuoviTemporaneoTenendoNome(const QString &percorso)
{
    esecuzione().rimuovi(percorso, true);
}

bool temporaneoOccupato(const QString &percorso)
{
    return esecuzione().occupato(percorso);
}

bool spostaTemporaneo(const QString &da, const QString &a)
{
    return esecuzione().sposta(da, a);
}

SostituzioneTemporaneo::SostituzioneTemporaneo(const QString &percorso,
                                               const std::optional<IdentitaFile> &nuovo)
    : m_percorso(percorso), m_nuovo(nuovo)
{
    if (m_nuovo)
        esecuzione().inArrivo(m_percorso, *m_nuovo);
}

SostituzioneTemporaneo::~SostituzioneTemporaneo()
{
    if (m_nuovo)
        esecuzione().arrivato(m_percorso, *m_nuovo, m_conclusa);
}

void SostituzioneTemporaneo::conclusa()
{
    m_conclusa = true;
}

void rimuoviTemporaneiRimasti()
{
    rimuoviCartellePrivateAbbandonate([](const QString &cartella) { return esecuzione().accogli(cartella); });
}

void rimuoviTemporaneiAllaFine()
{
    esecuzione().concludi();
}
