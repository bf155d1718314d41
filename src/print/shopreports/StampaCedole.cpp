/*
 * Prints the customer coupons of a generation, one page per copy. Both entry points walk the
 * generated systems from 1 to MaxSistemi and map each to its catalogue row, which supplies costs,
 * shares and play. CedoleGenerazione draws the frame that both kinds share and calls back for the
 * body, which is a table of plays for a bank system and a list of numbers for an automatic one.
 * The generated data is looked up by system number k, the catalogue by row r.
 */
#include "print/shopreports/StampaCedole.h"

#include "core/Prompter.h"
#include "print/preview/DatiAnteprima.h"
#include "print/shopreports/GiocateBanco.h"
#include "print/shopreports/PaginaNegozio.h"
#include "print/shopreports/PianoCedole.h"
#include "print/shopreports/TestiNegozio.h"
#include "print/shopreports/VistaBancoBase.h"
#include "print/shopreports/VistaBancoGenerati.h"
#include "print/shopreports/VistaBancoSistemi.h"
#include "print/shopreports/VistaBancoTipo1.h"
#include "print/shopreports/VistaBancoTipo2.h"

#include <algorithm>
#include <functional>

namespace {

// What one run of coupons shares: the page blocks, the common document, the subscription, and
// whether a coupon has been drawn yet.
class CedoleGenerazione
{
public:
    // The subscription is resolved once for the whole run. The two views are held by reference, so
    // they must outlive this object.
    CedoleGenerazione(DatiAnteprima &anteprima, const VistaBancoBase &banco, const VistaBancoSistemi &sistemi)
        : m_pagina(anteprima), m_banco(banco), m_sistemi(sistemi),
          m_abbonamento(Abbonamento(banco.GiocataVolte()))
    {}

    PaginaNegozio &pagina() { return m_pagina; }
    const VistaBancoBase &banco() const { return m_banco; }

    // Every copy of system k of catalogue row r: the coupon's frame, then its body.
    void sistema(TipoCedole tipo, int32_t k, int32_t r, const QString &corpoInfo,
                 const std::function<void()> &corpo)
    {
        const CopieCedole copie = Copie(tipo, m_sistemi.Quote(r));
        const QString info = TestoInfo(corpoInfo, m_abbonamento);
        // A Banco system with 3 shares runs over copies 0 to 3 and fills four pages, with 1 share
        // it prints copy 1 alone, and with 0 shares the range is 1..0 and the body is not called.
        // An RAuto system with 0 shares still prints copy 0.
        for (int32_t c = copie.prima; c <= copie.ultima; ++c) {
            // The break comes before a coupon, not after it, and the flag lives across systems.
            // The first coupon therefore uses the page already open, and no empty page follows the
            // last one.
            if (m_disegnata)
                m_pagina.vp().NewPage();
            m_disegnata = true;
            m_pagina.inizio();
            m_pagina.titolo(IntestazioneCedola(k, c, copie.quote));
            m_pagina.riepilogo(info, TestoCostoSistema(m_sistemi.CostoSistema(r), copie.quote),
                               TestoCostoQuota(m_sistemi.CostoQuota(r), m_abbonamento));
            m_pagina.titolo(LineaVincite(m_banco.GiocataImporto()));
            corpo();
            m_pagina.vp().Text(QStringLiteral("\r\n"));
        }
    }

private:
    PaginaNegozio m_pagina;
    const VistaBancoBase &m_banco;
    const VistaBancoSistemi &m_sistemi;
    AbbonamentoScelto m_abbonamento;
    bool m_disegnata = false;
};

// Draws the plays of one bank system, one table column per position, with the heading in row 1 and
// the numbers in row 2.
void giocate(PaginaNegozio &p, int posizioni, const std::vector<int> &dimensioni, const GiocateSistema &g,
             int numerone)
{
    VPDocumento &vp = p.vp();
    // At least one column, so that the width below is not divided by zero.
    const int colonne = std::max(posizioni, 1);
    p.apriTabella(2, colonne);
    vp.setTableCell(VP::LarghezzaColonna, p.larghezza() / colonne);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    for (size_t i = 0; i < dimensioni.size(); ++i) {
        // A position with fewer than 10 numbers is left blank but keeps its column: sizes 12, 0,
        // 10 print "Colonna 1" and "Colonna 3" with a gap between them. TipoSistemaBanco uses the
        // same threshold, so the info text and this table agree.
        if (dimensioni[i] < 10)
            continue;
        // Positions count from 1 both in the table and in g, while dimensioni counts from 0.
        const int posizione = int(i) + 1;
        vp.setTableCell(VP::Testo, VP::cella(1, posizione),
                        QStringLiteral("Colonna ") + QString::number(posizione));
        vp.setTableCell(VP::Testo, VP::cella(2, posizione),
                        NumeriGiocata(g[size_t(posizione)][0], g[size_t(posizione)][1], numerone));
    }
    p.chiudiTabella(true, false);
}

} // namespace

