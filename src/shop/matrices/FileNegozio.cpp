/*
 * Loads and saves the system files of the shop tools and tells the user when something fails.
 * Opening reads the bytes, hands them to the caller's parser and, on any outcome but Letto, has
 * the caller reset its documents before the message appears. Saving asks about replacement,
 * writes, then updates the recent files. The remaining functions find, choose and split paths. No
 * state is held here: the documents are reached only through the functions the caller passes.
 */
#include "shop/matrices/FileNegozio.h"

#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/FileRegolare.h"
#include "core/FiltriDialogo.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/FileSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

std::optional<QByteArray> leggiFileNegozio(const QString &percorso)
{
    QFile file;
    // The two results must stay apart: an empty array means there is no file, and nullopt means
    // something is there but could not be opened as a regular file within the size limit.
    switch (apriFileRegolare(file, percorso, DimensioneMassimaFileSistema)) {
    case EsitoFileRegolare::Mancante: return QByteArray();
    case EsitoFileRegolare::Aperto: break;
    default: return std::nullopt;
    }
    QByteArray dati = file.readAll();
    // readAll returns whatever it got before an error, so without this test a file cut short by a
    // read failure would pass for a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return dati;
}

QString messaggioFileNegozio(EsitoFileNegozio esito, const QString &percorso)
{
    const QString nonApribile = QStringLiteral("Impossibile aprire il file <%1>!").arg(percorso);
    QString motivo;
    // Two outcomes return at once: a file read has no message, and an unreadable one has no reason
    // to put first. An outcome added to the enum without a case here would leave motivo empty and
    // start the message with a line break.
    switch (esito) {
    case EsitoFileNegozio::Letto: return {};
    case EsitoFileNegozio::GiocoIncompatibile: motivo = QStringLiteral("Gioco incompatibile!"); break;
    case EsitoFileNegozio::VersioneSuperiore: motivo = QStringLiteral("Versione superiore!"); break;
    case EsitoFileNegozio::VersioneIncompatibile: motivo = QStringLiteral("Versione incompatibile!"); break;
    case EsitoFileNegozio::SistemaIncompatibile: motivo = QStringLiteral("Sistema incompatibile!"); break;
    case EsitoFileNegozio::Illeggibile: return nonApribile;
    }
    return motivo + QStringLiteral("\r\n") + nonApribile;
}

QString titoloFileNegozio(EsitoFileNegozio esito)
{
    return esito == EsitoFileNegozio::Illeggibile ? QStringLiteral("Errore") : QStringLiteral("Errore!");
}

void segnalaFileNegozio(EsitoFileNegozio esito, const QString &percorso)
{
    if (esito != EsitoFileNegozio::Letto)
        Prompter::get().messaggio(messaggioFileNegozio(esito, percorso), Prompter::SoloOk, Prompter::Critico,
                                  titoloFileNegozio(esito));
}

void segnalaAperturaRifiutata(const QString &strumento, const QString &nomeFile, const QString &motivo)
{
    const QString sistema = nomeFile.isEmpty()
                                ? QStringLiteral("nuovo sistema")
                                : QStringLiteral("sistema <%1>").arg(mkzFileNomeVisibile(nomeFile));
    // Both values go in with a single arg call, which replaces the markers in one pass, so a "%2"
    // inside the tool's name is left as it is.
    Prompter::get().messaggio(
        conMotivo(QStringLiteral("Impossibile aprire %1: non si possono scrivere le colonne del %2.")
                      .arg(strumento, sistema),
                  motivo),
        Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}

bool salvaFileNegozio(const QString &percorso, bool senzaConferma, const QByteArray &dati)
{
    // Stays false when the user declines the replacement, so the caller cannot tell a refusal from
    // a failed write.
    bool scritto = false;
    if (senzaConferma || mkzConfermaSovrascrittura(percorso) == 1)
        scritto = salvaFileIntero(percorso, dati)
                      .mostra(QStringLiteral("Impossibile salvare il file <%1>!").arg(percorso),
                              Prompter::Critico, QStringLiteral("Errore"));
    // The disk is asked, not scritto: an old file that outlived a refusal or a failed write still
    // counts as recent.
    if (QFileInfo(percorso).isFile())
        AggiungiFileRecente(percorso);
    return scritto;
}

EsitoFileNegozio apriFileNegozio(const QString &percorso,
                                 const std::function<EsitoFileNegozio(const QByteArray &)> &leggi,
                                 const std::function<void()> &azzera)
{
    const std::optional<QByteArray> dati = leggiFileNegozio(percorso);
    // A missing file reaches leggi as an empty array, so leggi has to cope with no bytes at all.
    const EsitoFileNegozio esito = dati ? leggi(*dati) : EsitoFileNegozio::Illeggibile;
    if (esito != EsitoFileNegozio::Letto) {
        // The reset comes before the message, so nothing that leggi had half filled remains while
        // the user reads it.
        azzera();
        segnalaFileNegozio(esito, percorso);
    }
    return esito;
}

QStringList fileNegozioPresenti(const QString &cartella, const QString &nome, const QString &filtro)
{
    const QString estensione = u'.' + estensioneFiltro(filtroQt(filtro));
    const QDir dir(cartella);
    const QString esatto = nome + estensione;
    QStringList trovati;
    if (QFileInfo::exists(dir.filePath(esatto)))
        trovati << dir.filePath(esatto);
    // Hidden and system entries are asked for because the listing would otherwise leave them out,
    // and a file of that name could go unnoticed.
    const QStringList presenti = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // Equal length makes the two end tests cover the whole name. With "prova" and ".abc",
    // "prova.ABC" is taken and "prova2.abc" is one character too long. Only the extension ignores
    // letter case; the name itself must match exactly.
    for (const QString &file : presenti)
        if (file != esatto && file.size() == esatto.size() && file.startsWith(nome) &&
            file.endsWith(estensione, Qt::CaseInsensitive))
            trovati << dir.filePath(file);
    return trovati;
}

QString cartellaDaPercorso(const QString &percorso, const QString &altrimenti)
{
    // A path without a folder makes the call throw; here that is an ordinary case, answered with
    // the fallback.
    try {
        return mkzFilePathDaPercorso(percorso);
    } catch (const ErroreNumerato &) {
        return altrimenti;
    }
}

QString scegliFileNegozio(const QString &titolo, const QString &cartella, const QString &nome,
                          const QString &filtro, const QString &estensione)
{
    const QString percorso =
        Prompter::get().salvaFile(titolo, QDir(cartella).filePath(nome), filtroQt(filtro));
    // A dot counts as an extension only after the last separator: "/a.b/prova" has its dot at 2
    // and its slash at 4, so the extension is added. An empty path is returned untouched, or a
    // cancelled dialog would turn into a bare extension.
    const qsizetype barra = std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\'));
    if (percorso.isEmpty() || percorso.lastIndexOf(u'.') > barra)
        return percorso;
    return percorso + estensione;
}
