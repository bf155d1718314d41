#pragma once

#include "checking/RegoleSpoglio.h"
#include "core/RecordStorico.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Avanzamento;

// The tallies of a historical check so far, as its window shows them.
struct RisultatoStorico
{
    int32_t colonne = 0;       // column records of the file
    double colonneSingole = 0; // the single columns the file stands for, from its trailer
    int32_t concorsi = 0;      // draws in the history
    int32_t analizzati = 0;
    int32_t vincenti = 0; // draws on which something was won
    bool concluso = false;
    // By points: single columns and column records, without and with the Numerone.
    TabellaPunti singole{};
    TabellaPunti singolePiu{};
    TabellaPunti colonnari{};
    TabellaPunti colonnariPiu{};
    // By category 7 to 10: money won without and with the Numerone.
    TabellaPunti vincite{};
    TabellaPunti vincitePiu{};

    double vinciteTotali() const;
    int valoreAvanzamento() const;
    QString didascaliaAvanzamento() const;
};

// What one column file would have won on every analysed draw of the archive. The columns are
// read once; each draw is scored against all of them. Draws sharing the numbers 11 to 20 are
// scored one after the other, so the columns are walked once for all of them; the totals do not
// depend on the order.
class ControlloStorico
{
public:
    explicit ControlloStorico(const QString &fileColonne);

    // Runs the whole check, telling avanzamento after every draw and stopping when it asks.
    // False when the check could not run (errore()) or was stopped.
    bool esegui(Avanzamento &avanzamento);

    const RisultatoStorico &risultato() const { return m_risultato; }
    // The Italian description of what stopped the check; empty when it ran or was stopped.
    QString errore() const { return m_errore; }

private:
    // Columns with the same first word and size, whose second words are walked together.
    struct Gruppo
    {
        uint16_t parola1;
        uint8_t numeri;
        uint32_t inizio, fine; // in m_seconde
    };
    void prepara(const FileColonneLetto &file);
    void contaPerSecondaParola(uint16_t parola2);
    void registraEstrazione(const RecordStorico &estrazione);

    QString m_fileColonne;
    QString m_errore;
    RisultatoStorico m_risultato;
    uint8_t m_numerone = 0;
    bool m_secondoLato = false;
    std::vector<Gruppo> m_gruppi;
    std::vector<uint16_t> m_seconde;
    // Per group, how many of its columns share 0 to 10 numbers with the current second word.
    std::vector<uint32_t> m_perGruppo;
};
