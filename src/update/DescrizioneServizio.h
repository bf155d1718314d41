#pragma once

#include "update/OperazioneSoap.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// What a service's WSDL says of its SOAP 1.1 document/literal operations. The endpoint the
// WSDL names is ignored on purpose: requests go only to the address the user configured.
class DescrizioneServizio
{
public:
    // Largest WSDL read.
    static constexpr qint64 DimensioneMassima = 1024 * 1024;

    // Empty when the text is not a WSDL we can use: not well-formed, a DTD, no SOAP 1.1
    // binding with a document/literal operation.
    static std::optional<DescrizioneServizio> leggi(const QByteArray &wsdl);

    // The operation of that name; empty when the service does not offer it.
    std::optional<OperazioneSoap> operazione(const QString &nome) const;

private:
    QHash<QString, OperazioneSoap> m_operazioni;
};
