/*
 * Runs scegliFileNegozio once for each typed path, with the scripted prompter answering, and
 * checks both the path returned and the question that was asked.
 */
#include "core/PrompterScriptato.h"
#include "shop/matrices/FileNegozio.h"

#include <gtest/gtest.h>

TEST(SceltaFileNegozio, ANameTypedWithoutExtensionGetsTheToolsOwn)
{
    struct Caso
    {
        const char *digitato, *atteso;
    };
    // The empty answer must stay empty: with the extension added it would become ".Cvu", a file
    // name, and the cancellation would be lost.
    const Caso casi[] = {
        {"/dati/Cru5", "/dati/Cru5.Cvu"},
        {"/dati.vecchi/Cru5", "/dati.vecchi/Cru5.Cvu"}, // a dot in a folder is no extension
        {"C:\\Dati.1\\Cru5", "C:\\Dati.1\\Cru5.Cvu"},
        {"/dati/Cru5.cvu", "/dati/Cru5.cvu"},
        {"/dati/Cru5.txt", "/dati/Cru5.txt"}, // another extension is the user's choice
        {"", ""},                             // cancelled
    };
    PrompterScriptatoInstallato p;
    for (const Caso &caso : casi) {
        // The answer has to be queued before the call that asks for it.
        p.prompter.rispondiFile(QString::fromUtf8(caso.digitato));
        EXPECT_EQ(scegliFileNegozio(
                      QStringLiteral("Salva Sistema"), QStringLiteral("/sistemi/"), QStringLiteral("Cru5"),
                      QStringLiteral("File cruciverba Corvalindo (*.Cvu)|*.Cvu|"), QStringLiteral(".Cvu")),
                  QString::fromUtf8(caso.atteso))
            << caso.digitato;
        // The last question is the one just asked, so each round checks its own dialog.
        EXPECT_EQ(p.prompter.domande().last().titolo, QStringLiteral("Salva Sistema"));
        EXPECT_EQ(p.prompter.domande().last().testo, QStringLiteral("/sistemi/Cru5"));
        EXPECT_TRUE(p.prompter.domande().last().filtro.contains(QStringLiteral("*.Cvu")));
    }
}
