// The record of the run's temporary files: a file goes only while it is the very file the run made,
// whatever else comes to stand at its name; a file its folder would not let go stays in the record.
#include "core/CartellaDati.h"
#include "core/MotiviSalvataggio.h"
#include "core/RegistroTemporanei.h"
#include "core/SalvaFile.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "support/DiscoFat.h"
#include "support/FileOstili.h"
#include "support/FileSystemRistretto.h"
#include "support/MontaggioFuse.h"
#include "support/ParteMancante.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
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

// The file at percorso made anew with what it holds and its times, as a copy keeping them makes it, and
// as a disk that numbers its files at each mount (FAT) shows it once mounted again: the same owner,
// size and last change, another number.
void copiaConLeSueDate(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    const QByteArray copia = nome + ".copia";
    struct stat info = {};
    ASSERT_EQ(::stat(nome.constData(), &info), 0);
    QFile originale(percorso);
    ASSERT_TRUE(originale.open(QIODevice::ReadOnly));
    scrivi(QFile::decodeName(copia), originale.readAll());
    const struct timespec date[2] = {info.st_atim, info.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, copia.constData(), date, 0), 0);
    ASSERT_EQ(::rename(copia.constData(), nome.constData()), 0);
}

// A file of the run's written whole at percorso, through a save as the program writes its files.
void salvaDellEsecuzione(const QString &percorso, const QByteArray &contenuto)
{
    FileSalvato file(percorso);
    ASSERT_TRUE(file.open());
    file.write(contenuto);
    ASSERT_TRUE(file.conferma()) << file.motivo().toStdString();
}

QByteArray letto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The record this run keeps of its temporary files, as a later start reads it after a kill.
std::optional<RegistroTemporanei> registroSalvato()
{
    return RegistroTemporanei::leggi(cartellaTemporaneaPrivata() + QStringLiteral("/temporanei"));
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
        {"a copy of it, with its times, in its place: on a disk that keeps its files' numbers, another file",
         copiaConLeSueDate, RegistroTemporanei::Esito::Estraneo},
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
    // Here their disk, the child's own, is not mounted: they stay, for once it is.
    for (const QString &f : {file, strano})
        EXPECT_EQ(letto->rimuovi(f), RegistroTemporanei::Esito::Rifiutato);
    EXPECT_FALSE(letto->vuoto());

    // Gone from a disk that is there: the record forgets it, and is no more.
    RegistroTemporanei qui;
    const QString tolto = radice.filePath(QStringLiteral("~4637319037810AA~.tmp"));
    creaRegistrato(qui, tolto, "colonne");
    ASSERT_TRUE(QFile::remove(tolto));
    EXPECT_EQ(qui.rimuovi(tolto), RegistroTemporanei::Esito::Estraneo);
    EXPECT_TRUE(qui.vuoto());
    EXPECT_TRUE(qui.scrivi(memoria));
    EXPECT_FALSE(QFileInfo::exists(memoria));
    EXPECT_EQ(RegistroTemporanei::leggi(memoria)->vuoto(), true);
}

// A temporary file of the run's that a save rewrites stays the run's, also where the document removed
// its file first to write it anew at the same name: the new file that takes its name goes when the run
// removes it; one another program puts there instead stays, removed by the document or at the end.
TEST(RegistroTemporanei, ASaveOverTheRunsFileKeepsItTheRuns)
{
    for (const bool primaRimosso : {false, true})
        for (const bool altrui : {false, true}) {
            SCOPED_TRACE(primaRimosso ? "the document's file removed first" : "the document's file there");
            SCOPED_TRACE(altrui ? "another program's file in its place" : "the run's save");
            QTemporaryDir cartella;
            const QString percorso = mkzFileTemporaneoNomeIn(cartella.path());
            if (primaRimosso) {
                rimuoviTemporaneoTenendoNome(percorso);
                ASSERT_FALSE(QFileInfo::exists(percorso));
            }
            salvaDellEsecuzione(percorso, QByteArray(5000, 'c'));
            if (altrui) {
                scrivi(percorso + QStringLiteral(".suo"), QByteArray(5000, 'c'));
                ASSERT_TRUE(QFile::remove(percorso));
                ASSERT_TRUE(QFile::rename(percorso + QStringLiteral(".suo"), percorso));
            }
            rimuoviTemporaneoTenendoNome(percorso);
            EXPECT_EQ(QFileInfo::exists(percorso), altrui);
            rimuoviTemporaneo(percorso);
            EXPECT_EQ(QFileInfo::exists(percorso), altrui);
        }
}

