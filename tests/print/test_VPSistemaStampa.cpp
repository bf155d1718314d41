#include "support/SistemaStampaProva.h"
#include "support/StampaQt.h"

#include "print/document/VPDisegno.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QPrinter>
#include <gtest/gtest.h>

// What the user is told of the printing system's answer to a job: nothing for a job it took,
// however it took it, and the reason, in Italian, for one it did not.

namespace {

using Presenza = VPSistemaStampa::Presenza;

struct Risposta
{
    int stato; // the IPP status
    const char *nome;
    const char *nota;  // the system's own words with it
    Presenza presenza; // what the system says of the printer when asked after the answer
    const char *motivo;
};

const char *const Taken = "";

} // namespace

TEST(VPSistemaStampa, EverySuccessTookTheJobAndEveryRefusalGivesItsReason)
{
    // A system that has not been asked yet, whatever the tests before this one were told: one that
    // cannot be asked now is told as one that does not answer.
    VPInterrogazioneStampa::dimenticaRisposte();
    const Risposta casi[] = {
        {0x0000, "successful-ok", "", Presenza::Installata, Taken},
        {0x0000, "successful-ok", "successful-ok", Presenza::Installata, Taken},
        {0x0001, "successful-ok-ignored-or-substituted-attributes", "", Presenza::Installata, Taken},
        {0x0001, "successful-ok-ignored-or-substituted-attributes", "Unsupported 'sides' value.",
         Presenza::Installata, Taken},
        {0x0002, "successful-ok-conflicting-attributes", "media conflicts with media-col",
         Presenza::Installata, Taken},
        {0x0003, "successful-ok-ignored-subscriptions", "", Presenza::Installata, Taken},
        {0x0004, "successful-ok-ignored-notifications", "no notifications", Presenza::Installata, Taken},
        {0x0005, "successful-ok-too-many-events", "", Presenza::Installata, Taken},
        {0x0006, "successful-ok-but-cancel-subscription", "subscription ended", Presenza::Installata, Taken},
        {0x0007, "successful-ok-events-complete", "", Presenza::Installata, Taken},
        // The system keeps its own words where the user meets no common reason.
        {0x0200, "redirection-other-site", "elsewhere", Presenza::Installata,
         "Il sistema di stampa ha rifiutato la stampa (elsewhere)."},
        {0x040A, "client-error-document-format-not-supported", "Unsupported document-format.",
         Presenza::Installata, "Il sistema di stampa ha rifiutato la stampa (Unsupported document-format.)."},
        {0x0406, "client-error-not-found", "The printer or class does not exist.", Presenza::Installata,
         "La stampante <Ufficio> non è installata."},
        {0x0407, "client-error-gone", "", Presenza::Installata, "La stampante <Ufficio> non è installata."},
        {0x0506, "server-error-not-accepting-jobs", "Destination \"Ufficio\" is not accepting jobs.",
         Presenza::Installata, "La stampante <Ufficio> non accetta stampe."},
        {0x050A, "server-error-printer-is-deactivated", "", Presenza::Installata,
         "La stampante <Ufficio> è stata disattivata dall'amministratore del sistema."},
        {0x0504, "server-error-device-error", "", Presenza::Installata,
         "La stampante <Ufficio> ha segnalato un guasto."},
        {0x0502, "server-error-service-unavailable", "", Presenza::Installata,
         "Il sistema di stampa non risponde."},
        {0x0401, "client-error-forbidden", "", Presenza::Installata,
         "Il sistema di stampa non permette di stampare sulla stampante <Ufficio>."},
        {0x0402, "client-error-not-authenticated", "", Presenza::Installata,
         "Il sistema di stampa non permette di stampare sulla stampante <Ufficio>."},
        {0x0403, "client-error-not-authorized", "", Presenza::Installata,
         "Il sistema di stampa non permette di stampare sulla stampante <Ufficio>."},
        // A job the system could not take: what it says of the printer now tells why.
        {0x0500, "server-error-internal-error", "No such file or directory", Presenza::SistemaMuto,
         "Il sistema di stampa non risponde."},
        {0x0500, "server-error-internal-error", "", Presenza::NonInstallata,
         "La stampante <Ufficio> non è installata."},
        {0x0506, "server-error-not-accepting-jobs", "", Presenza::NonInstallata,
         "La stampante <Ufficio> non è installata."},
    };
    const QString piena = QStringLiteral("Il sistema di stampa non può prendere altre stampe: la coda è "
                                         "piena o il sistema ha avuto un errore.");
    for (const auto &[stato, nome] : {std::pair{0x0404, "client-error-not-possible"},
                                      {0x0500, "server-error-internal-error"},
                                      {0x0505, "server-error-temporary-error"},
                                      {0x0507, "server-error-busy"},
                                      {0x050B, "server-error-too-many-jobs"},
                                      {0x050C, "server-error-too-many-documents"}}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(VPSistemaStampa::rifiuto(stato, QString(), QStringLiteral("Ufficio"),
                                           [] { return Presenza::Installata; }),
                  piena);
    }
    for (const Risposta &r : casi) {
        SCOPED_TRACE(std::string(r.nome) + " \"" + r.nota + "\"");
        bool chiesta = false;
        const QString motivo = VPSistemaStampa::rifiuto(r.stato, QString::fromUtf8(r.nota),
                                                        QStringLiteral("Ufficio"), [&chiesta, &r] {
                                                            chiesta = true;
                                                            return r.presenza;
                                                        });
        EXPECT_EQ(motivo, QString::fromUtf8(r.motivo));
        // A success, or a system that said it does not answer, needs no question after it.
        if (r.stato < 0x0100 || r.stato == 0x0502) {
            EXPECT_FALSE(chiesta);
        }
    }
}

// The program's own wiring, from a real job to what it is told: a job the test's printing system
// takes is no refusal; with the system stopped after the printer was chosen, the job is told as
// the system's (nobody is there), not as a printer that is not installed.
TEST(VPSistemaStampa, ARealJobIsToldAsTheSystemAnswered)
{
    for (const bool fermato : {false, true}) {
        SCOPED_TRACE(fermato ? "stopped" : "running");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
        // A printer is checked against what the printing system answers when asked.
        ASSERT_TRUE(VPSistemaStampa::risponde());
        VPDocumento documento;
        ASSERT_TRUE(documento.setDevice(QStringLiteral("Ufficio")));
        documento.StartDoc();
        documento.Text(QStringLiteral("Una pagina"));
        documento.EndDoc();
        QPrinter stampante(QPrinter::HighResolution);
        VPDisegno::preparaStampante(stampante, documento);
        ASSERT_EQ(stampante.printerName(), QStringLiteral("Ufficio"));
        if (fermato) {
            ASSERT_TRUE(cups.ferma());
        }
        VPDisegno disegno(documento);
        EXPECT_EQ(disegno.stampa(stampante),
                  fermato ? QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.")
                          : QString());
        if (!fermato) {
            ASSERT_TRUE(cups.attendiStampati(QStringLiteral("Ufficio")));
            EXPECT_EQ(cups.lavori(QStringLiteral("Ufficio")).size(), 1);
        }
    }
}
