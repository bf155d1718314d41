#pragma once

#include "shop/automatic/CedolaRAuto.h"
#include "shop/matrices/PezzoSchedine.h"

#include <cstdint>

class clsBancoBase;
class clsBancoGenerati;
class clsBancoSistemi;
class clsBancoTipo1;
class clsBancoTipo2;

// The slip jobs of the automatic and bank tools, worked out before anything is drawn: the
// systems read from the generation's temporary file with one running index, each system's
// records passed over when it is not printed.

// Bank: per system one slip of its plays (bank style only for a single share when asked), then
// one bank-style share slip per share when it has more than one, and the display copy.
PianoSchedine pianificaSchedineBanco(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                                     const clsBancoGenerati &generati, const clsBancoTipo1 &tipo,
                                     const RichiestaSchedine &richiesta);

// Automatic: per system its columns split into slips of colonnePerSchedina, each priced and
// numbered "v di S", then its coupons marking all its numbers: one a share (or the copies asked
// for), and the display copy when the shop displays one. The catalogue row's columns and matrix
// come from righe.
using RigheRAuto = std::function<RigaRAuto(int32_t riga)>;
PianoSchedine pianificaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                                     const clsBancoGenerati &generati, const RigheRAuto &righe,
                                     const RichiestaSchedine &richiesta);
PianoSchedine pianificaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                                     const clsBancoGenerati &generati, const clsBancoTipo2 &tipo,
                                     const RichiestaSchedine &richiesta);

// "1 QUOTA-SIS.4", "3 QUOTE-SIS.4"
QString etichettaQuoteBanco(int32_t quote, int32_t sistema);
