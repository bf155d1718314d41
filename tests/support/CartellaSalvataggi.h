#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// What the tests of the save paths look at in a folder.

inline void scriviFileSalvataggio(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(contenuto), contenuto.size());
}

// The file's bytes; "<nessun file>" when there is none to read.
inline QByteArray contenutoFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessun file>");
}

// Everything in the folder, hidden files included: a file a save left behind shows here.
inline QStringList vociCartella(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
}

// The owner's, the group's and the others' permissions, as the system keeps them.
inline constexpr QFileDevice::Permissions permessiPropri = QFileDevice::Permissions::fromInt(0x7077);
