#include "../PiedeIntero.h"
#include "../RiquadriSeparati.h"
#include "SistemiProva.h"

#include "print/preview/GeneraDocumento.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// How a report opens: its title as pictures or as text, the customer's box and an association
// whose name holds the widest word it can have.
struct Apertura
{
    const char *nome;
    bool titoloTesto;
    std::function<void(clsSistema &)> associazione;
    QString parola;
};

// Whether a word stands whole among the recorded texts of a page.
bool parolaIntera(const VPDocumento &d, const QString &parola)
{
    for (const QString &testo : testiPagina(d, 1))
        if (testo.split(QRegularExpression(QStringLiteral("[ \\n]"))).contains(parola))
            return true;
    return false;
}

} // namespace

// The opening of the system report on every paper: the title's pictures, the customer's box and
// the association stand apart within the margins, and every text is whole in its box.
TEST(ProspettoSuOgniCarta, TheOpeningsBoxesStandApartAndItsTextsFitOnEveryPaper)
{
    const Apertura aperture[] = {
        {"title pictures and a zodiac sign", false,
         [](clsSistema &s) {
             s.setZodiaco(5);
             s.setZodiacoImmagineLeft(5);
             s.setZodiacoImmagineRight(6);
         },
         QStringLiteral("CAPRICORNO")},
        {"title text and a lucky image", true, [](clsSistema &s) { s.setMercante(31); },
         QStringLiteral("MOSCHETTIERE")},
    };
    for (const Apertura &a : aperture) {
        for (const Foglio &f : FogliOfferti) {
            const std::string caso = std::string(a.nome) + ", " + f.nome;
            ProspettoProva p;
            gIntestazioneTesto[1] = a.titoloTesto;
            gDatiProspetto[1] = true;
            gDatiPersonali[1] = QStringLiteral("Ricevitoria Bar Centrale di Piazza Garibaldi");
            gDatiPersonali[2] = QStringLiteral("Via Vittorio Emanuele II 128 - Castelnuovo di Sopra");
            gDatiPersonali[3] = QString();
            ASSERT_TRUE(p.anteprima.vp.setPaperSize(f.carta));
            ASSERT_TRUE(p.anteprima.vp.setOrientation(f.orientamento));
            a.associazione(p.sistema);
            p.sistema.setCommento(QStringLiteral("Sistema di prova"));
            const VPDocumento &vp = p.costruisci();
            controllaRiquadriSeparati(vp, 1, caso);
            EXPECT_TRUE(parolaIntera(vp, a.parola))
                << caso << ": " << testiPagina(vp, 1).join(u'|').toStdString();
            if (a.titoloTesto)
                continue;
            // The title's pictures keep their proportions and their places: the first at the
            // left margin, the second against the right one.
            std::vector<VPElemento> titolo;
            for (const VPElemento &e : vp.pagine()[0].elementi) {
                const QString sorgente =
                    e.tipo == VPElemento::Immagine ? vp.immagineRegistrata(e.risorsa).sorgente : QString();
                if (sorgente == u":/print/101.svg" || sorgente == u":/print/102.svg")
                    titolo.push_back(e);
            }
            ASSERT_EQ(titolo.size(), 2u) << caso;
            EXPECT_NEAR(titolo[0].w / titolo[0].h, 234.0 / 64, 0.02) << caso;
            EXPECT_NEAR(titolo[1].w / titolo[1].h, 243.0 / 64, 0.02) << caso;
            EXPECT_NEAR(titolo[0].x, vp.MarginLeft(), 1) << caso;
            EXPECT_NEAR(titolo[1].x + titolo[1].w, vp.PageWidth() - vp.MarginRight(), 1) << caso;
        }
    }
}

// The system report's footer on the small papers: the legal notice and the site go on over as
// many lines as they need, whole, and the body ends above them on every page.
TEST(ProspettoSuOgniCarta, TheFootersNoticeIsWholeOnTheSmallPapers)
{
    registraProspettoSistema();
    const QString avviso = gAvvisoPiePagina;
    gAvvisoPiePagina = avvisoComeNelProgramma();
    for (const FoglioPiccolo &f : FogliPiccoli) {
        ProspettoProva p;
        ASSERT_TRUE(p.anteprima.vp.setPaperSize(f.carta));
        ASSERT_TRUE(p.anteprima.vp.setOrientation(f.orientamento));
        p.sistema.setCommento(QStringLiteral("Sistema di prova"));
        GeneraDocumento(p.anteprima);
        const VPDocumento &vp = p.anteprima.vp;
        ASSERT_GE(vp.PageCount(), 1) << f.nome;
        for (int n = 1; n <= vp.PageCount(); ++n)
            controllaPiedeIntero(vp, n, QStringLiteral("https://www.ombracolino.it/"),
                                 std::string(f.nome) + ", page " + std::to_string(n));
    }
    gAvvisoPiePagina = avviso;
}
