/*
 * Reads back the plays of a bank generation from a file of 4-byte records. The file is loaded
 * whole once its size matches the count worked out from the catalogue, then handed out system by
 * system through a moving position. Calls to prossimo must therefore follow generation order, with
 * the same catalogue rows that apri counted.
 */
#include "print/shopreports/GiocateBanco.h"

#include "core/FileRegolare.h"
#include "print/shopreports/VistaBancoGenerati.h"
#include "print/shopreports/VistaBancoTipo1.h"

#include <QtEndian>
#include <algorithm>

namespace {

constexpr int PosizioniMassime = 5;
constexpr qint64 ByteGiocata = 4;
constexpr uint16_t BitNumeri = 0x3FF;

} // namespace

int PosizioniBanco(const VistaBancoTipo1 &tipo)
{
    // The upper bound also keeps prossimo inside GiocateSistema, whose last index is 5.
    return std::clamp(tipo.TipoBanco(), 0, PosizioniMassime);
}

std::vector<int> DimensioniGiocate(const VistaBancoTipo1 &tipo, int32_t riga)
{
    std::vector<int> dimensioni;
    for (int p = 1; p <= PosizioniBanco(tipo); ++p)
        dimensioni.push_back(tipo.TipoGiocata(riga, p));
    return dimensioni;
}

bool GiocateBanco::apri(const QString &percorso, const VistaBancoGenerati &generati,
                        const VistaBancoTipo1 &tipo)
{
    // Only the pointer is kept, so tipo must outlive the reading. The old data goes first, so
    // after a failed apri prossimo returns zeros.
    m_tipo = &tipo;
    m_dati.clear();
    m_posizione = 0;
    qint64 giocate = 0;
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        // Three systems with sizes 10, 12 and 5 count two plays each, so the file must be 24 bytes
        // long.
        for (const int d : DimensioniGiocate(tipo, generati.RigaSistema(k)))
            giocate += d >= 10 ? 1 : 0;
    }
    // Only a regular file no longer than the plays is read: a pipe, a device or a file of
    // gigabytes is refused before a byte is read.
    const std::optional<QByteArray> dati = leggiFileRegolare(percorso, giocate * ByteGiocata);
    if (!dati || dati->size() != giocate * ByteGiocata)
        return false;
    m_dati = *dati;
    return true;
}

GiocateSistema GiocateBanco::prossimo(int32_t riga)
{
    GiocateSistema giocate{};
    if (!m_tipo)
        return giocate;
    const std::vector<int> dimensioni = DimensioniGiocate(*m_tipo, riga);
    for (size_t p = 0; p < dimensioni.size(); ++p) {
        // A position without a play takes no bytes from the file; past the end of the data the
        // words stay 0.
        if (dimensioni[p] < 10 || m_posizione + ByteGiocata > m_dati.size())
            continue;
        const auto *record = reinterpret_cast<const uchar *>(m_dati.constData() + m_posizione);
        // Only the low ten bits of each word are kept: bytes 05 04 read as 0x0405 and give 5.
        giocate[p + 1] = {uint16_t(qFromLittleEndian<uint16_t>(record) & BitNumeri),
                          uint16_t(qFromLittleEndian<uint16_t>(record + 2) & BitNumeri)};
        m_posizione += ByteGiocata;
    }
    return giocate;
}
