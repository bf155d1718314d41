#include "core/EsitoSalvataggio.h"
#include "core/PrompterScriptato.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

struct Mostrato
{
    QString testo;
    QString titolo;
    int icona = 0;

    bool operator==(const Mostrato &) const = default;
};

} // namespace

// The one way a save's outcome reaches the user: a failure in the caller's words with the reason
// two lines below, a save with a warning as that warning, a clean save as nothing at all.
TEST(EsitoSalvataggio, ShowsTheFailureWithItsReasonOrTheWarningOrNothing)
{
    const QString avviso = QStringLiteral("Il file <x> è stato salvato, ma il sistema non conferma di averlo "
                                          "registrato su disco.");
    const struct
    {
        const char *nome;
        EsitoSalvataggio esito;
        bool salvato;
        QList<Mostrato> mostrati;
    } casi[] = {
        {"fallito con un motivo",
         EsitoSalvataggio::fallito(QStringLiteral("Il disco è pieno.")),
         false,
         {{QStringLiteral("Impossibile salvare <x>!\r\n\r\nIl disco è pieno."), QStringLiteral("Errore"),
           Prompter::Critico}}},
        {"fallito senza motivo",
         EsitoSalvataggio::fallito({}),
         false,
         {{QStringLiteral("Impossibile salvare <x>!"), QStringLiteral("Errore"), Prompter::Critico}}},
        {"salvato con un avviso",
         EsitoSalvataggio::salvato(avviso),
         true,
         {{avviso, QStringLiteral("Attenzione!"), Prompter::Avviso}}},
        {"salvato", EsitoSalvataggio::salvato(), true, {}},
    };
    for (const auto &c : casi) {
        PrompterScriptatoInstallato installato;
        EXPECT_EQ(c.esito.mostra(QStringLiteral("Impossibile salvare <x>!"), Prompter::Critico,
                                 QStringLiteral("Errore")),
                  c.salvato)
            << c.nome;
        QList<Mostrato> mostrati;
        for (const PrompterScriptato::Domanda &d : installato.prompter.domande())
            mostrati.append({d.testo, d.titolo, d.icona});
        EXPECT_EQ(mostrati, c.mostrati) << c.nome;
    }
}
