#pragma once

#include "engine/riduzione/IndiceMatrici.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

// A library larger than any the program ships: for every count of positions 3 to 20 and every
// column size, exact count and guarantee the tools could offer, a few matrices, in the
// shipped index, and a user index of a hundred more.
inline QTemporaryDir &libreria()
{
    static QTemporaryDir cartella;
    static bool scritta = false;
    if (scritta)
        return cartella;
    std::vector<RecordMatrice> distribuite, utente;
    int32_t id = 1;
    for (int numeri = 3; numeri <= 20; ++numeri)
        for (int tipo = 3; tipo <= std::min(numeri, 14); ++tipo)
            for (int estratti = tipo - 2; estratti <= std::min(tipo + 2, 10); ++estratti)
                for (int garanzia = std::max(estratti - 3, 1); garanzia <= estratti; ++garanzia)
                    for (int copia = 0; copia < 2; ++copia) {
                        RecordMatrice r;
                        r.id = id++;
                        r.tipoGiocata = uint8_t(tipo);
                        r.estratti = uint8_t(std::max(estratti, 1));
                        r.garanzia = uint8_t(garanzia);
                        r.garanziaNumero = 1;
                        r.numeri = uint8_t(numeri);
                        r.numeriCondizionati = uint8_t(copia == 0 ? 0 : 2);
                        r.condizione = copia == 0 ? QByteArray() : QByteArray("DA 1 A 2");
                        r.colonne = 1000 + id;
                        (id % 40 == 0 ? utente : distribuite).push_back(r);
                    }
    scriviIndiceMatrici(QDir(cartella.path()).filePath(nomeIndiceMatriciDistribuite), distribuite);
    scriviIndiceMatrici(QDir(cartella.path()).filePath(nomeIndiceMatriciUtente), utente);
    scritta = true;
    return cartella;
}
