#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

// Compares a recorded document with the one checked by eye and kept in percorso;
// CV_AGGIORNA_ATTESI=1 writes it anew after an intended change of layout.
inline void confrontaConAttesa(const QString &ottenuto, const QString &percorso)
{
    if (qEnvironmentVariableIsSet("CV_AGGIORNA_ATTESI")) {
        QDir().mkpath(QFileInfo(percorso).path());
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ottenuto.toUtf8());
    }
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(ottenuto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}
