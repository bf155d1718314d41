/*
 * Registers the checking commands directly in m_registro, without a command object in between. The
 * Gestione handlers test their menu item first, then read file and name from m_sistema when they
 * run, so they follow the current system. The Strumenti handlers that take one column file ask for
 * it and pass an empty system name.
 */
#include "ui/main/frmMain.h"

#include "checking/forms/frmControlloStorico.h"
#include "checking/forms/frmDebug.h"
#include "checking/forms/frmSpoglio.h"
#include "checking/forms/frmSpoglioGlobale.h"
#include "model/clsSistema.h"
#include "ui/main/logica/ScegliFile.h"

// Checking column files against draws: the current system's columns and its diagnosis from the
// Gestione menu (each stops while its item is disabled), any column file from the Strumenti menu.
void frmMain::collegaSpoglio()
{
    const auto collega = [this](const char *id, std::function<void()> f) {
        m_registro.collega(QLatin1String(id), std::move(f));
    };
    // The column file the Strumenti commands work on; empty when the user cancels.
    const auto scegliFile = [] {
        return ScegliFileColonne(QStringLiteral("Selezionare il file colonne..."));
    };
    collega("mnuGestioneSpoglio", [this] {
        if (!abilitato(QStringLiteral("mnuGestioneSpoglio")))
            return;
        // The array is indexed by the number itself, from 1 to 20, which is why it has 21 entries;
        // entry 0 stays zero.
        std::array<int, 21> pronostico{};
        for (int n = 1; n <= 20; ++n)
            pronostico[std::size_t(n)] = m_sistema->Pronostico(n);
        frmSpoglio finestra(this);
        finestra.RunMe(m_sistema->NomeFileColonne(), pronostico, m_sistema->NomeSistema());
    });
    collega("mnuGestioneControlloStorico", [this] {
        if (!abilitato(QStringLiteral("mnuGestioneControlloStorico")))
            return;
        frmControlloStorico finestra(this);
        finestra.RunMe(m_sistema->NomeFileColonne(), m_sistema->NomeSistema());
    });
    collega("mnuGestioneDebug", [this] {
        if (!abilitato(QStringLiteral("mnuGestioneDebug")))
            return;
        frmDebug finestra(this);
        finestra.RunMe(*m_sistema);
    });
    collega("mnuStrumentiGestioneSpoglio", [this, scegliFile] {
        const QString percorso = scegliFile();
        if (percorso.isEmpty())
            return;
        std::array<int, 21> tutti{};
        // Marks all twenty numbers as played: fill sets 21 entries to 1, then entry 0, which
        // stands for no number, goes back to 0.
        tutti.fill(1);
        tutti[0] = 0;
        frmSpoglio finestra(this);
        finestra.RunMe(percorso, tutti, QString());
    });
    collega("mnuStrumentiGestioneControllo", [this, scegliFile] {
        const QString percorso = scegliFile();
        if (percorso.isEmpty())
            return;
        frmControlloStorico finestra(this);
        finestra.RunMe(percorso, QString());
    });
    // Binds the ids ending in Opzione0 and Opzione1; tipo is captured by value, so each handler
    // keeps its own 0 or 1.
    for (int tipo = 0; tipo <= 1; ++tipo)
        m_registro.collega(QStringLiteral("mnuStrumentiSpoglioGlobaleOpzione%1").arg(tipo), [this, tipo] {
            frmSpoglioGlobale finestra(this);
            finestra.RunMe(tipo);
        });
}
