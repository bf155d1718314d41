#include "print/sysreport/IntroduzioneProspetto.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsSistema.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/ImmaginiReport.h"
#include "print/preview/IntestazioneReport.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TestiProspetto.h"

namespace {

// One association: the pictures on both sides and the three lines between them.
struct Associazione
{
    int32_t sinistra, destra;
    QString prima, seconda, terza;
};

void immagine(VPDocumento &vp, int colonna, int allineamento, int32_t id)
{
    vp.setTableCell(VP::AllineamentoImmagine, VP::cella(1, colonna), allineamento);
    // A picture the program lacks leaves its cell empty; the texts still print.
    const QString percorso = ImmagineReport(id);
    if (!percorso.isEmpty())
        vp.setTableCell(VP::Immagine, VP::cella(1, colonna), percorso);
}

void tabellaAssociazione(ContestoProspetto &c, const Associazione &a)
{
    VPDocumento &vp = c.vp();
    const float f = c.dimensione();
    c.apriTabella(VP::BordoNessuno, 3);
    vp.setTableCell(VP::Righe, 3);
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 3);
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 3), 3);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), QStringLiteral("3.2cm"));
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(3), QStringLiteral("3.2cm"));
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2),
                    c.larghezza() - vp.TableCell(VP::LarghezzaColonna, VP::colonna(1)).toDouble() -
                        vp.TableCell(VP::LarghezzaColonna, VP::colonna(3)).toDouble());
    vp.setTableCell(VP::AltezzaRiga, VP::riga(1), QStringLiteral("0.9cm"));
    vp.setTableCell(VP::AltezzaRiga, VP::riga(2), QStringLiteral("1.6cm"));
    vp.setTableCell(VP::AltezzaRiga, VP::riga(3), QStringLiteral("0.7cm"));
    immagine(vp, 1, VP::SinistraBasso, a.sinistra);
    immagine(vp, 3, VP::DestraBasso, a.destra);
    vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(1, 2), f + 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), a.prima);
    vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), f + 12);
    vp.setTableCell(VP::Testo, VP::cella(2, 2), a.seconda);
    vp.setTableCell(VP::Testo, VP::cella(3, 2), a.terza);
    c.chiudiTabella(true);
}

void associazioni(ContestoProspetto &c)
{
    const clsSistema &s = c.sistema();
    if (s.Zodiaco() > 0)
        tabellaAssociazione(
            c, {IdImmagineZodiaco(s.Zodiaco(), s.ZodiacoImmagineLeft()),
                IdImmagineZodiaco(s.Zodiaco(), s.ZodiacoImmagineRight()), QStringLiteral("Sistema ZODIACO"),
                mkzNomeSegnoZodiacale(s.Zodiaco()).toUpper(),
                mkzZodiacoDataInizio(s.Zodiaco()) + QStringLiteral(" - ") + mkzZodiacoDataFine(s.Zodiaco())});
    if (s.Umore() > 0)
        tabellaAssociazione(
            c, {11000 + s.Umore(), 11000 + s.Umore(), QStringLiteral("Sistema UMORE - Se ti senti..."),
                mkzNomeUmore(s.Umore()).toUpper(), QStringLiteral("...questo è il tuo sistema.")});
    if (s.Mercante() > 0)
        tabellaAssociazione(c, {12000 + s.Mercante(), 12000 + s.Mercante(), QStringLiteral("Sistema"),
                                mkzNomeMercante(s.Mercante()).toUpper(),
                                QStringLiteral("...le immagini della FORTUNA.")});
}

void commento(ContestoProspetto &c)
{
    if (c.sistema().Commento().isEmpty())
        return;
    VPDocumento &vp = c.vp();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 1);
    vp.setTableCell(VP::LarghezzaColonna, c.larghezza());
    vp.setTableCell(VP::Allineamento, VP::SinistraBasso);
    vp.setTableCell(VP::DimensioneFont, c.dimensione());
    vp.setTableCell(VP::Corsivo, true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), c.sistema().Commento());
    c.chiudiTabella(true);
}

void costi(ContestoProspetto &c)
{
    const clsSistema &s = c.sistema();
    VPDocumento &vp = c.vp();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 2);
    vp.setTableCell(VP::Righe, 2);
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 10 * 5.5);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), c.larghezza() / 10 * 4.5);
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Allineamento, VP::cella(1, 1), VP::SinistraBasso);
    vp.setTableCell(VP::ColoreSfondo, VP::cella(2, 2), qlonglong(c.coloreA()));
    vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), c.dimensione() + 4);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), TestoCostoSistema(s));
    vp.setTableCell(VP::Testo, VP::cella(2, 2), TestoCostoQuota(s));
    vp.setTableCell(VP::Testo, VP::cella(1, 1), DescrizioneSistema(s));
    c.chiudiTabella(true);
}

void numeriInGioco(ContestoProspetto &c)
{
    VPDocumento &vp = c.vp();
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 1);
    vp.setTableCell(VP::Righe, 2);
    vp.setTableCell(VP::LarghezzaColonna, c.larghezza());
    vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::riga(2), true);
    vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERI IN GIOCO"));
    vp.setTableCell(VP::Testo, VP::cella(2, 1), NumeriInGioco(c.sistema()));
    c.chiudiTabella(true);
}

} // namespace

void StampaIntroduzioneProspetto(ContestoProspetto &c)
{
    VPDocumento &vp = c.vp();
    const int32_t p = c.profilo();
    const bool profiloValido = p >= 1 && p < int32_t(gIntestazioneTesto.size());
    vp.setStilePagina(VP::PaginaConRighe);
    vp.setTableBorder(VP::BordoGriglia);
    StampaIntestazione(vp, profiloValido && gIntestazioneTesto[size_t(p)], c.tabelleIntere());
    StampaDatiProspetto(vp, p);
    associazioni(c);
    commento(c);
    costi(c);
    c.tabellaTitolo(LineaVincite(c.sistema()), true);
    numeriInGioco(c);
}
