/*
 * Opens the shop tools through functions lent by the window. Menu handlers and direct callers meet
 * in the four Apri methods, which hand their arguments to apri(); there the checks, the tool and
 * the rebuild of the recent files run in that order.
 */
#include "ui/main/logica/ComandiRicevitoria.h"

#include <utility>

ComandiRicevitoria::ComandiRicevitoria(Finestra finestra) : m_finestra(std::move(finestra)) {}

void ComandiRicevitoria::collega(const RegistraComando &registra)
{
    auto se = [&registra](const auto &finestra, const char *id, std::function<void()> gestore) {
        if (finestra)
            registra(QLatin1String(id), std::move(gestore));
    };
    // The menu has no file to load, so it passes an empty path; a caller with a file calls the
    // same method with its path.
    se(m_finestra.ridotti, "mnuRicevotoriaRidottiImmediati", [this] { ApriRidotti({}); });
    se(m_finestra.cruciverba, "mnuRicevotoriaCruciverba", [this] { ApriCruciverba({}); });
    se(m_finestra.banco, "mnuRicevotoriaBanco", [this] { ApriBanco(1, {}); });
    se(m_finestra.rauto, "mnuRicevotoriaRidottiAutomatici", [this] { ApriRAuto({}); });
    // The matrix windows are registered directly and bypass apri(): no item test and no rebuild of
    // the recent files happen here.
    se(m_finestra.matriciVisualizza, "mnuRicevotoriaMatriciVisualizza", m_finestra.matriciVisualizza);
    se(m_finestra.matriciAggiungi, "mnuRicevotoriaMatriciAggiungi", m_finestra.matriciAggiungi);
    se(m_finestra.matriciElimina, "mnuRicevotoriaMatriciElimina", m_finestra.matriciElimina);
}

// The presence test comes first, so a direct call for a missing tool simply returns. The rebuild
// waits until the tool has returned, when its files are already written.
template <class Strumento, class... Argomenti>
void ComandiRicevitoria::apri(const char *idComando, const Strumento &strumento,
                              const Argomenti &...argomenti)
{
    if (!strumento || !m_finestra.abilitato(QLatin1String(idComando)))
        return;
    strumento(argomenti...);
    m_finestra.aggiornaMenuRecenti();
}

void ComandiRicevitoria::ApriRidotti(const QString &percorso)
{
    apri("mnuRicevotoriaRidottiImmediati", m_finestra.ridotti, percorso);
}

void ComandiRicevitoria::ApriCruciverba(const QString &percorso)
{
    apri("mnuRicevotoriaCruciverba", m_finestra.cruciverba, percorso);
}

void ComandiRicevitoria::ApriBanco(int tipoBanco, const QString &percorso)
{
    apri("mnuRicevotoriaBanco", m_finestra.banco, tipoBanco, percorso);
}

void ComandiRicevitoria::ApriRAuto(const QString &percorso)
{
    apri("mnuRicevotoriaRidottiAutomatici", m_finestra.rauto, percorso);
}
