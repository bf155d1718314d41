/*
 * Runs the File menu's commands on one shared system object and keeps the rule that unsaved
 * changes are offered for saving before that system is replaced. Nuovo(), Apri() and ApriRecente()
 * ask through salvaModifiche() before they touch the system; ApriSistema() does not ask, so its
 * callers must have done so. Saves end in SalvaSistema(), which records the written path in
 * m_percorsoNoto. That path later decides which file name is reused and whether replacing the file
 * needs a question.
 */
#include "ui/main/logica/ComandiDocumento.h"

#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/SalvaConNome.h"
#include "model/clsSistema.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kEstensioneSistema = QStringLiteral(".Cvs");

} // namespace

ComandiDocumento::ComandiDocumento(clsSistema &sistema, Finestra &finestra)
    : m_sistema(sistema), m_finestra(finestra)
{}

// Two dots in a row are refused anywhere in the name, not just as a whole path step: "Gara.1"
// passes, "Gara..1" does not.
bool ComandiDocumento::nomeSistemaValido(const QString &nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome.contains(QLatin1String("..")))
        return false;
    for (const QChar c : nome) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The known path is reused while the system still has that file's name and folder, so a system
// opened from "Uno.CVS" is written back there and not to a second file "Uno.Cvs" where case
// counts. After a rename or a change of folder the match fails and a fresh path is built.
QString ComandiDocumento::percorsoFileSistema() const
{
    const QDir cartella(m_sistema.PercorsoSistema());
    if (!m_percorsoNoto.isEmpty()) {
        const QFileInfo noto(m_percorsoNoto);
        // completeBaseName() drops the last extension only, so "Uno.2.Cvs" matches the system name
        // "Uno.2". Both folders are cleaned so that a doubled or trailing separator does not break
        // the match.
        if (noto.completeBaseName() == m_sistema.NomeSistema() &&
            QDir::cleanPath(noto.absolutePath()) == QDir::cleanPath(cartella.absolutePath()))
            return m_percorsoNoto;
    }
    return cartella.filePath(m_sistema.NomeSistema() + kEstensioneSistema);
}

// Swaps the letters after the last dot and leaves the dot itself, so the path must have an
// extension: "Uno.CVS" gives "Uno.CVC", while "Uno.Cvs" and "Uno.cvs" both give "Uno.Cvc".
QString ComandiDocumento::percorsoFileColonne(const QString &percorsoSistema)
{
    const QFileInfo info(percorsoSistema);
    const QString suffisso = info.suffix();
    QString colonne = percorsoSistema;
    colonne.chop(suffisso.size());
    // An empty suffix equals its own upper case, hence the separate test for it.
    const bool maiuscolo = !suffisso.isEmpty() && suffisso == suffisso.toUpper();
    return colonne + (maiuscolo ? QStringLiteral("CVC") : QStringLiteral("Cvc"));
}

// Answering yes lets the command go on only if the save succeeds: a failed write or a cancelled
// save dialog stops it just as Annulla does, and the unsaved system stays in place.
bool ComandiDocumento::salvaModifiche()
{
    if (m_sistema.Salvato())
        return true;
    switch (Prompter::get().messaggio(QStringLiteral("Salvare le modifiche a ") + m_sistema.NomeSistema() +
                                          QStringLiteral(" ?"),
                                      Prompter::SiNoAnnulla, Prompter::Avviso, nomeProdotto())) {
    case Prompter::No: return true;
    // Skips the menu-item test of Salva(), so a disabled Save item cannot turn a yes into a failed
    // save.
    case Prompter::Si: return salvaSenzaControllo();
    default: return false;
    }
}

// Cancelled, blank and refused input all come back as an empty string, and the question is not
// repeated; callers need only one test and must change nothing before it.
QString ComandiDocumento::chiediNome(const QString &domanda, const QString &predefinito,
                                     const QString &cartella)
{
    const QString nome = Prompter::get().inputBox(domanda, QString(), predefinito).trimmed();
    if (nome.isEmpty())
        return {};
    if (!nomeSistemaValido(nome)) {
        Prompter::get().messaggio(QStringLiteral("Il nome \"") + nome +
                                      QStringLiteral("\" non è valido: non può contenere barre, \"..\" o "
                                                     "caratteri di controllo."),
                                  Prompter::SoloOk, Prompter::Avviso, nomeProdotto());
        return {};
    }
    // Refused now rather than at every save: the system's files take its name and a
    // three-letter extension.
    const QString file = QDir(cartella).filePath(nome + kEstensioneSistema);
    if (const QString motivo = motivoNomeNonSalvabile(file); !motivo.isEmpty()) {
        Prompter::get().messaggio(
            conMotivo(QStringLiteral("Il nome \"") + nome + QStringLiteral("\" non è valido."), motivo),
            Prompter::SoloOk, Prompter::Avviso, nomeProdotto());
        return {};
    }
    return nome;
}

void ComandiDocumento::Nuovo()
{
    // Both questions come before the reset, so cancelling either one leaves the current system as
    // it was.
    if (!salvaModifiche())
        return;
    const QString nome =
        chiediNome(QStringLiteral("Inserire il nome del nuovo sistema:"), QString(), gPathDefault);
    if (nome.isEmpty())
        return;
    m_sistema.AzzeraSistema();
    m_finestra.sistemaSostituito();
    m_sistema.setNomeSistema(nome);
    // With this flag false the first save skips the Save As dialog and goes to the path built from
    // the name. m_percorsoNoto is emptied below, so a file already there is not replaced without a
    // question.
    m_sistema.setMaiSalvato(false);
    m_percorsoNoto.clear();
    m_finestra.AggiornaStato();
}

