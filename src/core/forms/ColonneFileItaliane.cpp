/*
 * Answers display requests for the size and date columns of a file-system model with Italian
 * texts, and leaves the rest to the identity proxy.
 */
#include "core/forms/ColonneFileItaliane.h"

#include "core/DataBreve.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of the dialog's file-system model: name, size, type, date modified.
constexpr int ColonnaDimensione = 1;
constexpr int ColonnaData = 3;

} // namespace

QVariant ColonneFileItaliane::data(const QModelIndex &indice, int ruolo) const
{
    const auto *fileSystem = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Other roles go through untouched, as does any source that is not a QFileSystemModel.
    if (ruolo != Qt::DisplayRole || !fileSystem || !indice.isValid())
        return QIdentityProxyModel::data(indice, ruolo);
    // The file-system model accepts only its own indexes, so the proxy's is mapped before size,
    // isDir or lastModified is asked.
    const QModelIndex origine = mapToSource(indice);
    // A folder shows no size.
    if (indice.column() == ColonnaDimensione && !fileSystem->isDir(origine))
        return QLocale(QLocale::Italian, QLocale::Italy).formattedDataSize(fileSystem->size(origine));
    if (indice.column() == ColonnaData) {
        const QDateTime modifica = fileSystem->lastModified(origine);
        return testoDataBreve(modifica.date()) + QLatin1Char(' ') +
               modifica.toString(QStringLiteral("HH:mm"));
    }
    return QIdentityProxyModel::data(indice, ruolo);
}
