#include "update/ConsegnaSetup.h"

#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "update/clsListaFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The record of the program item, zeroed so that the next check offers it again.
void dimenticaSetup(const QString &percorsoSetup)
{
    clsListaFile(QFileInfo(percorsoSetup).absolutePath()).ScriviNuovi(gUpdateFileID[1], QDateTime());
}

} // namespace

QString voceDimensioneSetup()
{
    return QStringLiteral("UpdateSetupDimensione");
}

ConsegnaSetup::ConsegnaSetup(QString percorsoSetup, int64_t dimensioneAnnunciata, Porte porte)
    : m_setup(std::move(percorsoSetup)), m_dimensione(dimensioneAnnunciata), m_porte(std::move(porte))
{}

QString ConsegnaSetup::nomeEsecuzione(const QString &percorsoSetup)
{
    const QFileInfo setup(percorsoSetup);
    const QString suffisso = setup.suffix();
    return QDir(setup.path())
        .filePath(setup.completeBaseName() + QLatin1Char('0') +
                  (suffisso.isEmpty() ? QString() : QLatin1Char('.') + suffisso));
}

QString ConsegnaSetup::testoIstruzioni(const QString &percorsoEsecuzione)
{
    return QStringLiteral("Il file di aggiornamento \"") + QFileInfo(percorsoEsecuzione).fileName() +
           QStringLiteral("\" si trova nella cartella che è stata aperta:\n") +
           QDir::toNativeSeparators(QFileInfo(percorsoEsecuzione).absolutePath()) +
           QStringLiteral("\n\nPer installare la nuova versione chiudere il programma ed eseguire il file "
                          "di aggiornamento.");
}

QString ConsegnaSetup::testoSetupDanneggiato()
{
    return QStringLiteral("Il file di aggiornamento del programma è incompleto e non è stato installato.\n"
                          "Sarà scaricato di nuovo al prossimo controllo degli aggiornamenti.");
}

void ConsegnaSetup::offri()
{
    const QString esecuzione = nomeEsecuzione(m_setup);
    if (!QFileInfo::exists(m_setup) || !m_porte.chiedi()) {
        QFile::remove(esecuzione);
        return;
    }
    QFile::remove(esecuzione);
    QFile::rename(m_setup, esecuzione);
    const QFileInfo setup(esecuzione);
    if (!setup.isFile() || setup.size() != m_dimensione) {
        QFile::remove(esecuzione);
        QFile::remove(m_setup);
        dimenticaSetup(m_setup);
        Prompter::get().messaggio(testoSetupDanneggiato(), Prompter::SoloOk, Prompter::Critico,
                                  nomeProdotto());
        return;
    }
    // Whatever the user does next, an account the start-up check has just changed is kept.
    SalvaImpostazioni();
    if (!m_porte.apriCartella(setup.absolutePath())) {
        Prompter::get().messaggio(QStringLiteral("Errore!\r\nImpossibile eseguire il file di aggiornamento."),
                                  Prompter::SoloOk, Prompter::Critico, nomeProdotto());
        return;
    }
    Prompter::get().messaggio(testoIstruzioni(esecuzione), Prompter::SoloOk, Prompter::Informazione,
                              nomeProdotto());
}
