/*
 * Turns a finished generation into a list of print pieces, for the bank tool and for the automatic
 * one. Both planners first add up the columns the catalogue rows announce and read that many
 * records from the temporary file; if the read fails the plan comes back without pieces. They then
 * walk the systems in file order with one iterator, cutting out each system's columns and adding
 * pieces for the chosen ones. The sign of operazione decides between the full job and a given
 * number of customer copies.
 */
#include "shop/automatic/SchedineBanco.h"

#include "core/Globali.h"
#include "model/SuddivisioneSchedine.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/matrices/EsportazioneColonne.h"
#include "shop/matrices/TestiRidotto.h"

#include <QLocale>

namespace {

PezzoSchedine pezzo(PezzoSchedine::Tipo tipo, std::vector<Colonna> colonne, const QString &descrizione,
                    double prezzo)
{
    PezzoSchedine p;
    p.tipo = tipo;
    p.colonne = std::move(colonne);
    p.descrizione = descrizione;
    p.prezzo = prezzo;
    return p;
}

} // namespace

QString etichettaQuoteBanco(int32_t quote, int32_t sistema)
{
    const QString quoteTesto = quote == 1 ? QStringLiteral("1 QUOTA") : QStringLiteral("%1 QUOTE").arg(quote);
    return quoteTesto + QStringLiteral("-SIS.") + QString::number(sistema);
}

PianoSchedine pianificaSchedineBanco(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                                     const clsBancoGenerati &generati, const clsBancoTipo1 &tipo,
                                     const RichiestaSchedine &richiesta)
{
    PianoSchedine piano;
    int64_t record = 0;
    // The total must be built from the same counts, in the same rows, as the loop below uses, or
    // the iterator would run past the records read.
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k)
        record += tipo.NumeroGiocate(generati.RigaSistema(k));
    std::vector<Colonna> colonne;
    if (!leggiRecordTemporanei(generati.TempFile(), record, colonne))
        return piano;
    piano.letto = true;
    auto prossima = colonne.cbegin();
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        const int32_t r = generati.RigaSistema(k);
        // Copied out before the choice is tested, because the iterator has to move on for a
        // skipped system as well; otherwise the next one would get its columns.
        const std::vector<Colonna> giocate(prossima, prossima + tipo.NumeroGiocate(r));
        prossima += tipo.NumeroGiocate(r);
        if (!richiesta.scelto(k))
            continue;
        const int32_t quote = sistemi.Quote(r);
        // Zero or less asks for the full job, which starts with the system's own slip. A positive
        // value skips this slip and prints only copies for customers.
        if (richiesta.operazione <= 0) {
            const QString descrizione =
                QStringLiteral("Ombracolino-") +
                QLocale().toString(double(sistemi.CostoSistema(r)), 'f', gValutaDecimali) +
                QStringLiteral("-SIS%1-").arg(k) + gDatiPersonaliAbbreviati;
            const bool stileBanco = quote == 1 && richiesta.stileBanco;
            piano.pezzi.push_back(
                pezzo(stileBanco ? PezzoSchedine::Tipo::SchedinaBanco : PezzoSchedine::Tipo::Schedina,
                      giocate, descrizione, prezzoSchedine(giocate, banco.GiocataImporto())));
        }
        // A positive operazione is itself the number of copies, whatever the shares. In the full
        // job 3 shares give 3 copies, while a single share gives 0: the slip above already serves
        // that customer.
        const int32_t copie = richiesta.operazione > 0 ? richiesta.operazione : (quote > 1 ? quote : 0);
        if (copie <= 0)
            continue;
        // The label carries k, the system's place in the generation, not its catalogue row r.
        const QString etichetta = etichettaQuoteBanco(quote, k);
        const double costoQuota = sistemi.CostoQuota(r);
        PezzoSchedine quota =
            pezzo(PezzoSchedine::Tipo::SchedinaBanco, giocate,
                  QStringLiteral("Ombracolino-") + etichetta + QLatin1Char('-') + gDatiPersonaliAbbreviati,
                  costoQuota);
        quota.copie = copie;
        piano.pezzi.push_back(std::move(quota));
        // Reached only when share slips were planned, so a single-share system in the full job
        // gets no display copy.
        if (gCedolaEsposizione == 0)
            piano.pezzi.push_back(pezzo(PezzoSchedine::Tipo::SchedinaBanco, giocate,
                                        etichetta + QStringLiteral("-COPIA DA ESPORRE"), costoQuota));
    }
    return piano;
}

