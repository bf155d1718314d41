#pragma once

#include "core/ErroreNumerato.h"

// No folder took a temporary file: the description says so whole, as a command that needs the file for
// no work of the user's tells it; motivo() is why alone (each folder named, with its reason), for a
// refusal that names the system or the work the file was for.
class ErroreFileTemporaneo : public ErroreNumerato
{
public:
    ErroreFileTemporaneo(int numero, const QString &sorgente, const QString &messaggio, QString motivo)
        : ErroreNumerato(numero, sorgente, messaggio + QStringLiteral("\r\n\r\n") + motivo),
          m_motivo(std::move(motivo))
    {}

    const QString &motivo() const { return m_motivo; }

private:
    QString m_motivo;
};
