/*
 * Scores the columns of one file against one draw and gathers what the checking window shows.
 * EseguiSpoglio stops on a bad file or draw, then sets what stays fixed for the run (drawn
 * numbers, cost, prizes) and walks the columns once, adding to the point totals, the ten best and
 * the winning rows. The winnings are worked out again from totals and prizes whenever a result
 * goes out. The caption methods read the finished or partial result and change nothing.
 */
#include "checking/SpoglioColonne.h"

#include "checking/TestiSpoglio.h"
#include "core/mkzFunzioniGeneriche.h"

namespace {

constexpr int32_t ColonnePerBlocco = 100;

// Starts from zero, so it can run after each block without counting earlier blocks twice. Totali
// and Premi are both indexed by real points, not effective ones.
void aggiornaVincite(RisultatoSpoglio &r)
{
    r.vincite = 0;
    for (std::size_t p = 0; p <= 10; ++p)
        r.vincite += r.Totali[p] * r.Premi[p];
}

// The column joins the ten best after those of the same score met before it.
void classifica(std::array<ColonnaMigliore, 10> &migliori, int punteggio, Colonna colonna)
{
    // A tie with the last place is turned away. Past this test the last score is below punteggio,
    // so the search below stops inside the array. Empty places hold -1 and give way to a score of
    // 0.
    if (punteggio <= migliori.back().punteggio)
        return;
    std::size_t j = 0;
    while (migliori[j].punteggio >= punteggio)
        ++j;
    // Moves from the end so that no entry is overwritten before it is copied; the tenth drops out.
    // With scores 9, 8, 8, 7 a new 8 lands at index 3.
    for (std::size_t k = migliori.size() - 1; k > j; --k)
        migliori[k] = migliori[k - 1];
    migliori[j] = {punteggio, colonna};
}

RisultatoSpoglio fallito(RisultatoSpoglio r, const QString &errore)
{
    r.errore = errore;
    return r;
}

} // namespace

QStringList RigaVincente::testi(double colonnePerSchedina) const
{
    // Same order as the titles in intestazioni: slip, place in the slip, then categories 10 down
    // to 7.
    QStringList t{testoConteggio(mkzNumeroGruppo(colonna, colonnePerSchedina)),
                  testoConteggio(mkzPosizioneNelGruppo(colonna, colonnePerSchedina))};
    for (const int32_t c : categorie)
        t.append(QString::number(c));
    return t;
}

QStringList RisultatoSpoglio::intestazioni() const
{
    QStringList t{QStringLiteral("Schedina"), QStringLiteral("C")};
    for (int p = 10; p >= 7; --p) {
        // With both flags set, p = 9 gives "9+/1+".
        QString titolo = QString::number(p) + (centrato ? QStringLiteral("+") : QString());
        if (secondoLato)
            titolo +=
                QLatin1Char('/') + QString::number(10 - p) + (centrato ? QStringLiteral("+") : QString());
        t.append(titolo);
    }
    return t;
}

QString RisultatoSpoglio::didascaliaPunti(int punti) const
{
    if (centrato && (punti <= 3 || punti >= 7))
        return QString::number(punti) + QStringLiteral("+ : ");
    return QString::number(punti) + QStringLiteral("  : ");
}

QString RisultatoSpoglio::didascaliaVincite() const
{
    return daArchivio ? QStringLiteral("Vincite realizzate :") : QStringLiteral("Vincite presunte :");
}

QString RisultatoSpoglio::didascaliaSaldo() const
{
    return daArchivio ? QStringLiteral("Saldo :") : QStringLiteral("Saldo presunto :");
}

int RisultatoSpoglio::valoreAvanzamento() const
{
    // The leading :: is needed, since the bare name would find this member instead of the free
    // function.
    return ::valoreAvanzamento(lette, colonne, concluso);
}

QString RisultatoSpoglio::didascaliaAvanzamento() const
{
    return ::didascaliaAvanzamento(lette, colonne, concluso, QStringLiteral("colonne"));
}

QString didascaliaPuntiIniziale(int punti)
{
    return QString::number(punti) + QStringLiteral(" : ");
}

RisultatoSpoglio EseguiSpoglio(const QString &percorso, const EstrazioneLetta &estrazione,
                               const ParametriSpoglio &parametri,
                               const std::function<void(const RisultatoSpoglio &)> &aggiorna)
{
    RisultatoSpoglio r;
    const FileDaControllare f = LeggiFileDaControllare(percorso, ConteggioRecord::ArrotondatoPari);
    if (!f.errore.isEmpty())
        return fallito(r, f.errore);
    if (!f.valido)
        return fallito(r, QStringLiteral("Errore!"));
    if (const QString errore = ErroreEstrazione(estrazione); !errore.isEmpty())
        return fallito(r, errore);
    const EstrazioneSpoglio &e = estrazione.estrazione;

    const CodaFileColonne &coda = f.file.coda;
    r.estratti = e.numeri & mascheraNumeri;
    r.daArchivio = e.daArchivio();
    r.centrato = NumeroneCentrato(coda.numerone, e.numerone);
    r.secondoLato = secondoLato(coda.vinciCon);
    // The cast comes first so that the product is computed in floating point; a second-side play
    // costs double.
    r.costo = double(coda.colonneSingole) * parametri.prezzoColonna * (r.secondoLato ? 2 : 1);
    r.Premi = PremiSpoglio(e.premi, r.centrato, r.secondoLato, parametri.prezzoColonna);
    r.colonne = int32_t(f.file.colonne.size());
    r.colonnePerSchedina = parametri.colonnePerSchedina;
    // Maps real points to the points that count for the play type; 7 or more is a win.
    const std::array<int, 11> effettivi = PuntiEffettivi(r.secondoLato);

    int32_t i = 0;
    for (const Colonna c : f.file.colonne) {
        ++i;
        const int p = Punti(c, r.estratti);
        const int ep = effettivi[std::size_t(p)];
        // The record counts once here, while Totali receives each single column it stands for.
        r.Colonnari[std::size_t(p)] += 1;
        classifica(r.Migliori, ep, c);
        const int k = quantiNumeri(c);
        if (k == 10) {
            r.Totali[std::size_t(p)] += 1;
            if (ep >= 7) {
                RigaVincente riga{i, {}};
                // Categories run from 10 down, so 8 effective points fill place 2.
                riga.categorie[std::size_t(10 - ep)] = 1;
                r.righe.push_back(riga);
            }
        } else {
            const std::array<int32_t, 11> &h = DistribuzioneColonna(p, k);
            bool vincente = false;
            // Runs to the end even after a win is found, because the totals need the whole
            // distribution.
            for (std::size_t s = 0; s <= 10; ++s) {
                r.Totali[s] += h[s];
                vincente = vincente || (h[s] > 0 && effettivi[s] >= 7);
            }
            if (vincente) {
                RigaVincente riga{i, {}};
                // Puts both sides in one category: on a second-side play h[9] = 3 and h[1] = 2
                // give categorie[1] = 5.
                for (std::size_t j = 10; j >= 7; --j)
                    riga.categorie[10 - j] = h[j] + (r.secondoLato ? h[10 - j] : 0);
                r.righe.push_back(riga);
            }
        }
        // A file of 250 columns reports at 100 and 200; the last 50 appear only in the returned
        // result.
        if (i % ColonnePerBlocco == 0 && aggiorna) {
            r.lette = i;
            aggiornaVincite(r);
            aggiorna(r);
        }
    }
    r.lette = r.colonne;
    r.concluso = true;
    aggiornaVincite(r);
    return r;
}
