#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class Avanzamento;
class Casuale;
class clsBancoGenerati;
class clsBancoSistemi;
class clsBancoTipo1;
class clsBancoTipo2;

// What the window hands a generation besides the documents.
struct SceltaGenerazione
{
    std::array<int16_t, 21> ammessi{}; // the forecast flags of numbers 1..20: 1 may be drawn
    std::array<int, 21> pesi{};        // the weights of numbers 1..20 in the chosen picchetto
    // "Genera colonne diverse ad ogni sviluppo": the clock seeds the draws; otherwise the same
    // choices always give the same systems.
    bool diverseOgniVolta = true;
};

struct EsitoGenerazione
{
    enum class Tipo { Riuscita, NumeriInsufficienti, MatriciErrate, Errore, Annullata };
    Tipo tipo = Tipo::Riuscita;
    QString descrizione; // of an Errore
    // The Numerone drawn for the system, used when the user chose none.
    int numeroneEstratto = 0;

    bool riuscita() const { return tipo == Tipo::Riuscita; }
};

// Draw every system the rows ask for (catalogue-row order, the quantity of a row one system
// after another) into generati, which the generation initialises, and write their columns to
// its temporary file as 4-byte records with no trailer (in the program's private folder where its
// own disk runs out of room: generati then names it). An automatic system is developed
// through its row's matrix, each matrix file read once; a bank system is one record per play.
// Anything but success deletes the temporary file; nothing else outside generati changes.
EsitoGenerazione GeneraRAuto(const clsBancoSistemi &sistemi, const clsBancoTipo2 &catalogo,
                             const SceltaGenerazione &scelta, Casuale &casuale, Avanzamento &avanzamento,
                             clsBancoGenerati &generati);
EsitoGenerazione GeneraBanco(const clsBancoSistemi &sistemi, const clsBancoTipo1 &catalogo,
                             const SceltaGenerazione &scelta, Casuale &casuale, Avanzamento &avanzamento,
                             clsBancoGenerati &generati);

// Tells the user why a generation failed; success and cancel say nothing.
void SegnalaEsitoGenerazione(const EsitoGenerazione &esito);

class clsBancoBase;

// What the window shows when "Genera" is pressed, copied into the system once it is generated.
struct GiocataFinestra
{
    std::array<int16_t, 21> ammessi{}; // numbers 1..20
    int32_t picchetto = 1;
    bool doppia = false;   // the second play type: also the 0, 1, 2, 3 side
    int abbonamento = -1;  // the subscription list's index, -1 when none is selected
    int numeroneLista = 0; // the Numerone list's index: 0 asks for the drawn one
};

// Copies the window into the system after a successful generation, naming an unnamed system
// with nuovoNome; the Numerone is the one chosen, else the drawn one.
void RegistraGenerazione(clsBancoBase &base, const GiocataFinestra &giocata, int numeroneEstratto,
                         const std::function<QString()> &nuovoNome);
