#pragma once

#include "core/Prompter.h"
#include "core/forms/PrompterQt.h"

#include <QElapsedTimer>
#include <QList>

#include <chrono>

// The program's own message boxes, each timed as the program comes to tell it: how long a loaded
// machine then takes to make and show the box is its speed, not the printing system's silence.
class PrompterCronometrato final : public Prompter
{
public:
    // Starts the time again and forgets the messages told.
    void azzera()
    {
        m_detti.clear();
        m_tempo.start();
    }
    // When the program came to tell its first message since azzera(), in ms; oltre where it told none.
    qint64 primoDetto(std::chrono::milliseconds oltre) const { return m_detti.value(0, oltre.count()); }

    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                       int predefinito) override
    {
        m_detti.append(m_tempo.elapsed());
        return m_qt.messaggio(testo, pulsanti, icona, titolo, predefinito);
    }
    Risposta messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                               int argomento) override
    {
        m_detti.append(m_tempo.elapsed());
        return m_qt.messaggioConGuida(testo, pulsanti, icona, titolo, argomento);
    }
    QString inputBox(const QString &domanda, const QString &titolo, const QString &predefinito) override
    {
        return m_qt.inputBox(domanda, titolo, predefinito);
    }
    QString apriFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro) override
    {
        return m_qt.apriFile(titolo, percorsoIniziale, filtro);
    }
    QString salvaFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro) override
    {
        return m_qt.salvaFile(titolo, percorsoIniziale, filtro);
    }
    QStringList apriFileMultipli(const QString &titolo, const QString &percorsoIniziale,
                                 const QString &filtro) override
    {
        return m_qt.apriFileMultipli(titolo, percorsoIniziale, filtro);
    }

private:
    PrompterQt m_qt;
    QElapsedTimer m_tempo;
    QList<qint64> m_detti;
};
