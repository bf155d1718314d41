#pragma once

#include <QString>

// Installs the matrix library the program ships ("QPNumeri.DSC", its "NQP<id>.MAT" files and
// the stamp "QPNumeri.ver") into the matrices folder, when that folder has no shipped index
// or one of an older edition. Every shipped file is read and checked first: a file that fails
// its checks installs nothing. Then each file is written whole beside its place, as a save writes
// it, and only when all of them are written do they take their names, matrices first, the index and
// the stamp last, so a failed copy leaves the old library as it was and nothing beside it. The user's
// matrices, and any other file, are never touched.
enum class EsitoInstallazioneMatrici {
    Installate,
    GiaPresenti,        // the folder holds this edition or a later one
    NienteDaInstallare, // the program ships no library
    FileNonValido,
    ScritturaFallita,
};

struct InstallazioneMatrici
{
    EsitoInstallazioneMatrici esito = EsitoInstallazioneMatrici::NienteDaInstallare;
    QString messaggio; // the Italian message of a failure
};

InstallazioneMatrici InstallaMatriciDistribuite(const QString &sorgente, const QString &cartellaMatrici);

// The folder of the shipped library: share/corvalindo/MatriciN beside the program's bin folder.
QString cartellaMatriciDistribuite(const QString &cartellaEseguibile);

// The start-up's step: installs when due and says once, in a message box, why a library was
// not installed.
void InstallaMatriciAllAvvio(const QString &sorgente, const QString &cartellaMatrici);
