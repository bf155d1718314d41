#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The WSDL of the fake service, in the shape such services publish: a schema of wrapper
// elements, messages, a port type, a SOAP 1.1 and a SOAP 1.2 binding and a service whose
// endpoint points elsewhere.
struct WsdlFinto
{
    QString spazioNomi = QStringLiteral("http://ombracolino.it/DownloadService/");
    QString parametroFile = QStringLiteral("FileID");
    QString parametroEmail = QStringLiteral("email");
    QString parametroPassword = QStringLiteral("password");
    QString endpoint = QStringLiteral("https://altrove.invalid/DownloadService.asmx");

    QByteArray testo() const;
    // The parameters of a method, in order.
    QStringList parametri(const QString &metodo) const;
    // The schema type of a method's result.
    static QString tipoRisultato(const QString &metodo);
    static const QStringList &metodi();
};
