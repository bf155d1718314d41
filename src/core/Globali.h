#pragma once

// The program's shared state: folders, fixed texts, the settings loaded at start-up and saved
// at exit, the print and slip records, and the lookup tables. Most flows read these
// directly; the start-up and the options dialog write them. The number helpers that sit
// beside the tables come with them.

#include "core/AppuntiColonne.h"
#include "core/Combinatoria.h"
#include "core/ImpostazioniVP.h"
#include "core/ImpostazioniVPSK.h"
#include "core/NomiNumeri.h"
#include "core/Tabelle.h"

#include <QString>

#include <array>
#include <cstdint>

// File-dialog filters, each "description|patterns|" so that they can be joined.
extern const QString gFiltroTutti;
extern const QString gFiltroColonne;
extern const QString gFiltroSistema;
extern const QString gFiltroRidotto;
extern const QString gFiltroBanco;
extern const QString gFiltroRidottiAutomatici;
extern const QString gFiltroCruciverba;
extern const QString gFiltroDatiSettimanali;

// Web addresses opened in the browser. The download page is kept without its scheme.
extern const QString gSitoWeb;
extern const QString gPaginaDownload;
// The maker's contact address, for the mail link.
extern const QString gMailContatti;
extern const QString gPaginaRegistrazione;
extern const QString gPaginaRicordaPassword;
extern const QString gPaginaAbbonamento;
// The state gaming regulator's site, named in the report footer notice.
extern const QString gSitoEnteRegolatore;

// The settings key and the key of the download-service account shared with the maker's
// other programs.
extern const QString gChiaveRegistro;
extern const QString gChiaveComune;

// The notice in every report footer, built at start-up.
extern QString gAvvisoPiePagina;

// Folders, resolved at start-up and saved at exit; each ends with a separator except
// gPathConsole.
extern QString gPathDefault;
extern QString gPathDefaultColonne;
extern QString gPathConsole;
extern QString gArchivioPath;
extern QString gMatriciPath;

// Slip types 1..1.
extern const std::array<QString, 2> gSKTipoNome;
extern const std::array<int32_t, 2> gSKTipoMaxColonne;
extern const std::array<int32_t, 2> gSKTipoOrientamento;

// The update items 1..3 of the download service.
extern const std::array<int32_t, 4> gUpdateFileID;
extern const std::array<QString, 4> gUpdateFileNome;
extern const std::array<QString, 4> gUpdateFileDescrizione;
extern const std::array<bool, 4> gUpdateFileEXE;

// The draw archive could be opened; its statistics files are built and complete.
extern bool gArchivioPresente;
extern bool gArchivioCreato;

// Settings of the settings key (names, stored forms and defaults are in one table of the
// settings store).
extern int32_t gUpdateFlag;
extern std::array<int32_t, 4> gUpdateFileFlag; // 1..3
// The download service's base address, "https://host"; empty until the user gives one.
extern QString gUpdateServizio;
extern int32_t gMatriciMinimoNonFissi;
extern int32_t gPortaCalvesa;
extern int32_t gArchivioFiltroDa;
extern int32_t gArchivioFiltroA;
extern int32_t gArchivioStampaTesto;
extern int32_t gCedolaRiepilogativa;
extern int32_t gCedolaEsposizione;
extern std::array<QString, 10> gRecenti; // newest first; an empty text is a free slot
extern int32_t gStatusForm;
extern QString gValuta;
extern QString gValutaAbbreviata;
extern int32_t gValutaDecimali;
extern float gCostoColonna; // currency units; stored in hundredths
extern int32_t gCostoColonnaTipo;
extern std::array<QString, 4> gDatiPersonali; // 1..3
extern QString gDatiPersonaliAbbreviati;

// The download-service account.
extern QString gUsername;
extern QString gPassword;

// Print profiles: record 0 holds the printer's defaults, 1..5 are stored.
extern std::array<ImpostazioniVP, 6> gImpostazioniVP;
extern std::array<bool, 6> gIntestazioneTesto; // 1..5, and likewise below
extern std::array<bool, 6> gDatiProspetto;
extern std::array<bool, 6> gTabelleIntere;
extern std::array<int32_t, 6> gTabelleStile;
extern std::array<int32_t, 6> gColonnePerSchedina;
extern std::array<int32_t, 6> gSchedinaPerRiga;

// Slip records: 0 holds the printer's defaults, 1 belongs to slip type 1 and is stored.
extern std::array<ImpostazioniVPSK, 2> gImpostazioniSK;
// The working copy of one slip print; every user copies a stored record into it first.
extern ImpostazioniVPSK gImpostazioneSKAttiva;

// The filter-column boards' clipboard, shared by every board for the whole run.
extern AppuntiColonne gAppuntiColonne;
