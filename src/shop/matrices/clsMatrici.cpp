/*
 * Loads the user and shipped matrix indexes into one list, then answers each request with a second
 * list of the matrices that fit it. Init must come first, as it stores the limits that both
 * filters read; SettaNumeri then rebuilds the selection, and the getters read it by row, counting
 * from 1. The loaded records keep their own counts, and only the selected copies have the fixed
 * numbers added. Each new request renumbers the rows, so a row number is good only until the next
 * one.
 */
#include "shop/matrices/clsMatrici.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/Testo1252.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QFileInfo>

#include <algorithm>
#include <span>

namespace {

// Clamps instead of cutting bits off: 300 becomes 255 and -1 becomes 0, where a plain cast would
// give 44 and 255.
uint8_t comeByte(int32_t valore)
{
    return uint8_t(std::clamp<int32_t>(valore, 0, 255));
}

// Two matrices match when they answer the same request. The id and the number of columns are not
// compared, so matrices of different size can match.
bool stessaRichiesta(const RecordMatrice &a, const RecordMatrice &b)
{
    return a.tipoGiocata == b.tipoGiocata && a.estratti == b.estratti && a.garanzia == b.garanzia &&
           a.garanziaNumero == b.garanziaNumero && a.numeri == b.numeri &&
           a.numeriCondizionati == b.numeriCondizionati && a.condizione == b.condizione;
}

} // namespace

bool clsMatrici::Init(const QString &PathMatrici, uint8_t TipoGiocataMin, uint8_t TipoGiocataMax,
                      uint8_t NumeriMax, uint8_t EstrattiMax, uint8_t NMenoMax, uint8_t NonFisseMin)
{
    // The limits must be in place before CaricaMatrici, whose filter reads them. The matrix named
    // by TieniMatrice is not reset here.
    m_path = mkzPathConBarra(PathMatrici);
    m_tipoGiocataMin = TipoGiocataMin;
    m_tipoGiocataMax = TipoGiocataMax;
    m_numeriMax = NumeriMax;
    m_estrattiMax = EstrattiMax;
    m_nMenoMax = NMenoMax;
    m_nonFisseMin = NonFisseMin;
    m_numeri = 0;
    m_fisse = 0;
    m_selezione.clear();
    CaricaMatrici();
    return !m_caricate.empty();
}

bool clsMatrici::InitProgramma()
{
    return Init(gMatriciPath, 10, 14, 20, 10, 3, comeByte(gMatriciMinimoNonFissi));
}

// The counts tested here are without fixed numbers, so the lower bound is m_nonFisseMin and not
// the smallest play: a matrix of 8 numbers per column can still serve a play of 10 with 2 fixed.
// With m_nMenoMax at 3, a guarantee of 7 out of 10 passes and 6 out of 10 does not.
bool clsMatrici::passaCaricamento(const RecordMatrice &r) const
{
    // A guarantee above its exact count is no guarantee at all: such a record is passed over.
    return r.estratti <= m_estrattiMax && r.tipoGiocata <= m_tipoGiocataMax &&
           r.tipoGiocata >= m_nonFisseMin && r.numeri <= m_numeriMax && r.garanzia <= r.estratti &&
           r.estratti - r.garanzia <= m_nMenoMax;
}

void clsMatrici::CaricaMatrici()
{
    m_caricate.clear();
    // The order here is the order of the rows: user matrices come before shipped ones.
    const std::pair<QString, uint8_t> indici[] = {{nomeIndiceMatriciUtente, MatriceUtente},
                                                  {nomeIndiceMatriciDistribuite, MatriceDistribuita}};
    for (const auto &[nome, origine] : indici) {
        const QString percorso = m_path + nome;
        if (!QFileInfo::exists(percorso))
            continue;
        const auto record = leggiIndiceMatrici(percorso, ConteggioIndice::ArrotondatoPari);
        // An index that exists but cannot be read empties the whole list, including what the other
        // index had already given, and Init then returns false. A missing index is only skipped.
        if (!record) {
            m_caricate.clear();
            return;
        }
        // Only our own library replaces a matrix by a better one: the user's are all offered.
        const std::vector<bool> superate = origine == MatriceDistribuita
                                               ? matriciSuperate(*record)
                                               : std::vector<bool>(record->size(), false);
        // Taken before the records are added, this marks where the shipped matrices begin, so that
        // AssegnaSostituite leaves the user's alone.
        const std::size_t prima = m_caricate.size();
        // The flags in superate follow the index's own numbering, so both are read with the same i
        // before the filter drops records.
        for (std::size_t i = 0; i < record->size(); ++i)
            if (passaCaricamento((*record)[i]))
                m_caricate.push_back({(*record)[i], origine, superate[i], {}});
        if (origine == MatriceDistribuita)
            AssegnaSostituite(prima);
    }
}

