#pragma once

#include <QString>

// Why a chosen path cannot serve, in the words shown to the user; "" when it can.
// A file to read must exist and be a readable file.
QString motivoNonLeggibile(const QString &percorso);
// A file to write must not be a folder nor a read-only file, and its folder must exist.
QString motivoNonScrivibile(const QString &percorso);

// A typed file name without extension takes the column files' ".Cvc" (a folder stays as it is).
QString conEstensioneColonne(const QString &percorso);

// Shows the reason, when there is one; true when the path can serve.
bool percorsoUtilizzabile(const QString &motivo);
