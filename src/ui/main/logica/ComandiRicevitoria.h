#pragma once

#include "ui/main/logica/RegistraComando.h"

#include <QString>

#include <functional>

// The shop tools and the matrix store of the Ricevitoria menu. The four tool openers serve the
// menu, the ribbon buttons, the recent files and the command line alike: each stops while its
// menu item is disabled, opens its tool modally and then rebuilds the recent-files menu, since
// the tool may have saved or opened files. The current system is not touched.
class ComandiRicevitoria
{
public:
    struct Finestra
    {
        std::function<bool(const QString &idComando)> abilitato;
        std::function<void()> aggiornaMenuRecenti;

        // The tools, each first loading the file given when the path is not empty.
        std::function<void(const QString &percorso)> ridotti;
        std::function<void(const QString &percorso)> cruciverba;
        std::function<void(int tipoBanco, const QString &percorso)> banco;
        std::function<void(const QString &percorso)> rauto;
        // The windows of the matrix store, shown modally.
        std::function<void()> matriciVisualizza;
        std::function<void()> matriciAggiungi;
        std::function<void()> matriciElimina;
    };

    explicit ComandiRicevitoria(Finestra finestra);

    void collega(const RegistraComando &registra);

    void ApriRidotti(const QString &percorso);
    void ApriCruciverba(const QString &percorso);
    void ApriBanco(int tipoBanco, const QString &percorso);
    void ApriRAuto(const QString &percorso);

private:
    // Runs a tool when its item is enabled and its window is there.
    template <class Strumento, class... Argomenti>
    void apri(const char *idComando, const Strumento &strumento, const Argomenti &...argomenti);

    Finestra m_finestra;
};
