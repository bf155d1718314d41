/*
 * Checks how a print request, made of a profile and a report type, becomes a finished document. A
 * dispatch row gives the header, the footer, the number of passes and the builder; generation then
 * runs the builder once per pass, and the second pass can print the total of pages. Some tests
 * register small builders of their own to watch this flow, others print a real columns file and
 * look at the recorded pages or at the PDF text. Profiles, contest data and the registered
 * builders are global, so the tests set what they rely on and take their own builders out again.
 */
#include "FileColonneProva.h"
#include "PartiDiBordo.h"
#include "ProfiliProva.h"
#include "RegistrazioneAttesa.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"
#include "support/ParteMancante.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using C = CostruttoreReport;

// A columns file on disk with a request to list it under profile 3. The folder is declared before
// the request and so is destroyed after it, which keeps the file in place as long as the request
// exists.
struct Tabulato
{
    QTemporaryDir cartella;
    DatiAnteprima a;

    explicit Tabulato(int colonne, int numerone = 7)
    {
        QList<QList<int>> c;
        for (int k = 1; k <= colonne; ++k)
            c.append(colonnaProva(k));
        a.NomeFile = cartella.filePath(QStringLiteral("Prova.Cvc"));
        scriviFileColonne(a.NomeFile, c, numerone);
        // The profile is reset before its settings are copied below; in the other order the
        // request would carry whatever an earlier test had left.
        profiloPredefinito(3);
        gAvvisoPiePagina = QStringLiteral("Il gioco è vietato ai minori");
        a.ProfiloStampa = 3;
        a.NomeSistema = QStringLiteral("Prova");
        a.Impostazioni = gImpostazioniVP[3];
        // The request holds the settings twice, as a record and inside the document, and this call
        // brings the document in line with the record.
        VPApplicaImpostazioni(a.vp, a.Impostazioni);
    }
};

} // namespace

TEST(GeneraDocumento, DispatchTableGivesHeaderPassesAndBuilder)
{
    struct Caso
    {
        int profilo, tipo;
        int passi;
        QString intestazione;
        C costruttore;
        bool conColonne;
        bool piede;
    };
    // Bars divide a header into left, centre and right, so this text puts the page number on the
    // right and leaves the centre empty.
    const QString P = QStringLiteral("||Pagina %d");
    // Two passes go with the ordinary reports, one with types 17 and 18, whose headers carry no
    // page number, and none with requests that have no builder. Type 0 prints neither "Altro" nor
    // "Rid" after its title: its name comes from the system object, which is not set here. Type 13
    // takes NomeDocumento, type 9 and profile 3 take NomeSistema. Profile 2 has the same builders
    // as profile 1 for types 0 and 13, but with the columns added.
    const Caso casi[] = {
        {1, 0, 2, QStringLiteral("Prospetto sistema: ") + P, C::ProspettoSistema, false, true},
        {1, 10, 2, QStringLiteral("Prospetto sistema: ") + P, C::ProspettoSistema, false, true},
        {2, 0, 2, QStringLiteral("Prospetto e colonne del sistema: ") + P, C::ProspettoSistema, true, true},
        {1, 1, 2, QStringLiteral("Debug sistema: ") + P, C::DebugSistema, false, true},
        {1, 2, 2, QStringLiteral("Archivio") + P, C::Griglia, false, true},
        {1, 5, 2, QString(), C::NumeriCaldi, false, true},
        {1, 8, 2, QString(), C::Estrazioni, false, true},
        {1, 9, 2, QStringLiteral("Spoglio sistema: Altro") + P, C::Spoglio, false, true},
        {1, 11, 2, QStringLiteral("Spoglio") + P, C::SpoglioGlobale, false, true},
        {1, 12, 2, QStringLiteral("Elenco Matrici") + P, C::ElencoMatrici, false, true},
        {1, 13, 2, QStringLiteral("Prospetto sistema: Rid") + P, C::ProspettoRid, false, true},
        {2, 13, 2, QStringLiteral("Prospetto e colonne del sistema: Rid") + P, C::ProspettoRid, true, true},
        {1, 15, 2, QStringLiteral("Prospetto sistema: Rid") + P, C::CedoleBanco, false, true},
        {1, 17, 1, QStringLiteral("Prospetto sistema: Rid||"), C::ProspettoFigura, false, true},
        {1, 18, 1, QString(), C::CedoleFigura, false, false},
        {3, 0, 2, QStringLiteral("Colonne del sistema: Altro") + P, C::ColonneSistema, false, true},
        {4, 0, 0, QString(), C::Nessuno, false, false},
        {0, 1, 0, QString(), C::Nessuno, false, false},
    };
    // With a contest number left in the global data, the header of type 17 would end with the
    // contest and not with an empty right part.
    gDati.setConcorsoNumero(QString());
    for (const Caso &c : casi) {
        DatiAnteprima a;
        a.ProfiloStampa = c.profilo;
        a.TipoStampa = c.tipo;
        a.NomeSistema = QStringLiteral("Altro");
        a.NomeDocumento = QStringLiteral("Rid");
        const RigaDocumento r = rigaDocumento(a);
        EXPECT_EQ(r.passi, c.passi) << c.profilo << "/" << c.tipo;
        EXPECT_EQ(r.intestazione, c.intestazione) << c.profilo << "/" << c.tipo;
        EXPECT_EQ(r.costruttore, c.costruttore) << c.profilo << "/" << c.tipo;
        EXPECT_EQ(r.conColonne, c.conColonne) << c.profilo << "/" << c.tipo;
        EXPECT_EQ(!r.piede.isEmpty(), c.piede) << c.profilo << "/" << c.tipo;
    }
}

