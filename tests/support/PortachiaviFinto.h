#pragma once

#include "core/Portachiavi.h"
#include "support/LimiteAttesa.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <optional>

// A keyring of the test's own: it keeps secrets in memory, gives no secret while it does not answer
// (locked, or its question dismissed), and refuses writes with the reason given while it refuses. It
// answers as the event loop turns, as the desktop's keyring does; while it is held (as one whose
// question waits for the user) it answers nothing until the test releases it, each answer as it stands
// then.
class PortachiaviFinto : public Portachiavi
{
public:
    void leggi(const QString &servizio, const QString &voce, Esito esito) override
    {
        ++letture;
        risposta([this, chiave = servizio + u'/' + voce, esito = std::move(esito)] {
            Risposta r;
            r.riuscita = risponde;
            if (const auto it = segreti.find(chiave); risponde && it != segreti.end())
                r.segreto = it->second;
            esito(r);
        });
    }
    void scrivi(const QString &servizio, const QString &voce, const QString &segreto, Esito esito) override
    {
        ++scritture;
        risposta([this, chiave = servizio + u'/' + voce, segreto, esito = std::move(esito)] {
            Risposta r;
            if (rifiuto) {
                r.motivo = *rifiuto;
            } else {
                r.riuscita = true;
                if (segreto.isEmpty())
                    segreti.erase(chiave);
                else
                    segreti[chiave] = segreto;
            }
            esito(r);
        });
    }

    // Answers every question held, as the event loop turns.
    void rilascia()
    {
        trattenuto = false;
        while (!m_trattenute.empty()) {
            QTimer::singleShot(0, &m_contesto, std::move(m_trattenute.front()));
            m_trattenute.pop_front();
        }
    }
    // The questions asked and not answered yet.
    int inAttesa() const { return m_inAttesa; }
    // Turns the event loop until every question asked has its answer (held ones are not waited for);
    // false where one did not come within the tests' bound.
    bool attendiRisposte() const
    {
        const QDeadlineTimer limite(LimiteAttesa);
        while (m_inAttesa > int(m_trattenute.size()) && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_inAttesa == int(m_trattenute.size());
    }

    std::map<QString, QString> segreti;
    bool risponde = true;
    std::optional<QString> rifiuto;
    bool trattenuto = false;
    int letture = 0;
    int scritture = 0;

private:
    void risposta(std::function<void()> data)
    {
        ++m_inAttesa;
        auto consegna = [this, data = std::move(data)] {
            --m_inAttesa;
            data();
        };
        if (trattenuto)
            m_trattenute.push_back(std::move(consegna));
        else
            QTimer::singleShot(0, &m_contesto, std::move(consegna));
    }

    // Answers still on their way when the keyring goes are dropped with it.
    QObject m_contesto;
    std::deque<std::function<void()>> m_trattenute;
    int m_inAttesa = 0;
};
