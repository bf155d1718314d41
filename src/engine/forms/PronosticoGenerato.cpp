/*
 * Links the generator dialog to the forecast editor: the dialog yields a count and a picchetto,
 * whose weights are read through a temporary system and passed to the weighted draw.
 */
#include "engine/forms/PronosticoGenerato.h"

#include "core/Casuale.h"
#include "core/ErroreNumerato.h"
#include "core/forms/mkzFunzioniFinestra.h"
#include "engine/forms/frmGeneratorePro.h"
#include "engine/setup/EditorPronostico.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <optional>

bool PronosticoDaGeneratore(QWidget *parent, EditorPronostico &editor)
{
    // Optional, so that only the construction sits in the try block.
    std::optional<clsSistema> sistema;
    try {
        sistema.emplace();
    } catch (const ErroreNumerato &e) {
        mkzMessaggioErrore(e.descrizione());
        return false;
    }
    sistema->setDati(gDati);
    int quanti = 0;
    int picchetto = 0;
    frmGeneratorePro generatore(parent);
    if (!generatore.RunMe(quanti, picchetto, *sistema))
        return false;
    std::array<int, 20> pesi{};
    // Number 1 goes to slot 0, number 20 to slot 19.
    for (int n = 1; n <= 20; ++n)
        pesi[std::size_t(n - 1)] = sistema->DatiPicchettoValore(picchetto, n);
    editor.pronosticoPesato(pesi, quanti, Casuale::globale());
    return true;
}
