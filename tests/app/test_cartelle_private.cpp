// The program's private temporary folders, in the system's temporary location of the user: the real
// executable removes its own when it ends, normally or at a request from outside, and at its
// start the folders that killed programs left behind; never a running program's, nor another user's.
#include "AmbienteAvvio.h"

#include "core/CartellaDati.h"
#include "support/ParteMancante.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

// Another run of the program, which holds its private folder as the program does, with a file of
// columns in it; hands back the folder.
QByteArray altraEsecuzione(const QString &temporanea)
{
    qputenv("TMPDIR", QFile::encodeName(temporanea));
    const QString cartella = cartellaTemporaneaPrivata();
    QFile colonne(cartella + QStringLiteral("/~4637279792302AF~.tmp"));
    if (!colonne.open(QIODevice::WriteOnly) || colonne.write(QByteArray(400, 'c')) != 400)
        ::_exit(1);
    return QFile::encodeName(cartella);
}

class CartellePrivate : public testing::Test
{
protected:
    CartellePrivate()
    {
        // A data folder that cannot be made, under a file: the program's temporary files go to its
        // private folder.
        QFile ostacolo(m_radice.filePath(QStringLiteral("file")));
        EXPECT_TRUE(ostacolo.open(QIODevice::WriteOnly));
        m_ambiente.insert(QStringLiteral("CORVALINDO_HOME"), ostacolo.fileName() + QStringLiteral("/dati"));
    }

    QStringList cartellePrivate() const
    {
        return QDir(m_temporanea)
            .entryList({QStringLiteral("Corvalindo-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Starts the program, which closes by itself once started; quando is called whenever the
    // program's private folders are listed while it runs, with the process and those folders.
    void avvia(const std::function<void(QProcess &, const QStringList &)> &quando = {})
    {
        const EsitoProgramma esito =
            eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, m_ambiente, [&](QProcess &programma) {
                if (quando)
                    quando(programma, cartellePrivate());
            });
        m_normale = esito.normale;
        m_codice = esito.codice;
        m_uscita = esito.uscita;
    }

    QTemporaryDir m_radice;
    QProcessEnvironment m_ambiente = ambienteProva(m_radice);
    // The program's temporary location.
    const QString m_temporanea = m_ambiente.value(QStringLiteral("TMPDIR"));
    bool m_normale = false;
    int m_codice = -1;
    QByteArray m_uscita;
};

} // namespace

// The program makes its private folder as it opens its main window and removes it as it ends:
// closing by itself, as at Esci, with 0, and at a request to end from outside (a shutdown's SIGTERM,
// the terminal's SIGHUP, Ctrl+C's SIGINT), with 128 + the signal's number.
TEST_F(CartellePrivate, TheProgramsOwnFolderGoesAtANormalEndAndAtARequestToEnd)
{
    const struct
    {
        int segnale;
        int codice;
    } casi[] = {{0, 0}, {SIGTERM, 143}, {SIGHUP, 129}, {SIGINT, 130}};
    for (const auto &c : casi) {
        // A program asked to end waits for the request rather than close by itself.
        if (c.segnale != 0)
            m_ambiente.remove(QStringLiteral("CORVALINDO_CHIUDI_DOPO_AVVIO"));
        QString vista;
        avvia([&](QProcess &programma, const QStringList &cartelle) {
            if (!vista.isEmpty() || cartelle.isEmpty())
                return;
            vista = cartelle.first();
            if (c.segnale != 0)
                ::kill(pid_t(programma.processId()), c.segnale);
        });
        EXPECT_FALSE(vista.isEmpty()) << c.segnale << ": the program made no private folder\n"
                                      << m_uscita.toStdString();
        EXPECT_TRUE(m_normale) << c.segnale << ": the program was ended by the signal";
        EXPECT_EQ(m_codice, c.codice) << c.segnale;
        EXPECT_EQ(cartellePrivate(), QStringList()) << c.segnale;
    }
}

// A start removes the private folder that a killed run of the user's left, with what it held; that of
// a run still going stays whole.
TEST_F(CartellePrivate, AStartRemovesTheFolderOfAKilledRunAndKeepsARunningOnes)
{
    AltraEsecuzione viva([this] { return altraEsecuzione(m_temporanea); });
    AltraEsecuzione uccisa([this] { return altraEsecuzione(m_temporanea); });
    const QString suaViva = QFile::decodeName(viva.riga());
    ASSERT_FALSE(suaViva.isEmpty());
    ASSERT_FALSE(uccisa.riga().isEmpty());
    uccisa.uccidi();
    ASSERT_EQ(cartellePrivate().size(), 2);

    avvia();
    EXPECT_TRUE(m_normale && m_codice == 0) << m_uscita.toStdString();
    EXPECT_EQ(cartellePrivate(), QStringList{QFileInfo(suaViva).fileName()});
    EXPECT_EQ(QFile(suaViva + QStringLiteral("/~4637279792302AF~.tmp")).size(), 400);
}

// A folder of the private folders' form that belongs to another user stays, whatever it holds, also
// for a start as root.
TEST_F(CartellePrivate, AnotherUsersFolderStays)
{
    if (::geteuid() != 0)
        SALTA_SENZA_PARTE("root, to give a folder to another user");
    const QString altrui = m_temporanea + QStringLiteral("/Corvalindo-Altrui");
    ASSERT_TRUE(QDir().mkpath(altrui));
    QFile dentro(altrui + QStringLiteral("/suo.tmp"));
    ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
    dentro.close();
    constexpr uid_t nessuno = 65534;
    for (const QString &percorso : {altrui, dentro.fileName()})
        ASSERT_EQ(::chown(QFile::encodeName(percorso).constData(), nessuno, nessuno), 0);

    avvia();
    EXPECT_TRUE(m_normale && m_codice == 0) << m_uscita.toStdString();
    EXPECT_EQ(cartellePrivate(), QStringList{QStringLiteral("Corvalindo-Altrui")});
    EXPECT_TRUE(QFileInfo::exists(dentro.fileName()));
}
