#pragma once

#include <QString>

#include <cstdint>

class clsMatrici;
class clsSistemaRid;

// The texts of the immediate reduced-system tool: the counts line and the matrix list of its
// window, the summary of its print menu, and the texts of its slips and coupon. Money is
// written in the regional format with the currency's decimals.
namespace TestiRidotto {

// "12 Numeri - 2 Fisse", "1 Numero - 1 Fissa".
QString rigaConteggi(int giocati, int fissi);

// The price of a matrix of that many columns of tipoGiocata numbers: each column stands for
// C(tipoGiocata, 10) single columns at the column price, twice it for the double play.
// Worked in single precision, as the prices are kept.
float costoMatrice(int32_t colonne, int tipoGiocata, bool doppia);
// "12,50 €"
QString testoPrezzo(double prezzo);

// The four cells of row i of the window's matrix list: "1 Nove con 10 Numeri", the
// conditioned count (empty when none), "Decine", the price.
QString cellaGaranzia(const clsMatrici &matrici, int32_t i);
QString cellaCondizionati(const clsMatrici &matrici, int32_t i);
QString cellaSviluppo(const clsMatrici &matrici, int32_t i);

// The summary of the print menu, for the document's matrix row. The condition line is empty
// for a matrix without condition.
QString riepilogoNumeri(const clsMatrici &matrici, int32_t riga);
QString riepilogoCondizione(const clsSistemaRid &sistema, const clsMatrici &matrici);
QString riepilogoGaranzia(const clsMatrici &matrici, int32_t riga);
QString riepilogoSviluppo(const clsMatrici &matrici, int32_t riga);
QString riepilogoSchedine(const clsMatrici &matrici, int32_t riga, int32_t colonnePerSchedina);
QString riepilogoCosto(const clsSistemaRid &sistema);

// "Ombracolino-2,00-Rid12-3di15-" and the short shop name: the slip's price, the system name
// cut to 10 characters, the slip and the slip count.
QString descrizioneSchedina(double prezzo, const QString &nomeSistema, int32_t schedina, int32_t schedine);

// The temporary file of the system's columns, one of the program's own which the user never named,
// cannot be written: Esegui Ridotto says so, naming the system where it has a name, and then why (each
// folder tried, with its reason).
QString colonneNonScritte(const QString &nomeSistema);

// "SISTEMA: " and the name.
QString titoloCedola(const QString &nomeSistema);
// The coupon's lines, joined by line feeds: kind, numbers and play size with the fixed numbers,
// the subscription (volte above 0), the guarantee, the condition, the shares and their cost,
// and the three shop heading lines.
QString testoCedola(const clsSistemaRid &sistema, const clsMatrici &matrici, int32_t volte);

} // namespace TestiRidotto
