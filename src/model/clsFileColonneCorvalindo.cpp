/*
 * Reads the trailer of a column file and derives from it the slip count, the columns of each slip
 * and the cost. Init must run first, as the other methods work from the trailer it keeps.
 */
#include "model/clsFileColonneCorvalindo.h"

#include "core/Globali.h"
#include "core/mkzFunzioniFile.h"
#include "model/LettoreFileColonne.h"
#include "model/SuddivisioneSchedine.h"

void clsFileColonneCorvalindo::Init(const QString &NomeFile, const QString &NomeSistema,
                                    int32_t ColonnePerSchedina)
{
    m_nomeFile = NomeFile;
    m_colonnePerSchedina = ColonnePerSchedina;
    m_nomeSistema = NomeSistema.isEmpty() ? mkzFileNomeVisibile(NomeFile) : NomeSistema;
    // Cleared before reading, so that when a second Init fails the object does not still show the
    // counts of the previous file.
    m_errore = 0;
    m_coda = CodaFileColonne{};
    m_numeroSchedine = 0;
    m_flagUltimaGiocabile = 0;
    OpzioniLetturaColonne opzioni;
    opzioni.soloCoda = true;
    const FileColonneLetto letto = leggiFileColonne(m_nomeFile, opzioni);
    if (!letto.letto()) {
        m_errore = 1;
        return;
    }
    m_coda = letto.coda;
    const SuddivisioneSchedine suddivisione(m_coda.numeroColonne, m_colonnePerSchedina);
    m_numeroSchedine = suddivisione.schedine();
    m_flagUltimaGiocabile = suddivisione.ultimaAllungata() ? 1 : 0;
}

int clsFileColonneCorvalindo::Pronostico(int parola) const
{
    switch (parola) {
    case 1: return primaParola(m_coda.pronostico);
    case 2: return secondaParola(m_coda.pronostico);
    default: return 0;
    }
}

double clsFileColonneCorvalindo::CostoSistema() const
{
    // Worked out in double, so a large count does not overflow; 100 single columns cost 100
    // prices, or 200 with play type 2.
    double costo = double(m_coda.colonneSingole) * double(gCostoColonna);
    if (m_coda.vinciCon == 2)
        costo *= 2;
    return costo;
}

std::pair<int32_t, int32_t> clsFileColonneCorvalindo::ColonneSchedina(int32_t schedina) const
{
    // Built from the same two numbers as in Init, so the ranges agree with NumeroSchedine.
    return SuddivisioneSchedine(m_coda.numeroColonne, m_colonnePerSchedina).colonneSchedina(schedina);
}
