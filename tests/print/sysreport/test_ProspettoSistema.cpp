/*
 * Builds the system report from a clsSistema set up in the test and compares the recorded document
 * with the expected rows, pictures and header. Most tests call the report directly through
 * ProspettoProva::costruisci and read it back with righeRegistrate, so their expected strings use
 * " | " between cells and a written-out "\n" inside them. Tests about page numbers go through
 * GeneraDocumento, after registraProspettoSistema. The archive folder is a program global, so a
 * StoricoProva has to stay alive until the last build that reads it.
 */
#include "../FileColonneProva.h"
#include "../PartiDiBordo.h"
#include "../RegistrazioneAttesa.h"
#include "SistemiProva.h"
#include "TabelleRegistrate.h"

#include "print/document/VPDisegno.h"
#include "print/preview/GeneraDocumento.h"
#include "support/ParteMancante.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The first cell of every row, which names the table or the item.
QStringList primeCelle(const QStringList &righe)
{
    // A row that opens with an empty cell, such as " | BILANCIA", gives an empty string here, and
    // a row of one cell is returned whole.
    QStringList celle;
    for (const QString &r : righe)
        celle.append(r.section(QStringLiteral(" | "), 0, 0));
    return celle;
}

// The rows whose first cell is one of the titles asked for, in report order.
QStringList titoliTrovati(const QStringList &righe, const QStringList &titoli)
{
    QStringList trovati;
    for (const QString &cella : primeCelle(righe)) {
        for (const QString &titolo : titoli) {
            if (cella.startsWith(titolo)) {
                trovati.append(titolo);
                // One match per cell: the caller's list may hold a title twice, and without this
                // stop its row would be counted twice.
                break;
            }
        }
    }
    return trovati;
}

} // namespace

// The comparison covers the whole report, so a section that prints for a system with no settings
// makes this fail.
TEST(ProspettoSistema, ABareSystemPrintsOnlyTheIntroduction)
{
    gCostoColonna = 1.0f;
    ProspettoProva p;
    EXPECT_EQ(
        righeRegistrate(p.costruisci()),
        (QStringList{
            "Ombracolino Corvalindo",
            "Pronostico: 0 NUMERI\\nGiocata: in DECINE\\nColonne integrali: 0\\nColonne condizionate: 0 | "
            "Costo sistema: 0,00 €\\nNumero quote: 1",
            " | € 0,00", "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti", "NUMERI IN GIOCO",
            "\\nNUMERONE: 0"}));
}

TEST(ProspettoSistema, SectionsPrintInTheirOrderWithTheAndHeadingOnceAndBothPassesAlike)
{
    StoricoProva storico(1200);
    ProspettoProva p;
    impostaOgniSezione(p.sistema);
    // The guaranteed wins print only while this flag is down; the test on their order raises it
    // and the table goes.
    p.sistema.setModificatoSviluppo(false);
    const QStringList righe = righeDopoIntroduzione(p.costruisci());
    const QStringList ordine = {"VINCITE GARANTITE CON 10 NUMERI ESATTI",
                                "QUADRO CONDIZIONAMENTI AND",
                                "FILTRO ARCHIVIO SU 1.200 ESTRAZIONI",
                                "PARI & DISPARI",
                                "I & II META'",
                                "CONSECUTIVITA'",
                                "INTERRUZIONI",
                                "INTERRUZIONI", // its one row bears the title's name
                                "VORTICE DIRETTO",
                                "VORTICE INVERSO",
                                "PARALLELI & SIMMETRIE",
                                "RESTI",
                                "SEQUELE/GRUPPI CINDIZIONATI",
                                "SOMMA NUMERI",
                                "SOMMA IN CIFRA",
                                "PICCHETTO 5",
                                "SOMMA PERCENTUALI 5",
                                "PRESENZE SU POSIZIONE",
                                "POSIZIONI PARI & DISPARI",
                                "DISTANZE CLASSICHE",
                                "BARICENTRO",
                                "COLONNE FILTRO",
                                "SUPERLINK COLONNE FILTRO",
                                "IMPOSTAZIONE RECUPERI AND",
                                "LINK RECUPERI AND",
                                "QUADRO LINK N. 2",
                                "COLONNE FILTRO",
                                "CONDIZIONI ESATTE DEL LINK N. 2",
                                "CROSSLINK (Link esatti)"};
    // The list serves twice, as the titles to look for and as the exact sequence expected. A
    // section that is missing, repeated or out of place therefore changes the result.
    EXPECT_EQ(titoliTrovati(righe, ordine), ordine);
    EXPECT_EQ(primeCelle(righe).count(QStringLiteral("QUADRO CONDIZIONAMENTI AND")), 1);

    // Kept as text before the second build, because costruisci starts the same document again.
    // State left over from the first pass would make the two recordings differ.
    const QString prima = registrazione(p.anteprima.vp);
    EXPECT_EQ(registrazione(p.costruisci()), prima);
}

