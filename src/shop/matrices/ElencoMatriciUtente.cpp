/*
 * Lists the user's own matrices as rows of text and deletes one of them by its identifier. Both
 * jobs start from the index file in the matrices folder, read whole into records with the same
 * count mode. Listing filters the records, sorts them and turns each into six cells; deletion
 * clears one identifier, writes the index back and removes the matrix file. No state is kept
 * between calls, so each one reads the index afresh.
 */
#include "shop/matrices/ElencoMatriciUtente.h"

#include "core/NomiNumeri.h"
#include "core/Testo1252.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/IndiceMatrici.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

bool uguale(uint8_t filtro, uint8_t campo)
{
    return filtro == 0 || filtro == campo;
}

QString testoGaranzia(const RecordMatrice &r)
{
    // The singular covers 0 as well as 1 drawn number. Only the name of the bet type passes
    // through the last toUpper, so "con" and "estratti in" stay in lower case.
    return QStringLiteral("%1 %2 con %3 %4")
               .arg(r.garanziaNumero)
               .arg(NumeroInLettere(r.garanzia).toUpper())
               .arg(r.estratti)
               .arg(r.estratti <= 1 ? QStringLiteral("estratto in ") : QStringLiteral("estratti in ")) +
           NomeSorte(r.tipoGiocata, true).toUpper();
}

QStringList celle(const RecordMatrice &r)
{
    // One test decides both conditional cells, so a matrix without conditioned numbers shows two
    // blanks, not a 0 and a stray text. The column count follows the default locale and may carry
    // group separators: it is for display, not for parsing back.
    const bool condizionata = r.numeriCondizionati != 0;
    return {QString::number(r.id),
            QString::number(r.numeri),
            testoGaranzia(r),
            condizionata ? QString::number(r.numeriCondizionati) : QString(),
            condizionata ? senzaBlanchiEsterni(da1252(r.condizione)) : QString(),
            QLocale().toString(r.colonne)};
}

} // namespace

bool FiltroMatrici::passa(const RecordMatrice &r) const
{
    // The conditioned numbers do not go through uguale because 0 is a real choice there: it
    // selects the matrices without conditioned numbers, while 255 takes any.
    return uguale(numeri, r.numeri) && uguale(garanzia, r.garanzia) && uguale(estratti, r.estratti) &&
           uguale(tipoGiocata, r.tipoGiocata) && uguale(garanziaNumero, r.garanziaNumero) &&
           (condizionati == QualsiasiCondizione || condizionati == r.numeriCondizionati);
}

QString indiceMatriciUtente(const QString &cartellaMatrici)
{
    return mkzPathConBarra(cartellaMatrici) + nomeIndiceMatriciUtente;
}

QString motivoIndiceNonLetto(const QString &indice)
{
    // The tests run from the broadest to the narrowest: a missing file would also fail isFile and
    // isReadable. The last text is what remains when none of them explains the failed read.
    const QFileInfo file(indice);
    if (!file.exists())
        return QStringLiteral("Il file non esiste: non è stata ancora aggiunta nessuna matrice.");
    if (!file.isFile())
        return QStringLiteral("Al posto del file c'è una cartella o un file speciale.");
    if (!file.isReadable())
        return QStringLiteral("Il file non può essere letto: accesso negato.");
    return QStringLiteral("Il file è più grande di qualsiasi elenco di matrici o non può essere letto.");
}

std::optional<QList<QStringList>> ElencoMatriciUtente(const QString &cartellaMatrici,
                                                      const FiltroMatrici &filtro, QString *motivo)
{
    const QString indice = indiceMatriciUtente(cartellaMatrici);
    const auto record = leggiIndiceMatrici(indice, ConteggioIndice::ArrotondatoPari);
    if (!record) {
        if (motivo)
            *motivo = motivoIndiceNonLetto(indice);
        return std::nullopt;
    }
    std::vector<RecordMatrice> passati;
    for (const RecordMatrice &r : *record)
        if (filtro.passa(r))
            passati.push_back(r);
    // The sort must be stable to keep file order among equals: counts 12, 10, 12 become 10, then
    // the first 12, then the second.
    std::stable_sort(passati.begin(), passati.end(),
                     [](const RecordMatrice &a, const RecordMatrice &b) { return a.numeri < b.numeri; });
    QList<QStringList> righe;
    righe.reserve(qsizetype(passati.size()));
    for (const RecordMatrice &r : passati)
        righe.append(celle(r));
    return righe;
}

void EliminaMatriceUtente(const QString &cartellaMatrici, int32_t id)
{
    const QString indice = indiceMatriciUtente(cartellaMatrici);
    if (auto record = leggiIndiceMatrici(indice, ConteggioIndice::ArrotondatoPari)) {
        const auto trovato =
            std::find_if(record->begin(), record->end(), [id](const RecordMatrice &r) { return r.id == id; });
        if (trovato != record->end()) {
            // An identifier of 0 marks the record deleted. The record keeps its place in the list,
            // which is written back at its full length.
            trovato->id = 0;
            scriviIndiceMatrici(indice, *record);
        }
    }
    // This stands outside the index test, so the matrix file goes even when the index cannot be
    // read or does not hold the identifier.
    QFile::remove(mkzPathConBarra(cartellaMatrici) + nomeFileMatrice(MatriceUtente, id));
}
