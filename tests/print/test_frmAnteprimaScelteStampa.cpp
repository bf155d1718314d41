#include "StampaDallAnteprima.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>

// What the user picks in Qt's print dialog besides the printer and the paper reaches the print. The
// PDF output is written by the program, which follows the page order, the copies (each copy whole
// or each page's copies together) and grey scale; a printer's printing system makes the copies
// itself, and gets the pages in the order picked.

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

// On a printer's queue the pages reach the job in the order picked, the odd or the even ones and
// the ones typed among them: the program draws them, and hands the printing system no pick of its
// own to make by the pages' place in the job, which the order changes.
TEST(frmAnteprimaScelteStampa, APrintersJobGetsThePagesPickedInTheOrderPicked)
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
        {"Ordine inverso", true, 0, {}, {4, 3, 2, 1}},
        {"Pagine dispari, Ordine inverso", true, 1, {}, {3, 1}},
        {"Pagine pari", false, 2, {}, {2, 4}},
        {"Pagine 1,3-4, Ordine inverso", true, 0, QStringLiteral("1,3-4"), {4, 3, 1}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
        Stampa s(Ufficio, 15 * 24);
        s.esegui([&](QWidget &dialogo) {
            auto *inverso = dialogo.findChild<QCheckBox *>(QStringLiteral("reverse"));
            auto *insieme = dialogo.findChild<QComboBox *>(QStringLiteral("pageSetCombo"));
            auto *digitate = dialogo.findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
            auto *testo = dialogo.findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
            ASSERT_TRUE(inverso && insieme && digitate && testo) << "not Qt's print dialog";
            for (QWidget *w : std::initializer_list<QWidget *>{inverso, insieme, digitate})
                EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is off";
            inverso->setChecked(c.inverso);
            insieme->setCurrentIndex(c.insieme);
            if (!c.digitate.isEmpty()) {
                digitate->setChecked(true);
                testo->setText(c.digitate);
            }
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const auto lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 1);
        ASSERT_EQ(s.pagineAnteprima, 4);
        EXPECT_EQ(numerazione(cups.documento(Ufficio)).pagine, c.attese);
        EXPECT_EQ(cups.attributo(lavori[0].id, "page-set"), QString());
        EXPECT_EQ(cups.attributo(lavori[0].id, "page-ranges"), QString());
    }
}
