#pragma once

#include "shop/matrices/CampiFileNegozio.h"

#include <QByteArray>
#include <QString>

class clsBancoBase;
class clsBancoSistemi;
class clsBancoTipo1;
class clsBancoTipo2;

// The system files of the automatic (.Cva) and bank (.Cvb) tools: what the user prepared, the
// settings of clsBancoBase and the rows of clsBancoSistemi. Name and folder come from the path.
// An automatic file carries each row's matrix as the catalogue had it when saved; a bank file
// its bank type. A row naming a shipped matrix that the library has since replaced by the row's
// matrix loads onto the row, and saves with its matrix of now.

// The files' bytes for the documents.
QByteArray byteFileRAuto(const clsBancoBase &base, const clsBancoSistemi &sistemi,
                         const clsBancoTipo2 &catalogo);
QByteArray byteFileBanco(const clsBancoBase &base, const clsBancoSistemi &sistemi,
                         const clsBancoTipo1 &catalogo);

// Write the file at percorso (asking before replacing one, unless senzaConferma); the old file
// survives a failure, which is told to the user; the path joins the recent files when a file is
// there afterwards. True when written.
bool SalvaSistemaRAuto(const QString &percorso, bool senzaConferma, const clsBancoBase &base,
                       const clsBancoSistemi &sistemi, const clsBancoTipo2 &catalogo);
bool SalvaSistemaBanco(const QString &percorso, bool senzaConferma, const clsBancoBase &base,
                       const clsBancoSistemi &sistemi, const clsBancoTipo1 &catalogo);

// Fill the documents from the bytes, after resetting them (the row count kept). A file refused
// or unreadable leaves both reset.
EsitoFileNegozio leggiByteRAuto(const QByteArray &dati, clsBancoBase &base, clsBancoSistemi &sistemi,
                                const clsBancoTipo2 &catalogo);
EsitoFileNegozio leggiByteBanco(const QByteArray &dati, clsBancoBase &base, clsBancoSistemi &sistemi,
                                const clsBancoTipo1 &catalogo);

// Load the file at percorso into the documents, named and placed after the path; a refused or
// unreadable file is told to the user and leaves both documents reset. A missing file is never
// created: it reads as another game's.
EsitoFileNegozio ApriSistemaRAuto(const QString &percorso, clsBancoBase &base, clsBancoSistemi &sistemi,
                                  const clsBancoTipo2 &catalogo);
EsitoFileNegozio ApriSistemaBanco(const QString &percorso, clsBancoBase &base, clsBancoSistemi &sistemi,
                                  const clsBancoTipo1 &catalogo);
