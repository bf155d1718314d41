#pragma once

#include <QString>

#include <exception>

// A failure that a helper reports to its caller with a number, the module it comes from and
// an Italian description the caller may show as it is.
class ErroreNumerato : public std::exception
{
public:
    ErroreNumerato(int numero, QString sorgente, QString descrizione)
        : m_numero(numero), m_sorgente(std::move(sorgente)), m_descrizione(std::move(descrizione)),
          m_what(m_descrizione.toUtf8())
    {}

    int numero() const { return m_numero; }
    const QString &sorgente() const { return m_sorgente; }
    const QString &descrizione() const { return m_descrizione; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_numero;
    QString m_sorgente;
    QString m_descrizione;
    QByteArray m_what;
};
