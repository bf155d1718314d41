#pragma once

#include <QString>

// The settings store. Everything lives in memory (core/Globali.h) from the load at start-up
// to the save at exit; only the shop tools' name counters are read and written at each use.

// Loads every setting but the folders and the counters. Print record 0 and slip record 0
// must already hold the printer's defaults: many defaults are taken from them. Missing or
// damaged values take their defaults; the printers are checked (ConvalidaStampantiImpostazioni).
// The account password comes from the keyring when one answers.
void CaricaImpostazioni();
// A profile's printer that is no longer installed, or none named, becomes the default printer
// (print record 0's) for the session. The slip printer may also be the program's PDF output, which
// is the slips' default on a machine with no printer. A printer is kept as stored while the
// printing system has not told its printers: called again once it has, with record 0 on its
// default printer.
void ConvalidaStampantiImpostazioni();
// Saves every setting, the folders included. The password goes only to the keyring; with
// none it is not kept. A stored printer is changed only by the user: where a setting still holds
// the printer the program put in its place for the session, the stored one is written.
void SalvaImpostazioni();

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
// is stored at once; a counter that cannot be read starts again from 1.
QString NuovoNomeRidotto();
QString NuovoNomeBanco();
QString NuovoNomeRAuto();
QString NuovoNomeCruciverba();
