/*
 * Turns the state of a path into a message for the user, with an empty string meaning no
 * objection. The two motivo functions only build the text; percorsoUtilizzabile shows it and gives
 * the yes or no, so callers chain them.
 */
#include "ui/main/logica/VerificaFile.h"

#include "core/MotiviSalvataggio.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"

#include <QDir>
#include <QFileInfo>

QString motivoNonLeggibile(const QString &percorso)
{
    const QFileInfo file(percorso);
    // Folders come first because exists() is true for them too.
    if (file.isDir())
        return QStringLiteral("<") + percorso + QStringLiteral("> è una cartella, non un file.");
    if (!file.exists())
        return QStringLiteral("Il file <") + percorso + QStringLiteral("> non esiste.");
    if (!file.isReadable())
        return QStringLiteral("Impossibile leggere il file <") + percorso + QStringLiteral(">.");
    return {};
}

QString motivoNonScrivibile(const QString &percorso)
{
    const QFileInfo file(percorso);
    if (file.isDir())
        return QStringLiteral("<") + percorso + QStringLiteral("> è una cartella, non un file.");
    // A file marked read-only stays so even for a user whom the system would let write it.
    constexpr auto scrittura = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // A missing file passes here, since it can still be created. One write bit among owner, group
    // and other satisfies the permission test.
    if (file.exists() && (!file.isWritable() || !(file.permissions() & scrittura)))
        return QStringLiteral("Il file <") + percorso +
               (suDiscoDiSolaLettura(percorso) ? QStringLiteral("> è su un disco di sola lettura.")
                                               : QStringLiteral("> è di sola lettura."));
    // A relative name is resolved against the current folder before its parent is looked up.
    if (!file.absoluteDir().exists())
        return QStringLiteral("La cartella <") + QDir::toNativeSeparators(file.absolutePath()) +
               QStringLiteral("> non esiste.");
    return {};
}

QString conEstensioneColonne(const QString &percorso)
{
    const QFileInfo file(percorso);
    // Any suffix counts: "prova.txt" stays, "prova" becomes "prova.Cvc". Empty stays empty, so a
    // cancelled dialog is still recognised.
    if (percorso.isEmpty() || file.isDir() || !file.suffix().isEmpty())
        return percorso;
    return percorso + QStringLiteral(".Cvc");
}

bool percorsoUtilizzabile(const QString &motivo)
{
    if (motivo.isEmpty())
        return true;
    Prompter::get().messaggio(motivo, Prompter::SoloOk, Prompter::Avviso, nomeProdotto());
    return false;
}
