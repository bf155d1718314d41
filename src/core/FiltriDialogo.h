#pragma once

#include <QString>

// A file-dialog filter stored as "description|patterns|" in the form the file dialogs of Qt
// take, "description (patterns)". Each pattern also matches its extension in lower and upper
// case, since the file system tells the cases apart and users do not.
QString filtroQt(const QString &filtro);

// The extension a file of the Qt filter's type takes, as the filter writes it ("Cvc" for
// "File colonne Corvalindo (*.Cvc *.cvc *.CVC)"): empty when its patterns name no single
// extension, as for all files.
QString estensioneFiltro(const QString &filtro);
