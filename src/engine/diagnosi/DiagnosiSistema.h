#pragma once

#include "core/Colonna.h"
#include "engine/diagnosi/CaratteristicheDiagnosi.h"
#include "engine/diagnosi/RegistroDiagnosi.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class clsSistema;

// What the diagnosis found.
struct EsitoDiagnosi
{
    enum Stato {
        Completa,
        // Columns of 11 to 14 numbers: nothing reads past the ten drawn numbers.
        SoloDecine,
        // Not ten different numbers from 1 to 20: nothing was checked.
        EstrattiNonValidi,
    };
    Stato stato = Completa;
    bool pronosticoEsatto = false;
    // The forecast cell; its lines are joined by CR LF.
    QString pronostico;
    // The violations, in the order the checks ran, without their line ending.
    QStringList righe;
    // The misses the AND checks charged to each recovery level.
    std::array<int32_t, 26> mancate{};
    int32_t errori = 0;
    QString verdetto;
};

// Would the column of the ten drawn numbers have passed the system, and if not, what stopped
// it: the forecast, the fixed numbers and every condition in force re-checked on the draw, one
// line for each violation. Nothing of the system is changed.
class DiagnosiSistema
{
public:
    // estratti 1 to 10 the drawn numbers in any order, 11 the Numerone (shown, never checked).
    // storico: the stored draws the archive filter compares with, newest first; nothing when the
    // history could not be read.
    DiagnosiSistema(const clsSistema &sistema, const std::array<int, 12> &estratti,
                    std::optional<std::vector<Colonna>> storico);

    EsitoDiagnosi esegui();

    static constexpr const char *SoloDecine = "ANALISI DISPONIBILE SOLO PER SISTEMI GIOCATI IN DECINE.";

private:
    void pronostico(EsitoDiagnosi &esito);
    void fisse();
    void filtroArchivio();
    // The AND kinds 1 to 13, 16 and 17, in the report's order.
    void condizioniAnd();
    void pariDispari();
    void meta();
    void consecutivita();
    void interruzioni();
    void paralleliSimmetrie();
    void resti();
    void sommaNumeri();
    void sommaCifra();
    void sommaPercentuali();
    void presenze();
    void posizioniPariDispari();
    void vortice();
    void sequele();
    void distanze();
    void baricentro();
    // Filter columns with the Superlink, the recovery levels and schemes, the LINK boards.
    void colonneFiltro();
    void livelli();
    void quadriLink();
    bool quadroPassa(int quadro);

    const clsSistema &m_sistema;
    std::array<int, 12> m_estratti;
    std::optional<std::vector<Colonna>> m_storico;
    CaratteristicheDiagnosi m_c;
    RegistroDiagnosi m_r;
};

// The closing line for an error total.
QString verdettoDiagnosi(int32_t errori);
