/*
 * Stores a column list as a new user matrix, in two calls made in order: ProssimoIDMatrice gives
 * the identifier, then AggiungiMatrice checks the typed guarantee, turns the list into rows and
 * writes them. The second call needs the user index to exist already, and the first is what
 * creates it when missing. Each reads the index for itself, so the record is appended to what the
 * file holds at that moment.
 */
#include "shop/matrices/AggiuntaMatrice.h"

#include "core/SalvaFile.h"
#include "core/Testo1252.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "engine/setup/ValoreCasella.h"
#include "shop/matrices/ElencoMatriciUtente.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QString NonInserita = QStringLiteral("Impossibile inserire la matrice.");

QString nonScritto(const QString &file, const QString &motivo)
{
    return conMotivo(NonInserita + QStringLiteral(" Il file <%1> non può essere scritto.").arg(file), motivo);
}

// The fields of the record are single bytes, so the range is tested before the cast: unchecked,
// 300 would become 44.
std::optional<uint8_t> byteDaTesto(const QString &testo)
{
    const auto valore = interoCasellaEntro(testo, 0, 255);
    if (!valore)
        return std::nullopt;
    return uint8_t(*valore);
}

// The first rule the guarantee breaks, or nothing.
std::optional<QString> regolaViolata(const RecordMatrice &r, int perColonna, const QString &condizione)
{
    if (r.garanziaNumero < 1)
        return QStringLiteral("Vincite garantite errate.");
    // This comparison precedes both range tests and so decides the message. With 6 numbers per
    // column, garanzia 7 and estratti 6 are reported as incompatible, not as a wrong garanzia.
    if (r.estratti < r.garanzia)
        return QStringLiteral("Garanzia di Vincita e Numeri Esatti incompatibili.");
    if (r.garanzia < 1 || r.garanzia > perColonna)
        return QStringLiteral("Garanzia di Vincita errata.");
    // By now estratti is at least garanzia, which is at least 1, so what this test still catches
    // is a value above perColonna, such as 7 with 6 numbers per column.
    if (r.estratti < 1 || r.estratti > perColonna)
        return QStringLiteral("Numeri Esatti errati.");
    if (r.numeriCondizionati > perColonna)
        return QStringLiteral("Numeri Condizionati errati.");
    if (r.numeriCondizionati > 0 && condizione.isEmpty())
        return QStringLiteral("Punti su Condizione non inseriti.");
    return std::nullopt;
}

// The rows of the matrix: each column's numbers ascending, all of them 1..N and as many as
// the analysis found; nothing when a column breaks that.
std::optional<std::vector<RigaMatrice>> righeDaLista(const std::vector<ColonnaLista> &lista,
                                                     const AnalisiListaColonne &analisi)
{
    std::vector<RigaMatrice> righe;
    righe.reserve(lista.size());
    for (const ColonnaLista &c : lista) {
        RigaMatrice riga;
        // Trying the numbers in rising order gives a sorted row without repeats, whatever order
        // the list had.
        for (int n = 1; n <= 20; ++n)
            if (contieneNumero(c.numeri, n))
                riga.push_back(uint8_t(n));
        // The row is sorted, so its last number is the greatest and one comparison covers them
        // all: with analisi.numeri at 10, a row ending in 11 is refused. The test for an empty row
        // must stay ahead of back().
        if (!c.valida || riga.empty() || int(riga.size()) != analisi.tipoGiocata ||
            riga.back() > analisi.numeri)
            return std::nullopt;
        righe.push_back(std::move(riga));
    }
    return righe;
}

} // namespace

std::optional<int32_t> ProssimoIDMatrice(const QString &cartellaMatrici, QString *motivo)
{
    const QString indice = indiceMatriciUtente(cartellaMatrici);
    if (!QFileInfo::exists(indice)) {
        // An index of no matrix is an empty file.
        const EsitoSalvataggio creato = salvaFileIntero(indice, {});
        if (!creato) {
            if (motivo)
                *motivo = creato.motivo();
            return std::nullopt;
        }
    }
    const auto record = leggiIndiceMatrici(indice, ConteggioIndice::ArrotondatoPari);
    if (!record) {
        if (motivo)
            *motivo = motivoIndiceNonLetto(indice);
        return std::nullopt;
    }
    // Starting from 0 makes the first identifier 1 even when the index is empty or holds only
    // records with ID 0 or less; IDs 3, 7 and -2 give 8. The 64-bit type and the test below keep
    // the addition from passing the 32-bit limit.
    int64_t massimo = 0;
    for (const RecordMatrice &r : *record)
        massimo = std::max<int64_t>(massimo, r.id);
    if (massimo >= std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(massimo + 1);
}

EsitoAggiunta AggiungiMatrice(const QString &cartellaMatrici, const QString &percorsoLista,
                              const AnalisiListaColonne &analisi, const CampiMatrice &campi, int32_t id)
{
    const auto vincite = byteDaTesto(campi.vinciteGarantite);
    const auto garanzia = byteDaTesto(campi.garanzia);
    const auto esatti = byteDaTesto(campi.esatti);
    const auto condizionati = byteDaTesto(campi.condizionati);
    if (!vincite || !garanzia || !esatti || !condizionati)
        return {NonInserita};

    RecordMatrice r;
    r.id = id;
    r.tipoGiocata = uint8_t(analisi.tipoGiocata);
    r.estratti = *esatti;
    r.garanzia = *garanzia;
    r.garanziaNumero = *vincite;
    r.numeri = uint8_t(analisi.numeri);
    r.numeriCondizionati = *condizionati;
    r.colonne = analisi.colonne;
    // With no conditioned numbers the text of the box is dropped, so a leftover entry is not
    // stored. Otherwise the outer blanks go first, and a box of blanks alone counts as empty for
    // regolaViolata.
    const QString condizione = *condizionati == 0 ? QString() : senzaBlanchiEsterni(campi.condizione);
    r.condizione = in1252(condizione);
    if (const auto violata = regolaViolata(r, analisi.tipoGiocata, condizione))
        return {*violata};

    const auto lista = leggiListaColonne(percorsoLista);
    if (!lista)
        return {NonInserita};
    // The list is read again from disk, so its length is compared with the earlier analysis: a
    // file that has since gained or lost columns is refused before anything is written.
    if (int64_t(lista->size()) != analisi.colonne)
        return {QStringLiteral("Numero colonne errato.")};
    const auto righe = righeDaLista(*lista, analisi);
    if (!righe)
        return {QStringLiteral("Colonne non valide.")};

    const QString matrice = mkzPathConBarra(cartellaMatrici) + nomeFileMatrice(MatriceUtente, id);
    QString motivo;
    if (!scriviRigheMatrice(matrice, *righe, &motivo))
        return {nonScritto(matrice, motivo)};
    const QString indice = indiceMatriciUtente(cartellaMatrici);
    if (!QFileInfo(indice).isFile())
        return {NonInserita};
    auto record = leggiIndiceMatrici(indice, ConteggioIndice::ArrotondatoPari);
    if (!record)
        return {NonInserita};
    // The new record goes last and the existing ones keep their order, but the index is rewritten
    // as a whole.
    record->push_back(r);
    if (!scriviIndiceMatrici(indice, *record, &motivo))
        return {nonScritto(indice, motivo)};
    return {};
}
