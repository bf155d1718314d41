/*
 * Feeds damaged column, archive and history files to the checks, to show that each gives a
 * consistent result or reports a failure. Each test builds good files in a temporary folder and
 * reads their bytes, then varianti makes cut and altered copies of them. The copies are written
 * over the original one at a time, and the check runs after each write.
 */
#include "ProvaSpoglio.h"
#include "support/StoricoProva.h"

#include "archive/RecordEstrazione.h"
#include "checking/ControlloStorico.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/NavigazioneArchivio.h"
#include "checking/SpoglioColonne.h"
#include "checking/SpoglioGlobale.h"
#include "checking/TestiSpoglio.h"
#include "core/Avanzamento.h"
#include "core/Globali.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    // A file that cannot be opened reads as empty. varianti must not be given such an original,
    // because it picks a position with a remainder by the size.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // Opening for writing truncates, so nothing of a longer variant remains under a shorter one. A
    // failed ASSERT leaves only this function; the caller goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

// Every truncation of the file's bytes, then random changes of a few bytes each.
std::vector<QByteArray> varianti(const QByteArray &originale, std::mt19937 &g)
{
    std::vector<QByteArray> v;
    for (qsizetype n = 0; n < originale.size(); ++n)
        v.push_back(originale.left(n));
    // Adds 300 copies with 1 to 4 writes each. Two writes may hit the same place or repeat the old
    // value, so a copy can equal the original, and the tests must accept success as well as
    // failure. About one in five also gets an extra byte, so that sizes past the original are
    // tried too.
    for (int i = 0; i < 300; ++i) {
        QByteArray b = originale;
        const int cambi = 1 + int(g() % 4);
        for (int c = 0; c < cambi; ++c)
            b[qsizetype(g() % uint32_t(b.size()))] = char(g() % 256);
        if (g() % 5 == 0)
            b.append(char(g() % 256));
        v.push_back(b);
    }
    return v;
}

// The files of the folder with their sizes: the checks must leave them as they were.
QStringList contenuto(const QString &cartella)
{
    QStringList l;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        l.append(it.fileName() + QLatin1Char(':') + QString::number(it.fileInfo().size()));
    }
    // The iterator promises no order, so the list is sorted to make two snapshots comparable.
    l.sort();
    return l;
}

double somma(const TabellaPunti &t)
{
    // The 0.0 makes the running sum a double; an int start would keep it an int.
    return std::accumulate(t.begin(), t.end(), 0.0);
}

class FileDanneggiati : public testing::Test
{
protected:
    FileDanneggiati() { gArchivioPath = dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
    // The fixed seed gives the same variants on each run, so a failure can be reproduced.
    std::mt19937 g{20};
};

} // namespace

TEST_F(FileDanneggiati, EveryCheckOfADamagedColumnFileGivesAMessageOrAResult)
{
    const QString percorso = dir.filePath(QStringLiteral("prova.Cvc"));
    scriviColonneProva(percorso,
                       {primiNumeri(10), primiNumeri(12), colonnaDi({2, 4, 6, 8, 10, 12, 14, 16, 18, 20})},
                       {2, 1, 7});
    const QByteArray originale = leggi(percorso);
    ASSERT_TRUE(scriviStoricoProva(dir.path(), {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 7, {1, 2, 3, 4, 5, 6, 7}},
                                                {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0, {}}}));
    QStringList typed;
    for (int n = 1; n <= 10; ++n)
        typed.append(QString::number(n));
    typed.append(QStringLiteral("7"));
    const EstrazioneLetta estrazione = LeggiEstrazioneDigitata(typed);
    // Taken while the good file is in place, since the variants change its size. For the same
    // reason the original is written back before the second snapshot.
    const QStringList prima = contenuto(dir.path());
    AvanzamentoMuto muto;
    for (const QByteArray &b : varianti(originale, g)) {
        scrivi(percorso, b);
        const RisultatoSpoglio r = EseguiSpoglio(percorso, estrazione, ParametriSpoglio{1.0, 1});
        // A result must add up: each column read falls under one score in Colonnari, so their sum
        // equals colonne however many columns the damage left.
        if (r.errore.isEmpty()) {
            EXPECT_TRUE(r.concluso);
            EXPECT_DOUBLE_EQ(somma(r.Colonnari), r.colonne);
            EXPECT_GE(r.vincite, 0);
        } else {
            EXPECT_EQ(r.errore, QStringLiteral("Errore!")) << b.size();
        }
        // The check over a list of files must not fail as a whole because one of them is damaged,
        // so errore stays empty here even for a file that EseguiSpoglio refuses.
        const RisultatoSpoglioGlobale globale =
            EseguiSpoglioGlobale({percorso}, estrazione, ParametriSpoglio{1.0, 1});
        EXPECT_TRUE(globale.errore.isEmpty()) << globale.errore.toStdString();
        EXPECT_EQ(globale.righe.size(), globale.SistemiVincenti.size());

        ControlloStorico storico(percorso);
        // The history stays good in this test, so a check that accepts the columns must go through
        // both of its draws.
        if (storico.esegui(muto))
            EXPECT_EQ(storico.risultato().analizzati, 2);
        else
            EXPECT_EQ(storico.errore(), QStringLiteral("File colonne non valido!")) << b.size();
    }
    scrivi(percorso, originale);
    EXPECT_EQ(contenuto(dir.path()), prima);
}

