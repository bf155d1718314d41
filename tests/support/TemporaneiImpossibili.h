#pragma once

#include "core/CartellaDati.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// While it lives, no temporary file can be made in this process: the data folder and the system's
// temporary location are files, not folders, and the program's private temporary folder is gone.
// The variables and the folder come back when it goes.
class TemporaneiImpossibili
{
public:
    TemporaneiImpossibili()
        : m_dati(qgetenv("CORVALINDO_HOME")), m_sistema(qgetenv("TMPDIR")),
          m_datiFile(m_radice.filePath(QStringLiteral("dati"))),
          m_sistemaFile(m_radice.filePath(QStringLiteral("tmp")))
    {
        for (const QString &file : {m_datiFile, m_sistemaFile}) {
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        }
        QDir(cartellaTemporaneaPrivata()).removeRecursively();
        qputenv("CORVALINDO_HOME", QFile::encodeName(m_datiFile));
        qputenv("TMPDIR", QFile::encodeName(m_sistemaFile));
    }
    ~TemporaneiImpossibili()
    {
        qputenv("CORVALINDO_HOME", m_dati);
        if (m_sistema.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_sistema);
    }
    TemporaneiImpossibili(const TemporaneiImpossibili &) = delete;
    TemporaneiImpossibili &operator=(const TemporaneiImpossibili &) = delete;

    // Why no temporary file can be made: each folder, and that it is a file.
    QString motivo() const
    {
        const QString sistema = QFileInfo(m_sistemaFile).canonicalFilePath();
        return QStringLiteral("Cartella dei dati <") + m_datiFile + QStringLiteral(">: <") + m_datiFile +
               QStringLiteral("> non è una cartella.\r\n\r\nCartella temporanea <") + sistema +
               QStringLiteral(">: <") + sistema + QStringLiteral("> non è una cartella.");
    }
    // What the user reads of it where the file was for no work of the user's.
    QString messaggio() const
    {
        return QStringLiteral("Impossibile creare un file temporaneo.\r\n\r\n") + motivo();
    }

private:
    QTemporaryDir m_radice;
    QByteArray m_dati;
    QByteArray m_sistema;
    QString m_datiFile;
    QString m_sistemaFile;
};
