#include "core/Globali.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/NomeFileStampa.h"

#include <gtest/gtest.h>

// Each report proposes a file, and names its print job, after what it is and the system it is about.
TEST(NomeFileStampa, EveryReportNamesItsFileAfterItsTitleAndSystem)
{
    const struct
    {
        int profilo, tipo;
        const char *atteso;
    } casi[] = {
        {1, 0, "Prospetto sistema - Corrente.pdf"},
        {2, 0, "Prospetto e colonne del sistema - Corrente.pdf"},
        {3, 0, "Colonne del sistema - Altro.pdf"},
        {1, 1, "Debug sistema - Corrente.pdf"},
        {1, 2, "Archivio.pdf"},
        {1, 5, "I NUMERI CALDI.pdf"},
        {1, 9, "Spoglio sistema - Altro.pdf"},
        {1, 12, "Elenco Matrici.pdf"},
        {2, 13, "Prospetto e colonne del sistema - Rid.pdf"},
        {1, 15, "Prospetto sistema - Rid.pdf"},
        {1, 17, "Prospetto sistema - Rid.pdf"},
        {3, 17, "Colonne sistema - Rid.pdf"},
        {1, 18, "Cedole - Rid.pdf"},
    };
    gDati.setConcorsoNumero(QString());
    clsSistema sistema;
    sistema.setNomeSistema(QStringLiteral("Corrente"));
    for (const auto &c : casi) {
        DatiAnteprima a;
        a.Sistema = &sistema;
        a.ProfiloStampa = c.profilo;
        a.TipoStampa = c.tipo;
        a.NomeSistema = QStringLiteral("Altro");
        a.NomeDocumento = QStringLiteral("Rid");
        const RigaDocumento r = rigaDocumento(a);
        EXPECT_EQ(nomeFileStampa(r.titolo, r.sistema).toStdString(), c.atteso) << c.profilo << "/" << c.tipo;
        EXPECT_EQ((nomeLavoroStampa(r.titolo, r.sistema) + QStringLiteral(".pdf")).toStdString(), c.atteso)
            << c.profilo << "/" << c.tipo;
    }
}

// A job's name is read in the queue, not made a file of: the system's name stays whole.
TEST(NomeFileStampa, AJobKeepsTheSystemsNameWhole)
{
    EXPECT_EQ(nomeLavoroStampa(QStringLiteral("Prospetto sistema"), QStringLiteral("Su/Giù: 1\\2 ")),
              QStringLiteral("Prospetto sistema - Su/Giù: 1\\2 "));
    EXPECT_EQ(nomeLavoroStampa(QStringLiteral("Archivio"), QString()), QStringLiteral("Archivio"));
}

// What a file system refuses or reads otherwise never reaches the name.
TEST(NomeFileStampa, TheNameIsFitForAFile)
{
    const struct
    {
        const char *titolo, *sistema, *atteso;
    } casi[] = {
        {"Prospetto sistema", "Su/Giù: 1\\2", "Prospetto sistema - Su_Giù_ 1_2.pdf"},
        {"Prospetto sistema", "a*b?c\"d<e>f|g\th", "Prospetto sistema - a_b_c_d_e_f_g_h.pdf"},
        {"Prospetto sistema", " ..nascosto. ", "Prospetto sistema - nascosto.pdf"},
        {"Prospetto sistema", "..", "Prospetto sistema.pdf"},
        {"", "", "Ombracolino Corvalindo.pdf"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(nomeFileStampa(QString::fromUtf8(c.titolo), QString::fromUtf8(c.sistema)).toStdString(),
                  c.atteso);
}

// A system named as long as a file system takes cannot follow a title whole: it is shortened in
// its middle until the name fits the 255 bytes of a file name.
TEST(NomeFileStampa, ALongSystemNameIsShortenedInTheMiddleToFitAFileName)
{
    const QString sistema = QStringLiteral("Inizio") + QString(120, u'è') + QStringLiteral("Fine");
    const QString nome = nomeFileStampa(QStringLiteral("Prospetto sistema"), sistema);
    EXPECT_LE(nome.toUtf8().size(), 255);
    EXPECT_GE(nome.toUtf8().size(), 250) << "shortened no more than it needs";
    EXPECT_TRUE(nome.startsWith(QStringLiteral("Prospetto sistema - Inizioèè"))) << nome.toStdString();
    EXPECT_TRUE(nome.endsWith(QStringLiteral("èèFine.pdf"))) << nome.toStdString();
    EXPECT_EQ(nome.count(QStringLiteral("…")), 1);
}
