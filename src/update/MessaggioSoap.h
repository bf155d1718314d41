#pragma once

#include "update/OperazioneSoap.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The SOAP 1.1 envelopes of one call: the request with its arguments in the order of the
// operation's parameters, and the result read back from the whole response.

// Largest response read, the file download apart.
constexpr qint64 DimensioneMassimaRispostaSoap = 1024 * 1024;

QByteArray richiestaSoap(const OperazioneSoap &operazione, const QStringList &argomenti);

// The text of the operation's result element. Empty for a fault, a response to another
// operation, a missing or nil result, a result holding elements, a DTD, a document that is not
// well-formed or complete, and one larger than DimensioneMassimaRispostaSoap.
std::optional<QString> risultatoSoap(const QByteArray &risposta, const OperazioneSoap &operazione);

// The SOAP 1.1 envelope namespace.
QString spazioNomiBustaSoap();