// What the user or another program puts at the name of one of the run's temporary files is never written
// over by the run: the next work there goes to a new temporary file, and a save, or a file of the run's
// moved there, leaves it as it is, also one put there while the save was writing. The run's own file, or
// nothing at a name it keeps, takes the run's writes as before.
TEST(RegistroTemporanei, WhatOthersPutAtOneOfTheRunsNamesTakesNoMoreWritesOfTheRun)
{
    const auto altroProgramma = [](const QString &p) {
        scrivi(p + QStringLiteral(".suo"), "dell'utente");
        ASSERT_EQ(::rename(QFile::encodeName(p + QStringLiteral(".suo")).constData(),
                           QFile::encodeName(p).constData()),
                  0);
    };
    const struct
    {
        const char *caso;
        std::function<void(const QString &)> prima;
        bool occupato;
        // Put there once the save is writing.
        std::function<void(const QString &)> durante = {};
    } casi[] = {
        {"the run's file as the run left it", [](const QString &) {}, false},
        {"nothing at a name the run keeps", rimuoviTemporaneoTenendoNome, false},
        {"the user's file made at a name the run keeps",
         [](const QString &p) {
             rimuoviTemporaneoTenendoNome(p);
             scrivi(p, "dell'utente");
         },
         true},
        {"another program's file moved in", altroProgramma, true},
        {"the run's file written over by another program", [](const QString &p) { scrivi(p, "dell'utente"); },
         true},
        {"a folder", [](const QString &p) { ASSERT_TRUE(QFile::remove(p) && QDir().mkpath(p)); }, true},
        {"another program's file moved in while the save writes", [](const QString &) {}, true,
         altroProgramma},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir cartella;
        const QString percorso = mkzFileTemporaneoNomeIn(cartella.path());
        salvaDellEsecuzione(percorso, "colonne");
        c.prima(percorso);
        const QFileInfo prima(percorso);
        const QByteArray contenuto = letto(percorso);
        if (!c.durante) {
            EXPECT_EQ(temporaneoOccupato(percorso), c.occupato);
            const QString scrivibile = mkzFileTemporaneoScrivibile(percorso);
            EXPECT_EQ(scrivibile == percorso, !c.occupato) << scrivibile.toStdString();
            if (scrivibile != percorso)
                rimuoviTemporaneo(scrivibile);
            const QString accorpate = mkzFileTemporaneoNomeIn(cartella.path());
            salvaDellEsecuzione(accorpate, "accorpate");
            EXPECT_EQ(spostaTemporaneo(accorpate, percorso), !c.occupato);
            if (c.occupato)
                rimuoviTemporaneo(accorpate);
        }
        FileSalvato file(percorso);
        const bool aperto = file.open() && file.write("nuove colonne") == 13;
        if (c.durante)
            c.durante(percorso);
        EXPECT_EQ(aperto && file.conferma(), !c.occupato) << file.motivo().toStdString();
        if (!c.occupato) {
            EXPECT_EQ(letto(percorso), "nuove colonne");
            continue;
        }
        // A folder is no file for any save to replace.
        if (prima.isDir()) {
            EXPECT_TRUE(QFileInfo(percorso).isDir());
        } else {
            EXPECT_EQ(file.motivo(), motivoTemporaneoOccupato());
            EXPECT_EQ(letto(percorso), c.durante ? QByteArray("dell'utente") : contenuto);
        }
        rimuoviTemporaneo(percorso);
        EXPECT_TRUE(QFileInfo::exists(percorso));
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(percorso).fileName()});
    }
}

