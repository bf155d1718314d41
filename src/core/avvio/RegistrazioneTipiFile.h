#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Registers the program's document types for the current user, the freedesktop way: a
// shared-mime-info package, a desktop entry that opens them, and the two icons. Runs at every
// start; files already up to date are not rewritten and the desktop's caches are refreshed
// only when something changed. Every failure is ignored: the program runs without it.
class RegistrazioneTipiFile
{
public:
    // Runs a desktop tool (its name and fixed arguments); the program's own choice of tools
    // only, never anything taken from outside.
    using Esecutore = std::function<void(const QString &programma, const QStringList &argomenti)>;

    // cartellaDatiUtente is the user's data home (XDG_DATA_HOME, normally ~/.local/share).
    RegistrazioneTipiFile(QString cartellaDatiUtente, QString percorsoProgramma, QByteArray iconaProgramma,
                          QByteArray iconaDocumento);

    void setEsecutore(Esecutore e) { m_esegui = std::move(e); }

    // True when some file was written.
    bool registra();

    // The folder of the user's data home that QStandardPaths knows.
    static QString cartellaDatiUtentePredefinita();
    // Starts a desktop tool detached when it is installed.
    static void eseguiSeInstallato(const QString &programma, const QStringList &argomenti);

private:
    bool scriviSeDiverso(const QString &percorso, const QByteArray &contenuto);

    QString m_base;
    QString m_programma;
    QByteArray m_iconaProgramma;
    QByteArray m_iconaDocumento;
    Esecutore m_esegui;
};
