/*
 * Re-checks a played system against one draw and gathers what went wrong. esegui() sorts the drawn
 * numbers, returns early with a status when they or the column size cannot be analysed, and
 * otherwise computes the draw's characteristics into m_c before running the checks. The checks
 * read m_c and report into the shared register m_r; the forecast check also writes its text
 * straight into the result. Lines, total and verdict are copied from the register only after the
 * last check.
 */
#include "engine/diagnosi/DiagnosiSistema.h"

#include "engine/condizioni/TipiCondizioneAnd.h"
#include "model/clsSistema.h"

#include <algorithm>

namespace {

// Ten different numbers from 1 to 20, sorted.
std::optional<std::array<uint8_t, 10>> ordinati(const std::array<int, 12> &estratti)
{
    std::array<uint8_t, 10> a{};
    for (int i = 1; i <= 10; ++i) {
        const int n = estratti[std::size_t(i)];
        // Tested on the int before it is narrowed: 257 cast to uint8_t would become 1 and be
        // accepted. Slots 0 and 11 of estratti are not read.
        if (n < 1 || n > 20)
            return std::nullopt;
        a[std::size_t(i - 1)] = uint8_t(n);
    }
    // Sorting puts equal numbers side by side, which is what lets adjacent_find catch every
    // duplicate.
    std::sort(a.begin(), a.end());
    if (std::adjacent_find(a.begin(), a.end()) != a.end())
        return std::nullopt;
    return a;
}

} // namespace

QString verdettoDiagnosi(int32_t errori)
{
    if (errori == 0)
        return QStringLiteral("NESSUN ERRORE RISCONTRATO!");
    if (errori == 1)
        return QStringLiteral("E' STATO RISCONTRATO ") + dec(errori) +
               QStringLiteral(" ERRORE IN TUTTO IL SISTEMA.");
    return QStringLiteral("SONO STATI RISCONTRATI ") + dec(errori) +
           QStringLiteral(" ERRORI IN TUTTO IL SISTEMA.");
}

// Keeps a reference to sistema, which must outlive this object; the drawn numbers are copied and
// the history is moved in.
DiagnosiSistema::DiagnosiSistema(const clsSistema &sistema, const std::array<int, 12> &estratti,
                                 std::optional<std::vector<Colonna>> storico)
    : m_sistema(sistema), m_estratti(estratti), m_storico(std::move(storico))
{}

EsitoDiagnosi DiagnosiSistema::esegui()
{
    EsitoDiagnosi esito;
    // A fresh register, so that calling esegui() again does not add to the previous totals.
    m_r = RegistroDiagnosi();
    const std::optional<std::array<uint8_t, 10>> a = ordinati(m_estratti);
    if (!a) {
        esito.stato = EsitoDiagnosi::EstrattiNonValidi;
        return esito;
    }
    if (m_sistema.Giocata() != 10) {
        esito.stato = EsitoDiagnosi::SoloDecine;
        return esito;
    }
    m_c = CaratteristicheDiagnosi::daNumeri(a->data(), 10);
    pronostico(esito);
    fisse();
    filtroArchivio();
    condizioniAnd();
    colonneFiltro();
    // Copied before livelli() and quadriLink() run, so nothing charged from there on reaches this
    // field.
    esito.mancate = m_r.mancate().perLivello;
    livelli();
    quadriLink();
    esito.righe = m_r.righe();
    esito.errori = m_r.errori();
    esito.verdetto = verdettoDiagnosi(esito.errori);
    return esito;
}

void DiagnosiSistema::pronostico(EsitoDiagnosi &esito)
{
    const int g = m_c.colonna.giocata;
    int inGioco = 0;
    for (int i = 0; i < g; ++i)
        inGioco += m_sistema.Pronostico(m_c.colonna.numeri[std::size_t(i)]) > 0 ? 1 : 0;
    esito.pronosticoEsatto = inGioco == g;
    if (esito.pronosticoEsatto) {
        esito.pronostico = QStringLiteral("Pronostico OK.");
        return;
    }
    // One error for each drawn number out of play: with 8 of 10 in play, 2 errors. The remaining
    // checks still run, and the text warns that their outcome is not reliable.
    m_r.aggiungiErrori(g - inGioco);
    esito.pronostico =
        QStringLiteral("Pronostico ERRATO.\r\nNumeri indovinati: ") + dec(inGioco) +
        QStringLiteral(" anzichè ") + dec(g) +
        QStringLiteral(
            ".\r\nIMPOSSIBILE DETERMINARE IN MODO CORRETTO GLI EVENTUALI ERRORI SUI CONDIZIONAMENTI, "
            "POICHE' L'ANALISI VIENE EFFETTUATA SUI NUMERI ESTRATTI CHE SONO DIVERSI DAI NUMERI DEL "
            "SISTEMA.");
}

void DiagnosiSistema::fisse()
{
    QString mancanti;
    int quante = 0;
    for (int n = 1; n <= 20; ++n) {
        if (m_sistema.Pronostico(n) == 2 && !contieneNumero(m_c.colonna.parole, n)) {
            mancanti += sdec(n) + QStringLiteral("  ");
            ++quante;
        }
    }
    if (quante == 0)
        return;
    m_r.aggiungiErrori(quante);
    // Uses riga() because the missing numbers are already in the total; errore() would raise a
    // block counter this check neither opens nor closes.
    m_r.riga(QStringLiteral("- FISSE: numeri mancanti:") + mancanti);
}

void DiagnosiSistema::filtroArchivio()
{
    if (!m_sistema.CondizioniFlagVeroAND(FiltroArchivio))
        return;
    const Terna maschere =
        terna(m_sistema.CondAndFiltroArchivioPunti(), m_sistema.CondAndFiltroArchivioRecuperi(),
              m_sistema.CondAndFiltroArchivioLivello());
    if (!maschere.attiva())
        return;
    m_r.iniziaBlocco();
    if (!m_storico) {
        // A filter that cannot be checked is not passed in silence.
        m_r.errore(QStringLiteral("- FILTRO ARCHIVIO non verificabile: archivio non leggibile"));
    } else {
        for (const Colonna estrazione : *m_storico) {
            if (!ProvaValore(m_c.punti(estrazione), maschere, m_r.mancate())) {
                m_r.errore(QStringLiteral("- FILTRO ARCHIVIO errato"));
                // One failing draw settles it: the filter counts as a single error however many
                // draws fail, and later draws charge no further misses. Misses charged by earlier
                // draws stay.
                break;
            }
        }
    }
    m_r.chiudiBlocco();
}
