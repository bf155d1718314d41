#include "print/document/VPFileLavoro.h"

#include "core/ErroreFileTemporaneo.h"
#include "core/EsitoSalvataggio.h"
#include "core/SalvaFile.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "print/document/VPConsegnaLavoro.h"

VPFileLavoro::VPFileLavoro()
{
    try {
        m_nome = mkzFileTemporaneoNome();
    } catch (const ErroreFileTemporaneo &e) {
        m_errore = conMotivo(VPConsegnaLavoro::fileNonScritto(), e.motivo());
        return;
    }
    m_file = std::make_unique<FileSalvato>(m_nome);
    // A large print on a disk that fills up goes on in the program's own folder.
    m_file->setSpostabile(true);
    if (!m_file->open()) {
        m_errore = conMotivo(VPConsegnaLavoro::fileNonScritto(), m_file->motivo());
        m_file.reset();
    }
}

VPFileLavoro::~VPFileLavoro()
{
    QString spostato;
    if (m_file) {
        if (m_file->percorso() != m_nome)
            spostato = m_file->percorso();
        m_file->scarta();
    }
    m_file.reset();
    if (!m_nome.isEmpty())
        rimuoviTemporaneo(m_nome);
    if (!spostato.isEmpty())
        rimuoviTemporaneo(spostato);
}

QIODevice *VPFileLavoro::dispositivo() const
{
    return m_file.get();
}

bool VPFileLavoro::concludi()
{
    if (!m_file)
        return false;
    // Nobody reads it once the run has ended: it need not reach the disk.
    if (m_file->completa(false) && m_file->sostituisci())
        return true;
    m_errore = conMotivo(VPConsegnaLavoro::fileNonScritto(), m_file->motivo());
    return false;
}

QString VPFileLavoro::percorso() const
{
    return m_file ? m_file->percorso() : QString();
}
