/*
 * Runs the archive menu by checking conditions and then calling the functions the window supplied.
 * collega registers only the items whose functions exist, so most handlers call them without a
 * further test. Statistics views and reports pass through pronto(), which can trigger a rebuild
 * before they open. The season filter instead asks for the new range first and rebuilds
 * afterwards.
 */
#include "ui/main/logica/ComandiArchivi.h"

#include "core/CartellaScrivibile.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"

#include <QDir>
#include <QList>
#include <QStringList>

#include <utility>

namespace {

// Shared by registration and by the enabled test in each handler, so the two cannot drift apart.
const QString kGestione = QStringLiteral("mnuArchiviGestione");
const QString kAnalisi = QStringLiteral("mnuArchiviAnalisi");
const QString kSpia = QStringLiteral("mnuArchiviSpia");
const QString kFiltro = QStringLiteral("mnuArchiviFiltro");

} // namespace

// Keeps a reference to the system, which must outlive this object. abilitato, aggiornaStato and
// ridisegna are called without a test, so the window has to supply them.
ComandiArchivi::ComandiArchivi(clsSistema &sistema, Finestra finestra)
    : m_sistema(sistema), m_finestra(std::move(finestra))
{}

const QList<std::pair<QString, int>> &ComandiArchivi::vociStatistiche()
{
    // The number is the table code handed to Finestra::statistiche, not the row:
    // mnuArchiviPariCons comes fourth but carries 4, and mnuArchiviDispari after it carries 3.
    static const QList<std::pair<QString, int>> voci = {
        {QStringLiteral("mnuArchiviAmbate"), 0},    {QStringLiteral("mnuArchiviAmbi"), 1},
        {QStringLiteral("mnuArchiviPari"), 2},      {QStringLiteral("mnuArchiviPariCons"), 4},
        {QStringLiteral("mnuArchiviDispari"), 3},   {QStringLiteral("mnuArchiviDispariCons"), 5},
        {QStringLiteral("mnuArchiviCons"), 6},      {QStringLiteral("mnuArchiviSomma"), 7},
        {QStringLiteral("mnuArchiviNumerone"), 11},
    };
    return voci;
}

const QStringList &ComandiArchivi::vociReport()
{
    static const QStringList voci = {
        QStringLiteral("mnuArchiviRitardatari"),  QStringLiteral("mnuArchiviTabelloni"),
        QStringLiteral("mnuArchiviINumeriCaldi"), QStringLiteral("mnuArchiviPrevisioni"),
        QStringLiteral("mnuArchiviPicchetti"),
    };
    return voci;
}

void ComandiArchivi::collega(const RegistraComando &registra)
{
    // Skips an item whose window function is missing. The handlers capture this, and the loops
    // copy id and stile into them, so they stay valid after collega returns but not after this
    // object is gone.
    auto se = [&registra](bool presente, const QString &id, std::function<void()> gestore) {
        if (presente)
            registra(id, std::move(gestore));
    };
    se(bool(m_finestra.gestione), kGestione, [this] { Gestione(); });
    for (const auto &[id, stile] : vociStatistiche())
        se(bool(m_finestra.statistiche), id, [this, id, stile] { Statistiche(id, stile); });
    se(bool(m_finestra.analisi), kAnalisi, [this] { Analisi(); });
    se(bool(m_finestra.numeriSpia), kSpia, [this] { NumeriSpia(); });
    for (const QString &id : vociReport())
        se(bool(m_finestra.report.value(id)), id, [this, id] { Report(id); });
    // Needs both functions, because a changed season range is followed at once by a rebuild.
    se(m_finestra.filtroArchivio && m_finestra.creaArchivio, kFiltro, [this] { FiltroArchivio(); });
}

// Hands ArchivioPronto the rebuild to use if it needs one; false means the caller must not open
// its view. The inner test is needed because views can be registered without creaArchivio.
bool ComandiArchivi::pronto()
{
    return ArchivioPronto([this] {
        if (m_finestra.creaArchivio)
            m_finestra.creaArchivio();
    });
}

void ComandiArchivi::Gestione()
{
    if (!m_finestra.abilitato(kGestione))
        return;
    m_finestra.gestione(m_sistema);
    // An archive on disk that a refused rewrite left other than it was turns the archive off.
    m_finestra.aggiornaStato();
}

void ComandiArchivi::Statistiche(const QString &idComando, int stile)
{
    // The order matters: pronto() may start a rebuild, which a disabled command must not set off.
    if (m_finestra.abilitato(idComando) && pronto())
        m_finestra.statistiche(stile);
}

// Opens without going through pronto(), so no rebuild is started here; NumeriSpia does the same.
void ComandiArchivi::Analisi()
{
    if (m_finestra.abilitato(kAnalisi))
        m_finestra.analisi();
}

void ComandiArchivi::NumeriSpia()
{
    if (m_finestra.abilitato(kSpia))
        m_finestra.numeriSpia();
}

void ComandiArchivi::Report(const QString &idComando)
{
    // An unknown id yields an empty function, and the test below then stops before any rebuild.
    const auto report = m_finestra.report.value(idComando);
    if (report && m_finestra.abilitato(idComando) && pronto())
        report();
}

void ComandiArchivi::FiltroArchivio()
{
    if (!m_finestra.abilitato(kFiltro) || !gArchivioPresente)
        return;
    // Other seasons need their statistics written anew: where the archive folder cannot take them, the
    // user learns it before choosing, and the statistics of the seasons set stay in use.
    if (const QString motivo = motivoCartellaNonScrivibile(gArchivioPath); !motivo.isEmpty()) {
        Prompter::get().messaggio(
            conMotivo(QStringLiteral("Il filtro archivio non può essere cambiato: le statistiche di altre "
                                     "stagioni non potrebbero essere scritte nella cartella <%1>.")
                          .arg(QDir::toNativeSeparators(QDir::cleanPath(gArchivioPath))),
                      motivo) +
                QStringLiteral("\r\n\r\nLe statistiche restano quelle delle stagioni impostate finché non "
                               "sarà possibile scrivere nella cartella."),
            Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
        return;
    }
    // False means the years are unchanged, so the statistics in use still fit and neither rebuild
    // nor refresh is needed.
    if (!m_finestra.filtroArchivio())
        return;
    // Repaint first, since the rebuild is modal and would hold the window as the dialog left it.
    // The refresh comes last so that it reads the state the rebuild leaves.
    m_finestra.ridisegna();
    m_finestra.creaArchivio();
    m_finestra.aggiornaStato();
}
