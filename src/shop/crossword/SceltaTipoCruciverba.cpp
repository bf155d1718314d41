/*
 * Offers the developments for the lines of a crossword and writes the chosen ones into the
 * document. Init loads one matrix list per direction and has to succeed first. voci sets a list to
 * the line's size, and colonne and applica then read rows of that same list by number, so a dato
 * is good only for the latest voci call of its direction. applica and annulla are the two methods
 * that change the document.
 */
#include "shop/crossword/SceltaTipoCruciverba.h"

#include "core/NomiNumeri.h"
#include "core/Tabelle.h"
#include "shop/crossword/clsCruciverba.h"

#include <QLocale>

bool SceltaTipoCruciverba::Init()
{
    // The lists are indexed by direction, so element 0 is never loaded.
    for (std::size_t d = 1; d <= 3; ++d) {
        if (!m_matrici[d].InitProgramma())
            return false;
    }
    return true;
}

SceltaTipoCruciverba::Opzione SceltaTipoCruciverba::opzioneIniziale(const clsCruciverba &c)
{
    // Diagonals and a fixed number exist only on a square grid, so leftover flags are ignored for
    // other sizes.
    if (c.NumeriOrizzontale() != c.NumeriVerticale())
        return Normale;
    if (c.Diagonali() != 0)
        return Diagonali;
    return c.Fissa() != 0 ? Fisse : Normale;
}

std::vector<SceltaTipoCruciverba::Voce> SceltaTipoCruciverba::voci(int direzione, int numeri, int fisse)
{
    std::vector<Voce> voci;
    if (numeri <= 14 && fisse == 0)
        voci.push_back({QStringLiteral("INTEGRALI"), -1});
    clsMatrici &matrici = m_matrici[std::size_t(direzione)];
    matrici.SettaNumeri(uint8_t(numeri), uint8_t(fisse));
    for (int32_t i = 1; i <= matrici.MatriciCount(); ++i) {
        // Skipped rows leave gaps, so an item's place in the list is not its dato: if row 2 is
        // skipped, the item after row 1 carries 3.
        if (matrici.MatriciNumeriCondizionati(i) != 0)
            continue;
        voci.push_back({QStringLiteral("Garanzia %1 %2 con %3 numeri esatti in %4")
                            .arg(matrici.MatriciGaranziaNumero(i))
                            .arg(NumeroInLettere(matrici.MatriciGaranzia(i)).toUpper())
                            .arg(matrici.MatriciEstratti(i))
                            .arg(NomeSorte(matrici.MatriciTipoGiocata(i), true).toUpper()),
                        i});
    }
    return voci;
}

double SceltaTipoCruciverba::colonne(int direzione, int numeri, int dato) const
{
    // The range test comes before the table access; sizes outside 10..20 count 0 columns.
    const auto integrali = [](int n) {
        return n >= 10 && n <= 20 ? double(gColonneIntegrali[std::size_t(n)]) : 0.0;
    };
    if (dato < 0)
        return integrali(numeri);
    const clsMatrici &matrici = m_matrici[std::size_t(direzione)];
    // Every matrix column is itself a system of the play size: 6 columns of 12 numbers give 6 x 66
    // = 396 single columns.
    return double(matrici.MatriciColonne(dato)) * integrali(matrici.MatriciTipoGiocata(dato));
}

QString SceltaTipoCruciverba::testoColonne(double colonne)
{
    if (colonne == 1)
        return QStringLiteral("da 1 colonna");
    return QStringLiteral("da ") + QLocale().toString(colonne, 'f', 0) + QStringLiteral(" colonne");
}

void SceltaTipoCruciverba::applica(clsCruciverba &c, int orizzontale, int verticale, Opzione opzione,
                                   const std::array<int, 4> &dati) const
{
    // setFigura empties the layout only when the kind changes, so a document that is already a
    // grid needs this call. The sizes come after setFigura, which could otherwise wipe them.
    c.AzzeraFigura();
    c.setFigura(1);
    c.setNumeriOrizzontale(orizzontale);
    c.setNumeriVerticale(verticale);
    const bool quadrata = orizzontale == verticale;
    // Both flags drop to 0 on a grid that is not square, whatever the option.
    c.setDiagonali(quadrata && opzione == Diagonali ? 1 : 0);
    c.setFissa(quadrata && opzione == Fisse ? 1 : 0);
    for (const int d : {3, 1, 2}) {
        if (d == 3 && c.Diagonali() != 1)
            continue;
        // A row is as long as the grid is wide and a column as long as it is high; for a diagonal
        // the two sides are equal.
        const int lunghezza = d == 2 ? verticale : orizzontale;
        const int dato = dati[std::size_t(d)];
        // An integral line is stored as one column whose play size is the whole line, so
        // CostoSistema needs no special case: 12 numbers cost 1 x 66. The fields not set here stay
        // 0 from AzzeraFigura.
        if (dato < 0) {
            c.setMatriceID(d, -1);
            c.setMatriceColonne(d, 1);
            c.setMatriceNumeri(d, uint8_t(lunghezza));
            c.setMatriceTipoGiocata(d, uint8_t(lunghezza));
            continue;
        }
        const clsMatrici &m = m_matrici[std::size_t(d)];
        c.setMatriceID(d, m.MatriciID(dato));
        c.setMatriceTipo(d, m.MatriciTipo(dato));
        c.setMatriceColonne(d, m.MatriciColonne(dato));
        c.setMatriceEstratti(d, m.MatriciEstratti(dato));
        c.setMatriceGaranzia(d, m.MatriciGaranzia(dato));
        c.setMatriceGaranziaNumero(d, m.MatriciGaranziaNumero(dato));
        c.setMatriceNumeri(d, m.MatriciNumeri());
        c.setMatriceTipoGiocata(d, m.MatriciTipoGiocata(dato));
    }
}

void SceltaTipoCruciverba::annulla(clsCruciverba &c)
{
    c.AzzeraFigura();
    // AzzeraFigura keeps the kind, so it is set to none separately.
    c.setFigura(0);
}
