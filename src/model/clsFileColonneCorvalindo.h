#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"

#include <QString>

#include <cstdint>
#include <utility>

// Reads the trailer of a column file and works out how its columns go onto play slips.
// The properties mean something only after Init.
class clsFileColonneCorvalindo
{
public:
    // Keeps the path and the columns per slip, takes the system name (the file's own name
    // when empty) and reads the trailer. Never fails to its caller: see Errore.
    void Init(const QString &NomeFile, const QString &NomeSistema, int32_t ColonnePerSchedina);

    // 0 when the trailer was read, 1 when the file could not be read.
    int32_t Errore() const { return m_errore; }
    int32_t NumeroColonne() const { return m_coda.numeroColonne; }
    int32_t NumeroColonneSingole() const { return m_coda.colonneSingole; }
    int32_t NumeroSchedine() const { return m_numeroSchedine; }
    // 1 when the last slip would hold a single column, so one column moves onto it.
    int32_t FlagUltimaGiocabile() const { return m_flagUltimaGiocabile; }
    int FlagAccorpamento() const { return m_coda.flagAccorpamento; }
    int32_t VinciCon() const { return m_coda.vinciCon; }
    int32_t Volte() const { return m_coda.volte; }
    int32_t Numerone() const { return m_coda.numerone; }
    // Word 1 or 2 of the forecast record; 0 for any other word.
    int Pronostico(int parola) const;
    // The single columns at the price of one column, doubled for the play type 2.
    double CostoSistema() const;
    QString NomeSistema() const { return m_nomeSistema; }
    template <class T>
    bool CheckSchedina(const T &) const
    {
        return true;
    }

    // The first and last column records (from 1) printed on slip schedina (from 1).
    std::pair<int32_t, int32_t> ColonneSchedina(int32_t schedina) const;

private:
    QString m_nomeFile;
    QString m_nomeSistema;
    int32_t m_colonnePerSchedina = 0;
    int32_t m_errore = 0;
    CodaFileColonne m_coda;
    int32_t m_numeroSchedine = 0;
    int32_t m_flagUltimaGiocabile = 0;
};
