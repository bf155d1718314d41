#pragma once

#include <cstdint>

class UscitaSchedine;
struct ImpostazioniVPSK;

// The three calibration prints: every box of the slip type marked, with the calibration text
// (and the price 999.99 on the bank slip and the coupon, and sample lines on the coupon).
enum class TipoTaratura { Schedina, Banco, Cedola };

// Prints one calibration page at once with the record being edited, so that the user sees
// where the marks fall. A printer that fails is told to the user.
void StampaTaratura(const ImpostazioniVPSK &record, int32_t tipoSchedina, TipoTaratura tipo,
                    UscitaSchedine &uscita);
