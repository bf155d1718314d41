/*
 * Moves columns between a filter board and column files. Import asks for a path, reads the file
 * and hands its columns to the board. Export checks that there is something to write, asks for a
 * path, has overwriting confirmed and leaves the writing to scriviColonne, which asks the user
 * nothing.
 */
#include "conditions/logica/TrasferimentoColonne.h"

#include "conditions/logica/QuadroFiltro.h"
#include "core/EsitoSalvataggio.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/LettoreFileColonne.h"
#include "model/ScrittoreFileColonne.h"

bool TrasferimentoColonne::importa(QuadroFiltro &quadro)
{
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file colonne..."),
                                                      gPathDefaultColonne, filtroQt(gFiltroColonne));
    if (percorso.isEmpty())
        return false;
    OpzioniLetturaColonne opzioni;
    opzioni.conteggio = ConteggioRecord::ColonneArrotondatePari;
    // No more than the board can hold, however large the file.
    opzioni.primeColonne = quadro.capacita();
    const FileColonneLetto file = leggiFileColonne(percorso, opzioni);
    // A failed read also returns true, so the result tells the caller only whether the user chose
    // a file, not whether columns came in.
    if (!file.letto()) {
        Prompter::get().messaggio(descrizioneErrore(file.errore), Prompter::SoloOk, Prompter::Critico,
                                  nomeProdotto());
        return true;
    }
    quadro.importa(file.colonne);
    return true;
}

bool TrasferimentoColonne::esporta(const QuadroFiltro &quadro, int32_t vinciCon, int32_t volte)
{
    // Checked before the dialog, so the user is not asked to name a file for nothing.
    if (!quadro.haColonneGiocabili()) {
        Prompter::get().messaggio(QStringLiteral("ATTENZIONE! Non ci sono colonne valide."), Prompter::SoloOk,
                                  Prompter::Critico, QStringLiteral("ERRORE!"));
        return false;
    }
    const QString percorso =
        Prompter::get().salvaFile(QStringLiteral("Esporta"), gPathDefaultColonne, filtroQt(gFiltroColonne));
    // Any answer but 1 ends the export before the file is opened.
    if (percorso.isEmpty() || mkzConfermaSovrascrittura(percorso) != 1)
        return false;
    return scriviColonne(quadro, percorso, vinciCon, volte)
        .mostra(QStringLiteral("Impossibile scrivere il file <") + percorso + QStringLiteral(">."),
                Prompter::Critico, nomeProdotto());
}

EsitoSalvataggio TrasferimentoColonne::scriviColonne(const QuadroFiltro &quadro, const QString &percorso,
                                                     int32_t vinciCon, int32_t volte)
{
    ScrittoreFileColonne scrittore(percorso);
    if (!scrittore.apri())
        return scrittore.esito();
    for (int32_t p = 1; p <= quadro.capacita(); ++p) {
        const Colonna colonna = quadro.posizione(p).colonna();
        const int numeri = quantiNumeri(colonna);
        // Other positions are skipped without leaving a gap: three positions with 9, 12 and 14
        // numbers give two columns in the file.
        if (numeri >= 10 && numeri <= 14)
            scrittore.aggiungi(colonna);
    }
    // Each value is cut to one byte, so callers must pass 0 to 255. The outcome is read after
    // closing so that it can cover this step too.
    scrittore.chiudi(uint8_t(vinciCon), uint8_t(volte), 0);
    return scrittore.esito();
}
