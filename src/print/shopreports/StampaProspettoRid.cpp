/*
 * Prints the report of one reduced system in page order: association, summary, winning line,
 * numbers, condition and, on request, the columns. The system's own data comes from rid, while the
 * description of its play comes from the catalogue row that rid points to. The wording is left to
 * the text functions shared with the other shop reports.
 */
#include "print/shopreports/StampaProspettoRid.h"

#include "core/Globali.h"
#include "print/preview/DatiAnteprima.h"
#include "print/preview/Tabulato.h"
#include "print/shopreports/PaginaNegozio.h"
#include "print/shopreports/TestiNegozio.h"
#include "print/shopreports/VistaMatrici.h"
#include "print/shopreports/VistaSistemaRid.h"

#include <algorithm>

namespace {

RigaMatrice rigaMatrice(const VistaMatrici &m, int32_t r)
{
    // Filled by position, so the order must follow the fields of RigaMatrice. The count of numbers
    // is the one value read without a row.
    return {m.MatriciDescrizioneTipo(r), m.MatriciNumeri(),    m.MatriciTipoGiocata(r),
            m.MatriciGaranziaNumero(r),  m.MatriciGaranzia(r), m.MatriciEstratti(r),
            m.MatriciColonne(r)};
}

void colonne(PaginaNegozio &p, const VistaSistemaRid &rid)
{
    p.titolo(QStringLiteral("COLONNE DEL SISTEMA"), false);
    const int32_t profilo = p.profilo();
    // The profile indexes three tables below, and only the first one's size is checked, so they
    // must have equal length. Profile 0 or one past the end leaves the title without columns under
    // it.
    if (profilo < 1 || profilo >= int32_t(gColonnePerSchedina.size()))
        return;
    const auto i = size_t(profilo);
    StampaTabulato(rid.TempFile(), p.vp(), gColonnePerSchedina[i], gSchedinaPerRiga[i], p.dimensione() - 4,
                   gTabelleStile[i], p.tabelleIntere(), !p.vp().soloPaginazione());
}

} // namespace

void StampaProspettoRid(DatiAnteprima &anteprima, const VistaSistemaRid &rid, const VistaMatrici &matrici,
                        bool conColonne)
{
    PaginaNegozio p(anteprima);
    const AbbonamentoScelto abbonamento = Abbonamento(rid.GiocataVolte());
    const int32_t r = rid.TempRiga();
    p.inizio();
    p.associazioni(
        {rid.Zodiaco(), rid.ZodiacoImmagineLeft(), rid.ZodiacoImmagineRight(), rid.Umore(), rid.Mercante()});
    // A negative share count is shown as 0.
    p.riepilogo(TestoInfo(RigheGiocata(rigaMatrice(matrici, r)), abbonamento),
                TestoCostoSistema(rid.CostoSistema(), std::max(rid.Quote(), 0)),
                TestoCostoQuota(rid.CostoQuota(), abbonamento));
    p.titolo(LineaVincite(rid.GiocataImporto()));
    // Both arrays are indexed by the number itself, so slot 0 stays unused. A forecast state of 2
    // marks a fixed number, which NumeriRidotto prints with a star.
    StatiNumeri pronostico{}, condizionati{};
    for (int n = 1; n <= 20; ++n) {
        pronostico[size_t(n)] = rid.Pronostico(n);
        condizionati[size_t(n)] = rid.Condizionati(n);
    }
    p.numeri(NumeriRidotto(pronostico, rid.Numerone()), true);
    if (matrici.MatriciNumeriCondizionati(r) != 0)
        p.condizione(LineaCondizione(matrici.MatriciCondizione(r), condizionati));
    if (conColonne)
        colonne(p, rid);
}
