/*
 * Carries out commands that make, check and rebuild the covering matrices listed in a plan file,
 * keeping the rows of each one as a file in a folder. Each command starts by reading the plan,
 * writes what it finds to the given stream and returns an exit code: 0 when done, 1 when it could
 * not go on, 2 where a check ended with a difference to report. Rows found by a search or derived
 * as complements reach the folder through salvaSeMigliore, which tests their coverage first. A
 * rebuild runs those same two commands in a temporary folder, then compares the result with the
 * file in the real one.
 */
#include "app/matrici/ComandiMatrici.h"

#include "app/matrici/RicetteMatrici.h"

#include "shop/matrices/generatore/GeneratoreMatrice.h"
#include "shop/matrices/generatore/LibreriaGenerata.h"
#include "shop/matrices/generatore/PianoMatrici.h"
#include "shop/matrices/generatore/RiduzioneMotore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

// Writes the reader's error itself, so a caller that gets nothing back only has to return its own
// exit code.
std::optional<std::vector<VoceMatrice>> pianoLetto(const QString &percorso, QTextStream &uscita)
{
    PianoLetto piano = leggiFilePianoMatrici(percorso);
    if (!piano.errore.isEmpty()) {
        uscita << piano.errore << Qt::endl;
        return std::nullopt;
    }
    // A member of a local is not moved on return by itself: without the move the whole vector
    // would be copied.
    return std::move(piano.voci);
}

// The entry of a plan read, or nothing (and why) when the plan was not read or lacks it.
std::optional<VoceMatrice> voceDi(const std::optional<std::vector<VoceMatrice>> &piano, int32_t id,
                                  QTextStream &uscita)
{
    // The reason is already on the stream, written by pianoLetto, so nothing more is said here.
    if (!piano)
        return std::nullopt;
    // The first entry with the id wins. It is returned as a copy, which lets callers pass a plan
    // that lives only for the length of the call.
    for (const VoceMatrice &v : *piano)
        if (v.id == id)
            return v;
    uscita << QStringLiteral("Il piano non ha la matrice %1.").arg(id) << Qt::endl;
    return std::nullopt;
}

// The order of the four numbers matters. With 10, 6, 5 and 4, a set of 5 out of 10 positions is
// covered when some row of 6 holds at least 4 of them.
UniversoCopertura universoDi(const VoceMatrice &v)
{
    return UniversoCopertura(v.numeri, v.perRiga, v.estratti, v.punti);
}

QString descrizione(const VoceMatrice &v)
{
    return QStringLiteral("ID %1: %2 con %3 su %4 posizioni in righe di %5, fisse %6")
        .arg(v.id)
        .arg(v.punti)
        .arg(v.estratti)
        .arg(v.numeri)
        .arg(v.perRiga)
        .arg(v.fisse);
}

// Writes the rows when they cover and are fewer than those already in the folder.
int salvaSeMigliore(const QString &cartella, const VoceMatrice &voce, UniversoCopertura &universo,
                    const std::vector<Insieme> &righe, QTextStream &uscita)
{
    // Coverage is counted again here whatever the rows came from, so neither a search cut short
    // nor a complement of incomplete rows can replace a file. No rows at all count as a failure
    // too.
    if (righe.empty() || insiemiScoperti(universo, righe) != 0) {
        uscita << QStringLiteral("Nessuna copertura trovata: nulla scritto.") << Qt::endl;
        return 1;
    }
    const std::optional<std::vector<Insieme>> esistente = leggiMatriceGenerata(cartella, voce);
    // The file stays only if it covers and is no longer than the new rows. With 20 rows in the
    // file, 20 new ones leave it alone and 19 replace it; a file that leaves sets uncovered is
    // replaced whatever its length.
    if (esistente && insiemiScoperti(universo, *esistente) == 0 && esistente->size() <= righe.size()) {
        uscita << QStringLiteral("La matrice nella cartella ha già %1 righe: lasciata com'è.")
                      .arg(esistente->size())
               << Qt::endl;
        // Keeping the file is a success, so a recipe whose later run finds nothing shorter still
        // goes on.
        return 0;
    }
    if (!scriviMatriceGenerata(cartella, voce.id, righe)) {
        uscita << QStringLiteral("Impossibile scrivere %1.").arg(percorsoMatriceGenerata(cartella, voce.id))
               << Qt::endl;
        return 1;
    }
    uscita << QStringLiteral("Scritta %1 (%2 righe).")
                  .arg(percorsoMatriceGenerata(cartella, voce.id))
                  .arg(righe.size())
           << Qt::endl;
    return 0;
}

} // namespace

