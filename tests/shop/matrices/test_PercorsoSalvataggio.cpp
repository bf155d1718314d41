/*
 * Checks how a save path is completed, first through conEstensione alone and then through
 * chiediPercorsoSalvataggio, which asks for the path with the scripted prompter standing in for
 * the user.
 */
#include "core/PrompterScriptato.h"
#include "shop/matrices/PercorsoSalvataggio.h"

#include <gtest/gtest.h>

TEST(PercorsoSalvataggio, ANameTypedWithoutExtensionGetsTheToolsOwn)
{
    struct Caso
    {
        const char *digitato, *atteso;
    };
    // The extension is looked for after the last separator, slash or backslash, and one already
    // typed keeps its case: .cvu does not become .Cvu.
    const Caso casi[] = {
        {"/dati/Cru5", "/dati/Cru5.Cvu"},
        {"/dati.vecchi/Cru5", "/dati.vecchi/Cru5.Cvu"}, // a dot in a folder is no extension
        {"C:\\Dati.1\\Cru5", "C:\\Dati.1\\Cru5.Cvu"},
        {"/dati/Cru5.cvu", "/dati/Cru5.cvu"},
        {"/dati/Cru5.txt", "/dati/Cru5.txt"}, // another extension is the user's choice
        {"Cru5", "Cru5.Cvu"},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(conEstensione(QString::fromUtf8(caso.digitato), QStringLiteral(".Cvu")),
                  QString::fromUtf8(caso.atteso))
            << caso.digitato;

    PrompterScriptatoInstallato p;
    // One answer is queued for two questions, so the second call finds none and counts as
    // cancelled.
    p.prompter.rispondiFile(QStringLiteral("/dati/Nuovo"));
    EXPECT_EQ(chiediPercorsoSalvataggio(QStringLiteral("/sistemi/"), QStringLiteral("Cru5"),
                                        QStringLiteral("File colonne Corvalindo (*.Cvc)|*.Cvc|"),
                                        QStringLiteral(".Cvc")),
              QStringLiteral("/dati/Nuovo.Cvc"));
    // The path proposed to the user is folder plus name, still without the extension.
    EXPECT_EQ(p.prompter.domande().last().testo, QStringLiteral("/sistemi/Cru5"));
    // Cancelled: nothing to add to.
    EXPECT_EQ(chiediPercorsoSalvataggio(QStringLiteral("/sistemi/"), QStringLiteral("Cru5"), QString(),
                                        QStringLiteral(".Cvc")),
              QString());
}