void StampaCedoleBanco(DatiAnteprima &anteprima, const VistaBancoBase &banco,
                       const VistaBancoSistemi &sistemi, const VistaBancoGenerati &generati,
                       const VistaBancoTipo1 &tipo)
{
    CedoleGenerazione cedole(anteprima, banco, sistemi);
    GiocateBanco file;
    // The column file is opened before anything is drawn, so a failure leaves no partly printed
    // coupon.
    if (!file.apri(generati.TempFile(), generati, tipo)) {
        if (!anteprima.vp.soloPaginazione())
            Prompter::get().messaggio(
                QStringLiteral("Impossibile leggere le colonne generate dei sistemi: le cedole non possono "
                               "essere stampate."),
                Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
        return;
    }
    const int posizioni = PosizioniBanco(tipo);
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        const int32_t r = generati.RigaSistema(k);
        // The plays are taken from the file for each system in turn, also for one whose share
        // count leads to no printed copy.
        const GiocateSistema g = file.prossimo(r);
        const std::vector<int> dimensioni = DimensioniGiocate(tipo, r);
        // The body captures by reference. This holds because sistema calls it before returning,
        // while g and dimensioni are still alive.
        cedole.sistema(TipoCedole::Banco, k, r, TipoSistemaBanco(dimensioni),
                       [&] { giocate(cedole.pagina(), posizioni, dimensioni, g, banco.Numerone()); });
    }
}

void StampaCedoleRAuto(DatiAnteprima &anteprima, const VistaBancoBase &banco,
                       const VistaBancoSistemi &sistemi, const VistaBancoGenerati &generati,
                       const VistaBancoTipo2 &tipo)
{
    CedoleGenerazione cedole(anteprima, banco, sistemi);
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        const int32_t r = generati.RigaSistema(k);
        // Filled by position, so the order must follow the fields of RigaMatrice.
        const RigaMatrice matrice{tipo.MatriciDescrizioneTipo(r),
                                  tipo.Numeri(r),
                                  tipo.TipoGiocata(r),
                                  tipo.GaranziaNumero(r),
                                  tipo.Garanzia(r),
                                  tipo.Estratti(r),
                                  tipo.Colonne(r)};
        cedole.sistema(TipoCedole::RAuto, k, r, RigheGiocata(matrice), [&] {
            PaginaNegozio &p = cedole.pagina();
            // Forecast and fixed numbers each arrive as two words, the first for 1 to 10 and the
            // second for 11 to 20.
            p.numeri(NumeriRAuto(generati.Pronostico(k, 1), generati.Pronostico(k, 2), generati.Fisse(k, 1),
                                 generati.Fisse(k, 2), banco.Numerone()),
                     false);
            if (tipo.NumeriCondizionati(r) != 0)
                p.condizione(LineaCondizione(tipo.Condizione(r), StatiDaParole(generati.Condizionati(k, 1),
                                                                               generati.Condizionati(k, 2))));
        });
    }
}
