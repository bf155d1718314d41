#pragma once

#include <QString>

// The settings store. Everything lives in memory (core/Globali.h) from the load at start-up on, and
// goes to the store as it changes (SalvaImpostazioniCambiate, which the program calls each time it
// comes back to wait for the user) and at exit; only the shop tools' name counters are read and
// written at each use. Another run of the user's may share the store: each writes back what it
// changed, so that the other's changes stay.

// Loads every setting but the folders and the counters. Print record 0 and slip record 0
// must already hold the printer's defaults: many defaults are taken from them. Missing or
// damaged values take their defaults; the printers are checked (ConvalidaStampantiImpostazioni).
// The account password is asked of the keyring, and taken when it answers.
// Begins the run's own account of what the store holds.
void CaricaImpostazioni();
// Whether the settings can be written, looked at as the run starts: where they cannot, what the user
// is to be told (the folder, the reason, and that the run's changes will not be kept), and nothing
// more in the run, however many writes the store refuses later. Empty where they can.
QString ControllaImpostazioniSalvabili();
// A profile's printer that is no longer installed, or none named, becomes the default printer
// (print record 0's) for the session. The slip printer may also be the program's PDF output, which
// is the slips' default on a machine with no printer. A printer is kept as stored while the
// printing system has not told its printers: called again once it has, with record 0 on its
// default printer.
void ConvalidaStampantiImpostazioni();
// Saves the settings, the folders included: those the run changed since the store last held its
// own, and those the store lacks or cannot read (at a first start, every one); a value another run
// wrote meanwhile stays where this run did not change it. Called again, it writes what changed
// since. The recent files are one list: where another run changed it, the files this run opened go
// to its top. The password goes only to the keyring, which is not waited for; with none it is not
// kept. A stored printer is changed only by the user: where a setting still holds the printer the
// program put in its place for the session, the stored one is written. A store that refuses the
// write is told once in the run, here only to the program's log: nothing is asked while the program
// closes.
void SalvaImpostazioni();
// Saves the settings as SalvaImpostazioni does where any of them, or the password, holds another value
// than the store (or the keyring) was last given in the run: what a confirmed window, a pick, a save or
// an open changed is then kept whatever way the program ends. It costs a look at memory and nothing
// more while nothing has changed, so that it can be called at every turn of the event loop; before
// the settings are loaded it writes nothing. A store that refuses the write is told once in the run, in
// a box that comes once the program is back to the user.
void SalvaImpostazioniCambiate();
// Writes the one general setting `nome` at once, as its variable holds it; false, told to the user
// once in the run, when the store refuses it.
bool SalvaImpostazione(const QString &nome);

// The printer print profile n (1..5), or slip record n (1), stores, where stampante is the one the
// program uses in its place for this session (ConvalidaStampantiImpostazioni,
// SostituisciStampanteSchedina); else stampante itself, as also where the profile names no printer
// (the default one is then the profile's for the session, and none is written back). A window that
// shows a profile's printer tells from it which stored printer the one shown stands in for. Once
// the setting has held another printer, the one that stood in is a printer like any other.
QString StampanteMemorizzataProfilo(int n, const QString &stampante);
QString StampanteMemorizzataSchedina(int n, const QString &stampante);
// The printer slip record n (1) stores where it holds stampante, as the exit writes it: the same as
// StampanteMemorizzataSchedina, but empty where the record names no printer.
QString StampanteScrittaSchedina(int n, const QString &stampante);
// The user picked in a list, in a window now confirmed, the printer profile n (1..5), or slip record
// n (1), holds: it is the user's setting and is written as it is, also where it is the very printer
// that stood in for the stored one. A window confirmed without a pick keeps what was stored.
void StampanteSceltaProfilo(int n);
void StampanteSceltaSchedina(int n);
// alPosto stands in, for this session, for the printer memorizzata slip record n stores: the slips
// window sends the slips there where the printing system no longer has the stored one.
void SostituisciStampanteSchedina(int n, const QString &memorizzata, const QString &alPosto);

// Puts the path at the top of the recent files; an entry equal to it but for letter case
// leaves its place, otherwise the oldest entry drops out.
void AggiungiFileRecente(const QString &percorso);

// The next default name of a new document of each shop tool: "Rid1", "Rid2", ... The counter
// is stored at once (a store that refuses it is told once in the run); a counter that cannot be
// read starts again from 1.
QString NuovoNomeRidotto();
QString NuovoNomeBanco();
QString NuovoNomeRAuto();
QString NuovoNomeCruciverba();
