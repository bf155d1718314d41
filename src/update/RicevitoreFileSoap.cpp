#include "update/RicevitoreFileSoap.h"

#include <QIODevice>

#include <algorithm>
#include <array>

namespace {

// Base64 text is decoded in blocks of this many characters (a multiple of 4).
constexpr qsizetype bloccoBase64 = 64 * 1024;
// The envelope before the file's text is read in slices of this many bytes.
constexpr qsizetype fettaTesta = 16 * 1024;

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

RicevitoreFileSoap::RicevitoreFileSoap(const OperazioneSoap &operazione, QIODevice &destinazione,
                                       int64_t massimo)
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
    case Fase::Testa: return aggiungiTesta(dati);
    case Fase::Contenuto: return aggiungiContenuto(dati);
    case Fase::Coda: return aggiungiCoda(dati);
    case Fase::Errore: break;
    }
    return false;
}

bool RicevitoreFileSoap::aggiungiTesta(QByteArrayView dati)
{
    // A byte-order mark is no character of the document: offsets are counted without it.
    if (m_testa.isEmpty() && dati.startsWith("\xEF\xBB\xBF"))
        dati = dati.sliced(3);
    // The envelope is read a slice at a time, so that its cap holds whatever the size of the
    // pieces the network hands over.
    while (!dati.isEmpty()) {
        const QByteArrayView fetta = dati.first(std::min(dati.size(), fettaTesta));
        dati = dati.sliced(fetta.size());
        m_testa.append(fetta);
        m_lettore.addData(fetta.toByteArray());
        const auto fine = fineTesta();
        if (!fine)
            return false;
        if (*fine > TestaMassima)
            return fallisci();
        if (*fine >= 0) {
            const QByteArray resto = m_testa.mid(*fine);
            m_testa.truncate(*fine);
            m_fase = Fase::Contenuto;
            return aggiungiContenuto(resto) && aggiungiContenuto(dati);
        }
        if (m_testa.size() > TestaMassima)
            return fallisci();
    }
    return true;
}

std::optional<qsizetype> RicevitoreFileSoap::fineTesta()
{
    while (!m_lettore.atEnd()) {
        m_lettore.readNext();
        if (m_lettore.hasError()) {
            if (m_lettore.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return -1;
            fallisci();
            return std::nullopt;
        }
        const QStringView codifica = m_lettore.documentEncoding();
        const auto passo = m_percorso.passo(m_lettore);
        if (passo == PercorsoRispostaSoap::Rifiuta ||
            (!codifica.isEmpty() && codifica.compare(u"utf-8", Qt::CaseInsensitive) != 0)) {
            fallisci();
            return std::nullopt;
        }
        if (passo == PercorsoRispostaSoap::Risultato) {
            // The reader counts characters; the file's text is taken from the bytes.
            const qsizetype fine =
                QString::fromUtf8(m_testa).left(qsizetype(m_lettore.characterOffset())).toUtf8().size();
            if (fine > m_testa.size()) {
                fallisci();
                return std::nullopt;
            }
            return fine;
        }
    }
    return -1;
}

bool RicevitoreFileSoap::aggiungiContenuto(QByteArrayView dati)
{
    // The text is taken in runs of base64 characters between blanks, so that a long line costs
    // one copy rather than one per character.
    qsizetype k = 0;
    while (k < dati.size()) {
        // A run stops where a block is full, so that the pending text stays a block or less.
        const qsizetype limite = std::min(dati.size(), k + bloccoBase64 - m_base64.size());
        qsizetype fine = k;
        while (fine < limite && classeDi[uint8_t(dati[fine])] == Cifra)
            ++fine;
        if (fine > k) {
            if (m_riempimento)
                return fallisci(); // text after the padding
            m_base64.append(dati.sliced(k, fine - k));
            if (m_base64.size() >= bloccoBase64 && !decodifica(false))
                return false;
            k = fine;
            continue;
        }
        const char c = dati[k];
        switch (classeDi[uint8_t(c)]) {
        case Spazio: break;
        case Uguale:
            m_riempimento = true;
            m_base64.append(c);
            break;
        default:
            if (c != '<')
                return fallisci();
            if (!decodifica(true))
                return false;
            m_fase = Fase::Coda;
            return aggiungiCoda(dati.sliced(k));
        }
        ++k;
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
