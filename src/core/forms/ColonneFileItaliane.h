#pragma once

#include <QIdentityProxyModel>

// The file list of Qt's file dialog with its size and date columns written in Italian ("9,16 KiB",
// "15/12/2026 10:48"): the dialog's own model writes them in the desktop's language, whatever the
// program speaks. Only the texts change; the dialog still sorts by the sizes and dates themselves.
class ColonneFileItaliane final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
};
