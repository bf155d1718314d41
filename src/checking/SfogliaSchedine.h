#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The column viewer's pages: ten slips side by side from a first slip, each showing the
// numbers of its first column and the file's Numerone. Slip s holds the columns
// (s - 1) x columns per slip + 1 to s x columns per slip; the file is read once.
class SfogliaSchedine
{
public:
    static constexpr int Schede = 10;

    struct Scheda
    {
        // The slip's number with thousands separators; empty past the last slip.
        QString numero;
        // The numbers of the slip's first column, one a line, then "---" and the Numerone.
        QString testo;
    };

    SfogliaSchedine(std::vector<Colonna> colonne, int numerone, int32_t colonnePerSchedina);
    // The file's columns and Numerone; on failure errore holds the Italian text.
    static std::optional<SfogliaSchedine> diFile(const QString &percorso, int32_t colonnePerSchedina,
                                                 QString &errore);

    int64_t numeroSchedine() const { return m_schedine; }
    int64_t prima() const { return m_prima; }
    Scheda scheda(int a) const;

    bool avantiPossibile() const { return m_prima < m_schedine; }
    bool indietroPossibile() const { return m_prima > 1; }
    void successiva();
    void precedente();

    // The question of "Vai", and the answer: a slip 1..count, halves rounded to even, becomes
    // the first shown; any other answer changes nothing. True when the page changed.
    QString domandaVai() const;
    bool vai(const QString &risposta);

private:
    std::vector<Colonna> m_colonne;
    int m_numerone;
    int64_t m_perSchedina;
    int64_t m_schedine;
    int64_t m_prima = 1;
};
