#pragma once

#include "IndirizzoSistemaStampa.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Where this process (and the children it starts) looks for its printing system, for the object's
// life: something that takes every connection and never answers, as a scheduler that hangs or a
// print server that stopped answering does. On a local socket, or on a port of the loopback.
class SistemaStampaMuto
{
public:
    enum class Dove { Presa, Porta };

    explicit SistemaStampaMuto(Dove dove = Dove::Presa);
    ~SistemaStampaMuto();
    SistemaStampaMuto(const SistemaStampaMuto &) = delete;
    SistemaStampaMuto &operator=(const SistemaStampaMuto &) = delete;

    // False where it could not listen, motivo() saying why.
    bool inAscolto() const { return m_presa >= 0; }
    QString motivo() const { return m_motivo; }
    // The address as the process is told it (CUPS_SERVER).
    QByteArray indirizzo() const { return m_percorso; }

private:
    bool ascoltaSuPresa();
    bool ascoltaSuPorta();

    QTemporaryDir m_cartella;
    int m_presa = -1;
    QByteArray m_percorso;
    QString m_motivo;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};
