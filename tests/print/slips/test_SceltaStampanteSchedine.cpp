#include "print/document/VPRispostaStampa.h"
#include "print/slips/SceltaStampanteSchedine.h"

#include <gtest/gtest.h>

#include <optional>

// The slips window's printer box: the slip profile's printer where the printing system has it, or
// where the system does not answer, or is not there at all, and it is kept as stored; else the
// system's default; else the PDF output. A line says why, where the box does not show the profile's
// own printer or the system cannot be asked, telling nobody there from a system that does not answer.
// A printer the system answers with in place of the record's own goes with the job, for the session.

namespace {

const QString Pdf = QStringLiteral("Stampa su file PDF");

VPRispostaStampa sistema(const QStringList &stampanti, const QString &predefinita)
{
    VPRispostaStampa r;
    r.risponde = true;
    r.stampanti = stampanti;
    r.predefinita = predefinita;
    return r;
}

} // namespace

TEST(SceltaStampanteSchedine, ShowsTheProfilesPrinterOrTheDefaultOrThePdfOutputAndSaysWhy)
{
    const VPRispostaStampa muto;
    VPRispostaStampa nessuno;
    nessuno.assente = true;
    const VPRispostaStampa dueStampanti =
        sistema({QStringLiteral("Ufficio"), QStringLiteral("Etichette")}, QStringLiteral("Ufficio"));
    const VPRispostaStampa senzaPredefinita = sistema({QStringLiteral("Etichette")}, QString());
    const QStringList memorizzate{QStringLiteral("Banco"), QString(), QStringLiteral("Banco"), Pdf};
    const QString nonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
    const struct
    {
        const char *caso;
        QString profilo;
        const VPRispostaStampa &sistema;
        QStringList elenco;
        QString scelta, avviso;
        // The printer scelta stands in for in the job, for the session.
        std::optional<QString> alPostoDi = std::nullopt;
        // The printer the record stores where the exit writes another: the one that stood in for
        // a record naming none.
        std::optional<QString> memorizzata = std::nullopt;
    } casi[] = {
        {"installed",
         QStringLiteral("Etichette"),
         dueStampanti,
         {QStringLiteral("Ufficio"), QStringLiteral("Etichette"), Pdf},
         QStringLiteral("Etichette"),
         QString()},
        {"the PDF output",
         Pdf,
         dueStampanti,
         {QStringLiteral("Ufficio"), QStringLiteral("Etichette"), Pdf},
         Pdf,
         QString()},
        {"none named: the default",
         QString(),
         dueStampanti,
         {QStringLiteral("Ufficio"), QStringLiteral("Etichette"), Pdf},
         QStringLiteral("Ufficio"),
         QString(),
         QString()},
        {"gone: the default",
         QStringLiteral("Sparita"),
         dueStampanti,
         {QStringLiteral("Ufficio"), QStringLiteral("Etichette"), Pdf},
         QStringLiteral("Ufficio"),
         QStringLiteral(
             "La stampante <Sparita> non è installata: le schedine vanno sulla stampante predefinita."),
         QStringLiteral("Sparita")},
        {"gone, no default",
         QStringLiteral("Sparita"),
         senzaPredefinita,
         {QStringLiteral("Etichette"), Pdf},
         Pdf,
         QStringLiteral(
             "La stampante <Sparita> non è installata e non c'è una stampante predefinita: le schedine "
             "vanno su file PDF."),
         QStringLiteral("Sparita")},
        {"none named, no default",
         QString(),
         senzaPredefinita,
         {QStringLiteral("Etichette"), Pdf},
         Pdf,
         QStringLiteral("Non c'è una stampante predefinita: le schedine vanno su file PDF."),
         QString()},
        {"no answer: kept as stored",
         QStringLiteral("Sparita"),
         muto,
         {QStringLiteral("Banco"), QStringLiteral("Sparita"), Pdf},
         QStringLiteral("Sparita"),
         nonRisponde},
        {"no answer, the PDF output", Pdf, muto, {QStringLiteral("Banco"), Pdf}, Pdf, nonRisponde},
        {"no answer, none named",
         QString(),
         muto,
         {QStringLiteral("Banco"), Pdf},
         Pdf,
         QStringLiteral("Il sistema di stampa non risponde: le schedine vanno su file PDF.")},
        {"nobody there: kept as stored",
         QStringLiteral("Sparita"),
         nessuno,
         {QStringLiteral("Banco"), QStringLiteral("Sparita"), Pdf},
         QStringLiteral("Sparita"),
         QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.")},
        {"nobody there, none named",
         QString(),
         nessuno,
         {QStringLiteral("Banco"), Pdf},
         Pdf,
         QStringLiteral(
             "Nessun sistema di stampa è in funzione su questo computer: le schedine vanno su file PDF.")},
        // A record naming none, on the printer that stood in for the session.
        {"none named, another stood in: today's default",
         QString(),
         dueStampanti,
         {QStringLiteral("Ufficio"), QStringLiteral("Etichette"), Pdf},
         QStringLiteral("Ufficio"),
         QString(),
         QString(),
         QStringLiteral("Etichette")},
        {"none named, one stood in, no answer: kept",
         QString(),
         muto,
         {QStringLiteral("Banco"), QStringLiteral("Etichette"), Pdf},
         QStringLiteral("Etichette"),
         nonRisponde,
         std::nullopt,
         QStringLiteral("Etichette")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const SceltaStampanteSchedine s = SceltaStampanteSchedine::per(c.memorizzata.value_or(c.profilo),
                                                                       c.profilo, memorizzate, c.sistema);
        EXPECT_EQ(s.elenco, c.elenco);
        EXPECT_EQ(s.scelta, c.scelta);
        EXPECT_EQ(s.avviso, c.avviso);
        EXPECT_EQ(s.alPostoDi, c.alPostoDi);
    }
}
