// The record of the run's temporary files: a file goes only while it is the very file the run made,
// whatever else comes to stand at its name; a file its folder would not let go stays in the record.
#include "core/RegistroTemporanei.h"
#include "core/SalvaFile.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "support/FileOstili.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new file of the run's at percorso, with what it holds, in the record.
void creaRegistrato(RegistroTemporanei &registro, const QString &percorso, const QByteArray &contenuto)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << percorso.toStdString();
    ASSERT_EQ(::write(fd, contenuto.constData(), size_t(contenuto.size())), contenuto.size());
    const std::optional<IdentitaFile> identita = identitaDi(fd);
    ::close(fd);
    ASSERT_TRUE(identita);
    registro.aggiungi(percorso, *identita);
}

void scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    f.write(contenuto);
}

} // namespace

// What stands at the name of a file the run made when it is to go: only the file itself, as the run
// left it, is removed; anything else stays, and the record forgets the name.
TEST(RegistroTemporanei, OnlyTheFileTheRunMadeGoesWhateverStandsAtItsName)
{
    const struct
    {
        const char *caso;
        std::function<void(const QString &)> cambia;
        RegistroTemporanei::Esito esito;
    } casi[] = {
        {"the file as the run left it", [](const QString &) {}, RegistroTemporanei::Esito::Rimosso},
        {"the file written to since", [](const QString &p) { scrivi(p, "colonne dell'utente"); },
         RegistroTemporanei::Esito::Estraneo},
        {"another file put in its place",
         [](const QString &p) {
             scrivi(p + QStringLiteral(".nuovo"), "colonne");
             ASSERT_EQ(::rename(QFile::encodeName(p + QStringLiteral(".nuovo")).constData(),
                                QFile::encodeName(p).constData()),
                       0);
         },
         RegistroTemporanei::Esito::Estraneo},
        {"a pipe in its place",
         [](const QString &p) {
             QFile::remove(p);
             ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
         },
         RegistroTemporanei::Esito::Estraneo},
        {"a socket in its place",
         [](const QString &p) {
             QFile::remove(p);
             ASSERT_TRUE(socketA(p));
         },
         RegistroTemporanei::Esito::Estraneo},
        {"a link to the file in its place",
         [](const QString &p) {
             ASSERT_TRUE(QFile::rename(p, p + QStringLiteral(".spostato")));
             ASSERT_TRUE(QFile::link(p + QStringLiteral(".spostato"), p));
         },
         RegistroTemporanei::Esito::Estraneo},
        {"nothing in its place", [](const QString &p) { QFile::remove(p); },
         RegistroTemporanei::Esito::Estraneo},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("~4637319037809AH~.tmp"));
        RegistroTemporanei registro;
        creaRegistrato(registro, percorso, "colonne");
        const QStringList prima =
            QDir(cartella.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        c.cambia(percorso);
        const QStringList cambiata =
            QDir(cartella.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        EXPECT_EQ(registro.rimuovi(percorso), c.esito);
        EXPECT_FALSE(registro.contiene(percorso));
        const QStringList dopo =
            QDir(cartella.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        if (c.esito == RegistroTemporanei::Esito::Rimosso)
            EXPECT_EQ(dopo, QStringList()) << prima.join(u' ').toStdString();
        else
            EXPECT_EQ(dopo, cambiata);
    }
}

// A file its folder would not let go (a read-only disk) stays in the record, which reads back as it was
// stored, whatever the names hold, skipping lines it did not write; an empty record leaves no file.
TEST(RegistroTemporanei, AFileItsFolderWouldNotLetGoStaysInTheStoredRecord)
{
    QTemporaryDir radice;
    const QString cartella = radice.filePath(QStringLiteral("dati"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString file = cartella + QStringLiteral("/~4637319037809AH~.tmp");
    const QString strano = cartella + QStringLiteral("/con spazio, 100% e\na capo");
    const QString memoria = radice.filePath(QStringLiteral("temporanei"));
    RegistroTemporanei registro;
    const EsitoFiglio esito = inFileSystemRistretto(
        cartella, Ristrettezza::SolaLettura, 0,
        [&] {
            creaRegistrato(registro, file, "colonne");
            creaRegistrato(registro, strano, "altre");
        },
        [&] {
            const RegistroTemporanei::Esito rifiutato = registro.rimuovi(file);
            registro.rimuoviTutti();
            return QByteArray::number(int(rifiutato)) + ' ' + QByteArray::number(registro.scrivi(memoria));
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    EXPECT_EQ(esito.dati, QByteArray::number(int(RegistroTemporanei::Esito::Rifiutato)) + " 1");

    QFile aggiunte(memoria);
    ASSERT_TRUE(aggiunte.open(QIODevice::Append));
    aggiunte.write("riga di un altro programma\n/dati/x 1 2 3\n");
    aggiunte.close();
    std::optional<RegistroTemporanei> letto = RegistroTemporanei::leggi(memoria);
    ASSERT_TRUE(letto);
    EXPECT_TRUE(letto->contiene(file));
    EXPECT_TRUE(letto->contiene(strano));
    // Gone since: the record forgets them, and is no more.
    for (const QString &f : {file, strano})
        EXPECT_EQ(letto->rimuovi(f), RegistroTemporanei::Esito::Estraneo);
    EXPECT_TRUE(letto->vuoto());
    EXPECT_TRUE(letto->scrivi(memoria));
    EXPECT_FALSE(QFileInfo::exists(memoria));
    EXPECT_EQ(RegistroTemporanei::leggi(memoria)->vuoto(), true);
}

// A temporary file of the run's that a save rewrites stays the run's: the new file that takes its name
// goes when the run removes it; one another program puts there instead stays.
TEST(RegistroTemporanei, ASaveOverTheRunsFileKeepsItTheRuns)
{
    for (const bool altrui : {false, true}) {
        SCOPED_TRACE(altrui ? "another program's file in its place" : "the run's save");
        QTemporaryDir cartella;
        const QString percorso = mkzFileTemporaneoNomeIn(cartella.path());
        FileSalvato file(percorso);
        ASSERT_TRUE(file.open());
        file.write(QByteArray(5000, 'c'));
        ASSERT_TRUE(file.conferma()) << file.motivo().toStdString();
        if (altrui) {
            scrivi(percorso + QStringLiteral(".suo"), QByteArray(5000, 'c'));
            ASSERT_TRUE(QFile::remove(percorso));
            ASSERT_TRUE(QFile::rename(percorso + QStringLiteral(".suo"), percorso));
        }
        rimuoviTemporaneo(percorso);
        EXPECT_EQ(QFileInfo::exists(percorso), altrui);
    }
}
