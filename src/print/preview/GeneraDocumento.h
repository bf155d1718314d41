#pragma once

#include "print/preview/DatiAnteprima.h"

#include <QString>
#include <functional>

// The report builders a preview can run. The parts of the program that own a report register
// its builder once at start; the columns report is this folder's own.
enum class CostruttoreReport {
    Nessuno,
    ProspettoSistema,
    DebugSistema,
    Griglia,
    Ritardatari,
    Tabellone,
    NumeriCaldi,
    Previsioni,
    Picchetti,
    Estrazioni,
    Spoglio,
    SpoglioGlobale,
    ElencoMatrici,
    ProspettoRid,
    ProspettoBanco,
    CedoleBanco,
    CedoleRAuto,
    ProspettoCruciverba,
    ProspettoFigura,
    CedoleCruciverba,
    CedoleFigura,
    ColonneSistema,
    ColonneCruciverba,
};

// A builder draws its report into anteprima.vp from the current position; the flag is the
// "with columns" choice of the system and reduced-system reports. It reports a failure by
// throwing ErroreNumerato with an Italian description.
using FunzioneReport = std::function<void(DatiAnteprima &anteprima, bool conColonne)>;
void registraCostruttoreReport(CostruttoreReport costruttore, FunzioneReport funzione);

// The data a report kind needs before its first pass (rankings read from the archive, suggested
// weights). False when the data could not be had (the preparation has said why): the report
// does not open. The archive reports' preparations are this folder's own.
using PreparazioneReport = std::function<bool(DatiAnteprima &anteprima)>;
void registraPreparazioneReport(int32_t tipo, PreparazioneReport preparazione);
// Runs the preparation of the preview's report kind; true when there is none.
bool PreparaDatiReport(DatiAnteprima &anteprima);

// How one preview is built: passes, page header and footer, builder and its flag.
struct RigaDocumento
{
    int passi = 0; // 0 builds nothing
    QString intestazione;
    // The header of the second pass is this, followed by " di " and the page count when
    // conTotalePagine is set.
    QString intestazioneSeconda;
    bool conTotalePagine = false;
    // A report made for one page has no header there; where it goes on over more pages, every page
    // has this one, with " di " and the page count, so that each names the report and its place.
    QString intestazioneSeContinua;
    QString piede;
    CostruttoreReport costruttore = CostruttoreReport::Nessuno;
    bool conColonne = false;
    // What the report is, and the system it is about (empty for none): a file it is printed to
    // is named after them.
    QString titolo;
    QString sistema;
};

RigaDocumento rigaDocumento(const DatiAnteprima &anteprima);

// Builds the preview's document anew under the page set-up now in its document: once, or twice
// when the header shows the page count. Shows the busy pointer while it works; a builder's
// failure reaches the caller, with the pointer restored.
void GeneraDocumento(DatiAnteprima &anteprima);
