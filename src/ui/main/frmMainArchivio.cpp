#include "ui/main/frmMain.h"

#include "archive/VisteArchivio.h"
#include "archive/forms/frmArchivioCrea.h"
#include "archive/forms/frmArchivioFiltro.h"
#include "archive/forms/frmArchivioGestione.h"
#include "archive/forms/frmArchivioVideo.h"
#include "archive/forms/frmDatiSettimanali.h"
#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"

// The draw archive's commands: the manager, the statistics views (each after making sure the
// statistics files are built), the season filter and the weekly data.
void frmMain::collegaArchivio()
{
    auto creaArchivio = [this] {
        frmArchivioCrea crea(this);
        crea.RunMe();
    };
    m_registro.collega(QStringLiteral("mnuArchiviGestione"), [this] {
        if (!abilitato(QStringLiteral("mnuArchiviGestione")))
            return;
        frmArchivioGestione gestione(this);
        gestione.RunMe(*m_sistema);
    });
    const std::pair<const char *, int> viste[] = {
        {"mnuArchiviAmbate", VisteArchivio::Numeri},
        {"mnuArchiviAmbi", VisteArchivio::Ambi},
        {"mnuArchiviPari", VisteArchivio::Pari},
        {"mnuArchiviPariCons", VisteArchivio::PariConsecutivi},
        {"mnuArchiviDispari", VisteArchivio::Dispari},
        {"mnuArchiviDispariCons", VisteArchivio::DispariConsecutivi},
        {"mnuArchiviCons", VisteArchivio::Consecutivi},
        {"mnuArchiviSomma", VisteArchivio::Somma},
        {"mnuArchiviNumerone", VisteArchivio::Numerone},
    };
    for (const auto &[id, stile] : viste) {
        const QString voce = QLatin1String(id);
        m_registro.collega(voce, [this, voce, stile, creaArchivio] {
            if (!abilitato(voce) || !ArchivioPronto(creaArchivio))
                return;
            frmArchivioVideo video(this);
            video.RunMe(stile);
        });
    }
    m_registro.collega(QStringLiteral("mnuArchiviFiltro"), [this, creaArchivio] {
        if (!abilitato(QStringLiteral("mnuArchiviFiltro")) || !gArchivioPresente)
            return;
        frmArchivioFiltro filtro(this);
        if (!filtro.RunMe())
            return;
        repaint();
        creaArchivio();
        AggiornaStato();
    });
    m_registro.collega(QStringLiteral("mnuProgettoDati"), [this] {
        frmDatiSettimanali dati(this);
        if (dati.RunMe())
            AggiornaDati();
    });
}
