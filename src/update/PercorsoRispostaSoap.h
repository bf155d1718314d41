#pragma once

#include "update/OperazioneSoap.h"

class QXmlStreamReader;

// Follows a SOAP response token by token down to the result element: Envelope, Body (headers
// skipped), the operation's response element as the only one in the body, and the first
// element named as the operation's result inside it.
class PercorsoRispostaSoap
{
public:
    explicit PercorsoRispostaSoap(const OperazioneSoap &operazione) : m_op(operazione) {}

    enum Esito {
        Prosegui,
        // The reader is on the result's start element; the caller reads its content, so the
        // element's end is not shown to passo.
        Risultato,
        // A fault, the answer of another operation, a nil result, a DTD or an entity.
        Rifiuta
    };
    // Called after each token the reader reads.
    Esito passo(const QXmlStreamReader &r);
    bool risultatoVisto() const { return m_risultatoVisto; }

private:
    bool atteso(const QXmlStreamReader &r) const;

    const OperazioneSoap &m_op;
    int m_profondita = 0;
    // The depth down to which every element so far was the one expected there.
    int m_percorso = 0;
    bool m_rispostaVista = false;
    bool m_risultatoVisto = false;
};
