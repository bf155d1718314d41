/*
 * Registers one builder for each shop report or coupon with the preview. When a builder runs, it
 * first checks with richiedi that its documents are present, then wraps them in adapters and hands
 * these to the print function. The adapters keep the print code apart from the shop's document
 * classes.
 */
#include "app/reportnegozio/RegistraReportNegozio.h"

#include "app/reportnegozio/AdattatoreBancoBase.h"
#include "app/reportnegozio/AdattatoreBancoGenerati.h"
#include "app/reportnegozio/AdattatoreBancoSistemi.h"
#include "app/reportnegozio/AdattatoreBancoTipo1.h"
#include "app/reportnegozio/AdattatoreBancoTipo2.h"
#include "app/reportnegozio/AdattatoreMatrici.h"
#include "app/reportnegozio/AdattatoreSistemaRid.h"
#include "core/ErroreNumerato.h"
#include "print/preview/GeneraDocumento.h"
#include "print/shopreports/StampaCedole.h"
#include "print/shopreports/StampaProspettoBanco.h"
#include "print/shopreports/StampaProspettoRid.h"

namespace {

// A preview opened without the documents its report reads.
template <class... Documenti>
void richiedi(const Documenti *...documenti)
{
    // One null among the pointers is enough to throw. This has to come before the adapters, whose
    // construction dereferences the same pointers.
    if (((documenti == nullptr) || ...))
        throw ErroreNumerato(0, QStringLiteral("GeneraDocumento"),
                             QStringLiteral("Mancano i dati del sistema da stampare."));
}

} // namespace

void registraReportNegozio()
{
    registraCostruttoreReport(CostruttoreReport::ProspettoRid, [](DatiAnteprima &a, bool conColonne) {
        richiedi(a.SistemaRid, a.Matrici);
        // The adapters are temporaries that last until the print call returns, so the print
        // function may use them during the call but must not keep them.
        StampaProspettoRid(a, AdattatoreSistemaRid(*a.SistemaRid), AdattatoreMatrici(*a.Matrici), conColonne);
    });
    // The column flag is left unnamed here and in the coupon builders: only the reduced-system
    // report uses it.
    registraCostruttoreReport(CostruttoreReport::ProspettoBanco, [](DatiAnteprima &a, bool) {
        richiedi(a.Banco);
        StampaProspettoBanco(a, AdattatoreBancoBase(*a.Banco), a.Griglia);
    });
    registraCostruttoreReport(CostruttoreReport::CedoleBanco, [](DatiAnteprima &a, bool) {
        richiedi(a.Banco, a.BancoSistemi, a.BancoGenerati, a.BancoTipo1);
        StampaCedoleBanco(a, AdattatoreBancoBase(*a.Banco), AdattatoreBancoSistemi(*a.BancoSistemi),
                          AdattatoreBancoGenerati(*a.BancoGenerati), AdattatoreBancoTipo1(*a.BancoTipo1));
    });
    // Differs from the bank coupons in the catalogue it needs: BancoTipo2 in place of BancoTipo1.
    registraCostruttoreReport(CostruttoreReport::CedoleRAuto, [](DatiAnteprima &a, bool) {
        richiedi(a.Banco, a.BancoSistemi, a.BancoGenerati, a.BancoTipo2);
        StampaCedoleRAuto(a, AdattatoreBancoBase(*a.Banco), AdattatoreBancoSistemi(*a.BancoSistemi),
                          AdattatoreBancoGenerati(*a.BancoGenerati), AdattatoreBancoTipo2(*a.BancoTipo2));
    });
}
