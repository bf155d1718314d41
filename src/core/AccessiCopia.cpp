#include "core/AccessiCopia.h"

#include <QtEndian>

namespace {

constexpr unsigned SetGroup = 02000;

// The attribute's layout: a 4-byte version, then 8-byte entries of a 2-byte tag, 2-byte
// permissions and a 4-byte id, all little-endian.
constexpr quint32 VersioneElenco = 2;
constexpr qsizetype Intestazione = 4;
constexpr qsizetype Voce = 8;
constexpr quint16 GruppoProprietario = 0x04;
constexpr quint16 Altri = 0x20;

unsigned permessiVoce(const QByteArray &elenco, qsizetype voce)
{
    return qFromLittleEndian<quint16>(elenco.constData() + voce + 2);
}

quint16 etichettaVoce(const QByteArray &elenco, qsizetype voce)
{
    return qFromLittleEndian<quint16>(elenco.constData() + voce);
}

} // namespace

bool AccessiCopia::senzaGruppo()
{
    modo &= ~SetGroup;
    if (elenco.isEmpty()) {
        const unsigned comuni = (modo >> 3) & (modo & 07) & 07;
        modo = (modo & ~077u) | (comuni << 3) | comuni;
        return true;
    }
    if (elenco.size() < Intestazione || (elenco.size() - Intestazione) % Voce != 0 ||
        qFromLittleEndian<quint32>(elenco.constData()) != VersioneElenco)
        return false;
    // With a list, the mode's group bits are its mask and stay; the owning group's entry and the
    // others' entry narrow to what both gave.
    unsigned gruppo = 07, altri = 07;
    for (qsizetype v = Intestazione; v < elenco.size(); v += Voce) {
        if (etichettaVoce(elenco, v) == GruppoProprietario)
            gruppo = permessiVoce(elenco, v);
        else if (etichettaVoce(elenco, v) == Altri)
            altri = permessiVoce(elenco, v);
    }
    const quint16 comuni = quint16(gruppo & altri & 07);
    for (qsizetype v = Intestazione; v < elenco.size(); v += Voce) {
        const quint16 etichetta = etichettaVoce(elenco, v);
        if (etichetta == GruppoProprietario || etichetta == Altri)
            qToLittleEndian(comuni, elenco.data() + v + 2);
    }
    // The others' bits of the mode are the others' entry: the mode, set last, must not widen it.
    modo = (modo & ~07u) | comuni;
    return true;
}
