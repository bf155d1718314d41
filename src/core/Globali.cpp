#include "core/Globali.h"

const QString gFiltroTutti =
    QStringLiteral("Tutti i file Ombracolino (*.Cvc);(*.Cvs);(*.Cvr);(*.Cvb);(*.Cva);(*.Cvu)|"
                   "*.Cvc;*.Cvs;*.Cvr;*.Cvb;*.Cva;*.Cvu|");
const QString gFiltroColonne = QStringLiteral("File colonne Corvalindo (*.Cvc)|*.Cvc|");
const QString gFiltroSistema = QStringLiteral("File sistema Corvalindo (*.Cvs)|*.Cvs|");
const QString gFiltroRidotto = QStringLiteral("File ridotto Corvalindo (*.Cvr)|*.Cvr|");
const QString gFiltroBanco = QStringLiteral("File banco Corvalindo (*.Cvb)|*.Cvb|");
const QString gFiltroRidottiAutomatici = QStringLiteral("File ridotti automatici Corvalindo (*.Cva)|*.Cva|");
const QString gFiltroCruciverba = QStringLiteral("File cruciverba Corvalindo (*.Cvu)|*.Cvu|");
const QString gFiltroDatiSettimanali = QStringLiteral("Dati settimanali Corvalindo (*.Cvd)|*.Cvd|");

const QString gSitoWeb = QStringLiteral("https://www.ombracolino.it/");
const QString gPaginaDownload = QStringLiteral("www.ombracolino.it/download/");
const QString gMailContatti = QStringLiteral("info@ombracolino.it");
const QString gPaginaRegistrazione = QStringLiteral("https://www.ombracolino.it/servizi/registrazione/");
const QString gPaginaRicordaPassword = QStringLiteral("https://www.ombracolino.it/servizi/password/");
const QString gPaginaAbbonamento = QStringLiteral("https://www.ombracolino.it/servizi/abbonamento/");
const QString gSitoEnteRegolatore = QStringLiteral("www.adm.gov.it");

const QString gChiaveRegistro = QStringLiteral("Software\\Ombracolino\\Corvalindo2");
const QString gChiaveComune = QStringLiteral("Software\\Ombracolino\\Comune");

QString gAvvisoPiePagina;

QString gPathDefault;
QString gPathDefaultColonne;
QString gPathConsole;
QString gArchivioPath;
QString gMatriciPath;

const std::array<QString, 2> gSKTipoNome = {QString(), QStringLiteral("Corvalindo Classico")};
const std::array<int32_t, 2> gSKTipoMaxColonne = {0, 1};
const std::array<int32_t, 2> gSKTipoOrientamento = {0, 1};

const std::array<int32_t, 4> gUpdateFileID = {0, 550, 551, 552};
// The program update is our own installer for the platform; the program never runs it itself.
#ifdef Q_OS_WIN
const std::array<QString, 4> gUpdateFileNome = {QString(), QStringLiteral("OmbracolinoCorvalindo2Setup.exe"),
#else
const std::array<QString, 4> gUpdateFileNome = {QString(), QStringLiteral("OmbracolinoCorvalindo2Setup.run"),
#endif
                                                QStringLiteral("CVCDati.zip"), QStringLiteral("CVCArch.zip")};
const std::array<QString, 4> gUpdateFileDescrizione = {QString(), QStringLiteral("Aggiornamenti programma"),
                                                       QStringLiteral("Corvalindo Dati Settimanali"),
                                                       QStringLiteral("Corvalindo Archivi")};
const std::array<bool, 4> gUpdateFileEXE = {false, true, false, false};

bool gArchivioPresente = false;
bool gArchivioCreato = false;

// The settings start empty: their defaults are given once, by the settings store's table.
int32_t gUpdateFlag;
std::array<int32_t, 4> gUpdateFileFlag;
QString gUpdateServizio;
int32_t gMatriciMinimoNonFissi;
int32_t gPortaCalvesa;
int32_t gArchivioFiltroDa;
int32_t gArchivioFiltroA;
int32_t gArchivioStampaTesto;
int32_t gCedolaRiepilogativa;
int32_t gCedolaEsposizione;
std::array<QString, 10> gRecenti;
int32_t gStatusForm;
QString gValuta;
QString gValutaAbbreviata;
int32_t gValutaDecimali;
float gCostoColonna;
int32_t gCostoColonnaTipo;
std::array<QString, 4> gDatiPersonali;
QString gDatiPersonaliAbbreviati;

QString gUsername;
QString gPassword;

std::array<ImpostazioniVP, 6> gImpostazioniVP;
std::array<bool, 6> gIntestazioneTesto;
std::array<bool, 6> gDatiProspetto;
std::array<bool, 6> gTabelleIntere;
std::array<int32_t, 6> gTabelleStile;
std::array<int32_t, 6> gColonnePerSchedina;
std::array<int32_t, 6> gSchedinaPerRiga;

std::array<ImpostazioniVPSK, 2> gImpostazioniSK;
ImpostazioniVPSK gImpostazioneSKAttiva;
AppuntiColonne gAppuntiColonne;
