/*
 * Holds the state of one reduced system and looks after its temporary file. Numbers 1 to 20 index
 * arrays of 21 directly, so slot 0 goes unused. Emptying the document keeps the matrix and the
 * temporary file, while choosing another matrix drops only what hung on the former one.
 */
#include "shop/matrices/clsSistemaRid.h"

#include "core/Globali.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

clsSistemaRid::clsSistemaRid()
{
    AzzeraSistema();
    m_tempFile = mkzFileTemporaneoNome();
}

clsSistemaRid::~clsSistemaRid()
{
    rimuoviTemporaneo(m_tempFile);
}

void clsSistemaRid::setTempFile(const QString &percorso)
{
    // Without this exit, setting the same path again would remove the file still in use.
    if (percorso == m_tempFile)
        return;
    rimuoviTemporaneo(m_tempFile);
    m_tempFile = percorso;
}

void clsSistemaRid::AzzeraSistema()
{
    m_pronostico.fill(0);
    m_condizionati.fill(0);
    m_nomeSistema.clear();
    m_percorsoSistema = gPathDefault;
    m_quote = 0;
    m_costoQuota = 0;
    m_costoSistema = 0;
    m_tempRiga = 0;
    m_numerone = 0;
    m_giocataVolte = 0;
    AzzeraAssociazione();
    // Not zero like the rest: the stake restarts from the basic column cost.
    m_giocataImporto = gCostoColonnaTipo;
    m_filePropri.clear();
}

bool clsSistemaRid::FileProprio(const QString &percorso) const
{
    // Told by what the file is, not by its name: the same file under a name in other letters (a FAT disk)
    // or through a link is the document's too.
    const std::optional<IdentitaFile> identita = identitaDi(percorso);
    // A path whose identity cannot be told is never the document's own.
    return identita &&
           std::ranges::any_of(m_filePropri, [&](const auto &f) { return f.second == *identita; });
}

void clsSistemaRid::AggiungiFileProprio(const QString &percorso)
{
    // One key per file path: "a/../b.Cvr" and "b.Cvr" give the same entry, so saving again
    // replaces the old identity.
    const QString chiave = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    // With no identity to record, the old entry goes, or it could still match.
    if (const std::optional<IdentitaFile> identita = identitaDi(percorso))
        m_filePropri.insert_or_assign(chiave, *identita);
    else
        m_filePropri.erase(chiave);
}

int16_t clsSistemaRid::Condizionati(int i) const
{
    return numeroValido(i) ? m_condizionati[std::size_t(i)] : 0;
}

void clsSistemaRid::setCondizionati(int i, int16_t valore)
{
    if (numeroValido(i))
        m_condizionati[std::size_t(i)] = valore;
}

void clsSistemaRid::SettaID(int32_t id, uint8_t tipo)
{
    // Both must match: the same id may stand in either origin. The forecast survives a change.
    if (id == m_id && tipo == m_tipo)
        return;
    m_condizionati.fill(0);
    m_id = id;
    m_tipo = tipo;
    m_quote = 0;
    m_costoQuota = 0;
    m_tempRiga = 0;
    m_costoSistema = 0;
}

int16_t clsSistemaRid::Pronostico(int i) const
{
    return numeroValido(i) ? m_pronostico[std::size_t(i)] : 0;
}

void clsSistemaRid::setPronostico(int i, int16_t valore)
{
    if (numeroValido(i))
        m_pronostico[std::size_t(i)] = valore;
}
