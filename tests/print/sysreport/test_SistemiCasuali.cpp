/*
 * Builds the system report from settings drawn at random and from the largest values the setters
 * are given here, then checks the recorded result. Each report is built twice on the same fixture
 * and the two recordings must be equal, so state left over from the first build shows up as a
 * difference. The second document then goes through the page bounds check, which looks at text
 * elements and skips the other kinds. The extreme system is also compared with exact report lines,
 * to show that its long lists are printed in full.
 */
#include "../../model/SistemaCasuale.h"
#include "../FileColonneProva.h"
#include "SistemiProva.h"
#include "TabelleRegistrate.h"

#include "core/PrompterScriptato.h"

#include <gtest/gtest.h>

namespace {

// Every drawn text lies inside the printable area of its page.
void dentroLaPagina(const VPDocumento &vp, const std::string &caso)
{
    // One unit of slack on each side, so that a rounded coordinate does not count as leaving the
    // printable area.
    constexpr double Tolleranza = 1;
    for (size_t p = 0; p < vp.pagine().size(); ++p) {
        for (const VPElemento &e : vp.pagine()[p].elementi) {
            if (e.tipo != VPElemento::Testo)
                continue;
            const bool dentro = e.x >= vp.MarginLeft() - Tolleranza &&
                                e.x + e.w <= vp.PageWidth() - vp.MarginRight() + Tolleranza &&
                                e.y >= vp.MarginTop() - Tolleranza &&
                                e.y + e.h <= vp.PageHeight() - vp.MarginBottom() + Tolleranza;
            // A fatal assertion in a helper ends the helper, not the test: the first text out of
            // bounds stops this document's check, and the caller goes on to its next seed.
            ASSERT_TRUE(dentro) << caso << " page " << p + 1 << ": " << e.testo.toStdString();
        }
    }
}

// The largest values a system file can hold in every setting the report prints.
void estremo(clsSistema &s)
{
    s.setNomeSistema(QString());
    s.setGiocata(14);
    QString commento;
    for (int i = 0; i < 40; ++i)
        commento +=
            QStringLiteral("Riga %1 di un commento lungo, con parole e numeri 1234567890.\r\n").arg(i);
    s.setCommento(commento);
    // Multiples of 3 (3, 6, 9, 12, 15, 18) get state 2 and the others state 1, so all twenty
    // numbers are in play.
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, n % 3 == 0 ? 2 : 1);
    s.setNumerone(20);
    s.setZodiaco(12);
    s.setZodiacoImmagineLeft(8);
    // As a mask, -1 has all 32 bits set. The report lists the values 0 to 30 for it, as the
    // expected line in the last test shows; the sign bit prints nothing.
    const int32_t tutti = -1;
    s.setCondAndPariPunti(tutti);
    s.setCondAndPariRecuperi(tutti);
    s.setCondAndPariLivello(25);
    // Rows are counted from 0 here, while the printed boards reach "QUADRO OR N. 10". The lower
    // bound of the recuperi is left alone, which is why that line reads 0-2147483647 in its third
    // field.
    for (int r = 0; r <= 9; ++r) {
        s.setCondAndSommaNumeriPuntiMin(r, INT32_MIN);
        s.setCondAndSommaNumeriPuntiMax(r, INT32_MAX);
        s.setCondAndSommaNumeriRecuperiMax(r, INT32_MAX);
        s.setCondAndSommaNumeriLivello(r, 25);
    }
    for (int d = 2; d <= 10; ++d)
        s.setCondAndRestiPunti(d, tutti);
    for (int i = 1; i <= clsSistema::MassimoColonneFiltroAnd; ++i) {
        // 0x3FF sets the ten low bits. Half 1 covers numbers 1 to 10 and half 2 covers 11 to 20,
        // so the filter holds all twenty.
        s.setCondAndFiltro(i, 1, 0x3FF);
        s.setCondAndFiltro(i, 2, 0x3FF);
        s.setCondAndFiltroPunti(i, tutti);
        s.setCondAndFiltroRecuperi(i, tutti);
        s.setCondAndFiltroLivello(i, 25);
    }
    for (int k = 1; k <= clsSistema::NumeroQuadriLink; ++k) {
        for (int i = 1; i <= clsSistema::MassimoColonneFiltroLink; ++i) {
            s.setCondLinkFiltro(k, i, 1, 0x3FF);
            s.setCondLinkFiltroRecuperiCons(k, i, tutti);
            s.setCondLinkFiltroLivelloCons(k, i, 25);
        }
        s.setCondLinkRecuperiMax(k, 25, INT32_MAX);
    }
    for (int n = 1; n <= clsSistema::NumeroSchemiLink; ++n)
        for (int l = 0; l <= clsSistema::LivelloMassimo; ++l)
            s.setCondAndSchemaLink(n, l, true);
    s.setCondLinkCrosslink(tutti);
}

} // namespace

