/*
 * Checks how a chosen page layout is judged against the report's own A4 portrait one. Each row of
 * a table gives a paper and an orientation, from which a VPFoglioScelto is built and asked whether
 * the sheet changed, why it is refused and, if it is accepted, which paper and orientation result.
 * The two helpers build the layouts and the papers given in millimetres.
 */
#include "print/document/VPCostanti.h"
#include "print/document/VPFoglioScelto.h"

#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <gtest/gtest.h>

// A report is laid out on any standard paper at least as large as A5 either way round; a size of the
// user's own counts as the standard paper of its very size, and is refused otherwise.

namespace {

// Every layout gets the same margins, ten points a side, so paper and orientation alone can tell
// two of them apart.
QPageLayout pagina(const QPageSize &carta, QPageLayout::Orientation orientamento)
{
    return QPageLayout(carta, orientamento, QMarginsF(10, 10, 10, 10));
}

// ExactMatch gives a standard paper's id only to its precise size: 148 x 210 becomes A5, while 170
// x 240 stays Custom.
QPageSize personale(double larghezza, double altezza)
{
    return QPageSize(QSizeF(larghezza, altezza), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

TEST(VPFoglioScelto, TheReportTakesStandardPapersFromA5UpAndTellsWhyNotOthers)
{
    const QPageLayout proprio = pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const struct
    {
        const char *caso;
        QPageSize carta;
        QPageLayout::Orientation orientamento;
        bool cambiato;
        // Compared only in rows with no refusal; the refused rows fill them in without any check.
        int cartaAttesa, orientamentoAtteso;
        // Empty means the paper is accepted; otherwise the whole message, word for word.
        QString rifiuto;
    } casi[] = {
        {"the report's own",
         QPageSize(QPageSize::A4),
         QPageLayout::Portrait,
         false,
         QPageSize::A4,
         VP::Verticale,
         {}},
        {"A4 under a printer's own name",
         QPageSize(QSize(595, 842), QStringLiteral("Foglio"), QPageSize::ExactMatch),
         QPageLayout::Portrait,
         false,
         QPageSize::A4,
         VP::Verticale,
         {}},
        {"turned",
         QPageSize(QPageSize::A4),
         QPageLayout::Landscape,
         true,
         QPageSize::A4,
         VP::Orizzontale,
         {}},
        {"A5 landscape",
         QPageSize(QPageSize::A5),
         QPageLayout::Landscape,
         true,
         QPageSize::A5,
         VP::Orizzontale,
         {}},
        {"Executive, wider and longer than A5",
         QPageSize(QPageSize::Executive),
         QPageLayout::Portrait,
         true,
         QPageSize::Executive,
         VP::Verticale,
         {}},
        {"A5's very size typed",
         personale(148, 210),
         QPageLayout::Portrait,
         true,
         QPageSize::A5,
         VP::Verticale,
         {}},
        {"A6", QPageSize(QPageSize::A6), QPageLayout::Portrait, true, QPageSize::A6, VP::Verticale,
         QStringLiteral("Il documento non può essere impaginato su carta A6, più piccola del formato A5.")},
        {"Statement, longer but narrower than A5", QPageSize(QPageSize::Statement), QPageLayout::Landscape,
         true, QPageSize::Statement, VP::Orizzontale,
         QStringLiteral(
             "Il documento non può essere impaginato su carta Dichiarazione, più piccola del formato "
             "A5.")},
        {"a size of the user's own", personale(170, 240), QPageLayout::Portrait, true, QPageSize::Custom,
         VP::Verticale,
         QStringLiteral(
             "Il documento non può essere impaginato su carta di formato personalizzato (170 x 240 "
             "mm).")},
    };
    for (const auto &c : casi) {
        // Names the row in a failure's output, since a failed EXPECT lets the loop go on.
        SCOPED_TRACE(c.caso);
        const VPFoglioScelto foglio(proprio, pagina(c.carta, c.orientamento));
        EXPECT_EQ(foglio.cambiato(), c.cambiato);
        // Checked for accepted rows too, which must give an empty text.
        EXPECT_EQ(foglio.rifiuto(), c.rifiuto);
        if (c.rifiuto.isEmpty()) {
            EXPECT_EQ(foglio.carta(), c.cartaAttesa);
            EXPECT_EQ(foglio.orientamento(), c.orientamentoAtteso);
        }
    }
}
