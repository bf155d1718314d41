#include "Percorso.h"

#include "app/AvvioProgramma.h"
#include "core/Globali.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

namespace {

// A new process holds every setting empty until the start-up loads it: a value the program did
// not save, or does not load, must not reach the next start from this process's memory.
void dimenticaImpostazioni()
{
    gPathDefault = gPathDefaultColonne = gPathConsole = gArchivioPath = gMatriciPath = QString();
    gArchivioPresente = gArchivioCreato = false;
    gUpdateFlag = 0;
    gUpdateFileFlag = {};
    gUpdateServizio = QString();
    gMatriciMinimoNonFissi = gPortaCalvesa = gArchivioFiltroDa = gArchivioFiltroA = 0;
    gArchivioStampaTesto = gCedolaRiepilogativa = gCedolaEsposizione = 0;
    gRecenti = {};
    gStatusForm = 0;
    gValuta = gValutaAbbreviata = QString();
    gValutaDecimali = 0;
    gCostoColonna = 0;
    gCostoColonnaTipo = 0;
    gDatiPersonali = {};
    gDatiPersonaliAbbreviati = QString();
    gUsername = gPassword = QString();
    gImpostazioniVP = {};
    gIntestazioneTesto = gDatiProspetto = gTabelleIntere = {};
    gTabelleStile = gColonnePerSchedina = gSchedinaPerRiga = {};
    gImpostazioniSK = {};
    gImpostazioneSKAttiva = {};
}

} // namespace

Percorso::Percorso() = default;
Percorso::~Percorso() = default;

QDir Percorso::dati() const
{
    return QDir(m_radice.filePath(QStringLiteral("dati")));
}

QDir Percorso::documenti() const
{
    return QDir(m_radice.filePath(QStringLiteral("documenti")));
}

QStringList Percorso::temporanei() const
{
    return dati().entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
}

void Percorso::ricevitoria(const QString &strumento)
{
    const QStringList prima = temporanei();
    menu(finestra(), {QStringLiteral("Ricevitoria"), strumento});
    guardiano.attendi();
    EXPECT_EQ(temporanei(), prima) << qPrintable(strumento) << " left a temporary file behind";
}

void Percorso::SetUp()
{
    ASSERT_TRUE(m_radice.isValid());
    ASSERT_TRUE(QDir(m_radice.path()).mkpath(QStringLiteral("documenti")));
    qputenv("CORVALINDO_HOME", dati().path().toUtf8());
    const QString impostazioni = m_radice.filePath(QStringLiteral("impostazioni"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni);
    // A first start would look for updates on the web: the journeys stay off the network.
    QSettings(QStringLiteral("Ombracolino"), QStringLiteral("Corvalindo2"))
        .setValue(QStringLiteral("UpdateFlag"), 0);
    Prompter::set(&m_prompter);
    // The statistics of the archive are built in their rebuild window, and the engine's window
    // counts the columns after each change and develops the system: both close by themselves
    // (the engine's where nobody could press its "Chiudi").
    guardiano.passante("frmArchivioCrea");
    guardiano.passante("frmElaborazione");
    // A print or a PDF whose drawing takes more than a moment shows its progress, closed as it ends.
    guardiano.passante("QProgressDialog");
    avvia();
}

void Percorso::avvia()
{
    m_finestra = avviaProgramma({QCoreApplication::applicationFilePath()});
    ASSERT_NE(m_finestra, nullptr) << "the start-up ended the program";
    guardiano.attendi();
    attendiSplash();
}

void Percorso::riavvia()
{
    esci();
    m_finestra.reset();
    dimenticaImpostazioni();
    avvia();
}

void Percorso::TearDown()
{
    guardiano.attendi();
    m_finestra.reset();
    Prompter::set(nullptr);
}

void Percorso::nuovoSistema(const QString &nome)
{
    ::nuovoSistema(finestra(), guardiano, nome);
}

void Percorso::digitaPronostico(int quanti)
{
    ::digitaPronostico(finestra(), guardiano, quanti);
}

void Percorso::sviluppa()
{
    ::sviluppa(finestra(), guardiano);
}

void Percorso::esci()
{
    ::esci(finestra(), guardiano);
}