void clsMatrici::AssegnaSostituite(std::size_t primaDistribuita)
{
    // A request has one offered matrix, so each replaced one belongs to exactly one. A replaced
    // matrix passes the load filter with its replacement, as the filter reads only the request.
    const auto distribuite = std::span(m_caricate).subspan(primaDistribuita);
    // If 12 replaces 7 for the same request, 7 is added to the list of 12. Only these inner lists
    // grow, never m_caricate itself, so the span and the references stay valid.
    for (const Matrice &vecchia : distribuite) {
        if (!vecchia.superata || vecchia.record.id <= 0)
            continue;
        const auto nuova = std::ranges::find_if(distribuite, [&](const Matrice &m) {
            return !m.superata && stessaRichiesta(m.record, vecchia.record);
        });
        if (nuova != distribuite.end())
            nuova->sostituite.push_back(vecchia.record.id);
    }
}

void clsMatrici::TieniMatrice(int32_t id, uint8_t origine)
{
    // Only remembered here: the present selection does not change until the next SettaNumeri. The
    // id counts together with its origin, so a matrix of the other index with the same id is not
    // kept by mistake.
    m_tieniID = id;
    m_tieniOrigine = origine;
}

void clsMatrici::SettaNumeri(uint8_t Numeri, uint8_t Fisse)
{
    m_numeri = Numeri;
    m_fisse = Fisse;
    FiltraMatrici();
}

void clsMatrici::FiltraMatrici()
{
    m_selezione.clear();
    // More fixed numbers than numbers in all gives an empty selection, not an error.
    if (m_fisse > m_numeri)
        return;
    const int f = m_fisse;
    for (const Matrice &m : m_caricate) {
        const RecordMatrice &r = m.record;
        if (m.superata && !(r.id == m_tieniID && m.origine == m_tieniOrigine))
            continue;
        // For 15 numbers with 2 fixed, and limits of 10 to 14 for the play and 10 for the exact
        // count, a matrix must have 13 numbers, columns of 8 to 12 and an exact count of at most
        // 8. The limits apply to the counts with the fixed numbers added.
        if (r.numeri + f != m_numeri || r.estratti + f > m_estrattiMax ||
            r.tipoGiocata + f < m_tipoGiocataMin || r.tipoGiocata + f < m_estrattiMax ||
            r.tipoGiocata + f > m_tipoGiocataMax)
            continue;
        // The copy is changed and not the loaded record, or the fixed numbers would add up from
        // one request to the next. With 2 fixed, 7 out of 8 becomes 9 out of 10. The number of
        // columns stays, as fixed numbers join existing columns. The checks above keep each sum
        // within a byte.
        Matrice scelta = m;
        scelta.record.tipoGiocata = uint8_t(r.tipoGiocata + f);
        scelta.record.estratti = uint8_t(r.estratti + f);
        scelta.record.garanzia = uint8_t(r.garanzia + f);
        scelta.record.numeri = uint8_t(r.numeri + f);
        m_selezione.push_back(scelta);
    }
}

const clsMatrici::Matrice &clsMatrici::riga(int32_t Index) const
{
    // Static, so that a reference to the empty matrix stays valid after the return, as the getters
    // that return references need.
    static const Matrice vuota;
    return Index >= 1 && Index <= MatriciCount() ? m_selezione[std::size_t(Index - 1)] : vuota;
}

int32_t clsMatrici::MatriciID(int32_t Index) const
{
    return riga(Index).record.id;
}

uint8_t clsMatrici::MatriciTipo(int32_t Index) const
{
    // The empty matrix carries the user origin by default, so a row out of range must be caught
    // here to read as 0.
    return Index >= 1 && Index <= MatriciCount() ? riga(Index).origine : 0;
}

int32_t clsMatrici::MatriciColonne(int32_t Index) const
{
    return riga(Index).record.colonne;
}

uint8_t clsMatrici::MatriciEstratti(int32_t Index) const
{
    return riga(Index).record.estratti;
}

