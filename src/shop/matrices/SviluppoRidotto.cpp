/*
 * Develops a reduced system into a file of columns: the forecast is split into matrix positions
 * and fixed numbers, the rows of the matrix file are read as positions, and each row becomes one
 * bit mask of numbers. The steps run in a fixed order: the old file is removed, a writable path is
 * found, the row and the matrix are checked, and only then does writing start. The trailer is
 * handed over on closing, and the document then takes the path where the writer ended. Each
 * failure returns its text at once.
 */
#include "shop/matrices/SviluppoRidotto.h"

#include "core/ErroreFileTemporaneo.h"
#include "core/EsitoSalvataggio.h"
#include "core/Tabelle.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "model/ScrittoreFileColonne.h"
#include "shop/matrices/TestiRidotto.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <limits>
#include <vector>

namespace {

// The forecast split in two: numbers that the matrix distributes over the columns and numbers that
// stand in all of them.
struct NumeriRidotto
{
    std::vector<int> mappa; // mappa[p - 1]: the number of matrix position p
    std::vector<int> fisse;
};

// A state other than 1 or 2 counts as out, and a conditioned mark other than 1 as none, so
// that every selected number gets exactly one position whatever a file held.
NumeriRidotto numeriDi(const clsSistemaRid &s)
{
    NumeriRidotto n;
    // With 3, 7 and 12 selected and 12 conditioned, the two passes give mappa {12, 3, 7}, so
    // matrix position 1 stands for 12. The conditioned numbers must come first because the
    // matrix's condition is tied to its first positions.
    for (int i = 1; i <= 20; ++i)
        if (s.Pronostico(i) == 1 && s.Condizionati(i) == 1)
            n.mappa.push_back(i);
    for (int i = 1; i <= 20; ++i)
        if (s.Pronostico(i) == 1 && s.Condizionati(i) != 1)
            n.mappa.push_back(i);
    for (int i = 1; i <= 20; ++i)
        if (s.Pronostico(i) == 2)
            n.fisse.push_back(i);
    return n;
}

} // namespace

QString SviluppaRidotto(clsSistemaRid &sistema, const clsMatrici &matrici, const GiocataRidotto &giocata)
{
    const QString nonScritte = TestiRidotto::colonneNonScritte(sistema.NomeSistema());
    rimuoviTemporaneoTenendoNome(sistema.TempFile());
    // The data folder may have become full or read-only since the document was made.
    try {
        sistema.setTempFile(mkzFileTemporaneoScrivibile(sistema.TempFile()));
    } catch (const ErroreFileTemporaneo &e) {
        return conMotivo(nonScritte, e.motivo());
    }
    const NumeriRidotto numeri = numeriDi(sistema);
    const int32_t riga = sistema.TempRiga();
    // Outside this range the getters of clsMatrici answer from an empty matrix instead of failing,
    // so the row is checked before it is used.
    if (riga < 1 || riga > matrici.MatriciCount())
        return QStringLiteral("Nessuna matrice scelta.");
    // The row's play size already includes the fixed numbers. A play of 12 with 2 fixed leaves p =
    // 10 positions for each row of the matrix file.
    const int t = matrici.MatriciTipoGiocata(riga);
    const int f = int(numeri.fisse.size());
    const int p = t - f;
    if (p < 0)
        return QStringLiteral("I numeri fissi sono più dei numeri per colonna della matrice.");

    const QString fileMatrice = matrici.MatriciNomeFile(riga);
    const RigheMatriceLette matrice = leggiTutteLeRigheMatrice(fileMatrice, p, int(numeri.mappa.size()));
    if (matrice.errore == ErroreRigheMatrice::NonApribile)
        return QStringLiteral("Impossibile aprire il file della matrice <%1>.").arg(fileMatrice);
    if (matrice.errore == ErroreRigheMatrice::Danneggiato)
        return QStringLiteral("Il file della matrice <%1> è danneggiato.").arg(fileMatrice);

    // A column of more than 10 numbers counts as all the ten-number columns it contains: 100
    // columns of 12 numbers make 100 * 66 = 6600. The product is worked in 64 bits because the
    // trailer keeps it in 32, and the check below must see the true value.
    const int64_t singole =
        int64_t(matrici.MatriciColonne(riga)) * (t > 10 ? gColonneIntegrali[std::size_t(t)] : 1);
    if (singole > std::numeric_limits<int32_t>::max() || singole < std::numeric_limits<int32_t>::min())
        return QStringLiteral("Il numero di colonne della matrice non è valido.");

    Colonna colonnaFisse = 0;
    for (int n : numeri.fisse)
        colonnaFisse |= bitNumero(n);
    ScrittoreFileColonne scrittore(sistema.TempFile());
    scrittore.setSpostabile(true);
    if (!scrittore.apri())
        return scrittore.esito().conMotivo(nonScritte);
    for (const RigaMatrice &r : matrice.righe) {
        Colonna colonna = colonnaFisse;
        // Positions count from 1, and each must lie within mappa, which is indexed here without a
        // further check.
        for (uint8_t posizione : r)
            colonna |= bitNumero(numeri.mappa[std::size_t(posizione - 1)]);
        scrittore.aggiungi(colonna);
    }

    // The trailer's forecast joins the fixed numbers and all the mapped ones, including a number
    // that no row happens to use.
    CodaFileColonne coda;
    coda.pronostico = colonnaFisse;
    for (int n : numeri.mappa)
        coda.pronostico |= bitNumero(n);
    coda.colonneSingole = int32_t(singole);
    coda.vinciCon = giocata.vinciCon;
    coda.volte = giocata.volte;
    coda.flagAccorpamento = t > 10 ? 1 : 0;
    coda.numerone = giocata.numerone;
    if (!scrittore.chiudi(coda))
        return scrittore.esito().conMotivo(nonScritte);
    // A movable file may have been written in another folder than the one asked for, so the final
    // path is taken from the writer.
    sistema.setTempFile(scrittore.percorso());
    return {};
}
