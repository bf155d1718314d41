#include "StampaDallAnteprima.h"
#include "support/ParteMancante.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>

// What the user picks in Qt's print dialog besides the printer and the paper reaches the print. The
// PDF output is written by the program, which follows the page order, the copies (each copy whole
// or each page's copies together) and grey scale; a printer's printing system makes the copies
// itself, and lays out the sheets of the pages picked, in the order picked.

namespace {

const QString Ufficio = QStringLiteral("Ufficio");

// The page numbers of a printed report in the order its pages come, as each page's footer reads
// them ("Pagina 3 di 9"), and the pages it says the report has.
struct Numerazione
{
    QList<int> pagine;
    QList<int> di;
};

Numerazione numerazione(const QString &pdf)
{
    static const QRegularExpression piede(QStringLiteral("Pagina (\\d+) di (\\d+)"));
    Numerazione n;
    const QStringList pagine = testoPdf(pdf).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, the last one too.
    for (qsizetype i = 0; i + 1 < pagine.size(); ++i) {
        const auto m = piede.match(pagine[i]);
        n.pagine.append(m.hasMatch() ? m.captured(1).toInt() : 0);
        n.di.append(m.hasMatch() ? m.captured(2).toInt() : 0);
    }
    return n;
}

// The page numbers on each side of each sheet of a printed report, in the order the sides come: a
// side may hold several pages, or none.
QList<QList<int>> fogli(const QString &pdf)
{
    static const QRegularExpression piede(QStringLiteral("Pagina (\\d+) di \\d+"));
    QList<QList<int>> lati;
    const QStringList pagine = testoPdf(pdf).split(QLatin1Char('\f'));
    for (qsizetype i = 0; i + 1 < pagine.size(); ++i) {
        QList<int> numeri;
        for (auto m = piede.globalMatch(pagine[i]); m.hasNext();)
            numeri.append(m.next().captured(1).toInt());
        lati.append(numeri);
    }
    return lati;
}

// The print dialog's options, as the user sets them.
struct Opzioni
{
    bool inverso = false;
    int copie = 1;
    bool fascicolate = true;
    bool grigi = false;
};

void imposta(QWidget &dialogo, const Opzioni &o)
{
    auto *inverso = dialogo.findChild<QCheckBox *>(QStringLiteral("reverse"));
    auto *copie = dialogo.findChild<QSpinBox *>(QStringLiteral("copies"));
    auto *fascicola = dialogo.findChild<QCheckBox *>(QStringLiteral("collate"));
    auto *grigi = dialogo.findChild<QRadioButton *>(QStringLiteral("grayscale"));
    ASSERT_TRUE(inverso && copie && fascicola && grigi) << "not Qt's print dialog";
    for (QWidget *w : std::initializer_list<QWidget *>{inverso, copie, fascicola, grigi})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is off";
    inverso->setChecked(o.inverso);
    copie->setValue(o.copie);
    fascicola->setChecked(o.fascicolate);
    grigi->setChecked(o.grigi);
}

// 1 to n, last first where inverso.
QList<int> dallUna(int n, bool inverso = false)
{
    QList<int> p;
    for (int i = 1; i <= n; ++i)
        p.append(i);
    if (inverso)
        std::reverse(p.begin(), p.end());
    return p;
}

// Picks in the print dialog the pages' order, the entry of "Insieme di pagine" (every page, the odd
// ones, the even ones) and the pages typed under "Pagine", where some are given: each control on.
void scegliPagine(QWidget &dialogo, bool inverso, int insieme, const QString &digitate)
{
    auto *ordine = dialogo.findChild<QCheckBox *>(QStringLiteral("reverse"));
    auto *scelta = dialogo.findChild<QComboBox *>(QStringLiteral("pageSetCombo"));
    auto *pagine = dialogo.findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    auto *testo = dialogo.findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    ASSERT_TRUE(ordine && scelta && pagine && testo) << "not Qt's print dialog";
    for (QWidget *w : std::initializer_list<QWidget *>{ordine, scelta, pagine})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is off";
    ordine->setChecked(inverso);
    scelta->setCurrentIndex(insieme);
    if (!digitate.isEmpty()) {
        pagine->setChecked(true);
        EXPECT_TRUE(testo->isEnabled()) << "the pages typed are off";
        testo->setText(digitate);
    }
}

// The user's own defaults for printers (lpoptions), in the homes given, for the object's life.
class OpzioniUtente
{
public:
    OpzioniUtente(const QStringList &case_, const QByteArray &testo)
    {
        for (const QString &casa : case_) {
            QFile f(QDir(casa).filePath(QStringLiteral(".cups/lpoptions")));
            EXPECT_TRUE(QDir(casa).mkpath(QStringLiteral(".cups")) && f.open(QIODevice::WriteOnly) &&
                        f.write(testo) == testo.size());
            m_file.append(f.fileName());
        }
    }
    ~OpzioniUtente()
    {
        for (const QString &f : m_file)
            QFile::remove(f);
    }
    OpzioniUtente(const OpzioniUtente &) = delete;
    OpzioniUtente &operator=(const OpzioniUtente &) = delete;

private:
    QStringList m_file;
};

} // namespace

