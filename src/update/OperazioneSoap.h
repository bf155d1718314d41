#pragma once

#include <QString>
#include <QStringList>

// One document/literal operation of a SOAP 1.1 service, as its WSDL describes it: the action
// header, the request element with its parameters in order, and the response element with the
// element that holds the result.
struct OperazioneSoap
{
    QString azione;
    QString spazioNomi;
    QString richiesta;
    QStringList parametri;
    // Whether the parameters are in the service's namespace (elementFormDefault="qualified").
    bool parametriQualificati = true;
    QString risposta;
    QString risultato;
};