int ComandoGenera(const QString &piano, const QString &cartella, int32_t id, const OpzioniGenera &opzioni,
                  QTextStream &uscita)
{
    const auto voce = voceDi(pianoLetto(piano, uscita), id, uscita);
    if (!voce)
        return 1;
    UniversoCopertura universo = universoDi(*voce);
    uscita << descrizione(*voce)
           << QStringLiteral("; obiettivo %1, limite inferiore %2, seme %3, passi casuali %4 %, tabù %5")
                  .arg(voce->obiettivo)
                  .arg(universo.limiteInferiore())
                  .arg(opzioni.seme)
                  .arg(opzioni.rumore)
                  .arg(opzioni.tabu)
           << Qt::endl;

    ParametriGenerazione parametri;
    parametri.seme = opzioni.seme;
    // An objective given with the command, when above 0, takes the place of the plan's for this
    // search; the report at the end still shows the plan's.
    parametri.obiettivo = std::size_t(opzioni.obiettivo > 0 ? opzioni.obiettivo : voce->obiettivo);
    parametri.riavvii = opzioni.riavvii;
    parametri.passiMassimi = opzioni.passi;
    parametri.secondiMassimi = opzioni.secondi;
    // Turns a percentage into parts per million: 3 becomes 30000 and 100 becomes 1000000. The cast
    // comes first so that the product is computed in 64 bits.
    parametri.rumore = uint64_t(opzioni.rumore) * 10000;
    parametri.tabu = uint64_t(opzioni.tabu);
    if (opzioni.continua) {
        // The search continues from the file only if its rows cover everything; a missing,
        // unreadable or incomplete one leaves the starting rows unset, as without the option.
        if (auto esistente = leggiMatriceGenerata(cartella, *voce);
            esistente && insiemiScoperti(universo, *esistente) == 0)
            parametri.inizio = std::move(*esistente);
    }
    QElapsedTimer orologio;
    orologio.start();
    AscoltoGenerazione ascolto;
    // The callback holds references to the clock and the stream, both of which outlive the search.
    // Each line is flushed, so progress shows while a long search runs.
    ascolto.migliorata = [&](const char *fase, std::size_t righe, int64_t passo) {
        uscita << QStringLiteral("  %1 s  %2: %3 righe (passo %4)")
                      .arg(double(orologio.elapsed()) / 1000.0, 0, 'f', 1)
                      .arg(QString::fromLatin1(fase))
                      .arg(righe)
                      .arg(passo)
               << Qt::endl;
    };
    const EsitoGenerazione esito = GeneraMatrice(universo, parametri, ascolto);
    QStringList golose;
    for (std::size_t g : esito.golose)
        golose << QString::number(g);
    uscita << QStringLiteral("ID %1: %2 righe, obiettivo %3, limite inferiore %4; golose %5; passi %6, "
                             "migliore al passo %7; %8 s")
                  .arg(voce->id)
                  .arg(esito.righe.size())
                  .arg(voce->obiettivo)
                  .arg(universo.limiteInferiore())
                  .arg(golose.isEmpty() ? QStringLiteral("-") : golose.join(QLatin1Char(' ')))
                  .arg(esito.passi)
                  .arg(esito.passoMigliore)
                  .arg(double(orologio.elapsed()) / 1000.0, 0, 'f', 1)
           << Qt::endl;
    // The exit code speaks of the saving, not of the objective: a covering result longer than the
    // objective still gives 0.
    return salvaSeMigliore(cartella, *voce, universo, esito.righe, uscita);
}

