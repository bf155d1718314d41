#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>

// The folders the program works in, each a setting of Configurazione > Percorsi: the systems'
// (PathDefault), the columns' (PathDefaultColonne), the shared one (PathConsole), the draw archive's
// (ArchivioPath) and the matrices' (MatriciPath). Each is the data folder's own (Sistemi, Archivio,
// MatriciN, or the data folder itself) until the user picks another there. The setting holds only a
// folder picked, and is empty while the folder follows the data folder, whatever the data folder is at
// the next start.

// The data folder's own folder for the setting `nome`, the data folder being `dati`; empty for a name
// that is no folder's.
QString cartellaLavoroPredefinita(const QString &nome, const QString &dati);

// The folder each setting stands for with the data folder `dati`, given what the settings hold of it
// (memorizzata: none where they lack it). Earlier releases stored every folder, the data folder's own
// included: a store that holds no folder setting empty, as this release writes them, names the data
// folder of its time in PathConsole, whose own folder that is, and a folder it holds that is that data
// folder's own was never picked, and follows the data folder too.
std::map<QString, QString>
cartelleLavoro(const QString &dati,
               const std::function<std::optional<QString>(const QString &)> &memorizzata);

// What a setting stores of the folder `cartella`, whose data folder's own is `predefinita`: empty where
// it is that one.
QString formaCartellaLavoro(const QString &cartella, const QString &predefinita);
