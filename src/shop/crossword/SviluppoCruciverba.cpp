/*
 * Turns the numbers in the cells into a file of 4-byte column records. SviluppaCelle takes the
 * lines from lineeGriglia, or the rows of a figure, and passes each through colonnaDi or, with a
 * matrix, colonneMatrice. The columns gather in memory and the file is written only after every
 * line has succeeded. The records carry no mark of their line, so their order alone tells which
 * line they come from.
 */
#include "shop/crossword/SviluppoCruciverba.h"

#include "core/Colonna.h"
#include "core/SalvaFile.h"
#include "core/TemporaneiRimasti.h"
#include "shop/crossword/clsCruciverba.h"

#include <QFile>
#include <QtEndian>

#include <vector>

namespace {

// Bytes of one matrix record, each a position in the line counted from 1. With a play size of 12
// and no fixed number the last 3 bytes are not read.
constexpr int LunghezzaRecordMatrice = 15;

// One row, column or diagonal of the grid; direzione picks the matrix slot that develops it.
struct Linea
{
    int direzione = 0;
    std::vector<int> numeri;
    // Position of the fixed number in numeri, from 1; 0 for none.
    int fissa = 0;
};

std::vector<Linea> lineeGriglia(const FormaCruciverba &forma, const TabellaCelle &celle)
{
    const auto cella = [&celle](int r, int c) { return celle[std::size_t(r)][std::size_t(c)]; };
    std::vector<Linea> linee;
    // The fixed number lies on the main diagonal, so row r has it at position r.
    for (int r = 1; r <= forma.verticale; ++r) {
        Linea linea{1, {}, forma.conFissa() ? r : 0};
        for (int c = 1; c <= forma.orizzontale; ++c)
            linea.numeri.push_back(cella(r, c));
        linee.push_back(linea);
    }
    // Column c crosses the main diagonal at row c, hence position c.
    for (int c = 1; c <= forma.orizzontale; ++c) {
        Linea linea{2, {}, forma.conFissa() ? c : 0};
        for (int r = 1; r <= forma.verticale; ++r)
            linea.numeri.push_back(cella(r, c));
        linee.push_back(linea);
    }
    // The layout is square here, so one side serves for both. With n = 10 the second diagonal runs
    // from cell (10, 1) to cell (1, 10).
    if (forma.conDiagonali()) {
        const int n = forma.orizzontale;
        Linea principale{3, {}, 0};
        Linea secondaria{3, {}, 0};
        for (int k = 1; k <= n; ++k) {
            principale.numeri.push_back(cella(k, k));
            secondaria.numeri.push_back(cella(n - k + 1, k));
        }
        linee.push_back(principale);
        linee.push_back(secondaria);
    }
    return linee;
}

Colonna colonnaDi(const std::vector<int> &numeri)
{
    Colonna colonna = 0;
    // A repeated number sets the same bit again and would leave the column short, so the cells
    // must be checked beforehand.
    for (const int n : numeri)
        colonna |= bitNumero(n);
    return colonna;
}

// The columns of one line through its matrix file, or nothing when the file does not fit.
bool colonneMatrice(const clsCruciverba &cruciverba, const Linea &linea, std::vector<Colonna> &colonne)
{
    const int d = linea.direzione;
    std::vector<int> lista;
    Colonna fissa = 0;
    // Matrix positions refer to the line without its fixed number: with 4, 9, 15 and the second
    // one fixed, lista is 4, 15 and position 2 means 15.
    for (std::size_t i = 0; i < linea.numeri.size(); ++i) {
        if (int(i) + 1 == linea.fissa)
            fissa = bitNumero(linea.numeri[i]);
        else
            lista.push_back(linea.numeri[i]);
    }
    // The play size includes the fixed number but the matrix record does not, so a play size of 10
    // with a fixed number reads 9 positions.
    const int posizioni = cruciverba.MatriceTipoGiocata(d) - (linea.fissa ? 1 : 0);
    const int record = cruciverba.MatriceColonne(d);
    if (posizioni < 1 || posizioni > LunghezzaRecordMatrice || record < 0)
        return false;
    QFile file(cruciverba.FileMatrice(d));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dati = file.read(qint64(record) * LunghezzaRecordMatrice);
    // A short file fails before any column is added; bytes after the needed records are ignored.
    if (dati.size() != qsizetype(record) * LunghezzaRecordMatrice)
        return false;
    for (int j = 0; j < record; ++j) {
        Colonna colonna = fissa;
        for (int b = 0; b < posizioni; ++b) {
            // The cast keeps bytes above 127 from turning negative. The range test must precede
            // the access to lista.
            const int p = uint8_t(dati[j * LunghezzaRecordMatrice + b]);
            if (p < 1 || p > int(lista.size()))
                return false;
            colonna |= bitNumero(lista[std::size_t(p - 1)]);
        }
        colonne.push_back(colonna);
    }
    return true;
}

QByteArray recordColonna(Colonna colonna)
{
    // Two 16-bit words, the first in bytes 0 and 1, the second in bytes 2 and 3, little-endian on
    // every machine.
    QByteArray record(4, '\0');
    qToLittleEndian(primaParola(colonna), record.data());
    qToLittleEndian(secondaParola(colonna), record.data() + 2);
    return record;
}

} // namespace

EsitoSviluppo SviluppaCelle(const clsCruciverba &cruciverba, const FormaCruciverba &forma,
                            const TabellaCelle &celle, const QString &percorso)
{
    std::vector<Colonna> colonne;
    if (forma.griglia()) {
        for (const Linea &linea : lineeGriglia(forma, celle)) {
            if (cruciverba.MatriceID(linea.direzione) < 0) {
                colonne.push_back(colonnaDi(linea.numeri));
            } else if (!colonneMatrice(cruciverba, linea, colonne)) {
                // This return comes before the removal further down, so an earlier development's
                // file has to go here too. Columns already gathered from other lines are dropped
                // with the vector.
                rimuoviTemporaneoTenendoNome(percorso);
                return {false, 0, QStringLiteral("Matrici errate!")};
            }
        }
    } else {
        for (int r = 1; r <= forma.righe(); ++r) {
            // Here a figure's numbers lie by row and column, not in one column as in the document.
            // Element 0 is unused, so a row of 12 takes elements 1 to 12.
            const auto &riga = celle[std::size_t(r)];
            colonne.push_back(colonnaDi({riga.begin() + 1, riga.begin() + 1 + forma.lunghezzaRiga(r)}));
        }
    }

    // No columns of an earlier development may outlive a failed one.
    rimuoviTemporaneoTenendoNome(percorso);
    FileSalvato file(percorso);
    if (!file.open())
        return {false, 0,
                conMotivo(QStringLiteral("Impossibile creare il file temporaneo <%1>!").arg(percorso),
                          file.motivo())};
    QByteArray dati;
    dati.reserve(qsizetype(colonne.size()) * 4);
    for (const Colonna colonna : colonne)
        dati += recordColonna(colonna);
    // The file counts as written only when the full length went out and conferma succeeded; 66
    // columns are 264 bytes.
    if (file.write(dati) != dati.size() || !file.conferma())
        return {false, 0,
                conMotivo(QStringLiteral("Impossibile scrivere il file temporaneo <%1>!").arg(percorso),
                          file.motivo())};
    return {true, int(colonne.size()), {}};
}
