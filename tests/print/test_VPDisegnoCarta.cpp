#include "support/SistemaStampaProva.h"
#include "support/StampaQt.h"

#include "print/document/VPCostanti.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampanti.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

// A printer prints a report only on the paper and in the orientation the report is laid out for:
// on another paper it would print on what it has, cutting every page. The paper is the same when
// the printer lists the same standard paper, whatever it calls it and however it rounds its size;
// a paper of another size, however close, is not.

namespace {

QPageSize esatta(int larghezza, int altezza, const char *nome)
{
    return QPageSize(QSize(larghezza, altezza), QString::fromLatin1(nome), QPageSize::ExactMatch);
}

QPageLayout pagina(QPageSize::PageSizeId carta, QPageLayout::Orientation orientamento)
{
    return QPageLayout(QPageSize(carta), orientamento, QMarginsF());
}

} // namespace

TEST(VPDisegnoCarta, APrinterHasThePaperOnlyWhereItListsTheSameStandardPaper)
{
    const QPageSize a4(QPageSize::A4);
    const struct
    {
        const char *caso;
        QList<QPageSize> offerte;
        bool qualsiasi;
        bool offerta;
    } casi[] = {
        {"A4 listed", {QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4)}, false, true},
        {"only Letter", {QPageSize(QPageSize::Letter)}, false, false},
        {"Letter and Legal", {QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal)}, false, false},
        {"A4's very size under another name", {esatta(595, 842, "Foglio")}, false, true},
        {"two points wider", {esatta(597, 842, "Quasi A4")}, false, false},
        {"two points taller", {esatta(595, 844, "Quasi A4")}, false, false},
        {"any size", {QPageSize(QPageSize::Letter)}, true, true},
        {"no list at all", {}, false, true},
    };
    for (const auto &c : casi)
        EXPECT_EQ(VPDisegno::cartaTraLeOfferte(c.offerte, c.qualsiasi, a4), c.offerta) << c.caso;
}

// Qt sets whatever orientation it is asked for, so only the page read back from a printer can show
// one it did not take: that page is compared with the document's as it is.
TEST(VPDisegnoCarta, APageReadBackOtherThanTheDocumentsIsRefused)
{
    const QPageLayout voluta = pagina(QPageSize::A4, QPageLayout::Landscape);
    const QString rifiuto =
        QStringLiteral("La stampante <Ufficio> non può stampare su carta A4 in orientamento orizzontale.");
    const struct
    {
        const char *caso;
        QPageLayout avuta;
        bool cartaOfferta;
        QString motivo;
    } casi[] = {
        {"the same page", pagina(QPageSize::A4, QPageLayout::Landscape), true, QString()},
        {"portrait", pagina(QPageSize::A4, QPageLayout::Portrait), true, rifiuto},
        {"another paper", pagina(QPageSize::Letter, QPageLayout::Landscape), true, rifiuto},
        {"a paper not offered", pagina(QPageSize::A4, QPageLayout::Landscape), false, rifiuto},
    };
    for (const auto &c : casi)
        EXPECT_EQ(VPDisegno::confrontaPagina(voluta, c.avuta, c.cartaOfferta, QStringLiteral("Ufficio")),
                  c.motivo)
            << c.caso;
}

// Through real queues that list one paper each, with margins as real drivers have them: a report
// on the paper the printer has is printed, one on another paper is refused with its reason and
// leaves no job. A printer that lists A4 under a name of its own and its size in whole points has
// A4.
TEST(VPDisegnoCarta, AQueueTakesOnlyTheReportsOnItsOwnPaper)
{
    AVVIA_SISTEMA_STAMPA(cups);
    using Carta = SistemaStampaProva::Carta;
    ASSERT_TRUE(cups.aggiungiCodaConCarte(QStringLiteral("SoloA4"), {SistemaStampaProva::A4}));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(QStringLiteral("SoloLetter"), {SistemaStampaProva::Letter}));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(QStringLiteral("FoglioProprio"),
                                          {Carta{"FoglioA4", "Foglio A4", 596, 842}}));
    ASSERT_TRUE(VPSistemaStampa::risponde());
    const struct
    {
        const char *coda;
        QPageSize::PageSizeId carta;
        const char *motivo; // empty: printed
    } casi[] = {
        {"SoloA4", QPageSize::A4, ""},
        {"SoloA4", QPageSize::Letter,
         "La stampante <SoloA4> non può stampare su carta Lettera / ANSI A in orientamento verticale."},
        {"SoloLetter", QPageSize::Letter, ""},
        {"SoloLetter", QPageSize::A4,
         "La stampante <SoloLetter> non può stampare su carta A4 in orientamento verticale."},
        {"FoglioProprio", QPageSize::A4, ""},
    };
    for (const auto &c : casi) {
        const QString coda = QString::fromLatin1(c.coda);
        SCOPED_TRACE(coda.toStdString() + ", " + QPageSize::name(c.carta).toStdString());
        const qsizetype lavori = cups.lavori(coda).size();
        VPDocumento documento;
        ASSERT_TRUE(documento.setDevice(coda));
        ASSERT_TRUE(documento.setPaperSize(int(c.carta)));
        documento.StartDoc();
        documento.Text(QStringLiteral("Una pagina"));
        documento.EndDoc();
        QPrinter stampante(QPrinter::HighResolution);
        VPDisegno::preparaStampante(stampante, documento);
        ASSERT_EQ(stampante.printerName(), coda);
        VPDisegno disegno(documento);
        EXPECT_EQ(disegno.stampa(stampante), QString::fromUtf8(c.motivo));
        ASSERT_TRUE(cups.attendiStampati(coda));
        EXPECT_EQ(cups.lavori(coda).size(), lavori + (*c.motivo ? 0 : 1));
    }
}

// How near the paper's edges a printer cannot print, as its driver describes it (a quarter of an inch
// at the sides, half an inch at the top and the bottom), in the page's own orientation: turned, the
// page has the paper's top and bottom at its sides. The PDF output prints the whole paper.
TEST(VPDisegnoCarta, APrintersEdgesAreReadInThePagesOrientation)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConMargini(QStringLiteral("Ufficio")));
    ASSERT_TRUE(VPSistemaStampa::risponde());
    const struct
    {
        const char *caso;
        int orientamento;
        bool pdf;
        QMarginsF margini; // twips
    } casi[] = {
        {"portrait", VP::Verticale, false, {360, 720, 360, 720}},
        {"landscape", VP::Orizzontale, false, {720, 360, 720, 360}},
        {"the PDF output", VP::Verticale, true, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        VPDocumento documento;
        ASSERT_TRUE(documento.setDevice(c.pdf ? stampantePdf() : QStringLiteral("Ufficio")));
        ASSERT_TRUE(documento.setOrientation(c.orientamento));
        QPrinter stampante(QPrinter::HighResolution);
        VPDisegno::preparaStampante(stampante, documento);
        const QMarginsF letti = VPDisegno::marginiStampante(stampante, documento);
        EXPECT_NEAR(letti.left(), c.margini.left(), 1);
        EXPECT_NEAR(letti.top(), c.margini.top(), 1);
        EXPECT_NEAR(letti.right(), c.margini.right(), 1);
        EXPECT_NEAR(letti.bottom(), c.margini.bottom(), 1);
    }
}
