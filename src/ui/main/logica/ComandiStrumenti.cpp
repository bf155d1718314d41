/*
 * Handles column files for printing, copying and deleting, and resets the program's counters.
 * collega() registers the commands that need no lent window in every case and the others only if
 * their window function is present. The system's own columns and a file picked by the user reach
 * the same schedine and tabulato functions, differing in the path and name passed. Copies go
 * through CopiaColonneSuDisco(), which makes its checks before any file is written.
 */
#include "ui/main/logica/ComandiStrumenti.h"

#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniRegistro.h"
#include "model/clsSistema.h"
#include "ui/main/logica/ScegliFile.h"
#include "ui/main/logica/VerificaFile.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

// Shared by both listing commands, so the system's columns and a picked file are listed with the
// same profile.
constexpr int32_t kProfiloTabulato = 3;
constexpr int kArgomentoContatori = 4500;
const QString kTitoloScelta = QStringLiteral("Selezionare il file colonne...");
const QString kTitoloCancellazione = QStringLiteral("Cancellazione file Ombracolino");

// Canonical paths see through symbolic links, but Qt returns an empty one for a file that does not
// exist; comparing those would make two different missing files look equal. If either file is
// missing, the absolute paths are compared as text instead.
bool stessoFile(const QString &a, const QString &b)
{
    const QFileInfo primo(a), secondo(b);
    if (primo.exists() && secondo.exists())
        return primo.canonicalFilePath() == secondo.canonicalFilePath();
    return primo.absoluteFilePath() == secondo.absoluteFilePath();
}

} // namespace

ComandiStrumenti::ComandiStrumenti(clsSistema &sistema, Finestra finestra)
    : m_sistema(sistema), m_finestra(std::move(finestra))
{}

void ComandiStrumenti::collega(const RegistraComando &registra)
{
    auto se = [&registra](bool presente, const char *id, std::function<void()> gestore) {
        if (presente)
            registra(QLatin1String(id), std::move(gestore));
    };
    // One lent function can serve two commands: without schedine both slip commands stay
    // unregistered, and tabulato does the same for the listings.
    se(bool(m_finestra.schedine), "mnuStampaSchedine", [this] { ColonneSuSchedine(); });
    se(bool(m_finestra.tabulato), "mnuStampaTabulato", [this] { ColonneSuTabulato(); });
    se(true, "mnuStampaDisco", [this] { ColonneSuDisco(); });
    se(bool(m_finestra.schedine), "mnuStrumentiStampaSchedine", [this] { SchedineDiUnFile(); });
    se(bool(m_finestra.tabulato), "mnuStrumentiStampaTabulato", [this] { TabulatoDiUnFile(); });
    se(true, "mnuStrumentiCancellaFie", [this] { CancellazioneFile(); });
    se(true, "mnuStrumentiAzzeraContatori", [this] { AzzeraContatori(); });
    se(bool(m_finestra.opzioni), "mnuStrumentiConfigurazione", [this] { Configurazione(); });
}

void ComandiStrumenti::ColonneSuSchedine()
{
    m_finestra.schedine(m_sistema.NomeFileColonne(), m_sistema.NomeSistema());
}

void ComandiStrumenti::ColonneSuTabulato()
{
    if (!m_finestra.abilitato(QStringLiteral("mnuStampaTabulato")))
        return;
    m_finestra.tabulato(m_sistema.NomeFileColonne(), kProfiloTabulato, m_sistema.NomeSistema());
}

void ComandiStrumenti::ColonneSuDisco()
{
    if (!m_finestra.abilitato(QStringLiteral("mnuStampaDisco")))
        return;
    const QString destinazione =
        Prompter::get().salvaFile(QStringLiteral("Colonne su Disco"),
                                  gPathDefaultColonne + m_sistema.NomeSistema(), filtroQt(gFiltroColonne));
    if (destinazione.isEmpty())
        return;
    // The extension is completed before the copy, so the checks and the replace question concern
    // the name that will really be written. The refresh follows even if the copy was refused or
    // failed.
    CopiaColonneSuDisco(conEstensioneColonne(destinazione));
    m_finestra.aggiornaStato();
}

