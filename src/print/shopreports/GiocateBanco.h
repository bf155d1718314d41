#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class VistaBancoGenerati;
class VistaBancoTipo1;

// The bank catalogue's play positions a system of row riga has: 1 to 5 at most, whatever the
// bank type says.
int PosizioniBanco(const VistaBancoTipo1 &tipo);
// The sizes of the play positions 1 to PosizioniBanco of catalogue row riga; below 10 there is
// no play at that position.
std::vector<int> DimensioniGiocate(const VistaBancoTipo1 &tipo, int32_t riga);

// The two words of each play position 1 to 5 of one system (index 0 unused); 0 where there is
// no play.
using GiocateSistema = std::array<std::array<uint16_t, 2>, 6>;

// Reads the plays of a bank generation back from its column file, system after system in
// generation order, the way the generation wrote them: one 4-byte record per play position of
// size 10 or more. The file must hold exactly the plays of all systems.
class GiocateBanco
{
public:
    // False when the file cannot be read or does not hold 4 bytes for every play.
    bool apri(const QString &percorso, const VistaBancoGenerati &generati, const VistaBancoTipo1 &tipo);
    // The plays of the next system, of catalogue row riga; every system is read, whatever its
    // shares, so that the reading stays in step with the file.
    GiocateSistema prossimo(int32_t riga);

private:
    const VistaBancoTipo1 *m_tipo = nullptr;
    QByteArray m_dati;
    qsizetype m_posizione = 0;
};
