#include "core/ImpostazioniNonSalvabili.h"

#include "core/CartellaScrivibile.h"
#include "core/MotiviSalvataggio.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A path as the warning names it, whole, between '<' and '>' on a line of its own. A box wraps a path at
// its separators: one in the middle of a line could be wrapped at its first, leaving "</" alone at that
// line's end.
QString nome(const QString &percorso)
{
    return QStringLiteral("\r\n<") + QDir::toNativeSeparators(QDir::cleanPath(percorso)) + QLatin1Char('>');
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
    return QStringLiteral("Impossibile salvare le impostazioni nella cartella:%1.").arg(nome(cartella));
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
            return avviso(QStringLiteral("Impossibile salvare le impostazioni nel file:%1.").arg(nome(file)),
                          motivo);
        return {};
    }
    if (QFileInfo::exists(cartella))
        return avviso(nellaCartella(cartella), QStringLiteral("Al suo posto c'è un file, non una cartella."));
    // The store makes the folders of its path that are missing: the first of them, in the last one
    // there, is what cannot be made, and how that one stands says why.
    QString mancante = QDir::cleanPath(cartella);
    while (!QFileInfo::exists(QFileInfo(mancante).path()) && QFileInfo(mancante).path() != mancante)
        mancante = QFileInfo(mancante).path();
    const QString in = QFileInfo(mancante).path();
    const QString motivo = QFileInfo(in).isDir()
                               ? motivoCartellaNonScrivibile(in)
                               : QStringLiteral("Quest'ultima non è una cartella, ma un file.");
    if (motivo.isEmpty())
        return {};
    return avviso(QStringLiteral("Impossibile creare la cartella delle impostazioni:%1\r\nnella cartella:%2.")
                      .arg(nome(cartella), nome(in)),
                  motivo);
}

QString avvisoImpostazioniNonScritte(const QString &file)
{
    const QString trovato = avvisoImpostazioniNonSalvabili(file);
    if (!trovato.isEmpty())
        return trovato;
    return avviso(nellaCartella(QFileInfo(file).absolutePath()),
                  QStringLiteral("Non è possibile scrivere il file:%1.").arg(nome(file)));
}
