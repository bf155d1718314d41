#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>
#include <vector>

// The systems of one generation of an automatic or bank tool: for each system k (1..MaxSistemi)
// its numbers, its conditioned and fixed numbers (as number-set words 1 and 2) and the catalogue
// row it came from; and the temporary column file into which the generation writes the columns
// of every system, one after the other. A system or word outside its range reads 0 and is not
// written.
class clsBancoGenerati
{
public:
    clsBancoGenerati() = default;
    // The temporary file goes with the generation.
    ~clsBancoGenerati();
    clsBancoGenerati(const clsBancoGenerati &) = delete;
    clsBancoGenerati &operator=(const clsBancoGenerati &) = delete;

    // Sizes the systems 1..MaxSistemi, all 0, and names a new temporary file in the data folder
    // (the service creates it empty). Throws ErroreNumerato when the count is negative or no
    // temporary file can be made; std::bad_alloc when memory cannot hold the systems.
    void Init(int32_t MaxSistemi);

    int16_t Pronostico(int32_t k, int parola) const { return parolaDi(m_pronostico, k, parola); }
    int16_t Condizionati(int32_t k, int parola) const { return parolaDi(m_condizionati, k, parola); }
    int16_t Fisse(int32_t k, int parola) const { return parolaDi(m_fisse, k, parola); }
    void setPronostico(int32_t k, int parola, int16_t v) { scriviParola(m_pronostico, k, parola, v); }
    void setCondizionati(int32_t k, int parola, int16_t v) { scriviParola(m_condizionati, k, parola, v); }
    void setFisse(int32_t k, int parola, int16_t v) { scriviParola(m_fisse, k, parola, v); }
    int32_t RigaSistema(int32_t k) const { return dentro(k) ? m_rigaSistema[std::size_t(k)] : 0; }
    void setRigaSistema(int32_t k, int32_t v);

    int32_t MaxSistemi() const { return m_maxSistemi; }
    QString TempFile() const { return m_tempFile; }
    // The temporary file moved: the one before goes.
    void setTempFile(const QString &percorso);

private:
    using Parole = std::vector<Colonna>; // one number set a system, entry 0 unused

    bool dentro(int32_t k) const { return k >= 1 && k <= m_maxSistemi; }
    int16_t parolaDi(const Parole &p, int32_t k, int parola) const;
    void scriviParola(Parole &p, int32_t k, int parola, int16_t v);

    int32_t m_maxSistemi = 0;
    Parole m_pronostico, m_condizionati, m_fisse;
    std::vector<int32_t> m_rigaSistema;
    QString m_tempFile;
};