// A temporary file of the run's put in the place of another of its files (the merged columns in the
// system's) takes the other's name in the record as it takes it on the disk: the record a killed run
// leaves names the file now there, and no longer the name it left. Where what is to move is not the
// file the run made, or the place cannot take it, nothing moves and both stay the run's as they were.
TEST(RegistroTemporanei, AFileOfTheRunsMovedToAnotherOfItsNamesIsFollowedByTheRecord)
{
    const struct
    {
        const char *caso;
        std::function<void(const QString &da, const QString &a)> prima;
        bool spostato;
        bool altrui; // what is to move is another program's file
    } casi[] = {
        {"the run's file", [](const QString &, const QString &) {}, true, false},
        {"another program's file in the place of the one to move",
         [](const QString &da, const QString &) {
             scrivi(da + QStringLiteral(".suo"), "accorpate");
             ASSERT_EQ(::rename(QFile::encodeName(da + QStringLiteral(".suo")).constData(),
                                QFile::encodeName(da).constData()),
                       0);
         },
         false, true},
        {"a folder with a file in it at the place",
         [](const QString &, const QString &a) {
             ASSERT_TRUE(QFile::remove(a));
             ASSERT_TRUE(QDir().mkpath(a));
             scrivi(a + QStringLiteral("/dentro"), "x");
         },
         false, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir cartella;
        const QString a = mkzFileTemporaneoNomeIn(cartella.path());
        const QString da = mkzFileTemporaneoNomeIn(cartella.path());
        salvaDellEsecuzione(a, "colonne");
        salvaDellEsecuzione(da, "accorpate");
        c.prima(da, a);
        const QByteArray inDa = letto(da);
        const QByteArray inA = letto(a);

        EXPECT_EQ(spostaTemporaneo(da, a), c.spostato);
        const std::optional<RegistroTemporanei> salvato = registroSalvato();
        ASSERT_TRUE(salvato);
        if (c.spostato) {
            EXPECT_FALSE(QFileInfo::exists(da));
            EXPECT_EQ(letto(a), "accorpate");
            EXPECT_FALSE(salvato->contiene(da));
            // What a later start does with the record of a run killed now.
            RegistroTemporanei dopo = *salvato;
            EXPECT_EQ(dopo.rimuovi(a), RegistroTemporanei::Esito::Rimosso);
            continue;
        }
        EXPECT_EQ(letto(da), inDa);
        EXPECT_EQ(letto(a), inA);
        rimuoviTemporaneo(da);
        EXPECT_EQ(QFileInfo::exists(da), c.altrui);
    }
}

// A temporary file on a disk unmounted during the run (the run found the bare folder beneath) stays
// in the record, the record as a later start reads it included, and goes once the disk is mounted
// again: as it was, or with new numbers for its files, as a FAT disk numbers them at each mount, by
// its owner, size and last change there. A file of the same name changed meanwhile stays. The disk is
// a folder of the test's shown through FUSE (bindfs), whose file systems may number their files anew.
TEST(RegistroTemporanei, AFileOnADiskUnmountedDuringTheRunGoesOnceTheDiskIsMountedAgain)
{
    const struct
    {
        const char *caso;
        std::function<void(const QString &)> smontato;
        bool rimosso;
    } casi[] = {
        {"mounted again as it was", [](const QString &) {}, true},
        {"mounted again with new file numbers", copiaConLeSueDate, true},
        {"its file changed while it was unmounted",
         [](const QString &p) { scrivi(p, "colonne dell'utente"); }, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir radice;
        const QString origine = radice.filePath(QStringLiteral("disco"));
        const QString punto = radice.filePath(QStringLiteral("dati"));
        ASSERT_TRUE(QDir().mkpath(origine));
        ASSERT_TRUE(QDir().mkpath(punto));
        std::optional<MontaggioFuse> disco;
        disco.emplace(origine, punto);
        if (!disco->motivo().isEmpty())
            SALTA_SENZA_PARTE("FUSE mount (bindfs)") << disco->motivo().toStdString();
        const QString nome = QStringLiteral("~4637319037809AH~.tmp");
        RegistroTemporanei registro;
        creaRegistrato(registro, punto + u'/' + nome, "colonne");

        disco.reset();
        EXPECT_EQ(registro.rimuovi(punto + u'/' + nome), RegistroTemporanei::Esito::Rifiutato);
        EXPECT_TRUE(registro.contiene(punto + u'/' + nome));
        const QString memoria = radice.filePath(QStringLiteral("temporanei"));
        ASSERT_TRUE(registro.scrivi(memoria));
        std::optional<RegistroTemporanei> letto = RegistroTemporanei::leggi(memoria);
        ASSERT_TRUE(letto);
        c.smontato(origine + u'/' + nome);

        disco.emplace(origine, punto);
        ASSERT_EQ(disco->motivo(), QString());
        EXPECT_EQ(letto->rimuovi(punto + u'/' + nome) == RegistroTemporanei::Esito::Rimosso, c.rimosso);
        EXPECT_EQ(QFileInfo::exists(origine + u'/' + nome), !c.rimosso);
    }
}

namespace {

// The run's temporary file on a real FAT disk that goes away during the run and comes back: once the
// disk is mounted again, with new numbers for its files, the file goes as the run's; a file changed at
// its name meanwhile stays. Another file of the disk, made after it, is looked at first once it is back,
// so that the file's number is surely another.
void fileSuDiscoFatRimontato(DiscoFat::Via via)
{
    const struct
    {
        const char *caso;
        bool cambiato;
    } casi[] = {{"mounted again as it was", false}, {"its file changed while it was away", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir radice;
        const QString punto = radice.filePath(QStringLiteral("dati"));
        ASSERT_TRUE(QDir().mkpath(punto));
        DiscoFat disco(radice.path(), punto, via);
        if (!disco.monta()) {
            if (disco.mancaParteInstallata())
                SALTA_SENZA_PARTE("FAT disk") << disco.motivo().toStdString();
            GTEST_SKIP() << "no FAT disk: " << disco.motivo().toStdString();
        }
        const QString file = punto + QStringLiteral("/~4637319037809AH~.tmp");
        const QString altro = punto + QStringLiteral("/ALTRO.TXT");
        RegistroTemporanei registro;
        creaRegistrato(registro, file, "colonne");
        scrivi(altro, "altro");
        const std::optional<IdentitaFile> prima = identitaDi(file);
        ASSERT_TRUE(prima);
        const QString memoria = radice.filePath(QStringLiteral("temporanei"));
        ASSERT_TRUE(registro.scrivi(memoria));
        std::optional<RegistroTemporanei> letto = RegistroTemporanei::leggi(memoria);
        ASSERT_TRUE(letto);
        ASSERT_TRUE(disco.smonta());

        if (c.cambiato) {
            ASSERT_TRUE(disco.monta()) << disco.motivo().toStdString();
            scrivi(file, "colonne dell'utente");
            ASSERT_TRUE(disco.smonta());
        }
        ASSERT_TRUE(disco.monta()) << disco.motivo().toStdString();
        ASSERT_TRUE(identitaDi(altro));
        const std::optional<IdentitaFile> dopo = identitaDi(file);
        ASSERT_TRUE(dopo);
        ASSERT_NE(dopo->inode, prima->inode) << "the disk kept its file's number: the test shows nothing";
        EXPECT_EQ(letto->rimuovi(file) == RegistroTemporanei::Esito::Rimosso, !c.cambiato);
        EXPECT_EQ(QFileInfo::exists(file), c.cambiato);
        EXPECT_TRUE(QFileInfo::exists(altro));
    }
}

} // namespace

// A FAT disk mounted by the kernel's own FAT file system, as a memory card or a disk formatted for
// another system is: a machine whose kernel has none skips it.
TEST(RegistroTemporanei, AFileOnAFatDiskMountedAgainIsKnownAsTheRunsByTheKernelsFat)
{
    fileSuDiscoFatRimontato(DiscoFat::Via::Kernel);
}

// The same disk through FUSE, as a machine whose kernel has no FAT reads one.
TEST(RegistroTemporanei, AFileOnAFatDiskMountedAgainIsKnownAsTheRunsThroughFuse)
{
    fileSuDiscoFatRimontato(DiscoFat::Via::Fuse);
}