TEST(GeneraDocumento, CrosswordHeadersShowTheContestAndCountPagesOnlyInTheListing)
{
    DatiAnteprima a;
    a.TipoStampa = 17;
    a.NomeDocumento = QStringLiteral("Cruci");
    // This flag is what turns type 17 from the ProspettoFigura builder of the table above into the
    // crossword one.
    a.CruciverbaFigura = 1;
    gDati.setConcorsoNumero(QStringLiteral("42"));
    gDati.setConcorsoData(QStringLiteral("15/12/2026"));
    // The date is written with the default locale, as the expectation is, so the test does not
    // depend on the language it runs in.
    const QString concorso =
        QStringLiteral("Concorso 42 di ") + QLocale().toString(QDate(2026, 12, 15), QLocale::LongFormat);

    a.ProfiloStampa = 1;
    RigaDocumento r = rigaDocumento(a);
    EXPECT_EQ(r.intestazione, QStringLiteral("Prospetto sistema: Cruci||") + concorso);
    EXPECT_EQ(r.costruttore, C::ProspettoCruciverba);

    a.ProfiloStampa = 3;
    r = rigaDocumento(a);
    EXPECT_EQ(r.intestazione, QStringLiteral("Colonne sistema: Cruci||") + concorso);
    // The second header lacks just the total of pages; adding " di 3" shows how the finished text
    // reads, with a blank between the date and "Pagina".
    EXPECT_EQ(r.intestazioneSeconda + QStringLiteral(" di 3"),
              QStringLiteral("Colonne sistema: Cruci||") + concorso + QStringLiteral(" Pagina %d di 3"));

    // Without a contest the right part is empty in the first header and starts directly with
    // "Pagina" in the second, with no leading blank.
    gDati.setConcorsoNumero(QString());
    r = rigaDocumento(a);
    EXPECT_EQ(r.intestazione, QStringLiteral("Colonne sistema: Cruci||"));
    EXPECT_EQ(r.intestazioneSeconda, QStringLiteral("Colonne sistema: Cruci||Pagina %d"));
    EXPECT_EQ(r.costruttore, C::ColonneCruciverba);
}

