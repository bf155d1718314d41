/*
 * Scores a list of column files against one draw, adds up their points and writes report texts for
 * the files that win. For each file EseguiSpoglioGlobale has spogliaFile count the points and
 * collect the slip lines, then passes a winner to registraVincente, which adds its list row, its
 * two texts and its winnings. A file or draw error ends the run early, with the figures of the
 * earlier files kept. ElencoFileColonne builds a list of paths from a folder.
 */
#include "checking/SpoglioGlobale.h"

#include "checking/TestiSpoglio.h"
#include "core/Globali.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QDir>

namespace {

// One file's share of a run.
struct SpoglioFile
{
    // Single columns by real points; colonnari counts each record once instead.
    TabellaPunti singole{};
    TabellaPunti colonnari{};
    // One line per winning column, each ended by a newline, so the file's summary can follow
    // directly.
    QString schedine;
    bool vincente = false;
};

QString rigaSchedina(int32_t colonna, double colonnePerSchedina, const QString &punti)
{
    return QStringLiteral("La Schedina ") + testoConteggio(mkzNumeroGruppo(colonna, colonnePerSchedina)) +
           QStringLiteral(" indovina ") + punti + QStringLiteral(" numeri nella colonna ") +
           testoConteggio(mkzPosizioneNelGruppo(colonna, colonnePerSchedina)) + QLatin1Char('\n');
}

// The points a multiple column's line reports: the best category it wins, its lowest points.
int puntiRiportati(const std::array<int32_t, 11> &h, const std::array<int, 11> &effettivi)
{
    // Stays -1 when no category wins, which the caller takes as no line to write. Points rise
    // through the loop and only a strictly better value replaces the choice, so if 2 and 8 both
    // rate as 8, 2 is kept.
    int scelto = -1;
    for (int s = 0; s <= 10; ++s) {
        const int e = effettivi[std::size_t(s)];
        if (h[std::size_t(s)] > 0 && e >= 7 && (scelto < 0 || e > effettivi[std::size_t(scelto)]))
            scelto = s;
    }
    return scelto;
}

SpoglioFile spogliaFile(const FileColonneLetto &file, Colonna estratti, bool doppio,
                        double colonnePerSchedina)
{
    SpoglioFile f;
    const std::array<int, 11> effettivi = PuntiEffettivi(doppio);
    int32_t r = 0;
    for (const Colonna c : file.colonne) {
        ++r;
        const int p = Punti(c, estratti);
        f.colonnari[std::size_t(p)] += 1;
        const int k = quantiNumeri(c);
        if (k == 10) {
            f.singole[std::size_t(p)] += 1;
            if (effettivi[std::size_t(p)] >= 7) {
                // Reports the real points, which on a second-side play can be low although the
                // column wins.
                f.schedine += rigaSchedina(r, colonnePerSchedina, QString::number(p));
                f.vincente = true;
            }
            continue;
        }
        const std::array<int32_t, 11> &h = DistribuzioneColonna(p, k);
        for (std::size_t s = 0; s <= 10; ++s)
            f.singole[s] += h[s];
        // One line per record, however many categories it wins. On a second-side play a choice of
        // 2 is written "2/8".
        const int s = puntiRiportati(h, effettivi);
        if (s >= 0) {
            const QString punti =
                doppio ? QString::number(s) + QLatin1Char('/') + QString::number(10 - s) : QString::number(s);
            f.schedine += rigaSchedina(r, colonnePerSchedina, punti);
            f.vincente = true;
        }
    }
    return f;
}

QString conteggioSemplice(double v)
{
    // Plain digits without grouping; the 'f' format keeps large counts out of exponent notation.
    return QString::number(v, 'f', 0);
}

// The winning file's row, its category summary, and what it wins.
void registraVincente(RisultatoSpoglioGlobale &r, const QString &nome, const SpoglioFile &f, bool doppio,
                      const TabellaPunti &premi)
{
    QStringList riga{nome};
    QString sommario;
    for (int a = 10; a >= 7; --a) {
        // Adds one point value to both the summary and the winnings, at its own prize; a count of
        // zero leaves no trace in either.
        const auto voce = [&](int punti) {
            const double quante = f.singole[std::size_t(punti)];
            if (quante <= 0)
                return;
            sommario +=
                conteggioSemplice(quante) + QLatin1Char(' ') + NumeroInLettere(punti) + QStringLiteral("   ");
            r.vincite += premi[std::size_t(punti)] * quante;
        };
        voce(a);
        // 10 - a runs from 0 to 3 and never meets the 10 to 7 of the loop, so no count is paid
        // twice.
        if (doppio)
            voce(10 - a);
        // The row merges the two sides that the summary keeps apart: 2 columns with 10 points and
        // 1 with 0 show as 3.
        riga.append(
            conteggioSemplice(f.singole[std::size_t(a)] + (doppio ? f.singole[std::size_t(10 - a)] : 0)));
    }
    // The leading newline puts the verdict on a line of its own below the categories.
    sommario += QStringLiteral("\nIl sistema ") + nome + QStringLiteral(" è vincente");
    r.righe.append(riga);
    r.SistemiVincenti.append(sommario);
    r.SchedineVincenti.append(f.schedine + sommario);
}

} // namespace

