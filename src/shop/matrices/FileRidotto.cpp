/*
 * Converts a clsSistemaRid to and from a file of 32-bit little-endian records. Writing emits the
 * records in one fixed order. Reading resets the system, checks the three leading records, gathers
 * the body in a Letture and applies it only when each value fits its member, so a refused file
 * leaves a reset system and not a half-filled one. The file functions add disk access and name the
 * system after its path; the last two turn an outcome into text for the user.
 */
#include "shop/matrices/FileRidotto.h"

#include "core/ErroreNumerato.h"
#include "core/FileRegolare.h"
#include "core/SalvaFile.h"
#include "core/mkzFunzioniFile.h"
#include "model/FileSistema.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <bit>
#include <limits>
#include <optional>

namespace {

constexpr int Gioco = 20;
constexpr int Versione = 2;
// Written as record 3. The reader asks only that this record be above zero, while a record 2 above
// Versione is refused.
constexpr int SottoVersione = 1;
// 3 leading records, 2 for identifier and type, 40 for the two runs of twenty and 10 for the rest
// make 55, or 220 bytes. The file reader takes no more than this, so a record added to the layout
// must raise it.
constexpr int RecordFile = 55;

// The records of a file as far as it goes: a record the file does not hold in full is missing.
class RecordRidotto
{
public:
    explicit RecordRidotto(const QByteArray &dati) : m_dati(dati) {}

