#include "DesktopX.h"

#include "core/PrompterScriptato.h"
#include "core/forms/ApritoreDesktop.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "support/ApritoreSigillato.h"
#include "support/ParteMancante.h"
#include "support/SistemaStampaProva.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A developer's own folder of programs under the home, named first on their search path, and the
// record each of its programs keeps of being run.
struct ProgrammiDelloSviluppatore
{
    QTemporaryDir casa;
    QString cartella() const { return casa.filePath(QStringLiteral(".cargo/bin")); }
    QString traccia() const { return casa.filePath(QStringLiteral("eseguiti")); }
};

ProgrammiDelloSviluppatore &sviluppatore()
{
    static ProgrammiDelloSviluppatore programmi;
    return programmi;
}

// A copy of a program of the system's in the developer's folder: it notes that it ran, then runs the
// system's own, so that the tests go on either way.
void copiaDelloSviluppatore(const QString &nome)
{
    const QString sistema =
        QStandardPaths::findExecutable(nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                              QStringLiteral("/sbin"), QStringLiteral("/bin")});
    if (sistema.isEmpty())
        return;
    QFile copia(QDir(sviluppatore().cartella()).filePath(nome));
    if (!copia.open(QIODevice::WriteOnly))
        return;
    copia.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\nexec '%3' \"$@\"\n")
                    .arg(nome, sviluppatore().traccia(), sistema)
                    .toUtf8());
    copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The desktop's opener of pages and files, first on the search path: it notes that it ran, and opens
// nothing.
void apritoreDelloSviluppatore()
{
    QFile apritore(QDir(sviluppatore().cartella()).filePath(QStringLiteral("xdg-open")));
    if (!apritore.open(QIODevice::WriteOnly))
        return;
    apritore.write(
        QStringLiteral("#!/bin/sh\necho xdg-open >> '%1'\n").arg(sviluppatore().traccia()).toUtf8());
    apritore.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString tracciaSviluppatore()
{
    QFile traccia(sviluppatore().traccia());
    return traccia.open(QIODevice::ReadOnly) ? QString::fromUtf8(traccia.readAll()).trimmed() : QString();
}

// The manual beside the test program, as beside the program.
QString manuale()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/Corvalindo.html"))
        .canonicalFilePath();
}

} // namespace

// The X server, the window manager, the monitors' split and the printing system a test starts are
// the system's own, whatever search path the developer has: copies of them in a folder under the
// home that the path names first are never run.
TEST(ProgrammiDiSistema, TheTestsStartTheSystemsOwnProgramsWhateverTheDevelopersSearchPath)
{
    if (!desktopXMancante().isEmpty())
        SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
    const SistemaStampaProva stampa;
    if (!stampa.avviato())
        SALTA_SENZA_PARTE("printing system of the test's own") << qPrintable(stampa.motivo());
    const QString eseguiti = tracciaSviluppatore();
    EXPECT_TRUE(eseguiti.isEmpty()) << "the tests ran the developer's own "
                                    << qPrintable(
                                           eseguiti.split(QLatin1Char('\n')).join(QStringLiteral(", ")))
                                    << " from " << qPrintable(sviluppatore().cartella())
                                    << ", which the search path names first, not the system's";
}

// The manual, a page and a mail link that the program opens with the desktop's opener, on the X
// desktop, where Qt hands them to the machine's programs: the tests take them, and nothing of the
// machine's (its xdg-open, its browser or mail program) starts.
TEST(ProgrammiDiSistema, WhatTheProgramOpensOnTheDesktopStartsNoProgramOfTheMachine)
{
    if (!desktopXMancante().isEmpty())
        SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_FALSE(manuale().isEmpty());
    const ApritoreSigillato *sigillo = ApritoreSigillato::attivo();
    ASSERT_NE(sigillo, nullptr) << "nothing stands between the program and the machine's xdg-open";
    const qsizetype prima = sigillo->consegnati().size();
    PrompterScriptatoInstallato p;
    installaApritoreDesktop();
    mkzApriGuida(0);
    EXPECT_TRUE(mkzApriBrowser(QStringLiteral("https://www.example.org/corvalindo")));
    EXPECT_TRUE(mkzApriDocumento(QStringLiteral("mailto:assistenza@example.org")));
    impostaApritoreUrl(nullptr);

    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << qPrintable(p.prompter.testiMessaggi().join('|'));
    EXPECT_EQ(sigillo->consegnati().mid(prima),
              QList<QUrl>({QUrl::fromLocalFile(manuale()),
                           QUrl(QStringLiteral("https://www.example.org/corvalindo")),
                           QUrl(QStringLiteral("mailto:assistenza@example.org"))}));
    EXPECT_TRUE(tracciaSviluppatore().isEmpty())
        << "the machine's opener ran: " << qPrintable(tracciaSviluppatore());
}

// On a desktop with no way to open a page (no xdg-open, nor a browser, on the search path), "? >
// Manuale d'uso" tells the user it could not, naming the manual.
TEST(ProgrammiDiSistema, OnADesktopWithNoOpenerTheManualSaysItCannotOpen)
{
    if (!desktopXMancante().isEmpty())
        SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_FALSE(manuale().isEmpty());
    // The desktop's own way of opening, with nothing on the search path to open with.
    ApritoreSigillato *sigillo = ApritoreSigillato::attivo();
    const QTemporaryDir vuota;
    const QByteArray percorso = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(vuota.path()));
    if (sigillo)
        sigillo->togli();
    PrompterScriptatoInstallato p;
    installaApritoreDesktop();
    mkzApriGuida(0);
    impostaApritoreUrl(nullptr);
    if (sigillo)
        sigillo->rimetti();
    qputenv("PATH", percorso);

    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList({"Impossibile avviare il browser web per aprire il manuale d'uso:\n" +
                           QDir::toNativeSeparators(manuale())}));
}

int main(int argc, char **argv)
{
    QDir().mkpath(sviluppatore().cartella());
    for (const char *nome : {"Xvfb", "openbox", "xrandr", "cupsd", "lpadmin", "cupsenable", "cupsaccept"})
        copiaDelloSviluppatore(QString::fromLatin1(nome));
    apritoreDelloSviluppatore();
    qputenv("PATH", QFile::encodeName(sviluppatore().cartella()) + ':' + qgetenv("PATH"));
    DesktopX::Configurazione dueMonitor;
    dueMonitor.monitori = 2;
    return eseguiTestSuDesktopX(argc, argv, dueMonitor);
}
