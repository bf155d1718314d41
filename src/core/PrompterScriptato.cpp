/*
 * Records each question through registra, then answers it from the front of the queue for its
 * kind, or with a cautious default when that queue is empty. apriFile and salvaFile share one
 * queue, so their paths must be scripted in the order the flow asks for them; messages with and
 * without a guide share another.
 */
#include "core/PrompterScriptato.h"

#include <utility>

QStringList PrompterScriptato::testiMessaggi() const
{
    QStringList testi;
    for (const Domanda &d : m_domande)
        if (d.tipo == Domanda::Messaggio)
            testi.append(d.testo);
    return testi;
}

void PrompterScriptato::azzera()
{
    // The action set by allaDomanda is kept: only answers and recorded questions go.
    m_messaggi.clear();
    m_testi.clear();
    m_password.clear();
    m_file.clear();
    m_fileMultipli.clear();
    m_domande.clear();
}

Prompter::Risposta PrompterScriptato::messaggio(const QString &testo, Pulsanti pulsanti, Icona icona,
                                                const QString &titolo, int)
{
    return messaggioConGuida(testo, pulsanti, icona, titolo, 0);
}

Prompter::Risposta PrompterScriptato::messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona,
                                                        const QString &titolo, int argomento)
{
    // Recorded before the queue is looked at, so the action registra runs can still script the
    // answer to this very question.
    registra({Domanda::Messaggio, testo, titolo, int(pulsanti), int(icona), QString(), argomento});
    if (!m_messaggi.isEmpty())
        return m_messaggi.takeFirst();
    switch (pulsanti) {
    case SoloOk: return Ok;
    case SiNo: return No;
    case InterrompiRiprovaIgnora: return Interrompi;
    default: return Annulla;
    }
}

QString PrompterScriptato::inputBox(const QString &domanda, const QString &titolo, const QString &)
{
    registra({Domanda::InputBox, domanda, titolo});
    return m_testi.isEmpty() ? QString() : m_testi.takeFirst();
}

std::optional<QString> PrompterScriptato::password(const QString &domanda, const QString &titolo)
{
    registra({Domanda::Password, domanda, titolo});
    // A queued nullopt is a scripted cancel and is used up like any other answer.
    return m_password.isEmpty() ? std::nullopt : m_password.takeFirst();
}

QString PrompterScriptato::apriFile(const QString &titolo, const QString &percorsoIniziale,
                                    const QString &filtro)
{
    // The starting path is recorded as testo; the two zeros fill pulsanti and icona, which only
    // messages use.
    registra({Domanda::ApriFile, percorsoIniziale, titolo, 0, 0, filtro});
    return m_file.isEmpty() ? QString() : m_file.takeFirst();
}

QString PrompterScriptato::salvaFile(const QString &titolo, const QString &percorsoIniziale,
                                     const QString &filtro)
{
    registra({Domanda::SalvaFile, percorsoIniziale, titolo, 0, 0, filtro});
    return m_file.isEmpty() ? QString() : m_file.takeFirst();
}

QStringList PrompterScriptato::apriFileMultipli(const QString &titolo, const QString &percorsoIniziale,
                                                const QString &filtro)
{
    registra({Domanda::ApriFileMultipli, percorsoIniziale, titolo, 0, 0, filtro});
    return m_fileMultipli.isEmpty() ? QStringList() : m_fileMultipli.takeFirst();
}

void PrompterScriptato::registra(Domanda domanda)
{
    // The action gets a reference into m_domande, good only until the list changes: a question
    // asked from within it appends and may move the elements.
    m_domande.append(std::move(domanda));
    if (m_allaDomanda)
        m_allaDomanda(m_domande.last());
}
