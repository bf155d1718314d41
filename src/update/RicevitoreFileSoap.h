#pragma once

#include "update/OperazioneSoap.h"
#include "update/PercorsoRispostaSoap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QXmlStreamReader>

#include <cstdint>
#include <optional>

class QIODevice;

// Reads the answer of a file download as it arrives and writes the file's bytes, decoded from
// the base64 text of the result element, straight to a device: a file of any size passes
// through a few kilobytes of memory. The envelope around the text is read as XML and must be
// the operation's whole answer.
class RicevitoreFileSoap
{
public:
    // Largest envelope before and after the file's text.
    static constexpr qsizetype TestaMassima = 1024 * 1024;
    static constexpr qsizetype CodaMassima = 64 * 1024;

    // At most `massimo` bytes are written; one more fails the answer.
    RicevitoreFileSoap(const OperazioneSoap &operazione, QIODevice &destinazione, int64_t massimo);

    // The next bytes of the response; false once it cannot be a good answer.
    bool aggiungi(QByteArrayView dati);
    // Whether the response, now ended, was one whole answer with every byte written.
    bool concludi();
    int64_t scritti() const { return m_scritti; }

private:
    enum class Fase { Testa, Contenuto, Coda, Errore };

    bool aggiungiTesta(QByteArrayView dati);
    // Where the envelope ends, once the result's start tag has been read; -1 while more is
    // needed; empty once the envelope is refused.
    std::optional<qsizetype> fineTesta();
    bool aggiungiContenuto(QByteArrayView dati);
    bool aggiungiCoda(QByteArrayView dati);
    bool decodifica(bool tutto);
    bool fallisci();

    const OperazioneSoap &m_op;
    QIODevice &m_destinazione;
    int64_t m_massimo;
    Fase m_fase = Fase::Testa;

    QXmlStreamReader m_lettore;
    PercorsoRispostaSoap m_percorso;
    // The envelope's bytes up to the end of the result's start tag.
    QByteArray m_testa;
    // Base64 characters not decoded yet, and whether padding has begun.
    QByteArray m_base64;
    bool m_riempimento = false;
    QByteArray m_coda;
    int64_t m_scritti = 0;
};
