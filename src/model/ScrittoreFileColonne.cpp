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

bool ScrittoreFileColonne::apri(const QString &percorso)
{
    m_percorso = percorso;
    return apri();
}

bool ScrittoreFileColonne::apri()
{
    scarta();
    m_buffer.clear();
    m_unione = 0;
    m_colonne = 0;
    m_colonneSingole = 0;
    m_file = std::make_unique<QSaveFile>(m_percorso);
    m_errore = m_percorso.isEmpty() || !m_file->open(QIODevice::WriteOnly);
    if (m_errore)
        m_file.reset();
    return !m_errore;
}

void ScrittoreFileColonne::aggiungi(Colonna colonna)
{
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
    if (!m_errore && (!m_file || m_file->write(m_buffer) != m_buffer.size()))
        m_errore = true;
    m_buffer.clear();
}

bool ScrittoreFileColonne::chiudi(const CodaFileColonne &coda)
{
    aggiungiRecord(m_buffer, coda.pronostico & mascheraNumeri);
    aggiungiRecord(m_buffer, uint32_t(coda.colonneSingole));
    const char byte[4] = {char(coda.vinciCon), char(coda.volte), char(coda.flagAccorpamento),
                          char(coda.numerone)};
    m_buffer.append(byte, 4);
    svuota();
    if (m_errore || !m_file) {
        scarta();
        return false;
    }
    const bool riuscito = m_file->commit();
    m_file.reset();
    return riuscito;
}

bool ScrittoreFileColonne::chiudi(uint8_t vinciCon, uint8_t volte, uint8_t numerone)
{
    CodaFileColonne coda;
    coda.pronostico = m_unione;
    coda.colonneSingole = int32_t(m_colonneSingole);
    coda.vinciCon = vinciCon;
    coda.volte = volte;
    coda.flagAccorpamento = m_colonneSingole != m_colonne ? 1 : 0;
    coda.numerone = numerone;
    return chiudi(coda);
}

void ScrittoreFileColonne::scarta()
{
    m_buffer.clear();
    if (!m_file)
        return;
    m_file->cancelWriting();
    m_file->commit(); // after the cancel this only removes the half-written copy
    m_file.reset();
}
