#include "print/shopreports/PaginaNegozio.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/mkzFunzioniGeneriche.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/DatiAnteprima.h"
#include "print/preview/ImmaginiReport.h"
#include "print/preview/mkzFunzioniVP.h"

namespace {

void immagine(VPDocumento &vp, int colonna, int allineamento, int32_t id)
{
    vp.setTableCell(VP::AllineamentoImmagine, VP::cella(1, colonna), allineamento);
    // A picture the program lacks leaves its cell empty; the texts still print.
    const QString percorso = ImmagineReport(id);
    if (!percorso.isEmpty())
        vp.setTableCell(VP::Immagine, VP::cella(1, colonna), percorso);
}

} // namespace

PaginaNegozio::PaginaNegozio(DatiAnteprima &a)
    : m_vp(a.vp), m_profilo(a.ProfiloStampa), m_coloreA(a.Impostazioni.udtColorA)
{}

bool PaginaNegozio::tabelleIntere() const
{
    return m_profilo >= 1 && m_profilo < int32_t(gTabelleIntere.size()) && gTabelleIntere[size_t(m_profilo)];
}

void PaginaNegozio::inizio()
{
    ApriReport(m_vp, m_profilo);
}

void PaginaNegozio::apriTabella(int righe, int colonne)
{
    m_vp.StartTable();
    m_vp.setTableCell(VP::Colonne, colonne);
    m_vp.setTableCell(VP::Righe, righe);
    if (colonne == 1)
        m_vp.setTableCell(VP::LarghezzaColonna, larghezza());
}

void PaginaNegozio::chiudiTabella(bool controllaFinePagina, bool spazioDopo)
{
    if (controllaFinePagina)
        VPControllaFinePagina(m_vp, tabelleIntere());
    m_vp.EndTable();
    m_vp.setTableBorder(VP::BordoGriglia);
    if (spazioDopo)
        m_vp.setCurrentY(m_vp.CurrentY() + 50);
}

void PaginaNegozio::titolo(const QString &testo, bool controllaFinePagina)
{
    apriTabella(1, 1);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
    chiudiTabella(controllaFinePagina);
}

void PaginaNegozio::tabellaAssociazione(int32_t sinistra, int32_t destra, const QString &prima,
                                        const QString &seconda, const QString &terza)
{
    const float f = dimensione();
    m_vp.setTableBorder(VP::BordoNessuno);
    apriTabella(3, 3);
    m_vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 3);
    m_vp.setTableCell(VP::SpanRighe, VP::cella(1, 3), 3);
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), QStringLiteral("3.2cm"));
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(3), QStringLiteral("3.2cm"));
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2),
                      larghezza() - m_vp.TableCell(VP::LarghezzaColonna, VP::colonna(1)).toDouble() -
                          m_vp.TableCell(VP::LarghezzaColonna, VP::colonna(3)).toDouble());
    m_vp.setTableCell(VP::AltezzaRiga, VP::riga(1), QStringLiteral("0.9cm"));
    m_vp.setTableCell(VP::AltezzaRiga, VP::riga(2), QStringLiteral("1.6cm"));
    m_vp.setTableCell(VP::AltezzaRiga, VP::riga(3), QStringLiteral("0.7cm"));
    immagine(m_vp, 1, VP::SinistraBasso, sinistra);
    immagine(m_vp, 3, VP::DestraBasso, destra);
    m_vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::CentroBasso);
    m_vp.setTableCell(VP::Grassetto, VP::cella(1, 2), true);
    m_vp.setTableCell(VP::DimensioneFont, VP::cella(1, 2), f + 2);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 2), prima);
    m_vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    m_vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), f + 12);
    m_vp.setTableCell(VP::Testo, VP::cella(2, 2), seconda);
    m_vp.setTableCell(VP::DimensioneFont, VP::cella(3, 2), f);
    m_vp.setTableCell(VP::Testo, VP::cella(3, 2), terza);
    chiudiTabella();
}

void PaginaNegozio::associazioni(const ValoriAssociazione &v)
{
    // A value past its range names no association and prints none.
    if (v.zodiaco >= 1 && v.zodiaco <= 12)
        tabellaAssociazione(
            IdImmagineZodiaco(v.zodiaco, v.zodiacoSinistra), IdImmagineZodiaco(v.zodiaco, v.zodiacoDestra),
            QStringLiteral("Sistema ZODIACO"), mkzNomeSegnoZodiacale(v.zodiaco).toUpper(),
            mkzZodiacoDataInizio(v.zodiaco) + QStringLiteral(" - ") + mkzZodiacoDataFine(v.zodiaco));
    if (v.umore >= 1 && v.umore <= 9)
        tabellaAssociazione(11000 + v.umore, 11000 + v.umore,
                            QStringLiteral("Sistema UMORE - Se ti senti..."), mkzNomeUmore(v.umore).toUpper(),
                            QStringLiteral("...questo è il tuo sistema."));
    if (v.mercante >= 1 && v.mercante <= 40)
        tabellaAssociazione(12000 + v.mercante, 12000 + v.mercante, QStringLiteral("Sistema"),
                            mkzNomeMercante(v.mercante).toUpper(),
                            QStringLiteral("...le immagini della FORTUNA."));
}

void PaginaNegozio::riepilogo(const QString &info, const QString &costi, const QString &quota)
{
    apriTabella(2, 2);
    m_vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 2);
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), larghezza() / 10 * 5.5);
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), larghezza() / 10 * 4.5);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Allineamento, VP::cella(1, 1), VP::SinistraBasso);
    m_vp.setTableCell(VP::ColoreSfondo, VP::cella(2, 2), qlonglong(m_coloreA));
    m_vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    m_vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), dimensione() + 4);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 2), costi);
    m_vp.setTableCell(VP::Testo, VP::cella(2, 2), quota);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), info);
    chiudiTabella();
}

void PaginaNegozio::numeri(const QString &testo, bool intestazioneGrassetto)
{
    apriTabella(2, 1);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    if (intestazioneGrassetto)
        m_vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERI IN GIOCO"));
    m_vp.setTableCell(VP::Testo, VP::cella(2, 1), testo);
    chiudiTabella();
}

void PaginaNegozio::condizione(const QString &testo)
{
    apriTabella(1, 1);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
    chiudiTabella(false);
}