// Whatever a valid system file holds, the report builds, twice alike, inside its pages.
TEST(SistemiCasuali, AnyValidSystemBuildsTheSameReportTwiceInsideItsPages)
{
    StoricoProva storico(500);
    PrompterScriptatoInstallato nessunMessaggio;
    for (uint32_t seme = 1; seme <= 25; ++seme) {
        // Odd seeds pass 1 here and false to costruisci, even seeds 2 and true, so the loop
        // alternates between the two forms of the report.
        ProspettoProva p(seme % 2 ? 1 : 2);
        riempiACaso(p.sistema, seme);
        // The remainder runs from 1 to 20, falls to 0 at seed 21 and ends at 4 for seed 25, so the
        // numerone stays within 0 to 20.
        scriviFileColonne(p.sistema.NomeFileColonne(), {colonnaProva(int(seme))}, int(seme % 21));
        // The first build is turned into text before the second starts, so the comparison holds
        // even when both calls return the same document.
        const QString prima = registrazione(p.costruisci(seme % 2 == 0));
        const VPDocumento &vp = p.costruisci(seme % 2 == 0);
        EXPECT_EQ(registrazione(vp), prima) << seme;
        dentroLaPagina(vp, "seed " + std::to_string(seme));
    }
    EXPECT_TRUE(nessunMessaggio.prompter.testiMessaggi().isEmpty())
        << nessunMessaggio.prompter.testiMessaggi().join(u'\n').toStdString();
}

TEST(SistemiCasuali, TheLargestSystemBuildsTheSameReportTwiceInsideItsPages)
{
    ProspettoProva p;
    estremo(p.sistema);
    const QString prima = registrazione(p.costruisci());
    const VPDocumento &vp = p.costruisci();
    EXPECT_EQ(registrazione(vp), prima);
    dentroLaPagina(vp, "largest");
    const QStringList righe = righeRegistrate(vp);
    // The whole AND board, numbered to the last column, and every LINK board.
    // Long lists wrap inside their cells.
    const auto riga = [&righe](const QString &inizio) {
        // Takes the first line with the given start. When none is found it returns an empty
        // string, so the comparison fails and shows the expected text. The recording writes a wrap
        // as a backslash and an n, which are removed to join the list again.
        const auto trovata = std::find_if(righe.begin(), righe.end(),
                                          [&inizio](const QString &r) { return r.startsWith(inizio); });
        return trovata == righe.end() ? QString() : QString(*trovata).remove(QStringLiteral("\\n"));
    };
    EXPECT_EQ(riga(QStringLiteral("10000 | ")),
              QStringLiteral(
                  "10000 | 1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18  19  20 | "
                  "0-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30"
                  "(0-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30) Z"));
    EXPECT_EQ(riga(QStringLiteral("QUADRO LINK N. 15")), QStringLiteral("QUADRO LINK N. 15"));
    EXPECT_EQ(riga(QStringLiteral("QUADRO OR N. 10 | ")),
              QStringLiteral("QUADRO OR N. 10 | -2147483648-2147483647 | 0-2147483647 | Z"));
}
