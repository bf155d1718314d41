#pragma once

#include "conditions/logica/IntervalliSomma.h"
#include "conditions/logica/RigaIntervallo.h"

#include <QString>

#include <array>

class clsSistema;

// The Somma Percentuali editor's working copy: the ten OR rows of each of the 20 picchetti,
// the picchetti's weights, and the picchetto in view. Edits under any picchetto stay here
// until they are written into the system.
class CopiaSommaPercentuali
{
public:
    static constexpr int Picchetti = 20;
    static constexpr int Righe = 10;

    explicit CopiaSommaPercentuali(const clsSistema &sistema);

    // Every row of every picchetto, rows written in order.
    void scriviIn(clsSistema &sistema) const;

    int picchetto() const { return m_picchetto; }
    // Picchetti outside 1 to 20 are ignored.
    void setPicchetto(int picchetto);

    QString descrizione(int picchetto) const;
    int peso(int picchetto, int numero) const;
    const RigaIntervallo &riga(int picchetto, int riga) const;
    void setRiga(int picchetto, int riga, const RigaIntervallo &valore);

    // "Cancella quadro": the picchetto's ten rows become empty.
    void cancellaQuadro(int picchetto);
    // "Cancella tutti i quadri": every row empty, and picchetto 1 in view.
    void cancellaTutti();

    // The sum a column's weights can reach under the picchetto over the forecast.
    IntervalloSomma intervallo(int picchetto) const;

private:
    static std::size_t indice(int picchetto) { return std::size_t(picchetto - 1); }

    int m_picchetto = 1;
    int m_giocata;
    StatiPronostico m_pronostico;
    std::array<QString, Picchetti> m_descrizioni;
    std::array<std::array<int, 20>, Picchetti> m_pesi{};
    std::array<std::array<int, 20>, Picchetti> m_pesiOrdinati{};
    std::array<std::array<int, 20>, Picchetti> m_numeriOrdinati{};
    std::array<std::array<RigaIntervallo, Righe>, Picchetti> m_righe{};
};
