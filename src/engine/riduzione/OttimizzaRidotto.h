#pragma once

#include "core/Casuale.h"
#include "engine/riduzione/ContestoPrimato.h"
#include "engine/riduzione/Copertura.h"
#include "engine/riduzione/EsitoRiduzione.h"
#include "engine/riduzione/FinestraInAttesa.h"
#include "engine/riduzione/VicinatoAccettate.h"

#include <QElapsedTimer>

#include <optional>
#include <vector>

// The SuperRidotto step after an attempt of the record search. On the first attempt it tries a
// shipped matrix; then it anneals: it keeps the columns most used by the accepted columns that
// the system covers only weakly, re-covers greedily what they leave uncovered (in each of the
// four candidate orders), and takes the new system when it is better or, by a chance that
// falls with the temperature and with how much worse it is, when it is worse. Every system
// that beats the record is written at once. It ends by itself after enough restarts without
// a gain, or at a cancel request (the record search then stops with its record). Annullata
// means an error ended the run, after telling the user.
class OttimizzaRidotto
{
public:
    OttimizzaRidotto(ContestoPrimato &contesto, int64_t tentativo, std::vector<Colonna> colonne);

    EsitoRiduzione esegui();

private:
    enum class Fine { No, Fermato, Errore };
    using Sistema = std::vector<Colonna>;

    Fine provaMatrici();
    Fine anneala();
    // Flags the accepted columns the system hits no more than lambda; quante: how many.
    Fine deboli(int64_t lambda, int64_t &quante);
    // How much each system column serves the weak columns.
    Fine utilizzo(std::vector<int64_t> &uso);
    Fine scoperte(const Sistema &h, std::vector<Colonna> &colonne, std::vector<uint16_t> &contatori);
    Fine ricopriScoperte(const Sistema &h, const std::vector<Colonna> &colonne,
                         const std::vector<uint16_t> &contatori, Sistema &k);
    Fine ricopriInModalita(int modalita, const std::vector<Colonna> &colonne,
                           const std::vector<uint16_t> &contatori, const Sistema &h, Sistema &nuove);
    Fine scrivi(const Sistema &k, const MisureRidotto &misure);
    // Writes k when it beats the record; a beep tells of a smaller record.
    Fine registraSeMigliore(const Sistema &k, const MisureRidotto &misure);
    bool battito();

    ContestoPrimato &m_c;
    int64_t m_tentativo;
    Sistema m_corrente;
    Garanzia m_g;
    Casuale m_casuale;
    QElapsedTimer m_orologio;
    int m_battito = 1;
    bool m_lampeggio = false;
    // Working sets kept from cycle to cycle: each holds a table of a million entries that
    // is cheaper to clear than to build.
    FinestraInAttesa m_finestra;
    CoperturaScelte m_soloNuove;
    CoperturaScelte m_conH;
    std::optional<VicinatoAccettate> m_vicinato;
    std::vector<uint8_t> m_debole; // by accepted column
};
