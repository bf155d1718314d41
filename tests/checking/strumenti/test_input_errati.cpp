/*
 * Feeds damaged column files to five column tools and checks that each run ends in an orderly way.
 * One small good file is cut and altered in many ways, and each damaged copy goes through six
 * runs, since the comparison takes it once as memory and once as disk. The good file has to be on
 * disk before the first run, because the tools with two sources read it beside the damaged one.
 * The generator has a fixed seed, so a failure can be repeated.
 */
#include "CartellaProva.h"
#include "FileProva.h"

#include "checking/strumenti/Accorpamento.h"
#include "checking/strumenti/AggiuntaFisse.h"
#include "checking/strumenti/AvanzamentoStrumento.h"
#include "checking/strumenti/ConfrontoColonne.h"
#include "checking/strumenti/MischiaColonne.h"
#include "checking/strumenti/SommaFile.h"
#include "core/Casuale.h"

#include <QFile>

#include <functional>
#include <random>

namespace {

class InputErrati : public CartellaProva
{
protected:
    // Runs a tool on a damaged source: it ends with its message or a whole file, never
    // touches the source, and leaves the old destination unless it completed.
    void prova(const QByteArray &danneggiato, const char *strumento,
               const std::function<EsitoStrumento(const QString &, const QString &)> &esegui)
    {
        const QString origine = percorso("danneggiato.Cvc");
        const QString destinazione = percorso("destinazione.Cvc");
        FileProva::scrivi(origine, danneggiato);
        // The old text is 7 bytes long, too short to pass for a column file, so a run that claims
        // to have completed but left it there is caught below.
        FileProva::scrivi(destinazione, "vecchio");
        const EsitoStrumento esito = esegui(origine, destinazione);
        // A failed ASSERT leaves only this helper; provaTutti goes on with the next tool.
        ASSERT_EQ(FileProva::leggi(origine), danneggiato) << strumento;
        if (esito.completato()) {
            const QByteArray scritto = FileProva::leggi(destinazione);
            // Forecast, count and four trailer bytes make 12 bytes, and each record adds 4.
            const bool intero = scritto.size() >= 12 && scritto.size() % 4 == 0;
            // No file at all is accepted too, as when a comparison leaves nothing uncovered.
            EXPECT_TRUE(intero || !QFile::exists(destinazione)) << strumento;
        } else {
            // Nobody cancels here, so a run that ends as cancelled fails the test as well.
            EXPECT_EQ(esito.stato, EsitoStrumento::Stato::Errore) << strumento;
            EXPECT_FALSE(esito.errore.isEmpty()) << strumento;
            EXPECT_EQ(FileProva::leggi(destinazione), "vecchio") << strumento;
        }
    }

    void provaTutti(const QByteArray &danneggiato, std::mt19937 &caso)
    {
        AvanzamentoStrumentoMuto muto;
        const QString buono = percorso("buono.Cvc");
        // Levels 0 to 10, drawn from the generator that also makes the damages: one draw more or
        // less here changes the damages that follow.
        const int livello = int(caso() % 11);
        prova(danneggiato, "accorpamento", [&](const QString &o, const QString &d) {
            return Accorpamento::esegui(o, d, livello, 14, muto).esito;
        });
        prova(danneggiato, "confronto in memoria", [&](const QString &o, const QString &d) {
            return ConfrontoColonne::esegui(o, buono, d, 7, muto).esito;
        });
        prova(danneggiato, "confronto da disco", [&](const QString &o, const QString &d) {
            return ConfrontoColonne::esegui(buono, o, d, 10, muto).esito;
        });
        prova(danneggiato, "somma", [&](const QString &o, const QString &d) {
            return SommaFile::esegui(d, {buono, o}, true, muto).esito;
        });
        prova(danneggiato, "fisse", [&](const QString &o, const QString &d) {
            return AggiuntaFisse::esegui(o, d, bitNumero(20), muto).esito;
        });
        prova(danneggiato, "mischia", [&](const QString &o, const QString &d) {
            Casuale casuale;
            return MischiaColonne::esegui(o, d, casuale, MischiaColonne::Seme::DalGeneratore, muto);
        });
    }
};

} // namespace

TEST_F(InputErrati, EveryTruncationAndRandomDamageGivesAMessageOrAWholeFile)
{
    std::mt19937 caso(11);
    std::vector<Colonna> colonne = FileProva::integrale(11);
    // Four records and the trailer make 28 bytes. Cutting 4 of them leaves 24, still a possible
    // size for three records, so a truncated file may be read as a whole one with its trailer
    // shifted.
    colonne.resize(4);
    const QByteArray buono = FileProva::byte(colonne, FileProva::codaProva(0x000103FF, 11));
    FileProva::scrivi(percorso("buono.Cvc"), buono);
    FileProva::perOgniDanno(buono, 40, caso,
                            [&](const QByteArray &danneggiato) { provaTutti(danneggiato, caso); });
}
