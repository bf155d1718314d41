/*
 * Ties the Progetto menu ids to handlers and runs each one on the shared system through the
 * functions lent in m_finestra. collega() looks once at which functions are present and registers
 * those commands; a handler then opens its window and asks for a refresh, in several cases only if
 * the window reports a change. The registered handlers hold a pointer to this object, so it must
 * outlive the registry's use of them. Editing a LINK board leads on to the Crosslink dialog
 * through the same Dialogo() path as the menu.
 */
#include "ui/main/logica/ComandiProgetto.h"

#include "core/Arrotonda.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/NumeroIniziale.h"
#include "core/Prompter.h"
#include "model/clsSistema.h"

#include <algorithm>
#include <utility>

namespace {

const QString kCrosslink = QStringLiteral("mnuProgettoLinkCrosslink");
constexpr int kQuadriLink = 15;

} // namespace

ComandiProgetto::ComandiProgetto(clsSistema &sistema, Finestra finestra)
    : m_sistema(sistema), m_finestra(std::move(finestra))
{}

// These ids are also the keys of m_finestra.dialoghi: an id added on one side alone is never
// registered. The list is built at the first call and the reference stays valid afterwards.
const QStringList &ComandiProgetto::vociDialogo()
{
    static const QStringList voci = {
        kCrosslink,
        QStringLiteral("mnuProgettoZodiaco"),
        QStringLiteral("mnuProgettoUmore"),
        QStringLiteral("mnuProgettoImmagine"),
        QStringLiteral("mnuProgettoAndFiltro"),
        QStringLiteral("mnuProgettoAndFiltroArchivio"),
        QStringLiteral("mnuProgettoAndPD"),
        QStringLiteral("mnuProgettoAndMeta"),
        QStringLiteral("mnuProgettoAndConsecutivita"),
        QStringLiteral("mnuProgettoAndInterruzioni"),
        QStringLiteral("mnuProgettoAndVortice"),
        QStringLiteral("mnuProgettoAndParSim"),
        QStringLiteral("mnuProgettoAndResti"),
        QStringLiteral("mnuProgettoAndSommaNumeri"),
        QStringLiteral("mnuProgettoAndSommaCifra"),
        QStringLiteral("mnuProgettoAndSommaPercentuali"),
        QStringLiteral("mnuProgettoAndPresenzeSu"),
        QStringLiteral("mnuProgettoAndPosizioniPD"),
        QStringLiteral("mnuProgettoAndSequele"),
        QStringLiteral("mnuProgettoAndDistanze"),
        QStringLiteral("mnuProgettoAndBaricentro"),
        QStringLiteral("mnuProgettoAndSuperlink"),
        QStringLiteral("mnuProgettoAndRecuperi"),
        QStringLiteral("mnuProgettoAndRecuperiLink"),
    };
    return voci;
}

// Boards count from 1 but the ids from 0: board 1 gives "mnuProgettoLinkQuadro0" and board 15
// gives "mnuProgettoLinkQuadro14".
QString ComandiProgetto::idQuadroLink(int quadro)
{
    return QStringLiteral("mnuProgettoLinkQuadro") + QString::number(quadro - 1);
}

void ComandiProgetto::collega(const RegistraComando &registra)
{
    // Presence is judged at this moment; a function that is empty now leaves its command
    // unregistered.
    auto se = [&registra](bool presente, const QString &id, std::function<void()> gestore) {
        if (presente)
            registra(id, std::move(gestore));
    };
    se(bool(m_finestra.datiSettimanali), QStringLiteral("mnuProgettoDati"), [this] { DatiSettimanali(); });
    se(bool(m_finestra.pronostico), QStringLiteral("mnuProgettoPronostico"), [this] { Pronostico(); });
    se(true, QStringLiteral("mnuProgettoFiltro"), [this] { FiltroDaDisco(); });
    se(bool(m_finestra.generatore), QStringLiteral("mnuProgettoGeneratore"), [this] { Generatore(); });
    // quadro is captured by value, so each handler keeps its own board number after the loop has
    // moved on.
    for (int quadro = 1; quadro <= kQuadriLink; ++quadro)
        se(bool(m_finestra.quadroLink), idQuadroLink(quadro), [this, quadro] { QuadroLink(quadro); });
    // A key that is not in the hash yields an empty function, which counts as a missing window.
    // The id is copied into the handler.
    for (const QString &id : vociDialogo())
        se(bool(m_finestra.dialoghi.value(id)), id, [this, id] { Dialogo(id); });
    se(bool(m_finestra.commento), QStringLiteral("mnuProgettoCommento"), [this] { Commento(); });
    se(true, QStringLiteral("mnuProgettoQuote"), [this] { Quote(); });
}

