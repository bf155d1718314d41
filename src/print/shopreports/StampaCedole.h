#pragma once

class VistaBancoBase;
class VistaBancoSistemi;
class VistaBancoGenerati;
class VistaBancoTipo1;
class VistaBancoTipo2;
struct DatiAnteprima;

// The customer coupons of a bank generation: per system its copies, each on its own page, with
// the system's plays read back from the generation's column file. A file that does not hold the
// plays is reported once, by the pass that is shown, and no coupon prints.
void StampaCedoleBanco(DatiAnteprima &anteprima, const VistaBancoBase &banco,
                       const VistaBancoSistemi &sistemi, const VistaBancoGenerati &generati,
                       const VistaBancoTipo1 &tipo);
// The customer coupons of an automatic generation: the matrix's play, the system's numbers
// with its fixed ones, and its condition.
void StampaCedoleRAuto(DatiAnteprima &anteprima, const VistaBancoBase &banco,
                       const VistaBancoSistemi &sistemi, const VistaBancoGenerati &generati,
                       const VistaBancoTipo2 &tipo);
