#include "core/ImpostazioniNonSalvabili.h"

#include "core/CartellaScrivibile.h"
#include "core/MotiviSalvataggio.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A path as the warning names it, between '<' and '>'. A box wraps a path at its separators, and
// would wrap it at its first, leaving "</" alone at a line's end: the first folder's name is joined to
// that separator by a word joiner, which shows nothing, so that the path starts on the line of its '<'.
QString nome(const QString &percorso)
{
    QString nativo = QDir::toNativeSeparators(QDir::cleanPath(percorso));
    if (nativo.size() > 1 && nativo.startsWith(QDir::separator()))
        nativo.insert(1, QChar(0x2060));
    return nativo;
}

QString avviso(const QString &dove, const QString &motivo)
{
    return dove + QStringLiteral("\r\n\r\n") + motivo +
           QStringLiteral("\r\n\r\nFinché non sarà possibile, le impostazioni cambiate (configurazione, "
                          "stampanti, file recenti, finestra principale) non saranno conservate per i "
                          "prossimi avvii del programma.");
}

QString nellaCartella(const QString &cartella)
{
    return QStringLiteral("Impossibile salvare le impostazioni nella cartella <%1>.").arg(nome(cartella));
}

} // namespace

QString avvisoImpostazioniNonSalvabili(const QString &file)
{
    const QFileInfo info(file);
    const QString cartella = info.absolutePath();
    if (QFileInfo(cartella).isDir()) {
        // The store puts a new file, made beside the old one, in its place, and keeps a lock file there.
        if (const QString motivo = motivoCartellaNonScrivibile(cartella); !motivo.isEmpty())
            return avviso(nellaCartella(cartella), motivo);
        if (const QString motivo = motivoNonSalvabile(file); !motivo.isEmpty())
            return avviso(
                QStringLiteral("Impossibile salvare le impostazioni nel file <%1>.").arg(nome(file)), motivo);
        return {};
    }
    if (QFileInfo::exists(cartella))
        return avviso(nellaCartella(cartella), motivoNonCartella(cartella));
    // The store makes the folders of its path that are missing: the first of them, in the last one
    // there, is what cannot be made, and how that one stands says why.
    QString mancante = QDir::cleanPath(cartella);
    while (!QFileInfo::exists(QFileInfo(mancante).path()) && QFileInfo(mancante).path() != mancante)
        mancante = QFileInfo(mancante).path();
    const QString in = QFileInfo(mancante).path();
    const QString motivo = QFileInfo(in).isDir() ? motivoCartellaNonScrivibile(in) : motivoNonCartella(in);
    if (motivo.isEmpty())
        return {};
    return avviso(
        QStringLiteral("Impossibile creare la cartella delle impostazioni <%1> nella cartella <%2>.")
            .arg(nome(cartella), nome(in)),
        motivo);
}

QString avvisoImpostazioniNonScritte(const QString &file)
{
    const QString trovato = avvisoImpostazioniNonSalvabili(file);
    if (!trovato.isEmpty())
        return trovato;
    return avviso(nellaCartella(QFileInfo(file).absolutePath()),
                  QStringLiteral("Il file <%1> non può essere scritto.").arg(nome(file)));
}
