#pragma once

#include "ui/main/logica/ContenutoAssistente.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class clsSistema;

// What the main window's refresh reads: the system's flags and counts and two program-wide
// values. A plain record, so that the refresh can be worked out (and tested) with no window.
struct IngressiStato
{
    bool condizioniAnd = false;  // some AND kind holds settings
    bool condizioniLink = false; // some LINK board holds filter columns
    int32_t generatoreColonne = 0;
    std::array<bool, 19> veroAnd{}; // kinds 1..18: settings held and switched on
    bool recuperiFlag = false;
    bool recuperiLinkFlag = false;
    bool commento = false;
    int32_t zodiaco = 0;
    int32_t umore = 0;
    int32_t mercante = 0;
    int32_t quote = 1;
    std::array<bool, 16> veroLink{}; // boards 1..15
    int32_t crosslink = 0;
    bool salvato = true;
    bool sviluppoValido = false;
    int32_t flagPronostico = 0;
    bool colonneInMemoria = false;
    double colonneNonAccorpate = 0;
    double colonneAccorpate = 0;
    bool modificatoSviluppo = true;
    bool modificatoPrevisioni = true;
    QString nome;
    double integrali = 0;
    double condizionate = 0;
    double ridotte = 0;
    double costo = 0;
    double previsioneIntegrali = 0;
    double previsioneCondizionate = 0;
    bool archivioPresente = false;
    int valutaDecimali = 2;
    // Why, unchanged since its last run, the system holds no columns.
    SenzaColonne senzaColonne = SenzaColonne::NessunaPassa;
};

// dopoProva: the engine's last run on this system was a trial run, and no other system has been
// begun or opened since. The system's own flags cannot tell a finished trial from a system opened
// again: with counts kept and no columns, a system no run has touched since it was opened was run
// before it was saved, by a trial or by a development, which its file does not tell.
IngressiStato ingressiDa(const clsSistema &sistema, bool dopoProva);

// The whole visible state that the refresh derives: which commands it enables and checks, the
// data labels, the state and panel codes, and whether the column-count estimate must run.
struct StatoFinestra
{
    struct Pulsante
    {
        bool abilitato = true;
        bool spuntato = false;
    };

    int codiceStato = 0;
    int codicePannello = 0;
    // With panel code 2: why no column is in memory.
    SenzaColonne senzaColonne = SenzaColonne::NessunaPassa;
    bool stimaNecessaria = false;

    // Only the commands the refresh rules on; every other command stays enabled.
    QHash<QString, bool> abilitati;
    QHash<QString, bool> spuntati;

    // Data labels: text (nullopt = keeps its text) and visibility, by control name.
    QHash<QString, QString> testi;
    QHash<QString, bool> visibili;

    // The 21 condition buttons, mirroring the command each runs.
    std::array<Pulsante, 21> pulsanti{};
    bool gestioneArchiviAbilitato = false;

    bool abilitato(const QString &id) const { return abilitati.value(id, true); }
    bool spuntato(const QString &id) const { return spuntati.value(id, false); }
};

// The refresh's derivation. codiceForzato keeps the state code found before the estimate ran:
// the refresh goes on treating such a system as not estimated.
StatoFinestra calcolaStato(const IngressiStato &in, std::optional<int> codiceForzato = std::nullopt);

// The widest figure the system's data may show at a column's price: the cost of the largest system, all
// twenty numbers played double, wider than any count of columns.
QString cifraPiuLarga(double costoColonna, int valutaDecimali);
// The widest count of columns the system's data may show: the columns of all twenty numbers.
QString conteggioPiuLargo();

// The command each condition button runs, by index 0..20.
const std::array<const char *, 21> &comandiPulsantiCondizione();