int ComandoComplemento(const QString &piano, const QString &cartella, int32_t id, int32_t daId,
                       QTextStream &uscita)
{
    const auto voci = pianoLetto(piano, uscita);
    const auto voce = voceDi(voci, id, uscita);
    // The second entry is looked up only once the first is found, so a failure is explained once
    // and not twice.
    const auto origine = voce ? voceDi(voci, daId, uscita) : std::nullopt;
    if (!voce || !origine)
        return 1;
    // Complements swap a row of k out of N for one of N - k, and meeting a set in t or more
    // positions for meeting its complement in N - k - m + t or more.
    const int n = origine->numeri;
    // For example, an origin with 10 positions, rows of 6, sets of 5 and 4 hits has as its
    // complement rows of 4, sets of 5 and 10 - 6 - 5 + 4 = 3 hits. All four numbers must agree, or
    // the swapped rows would answer another problem.
    if (voce->numeri != n || voce->perRiga != n - origine->perRiga ||
        voce->estratti != n - origine->estratti ||
        voce->punti != n - origine->perRiga - origine->estratti + origine->punti) {
        uscita << QStringLiteral("La matrice %1 non è il complemento della %2.").arg(id).arg(daId)
               << Qt::endl;
        return 1;
    }
    const auto righeOrigine = leggiMatriceGenerata(cartella, *origine);
    if (!righeOrigine) {
        uscita << QStringLiteral("La matrice %1 manca o è danneggiata.").arg(daId) << Qt::endl;
        return 1;
    }
    std::vector<Insieme> righe;
    // One bit for each position, the lowest n set: n = 5 gives 31. The shift needs n to be smaller
    // than the number of bits in Insieme.
    const Insieme tutte = (Insieme(1) << n) - 1;
    // The mask drops the bits above n that the negation turns on. With n = 5, the row 00111
    // becomes 11000.
    for (Insieme r : *righeOrigine)
        righe.push_back(tutte & ~r);
    UniversoCopertura universo = universoDi(*voce);
    // The origin's own coverage is not tested above; it shows here, where the complemented rows
    // are measured against the universe of the matrix asked for.
    return salvaSeMigliore(cartella, *voce, universo, righe, uscita);
}

int ComandoIndice(const QString &piano, const QString &cartella, int32_t edizione, QTextStream &uscita)
{
    const auto voci = pianoLetto(piano, uscita);
    if (!voci)
        return 1;
    // Tested before the index is written, so a refused edition leaves the folder as it was.
    if (edizione < 1) {
        uscita << QStringLiteral("L'edizione deve essere maggiore di 0.") << Qt::endl;
        return 1;
    }
    const QString errore = scriviIndiceGenerato(cartella, *voci, edizione);
    if (!errore.isEmpty()) {
        uscita << errore << Qt::endl;
        return 1;
    }
    uscita << QStringLiteral("Indice di %1 matrici ed edizione %2 scritti.").arg(voci->size()).arg(edizione)
           << Qt::endl;
    return 0;
}

int ComandoStato(const QString &piano, const QString &cartella, QTextStream &uscita)
{
    const auto voci = pianoLetto(piano, uscita);
    if (!voci)
        return 1;
    int mancanti = 0;
    for (const VoceMatrice &v : *voci) {
        UniversoCopertura universo = universoDi(v);
        // Nothing comes back for a file that is absent or damaged, and the state then stays at its
        // initial word.
        const auto righe = leggiMatriceGenerata(cartella, v);
        QString stato = QStringLiteral("manca");
        // Coverage is tested before length, so a row count is shown only for a matrix that covers.
        // With an objective of 20, 23 rows read as "23 righe (+3)" and 20 or fewer carry no
        // surplus.
        if (righe && insiemiScoperti(universo, *righe) != 0)
            stato = QStringLiteral("NON COPRE");
        else if (righe)
            stato = QStringLiteral("%1 righe%2")
                        .arg(righe->size())
                        .arg(int64_t(righe->size()) > v.obiettivo
                                 ? QStringLiteral(" (+%1)").arg(int64_t(righe->size()) - v.obiettivo)
                                 : QString());
        if (!righe || int64_t(righe->size()) > v.obiettivo)
            ++mancanti;
        uscita << descrizione(v)
               << QStringLiteral(": %1; obiettivo %2, limite %3")
                      .arg(stato)
                      .arg(v.obiettivo)
                      .arg(universo.limiteInferiore())
               << Qt::endl;
    }
    uscita
        << QStringLiteral("%1 matrici su %2 mancano o superano l'obiettivo.").arg(mancanti).arg(voci->size())
        << Qt::endl;
    // The 2 sets a folder with matrices absent or above their objective apart from a plan that
    // could not be read, which gives 1.
    return mancanti == 0 ? 0 : 2;
}

