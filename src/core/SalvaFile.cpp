#include "core/SalvaFile.h"

#include <QFileInfo>

#include <utility>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include "core/ChiamateSalvataggio.h"
#endif

FileSalvato::FileSalvato(const QString &percorso) : m_percorso(percorso) {}

FileSalvato::FileSalvato(const QString &percorso,
                         std::function<CartellaSalvataggio *(const QString &)> cartellaDi)
    : m_percorso(percorso), m_cartellaDi(std::move(cartellaDi))
{}

FileSalvato::~FileSalvato()
{
    scarta();
}

// The copy is always opened for writing alone, unbuffered: the mode asked is not needed.
bool FileSalvato::open(OpenMode)
{
    scarta();
    m_avviso.clear();
    m_motivo = motivoNonSalvabile(m_percorso);
    if (!m_motivo.isEmpty())
        return false;
    m_bersaglio = fileSostituito(m_percorso);
    const QFileInfo bersaglio(m_bersaglio);
    if (m_cartellaDi) {
        m_cartella = m_cartellaDi(bersaglio.path());
    } else {
        m_cartellaPropria = std::make_unique<CartellaSalvataggio>(bersaglio.path());
        m_cartella = m_cartellaPropria.get();
    }
    if (!m_cartella) {
        m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    if (const CartellaSalvataggio::Esito fallimento =
            m_cartella->creaCopia(*this, bersaglio.fileName(), m_copia)) {
        fallisci(*fallimento);
        return false;
    }
    m_copiaPresente = true;
    m_completa = false;
    return true;
}

qint64 FileSalvato::writeData(const char *dati, qint64 lunghezza)
{
    if (!m_motivo.isEmpty())
        return -1;
#if defined(Q_OS_WIN)
    const qint64 scritti = QFile::writeData(dati, lunghezza);
    if (scritti == lunghezza)
        return scritti;
    // Here the system's reason is not known: the write was taken in part at most.
    m_motivo = motivoNonScritto();
    return -1;
#else
    if (const CartellaSalvataggio::Esito fallimento = m_cartella->scrivi(m_copia, dati, lunghezza)) {
        fallisci(*fallimento);
        return -1;
    }
    return lunghezza;
#endif
}

bool FileSalvato::completa(bool suDisco)
{
    if (!m_copiaPresente || m_completa) {
        if (m_motivo.isEmpty())
            m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    if (m_motivo.isEmpty()) {
        if (const CartellaSalvataggio::Esito fallimento = m_cartella->completa(*this, m_copia, suDisco))
            fallisci(*fallimento);
    }
    if (!m_motivo.isEmpty()) {
        rimuoviCopia();
        return false;
    }
    m_completa = true;
    return true;
}

bool FileSalvato::sostituisci()
{
    if (!m_completa) {
        if (m_motivo.isEmpty())
            m_motivo = motivoNonCreato(m_percorso);
        return false;
    }
    // What took the target's place since the copy was made is no file to replace either.
    if (nonFileRegolare(m_bersaglio))
        m_motivo = motivoNonCreato(m_percorso);
    else if (const CartellaSalvataggio::Esito fallimento = m_cartella->sostituisci(m_copia))
        fallisci(*fallimento);
    if (!m_motivo.isEmpty()) {
        rimuoviCopia();
        return false;
    }
    m_copiaPresente = false;
    m_completa = false;
    return true;
}

bool FileSalvato::conferma()
{
    if (!completa(true) || !sostituisci())
        return false;
    if (!m_cartella->sincronizza())
        m_avviso = avvisoNonSuDisco(m_percorso);
    return true;
}

void FileSalvato::scarta()
{
    if (m_copiaPresente)
        rimuoviCopia();
    else if (isOpen())
        close();
}

void FileSalvato::fallisci(const CartellaSalvataggio::Fallimento &fallimento)
{
    m_motivo = fallimento.passo == PassoSalvataggio::Creazione
                   ? motivoCreazione(m_percorso, fallimento.errore)
                   : motivoPasso(fallimento.passo, fallimento.errore);
    if (fallimento.vecchioDanneggiato)
        m_motivo += QStringLiteral("\r\n") + motivoNonRipristinato(m_bersaglio);
}

void FileSalvato::rimuoviCopia()
{
    if (!m_cartella->scarta(*this, m_copia)) {
        if (!m_motivo.isEmpty())
            m_motivo += QStringLiteral("\r\n");
        m_motivo += QStringLiteral("È rimasta la copia <%1>.").arg(m_cartella->percorso(m_copia.nome));
    }
    m_copiaPresente = false;
    m_completa = false;
}

EsitoSalvataggio FileSalvato::esito() const
{
    return EsitoSalvataggio::daTesti(m_motivo, m_avviso);
}

EsitoSalvataggio salvaFileIntero(const QString &percorso, const QByteArray &contenuto)
{
    FileSalvato file(percorso);
    const bool salvato = file.open() && file.write(contenuto) == contenuto.size() && file.conferma();
    return salvato ? file.esito() : EsitoSalvataggio::fallito(file.motivo());
}

bool scriviSuDisco(QFileDevice &file)
{
#if defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return ChiamateSalvataggio::attuali().sincronizza(file.handle()) == 0;
#endif
}
