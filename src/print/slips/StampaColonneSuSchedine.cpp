/*
 * Turns a column file into a print job started from inside the dialog. The callback given to RunMe
 * saves the edited settings, opens and checks the file, then bundles file, columns and choice into
 * a Lavoro for the job runner. There stampa walks the slips and then the summary coupons,
 * reporting each step and stopping at a cancel. Each slip's block of columns yields its price, its
 * caption and its marks.
 */
#include "print/slips/StampaColonneSuSchedine.h"

#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "model/CoerenzaFileColonne.h"
#include "model/clsFileColonneCorvalindo.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/ElencoSchedine.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <algorithm>
#include <vector>

namespace {

// Filled by the dialog. An operazione of 0 prints every slip, -1 only those listed in pagine, and
// a positive number prints no slips but that many summary coupons.
struct Scelta
{
    int32_t stileBanco = 0;
    int32_t operazione = 0;
    QString pagine;
};

// Holds references only, so it must not outlive the callback's locals that it points to.
struct Lavoro
{
    const clsFileColonneCorvalindo &file;
    const std::vector<Colonna> &colonne;
    const Scelta &scelta;
    int32_t tipo;
};

// The columns of slip i, as records first to last of the file (from 1).
std::vector<Colonna> colonneSchedina(const Lavoro &l, int32_t i)
{
    // The range is cut to the columns really read: for records 5 to 8 of a file with 6, only 5 and
    // 6 are taken, at indexes 4 and 5. A range wholly outside gives an empty block.
    const auto [prima, ultima] = l.file.ColonneSchedina(i);
    std::vector<Colonna> blocco;
    for (int64_t r = std::max<int64_t>(prima, 1); r <= std::min<int64_t>(ultima, int64_t(l.colonne.size()));
         ++r)
        blocco.push_back(l.colonne[size_t(r - 1)]);
    return blocco;
}

void stampaSchedina(LavoroSchedine &lavoro, const Lavoro &l, int32_t i)
{
    const std::vector<Colonna> blocco = colonneSchedina(l, i);
    double prezzo = SKNumeroColonne(blocco, l.file.FlagAccorpamento()) * double(gCostoColonna);
    if (l.file.VinciCon() == 2)
        prezzo *= 2;
    // Built after the doubling, so that the caption and the bank slip's separate price agree: 4
    // counted columns at a cost of 1 give 8 in both when VinciCon is 2.
    const QString descrizione = descrizioneSchedina(prezzo, l.file.NomeSistema(), i, l.file.NumeroSchedine());
    const MatriceSchedina matrice = SKMatriceColonna(blocco, l.file.FlagAccorpamento(), l.tipo,
                                                     l.file.Volte(), l.file.VinciCon(), l.file.Numerone());
    if (l.scelta.stileBanco != 0)
        lavoro.SKStampaSchedinaBanco(matrice, descrizione, prezzo);
    else
        lavoro.SKStampaSchedina(matrice, descrizione);
}

// With operazione 0 a nonzero gCedolaRiepilogativa suppresses the one coupon, rather than asking
// for it. Otherwise -1 gives 0 and 3 gives 3.
int64_t cedoleRiepilogo(const Scelta &s)
{
    if (s.operazione == 0)
        return gCedolaRiepilogativa != 0 ? 0 : 1;
    return std::max<int64_t>(s.operazione, 0);
}

// False when the user cancelled: the job is dropped.
bool stampa(LavoroSchedine &lavoro, const Lavoro &l, Avanzamento &avanzamento)
{
    const int32_t S = l.file.NumeroSchedine();
    const int64_t cedole = cedoleRiepilogo(l.scelta);
    // Slips that are passed over count as steps too, since the loop advances for each of them: 10
    // slips and 2 coupons make 12 whatever is printed.
    const int64_t totale = std::max<int64_t>(S, 0) + cedole;
    int64_t fatto = 0;
    // The cancel is read after pompa, so one that arrives during that call stops the job at this
    // same step.
    auto avanza = [&] {
        avanzamento.progresso(++fatto, totale);
        avanzamento.pompa();
        return !avanzamento.annullato();
    };
    for (int32_t i = 1; i <= S; ++i) {
        if (l.scelta.operazione == 0 || (l.scelta.operazione == -1 && NumeroInElenco(i, l.scelta.pagine)))
            stampaSchedina(lavoro, l, i);
        if (!avanza())
            return false;
    }
    const QString riepilogo = testoRiepilogo(l.file.NomeSistema(), S, l.file.CostoSistema());
    for (int64_t c = 0; c < cedole; ++c) {
        lavoro.SKStampaTesto(riepilogo);
        if (!avanza())
            return false;
    }
    return true;
}

} // namespace

void StampaColonneSuSchedine(const QString &NomeFile, const QString &nomeSistema,
                             DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    const int32_t t = SchedinaPredefinita();
    ImpostazioniVPSK &record = gImpostazioniSK[size_t(t)];
    VPCopiaImpostazioniSK(record, gImpostazioneSKAttiva);
    Scelta scelta;
    dialogo.RunMe(scelta.stileBanco, scelta.operazione, scelta.pagine, t, 0, [&] {
        // The edited settings must be stored before Init, which takes the columns per slip from
        // record.
        VPCopiaImpostazioniSK(gImpostazioneSKAttiva, record);
        clsFileColonneCorvalindo file;
        file.Init(NomeFile, nomeSistema, record.ColonnePerSchedina);
        // A file cut inside a record is refused, not read as if its last bytes were zeros.
        OpzioniLetturaColonne intero;
        intero.conteggio = ConteggioRecord::Esatto;
        const FileColonneLetto letto =
            file.Errore() == 0 ? leggiFileColonne(NomeFile, intero) : FileColonneLetto{};
        // The two counts must agree, because the slip ranges come from file while the columns they
        // index come from letto.
        if (!fileColonneCoerente(letto) || letto.coda.numeroColonne != file.NumeroColonne()) {
            segnalaErroreSchedine();
            return true;
        }
        const Lavoro l{file, letto.colonne, scelta, t};
        return eseguiLavoroSchedine(uscita, gImpostazioneSKAttiva, file.NomeSistema(), avanzamento,
                                    [&](LavoroSchedine &lavoro) { return stampa(lavoro, l, avanzamento); });
    });
}
