/*
 * Prints the summary report of a generation as a title followed by three tables. The forecast is
 * read once into a StatiNumeri array, which feeds both the numbers in play and the picchetto's
 * weights. The last table is copied from the grid the caller passes in, leaving out the rows that
 * produced no systems. Each helper opens and closes its own table, and they run in page order.
 */
#include "print/shopreports/StampaProspettoBanco.h"

#include "core/NumeroIniziale.h"
#include "print/preview/DatiAnteprima.h"
#include "print/shopreports/PaginaNegozio.h"
#include "print/shopreports/TestiNegozio.h"
#include "print/shopreports/VistaBancoBase.h"

namespace {

// A heading row over a row of numbers. The text comes from NumeriBanco, which lists numbers whose
// state is exactly 1.
void numeri(PaginaNegozio &p, const VistaBancoBase &banco, const StatiNumeri &pronostico)
{
    VPDocumento &vp = p.vp();
    p.apriTabella(2, 1);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // The general alignment is set first and row 2 then overrides it; in the opposite order the
    // numbers would be centred too.
    vp.setTableCell(VP::Allineamento, VP::riga(2), VP::SinistraBasso);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qlonglong(p.coloreA()));
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERI IN GIOCO"));
    vp.setTableCell(VP::Grassetto, VP::cella(2, 1), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(2, 1), p.dimensione() + 2);
    vp.setTableCell(VP::Testo, VP::cella(2, 1), NumeriBanco(pronostico, banco.Numerone()));
    p.chiudiTabella();
}

// Prints the picchetto's title over the weights of the chosen numbers. PesiPicchetto takes every
// non-zero state, not just 1.
void picchetto(PaginaNegozio &p, const VistaBancoBase &banco, const StatiNumeri &pronostico)
{
    VPDocumento &vp = p.vp();
    const int32_t numero = banco.Picchetto();
    const QString pesi = PesiPicchetto(pronostico, numero);
    vp.setTableBorder(VP::BordoGriglia);
    p.apriTabella(2, 1);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), TitoloPicchetto(numero));
    vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    vp.setTableCell(VP::Testo, VP::cella(2, 1), pesi);
    vp.setTableCell(VP::Allineamento, VP::riga(1), VP::CentroBasso);
    vp.setTableCell(VP::DimensioneFont, VP::riga(1), p.dimensione() - 2);
    vp.setTableCell(VP::DimensioneFont, VP::riga(2), p.dimensione() - 1);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qlonglong(p.coloreA()));
    p.chiudiTabella();
}

void sistemiGenerati(PaginaNegozio &p, const GrigliaStampa &griglia)
{
    VPDocumento &vp = p.vp();
    const double w = p.larghezza();
    vp.setTableBorder(VP::BordoGriglia);
    p.apriTabella(1, 5);
    vp.setTableCell(VP::RigheIntestazione, 1);
    // The description column takes five ninths of the width and the other four take one ninth
    // each, which adds up to the full width.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), 5 * w / 9);
    for (int c = 2; c <= 5; ++c)
        vp.setTableCell(VP::LarghezzaColonna, VP::colonna(c), w / 9);
    const QStringList intestazioni = {QStringLiteral("SISTEMI GENERATI"), QStringLiteral("Costo Sistema"),
                                      QStringLiteral("Numero Sistemi"), QStringLiteral("Numero Quote"),
                                      QStringLiteral("Costo Quota")};
    for (int c = 1; c <= 5; ++c)
        vp.setTableCell(VP::Testo, VP::cella(1, c), intestazioni[c - 1]);
    // t is the last table row in use, starting from the heading, while g walks the grid below its
    // own heading row. If only grid rows 1 and 3 produced systems, they land in table rows 2 and
    // 3.
    int t = 1;
    for (int g = 1; g < griglia.Rows(); ++g) {
        // Grid column 2, counted from 0, is the one printed under "Numero Sistemi"; a row without
        // a positive count there is skipped.
        if (NumeroIniziale(griglia.TextMatrix(g, 2)) <= 0)
            continue;
        ++t;
        // The table grows by one row before its cells are written, since it was opened with the
        // heading row alone.
        vp.setTableCell(VP::Righe, t);
        for (int c = 0; c < 5; ++c)
            vp.setTableCell(VP::Testo, VP::cella(t, c + 1), griglia.TextMatrix(g, c));
    }
    // Set once the rows are there, so that every row is centred with its first column left.
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Allineamento, VP::colonna(1), VP::SinistraBasso);
    vp.setTableCell(VP::DimensioneFont, p.dimensione() - 3);
    vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    vp.setTableCell(VP::ColoreSfondo, VP::riga(1), qlonglong(p.coloreA()));
    p.chiudiTabella();
}

} // namespace

void StampaProspettoBanco(DatiAnteprima &anteprima, const VistaBancoBase &banco, const GrigliaStampa &griglia)
{
    PaginaNegozio p(anteprima);
    // Indexed directly by the number, 1 to 20; slot 0 stays at zero and is not read by the text
    // functions.
    StatiNumeri pronostico{};
    for (int n = 1; n <= 20; ++n)
        pronostico[size_t(n)] = banco.Pronostico(n);
    p.inizio();
    p.titolo(TitoloGenerazione(banco.GiocataImporto(), Abbonamento(banco.GiocataVolte())));
    numeri(p, banco, pronostico);
    picchetto(p, banco, pronostico);
    sistemiGenerati(p, griglia);
}