// On the PDF output the file's pages come in the order picked, as many times as the copies picked,
// each copy whole or each page's copies together.
TEST(frmAnteprimaScelteStampa, ThePdfOutputFollowsThePageOrderAndTheCopies)
{
    const struct
    {
        const char *nome;
        Opzioni opzioni;
        std::function<QList<int>(int)> attese; // by the report's pages
    } casi[] = {
        {"Ordine inverso", {true}, [](int n) { return dallUna(n, true); }},
        {"Copie 2", {false, 2}, [](int n) { return dallUna(n) + dallUna(n); }},
        {"Copie 2, not collated",
         {false, 2, false},
         [](int n) {
             QList<int> p;
             for (const int i : dallUna(n))
                 p << i << i;
             return p;
         }},
        {"Copie 2, Ordine inverso", {true, 2}, [](int n) { return dallUna(n, true) + dallUna(n, true); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Stampa s(QStringLiteral("Stampa su file PDF"));
        const QString pdf = s.cartella.filePath(QStringLiteral("scelte.pdf"));
        s.esegui([&](QWidget &dialogo) {
            sulFile(dialogo, pdf);
            imposta(dialogo, c.opzioni);
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_GT(s.pagineAnteprima, 1);
        const Numerazione n = numerazione(pdf);
        EXPECT_EQ(n.pagine, c.attese(s.pagineAnteprima));
        EXPECT_EQ(n.di, QList<int>(n.pagine.size(), s.pagineAnteprima));
    }
}

// On the PDF output the odd or the even pages and the pages typed are offered as on a printer, and the
// file holds the pages picked, in the order picked: the dialog opened on it, or on a printer and then
// turned to it.
TEST(frmAnteprimaScelteStampa, ThePdfOutputOffersAndFollowsThePagesPicked)
{
    const struct
    {
        const char *nome;
        bool dallaStampante; // the dialog opens on a printer
        bool inverso;
        int insieme;
        QString digitate;
        QList<int> attese; // of a report of 4 pages
    } casi[] = {
        {"Pagine dispari", false, false, 1, {}, {1, 3}},
        {"Pagine pari, Ordine inverso", false, true, 2, {}, {4, 2}},
        {"Pagine 1,3-4", false, false, 0, QStringLiteral("1,3-4"), {1, 3, 4}},
        {"Pagine 2-4 dispari, from a printer", true, false, 1, QStringLiteral("2-4"), {3}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        Stampa s(c.dallaStampante ? Ufficio : QStringLiteral("Stampa su file PDF"), 15 * 24);
        const QString pdf = s.cartella.filePath(QStringLiteral("pagine.pdf"));
        s.esegui([&](QWidget &dialogo) {
            sulFile(dialogo, pdf);
            scegliPagine(dialogo, c.inverso, c.insieme, c.digitate);
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_EQ(s.pagineAnteprima, 4);
        EXPECT_EQ(numerazione(pdf).pagine, c.attese);
    }
}

// On the PDF output Scala di grigi leaves no colour in the file, whose text stays text; the same
// report in colour has its colours.
TEST(frmAnteprimaScelteStampa, ThePdfOutputFollowsGreyScale)
{
    for (const bool grigi : {false, true}) {
        SCOPED_TRACE(grigi ? "Scala di grigi" : "Colore");
        Stampa s(QStringLiteral("Stampa su file PDF"));
        // The profile's text, heading, lines and boxes in colour, in the record's red-low order.
        gImpostazioniVP[3].TextColor = 0x0000C0;
        gImpostazioniVP[3].HdrColor = 0xC00000;
        gImpostazioniVP[3].PenColor = 0x00A000;
        gImpostazioniVP[3].BrushColor = 0x80E0FF;
        const QString pdf = s.cartella.filePath(QStringLiteral("grigi.pdf"));
        s.esegui([&](QWidget &dialogo) {
            sulFile(dialogo, pdf);
            imposta(dialogo, {false, 1, true, grigi});
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        const QList<QImage> pagine = paginePdfDisegnate(pdf);
        ASSERT_EQ(pagine.size(), s.pagineAnteprima);
        if (grigi)
            EXPECT_EQ(pixelColorati(pagine), 0);
        else
            EXPECT_GT(pixelColorati(pagine), 1000);
        EXPECT_EQ(numerazione(pdf).pagine, dallUna(s.pagineAnteprima));
    }
}

// On a printer's queue the pages picked reach the job in their order, the odd or the even ones and
// the ones typed among them: the program draws them, and hands the printing system no pick of its own
// to make by the pages' place in the job. Ordine inverso goes to the printing system as its own
// option, for it to lay out the sheets.
TEST(frmAnteprimaScelteStampa, APrintersJobGetsThePagesPickedAndTheReverseOrderAsTheSystemsOption)
{
    const struct
    {
        const char *nome;
        bool inverso;
        int insieme;       // the entry of "Insieme di pagine": every page, the odd ones, the even ones
        QString digitate;  // "Pagine", where typed
        QList<int> attese; // of a report of 4 pages
    } casi[] = {
        {"in order", false, 0, {}, {1, 2, 3, 4}},
        {"Ordine inverso", true, 0, {}, {1, 2, 3, 4}},
        {"Pagine dispari, Ordine inverso", true, 1, {}, {1, 3}},
        {"Pagine pari", false, 2, {}, {2, 4}},
        {"Pagine 1,3-4, Ordine inverso", true, 0, QStringLiteral("1,3-4"), {1, 3, 4}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
        Stampa s(Ufficio, 15 * 24);
        s.esegui([&](QWidget &dialogo) { scegliPagine(dialogo, c.inverso, c.insieme, c.digitate); });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const auto lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 1);
        ASSERT_EQ(s.pagineAnteprima, 4);
        EXPECT_EQ(numerazione(cups.documento(Ufficio)).pagine, c.attese);
        EXPECT_EQ(cups.attributo(lavori[0].id, "outputorder"),
                  c.inverso ? QStringLiteral("reverse") : QString());
        EXPECT_EQ(cups.attributo(lavori[0].id, "page-set"), QString());
        EXPECT_EQ(cups.attributo(lavori[0].id, "page-ranges"), QString());
    }
}

// Ordine inverso on a printer whose printing system lays out the sheets, with two pages a sheet and
// two-sided, of a report with an odd count of pages: each sheet holds the pages the system's own
// reverse puts there, as for the same report handed in order by any other program. The program
// reversing the pages itself would pair the wrong ones on each sheet.
TEST(frmAnteprimaScelteStampa, OrdineInversoOnAPrinterGivesEachSheetWhatTheSystemsOwnReverseGives)
{
    const struct
    {
        const char *nome;
        std::function<void(QWidget &)> fogli; // what the user picks in the dialog
        QString opzione;                      // the same as the printing system's option
    } casi[] = {
        {"two pages a sheet",
         [](QWidget &dialogo) {
             sulleProprieta(dialogo, [](QDialog &proprieta) {
                 auto *perFoglio = proprieta.findChild<QComboBox *>(QStringLiteral("pagesPerSheetCombo"));
                 ASSERT_NE(perFoglio, nullptr) << "not Qt's printer properties";
                 perFoglio->setCurrentIndex(perFoglio->findText(QStringLiteral("2"), Qt::MatchStartsWith));
                 ASSERT_TRUE(perFoglio->currentText().startsWith(QLatin1Char('2')));
                 proprieta.accept();
             });
         },
         QStringLiteral("number-up=2")},
        {"two-sided",
         [](QWidget &dialogo) {
             auto *fronteRetro = dialogo.findChild<QRadioButton *>(QStringLiteral("duplexLong"));
             ASSERT_NE(fronteRetro, nullptr) << "not Qt's print dialog";
             EXPECT_TRUE(fronteRetro->isEnabled());
             fronteRetro->setChecked(true);
         },
         QStringLiteral("sides=two-sided-long-edge")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_CHE_IMPAGINA(cups, Ufficio, true);
        Stampa s(Ufficio, 15 * 34);
        // The report in order, handed to the system as any other program hands a PDF file.
        const QString pdf = s.cartella.filePath(QStringLiteral("report.pdf"));
        s.esegui([&](QWidget &dialogo) { sulFile(dialogo, pdf); });
        ASSERT_EQ(s.pagineAnteprima % 2, 1) << s.pagineAnteprima << " pages, not an odd count";
        ASSERT_TRUE(cups.accodaFile(
            Ufficio, pdf,
            {QStringLiteral("-o"), c.opzione, QStringLiteral("-o"), QStringLiteral("outputorder=reverse")}));
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const QList<QList<int>> attesi = fogli(cups.documento(Ufficio));
        ASSERT_TRUE(QFile::remove(cups.documento(Ufficio)));
        ASSERT_FALSE(attesi.isEmpty());
        ASSERT_EQ(attesi.first().value(0, attesi.value(1).value(0)), s.pagineAnteprima)
            << "the system laid the last page out first";
        s.esegui([&](QWidget &dialogo) {
            c.fogli(dialogo);
            auto *inverso = dialogo.findChild<QCheckBox *>(QStringLiteral("reverse"));
            ASSERT_NE(inverso, nullptr) << "not Qt's print dialog";
            inverso->setChecked(true);
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        EXPECT_EQ(fogli(cups.documento(Ufficio)), attesi);
    }
}

// What the user leaves in the print dialog as it showed it leaves the queue's own defaults: a queue
// its administrator set to two pages a sheet prints two pages a sheet, though the dialog shows one.
TEST(frmAnteprimaScelteStampa, TheQueuesOwnPagesASheetAreKeptWhereTheUserLeftTheDialogAsItShowed)
{
    AVVIA_SISTEMA_CHE_IMPAGINA(cups, Ufficio, true);
    ASSERT_TRUE(cups.impostaPredefinito(Ufficio, QStringLiteral("number-up"), QStringLiteral("2")));
    Stampa s(Ufficio, 15 * 24);
    s.esegui([](QWidget &) {});
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    ASSERT_EQ(s.pagineAnteprima, 4);
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    EXPECT_EQ(fogli(cups.documento(Ufficio)), (QList<QList<int>>{{1, 2}, {3, 4}}));
}

// A printer's job carries the copies, grey scale and orientation as the printing system's options, as lp
// hands them: the system makes the copies, prints grey what it is told is grey, and turns the sheets of a
// landscape report. Scala di grigi draws the pages grey too, as Qt's printer drew them: the profile's red
// fill prints grey.
TEST(frmAnteprimaScelteStampa, APrintersJobCarriesTheCopiesGreyScaleAndLandscape)
{
    const struct
    {
        const char *nome;
        Opzioni opzioni;
        bool orizzontale;
        const char *attributo;
        QString valore;
        bool grigio; // the job's document: no colour, else colour
    } casi[] = {
        {"Copie 3", {false, 3}, false, "copies", QStringLiteral("3"), false},
        {"Scala di grigi",
         {false, 1, true, true},
         false,
         "print-color-mode",
         QStringLiteral("monochrome"),
         true},
        {"landscape", {}, true, "landscape", QStringLiteral("true"), false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
        Stampa s(Ufficio);
        gImpostazioniVP[3].Orientation = c.orizzontale ? VP::Orizzontale : VP::Verticale;
        // The text, heading, lines and boxes in colour, the boxes red, in the record's red-low order.
        gImpostazioniVP[3].TextColor = 0x0000C0;
        gImpostazioniVP[3].HdrColor = 0xC00000;
        gImpostazioniVP[3].PenColor = 0x00A000;
        gImpostazioniVP[3].BrushColor = 0x0000FF;
        s.esegui([&](QWidget &dialogo) { imposta(dialogo, c.opzioni); });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const auto lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 1);
        EXPECT_EQ(cups.attributo(lavori[0].id, c.attributo), c.valore);
        const QList<QImage> pagine = paginePdfDisegnate(cups.documento(Ufficio));
        ASSERT_EQ(pagine.size(), s.pagineAnteprima) << "one copy of each page, the system making the rest";
        if (c.grigio)
            EXPECT_EQ(pixelColorati(pagine), 0);
        else
            EXPECT_GT(pixelColorati(pagine), 1000);
    }
}

// The user's own defaults for a printer (lpoptions) and a printer's instance apply where the user left
// the print dialog as it showed, as lp applies them: the queue's two pages a sheet of the user's own,
// the instance's four and its other options. Proprietà shows the pages a sheet the job gets; one page
// a sheet picked there is the user's, which the job gets instead.
TEST(frmAnteprimaScelteStampa, TheUsersOwnDefaultsAndAPrintersInstancesApplyAsLpAppliesThem)
{
    const QString bozza = Ufficio + QStringLiteral("/bozza");
    const struct
    {
        const char *nome;
        QString stampante;
        QString mostrate; // the pages a sheet Proprietà show, where opened; empty where not
        QString scelte;   // those the user picks there; empty where left
        QString perFoglio;
        int lati; // the sheet sides of the report's 10 pages
    } casi[] = {
        {"the queue, the dialog left", Ufficio, {}, {}, QStringLiteral("2"), 5},
        {"the instance, the dialog left", bozza, {}, {}, QStringLiteral("4"), 3},
        {"the queue, Proprietà confirmed", Ufficio, QStringLiteral("2"), {}, QStringLiteral("2"), 5},
        {"the instance, one a sheet picked", bozza, QStringLiteral("4"), QStringLiteral("1"),
         QStringLiteral("1"), 10},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_CHE_IMPAGINA(cups, Ufficio, true);
        // The printing library reads the user's home once for each thread, as the thread first uses it:
        // the window thread's is the test program's, another's the test's own.
        const QString casaDelProgramma = qEnvironmentVariable("HOME");
        Stampa s(c.stampante, 15 * 75);
        const OpzioniUtente opzioni(
            {casaDelProgramma, s.casa.percorso()},
            "Dest Ufficio number-up=2\nDest Ufficio/bozza number-up=4 job-priority=20\n");
        // The report as lp prints it on the same printer, handed as any other program hands a PDF file.
        const QString pdf = s.cartella.filePath(QStringLiteral("report.pdf"));
        s.esegui([&](QWidget &dialogo) { sulFile(dialogo, pdf); });
        ASSERT_EQ(s.pagineAnteprima, 10);
        ASSERT_TRUE(cups.accodaFile(c.stampante, pdf, {}));
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const qsizetype latiLp = fogli(cups.documento(Ufficio)).size();
        ASSERT_TRUE(QFile::remove(cups.documento(Ufficio)));
        QString mostrate;
        s.esegui([&](QWidget &dialogo) {
            if (c.mostrate.isEmpty())
                return;
            sulleProprieta(dialogo, [&](QDialog &proprieta) {
                auto *perFoglio = proprieta.findChild<QComboBox *>(QStringLiteral("pagesPerSheetCombo"));
                ASSERT_NE(perFoglio, nullptr) << "not Qt's printer properties";
                mostrate = perFoglio->currentText().section(QLatin1Char(' '), 0, 0);
                if (!c.scelte.isEmpty())
                    perFoglio->setCurrentIndex(
                        perFoglio->findText(c.scelte + QLatin1Char(' '), Qt::MatchStartsWith));
                proprieta.accept();
            });
        });
        EXPECT_EQ(mostrate, c.mostrate);
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const auto lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 2);
        EXPECT_EQ(cups.attributo(lavori[1].id, "number-up"), c.perFoglio);
        EXPECT_EQ(cups.attributo(lavori[1].id, "job-priority"),
                  c.stampante == bozza ? QStringLiteral("20") : QStringLiteral("50"));
        const qsizetype lati = fogli(cups.documento(Ufficio)).size();
        EXPECT_EQ(lati, c.lati);
        if (c.scelte.isEmpty()) {
            EXPECT_EQ(lati, latiLp) << "not as lp prints it";
        }
    }
}