TEST(GeneraDocumento, BuildersRunOncePerPassAndFailuresReachTheCallerWithThePointerRestored)
{
    int chiamate = 0;
    bool colonne = false;
    // This builder refers to local variables by reference, so it must not stay registered after
    // the test; the later registrations replace it and finally clear the slot.
    registraCostruttoreReport(C::ProspettoSistema, [&](DatiAnteprima &a, bool conColonne) {
        ++chiamate;
        colonne = conColonne;
        a.vp.Text(QStringLiteral("corpo"));
    });
    DatiAnteprima a;
    a.ProfiloStampa = 2;
    GeneraDocumento(a);
    // Two calls, yet the header below reads "Pagina 1 di 1": the second pass starts the document
    // afresh instead of adding pages to the first.
    EXPECT_EQ(chiamate, 2);
    EXPECT_TRUE(colonne);
    EXPECT_TRUE(testiPagina(a.vp, 1).contains(QStringLiteral("Pagina 1 di 1")));
    // A null override cursor means that the wait pointer was taken back. The same check follows
    // the failing build, where the exception must not leave it on screen.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    registraCostruttoreReport(C::ProspettoSistema, [](DatiAnteprima &, bool) {
        throw ErroreNumerato(5, QStringLiteral("prova"), QStringLiteral("Rotto"));
    });
    EXPECT_THROW(GeneraDocumento(a), ErroreNumerato);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    registraCostruttoreReport(C::ProspettoSistema, nullptr); // no builder: an Italian error
    try {
        GeneraDocumento(a);
        // Reached only if generation returns normally; an empty builder slot must raise the error
        // instead.
        ADD_FAILURE();
    } catch (const ErroreNumerato &e) {
        EXPECT_EQ(e.descrizione(),
                  QStringLiteral("Questo report non è disponibile in questa versione del programma."));
    }

    // Profile 4 has zero passes, so generation returns without an error and without opening a
    // page.
    DatiAnteprima nessuno;
    nessuno.ProfiloStampa = 4;
    GeneraDocumento(nessuno);
    EXPECT_EQ(nessuno.vp.PageCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(GeneraDocumento, ColumnsReportNumbersEveryPageOfTheSecondPass)
{
    // 450 columns make 30 rows of 15 slips, enough to fill at least three pages, so that first,
    // middle and last pages are all checked.
    Tabulato t(15 * 30);
    GeneraDocumento(t.a);
    const int n = t.a.vp.PageCount();
    ASSERT_GE(n, 3);
    for (int p = 1; p <= n; ++p) {
        const QStringList testi = testiPagina(t.a.vp, p);
        EXPECT_TRUE(testi.contains(QStringLiteral("Colonne del sistema: Prova"))) << p;
        // The total in each header must equal the real page count. It is known only once the first
        // pass has ended, so a total from an unfinished count would fail here.
        EXPECT_TRUE(testi.contains(QStringLiteral("Pagina %1 di %2").arg(p).arg(n))) << p;
        EXPECT_TRUE(testi.contains(QStringLiteral("Il gioco è vietato ai minori\n") + gSitoWeb)) << p;
    }
    EXPECT_EQ(testiPagina(t.a.vp, 1)[0], QStringLiteral("Ombracolino Corvalindo"));
    // The last slip of the listing is on the last page.
    EXPECT_TRUE(testiPagina(t.a.vp, n).contains(QStringLiteral("450")));
}

TEST(GeneraDocumento, ListingFontFollowsTheStoredProfileNotThePreviewCopy)
{
    Tabulato t(3);
    // The change is made on the document alone, while the stored profile keeps its own size; the
    // two checks at the end tell which of them each part follows.
    t.a.vp.setFontSize(16); // as a page dialog of the preview would
    GeneraDocumento(t.a);
    const auto &el = t.a.vp.pagine()[0].elementi;
    // Looks for a text that is exactly "1", the heading of the first slip, so that longer texts
    // containing a 1 are passed over.
    const auto cella = std::find_if(el.begin(), el.end(), [](const VPElemento &e) {
        return e.tipo == VPElemento::Testo && e.testo == QStringLiteral("1");
    });
    ASSERT_NE(cella, el.end());
    // The listing is 4 points below the stored profile size, whereas the title is 15 above the
    // document's size: 16 + 15 = 31.
    EXPECT_EQ(t.a.vp.fontRegistrato(cella->risorsa).dimensione, float(gImpostazioniVP[3].FontSize - 4));
    EXPECT_EQ(t.a.vp.fontRegistrato(el[0].risorsa).dimensione, 16 + 15); // the title follows the preview
}

TEST(GeneraDocumento, ColumnsReportPdfHasTheTextOfTheRecordedDocument)
{
    QProcess prova;
    // Asking for the version is a cheap way to see whether the tool can be started. If it cannot,
    // the wait returns false and the test is left before any report is built.
    prova.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    if (!prova.waitForFinished(10000))
        SALTA_SENZA_PARTE("pdftotext (poppler-utils)") << "it is not installed";
    Tabulato t(20);
    GeneraDocumento(t.a);
    ASSERT_EQ(t.a.vp.PageCount(), 1);
    const QString pdf = t.cartella.filePath(QStringLiteral("tabulato.pdf"));
    ASSERT_TRUE(VPDisegno(t.a.vp).salvaPdf(pdf));
    QProcess p;
    // The layout option keeps texts that stand side by side on the same output line, which the
    // pattern for the slip headings needs. The final dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &atteso :
         {QStringLiteral("Ombracolino Corvalindo"), QStringLiteral("Colonne del sistema: Prova"),
          QStringLiteral("Pagina 1 di 1"), QStringLiteral("Il gioco è vietato ai minori"),
          QStringLiteral("N.7"), QStringLiteral("----")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    // Slip headings 1 to 20 stand in two rows of the listing: 1 to 15, then 16 to 20.
    static const QRegularExpression titoli(
        QStringLiteral(
            "^\\s*1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\s+8\\s+9\\s+10\\s+11\\s+12\\s+13\\s+14\\s+15\\s*$"),
        QRegularExpression::MultilineOption);
    // Each line is matched on its own, from start to end, so the headings must stop at 15; a 16 on
    // the same line would make the match fail.
    EXPECT_TRUE(titoli.match(testo).hasMatch()) << testo.toStdString();
}

// The whole recorded document of a small columns report, compared with the one checked by eye;
// CV_AGGIORNA_ATTESI=1 writes it anew after an intended change of layout.
TEST(GeneraDocumento, SmallColumnsReportMatchesItsRecordedPages)
{
    Tabulato t(7, 5);
    // These settings come after the fixture is built, because its constructor resets profile 3.
    // With 2 columns per slip, 7 columns fill three slips and half of a fourth; at 3 slips per row
    // that gives one full row and one with a single slip.
    gIntestazioneTesto[3] = false;
    gDatiProspetto[3] = true;
    gDatiPersonali[1] = QStringLiteral("Ricevitoria Centrale");
    gDatiPersonali[2] = QStringLiteral("Via Roma 1");
    gDatiPersonali[3] = QString();
    gColonnePerSchedina[3] = 2;
    gSchedinaPerRiga[3] = 3;
    gTabelleStile[3] = 1;
    GeneraDocumento(t.a);
    confrontaConAttesa(registrazione(t.a.vp), QStringLiteral(CV_PRINT_DATA "/tabulato_piccolo/expected.txt"));
}

// Every report that prints a name in its page header, with a name of 240 characters: the name is
// shortened with "…" keeping its start and its end, what stands on its right reads whole, and no
// two parts of the header or of the footer overlap.
TEST(GeneraDocumento, ALongNameIsShortenedInEveryHeaderAndNoTwoPartsOverlap)
{
    // 6 characters, 230 times x and 4 more make 240. The known start and end show whether the cut
    // fell in the middle.
    const QString nome = QStringLiteral("Inizio") + QString(230, QLatin1Char('x')) + QStringLiteral("Fine");
    const QString pagina = QStringLiteral("Pagina 1 di 1");
    gDati.setConcorsoNumero(QStringLiteral("42"));
    gDati.setConcorsoData(QStringLiteral("15/12/2026"));
    const QString concorso =
        QStringLiteral("Concorso 42 di ") + QLocale().toString(QDate(2026, 12, 15), QLocale::LongFormat);
    auto controlla = [&](const VPDocumento &vp, const QString &titolo, const QString &destra) {
        const std::vector<VPElemento> intestazione = partiDiBordo(vp, 1, true);
        // Two parts are expected, left and right, since the centre is empty. The fatal check
        // protects the two indexed reads below, and on failure it leaves this function but not the
        // test.
        ASSERT_EQ(intestazione.size(), 2u) << titolo.toStdString();
        const QString &sinistra = intestazione[0].testo;
        EXPECT_TRUE(sinistra.startsWith(titolo + QStringLiteral("Inizio"))) << sinistra.toStdString();
        // The ending "xFine" requires at least one x after the ellipsis, so the text was cut
        // inside the run of x and its end was kept.
        EXPECT_TRUE(sinistra.contains(QChar(0x2026)) && sinistra.endsWith(QStringLiteral("xFine")))
            << sinistra.toStdString();
        EXPECT_EQ(intestazione[1].testo, destra);
        controllaPartiSeparate(vp, 1);
    };

    struct Caso
    {
        int profilo, tipo;
        C costruttore;
        QString titolo, destra;
    };
    const QString prospetto = QStringLiteral("Prospetto sistema: ");
    const QString conColonne = QStringLiteral("Prospetto e colonne del sistema: ");
    // The last case has the contest on the right and no page count, as its header is not numbered.
    const Caso casi[] = {
        {1, 0, C::ProspettoSistema, prospetto, pagina}, {2, 0, C::ProspettoSistema, conColonne, pagina},
        {1, 13, C::ProspettoRid, prospetto, pagina},    {2, 13, C::ProspettoRid, conColonne, pagina},
        {1, 14, C::ProspettoBanco, prospetto, pagina},  {1, 15, C::CedoleBanco, prospetto, pagina},
        {1, 16, C::CedoleRAuto, prospetto, pagina},     {1, 17, C::ProspettoCruciverba, prospetto, concorso},
    };
    // One system serves all the cases. It is declared outside the loop because each request holds
    // just a pointer to it.
    clsSistema sistema;
    sistema.setNomeSistema(nome);
    for (const Caso &c : casi) {
        registraCostruttoreReport(c.costruttore,
                                  [](DatiAnteprima &a, bool) { a.vp.Text(QStringLiteral("corpo")); });
        // The reset must come before the settings of this profile are copied into the request
        // below.
        profiloPredefinito(c.profilo);
        DatiAnteprima a;
        a.ProfiloStampa = c.profilo;
        a.TipoStampa = c.tipo;
        a.Sistema = &sistema;
        // The long name is given both here and in the system, because type 0 reads it from the
        // system and the types from 13 on from the document name.
        a.NomeDocumento = nome;
        a.CruciverbaFigura = 1;
        a.Impostazioni = gImpostazioniVP[size_t(c.profilo)];
        VPApplicaImpostazioni(a.vp, a.Impostazioni);
        GeneraDocumento(a);
        // The small builder is removed as soon as the document is made; the checks read recorded
        // elements and do not need it.
        registraCostruttoreReport(c.costruttore, nullptr);
        controlla(a.vp, c.titolo, c.destra);
    }

    // The columns listing, with its own builder.
    Tabulato t(20);
    // Replaces the short name set by the fixture; the listing takes its header from this field.
    t.a.NomeSistema = nome;
    GeneraDocumento(t.a);
    controlla(t.a.vp, QStringLiteral("Colonne del sistema: "), pagina);
}
