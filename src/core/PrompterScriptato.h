#pragma once

#include "core/Prompter.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// A prompter that answers from a script and records every question, for tests.
// An unscripted question is recorded and answered like the silent fallback (cancel, no, empty).
class PrompterScriptato final : public Prompter
{
public:
    struct Domanda
    {
        enum Tipo { Messaggio, InputBox, ApriFile, SalvaFile, ApriFileMultipli, Password } tipo;
        QString testo;
        QString titolo;
        int pulsanti = 0;
        int icona = 0;
        QString filtro = QString();
        // The manual's topic behind the message's "Guida" button; 0 when it has none.
        int argomentoGuida = 0;
    };

    void rispondiMessaggio(Risposta r) { m_messaggi.append(r); }
    void rispondiTesto(const QString &t) { m_testi.append(t); }
    // A password typed, or none: the question cancelled.
    void rispondiPassword(const std::optional<QString> &p) { m_password.append(p); }
    void rispondiFile(const QString &percorso) { m_file.append(percorso); }
    void rispondiFileMultipli(const QStringList &percorsi) { m_fileMultipli.append(percorsi); }
    // Runs azione on each question as it is asked, once recorded: when the flow came to ask it.
    void allaDomanda(std::function<void(const Domanda &)> azione) { m_allaDomanda = std::move(azione); }

    const QList<Domanda> &domande() const { return m_domande; }
    QStringList testiMessaggi() const;
    // Answers still queued: a test that scripted more than the flow asked can check this.
    int risposteRimaste() const
    {
        return int(m_messaggi.size() + m_testi.size() + m_password.size() + m_file.size() +
                   m_fileMultipli.size());
    }
    void azzera();

    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                       int predefinito = 1) override;
    Risposta messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                               int argomento) override;
    QString inputBox(const QString &domanda, const QString &titolo, const QString &predefinito) override;
    std::optional<QString> password(const QString &domanda, const QString &titolo) override;
    QString apriFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro) override;
    QString salvaFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro) override;
    QStringList apriFileMultipli(const QString &titolo, const QString &percorsoIniziale,
                                 const QString &filtro) override;

private:
    void registra(Domanda domanda);

    QList<Risposta> m_messaggi;
    QStringList m_testi;
    QList<std::optional<QString>> m_password;
    QStringList m_file;
    QList<QStringList> m_fileMultipli;
    QList<Domanda> m_domande;
    std::function<void(const Domanda &)> m_allaDomanda;
};

// Installs a scripted prompter for the lifetime of the object.
class PrompterScriptatoInstallato
{
public:
    PrompterScriptatoInstallato() { Prompter::set(&prompter); }
    ~PrompterScriptatoInstallato() { Prompter::set(nullptr); }
    PrompterScriptatoInstallato(const PrompterScriptatoInstallato &) = delete;
    PrompterScriptatoInstallato &operator=(const PrompterScriptatoInstallato &) = delete;
    PrompterScriptato prompter;
};
