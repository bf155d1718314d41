#pragma once

#include "core/EsitoSalvataggio.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Small services used across the program. None keeps state, raises or shows anything,
// except the overwrite question.

// Suspends the program for that many milliseconds.
void mkzPausa(int32_t millisecondi);

// The leading number of a text typed with a decimal point or comma; 0 when there is none.
float mkzValoreDecimale(const QString &testo);
float mkzValoreDecimaleBis(const QString &testo);

// Elapsed seconds as "hh:mm:ss.cc"; hundredths are cut, not rounded.
QString mkzFormattaTempo(float secondi);

// Copies origine over destinazione; on failure the old file is kept.
EsitoSalvataggio mkzCopiaFile(const QString &origine, const QString &destinazione);

// a / b rounded up, the remainder taken on whole numbers; 0 when b rounds to 0.
double mkzDivisioneEccesso(double a, double b);
// The group of size b that holds the 1-based position a, and a's 1-based place inside it.
double mkzNumeroGruppo(double a, double b);
double mkzPosizioneNelGruppo(double a, double b);
// 1 when a opens a group other than the first, in groups of more than two; else 0.
int32_t mkzInizioGruppo(int32_t a, int32_t b);

// 1 when no file has that path; otherwise asks whether to replace it: 1 yes, 2 no.
int32_t mkzConfermaSovrascrittura(const QString &percorso);

// Names of the slip associations; empty outside their ranges (signs 1..12, moods 1..9,
// lucky images 1..40).
QString mkzNomeSegnoZodiacale(int n);
QString mkzZodiacoDataInizio(int n);
QString mkzZodiacoDataFine(int n);
QString mkzNomeUmore(int n);
QString mkzNomeMercante(int n);

// The values 0..30 whose bit is set in the mask, increasing, joined by "-" ("0-3-7").
QString mkzBitInLista(int32_t maschera);

// The installed printers' names, as the printing system last told them; none at all (nullopt)
// while it has not answered.
using ElencoStampanti = std::optional<QStringList> (*)();
// Installs the lister (the program uses the printing system's; nullptr: none known).
void impostaElencoStampanti(ElencoStampanti elenco);
// The name when an installed printer bears exactly that name (case counts), else predefinita. A
// name is kept as it is while the printing system has not told its printers: it cannot be checked.
QString mkzStampanteValida(const QString &stampante, const QString &predefinita);
// The program's own output to a PDF file, which every printer list offers beside the installed
// printers.
QString stampantePdf();

// The path with a separator at its end: the path's own kind ("\" or "/"), "/" when it has none.
QString mkzPathConBarra(const QString &percorso);

// Blanks (not tabs) trimmed at both ends, as typed texts are tidied.
QString senzaBlanchiEsterni(const QString &testo);
// Blanks trimmed at both ends and runs of blanks shortened (up to 10 become one).
QString mkzCompattaSpazi(const QString &testo);