TEST_F(FileDanneggiati, ADamagedArchiveGivesDrawsOrOnlyTheTypedTab)
{
    const QString percorso = dir.filePath(QStringLiteral("Estrazioni.dat"));
    QByteArray originale;
    for (int n = 1; n <= 3; ++n) {
        RecordEstrazione r;
        r.Numero = n;
        r.Giorno = 5;
        r.Mese = 6;
        r.Anno = 2021;
        for (int i = 1; i <= 11; ++i)
            r.Numeri[std::size_t(i)] = uint8_t(i + n);
        r.Vincita9 = 10;
        originale += r.codifica();
    }
    const QString colonne =
        scriviColonneProva(dir.filePath(QStringLiteral("c.Cvc")), {primiNumeri(10)}, {1, 0, 12});
    for (const QByteArray &b : varianti(originale, g)) {
        scrivi(percorso, b);
        NavigazioneArchivio a(percorso);
        if (!a.CaricaUltimaEstrazione()) {
            // Loading may fail only when not even one record is whole; changed bytes alone are no
            // reason to refuse the archive.
            EXPECT_LT(b.size(), RecordEstrazione::Lunghezza);
            continue;
        }
        // Integer division drops a record cut short: three records less one byte count as 2.
        EXPECT_EQ(a.NumeroEstrazioni(), b.size() / RecordEstrazione::Lunghezza);
        for (const auto freccia : {NavigazioneArchivio::IndietroVeloce, NavigazioneArchivio::Avanti})
            EXPECT_TRUE(a.sposta(freccia));
        // The texts are not compared: the call only has to get through dates and numbers that the
        // changes may have made impossible.
        DescriviEstrazione(a.Estrazione());
        const RisultatoSpoglio r =
            EseguiSpoglio(colonne, {EstrazioneDaArchivio(a.Estrazione()), {}}, ParametriSpoglio{1.0, 1});
        EXPECT_TRUE(r.errore.isEmpty());
        EXPECT_LE(Punti(r.estratti, mascheraNumeri), 10);
    }
}

TEST_F(FileDanneggiati, ADamagedHistoryGivesItsMessageOrTheTallies)
{
    ASSERT_TRUE(
        scriviStoricoProva(dir.path(), {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 7, {1, 2, 3, 4, 5, 6, 7}},
                                        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, 3, {9, 8, 7, 6, 5, 4, 3}},
                                        {{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 0, {}}}));
    const QString storico = dir.filePath(QStringLiteral("Storico.dat"));
    const QString numeroni = dir.filePath(QStringLiteral("StoricoN.dat"));
    const QByteArray originaleStorico = leggi(storico);
    const QByteArray originaleNumeroni = leggi(numeroni);
    const QString colonne = scriviColonneProva(dir.filePath(QStringLiteral("c.Cvc")),
                                               {primiNumeri(10), primiNumeri(13)}, {2, 1, 7});
    AvanzamentoMuto muto;
    // Writes both files each time, so damage to one meets the good copy of the other and nothing
    // carries over from the variant before.
    const auto prova = [&](const QByteArray &s, const QByteArray &n) {
        scrivi(storico, s);
        scrivi(numeroni, n);
        ControlloStorico controllo(colonne);
        // The prizes are shown as stored, whatever they are.
        if (controllo.esegui(muto)) {
            // The count follows the size of Storico.dat alone: with a damaged StoricoN.dat the
            // check either covers all three draws or fails with a message.
            EXPECT_EQ(controllo.risultato().analizzati, s.size() / RecordStorico::Lunghezza);
            EXPECT_EQ(controllo.risultato().concluso, true);
        } else {
            EXPECT_FALSE(controllo.errore().isEmpty());
        }
    };
    for (const QByteArray &b : varianti(originaleStorico, g))
        prova(b, originaleNumeroni);
    for (const QByteArray &b : varianti(originaleNumeroni, g))
        prova(originaleStorico, b);
}