void ComandiStrumenti::CopiaColonneSuDisco(const QString &destinazione)
{
    const QString origine = m_sistema.NomeFileColonne();
    // Tested before the replace question, so agreeing to replace can never copy the column file
    // onto itself.
    if (stessoFile(origine, destinazione)) {
        // The result is ignored because the copy stops here either way.
        percorsoUtilizzabile(QStringLiteral("Il file colonne del sistema in memoria non può essere "
                                            "la destinazione della copia."));
        return;
    }
    // The order matters: a path that cannot be written ends the command before the user is asked
    // about replacing a file there.
    if (!percorsoUtilizzabile(motivoNonScrivibile(destinazione)) ||
        mkzConfermaSovrascrittura(destinazione) != 1)
        return;
    mkzCopiaFile(origine, destinazione)
        .mostra(QStringLiteral("Impossibile copiare le colonne nel file <") + destinazione +
                    QStringLiteral(">."),
                Prompter::Critico, QStringLiteral("Errore!"));
}

void ComandiStrumenti::SchedineDiUnFile()
{
    // An empty result means no file to work on, and the command ends without opening a window.
    const QString file = ScegliFileColonne(kTitoloScelta);
    if (!file.isEmpty())
        m_finestra.schedine(file, QString());
}

void ComandiStrumenti::TabulatoDiUnFile()
{
    const QString file = ScegliFileColonne(kTitoloScelta);
    if (!file.isEmpty())
        m_finestra.tabulato(file, kProfiloTabulato, QString());
}

// With one file the question is in the singular and shows its path; two files give "a.cvs ; b.cvs"
// under the plural form. The caller asks only when the list is not empty.
QString ComandiStrumenti::domandaCancellazione(const QStringList &file)
{
    if (file.size() == 1)
        return QStringLiteral("Confermi la cancellazione del file?\r\n\r\n") + file.first();
    return QStringLiteral("Confermi la cancellazione dei file?\r\n\r\n") + file.join(QStringLiteral(" ; "));
}

void ComandiStrumenti::CancellazioneFile()
{
    const QString filtro = gFiltroTutti + gFiltroColonne + gFiltroSistema + gFiltroRidotto + gFiltroBanco +
                           gFiltroRidottiAutomatici + gFiltroCruciverba;
    const QStringList file = Prompter::get().apriFileMultipli(QStringLiteral("Cancellazione File"),
                                                              gPathDefault, filtroQt(filtro));
    if (!file.isEmpty() &&
        Prompter::get().messaggio(domandaCancellazione(file), Prompter::OkAnnulla, Prompter::Domanda,
                                  kTitoloCancellazione) == Prompter::Ok) {
        QStringList rimasti;
        // A file that cannot be deleted is noted and the loop goes on, so one failure does not
        // hold back the others. Deletion is not even tried where motivoNonScrivibile() gives a
        // reason. The leftovers are reported together in one message.
        for (const QString &f : file) {
            if (!motivoNonScrivibile(f).isEmpty() || !QFile::remove(f))
                rimasti << f;
        }
        if (!rimasti.isEmpty()) {
            Prompter::get().messaggio(QStringLiteral("Impossibile cancellare:\n\n") +
                                          rimasti.join(QLatin1Char('\n')),
                                      Prompter::SoloOk, Prompter::Avviso, kTitoloCancellazione);
        }
    }
    // Deleted files leave the recent-files menu.
    m_finestra.aggiornaMenuRecenti();
}

void ComandiStrumenti::AzzeraContatori()
{
    // Any answer but yes, a closed dialog included, leaves the counters as they are.
    if (Prompter::get().messaggioConGuida(QStringLiteral("Confermi l'azzeramento dei contatori ? "),
                                          Prompter::SiNo, Prompter::Informazione,
                                          QStringLiteral("ATTENZIONE!"), kArgomentoContatori) != Prompter::Si)
        return;
    bool azzerati = true;
    // The write stands to the left of &&, so it runs for every counter even after a failure. If
    // the second write fails, the third and fourth are still done and azzerati stays false; with
    // the operands swapped they would be skipped.
    for (const char *nome : {"NumeroRidotto", "NumeroBanco", "NumeroRAuto", "NumeroCruciverba"})
        azzerati = mkzRegistroScriviNumero(gChiaveRegistro, QLatin1String(nome), 0) && azzerati;
    if (!azzerati) {
        Prompter::get().messaggio(QStringLiteral("Impossibile azzerare i contatori: le impostazioni non "
                                                 "possono essere scritte."),
                                  Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    }
}

// The dialog answers nothing, so the state is refreshed whether or not a setting changed.
void ComandiStrumenti::Configurazione()
{
    m_finestra.opzioni();
    m_finestra.aggiornaStato();
}