// Through the preview's own document generation: the header counts the pages that the second
// pass lays out.
TEST(ProspettoSistema, DocumentGenerationCountsThePagesOfTheSecondPass)
{
    registraProspettoSistema();
    ProspettoProva p;
    p.sistema.setNomeSistema(QStringLiteral("Prova"));
    // i % 20 + 1 stays within 1 to 20, the numbers to which parole gives a bit of their own:
    // column 19 holds 20, column 20 holds 1. Three hundred rows are there to run past one page.
    for (int i = 1; i <= 300; ++i)
        colonnaAnd(p.sistema, i, {i % 20 + 1});
    GeneraDocumento(p.anteprima);
    const int pagine = p.anteprima.vp.PageCount();
    ASSERT_GT(pagine, 1);
    // The total is already written into the header, while %d stays in it as the place of the
    // page's own number.
    EXPECT_EQ(p.anteprima.vp.Header(),
              QStringLiteral("Prospetto sistema: Prova||Pagina %d di ") + QString::number(pagine));
    // The last filter column must stand on the last page counted, so the total neither stops short
    // nor includes an empty page at the end.
    const QStringList ultima = testiPagina(p.anteprima.vp, pagine);
    EXPECT_TRUE(ultima.contains(QStringLiteral("00300"))) << ultima.join(u',').toStdString();
}

TEST(ProspettoSistema, GuaranteedWinsGoFromMostPointsAndMostColumnsDown)
{
    ProspettoProva p;
    clsSistema &s = p.sistema;
    s.setCfgGaranziaSu(9);
    // Entered from the fewest points up, the reverse of the report's order, so the rows cannot
    // come out right by mere insertion order. The arguments are points, columns and percentage:
    // (8, 2, 0.25) prints as "2 Otto | 0,25", and 10 columns print as "10+".
    s.setVinciteGarantite(8, 2, 0.25f);
    s.setVinciteGarantite(9, 3, 37.5f);
    s.setVinciteGarantite(9, 10, 50.0f);
    s.setVinciteGarantite(10, 1, 12.5f);
    s.setVinciteGarantiteFlag(true);
    s.setModificatoSviluppo(false);
    EXPECT_EQ(righeDopoIntroduzione(p.costruisci()),
              (QStringList{"VINCITE GARANTITE CON 9 NUMERI ESATTI | % GARANTITA", "1 Dieci | 12,50",
                           "10+ Nove | 50,00", "3 Nove | 37,50", "2 Otto | 0,25"}));
    // A change since the development leaves the table out.
    s.setModificatoSviluppo(true);
    EXPECT_EQ(righeDopoIntroduzione(p.costruisci()), QStringList());
}