int ComandoRicostruisci(const QString &piano, const QString &cartella, int32_t id, QTextStream &uscita)
{
    const auto voci = pianoLetto(piano, uscita);
    const auto voce = voceDi(voci, id, uscita);
    if (!voce)
        return 1;
    const RicetteLette lette = leggiRicetteDelPiano(piano);
    if (!lette.errore.isEmpty()) {
        uscita << lette.errore << Qt::endl;
        return 1;
    }
    const auto ricetta = std::find_if(lette.ricette.begin(), lette.ricette.end(),
                                      [id](const RicettaMatrice &r) { return r.id == id; });
    // A recipe marked Storica is treated like an absent one: it is not run.
    if (ricetta == lette.ricette.end() || ricetta->durata == DurataRicetta::Storica) {
        uscita << QStringLiteral("La matrice %1 non ha ricetta.").arg(id) << Qt::endl;
        return 1;
    }
    // Every run works in a folder of its own, so that a search continues only from what the
    // recipe's earlier runs made.
    QTemporaryDir lavoro;
    if (!lavoro.isValid()) {
        uscita << QStringLiteral("Impossibile creare una cartella di lavoro.") << Qt::endl;
        return 1;
    }
    // The runs go in the recipe's order and share the working folder, each one replacing the
    // matrix there only with fewer rows. The first that fails ends the rebuild, with the real
    // folder untouched.
    for (const EsecuzioneRicetta &e : ricetta->esecuzioni) {
        // A zero here marks a search run; any other value is the id of the matrix to complement.
        if (e.complementoDi == 0) {
            if (const int esito = ComandoGenera(piano, lavoro.path(), id, e.opzioni, uscita); esito != 0)
                return esito;
            continue;
        }
        const auto origine = voceDi(voci, e.complementoDi, uscita);
        // The origin is taken from the real folder, where it must already be, and copied into the
        // working one, because ComandoComplemento reads its origin from the same folder it writes
        // to.
        const auto righe = origine ? leggiMatriceGenerata(cartella, *origine) : std::nullopt;
        if (!righe || !scriviMatriceGenerata(lavoro.path(), origine->id, *righe)) {
            uscita << QStringLiteral("La matrice %1 manca o è danneggiata.").arg(e.complementoDi) << Qt::endl;
            return 1;
        }
        if (const int esito = ComandoComplemento(piano, lavoro.path(), id, e.complementoDi, uscita);
            esito != 0)
            return esito;
    }
    // Read back from the file, so what is compared or copied below is the best result of all the
    // runs and not just the last one's.
    const auto rifatte = leggiMatriceGenerata(lavoro.path(), *voce);
    if (!rifatte)
        return 1;
    QFile nuova(percorsoMatriceGenerata(lavoro.path(), id)), esistente(percorsoMatriceGenerata(cartella, id));
    // The rebuilt matrix enters the real folder only where there is none; an existing file is
    // compared and never overwritten, even by a shorter result.
    if (!esistente.exists()) {
        if (!scriviMatriceGenerata(cartella, id, *rifatte)) {
            uscita << QStringLiteral("Impossibile scrivere %1.").arg(esistente.fileName()) << Qt::endl;
            return 1;
        }
        uscita << QStringLiteral("Scritta %1 (%2 righe).").arg(esistente.fileName()).arg(rifatte->size())
               << Qt::endl;
        return 0;
    }
    // The comparison is byte by byte, so the same rows in another order count as different.
    if (nuova.open(QIODevice::ReadOnly) && esistente.open(QIODevice::ReadOnly) &&
        nuova.readAll() == esistente.readAll()) {
        uscita << QStringLiteral("ID %1: ricostruita identica.").arg(id) << Qt::endl;
        return 0;
    }
    uscita << QStringLiteral("ID %1: la ricostruzione (%2 righe) è DIVERSA da %3.")
                  .arg(id)
                  .arg(rifatte->size())
                  .arg(esistente.fileName())
           << Qt::endl;
    return 2;
}

// Only reports: it takes no folder and saves nothing, and the column count is worked out from the
// plan's entry alone.
int ComandoMotore(const QString &piano, int32_t id, QTextStream &uscita)
{
    const auto voce = voceDi(pianoLetto(piano, uscita), id, uscita);
    if (!voce)
        return 1;
    uscita << descrizione(*voce)
           << QStringLiteral(": il motore riduce a %1 colonne.").arg(RiduzioneDelMotore(*voce)) << Qt::endl;
    return 0;
}
