/*
 * Shared helpers for the column tools: a check that the destination is not also a source, reading
 * with a ready error text, and the write error message.
 */
#include "checking/strumenti/FileStrumento.h"

#include <QFileInfo>

QString destinazioneNonValida(const QString &destinazione, const QStringList &origini)
{
    // Canonical paths resolve links and relative parts, so two spellings of one file compare
    // equal. The result is empty for a file that does not exist, which cannot be a source.
    const QString canonico = QFileInfo(destinazione).canonicalFilePath();
    if (canonico.isEmpty())
        return {};
    for (const QString &origine : origini) {
        if (QFileInfo(origine).canonicalFilePath() == canonico) {
            return QStringLiteral("Il file di destinazione <") + destinazione +
                   QStringLiteral(
                       "> è anche un file di origine.\nSelezionare un altro file di destinazione.");
        }
    }
    return {};
}

FileColonneLetto leggiOrigine(const QString &percorso, QString &errore, const OpzioniLetturaColonne &opzioni)
{
    FileColonneLetto letto = leggiFileColonne(percorso, opzioni);
    errore = letto.letto() ? QString() : descrizioneErrore(letto.errore) + QStringLiteral("\n") + percorso;
    return letto;
}

QString erroreScrittura(const QString &percorso)
{
    return QStringLiteral("Impossibile scrivere il file <") + percorso + QStringLiteral(">.");
}
