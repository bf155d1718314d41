#include "AmbienteAvvio.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cctype>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString inizio = QStringLiteral("Impossibile avviare il programma: ");
const QString inSessione = QStringLiteral("\nIl programma va avviato in una sessione grafica del desktop.\n");
const QString verifica = QStringLiteral(
    "\nVerificare che la sessione grafica sia in funzione e che questo utente possa usarla.\n");

// A socket listening on the local network port of X display `numero`, which takes connections and
// answers nothing; -1 where the port is taken.
int ascoltaDisplay(int numero)
{
    const int presa = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_port = htons(uint16_t(6000 + numero));
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (presa >= 0 && ::bind(presa, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo) == 0 &&
        ::listen(presa, 4) == 0)
        return presa;
    if (presa >= 0)
        ::close(presa);
    return -1;
}

// An X display that nobody runs: no socket of the machine's for it, nor anything listening on its
// network port (which is free at the look).
QString displayDiNessuno()
{
    for (int numero = 600; numero < 700; ++numero) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)))
            continue;
        if (const int presa = ascoltaDisplay(numero); presa >= 0) {
            ::close(presa);
            return QStringLiteral(":%1").arg(numero);
        }
    }
    return {};
}

// An X display on the network that takes the connection and never answers.
class DisplayMuto
{
public:
    DisplayMuto()
    {
        for (int numero = 700; numero < 800 && m_presa < 0; ++numero)
            if ((m_presa = ascoltaDisplay(numero)) >= 0)
                m_nome = QStringLiteral("127.0.0.1:%1").arg(numero);
    }
    ~DisplayMuto()
    {
        if (m_presa >= 0)
            ::close(m_presa);
    }
    DisplayMuto(const DisplayMuto &) = delete;
    DisplayMuto &operator=(const DisplayMuto &) = delete;
    // Empty where no port was free.
    const QString &nome() const { return m_nome; }

private:
    int m_presa = -1;
    QString m_nome;
};

// The placeholder of the cases' texts for a display nobody runs.
const QString segnaposto = QStringLiteral("{display}");

struct Caso
{
    const char *nome;
    QStringList argomenti;
    QList<std::pair<QString, QString>> variabili;
    QString messaggio; // what the output ends with
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nome;
}

class AvvioSenzaSchermo : public testing::TestWithParam<Caso>
{
};

} // namespace

