#include "checking/strumenti/FileStrumento.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

QString destinazioneNonValida(const QString &destinazione, const QStringList &origini)
{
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

bool sostituisciFile(const QString &nuovo, const QString &vecchio)
{
    if (!QFileInfo(nuovo).isFile())
        return false;
    std::error_code errore;
    std::filesystem::rename(std::filesystem::path(nuovo.toStdU16String()),
                            std::filesystem::path(vecchio.toStdU16String()), errore);
    return !errore;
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