void ComandiDocumento::Apri()
{
    // The item is tested first, so a disabled command does not raise the save question.
    if (!m_finestra.abilitato(QStringLiteral("mnuFileApri")) || !salvaModifiche())
        return;
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file sistema..."),
                                                      m_sistema.PercorsoSistema(), filtroQt(gFiltroSistema));
    if (percorso.isEmpty())
        return;
    ApriSistema(percorso);
}

// The current system is dropped before the file is read, so a failed read does not bring it back.
bool ComandiDocumento::ApriSistema(const QString &percorso)
{
    m_sistema.AzzeraSistema();
    m_finestra.sistemaSostituito();
    const QFileInfo info(percorso);
    m_sistema.setPercorsoSistema(info.absolutePath());
    m_sistema.setNomeSistema(info.completeBaseName());
    const bool letto = m_finestra.leggiSistema(m_sistema, percorso);
    if (letto) {
        m_percorsoNoto = percorso;
        // Folder and name are set again so that the file's real place wins over whatever the read
        // left in them.
        m_sistema.setPercorsoSistema(info.absolutePath());
        m_sistema.setNomeSistema(info.completeBaseName());
    } else {
        // A read that failed midway may have filled part of the system; the second reset clears
        // it.
        m_sistema.AzzeraSistema();
        m_percorsoNoto.clear();
    }
    // Set after the setters and the reset, so the flag ends up true whatever they do to it.
    m_sistema.setSalvato(true);
    // Sends the next save through the Save As dialog, since no file belongs to this system.
    if (!letto)
        m_sistema.setMaiSalvato(true);
    m_sistema.setColonneInMemoria(false);
    m_finestra.AggiornaStato();
    return letto;
}

// m_percorsoNoto moves only after a successful write. After a failed one, the new path still
// counts as unknown and the replace question remains.
bool ComandiDocumento::SalvaSistema(const QString &percorso, bool sovrascrivi)
{
    if (!m_finestra.scriviSistema(m_sistema, percorso, sovrascrivi))
        return false;
    m_percorsoNoto = percorso;
    m_finestra.AggiornaMenuRecenti();
    return true;
}

bool ComandiDocumento::Salva()
{
    if (!m_finestra.abilitato(QStringLiteral("mnuFileSalva")))
        return false;
    return salvaSenzaControllo();
}

bool ComandiDocumento::salvaSenzaControllo()
{
    if (m_sistema.MaiSalvato())
        return SalvaConNome();
    const QString percorso = percorsoFileSistema();
    // After a rename from "Uno" to "Due" the path differs from m_percorsoNoto, so an existing
    // "Due.Cvs" is replaced only if the user agrees. Saving again to the same path asks nothing.
    const bool salvato = SalvaSistema(percorso, percorso == m_percorsoNoto);
    m_finestra.AggiornaStato();
    return salvato;
}

bool ComandiDocumento::SalvaConNome()
{
    const QString iniziale = QDir(m_sistema.PercorsoSistema()).filePath(m_sistema.NomeSistema());
    QString percorso =
        Prompter::get().salvaFile(QStringLiteral("Salva con nome"), iniziale, filtroQt(gFiltroSistema));
    if (percorso.isEmpty())
        return false;
    // Any other ending counts as part of the name: "Uno.2" becomes "Uno.2.Cvs" and the system is
    // called "Uno.2", while "Uno.CVS" is kept as typed.
    if (QFileInfo(percorso).suffix().compare(QLatin1String("cvs"), Qt::CaseInsensitive) != 0)
        percorso += kEstensioneSistema;
    const QFileInfo info(percorso);
    const bool salvato = salvaConNome(m_sistema, info.absolutePath(), info.completeBaseName(),
                                      [&] { return SalvaSistema(percorso, percorso == m_percorsoNoto); });
    m_finestra.AggiornaStato();
    return salvato;
}

void ComandiDocumento::SalvaTutto()
{
    if (!m_finestra.abilitato(QStringLiteral("mnuFileSalvaTutto")))
        return;
    // The columns are copied only beside a system that was really written. The target is worked
    // out afterwards because the save may have gone through Save As and changed name and folder.
    if (!salvaSenzaControllo())
        return;
    const QString colonne = percorsoFileColonne(percorsoFileSistema());
    if (mkzConfermaSovrascrittura(colonne) == 1)
        mkzCopiaFile(m_sistema.NomeFileColonne(), colonne)
            .mostra(QStringLiteral("Impossibile salvare il file <") + colonne + QStringLiteral(">!"),
                    Prompter::Critico, QStringLiteral("Errore"));
    m_finestra.AggiornaStato();
}

// Changes the name in memory only; the file on disk keeps its own. m_percorsoNoto is left alone,
// so going back to the old name finds the old file again.
void ComandiDocumento::CambiaNome()
{
    const QString nome = chiediNome(QStringLiteral("Inserire il nuovo nome del sistema:"),
                                    m_sistema.NomeSistema(), m_sistema.PercorsoSistema());
    if (nome.isEmpty())
        return;
    m_sistema.setNomeSistema(nome);
    m_finestra.AggiornaStato();
}

void ComandiDocumento::ApriRecente(const QString &percorso)
{
    // Only the last three letters are compared, in any case. Other files go to RigaDiComando()
    // without the save question, since this branch does not replace the system.
    if (percorso.right(3).toUpper() != QLatin1String("CVS")) {
        m_finestra.RigaDiComando(percorso);
        return;
    }
    if (!salvaModifiche())
        return;
    ApriSistema(percorso);
}

bool ComandiDocumento::ChiusuraConsentita()
{
    return salvaModifiche();
}