PianoSchedine pianificaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                                     const clsBancoGenerati &generati, const RigheRAuto &righe,
                                     const RichiestaSchedine &richiesta)
{
    PianoSchedine piano;
    int64_t record = 0;
    // A negative column count is taken as 0 here and again in the loop below, which keeps the
    // total and the iterator in step.
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k)
        record += std::max(righe(generati.RigaSistema(k)).colonne, 0);
    std::vector<Colonna> colonne;
    // The slip size is tested first: below 1 the columns could not be split, and the file is not
    // even read.
    if (richiesta.colonnePerSchedina < 1 || !leggiRecordTemporanei(generati.TempFile(), record, colonne))
        return piano;
    piano.letto = true;
    auto prossima = colonne.cbegin();
    for (int32_t k = 1; k <= generati.MaxSistemi(); ++k) {
        const int32_t r = generati.RigaSistema(k);
        const RigaRAuto riga = righe(r);
        const int32_t c = std::max(riga.colonne, 0);
        // Keeps the start of this system, since the slips below are cut relative to it after the
        // running iterator has moved on.
        const auto inizio = prossima;
        prossima += c;
        if (!richiesta.scelto(k))
            continue;
        if (richiesta.operazione <= 0) {
            const SuddivisioneSchedine suddivisione(c, richiesta.colonnePerSchedina);
            for (int32_t v = 1; v <= suddivisione.schedine(); ++v) {
                const auto [prima, ultima] = suddivisione.colonneSchedina(v);
                // prima and ultima count from 1 and both belong to the slip: 6 and 10 become
                // offsets 5 up to, but not including, 10, so five columns.
                std::vector<Colonna> schedina(inizio + (prima - 1), inizio + ultima);
                const double prezzo = prezzoSchedine(schedina, banco.GiocataImporto());
                const QString descrizione = TestiRidotto::descrizioneSchedina(
                    prezzo, QStringLiteral("SIS%1").arg(k), v, suddivisione.schedine());
                // The price was computed above because schedina is moved away here.
                piano.pezzi.push_back(pezzo(richiesta.stileBanco ? PezzoSchedine::Tipo::SchedinaBanco
                                                                 : PezzoSchedine::Tipo::Schedina,
                                            std::move(schedina), descrizione, prezzo));
            }
        }
        // Unlike the bank job, a single share gives one coupon here, as the slips above do not
        // replace it. Only a count of 0 or less leaves the system without coupons.
        const int32_t copie = richiesta.operazione > 0 ? richiesta.operazione : sistemi.Quote(r);
        if (copie <= 0)
            continue;
        PezzoSchedine cedola =
            pezzo(PezzoSchedine::Tipo::Cedola,
                  {colonnaDaParole(uint16_t(generati.Pronostico(k, 1)), uint16_t(generati.Pronostico(k, 2)))},
                  titoloCedolaRAuto(k), sistemi.CostoQuota(r));
        cedola.testo = testoCedola(
            cedolaRAuto(riga, generati, k, banco.GiocataVolte(), sistemi.Quote(r), sistemi.CostoQuota(r)));
        cedola.copie = copie;
        // Copied, not moved, because the same piece is reworked into the display copy below.
        piano.pezzi.push_back(cedola);
        if (gCedolaEsposizione == 0) {
            cedola.testo += QStringLiteral("\nC O P I A  D A  E S P O R R E");
            // The display copy inherits the customers' copy count, so it is set back to one.
            cedola.copie = 1;
            piano.pezzi.push_back(std::move(cedola));
        }
    }
    return piano;
}

PianoSchedine pianificaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                                     const clsBancoGenerati &generati, const clsBancoTipo2 &tipo,
                                     const RichiestaSchedine &richiesta)
{
    // Wraps the catalogue in a row lookup and leaves the work to the overload above. The lambda
    // holds a reference to tipo, which is enough because it is used only during this call.
    return pianificaSchedineRAuto(
        banco, sistemi, generati, [&tipo](int32_t r) { return rigaRAuto(tipo, r); }, richiesta);
}
