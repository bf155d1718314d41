#include "print/preview/BloccoAssociazione.h"

#include "core/NomiNumeri.h"
#include "core/mkzFunzioniGeneriche.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/ImmaginiReport.h"

#include <algorithm>

namespace {

// One association: the pictures on both sides and the three lines between them.
struct Associazione
{
    int32_t sinistra, destra;
    QString prima, seconda, terza;
};

const double LarghezzaImmagine = 3.2 * VP::TwipsPerCm;
// The least height of the title, the name and the last line.
const double AltezzeRighe[] = {0.9 * VP::TwipsPerCm, 1.6 * VP::TwipsPerCm, 0.7 * VP::TwipsPerCm};

void immagine(VPDocumento &vp, int colonna, int allineamento, int32_t id)
{
    vp.setTableCell(VP::AllineamentoImmagine, VP::cella(1, colonna), allineamento);
    // A picture the program lacks leaves its cell empty; the texts still print.
    const QString percorso = ImmagineReport(id);
    if (!percorso.isEmpty())
        vp.setTableCell(VP::Immagine, VP::cella(1, colonna), percorso);
}

// The widest word of a text in the document's face at that size and weight.
double parolaPiuLarga(VPDocumento &vp, const QString &testo, float punti, bool grassetto)
{
    const float dimensione = vp.FontSize();
    const bool eraGrassetto = vp.FontBold();
    vp.setFontSize(punti);
    vp.setFontBold(grassetto);
    double w = 0;
    for (const QString &parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        w = std::max(w, vp.TextWidth(parola));
    vp.setFontSize(dimensione);
    vp.setFontBold(eraGrassetto);
    return w;
}

void tabellaAssociazione(VPDocumento &vp, bool tabelleIntere, const Associazione &a)
{
    const float f = vp.FontSize();
    const double larghezza = vp.LarghezzaStampabile();
    // The pictures' columns give up room on narrow paper, down to a sixth of the width each, so
    // that the texts between them break only between words; a row grows to the lines it holds.
    const double testi =
        std::max({parolaPiuLarga(vp, a.prima, f + 2, true), parolaPiuLarga(vp, a.seconda, f + 12, true),
                  parolaPiuLarga(vp, a.terza, f, false)}) +
        2 * VPTabella::MargineOrizzontale;
    const double laterale = std::min(LarghezzaImmagine, std::max(larghezza / 6, (larghezza - testi) / 2));
    vp.setTableBorder(VP::BordoNessuno);
    vp.StartTable();
    vp.setTableCell(VP::Colonne, 3);
    vp.setTableCell(VP::Righe, 3);
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 3);
    vp.setTableCell(VP::SpanRighe, VP::cella(1, 3), 3);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), laterale);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(3), laterale);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), larghezza - 2 * laterale);
    vp.setTableCell(VP::Allineamento, VP::colonna(2), VP::CentroBasso);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(1, 2), f + 2);
    vp.setTableCell(VP::Testo, VP::cella(1, 2), a.prima);
    vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), f + 12);
    vp.setTableCell(VP::Testo, VP::cella(2, 2), a.seconda);
    vp.setTableCell(VP::Testo, VP::cella(3, 2), a.terza);
    // The heights are read from the texts before the pictures, which then fit the rows.
    for (int r = 1; r <= 3; ++r)
        vp.setTableCell(VP::AltezzaRiga, VP::riga(r),
                        std::max(AltezzeRighe[r - 1], vp.TableCell(VP::AltezzaRiga, VP::riga(r)).toDouble()));
    immagine(vp, 1, VP::SinistraBasso, a.sinistra);
    immagine(vp, 3, VP::DestraBasso, a.destra);
    ChiudiTabellaReport(vp, tabelleIntere);
}

int32_t entro(int32_t valore, int32_t massimo)
{
    return valore >= 1 && valore <= massimo ? valore : 0;
}

} // namespace

AssociazioneReport AssociazioneEntroGamme(const AssociazioneReport &a)
{
    return {entro(a.zodiaco, 12), a.zodiacoSinistra, a.zodiacoDestra, entro(a.umore, 9),
            entro(a.mercante, 40)};
}

void StampaAssociazioni(VPDocumento &vp, bool tabelleIntere, const AssociazioneReport &a)
{
    if (a.zodiaco > 0)
        tabellaAssociazione(
            vp, tabelleIntere,
            {IdImmagineZodiaco(a.zodiaco, a.zodiacoSinistra), IdImmagineZodiaco(a.zodiaco, a.zodiacoDestra),
             QStringLiteral("Sistema ZODIACO"), mkzNomeSegnoZodiacale(a.zodiaco).toUpper(),
             mkzZodiacoDataInizio(a.zodiaco) + QStringLiteral(" - ") + mkzZodiacoDataFine(a.zodiaco)});
    if (a.umore > 0)
        tabellaAssociazione(vp, tabelleIntere,
                            {11000 + a.umore, 11000 + a.umore,
                             QStringLiteral("Sistema UMORE - Se ti senti..."),
                             mkzNomeUmore(a.umore).toUpper(), QStringLiteral("...questo è il tuo sistema.")});
    if (a.mercante > 0)
        tabellaAssociazione(vp, tabelleIntere,
                            {12000 + a.mercante, 12000 + a.mercante, QStringLiteral("Sistema"),
                             mkzNomeMercante(a.mercante).toUpper(),
                             QStringLiteral("...le immagini della FORTUNA.")});
}
