#pragma once

#include "core/Colonna.h"
#include "engine/DestinazioneColonne.h"
#include "engine/PannelloElaborazione.h"
#include "engine/RisultatiSistema.h"
#include "engine/RottaSviluppo.h"
#include "engine/condizioni/EstrazioniStorico.h"
#include "engine/condizioni/PreparaCondizioni.h"
#include "engine/condizioni/VerificaColonna.h"
#include "engine/sorgenti/PronosticoSviluppo.h"
#include "model/CodaFileColonne.h"
#include "model/ScrittoreFileColonne.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <vector>

class clsSistema;

// One development of a system, in one of three modes: 0 estimates the counts from a random
// sample, 1 runs every candidate and shows the counts, 2 also writes the column file. It reads
// the system once, takes candidates from one source, tests each, hands the accepted ones on,
// and stores the counts back into the system. A cancelled run leaves the system with no column
// file and a development to be redone; one whose column file cannot be written keeps the columns
// and counts of the development before. The columns go where they can be written: to the system's
// column file, or to a new temporary file that takes its place where its folder has meanwhile
// become full or read-only, or runs out of room while they are written.
class MotoreSviluppo
{
public:
    MotoreSviluppo(clsSistema &sistema, int modo, PannelloElaborazione &pannello);

    // The stored draws for the archive filter, newest first; the archive's by default.
    std::function<std::vector<Colonna>()> caricaEstrazioni = estrazioniStorico;

    // False when the run was cancelled or failed.
    bool esegui();

    // Counts of the last run, for tests and the window.
    double integrali() const { return m_integrali; }
    double accettate() const { return m_accettate; }

private:
    enum class Sorgente { Integrale, Disco, Campione, Generatore };

    void azzera();
    void annulla();
    void ripristina();
    void scritturaFallita();
    void ripristinaSalvato();
    bool creaFile();
    void scartaFileNuovo();
    QString titolo() const;
    bool prepara();
    bool eseguiSorgente();
    bool eseguiIntegrale();
    bool eseguiDisco();
    void eseguiCampione();
    bool eseguiGeneratore();
    bool accetta(const ColonnaInEsame &c);
    bool puntoDiControllo();
    void aggiornaAvanzamento();
    bool concludiUscita();
    void concludi();
    void concludiStima(double stima);

    clsSistema &m_sistema;
    int m_modo;
    PannelloElaborazione &m_pannello;
    RottaSviluppo m_rotta;
    Sorgente m_sorgente = Sorgente::Integrale;
    PronosticoSviluppo m_pronostico;
    VerificaColonna m_verifica;
    ScrittoreFileColonne m_fileColonne;
    // Where m_fileColonne writes: the system's column file, or the new file that takes its place.
    QString m_fileNuovo;
    CodaFileColonne m_coda; // the trailer but for its count of single columns
    std::unique_ptr<DestinazioneColonne> m_destinazione;
    bool m_salvatoPrima = false;
    RisultatiSistema m_prima;

    double m_integrali = 0;
    double m_accettate = 0;
    double m_candidati = 0;
    int64_t m_accettateDaAggiornamento = 0;
    int64_t m_candidatiDaAggiornamento = 0;
    bool m_fallito = false;
    QElapsedTimer m_tempo;
};