uint8_t clsMatrici::MatriciTipoGiocata(int32_t Index) const
{
    return riga(Index).record.tipoGiocata;
}

uint8_t clsMatrici::MatriciGaranzia(int32_t Index) const
{
    return riga(Index).record.garanzia;
}

uint8_t clsMatrici::MatriciNumeriCondizionati(int32_t Index) const
{
    return riga(Index).record.numeriCondizionati;
}

QString clsMatrici::MatriciCondizione(int32_t Index) const
{
    // The text is decoded from code page 1252 and then trimmed. TestoCondizione compares it with
    // "1" to choose "punto", and a stray blank would make that comparison fail.
    return senzaBlanchiEsterni(da1252(riga(Index).record.condizione));
}

uint8_t clsMatrici::MatriciGaranziaNumero(int32_t Index) const
{
    return riga(Index).record.garanziaNumero;
}

const std::vector<int32_t> &clsMatrici::MatriciSostituite(int32_t Index) const
{
    // The reference points into the selection, so it must not be kept across a new SettaNumeri or
    // Init.
    return riga(Index).sostituite;
}

QString clsMatrici::MatriciDescrizione1(int32_t Index) const
{
    const RecordMatrice &r = riga(Index).record;
    return QString::number(r.numeri) + QStringLiteral(" Numeri in ") +
           NomeSorte(r.tipoGiocata, true).toUpper();
}

QString clsMatrici::MatriciDescrizione2(int32_t Index) const
{
    const RecordMatrice &r = riga(Index).record;
    return QStringLiteral("Garanzia %1 %2 con %3 esatti")
        .arg(r.garanziaNumero)
        .arg(NumeroInLettere(r.garanzia))
        .arg(r.estratti);
}

clsMatrici::Genere clsMatrici::GenereMatrice(int estratti, int tipoGiocata, int garanzia)
{
    // In the order exact, play, guarantee: 10, 10, 9 is Ridotto and 10, 10, 10 Integrale. When the
    // first two differ, 10, 12, 9 is Ridotto, while 10, 12, 10 and 9, 12, 8 are Ortogonale.
    if (estratti == tipoGiocata)
        return garanzia < estratti ? Genere::Ridotto : Genere::Integrale;
    return estratti == 10 && garanzia < 10 ? Genere::Ridotto : Genere::Ortogonale;
}

QString clsMatrici::NomeGenere(Genere genere)
{
    switch (genere) {
    case Genere::Ridotto: return QStringLiteral("Ridotto");
    case Genere::Integrale: return QStringLiteral("Integrale");
    default: return QStringLiteral("Ortogonale");
    }
}

QString clsMatrici::TestoCondizione(const QString &condizione, int numeriCondizionati)
{
    return QLatin1Char(' ') + condizione +
           (condizione == QLatin1String("1") ? QStringLiteral(" punto") : QStringLiteral(" punti")) +
           QStringLiteral(" su %1 numeri").arg(numeriCondizionati);
}

QString clsMatrici::MatriciDescrizioneTipo(int32_t Index) const
{
    const RecordMatrice &r = riga(Index).record;
    return NomeGenere(GenereMatrice(r.estratti, r.tipoGiocata, r.garanzia));
}

QString clsMatrici::MatriciDescrizione3(int32_t Index) const
{
    const RecordMatrice &r = riga(Index).record;
    QString testo = MatriciDescrizioneTipo(Index) + QLatin1Char(' ');
    // The fixed count belongs to the request, not to the row. The word "assoluto" appears only
    // when there are neither fixed nor conditioned numbers.
    if (m_fisse > 0)
        testo +=
            QString::number(m_fisse) + (m_fisse == 1 ? QStringLiteral(" Fissa") : QStringLiteral(" Fisse"));
    else if (r.numeriCondizionati == 0)
        testo += QStringLiteral("assoluto");
    if (r.numeriCondizionati > 0)
        testo += TestoCondizione(MatriciCondizione(Index), r.numeriCondizionati);
    return testo;
}

QString clsMatrici::MatriciNomeFile(int32_t Index) const
{
    // The origin goes with the id in choosing the file name. A row out of range still yields a
    // path, built from the empty matrix, so the caller must check the row first.
    const Matrice &m = riga(Index);
    return m_path + nomeFileMatrice(m.origine, m.record.id);
}
