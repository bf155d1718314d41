#include "update/ConsegnaSetup.h"

#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/RegistroTemporanei.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniRegistro.h"
#include "update/clsListaFile.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <optional>

namespace {

// The record of the program item, zeroed so that the next check offers it again.
void dimenticaSetup(const QString &percorsoSetup)
{
    clsListaFile(QFileInfo(percorsoSetup).absolutePath()).ScriviNuovi(gUpdateFileID[1], QDateTime());
}

RegistroTemporanei setupConsegnato()
{
    QString testo;
    mkzRegistroLeggiStringa(gChiaveRegistro, voceSetupConsegnato(), testo, QString());
    return RegistroTemporanei::daTesto(testo.toUtf8());
}

void ricordaSetupConsegnato(const RegistroTemporanei &consegnato)
{
    mkzRegistroScriviStringa(gChiaveRegistro, voceSetupConsegnato(),
                             consegnato.vuoto() ? QString() : QString::fromUtf8(consegnato.testo()));
}

// The setup an earlier start handed over goes while it is still that file; a file put at its name
// since, or one no start of this release handed over, stays.
void rimuoviSetupConsegnato()
{
    RegistroTemporanei consegnato = setupConsegnato();
    consegnato.rimuoviTutti();
    ricordaSetupConsegnato(consegnato);
}

// A file the program did not hand over at the run name is replaced only where the user says so.
bool nomeEsecuzioneLibero(const QString &esecuzione)
{
    return mkzConfermaSovrascrittura(esecuzione) == 1;
}

} // namespace

QString voceDimensioneSetup()
{
    return QStringLiteral("UpdateSetupDimensione");
}

QString voceSetupConsegnato()
{
    return QStringLiteral("UpdateSetupConsegnato");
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
        rimuoviSetupConsegnato();
        return;
    }
    rimuoviSetupConsegnato();
    if (!nomeEsecuzioneLibero(esecuzione))
        return;
    // The setup as it is offered: the file checked is the one handed over, or the one that goes.
    const std::optional<IdentitaFile> offerto = identitaDi(m_setup);
    std::error_code errore;
    if (offerto && offerto->dimensione == m_dimensione)
        std::filesystem::rename(std::filesystem::path(m_setup.toStdU16String()),
                                std::filesystem::path(esecuzione.toStdU16String()), errore);
    if (!offerto || offerto->dimensione != m_dimensione || errore) {
        RegistroTemporanei scaricato;
        if (offerto)
            scaricato.aggiungi(m_setup, *offerto);
        scaricato.rimuovi(m_setup);
        dimenticaSetup(m_setup);
        Prompter::get().messaggio(testoSetupDanneggiato(), Prompter::SoloOk, Prompter::Critico,
                                  nomeProdotto());
        return;
    }
    RegistroTemporanei consegnato;
    consegnato.aggiungi(esecuzione, *offerto);
    ricordaSetupConsegnato(consegnato);
    // Whatever the user does next, an account the start-up check has just changed is kept.
    SalvaImpostazioni();
    if (!m_porte.apriCartella(QFileInfo(esecuzione).absolutePath())) {
        Prompter::get().messaggio(QStringLiteral("Errore!\r\nImpossibile eseguire il file di aggiornamento."),
                                  Prompter::SoloOk, Prompter::Critico, nomeProdotto());
        return;
    }
    Prompter::get().messaggio(testoIstruzioni(esecuzione), Prompter::SoloOk, Prompter::Informazione,
                              nomeProdotto());
}
