#include "support/TestoPdf.h"

#include "print/document/VPCostanti.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPPagineViste.h"
#include "print/document/VPSceltaStampa.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What a print dialog's user picks besides the printer and the paper: which pages, in which order,
// how many copies, each whole before the next or each page's copies together, and grey scale. The
// PDF output the program writes follows every pick.

namespace {

VPSceltaStampa scelta(const QString &pagine, VPSceltaStampa::Insieme insieme = VPSceltaStampa::Insieme::Tutte,
                      bool inverso = false, int copie = 1, bool fascicolate = true)
{
    VPSceltaStampa s;
    s.pagine = QPageRanges::fromString(pagine);
    s.insieme = insieme;
    s.inverso = inverso;
    s.copie = copie;
    s.fascicolate = fascicolate;
    return s;
}

} // namespace

TEST(VPSceltaStampa, ThePagesFollowTheRangeTheSetTheOrderAndTheCopiesPicked)
{
    using I = VPSceltaStampa::Insieme;
    const struct
    {
        const char *caso;
        VPSceltaStampa scelta;
        QList<int> pagine; // of a document of 5 pages
    } casi[] = {
        {"every page", {}, {1, 2, 3, 4, 5}},
        {"a range", scelta("2-3"), {2, 3}},
        {"pages and ranges typed", scelta("1,3-4"), {1, 3, 4}},
        {"a range past the end", scelta("4-9"), {4, 5}},
        {"a range past the last page", scelta("6-7"), {}},
        {"the odd pages", scelta({}, I::Dispari), {1, 3, 5}},
        {"the even pages of a range", scelta("3-5", I::Pari), {4}},
        {"no odd page in the range", scelta("2-2", I::Dispari), {}},
        {"last first", scelta({}, I::Tutte, true), {5, 4, 3, 2, 1}},
        {"the odd pages last first", scelta({}, I::Dispari, true), {5, 3, 1}},
        {"the even pages last first", scelta({}, I::Pari, true), {4, 2}},
        {"a range last first", scelta("2-3", I::Tutte, true), {3, 2}},
        {"two copies, each whole", scelta({}, I::Tutte, false, 2), {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}},
        {"two copies, each page's together", scelta("1-3", I::Tutte, false, 2, false), {1, 1, 2, 2, 3, 3}},
        {"two copies last first, each whole", scelta("2-4", I::Tutte, true, 2), {4, 3, 2, 4, 3, 2}},
        {"three copies last first, each page's together",
         scelta("4-5", I::Tutte, true, 3, false),
         {5, 5, 5, 4, 4, 4}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(c.scelta.sequenza(5), c.pagine) << c.caso;
}

// Grey scale turns every colour of the report grey: text, lines, boxes, an image and a picture that
// writes its colours in each way SVG has (attributes, style declarations, a style sheet, colour
// names and functions, a gradient); the report's text stays text. The same report in colour keeps
// them.
TEST(VPSceltaStampa, AGreyPdfHasEveryColourGreyAndItsTextStillText)
{
    QTemporaryDir cartella;
    const QString svg = cartella.filePath(QStringLiteral("figura.svg"));
    {
        QFile f(svg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <style>.blu { fill: #1f5f8b; }</style>
  <defs><linearGradient id="g"><stop offset="0" stop-color="#e8a33d"/><stop offset="1" style="stop-color:rgb(61,139,232)"/></linearGradient></defs>
  <rect x="0" y="0" width="100" height="50" fill="url(#g)" stroke='red' stroke-width="4"/>
  <circle cx="150" cy="25" r="20" style="fill:orange;stroke:#0f0"/>
  <rect class="blu" x="0" y="50" width="100" height="50"/>
  <rect x="100" y="50" width="100" height="50" fill="rgb(90%, 10%, 10%)"/>
  <text x="120" y="90" font-family="Liberation Sans" font-size="16" fill="#d9534f">Figura</text>
</svg>)svg");
    }
    QImage arancio(40, 40, QImage::Format_ARGB32);
    arancio.fill(QColor(232, 163, 61));
    VPDocumento vp;
    vp.StartDoc();
    for (int n = 1; n <= 2; ++n) {
        if (n > 1)
            vp.NewPage();
        vp.setTextColor(0x0000FF); // red, in the document's red-low order
        vp.setFontSize(24);
        vp.Text(QStringLiteral("Pagina colorata %1").arg(n));
        vp.setPenColor(0xFF0000); // blue
        vp.setPenWidth(60);
        vp.DrawLine(1440, 3000, 9000, 3000);
        vp.setBrushColor(0x00C000); // green
        vp.DrawRectangle(1440, 3500, 5000, 6000);
        vp.DrawPicture(arancio, 6000, 3500, 2000, 2000);
        vp.DrawPicture(svg, 1440, 7000, 6000, 3000);
    }
    vp.EndDoc();
    for (const bool grigi : {false, true}) {
        SCOPED_TRACE(grigi ? "grey" : "colour");
        const QString pdf =
            cartella.filePath(grigi ? QStringLiteral("grigio.pdf") : QStringLiteral("colori.pdf"));
        VPSceltaStampa scelta;
        scelta.grigi = grigi;
        ASSERT_TRUE(VPDisegno(vp).salvaPdf(pdf, scelta));
        const QList<QImage> pagine = paginePdfDisegnate(pdf);
        ASSERT_EQ(pagine.size(), 2);
        for (const QImage &pagina : pagine) {
            if (grigi)
                EXPECT_EQ(pixelColorati({pagina}), 0);
            else
                EXPECT_GT(pixelColorati({pagina}), 100);
        }
        const QString testo = testoPdf(pdf);
        for (const char *parola : {"Pagina colorata 1", "Pagina colorata 2"})
            EXPECT_TRUE(testo.contains(QLatin1String(parola))) << parola << '\n' << testo.toStdString();
    }
}

namespace {

// A document of pages that each read their texts, laid out from the left margin given.
void impagina(VPDocumento &vp, const QList<QStringList> &pagine, double sinistra = 1440)
{
    vp.setMarginLeft(sinistra);
    vp.StartDoc();
    for (qsizetype n = 0; n < pagine.size(); ++n) {
        if (n > 0)
            vp.NewPage();
        for (const QString &riga : pagine[n])
            vp.Text(riga);
    }
    vp.EndDoc();
}

} // namespace

// The pages picked by their numbers are the pages seen only where each reads as it did, wherever the
// document now puts its texts on the page; every page, or the odd or the even ones, are no pages picked
// by their numbers.
TEST(VPPagineViste, PagesPickedByNumberAreThePagesSeenOnlyWhereEachReadsAsItDid)
{
    const QList<QStringList> viste = {{"a", "b"}, {"c", "d"}, {"e"}};
    const struct
    {
        const char *caso;
        QString pagine;
        VPSceltaStampa::Insieme insieme;
        QList<QStringList> ora;
        bool come;
    } casi[] = {
        {"the same pages, moved", "2-3", VPSceltaStampa::Insieme::Tutte, viste, true},
        {"a page picked reads otherwise",
         "2",
         VPSceltaStampa::Insieme::Tutte,
         {{"a"}, {"b", "c"}, {"d", "e"}},
         false},
        {"another page reads otherwise",
         "1",
         VPSceltaStampa::Insieme::Tutte,
         {{"a", "b"}, {"c"}, {"d", "e"}},
         true},
        {"a page picked is gone", "3", VPSceltaStampa::Insieme::Tutte, {{"a", "b", "c"}, {"d", "e"}}, false},
        {"every page", {}, VPSceltaStampa::Insieme::Tutte, {{"a", "b", "c", "d", "e"}}, true},
        {"the odd pages", {}, VPSceltaStampa::Insieme::Dispari, {{"a", "b", "c", "d", "e"}}, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        VPDocumento vp;
        impagina(vp, viste);
        const VPPagineViste pagine(vp, scelta(c.pagine, c.insieme));
        impagina(vp, c.ora, 2000);
        EXPECT_EQ(pagine.come(vp), c.come);
    }
}
