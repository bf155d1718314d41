/*
 * Reduces a document's layout settings to a small shape and answers size and position questions
 * from it, by arithmetic for grids and from the figure tables for figures. It also converts cells
 * between text and number and writes a worked table back to the document. Shapes should come from
 * da, which turns unsuitable settings into kind 0, for which the sizes are 0 and loops over rows
 * or cells do nothing.
 */
#include "shop/crossword/FormaCruciverba.h"

#include "core/NumeroIniziale.h"
#include "core/Tabelle.h"
#include "shop/crossword/clsCruciverba.h"

#include <algorithm>
#include <cmath>

FormaCruciverba FormaCruciverba::da(const clsCruciverba &cruciverba)
{
    FormaCruciverba forma;
    forma.figura = cruciverba.Figura();
    forma.orizzontale = cruciverba.NumeriOrizzontale();
    forma.verticale = cruciverba.NumeriVerticale();
    forma.diagonali = cruciverba.Diagonali() != 0;
    forma.fissa = cruciverba.Fissa() != 0;
    // The upper limit also keeps row and column indexes inside the 21 by 21 cell table. A 9 by 12
    // grid becomes kind 0.
    const auto dentro = [](int n) { return n >= 10 && n <= 20; };
    if (forma.figura < 1 || forma.figura > 4 ||
        (forma.griglia() && !(dentro(forma.orizzontale) && dentro(forma.verticale))))
        forma.figura = 0;
    return forma;
}

int FormaCruciverba::righe() const
{
    if (griglia())
        return verticale;
    return figuraFissa() ? gFiguraRighe[std::size_t(figura)] : 0;
}

int FormaCruciverba::lunghezzaRiga(int riga) const
{
    if (riga < 1 || riga > righe())
        return 0;
    return griglia() ? orizzontale : gFiguraNumeriRiga[std::size_t(figura)][std::size_t(riga)];
}

int FormaCruciverba::caselle() const
{
    if (griglia())
        return orizzontale * verticale;
    return figuraFissa() ? gFiguraCaselle[std::size_t(figura)] : 0;
}

int FormaCruciverba::lineaMassima() const
{
    if (griglia())
        return std::max(orizzontale, verticale);
    int massima = 0;
    for (int r = 1; r <= righe(); ++r)
        massima = std::max(massima, lunghezzaRiga(r));
    return massima;
}

// Takes off whole rows until k falls inside one: with rows of 4 and 5 cells, k = 6 leaves 2 and
// gives row 2, position 2. A k past the last cell gives {0, 0}. indiceFigura reverses this by
// adding the earlier rows back: 2 + 4 = 6.
Cella FormaCruciverba::cellaFigura(int k) const
{
    for (int r = 1; r <= righe(); ++r) {
        if (k <= lunghezzaRiga(r))
            return {r, k};
        k -= lunghezzaRiga(r);
    }
    return {};
}

int FormaCruciverba::indiceFigura(Cella cella) const
{
    int k = cella.posizione;
    for (int r = 1; r < cella.riga; ++r)
        k += lunghezzaRiga(r);
    return k;
}

int valoreCella(const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return 0;
    const double valore = NumeroIniziale(testo);
    // A text that reads as 0 counts as empty, just like a blank one; 7.5 or 21 gives -1.
    if (valore == 0)
        return 0;
    return valore >= 1 && valore <= 20 && std::floor(valore) == valore ? int(valore) : -1;
}

QString testoCella(int valore)
{
    return valore > 0 ? QString::number(valore) : QString();
}

void registraCelle(clsCruciverba &cruciverba, const FormaCruciverba &forma, const TabellaCelle &celle)
{
    if (forma.griglia()) {
        for (int r = 1; r <= forma.verticale; ++r) {
            for (int c = 1; c <= forma.orizzontale; ++c)
                cruciverba.setNumeri(r, c, celle[std::size_t(r)][std::size_t(c)]);
        }
        return;
    }
    for (int k = 1; k <= forma.caselle(); ++k) {
        const Cella cella = forma.cellaFigura(k);
        // A figure uses only column 1 of the document's cells, with k as the row.
        cruciverba.setNumeri(k, 1, celle[std::size_t(cella.riga)][std::size_t(cella.posizione)]);
    }
}
