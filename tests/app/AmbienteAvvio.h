#pragma once

#include "support/LimiteAttesa.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The environment of the real executable started by a test: a data folder, settings, desktop
// folders and a temporary location of its own under radice, offscreen, closing by itself once its
// start-up has ended. Its start clears no private folder of the machine's temporary location.
inline QProcessEnvironment ambienteProva(const QTemporaryDir &radice)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(radice.filePath("tmp"));
    ambiente.insert("TMPDIR", radice.filePath("tmp"));
    ambiente.insert("CORVALINDO_HOME", radice.filePath("dati"));
    ambiente.insert("XDG_CONFIG_HOME", radice.filePath("config"));
    ambiente.insert("XDG_DATA_HOME", radice.filePath("desktop"));
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("CORVALINDO_CHIUDI_DOPO_AVVIO", "1");
    return ambiente;
}

// Whether the program (process pid) waits for the user in its event loop: its main thread is in the
// system's call that waits for events, for a time or for ever. Its start only looks for the events at
// hand, waiting for none, but while a question of it waits for an answer: so that the start is over, or
// one of its questions is on the screen. Read from the system's account of the process, which the test
// may read as the program's parent, or as root.
inline bool attendeLUtente(qint64 pid)
{
    QFile chiamata(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!chiamata.open(QIODevice::ReadOnly))
        return false;
    // The call's number and its arguments: "7 0x55d3c1a8 0x2 0x7530 ...".
    const QList<QByteArray> campi = chiamata.readAll().trimmed().split(' ');
    bool numero = false;
    bool terzo = false;
    const long chiamataInCorso = campi.value(0).toLong(&numero);
    const qulonglong attesa = campi.value(3).toULongLong(&terzo, 0);
    if (!numero || !terzo)
        return false;
#ifdef SYS_poll
    // Its third argument is the time it waits, in milliseconds; -1 for ever.
    if (chiamataInCorso == SYS_poll)
        return int(attesa) != 0;
#endif
    if (chiamataInCorso != SYS_ppoll)
        return false;
    // Its third argument points to the time it waits; none for ever.
    if (attesa == 0)
        return true;
    QFile memoria(QStringLiteral("/proc/%1/mem").arg(pid));
    struct timespec tempo = {};
    return memoria.open(QIODevice::ReadOnly) && memoria.seek(qint64(attesa)) &&
           memoria.read(reinterpret_cast<char *>(&tempo), sizeof tempo) == qint64(sizeof tempo) &&
           (tempo.tv_sec != 0 || tempo.tv_nsec != 0);
}

// How a run of the program ended, and everything it printed.
struct EsitoProgramma
{
    bool normale = false;
    int codice = -1;
    QByteArray uscita;
};

// Runs `comando` (the program and its arguments, or what starts it) with `ambiente` until it ends;
// `durante` is called with it every few milliseconds while it runs. One that does not end within the
// tests' bound is killed, as a failure.
inline EsitoProgramma eseguiProgramma(const QStringList &comando, const QProcessEnvironment &ambiente,
                                      const std::function<void(QProcess &)> &durante = {})
{
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(comando.first(), comando.mid(1));
    EsitoProgramma esito;
    if (!programma.waitForStarted(10000)) {
        ADD_FAILURE() << "the program did not start: " << programma.errorString().toStdString();
        return esito;
    }
    const QDeadlineTimer limite(LimiteAttesa);
    while (!programma.waitForFinished(10) && !limite.hasExpired())
        if (durante)
            durante(programma);
    if (programma.state() != QProcess::NotRunning) {
        programma.kill();
        programma.waitForFinished();
        ADD_FAILURE() << "the program did not end: " << programma.readAll().toStdString();
        return esito;
    }
    esito.normale = programma.exitStatus() == QProcess::NormalExit;
    esito.codice = programma.exitCode();
    esito.uscita = programma.readAll();
    return esito;
}

// Another run of the program (the program's own code, in a child process of the test's): the child
// runs `prepara`, hands the line it returns back to the test and then waits, until it is killed.
class AltraEsecuzione
{
public:
    explicit AltraEsecuzione(const std::function<QByteArray()> &prepara)
    {
        int canale[2];
        if (::pipe(canale) != 0)
            return;
        const pid_t genitore = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(canale[0]);
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != genitore)
                ::_exit(1);
            const QByteArray riga = prepara() + '\n';
            if (::write(canale[1], riga.constData(), size_t(riga.size())) != riga.size())
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(canale[1]);
        char c = 0;
        while (m_pid > 0 && ::read(canale[0], &c, 1) == 1 && c != '\n')
            m_riga += c;
        ::close(canale[0]);
    }
    ~AltraEsecuzione() { uccidi(); }
    AltraEsecuzione(const AltraEsecuzione &) = delete;
    AltraEsecuzione &operator=(const AltraEsecuzione &) = delete;

    // What it handed back; empty when it handed back nothing.
    const QByteArray &riga() const { return m_riga; }
    void uccidi()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    QByteArray m_riga;
};
