#pragma once

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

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