QStringList RisultatoSpoglioGlobale::intestazioni() const
{
    if (secondoLatoUltimo)
        return {QStringLiteral("Sistema"), QStringLiteral("10 / 0"), QStringLiteral("9 / 1"),
                QStringLiteral("8 / 2"), QStringLiteral("7 / 3")};
    return {QStringLiteral("Sistema"), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"),
            QStringLiteral("7")};
}

QString RisultatoSpoglioGlobale::didascaliaVincite() const
{
    return (daArchivio ? QStringLiteral("Vincite realizzate in ") : QStringLiteral("Vincite presunte in ")) +
           gValuta + QLatin1Char(':');
}

int RisultatoSpoglioGlobale::valoreAvanzamento() const
{
    return ::valoreAvanzamento(controllati, file, concluso);
}

QString RisultatoSpoglioGlobale::didascaliaAvanzamento() const
{
    return ::didascaliaAvanzamento(controllati, file, concluso, QStringLiteral("sistemi"));
}

RisultatoSpoglioGlobale
EseguiSpoglioGlobale(const QStringList &percorsi, const EstrazioneLetta &estrazione,
                     const ParametriSpoglio &parametri,
                     const std::function<void(const RisultatoSpoglioGlobale &)> &aggiorna)
{
    RisultatoSpoglioGlobale r;
    // Set before the loop, so the first progress report already has its total.
    r.file = int32_t(percorsi.size());
    r.daArchivio = estrazione.estrazione.daArchivio();
    const Colonna estratti = estrazione.estrazione.numeri & mascheraNumeri;
    for (const QString &percorso : percorsi) {
        const FileDaControllare f = LeggiFileDaControllare(percorso, ConteggioRecord::ArrotondatoPari);
        // The file's own error comes before the draw's. Returning here leaves concluso false, so
        // the progress does not jump to its end.
        r.errore = f.errore.isEmpty() ? ErroreEstrazione(estrazione) : f.errore;
        if (!r.errore.isEmpty())
            return r;
        // Read for each file, as one run may mix play types; effective points and prizes both
        // depend on it.
        const bool doppio = secondoLato(f.file.coda.vinciCon);
        r.secondoLatoUltimo = doppio;
        // A file that fails this test adds no points but still counts as checked below, so the
        // progress can reach the total.
        if (f.valido) {
            const SpoglioFile spoglio = spogliaFile(f.file, estratti, doppio, parametri.colonnePerSchedina);
            // The prizes are asked for with the Numerone flag false, whatever the draw holds.
            if (spoglio.vincente)
                registraVincente(
                    r, mkzFileNomeVisibile(percorso), spoglio, doppio,
                    PremiSpoglio(estrazione.estrazione.premi, false, doppio, parametri.prezzoColonna));
            // Files without a win add their points too.
            for (std::size_t a = 0; a <= 10; ++a) {
                r.Totali[a] += spoglio.singole[a];
                r.Colonnari[a] += spoglio.colonnari[a];
            }
        }
        ++r.controllati;
        if (aggiorna)
            aggiorna(r);
    }
    r.concluso = true;
    return r;
}

QStringList ElencoFileColonne(const QString &cartella)
{
    // Without QDir::CaseSensitive the name filter accepts the extension in any case.
    const QDir dir(cartella, QStringLiteral("*.cvc"), QDir::Name | QDir::IgnoreCase, QDir::Files);
    QStringList percorsi;
    for (const QString &nome : dir.entryList())
        percorsi.append(dir.filePath(nome));
    return percorsi;
}
