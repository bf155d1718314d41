/*
 * Builds small draw archives in a temporary folder so that tests can run the archive code on real
 * files. Records made by estrazione are joined into bytes by codifica and written as
 * Estrazioni.dat by the fixture. SetUp points the global archive path at that folder before each
 * test, so a test has only to write its files before it calls the code under test.
 */
#pragma once

#include "archive/RecordEstrazione.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// A draw of the given date with the given entries (numbers first, the Numerone last).
inline RecordEstrazione estrazione(int32_t numero, int giorno, int mese, int anno,
                                   std::initializer_list<int> numeri, int numerone = 0)
{
    RecordEstrazione r;
    r.Numero = numero;
    r.Giorno = uint8_t(giorno);
    r.Mese = uint8_t(mese);
    r.Anno = int16_t(anno);
    r.Ora = 12;
    // Filling starts at index 1, so the first number lands in Numeri[1]; slots beyond the list
    // keep the record's initial value.
    int i = 1;
    for (int n : numeri)
        r.Numeri[std::size_t(i++)] = uint8_t(n);
    r.Numeri[RecordEstrazione::Numerone] = uint8_t(numerone);
    return r;
}

inline QByteArray codifica(const std::vector<RecordEstrazione> &estrazioni)
{
    QByteArray b;
    for (const RecordEstrazione &r : estrazioni)
        b += r.codifica();
    return b;
}

// An archive folder of its own, with a scripted prompter.
class CartellaArchivio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gArchivioPath = dir.path() + QLatin1Char('/');
        gArchivioPresente = true;
        gArchivioCreato = false;
    }

    QString percorso(const QString &nome) const { return dir.filePath(nome); }
    QString archivio() const { return percorso(QStringLiteral("Estrazioni.dat")); }

    void scrivi(const QString &nome, const QByteArray &contenuto)
    {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
    }
    void scriviArchivio(const std::vector<RecordEstrazione> &estrazioni)
    {
        scrivi(QStringLiteral("Estrazioni.dat"), codifica(estrazioni));
    }
    QByteArray leggi(const QString &nome) const
    {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    PrompterScriptatoInstallato installato;
    // Refers into installato, so it must stay declared after it: members are built in declaration
    // order.
    PrompterScriptato &prompter = installato.prompter;
};