TEST(ProspettoSistema, ArchiveFilterTitleTellsTheHistoryAndAMissingHistoryDropsTheBlock)
{
    struct Caso
    {
        qint64 estrazioni;
        QStringList righe;
    };
    const QString colonne = QStringLiteral(" | PRESENZA | RECUPERO | LIVELLO");
    const Caso casi[] = {
        {1200,
         {"QUADRO CONDIZIONAMENTI AND", "FILTRO ARCHIVIO SU 1.200 ESTRAZIONI" + colonne,
          "PUNTI AMMESSI SU COLONNE IN ARCHIVIO |  | 8-9 | C"}},
        {45000,
         {"QUADRO CONDIZIONAMENTI AND", "FILTRO ARCHIVIO SULLE ULTIME 30.000 ESTRAZIONI" + colonne,
          "PUNTI AMMESSI SU COLONNE IN ARCHIVIO |  | 8-9 | C"}},
        {0, {}},
    };
    for (const Caso &c : casi) {
        StoricoProva storico(c.estrazioni);
        // StoricoProva leaves an empty file for 0 draws; deleting it gives the case of no history
        // at all.
        if (c.estrazioni == 0)
            QFile::remove(QDir(storico.cartella.path()).filePath(QStringLiteral("Storico.dat")));
        ProspettoProva p;
        // 0x300 has bits 8 and 9, printed as "8-9", and level 2 prints as C, counting from A at 0.
        // With no presence mask that cell stays empty. This is the only AND setting, so when the
        // block drops out its heading goes too.
        p.sistema.setCondAndFiltroArchivioRecuperi(0x300);
        p.sistema.setCondAndFiltroArchivioLivello(2);
        EXPECT_EQ(righeDopoIntroduzione(p.costruisci()), c.righe) << c.estrazioni;
    }
}

TEST(ProspettoSistema, AssociationsPrintTheirTextsAndThePicturesTheProgramHas)
{
    struct Caso
    {
        const char *nome;
        std::function<void(clsSistema &)> imposta;
        QStringList testi; // between the pictures
        QStringList immagini;
    };
    // A zodiac picture's name is 10000 plus 100 times its style plus the sign: style 5 and sign 3
    // give 10503. Moods count from 11000 and lucky images from 12000, with the same picture on
    // both sides. The sign numbers do not follow the calendar, since 3 is BILANCIA and 12 is
    // VERGINE.
    const Caso casi[] = {
        {"zodiac",
         [](clsSistema &s) {
             s.setZodiaco(3);
             s.setZodiacoImmagineLeft(5);
             s.setZodiacoImmagineRight(6);
         },
         {" | Sistema ZODIACO", " | BILANCIA", " | 23 Settembre - 22 Ottobre"},
         {":/print/10503.svg", ":/print/10603.svg"}},
        {"zodiac in the last style, whose pictures end with the last sign's",
         [](clsSistema &s) {
             s.setZodiaco(12);
             s.setZodiacoImmagineLeft(8);
             s.setZodiacoImmagineRight(5);
         },
         {" | Sistema ZODIACO", " | VERGINE", " | 24 Agosto - 22 Settembre"},
         {":/print/10812.svg", ":/print/10512.svg"}},
        {"mood",
         [](clsSistema &s) { s.setUmore(9); },
         {" | Sistema UMORE - Se ti senti...", " | INDIAVOLATO", " | ...questo è il tuo sistema."},
         {":/print/11009.svg", ":/print/11009.svg"}},
        {"lucky image",
         [](clsSistema &s) { s.setMercante(22); },
         {" | Sistema", " | FUNGO E CAROTE", " | ...le immagini della FORTUNA."},
         {":/print/12022.svg", ":/print/12022.svg"}},
    };
    for (const Caso &c : casi) {
        ProspettoProva p;
        c.imposta(p.sistema);
        const VPDocumento &vp = p.costruisci();
        const QStringList righe = righeRegistrate(vp);
        ASSERT_GE(righe.size(), 4) << c.nome;
        EXPECT_EQ(righe.mid(1, 3), c.testi) << c.nome;
        QStringList immagini;
        // righeRegistrate skips everything but texts, so the pictures are read from the page's
        // elements, in the order they were recorded: left, then right.
        for (const VPElemento &e : vp.pagine().front().elementi) {
            if (e.tipo == VPElemento::Immagine)
                immagini.append(vp.immagineRegistrata(e.risorsa).sorgente);
        }
        // The title's own pictures are off: the profile prints it as text.
        EXPECT_EQ(immagini, c.immagini) << c.nome;
    }
}

