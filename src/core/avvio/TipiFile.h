#pragma once

#include <QList>
#include <QString>

// One document type of the program as the desktop knows it.
struct TipoFile
{
    QString estensione; // with its dot, lower case
    QString nomeTipo;
    QString descrizione;
    QString tipoMime;
};

// The seven document types, in the order they are registered.
const QList<TipoFile> &tipiFileCorvalindo();

// The freedesktop shared-mime-info package that declares them.
QString pacchettoMime();

// The desktop entry that opens them. `comando` is the program as Exec writes it: a bare name
// found on the search path, or an absolute path already quoted by comandoQuotato.
QString voceDesktop(const QString &comando);

// An absolute program path as one quoted Exec argument, with the escapes the desktop-entry
// format asks for, so that blanks and special characters in the folder survive.
QString comandoQuotato(const QString &percorsoProgramma);

// The names under which the artwork is installed in the icon theme.
QString iconaProgramma();
QString iconaDocumento();
