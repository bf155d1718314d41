#pragma once

#include <QString>

#include <utility>

// Salva con nome of any of the program's documents: `salva` writes the file (asking before it
// replaces one and telling why it could not), and only a file written gives the document the name
// and folder of it. A save the user declines or the disk refuses leaves both as they were, so that
// the document still names the file it is in and the next save goes there.
//
// A document that keeps a saved state counts as saved once it takes the file's name: the name is
// not written in the file, so taking it leaves nothing the file lacks, though setting a name
// otherwise marks the document changed.
template <class Documento, class Salva>
bool salvaConNome(Documento &documento, const QString &cartella, const QString &nome, Salva &&salva)
{
    if (!std::forward<Salva>(salva)())
        return false;
    documento.setPercorsoSistema(cartella);
    documento.setNomeSistema(nome);
    if constexpr (requires { documento.setSalvato(true); })
        documento.setSalvato(true);
    return true;
}
