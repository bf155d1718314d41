/*
 * Builds a column file: masked four-byte records gathered in a buffer, then a trailer of three
 * records. After apri, aggiungi appends and svuota sends the buffer to a FileSalvato, either the
 * writer's own or one made by a batch; chiudi adds the trailer and conferma ends the file. The
 * first failure stops further writes and makes conferma drop the file. In a batch, conferma hands
 * the file to accoda instead of confirming it itself.
 */
#include "model/ScrittoreFileColonne.h"

#include "core/Globali.h"

#include <QtEndian>

namespace {

constexpr qsizetype Blocco = 64 * 1024;

void aggiungiRecord(QByteArray &buffer, uint32_t valore)
{
    char byte[4];
    qToLittleEndian(valore, byte);
    buffer.append(byte, 4);
}

} // namespace

ScrittoreFileColonne::ScrittoreFileColonne(const QString &percorso) : m_percorso(percorso) {}

ScrittoreFileColonne::ScrittoreFileColonne(LottoFileColonne &lotto) : m_lotto(&lotto) {}

bool ScrittoreFileColonne::apri(const QString &percorso)
{
    m_percorso = percorso;
    return apri();
}

bool ScrittoreFileColonne::apri()
{
    scarta();
    m_motivo.clear();
    m_avviso.clear();
    // The block keeps its memory between flushes: records are appended by the million.
    m_buffer.truncate(0);
    // At most 65,532 bytes wait when the 12-byte trailer comes, 65,544 in all, so it fits without
    // the buffer growing.
    m_buffer.reserve(Blocco + 16);
    m_unione = 0;
    m_colonne = 0;
    m_colonneSingole = 0;
    QString motivo;
    m_file = nuovoFile(motivo);
    if (!m_file) {
        // An empty path comes back without a reason of its own.
        m_motivo = motivo.isEmpty() ? motivoNonCreato(m_percorso) : motivo;
        return false;
    }
    return true;
}

FileSalvato *ScrittoreFileColonne::nuovoFile(QString &motivo)
{
    if (m_percorso.isEmpty())
        return nullptr;
    if (m_lotto)
        return m_lotto->crea(m_percorso, motivo);
    m_proprio = std::make_unique<FileSalvato>(m_percorso);
    m_proprio->setSpostabile(m_spostabile);
    if (!m_proprio->open()) {
        motivo = m_proprio->motivo();
        m_proprio.reset();
    }
    return m_proprio.get();
}

void ScrittoreFileColonne::segnaErrore()
{
    if (!inErrore())
        m_motivo = m_file->motivo().isEmpty() ? motivoNonScritto() : m_file->motivo();
}

void ScrittoreFileColonne::aggiungi(Colonna colonna)
{
    // Masking first keeps stray bits out of the file, the union and the index into
    // gColonneIntegrali.
    colonna &= mascheraNumeri;
    aggiungiRecord(m_buffer, colonna);
    m_unione |= colonna;
    ++m_colonne;
    m_colonneSingole += gColonneIntegrali[size_t(quantiNumeri(colonna))];
    if (m_buffer.size() >= Blocco)
        svuota();
}

void ScrittoreFileColonne::svuota()
{
    if (m_file && !inErrore() && m_file->write(m_buffer) != m_buffer.size())
        segnaErrore();
    // Emptied even after a failure, so a caller that goes on adding does not make the buffer grow;
    // scriviCoda and conferma report the failure.
    m_buffer.truncate(0);
}

bool ScrittoreFileColonne::scriviCoda(const CodaFileColonne &coda)
{
    aggiungiRecord(m_buffer, coda.pronostico & mascheraNumeri);
    aggiungiRecord(m_buffer, uint32_t(coda.colonneSingole));
    const char byte[4] = {char(coda.vinciCon), char(coda.volte), char(coda.flagAccorpamento),
                          char(coda.numerone)};
    m_buffer.append(byte, 4);
    svuota();
    return m_file && !inErrore();
}

bool ScrittoreFileColonne::conferma()
{
    svuota();
    if (!m_file || inErrore()) {
        scarta();
        return false;
    }
    const bool riuscito = m_lotto ? m_lotto->accoda(*m_file) : m_file->conferma();
    if (riuscito) {
        m_avviso = m_file->esito().avviso();
        m_percorso = m_file->percorso();
    } else {
        // The reason is copied before scarta or the reset below destroys the file that holds it.
        segnaErrore();
    }
    if (!riuscito && m_lotto)
        m_lotto->scarta(*m_file);
    m_file = nullptr;
    m_proprio.reset();
    return riuscito;
}

bool ScrittoreFileColonne::chiudi(const CodaFileColonne &coda)
{
    // A failure here is found again by conferma.
    scriviCoda(coda);
    return conferma();
}

bool ScrittoreFileColonne::chiudi(uint8_t vinciCon, uint8_t volte, uint8_t numerone)
{
    CodaFileColonne coda;
    coda.pronostico = m_unione;
    coda.colonneSingole = int32_t(m_colonneSingole);
    coda.vinciCon = vinciCon;
    coda.volte = volte;
    // 3 records worth 4 single columns set it to 1; 3 worth 3 leave it 0.
    coda.flagAccorpamento = m_colonneSingole != m_colonne ? 1 : 0;
    coda.numerone = numerone;
    return chiudi(coda);
}

void ScrittoreFileColonne::scarta()
{
    m_buffer.clear();
    if (m_lotto && m_file)
        m_lotto->scarta(*m_file);
    m_file = nullptr;
    // Its own file drops what it wrote as it goes.
    m_proprio.reset();
}

QString ScrittoreFileColonne::percorso() const
{
    // While a file is open its own path is given, otherwise the last one kept.
    return m_file ? m_file->percorso() : m_percorso;
}

EsitoSalvataggio ScrittoreFileColonne::esito() const
{
    return EsitoSalvataggio::daTesti(m_motivo, m_avviso);
}

QString motivoColonneSingole()
{
    return QStringLiteral("Troppe colonne singole: il loro numero non può essere registrato nel file.");
}