bool ComandiProgetto::abilitato(const QString &idComando) const
{
    return m_finestra.abilitato(idComando);
}

// The window function is called without a presence test, as in Pronostico(), Generatore(),
// QuadroLink() and Commento(). A direct call is valid only if that function was lent, because
// calling an empty std::function throws.
void ComandiProgetto::DatiSettimanali()
{
    if (m_finestra.datiSettimanali())
        m_finestra.aggiornaDati();
}

void ComandiProgetto::Pronostico()
{
    if (!abilitato(QStringLiteral("mnuProgettoPronostico")))
        return;
    m_finestra.pronostico(m_sistema);
    m_finestra.aggiornaStato();
}

void ComandiProgetto::FiltroDaDisco()
{
    // A cancelled dialog removes the disk filter.
    m_sistema.setFiltroDaDisco(
        Prompter::get().apriFile(QStringLiteral("Filtro da disco"), gPathDefault, filtroQt(gFiltroColonne)));
    m_finestra.aggiornaStato();
}

void ComandiProgetto::Generatore()
{
    m_finestra.generatore(m_sistema);
    m_finestra.aggiornaStato();
}

void ComandiProgetto::QuadroLink(int quadro)
{
    // The range is tested before the id is built, so board 0 never turns into an id ending in
    // "-1".
    if (quadro < 1 || quadro > kQuadriLink || !abilitato(idQuadroLink(quadro)))
        return;
    m_finestra.quadroLink(m_sistema, quadro);
    m_finestra.aggiornaStato();
    // The user confirms the boards that columns must pass after every board edit.
    Dialogo(kCrosslink);
}

// The lookup covers unknown ids as well as missing windows, so any id may be passed. A dialog that
// answers false causes no refresh.
void ComandiProgetto::Dialogo(const QString &idComando)
{
    const DialogoSistema dialogo = m_finestra.dialoghi.value(idComando);
    if (!dialogo || !abilitato(idComando))
        return;
    if (dialogo(m_sistema))
        m_finestra.aggiornaStato();
}

void ComandiProgetto::Commento()
{
    if (!abilitato(QStringLiteral("mnuProgettoCommento")))
        return;
    // The editor works on this local copy, so a cancelled edit leaves the system's text untouched.
    QString commento = m_sistema.Commento();
    if (m_finestra.commento(commento)) {
        m_sistema.setCommento(commento);
        m_finestra.aggiornaStato();
    }
}

void ComandiProgetto::Quote()
{
    const QString risposta = Prompter::get()
                                 .inputBox(QStringLiteral("Numero quote del sistema:"), QString(),
                                           QString::number(m_sistema.Quote()))
                                 .trimmed();
    // Cancelled and blank input both keep the present number of shares.
    if (risposta.isEmpty())
        return;
    // Zero and negative values skip the rounding and become 1, and a value with no int32 result
    // falls back to 1 too. An answer of 0.4 rounds to 0 and is raised to 1 by the max below.
    const double valore = NumeroIniziale(risposta);
    // Half a share or less would round to no share at all: a system has at least one.
    const auto quote = valore > 0 ? ArrotondaPariInt32(valore).value_or(1) : 1;
    m_sistema.setQuote(std::max<int32_t>(quote, 1));
    m_finestra.aggiornaStato();
}
