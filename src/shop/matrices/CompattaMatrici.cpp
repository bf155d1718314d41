/*
 * Reads the user index, keeps the records with a positive ID in their order and writes the index
 * back, returning an error text or an empty string. The file is rewritten even when no record was
 * dropped.
 */
#include "shop/matrices/CompattaMatrici.h"

#include "core/Arrotonda.h"
#include "core/EsitoSalvataggio.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/IndiceMatrici.h"

#include <QFileInfo>

QString AllineaMatrici(const QString &cartellaMatrici, const std::function<void(int)> &avanzamento)
{
    const QString indice = mkzPathConBarra(cartellaMatrici) + QStringLiteral("UTNumeri.DSC");
    if (!QFileInfo(indice).isFile())
        return QStringLiteral("Il file <%1> non esiste.").arg(indice);
    const auto record = leggiIndiceMatrici(indice, ConteggioIndice::SoloInteri);
    if (!record)
        return QStringLiteral("Impossibile leggere il file <%1>.").arg(indice);
    std::vector<RecordMatrice> tenuti;
    const double totale = double(record->size());
    int fatto = 0;
    for (std::size_t r = 0; r < record->size(); ++r) {
        if ((*record)[r].id > 0)
            tenuti.push_back((*record)[r]);
        // Progress is reported only when the rounded percentage grows: 3 records give 33, 67 and
        // 100, while the first of 400 gives 0 and no call. An empty index skips the loop, so
        // totale is never a zero divisor.
        const int percento = int(ArrotondaPari(double(r + 1) * 100.0 / totale));
        if (percento > fatto && avanzamento) {
            fatto = percento;
            avanzamento(percento);
        }
    }
    // Written whole in the old index's place, or not at all: the old index needs no copy to come back.
    if (QString motivo; !scriviIndiceMatrici(indice, tenuti, &motivo))
        return conMotivo(QStringLiteral("Impossibile scrivere il file <%1>.").arg(indice), motivo);
    return {};
}