    std::optional<int32_t> operator()(int numero) const
    {
        // Records count from 1: number 5 starts at byte 16 and needs 20 bytes in the file. The
        // range test comes before the bytes are touched.
        const qsizetype inizio = qsizetype(numero - 1) * 4;
        if (numero < 1 || inizio + 4 > m_dati.size())
            return std::nullopt;
        return qFromLittleEndian<int32_t>(m_dati.constData() + inizio);
    }

private:
    // Only a reference, so the byte array must outlive this object.
    const QByteArray &m_dati;
};

// The value as the narrower type, or nothing when it does not fit: such a file cannot be read.
template <class T>
std::optional<T> stretto(int32_t valore)
{
    // The limits are widened to int32_t so that the comparison is signed: for uint8_t, 255 passes
    // while 256 and -1 give nothing. T must itself fit in int32_t.
    if (valore < int32_t(std::numeric_limits<T>::min()) || valore > int32_t(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(valore);
}

// Holding area between the bytes and the system. An empty member means the file ended before that
// record, and the system then keeps its reset value.
struct Letture
{
    std::optional<int32_t> id, quote, giocataImporto, giocataVolte, costoSistema, costoQuota, associazione;
    std::optional<uint8_t> tipo;
    // Twenty-one places so that the index runs from 1 to 20 as in the system's own methods; place
    // 0 is not used.
    std::array<std::optional<int16_t>, 21> pronostico, condizionati;
    std::optional<int16_t> numerone;
    std::array<std::optional<int32_t>, 3> valoriAssociazione;
};

// Each record of the body, converted to its member's width; false when one does not fit.
bool leggiCorpo(const RecordRidotto &r, int32_t versione, Letture &l)
{
    bool ok = true;
    // A missing record is no error and leaves ok alone; a value too wide for 16 bits clears it,
    // and no later call can set it again.
    auto corto = [&ok](std::optional<int32_t> v) -> std::optional<int16_t> {
        if (!v)
            return std::nullopt;
        const auto s = stretto<int16_t>(*v);
        ok = ok && s.has_value();
        return s;
    };
    l.id = r(4);
    if (const auto tipo = r(5)) {
        l.tipo = stretto<uint8_t>(*tipo);
        // A plain assignment is enough because this is the first width check. Placed after a call
        // to corto, it could wipe out an earlier failure.
        ok = l.tipo.has_value();
    }
    // The first run takes records 6 to 25, the second 26 to 45.
    for (int i = 1; i <= 20; ++i) {
        l.pronostico[std::size_t(i)] = corto(r(5 + i));
        l.condizionati[std::size_t(i)] = corto(r(25 + i));
    }
    // Version 1 has no numerone record, so all that follows sits one place earlier: giocataImporto
    // is record 46 there and 47 in version 2. The running counter takes care of the shift.
    int seguente = 46;
    if (versione > 1)
        l.numerone = corto(r(seguente++));
    l.giocataImporto = r(seguente++);
    l.giocataVolte = r(seguente++);
    l.costoSistema = r(seguente++);
    l.costoQuota = r(seguente++);
    l.quote = r(seguente++);
    l.associazione = r(seguente++);
    for (auto &valore : l.valoriAssociazione)
        valore = r(seguente++);
    return ok;
}

void applicaAssociazione(clsSistemaRid &s, const Letture &l)
{
    if (!l.associazione)
        return;
    const auto &v = l.valoriAssociazione;
    // The kind itself is not stored, only its values are handed to the setters. Kinds 2 and 3 use
    // two of the three values; 1 and any number not listed are taken as the zodiac.
    switch (*l.associazione) {
    case 0: return;
    case 2:
        if (v[0])
            s.setUmore(*v[0]);
        if (v[1])
            s.setUmoreImmagine(*v[1]);
        return;
    case 3:
        if (v[0])
            s.setMercante(*v[0]);
        if (v[1])
            s.setMercanteImmagine(*v[1]);
        return;
    default:
        if (v[0])
            s.setZodiaco(*v[0]);
        if (v[1])
            s.setZodiacoImmagineLeft(*v[1]);
        if (v[2])
            s.setZodiacoImmagineRight(*v[2]);
    }
}

void applica(clsSistemaRid &s, const Letture &l)
{
    // SettaID wants both values together, so a missing one is filled with what the system already
    // holds.
    s.SettaID(l.id.value_or(s.ID()), l.tipo.value_or(s.Tipo()));
    for (int i = 1; i <= 20; ++i) {
        if (const auto p = l.pronostico[std::size_t(i)])
            s.setPronostico(i, *p);
        if (const auto c = l.condizionati[std::size_t(i)])
            s.setCondizionati(i, *c);
    }
    if (l.numerone)
        s.setNumerone(*l.numerone);
    if (l.giocataImporto)
        s.setGiocataImporto(*l.giocataImporto);
    if (l.giocataVolte)
        s.setGiocataVolte(*l.giocataVolte);
    // The costs are stored as the bits of a float, not as whole numbers: 1.0 is in the file as
    // 1065353216. A numeric conversion would yield that huge amount instead.
    if (l.costoSistema)
        s.setCostoSistema(std::bit_cast<float>(*l.costoSistema));
    if (l.costoQuota)
        s.setCostoQuota(std::bit_cast<float>(*l.costoQuota));
    if (l.quote)
        s.setQuote(*l.quote);
    applicaAssociazione(s, l);
}

void nominaDaPercorso(clsSistemaRid &s, const QString &percorso)
{
    try {
        s.setPercorsoSistema(mkzFilePathDaPercorso(percorso));
    } catch (const ErroreNumerato &) {
        // a bare file name keeps the default folder
    }
    // Outside the try, so that a bare file name still names the system.
    s.setNomeSistema(mkzFileNomeVisibile(percorso));
}

} // namespace

QByteArray byteFileRidotto(const clsSistemaRid &s)
{
    QByteArray dati;
    dati.reserve(RecordFile * 4);
    // Fixes the byte order whatever the machine, and widens narrower members to a full record.
    auto scrivi = [&dati](int32_t valore) {
        char byte[4];
        qToLittleEndian(valore, byte);
        dati.append(byte, 4);
    };
    // The order of these calls is the file format: leggiCorpo finds each value by its position
    // alone, so the two must change together.
    scrivi(Gioco);
    scrivi(Versione);
    scrivi(SottoVersione);
    scrivi(s.ID());
    scrivi(s.Tipo());
    for (int i = 1; i <= 20; ++i)
        scrivi(s.Pronostico(i));
    for (int i = 1; i <= 20; ++i)
        scrivi(s.Condizionati(i));
    scrivi(s.Numerone());
    scrivi(s.GiocataImporto());
    scrivi(s.GiocataVolte());
    scrivi(std::bit_cast<int32_t>(s.CostoSistema()));
    scrivi(std::bit_cast<int32_t>(s.CostoQuota()));
    scrivi(s.Quote());
    const int32_t associazione = s.Associazione();
    scrivi(associazione);
    // Each branch writes three records, padding with zeros, so the length stays at 55 records
    // whatever the kind.
    switch (associazione) {
    case 1:
        scrivi(s.Zodiaco());
        scrivi(s.ZodiacoImmagineLeft());
        scrivi(s.ZodiacoImmagineRight());
        break;
    case 2:
        scrivi(s.Umore());
        scrivi(s.UmoreImmagine());
        scrivi(0);
        break;
    case 3:
        scrivi(s.Mercante());
        scrivi(s.MercanteImmagine());
        scrivi(0);
        break;
    default:
        for (int i = 0; i < 3; ++i)
            scrivi(0);
    }
    return dati;
}

EsitoSalvataggio scriviFileRidotto(const clsSistemaRid &sistema, const QString &percorso)
{
    return salvaFileIntero(percorso, byteFileRidotto(sistema));
}

EsitoFileRidotto leggiByteRidotto(clsSistemaRid &sistema, const QByteArray &dati)
{
    // Comes before any check, so a refused file also clears what the system held.
    sistema.AzzeraSistema();
    const RecordRidotto r(dati);
    const int32_t versione = r(2).value_or(0);
    Letture letture;
    EsitoFileRidotto esito = EsitoFileRidotto::Letto;
    // The order decides which reason is given. Missing records count as 0, so empty data fails
    // here as the wrong game. A file of just 20, 2 and 1 passes all the tests, and the system
    // keeps its reset values.
    if (r(1).value_or(0) != Gioco)
        esito = EsitoFileRidotto::GiocoIncompatibile;
    else if (versione > Versione)
        esito = EsitoFileRidotto::VersioneSuperiore;
    else if (r(3).value_or(0) <= 0)
        esito = EsitoFileRidotto::VersioneIncompatibile;
    else if (!leggiCorpo(r, versione, letture))
        esito = EsitoFileRidotto::Illeggibile;
    if (esito == EsitoFileRidotto::Letto)
        applica(sistema, letture);
    return esito;
}

EsitoFileRidotto leggiFileRidotto(clsSistemaRid &sistema, const QString &percorso)
{
    QByteArray dati;
    QFile file;
    const EsitoFileRegolare aperto = apriFileRegolare(file, percorso, DimensioneMassimaFileSistema);
    // A missing file goes on with no bytes and is refused as an incompatible game, not as
    // unreadable.
    if (aperto != EsitoFileRegolare::Mancante) {
        if (aperto == EsitoFileRegolare::Aperto)
            dati = file.read(RecordFile * 4);
        if (aperto != EsitoFileRegolare::Aperto || file.error() != QFileDevice::NoError) {
            // This exit skips leggiByteRidotto, which does the reset on the other paths, so it is
            // done here.
            sistema.AzzeraSistema();
            return EsitoFileRidotto::Illeggibile;
        }
    }
    const EsitoFileRidotto esito = leggiByteRidotto(sistema, dati);
    // Naming follows the parse because the parse begins by resetting the system; a refused file
    // gives it neither name nor folder.
    if (esito == EsitoFileRidotto::Letto) {
        nominaDaPercorso(sistema, percorso);
        sistema.AggiungiFileProprio(percorso);
    }
    return esito;
}

QString messaggioFileRidotto(EsitoFileRidotto esito, const QString &percorso)
{
    const QString nonApribile = QStringLiteral("Impossibile aprire il file <%1>!").arg(percorso);
    // Letto has no case of its own and falls to the default, an empty text.
    switch (esito) {
    case EsitoFileRidotto::GiocoIncompatibile:
        return QStringLiteral("Gioco incompatibile!\r\n") + nonApribile;
    case EsitoFileRidotto::VersioneSuperiore: return QStringLiteral("Versione superiore!\r\n") + nonApribile;
    case EsitoFileRidotto::VersioneIncompatibile:
        return QStringLiteral("Versione incompatibile!\r\n") + nonApribile;
    case EsitoFileRidotto::Illeggibile: return nonApribile;
    default: return {};
    }
}

QString titoloFileRidotto(EsitoFileRidotto esito)
{
    return esito == EsitoFileRidotto::Illeggibile ? QStringLiteral("Errore") : QStringLiteral("Errore!");
}
