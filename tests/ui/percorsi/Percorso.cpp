#include "Percorso.h"

#include "app/AvvioProgramma.h"
#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/LettoreFileColonne.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "support/SchedinaPdf.h"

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
    m_finestra = avviaProgramma({QCoreApplication::applicationFilePath()});
    ASSERT_NE(m_finestra, nullptr) << "the start-up ended the program";
    guardiano.attendi();
    attendiSplash();
}

void Percorso::TearDown()
{
    guardiano.attendi();
    m_finestra.reset();
    Prompter::set(nullptr);
}

void Percorso::nuovoSistema(const QString &nome)
{
    guardiano.atteso("QInputDialog", [nome](QWidget &d) {
        expectTestiQt(d, {QStringLiteral("OK"), QStringLiteral("Annulla")});
        scrivi(d.findChild<QLineEdit *>(), nome);
        premi(d, QStringLiteral("OK"));
    });
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Nuovo...")});
    guardiano.attendi();
}

void Percorso::digitaPronostico(int quanti)
{
    guardiano.atteso("frmPronostico", [quanti](QWidget &d) {
        auto *griglia = d.findChild<GrigliaPronostico *>(QStringLiteral("Griglia"));
        ASSERT_NE(griglia, nullptr);
        for (int n = 1; n <= quanti; ++n)
            digita(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        clic(d.findChild<QWidget *>(QStringLiteral("cmdOK")));
    });
    menu(finestra(), {QStringLiteral("Progetto"), QStringLiteral("Pronostico")});
    guardiano.attendi();
}

void Percorso::sviluppa()
{
    menu(finestra(), {QStringLiteral("Sviluppo"), QStringLiteral("Sviluppo sistema")});
    guardiano.attendi();
}

void attendiSplash()
{
    const auto splash = [] {
        const auto finestre = QApplication::topLevelWidgets();
        return std::any_of(finestre.cbegin(), finestre.cend(), [](const QWidget *w) {
            return w->isVisible() && w->windowType() == Qt::SplashScreen;
        });
    };
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return !splash(); }, 5000)) << "the splash never closed";
}

void Percorso::esci()
{
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Esci")});
    guardiano.attendi();
    auto aperte = [] {
        QList<QWidget *> elenco = QApplication::topLevelWidgets();
        elenco.removeIf([](const QWidget *w) { return !w->isVisible(); });
        return elenco;
    };
    for (int prova = 0; prova < 200 && !aperte().isEmpty(); ++prova)
        QTest::qWait(10);
    const auto finestre = aperte();
    for (QWidget *w : finestre)
        EXPECT_FALSE(w->isVisible()) << "still open: " << qPrintable(descriviFinestra(*w));
}

void expectMarcheSchedina(const QString &pdf, int pagina, Colonna colonna, const CodaFileColonne &coda)
{
    const ImpostazioniVPSK &record = gImpostazioniSK[std::size_t(SchedinaPredefinita())];
    EXPECT_EQ(caselleMarcatePdf(pdf, pagina, record), caselleGiocata(colonna, coda.numerone, coda.vinciCon, coda.volte))
        << "the marks of page " << pagina << " of " << qPrintable(pdf);
}

std::vector<Colonna> colonneDelFile(const QString &percorso)
{
    FileColonneLetto letto = leggiFileColonne(percorso);
    EXPECT_TRUE(letto.letto()) << qPrintable(percorso) << ": " << qPrintable(descrizioneErrore(letto.errore));
    return letto.colonne;
}
