#include "ui/main/frmMain.h"

#include "archive/VisteArchivio.h"
#include "archive/forms/frmArchivioAnalisi.h"
#include "archive/forms/frmArchivioCrea.h"
#include "archive/forms/frmArchivioFiltro.h"
#include "archive/forms/frmArchivioGestione.h"
#include "archive/forms/frmArchivioSpia.h"
#include "archive/forms/frmArchivioVideo.h"
#include "archive/forms/frmDatiSettimanali.h"
#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "print/preview/forms/frmAnteprima.h"

// The draw archive's commands: the manager, the statistics views and the archive reports (each
// after making sure the statistics files are built), the analyses, the season filter and the
// weekly data.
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
    const std::pair<const char *, void (frmAnteprima::*)()> rapporti[] = {
        {"mnuArchiviRitardatari", &frmAnteprima::RunMeProspettoTabelleAnalisiIRitardatari},
        {"mnuArchiviTabelloni", &frmAnteprima::RunMeProspettoTabelleAnalisiTabelloni},
        {"mnuArchiviINumeriCaldi", &frmAnteprima::RunMeProspettoTabelleAnalisiINumeriCaldi},
        {"mnuArchiviPrevisioni", &frmAnteprima::RunMeProspettoTabelleAnalisiPrevisioni},
        {"mnuArchiviPicchetti", &frmAnteprima::RunMeProspettoTabelleAnalisiPicchetti},
    };
    for (const auto &[id, rapporto] : rapporti) {
        const QString voce = QLatin1String(id);
        m_registro.collega(voce, [this, voce, rapporto, creaArchivio] {
            if (!abilitato(voce) || !ArchivioPronto(creaArchivio))
                return;
            frmAnteprima anteprima(this);
            (anteprima.*rapporto)();
        });
    }
    m_registro.collega(QStringLiteral("mnuArchiviAnalisi"), [this] {
        if (!abilitato(QStringLiteral("mnuArchiviAnalisi")))
            return;
        frmArchivioAnalisi analisi(this);
        analisi.RunMe();
    });
    m_registro.collega(QStringLiteral("mnuArchiviSpia"), [this] {
        if (!abilitato(QStringLiteral("mnuArchiviSpia")))
            return;
        frmArchivioSpia spia(this);
        spia.RunMe();
    });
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

frmPronostico::AnalisiArchivio frmMain::analisiArchivio()
{
    return [this](std::array<int16_t, 21> &stati, int16_t giocataMenoUno) {
        frmArchivioAnalisi analisi(this);
        analisi.RunMePronostico(stati, giocataMenoUno);
    };
}
