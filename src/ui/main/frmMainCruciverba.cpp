#include "ui/main/frmMain.h"

#include "core/ErroreFileTemporaneo.h"
#include "core/ErroreNumerato.h"
#include "core/forms/mkzFunzioniFinestra.h"
#include "shop/crossword/forms/frmCruciverba.h"
#include "shop/matrices/FileNegozio.h"

#include <optional>

// The crossword and figure tool of the Ricevitoria menu. Its document needs a temporary file:
// without one the tool does not open, and says why, naming itself and the system.
void frmMain::collegaCruciverba(Finestre &finestre)
{
    finestre.ricevitoria.cruciverba = [this](const QString &percorso) {
        std::optional<frmCruciverba> finestra;
        try {
            finestra.emplace(this);
        } catch (const ErroreFileTemporaneo &e) {
            segnalaAperturaRifiutata(QStringLiteral("Cruciverba & Figure"), percorso, e.motivo());
            return;
        } catch (const ErroreNumerato &e) {
            mkzMessaggioErrore(e.descrizione());
            return;
        }
        finestra->RunMe(percorso);
    };
}
