#pragma once

#include <QString>

// Asks through the save dialog where a shop tool's file goes, starting at the document's folder
// and name with the stored filter ("description|patterns|"). A name typed without extension
// gets the tool's own, so that the name and the folder can always be taken from the path.
// Empty when the user cancels.
QString chiediPercorsoSalvataggio(const QString &cartella, const QString &nome, const QString &filtro,
                                  const QString &estensione);

// The path as typed when its name has an extension, else with estensione (".Cvu") after it.
QString conEstensione(const QString &percorso, const QString &estensione);