TEST(ProspettoSistema, CommentPrintsWholeInItalicsBeforeTheCosts)
{
    ProspettoProva p;
    // The line break goes in as two characters and must come out as one newline, which
    // righeRegistrate shows as a written "\n".
    p.sistema.setCommento(QStringLiteral("Prima riga\r\nseconda riga"));
    const VPDocumento &vp = p.costruisci();
    const QStringList righe = righeRegistrate(vp);
    ASSERT_GE(righe.size(), 3);
    EXPECT_EQ(righe[1], QStringLiteral("Prima riga\\nseconda riga"));
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("Pronostico: ")));
    const auto &el = vp.pagine().front().elementi;
    // The rows carry no font, so the drawn element itself is looked up by the start of its text;
    // for a text element risorsa leads to its font, for a picture to the image.
    const auto commento = std::find_if(el.begin(), el.end(), [](const VPElemento &e) {
        return e.tipo == VPElemento::Testo && e.testo.startsWith(QStringLiteral("Prima"));
    });
    ASSERT_NE(commento, el.end());
    EXPECT_TRUE(vp.fontRegistrato(commento->risorsa).corsivo);
}

TEST(ProspettoSistema, ReportWithColumnsEndsWithTheSystemsColumns)
{
    ProspettoProva p(2);
    // The columns come from the system's own file, so it is written before the build, with 7 as
    // the Numerone that closes each column.
    scriviFileColonne(p.sistema.NomeFileColonne(), {colonnaProva(1), colonnaProva(2)}, 7);
    p.sistema.setCondLinkCrosslink(1);
    colonnaLink(p.sistema, 1, 1, {1});
    const QStringList righe = righeDopoIntroduzione(p.costruisci(true));
    const qsizetype titolo = righe.indexOf(QStringLiteral("COLONNE DEL SISTEMA"));
    // Greater than 0 also covers a title that is missing, where indexOf gives -1, and keeps titolo
    // - 1 a valid index below.
    ASSERT_GT(titolo, 0) << righe.join(u'\n').toStdString();
    EXPECT_TRUE(righe[titolo - 1].startsWith(QStringLiteral("CROSSLINK"))) << righe[titolo - 1].toStdString();
    // The slip headings, then the two columns, each closed by the file's Numerone.
    ASSERT_EQ(righe.size(), titolo + 3);
    EXPECT_TRUE(righe[titolo + 1].startsWith(QStringLiteral("1 | 2 | "))) << righe[titolo + 1].toStdString();
    EXPECT_TRUE(righe[titolo + 2].startsWith(
        QStringLiteral("1\\n3\\n5\\n7\\n9\\n11\\n13\\n15\\n17\\n19\\n----\\nN.7 | "
                       "2\\n4\\n6\\n8\\n10\\n12\\n14\\n16\\n18\\n20\\n----\\nN.7 | ")))
        << righe[titolo + 2].toStdString();
    // Without the flag the report stops at the Crosslink.
    EXPECT_FALSE(righeDopoIntroduzione(p.costruisci(false)).contains(QStringLiteral("COLONNE DEL SISTEMA")));
}

TEST(ProspettoSistema, PdfHoldsTheTitlesOfTheReport)
{
    // Runs the tool once only to learn whether it is there: waitForFinished returns false when the
    // process cannot start.
    QProcess prova;
    prova.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    if (!prova.waitForFinished(10000))
        SALTA_SENZA_PARTE("pdftotext (poppler-utils)") << "it is not installed";
    StoricoProva storico(1200);
    ProspettoProva p;
    impostaOgniSezione(p.sistema);
    p.costruisci();
    const QString pdf = storico.cartella.filePath(QStringLiteral("prospetto.pdf"));
    ASSERT_TRUE(VPDisegno(p.anteprima.vp).salvaPdf(pdf));
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
    // Only presence is checked, not order. "4-5-6 (3-7) B" is the filter column's cell: presence
    // mask 0x70, recovery mask 0x88 and level 1.
    for (const char *titolo :
         {"NUMERI IN GIOCO", "QUADRO CONDIZIONAMENTI AND", "PARI & DISPARI", "COLONNE FILTRO",
          "QUADRO LINK N. 2", "CROSSLINK (Link esatti)", "4-5-6 (3-7) B"})
        EXPECT_TRUE(letto.contains(QString::fromUtf8(titolo))) << titolo;
}

