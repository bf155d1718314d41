#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

// The environment of the real executable started by a test: a data folder, settings and desktop
// folders of its own under radice, offscreen, closing by itself once its start-up has ended.
inline QProcessEnvironment ambienteProva(const QTemporaryDir &radice)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("CORVALINDO_HOME", radice.filePath("dati"));
    ambiente.insert("XDG_CONFIG_HOME", radice.filePath("config"));
    ambiente.insert("XDG_DATA_HOME", radice.filePath("desktop"));
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("CORVALINDO_CHIUDI_DOPO_AVVIO", "1");
    return ambiente;
}
