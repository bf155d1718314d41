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

// The value by which the settings say which release wrote them: this release writes its own there
// beside the folders. Earlier releases wrote none, and stored every folder, the data folder's own
// included.
inline constexpr char VersioneImpostazioni[] = "VersioneImpostazioni";

// The folder each setting stands for with the data folder `dati`, given what the settings hold of it
// and of VersioneImpostazioni (memorizzata: none where they lack it). Settings that bear a release hold
// only the folders picked, each kept as it is. Those of an earlier release, which bear none and hold no
// folder empty, name the data folder of their time in PathConsole, whose own folder that is: a folder
// they hold that is that data folder's own was never picked, and follows the data folder too.
std::map<QString, QString>
cartelleLavoro(const QString &dati,
               const std::function<std::optional<QString>(const QString &)> &memorizzata);

// What a setting stores of the folder `cartella`, whose data folder's own is `predefinita`: empty where
// it is that one.
QString formaCartellaLavoro(const QString &cartella, const QString &predefinita);
