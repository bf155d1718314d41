/*
 * Titles the score-selector editor for stored draws from the length of the draw history, or
 * disables its panel when no caption can be built.
 */
#include "conditions/frmFiltroArchivio.h"

#include "conditions/PannelloGrassetto.h"
#include "conditions/logica/IntervalliSomma.h"
#include "core/Prompter.h"
#include "core/StatisticheArchivio.h"

frmFiltroArchivio::frmFiltroArchivio(QWidget *parent)
    : frmEditorePunti(editori_punti::filtroArchivio(), parent)
{}

void frmFiltroArchivio::primaDelCaricamento()
{
    const QString didascalia = didascaliaFiltroArchivio(NumeroEstrazioniStorico());
    // An empty caption is the sign of an unreadable history and leads to the message below.
    if (!didascalia.isEmpty()) {
        setWindowTitle(didascalia);
        return;
    }
    pannello(0)->setEnabled(false);
    Prompter::get().messaggio(QStringLiteral("Errore nella lettura degli archivi.\n"
                                             "La condizione 'Filtro Archivio' non può essere impostata."),
                              Prompter::SoloOk, Prompter::Informazione, QStringLiteral("ATTENZIONE!"));
}
