#pragma once

#include "core/mkzFunzioniFile.h"
#include "shop/matrices/CampiFileNegozio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Reading and saving a shop tool's system file, with what the user is told.

// The file's bytes. A missing file reads as empty (it is never created, and fails the game
// test); nothing when it cannot be read: not a regular file, larger than any system file, a
// read error.
std::optional<QByteArray> leggiFileNegozio(const QString &percorso);

// What the user is told of a file that was not read: a refusal gives its reason, a line
// break and "Impossibile aprire il file <path>!" under "Errore!"; an unreadable file the
// second line alone under "Errore".
QString messaggioFileNegozio(EsitoFileNegozio esito, const QString &percorso);
QString titoloFileNegozio(EsitoFileNegozio esito);
// Shows it with the critical icon; nothing for a file read.
void segnalaFileNegozio(EsitoFileNegozio esito, const QString &percorso);

// A shop tool whose system's columns need a temporary file that no folder takes does not open: it says
// so, naming itself (strumento) and the system of the file nomeFile, or a new system, then why (motivo:
// each folder tried, with its reason), with the critical icon under "Errore!".
void segnalaAperturaRifiutata(const QString &strumento, const QString &nomeFile, const QString &motivo);

// Writes dati at percorso, after the replace question unless senzaConferma. The old file
// survives a failure, which is told to the user ("Impossibile salvare il file <path>!",
// "Errore"); the path joins the recent files when a file is there afterwards, whatever the
// answer or the outcome. True when the file was written.
bool salvaFileNegozio(const QString &percorso, bool senzaConferma, const QByteArray &dati);

// Reads the file at percorso through leggi, which fills the documents from its bytes. A file that
// cannot be read or that leggi refuses is told to the user, and azzera leaves the documents reset.
EsitoFileNegozio apriFileNegozio(const QString &percorso,
                                 const std::function<EsitoFileNegozio(const QByteArray &)> &leggi,
                                 const std::function<void()> &azzera);

// The save dialog of a shop tool's print menu, titled after the command, proposing the document's
// folder and name, with the file filter of the stored form "description|patterns|". A name typed without an
// extension takes estensione (with its dot), so that the file is always named after what was typed. Empty
// when the user cancels.
QString scegliFileNegozio(const QString &titolo, const QString &cartella, const QString &nome,
                          const QString &filtro, const QString &estensione);

// The files named `nome` that `cartella` holds with the extension of the stored filter `filtro`
// ("description|patterns|"), in any letter case: the one written as the filter writes it first. The
// file system tells the cases apart, users do not: a save goes to one of them rather than put a second
// file of the name beside it.
QStringList fileNegozioPresenti(const QString &cartella, const QString &nome, const QString &filtro);

// The folder of a path without its last separator; a bare file name gives altrimenti.
QString cartellaDaPercorso(const QString &percorso, const QString &altrimenti);

// Names a document and its folder after a file path: the file name without extension (whole
// when it has none) and the folder (kept as it was for a bare file name).
template <class Documento>
void nominaDaPercorso(Documento &documento, const QString &percorso)
{
    documento.setPercorsoSistema(cartellaDaPercorso(percorso, documento.PercorsoSistema()));
    documento.setNomeSistema(mkzFileNomeVisibile(percorso));
}
