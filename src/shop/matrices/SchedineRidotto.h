#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class clsMatrici;
class clsSistemaRid;

// What one slip job of a reduced system prints, worked out from its document and its
// temporary column file before anything is drawn: the slips chosen, each with its columns,
// price and description, and the customer coupon with its copies. The slip layer draws it.

struct SchedinaRidotto
{
    int32_t numero = 0; // 1..the slip count
    std::vector<Colonna> colonne;
    double prezzo = 0;
    QString descrizione;
};

struct PianoSchedineRidotto
{
    // False when the column file's trailer cannot be read: nothing is printed.
    bool letto = false;
    std::vector<SchedinaRidotto> schedine;
    // The marks every slip and the coupon carry, from the file's trailer.
    uint8_t vinciCon = 0;
    uint8_t volte = 0;
    uint8_t numerone = 0;
    uint8_t flagAccorpamento = 0;
    // The coupon: its copies (0: no coupon), the forecast it marks, title, text and price.
    int32_t copieCedola = 0;
    Colonna pronostico = 0;
    QString titoloCedola;
    QString testoCedola;
    double prezzoCedola = 0;
};

// operazione as the slip print dialog answers: 0 every slip and one coupon; -1 the slips
// nellElenco accepts and no coupon; a positive number that many coupons and no slip.
PianoSchedineRidotto PianificaSchedineRidotto(const clsSistemaRid &sistema, const clsMatrici &matrici,
                                              int32_t colonnePerSchedina, int32_t operazione,
                                              const std::function<bool(int32_t)> &nellElenco);
