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

ScrittoreFileColonne::ScrittoreFileColonne(const QString &percorso) : m_file(percorso) {}

bool ScrittoreFileColonne::apri()
{
    m_errore = !m_file.open(QIODevice::WriteOnly);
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
    if (!m_errore && m_file.write(m_buffer) != m_buffer.size())
        m_errore = true;
    m_buffer.clear();
}

bool ScrittoreFileColonne::chiudi(uint8_t vinciCon, uint8_t volte, uint8_t numerone)
{
    aggiungiRecord(m_buffer, m_unione);
    aggiungiRecord(m_buffer, uint32_t(int32_t(m_colonneSingole)));
    const uint8_t accorpato = m_colonneSingole != m_colonne ? 1 : 0;
    const char coda[4] = {char(vinciCon), char(volte), char(accorpato), char(numerone)};
    m_buffer.append(coda, 4);
    svuota();
    if (m_errore || !m_file.isOpen()) {
        m_file.cancelWriting();
        return false;
    }
    return m_file.commit();
}
