#include "update/RicevitoreFileSoap.h"

#include <QIODevice>

#include <array>

namespace {

// Base64 text is decoded in blocks of this many characters (a multiple of 4).
constexpr qsizetype bloccoBase64 = 64 * 1024;

enum Classe : uint8_t { Altro, Spazio, Cifra, Uguale };

constexpr std::array<uint8_t, 256> classi()
{
    std::array<uint8_t, 256> t{};
    for (int c = 'A'; c <= 'Z'; ++c)
        t[std::size_t(c)] = Cifra;
    for (int c = 'a'; c <= 'z'; ++c)
        t[std::size_t(c)] = Cifra;
    for (int c = '0'; c <= '9'; ++c)
        t[std::size_t(c)] = Cifra;
    t['+'] = t['/'] = Cifra;
    t['='] = Uguale;
    t[' '] = t['\t'] = t['\r'] = t['\n'] = Spazio;
    return t;
}

constexpr std::array<uint8_t, 256> classeDi = classi();

} // namespace

RicevitoreFileSoap::RicevitoreFileSoap(const OperazioneSoap &operazione, QIODevice &destinazione, int64_t massimo)
    : m_op(operazione), m_destinazione(destinazione), m_massimo(massimo), m_percorso(operazione)
{
    m_base64.reserve(bloccoBase64 + 4);
}

bool RicevitoreFileSoap::fallisci()
{
    m_fase = Fase::Errore;
    return false;
}

bool RicevitoreFileSoap::aggiungi(QByteArrayView dati)
{
    switch (m_fase) {
    case Fase::Testa:
        return aggiungiTesta(dati);
    case Fase::Contenuto:
        return aggiungiContenuto(dati);
    case Fase::Coda:
        return aggiungiCoda(dati);
    case Fase::Errore:
        break;
    }
    return false;
}

bool RicevitoreFileSoap::aggiungiTesta(QByteArrayView dati)
{
    // A byte-order mark is no character of the document: offsets are counted without it.
    if (m_testa.isEmpty() && dati.startsWith("\xEF\xBB\xBF"))
        dati = dati.sliced(3);
    m_testa.append(dati);
    if (m_testa.size() > TestaMassima)
        return fallisci();
    m_lettore.addData(dati.toByteArray());
    while (!m_lettore.atEnd()) {
        m_lettore.readNext();
        if (m_lettore.hasError())
            return m_lettore.error() == QXmlStreamReader::PrematureEndOfDocumentError || fallisci();
        const QStringView codifica = m_lettore.documentEncoding();
        if (!codifica.isEmpty() && codifica.compare(u"utf-8", Qt::CaseInsensitive) != 0)
            return fallisci();
        switch (m_percorso.passo(m_lettore)) {
        case PercorsoRispostaSoap::Rifiuta:
            return fallisci();
        case PercorsoRispostaSoap::Prosegui:
            continue;
        case PercorsoRispostaSoap::Risultato:
            break;
        }
        // The reader counts characters; the text after the start tag is taken from the bytes.
        const qsizetype fine =
            QString::fromUtf8(m_testa).left(qsizetype(m_lettore.characterOffset())).toUtf8().size();
        if (fine > m_testa.size())
            return fallisci();
        const QByteArray resto = m_testa.mid(fine);
        m_testa.truncate(fine);
        m_fase = Fase::Contenuto;
        return aggiungiContenuto(resto);
    }
    return true;
}

bool RicevitoreFileSoap::aggiungiContenuto(QByteArrayView dati)
{
    qsizetype k = 0;
    for (; k < dati.size(); ++k) {
        const char c = dati[k];
        switch (classeDi[uint8_t(c)]) {
        case Spazio:
            continue;
        case Cifra:
            if (m_riempimento)
                return fallisci(); // text after the padding
            break;
        case Uguale:
            m_riempimento = true;
            break;
        default:
            if (c != '<')
                return fallisci();
            if (!decodifica(true))
                return false;
            m_fase = Fase::Coda;
            return aggiungiCoda(dati.sliced(k));
        }
        m_base64.append(c);
        if (m_base64.size() >= bloccoBase64 && !decodifica(false))
            return false;
    }
    return true;
}

bool RicevitoreFileSoap::decodifica(bool tutto)
{
    const qsizetype n = tutto ? m_base64.size() : m_base64.size() / 4 * 4;
    if (n % 4 != 0)
        return fallisci();
    if (n == 0)
        return true;
    const auto decodificati =
        QByteArray::fromBase64Encoding(m_base64.first(n), QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificati)
        return fallisci();
    const QByteArray &byte = *decodificati;
    if (m_scritti + byte.size() > m_massimo || m_destinazione.write(byte) != byte.size())
        return fallisci();
    m_scritti += byte.size();
    m_base64.remove(0, n);
    return true;
}

bool RicevitoreFileSoap::aggiungiCoda(QByteArrayView dati)
{
    m_coda.append(dati);
    return m_coda.size() <= CodaMassima || fallisci();
}

bool RicevitoreFileSoap::concludi()
{
    if (m_fase != Fase::Coda)
        return fallisci();
    // The envelope with the file's text left out must be one well-formed answer whose result
    // holds nothing but that text.
    QXmlStreamReader r(m_testa + m_coda);
    PercorsoRispostaSoap percorso(m_op);
    while (!r.atEnd()) {
        r.readNext();
        const auto esito = percorso.passo(r);
        if (esito == PercorsoRispostaSoap::Rifiuta)
            return fallisci();
        if (esito == PercorsoRispostaSoap::Risultato &&
            !r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).isEmpty())
            return fallisci();
    }
    return !r.hasError() && percorso.risultatoVisto() ? true : fallisci();
}