// A start with no graphical desktop to open, or one that cannot be opened: the user reads what is
// missing, in Italian, and the program ends with exit code 1, where Qt would abort advising to
// reinstall.
TEST_P(AvvioSenzaSchermo, TellsWhatIsMissingAndEndsWithOne)
{
    const Caso &caso = GetParam();
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    QProcessEnvironment ambiente = ambienteProva(radice);
    for (const char *variabile : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        ambiente.remove(QString::fromLatin1(variabile));
    const QString nessuno = displayDiNessuno();
    ASSERT_FALSE(nessuno.isEmpty()) << "no display number free";
    for (const auto &[nome, valore] : caso.variabili)
        ambiente.insert(nome, QString(valore).replace(segnaposto, nessuno));
    QStringList comando{QStringLiteral(CV_PROGRAMMA)};
    for (const QString &argomento : caso.argomenti)
        comando << QString(argomento).replace(segnaposto, nessuno);
    const QString messaggio = QString(caso.messaggio).replace(segnaposto, nessuno);

    const EsitoProgramma esito = eseguiProgramma(comando, ambiente);

    EXPECT_TRUE(esito.normale) << esito.uscita.toStdString();
    EXPECT_EQ(esito.codice, 1) << esito.uscita.toStdString();
    EXPECT_TRUE(QString::fromUtf8(esito.uscita).endsWith(messaggio))
        << "got:\n"
        << esito.uscita.toStdString() << "\nexpected it to end with:\n"
        << messaggio.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AvvioSenzaSchermo,
    testing::Values(
        Caso{"no display at all",
             {},
             {},
             inizio +
                 QStringLiteral(
                     "nessuno schermo grafico (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate).") +
                 inSessione},
        Caso{"X's platform asked for with no display",
             {},
             {{"QT_QPA_PLATFORM", "xcb"}},
             inizio + QStringLiteral("nessuno schermo grafico (la variabile DISPLAY non è impostata).") +
                 inSessione},
        Caso{"DISPLAY naming a display nobody runs",
             {},
             {{"DISPLAY", segnaposto}},
             inizio + QStringLiteral("impossibile aprire lo schermo grafico \"{display}\" (DISPLAY).") +
                 verifica},
        Caso{"-display naming a display nobody runs",
             {QStringLiteral("-display"), segnaposto},
             {},
             inizio + QStringLiteral("impossibile aprire lo schermo grafico \"{display}\" (-display).") +
                 verifica},
        // Wayland is Qt's to open; where neither it nor X can, its abort becomes the same kind of words.
        Caso{"WAYLAND_DISPLAY naming no compositor",
             {},
             {{"WAYLAND_DISPLAY", "corvalindo-nessuno"}},
             inizio +
                 QStringLiteral(
                     "nessuna piattaforma grafica di Qt ha potuto aprire lo schermo (WAYLAND_DISPLAY "
                     "\"corvalindo-nessuno\", DISPLAY non impostata).") +
                 inSessione}),
    [](const testing::TestParamInfo<Caso> &parametro) {
        std::string nome = parametro.param.nome;
        for (char &c : nome)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nome;
    });

// The Wayland variables a start may find beside DISPLAY.
struct VariabiliWayland
{
    const char *nome;
    QList<std::pair<QString, QString>> variabili;
};

void PrintTo(const VariabiliWayland &caso, std::ostream *os)
{
    *os << caso.nome;
}

class DisplayCheNonRisponde : public testing::TestWithParam<VariabiliWayland>
{
};

// An X display that takes the connection and never answers holds the start no longer than the
// program's bound, also where a Wayland variable is set, so that Qt tries Wayland first and then opens
// X itself: the user reads that the display did not answer.
TEST_P(DisplayCheNonRisponde, IsToldAfterTheBound)
{
    const DisplayMuto muto;
    ASSERT_FALSE(muto.nome().isEmpty()) << "no free port for a display";
    QTemporaryDir radice;
    QProcessEnvironment ambiente = ambienteProva(radice);
    for (const char *variabile : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        ambiente.remove(QString::fromLatin1(variabile));
    ambiente.insert(QStringLiteral("DISPLAY"), muto.nome());
    for (const auto &[nome, valore] : GetParam().variabili)
        ambiente.insert(nome, valore);

    QElapsedTimer tempo;
    tempo.start();
    const EsitoProgramma esito = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);

    EXPECT_GE(tempo.elapsed(), 10000);
    EXPECT_TRUE(esito.normale);
    EXPECT_EQ(esito.codice, 1);
    // Qt's own warnings of the Wayland platform it could not start aside.
    QStringList righe = QString::fromUtf8(esito.uscita).split(u'\n');
    righe.removeIf([](const QString &riga) { return riga.startsWith(QStringLiteral("qt.qpa.")); });
    EXPECT_EQ(righe.join(u'\n'),
              inizio + QStringLiteral("lo schermo grafico \"%1\" (DISPLAY) non ha risposto "
                                      "entro 10 secondi.\nVerificare che la sessione grafica "
                                      "sia in funzione e raggiungibile.\n")
                           .arg(muto.nome()))
        << esito.uscita.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DisplayCheNonRisponde,
    testing::Values(VariabiliWayland{"no_Wayland_variable", {}},
                    VariabiliWayland{"WAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", "corvalindo-nessuno"}}},
                    VariabiliWayland{"XDG_SESSION_TYPE", {{"XDG_SESSION_TYPE", "wayland"}}}),
    [](const testing::TestParamInfo<VariabiliWayland> &parametro) {
        return std::string(parametro.param.nome);
    });

// A platform asked for on the command line is Qt's to open, a display or not: offscreen starts with
// no display at all.
TEST(AvvioSenzaSchermoRisposta, APlatformOnTheCommandLineStartsWithNoDisplay)
{
    QTemporaryDir radice;
    QProcessEnvironment ambiente = ambienteProva(radice);
    for (const char *variabile : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ambiente.remove(QString::fromLatin1(variabile));

    const EsitoProgramma esito = eseguiProgramma(
        {QStringLiteral(CV_PROGRAMMA), QStringLiteral("-platform"), QStringLiteral("offscreen")}, ambiente);

    EXPECT_TRUE(esito.normale);
    EXPECT_EQ(esito.codice, 0) << esito.uscita.toStdString();
}