namespace {

// A system name of that many characters, whose start and end a shortened one still shows.
QString nomeLungo(int lunghezza)
{
    // "Inizio" and "Fine" take 10 characters, so 32 gives 22 x's between them. The length asked
    // for has to be at least 10.
    return QStringLiteral("Inizio") + QString(lunghezza - 10, QLatin1Char('x')) + QStringLiteral("Fine");
}

} // namespace

// The page header of a system report: a name that fits is printed whole, a longer one is shortened
// with "…" keeping its start and its end, and "Pagina 1 di 1" reads whole beside it.
TEST(ProspettoSistema, ALongNameIsShortenedInThePageHeaderAndThePageNumberReadsWhole)
{
    registraProspettoSistema();
    struct Caso
    {
        int lunghezza;
        bool intero;
    };
    for (const Caso c : {Caso{32, true}, Caso{100, false}, Caso{240, false}}) {
        ProspettoProva p;
        const QString nome = nomeLungo(c.lunghezza);
        p.sistema.setNomeSistema(nome);
        GeneraDocumento(p.anteprima);
        ASSERT_EQ(p.anteprima.vp.PageCount(), 1);
        const std::vector<VPElemento> intestazione = partiDiBordo(p.anteprima.vp, 1, true);
        // The header's middle part is empty, so only the left and right texts are recorded; the
        // check also guards the two indexes below.
        ASSERT_EQ(intestazione.size(), 2u);
        const QString &sinistra = intestazione[0].testo;
        if (c.intero) {
            EXPECT_EQ(sinistra, QStringLiteral("Prospetto sistema: ") + nome);
        } else {
            EXPECT_TRUE(sinistra.startsWith(QStringLiteral("Prospetto sistema: Inizioxxx"))) << c.lunghezza;
            // An x on both sides places the cut inside the filling, away from the marked start and
            // end.
            EXPECT_TRUE(sinistra.contains(QStringLiteral("x") + QChar(0x2026) + QStringLiteral("x")))
                << c.lunghezza;
            EXPECT_TRUE(sinistra.endsWith(QStringLiteral("xxxFine"))) << c.lunghezza;
        }
        EXPECT_EQ(intestazione[1].testo, QStringLiteral("Pagina 1 di 1"));
        controllaPartiSeparate(p.anteprima.vp, 1);
    }
}

// On paper, as a PDF reader extracts it: the shortened name and the page number on one line, apart.
TEST(ProspettoSistema, PdfReadsThePageNumberWholeBesideAShortenedName)
{
    QProcess prova;
    prova.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    if (!prova.waitForFinished(10000))
        SALTA_SENZA_PARTE("pdftotext (poppler-utils)") << "it is not installed";
    registraProspettoSistema();
    QTemporaryDir cartella;
    ProspettoProva p;
    p.sistema.setNomeSistema(nomeLungo(240));
    GeneraDocumento(p.anteprima);
    const QString pdf = cartella.filePath(QStringLiteral("prospetto.pdf"));
    ASSERT_TRUE(VPDisegno(p.anteprima.vp).salvaPdf(pdf));
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
    // The x+ on both sides of the ellipsis asks for filling before and after the cut. With
    // MultilineOption, ^ and $ also match at line breaks, so the header may stand anywhere in the
    // extracted text.
    static const QRegularExpression riga(
        QStringLiteral("^\\s*Prospetto sistema: Iniziox+\u2026x+Fine\\s+Pagina 1 di 1\\s*$"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(riga.match(letto).hasMatch()) << letto.toStdString();
}

// The whole recorded report of a system with every section, checked by eye once:
// CV_AGGIORNA_ATTESI=1 writes it anew after an intended change of layout.
TEST(ProspettoSistema, ReportWithEverySectionMatchesItsRecordedPages)
{
    // The archive title prints the draw count, so the history must keep its 1200 draws for the
    // recorded pages to match.
    StoricoProva storico(1200);
    ProspettoProva p;
    impostaOgniSezione(p.sistema);
    p.sistema.setCommento(QStringLiteral("Sistema di prova"));
    p.sistema.setUmore(1);
    p.sistema.setModificatoSviluppo(false);
    confrontaConAttesa(registrazione(p.costruisci()),
                       QStringLiteral(CV_SYSREPORT_DATA "/ogni_sezione/expected.txt"));
}
