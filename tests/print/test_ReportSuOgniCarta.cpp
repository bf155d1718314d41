#include "FileColonneProva.h"
#include "LetturaPagina.h"
#include "PiedeIntero.h"
#include "shopreports/NegozioProva.h"
#include "shopreports/cruciverba/CruciverbaProva.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/shopreports/CedoleCruciverba.h"
#include "print/shopreports/ProspettoCruciverba.h"
#include "print/shopreports/StampaCedole.h"
#include "print/shopreports/StampaProspettoBanco.h"
#include "print/shopreports/StampaProspettoRid.h"
#include "print/sysreport/StampaProspettoSistema.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

// Every report of the program, as its preview builds it, on the papers from the smallest the reports
// take to the largest, either way round, for a PDF file and for a printer that cannot print near the
// paper's edges: its pages read as printed, no line of text on another and nothing where the printer
// does not print or past the report's margins.

namespace {

// The documents every report reads, small: a few of everything.
struct Documenti
{
    QTemporaryDir cartella;
    clsSistema sistema;
    RidProva rid;
    MatriciProva matrici;
    BancoProva banco;
    SistemiProva catalogo;
    GeneratiProva generati;
    Tipo1Prova tipo1;
    Tipo2Prova tipo2;
    CruciverbaProva cruciverba = CruciverbaProva::griglia(12, 10);
    CruciverbaProva figura = CruciverbaProva::disegno(2);
    QString colonne = cartella.filePath(QStringLiteral("Sistema di prova.Cvc"));
    QString lavoroCruciverba = cartella.filePath(QStringLiteral("cruciverba.tmp"));

    Documenti()
    {
        QList<QList<int>> c;
        for (int k = 1; k <= 40; ++k)
            c.append(colonnaProva(k));
        scriviFileColonne(colonne, c, 7);
        scriviFileColonne(lavoroCruciverba, c, 0, false);

        sistema.setNomeSistema(QStringLiteral("Sistema di prova"));
        sistema.setGiocata(10);
        for (int n = 1; n <= 14; ++n)
            sistema.setPronostico(n, n == 3 ? 2 : 1);
        sistema.setCondAndPariPunti(0x30);
        sistema.setCondAndSommaNumeriPuntiMin(0, 60);
        sistema.setCondAndSommaNumeriPuntiMax(0, 95);
        sistema.setNomeFileColonne(colonne);

        rid.tempFile = colonne;
        rid.zodiaco = 12;
        rid.zodiacoSinistra = 1;
        rid.zodiacoDestra = 8;
        for (int n : {3, 7, 9, 15, 18})
            rid.pronostico[size_t(n)] = 1;
        rid.numerone = 17;

        catalogo.righe = {{1, {2, 10, 5}}, {2, {1, 20, 20}}};
        for (int32_t r : {1, 2}) {
            GeneratiProva::Sistema s;
            s.riga = r;
            s.pronostico = parole({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
            s.fisse = parole({11});
            generati.sistemi.push_back(s);
        }
        generati.tempFile = cartella.filePath(QStringLiteral("banco.tmp"));
        scriviGiocate(generati.tempFile, {parole({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                          parole({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2})});
        tipo1.dimensioni = {{{1, 1}, 10}, {{2, 1}, 12}};
        tipo2.m.condizionati = 2;
        tipo2.m.condizione = QStringLiteral("DA 1 A 2");

        cruciverba.quote = 2;
        cruciverba.costoSistema = 40;
        cruciverba.costoQuota = 20;
        figura.quote = 2;
        figura.costoSistema = 12;
        figura.costoQuota = 6;
    }

    // The shop tools' and the crossword's builders, as the program's start makes them known, on
    // these documents.
    void registraCostruttori()
    {
        using C = CostruttoreReport;
        registraProspettoSistema();
        registraCostruttoreReport(C::ProspettoRid, [this](DatiAnteprima &a, bool conColonne) {
            StampaProspettoRid(a, rid, matrici, conColonne);
        });
        registraCostruttoreReport(
            C::ProspettoBanco, [this](DatiAnteprima &a, bool) { StampaProspettoBanco(a, banco, a.Griglia); });
        registraCostruttoreReport(C::CedoleBanco, [this](DatiAnteprima &a, bool) {
            StampaCedoleBanco(a, banco, catalogo, generati, tipo1);
        });
        registraCostruttoreReport(C::CedoleRAuto, [this](DatiAnteprima &a, bool) {
            StampaCedoleRAuto(a, banco, catalogo, generati, tipo2);
        });
        registraCostruttoreReport(C::ProspettoCruciverba, [this](DatiAnteprima &a, bool) {
            StampaProspettoCruciverba(a, cruciverba);
        });
        registraCostruttoreReport(C::ProspettoFigura,
                                  [this](DatiAnteprima &a, bool) { StampaProspettoFigura(a, figura); });
        registraCostruttoreReport(C::CedoleCruciverba,
                                  [this](DatiAnteprima &a, bool) { StampaCedoleCruciverba(a, cruciverba); });
        registraCostruttoreReport(C::CedoleFigura,
                                  [this](DatiAnteprima &a, bool) { StampaCedoleFigura(a, figura); });
    }

    ~Documenti()
    {
        for (const CostruttoreReport c :
             {CostruttoreReport::ProspettoSistema, CostruttoreReport::ProspettoRid,
              CostruttoreReport::ProspettoBanco, CostruttoreReport::CedoleBanco,
              CostruttoreReport::CedoleRAuto, CostruttoreReport::ProspettoCruciverba,
              CostruttoreReport::ProspettoFigura, CostruttoreReport::CedoleCruciverba,
              CostruttoreReport::CedoleFigura})
            registraCostruttoreReport(c, {});
    }
};

// A ranking of the archive as the preview keeps it: rows 1 to righe, a number (or a pair) each with
// its delay, frequency, longest delay and cycle.
TabellaLong classifica(int righe)
{
    TabellaLong t;
    t.dimensiona(righe + 1, 4);
    for (int r = 1; r <= righe; ++r) {
        t(r, 0) = r;
        t(r, 1) = 120 - r;
        t(r, 2) = 300 + r;
        t(r, 3) = 250 - r;
        t(r, 4) = 5;
    }
    return t;
}

GrigliaStampa griglia(const QString &tag, const QStringList &intestazioni, int righe)
{
    GrigliaStampa g;
    g.Tag = tag;
    g.celle.append(intestazioni);
    for (int r = 1; r <= righe; ++r) {
        QStringList riga;
        for (qsizetype c = 0; c < intestazioni.size(); ++c)
            riga.append(QString::number(r * 7 + c * 1000));
        g.celle.append(riga);
    }
    return g;
}

// One report of the program: the profile and kind its entry gives, and what the entry keeps for it.
struct Report
{
    const char *nome;
    int32_t profilo, tipo;
    std::function<void(DatiAnteprima &, Documenti &)> dati;
};

const Report Reports[] = {
    {"system report", 1, 0, [](DatiAnteprima &a, Documenti &d) { a.Sistema = &d.sistema; }},
    {"system report with columns", 2, 0, [](DatiAnteprima &a, Documenti &d) { a.Sistema = &d.sistema; }},
    {"diagnosis", 1, 1,
     [](DatiAnteprima &a, Documenti &d) {
         a.Sistema = &d.sistema;
         a.Estratti = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17};
         a.StoricoDebug = std::vector<Colonna>{};
     }},
    {"archive grid", 1, 2,
     [](DatiAnteprima &a, Documenti &) {
         a.Griglia = griglia(QStringLiteral("Ambi per ritardo"),
                             {QStringLiteral("N."), QStringLiteral("AMBO"), QStringLiteral("RITARDO"),
                              QStringLiteral("FREQUENZA"), QStringLiteral("RITARDO MASSIMO")},
                             30);
     }},
    {"pairs grid", 1, 2,
     [](DatiAnteprima &a, Documenti &) {
         a.Griglia = griglia(QStringLiteral("Ambi "),
                             {QStringLiteral("N."), QStringLiteral("AMBO"), QStringLiteral("FREQUENZA"),
                              QStringLiteral("RITARDO"), QStringLiteral("RIT. MAX"), QStringLiteral("CICLO")},
                             190);
     }},
    {"I ritardatari", 1, 3,
     [](DatiAnteprima &a, Documenti &) {
         a.Tabella = classifica(20);
         a.TabellaAmbi = classifica(190);
     }},
    {"tabellone analitico", 1, 4, [](DatiAnteprima &a, Documenti &) { a.Tabella = classifica(20); }},
    {"i numeri caldi", 1, 5, [](DatiAnteprima &a, Documenti &) { a.Tabella = classifica(20); }},
    {"previsioni", 1, 6,
     [](DatiAnteprima &a, Documenti &) {
         a.Tabella = classifica(20);
         a.TabellaAmbi = classifica(190);
     }},
    {"picchetto", 1, 7,
     [](DatiAnteprima &a, Documenti &) {
         a.Tabella = classifica(20);
         for (int n = 1; n <= 20; ++n)
             a.Picchetto[size_t(n)] = 100 - 3 * n;
     }},
    {"draw", 1, 8,
     [](DatiAnteprima &a, Documenti &) {
         a.Testo = QStringLiteral("Estrazione N. 148 di 12/12/2026");
         a.Tabella.dimensiona(1, 11);
         for (int k = 1; k <= 11; ++k)
             a.Tabella(0, k) = 9 + k;
     }},
    {"check of a system", 1, 9,
     [](DatiAnteprima &a, Documenti &) {
         a.NomeSistema = QStringLiteral("Sistema di prova");
         a.Lista.intestazioni = {QStringLiteral("Colonna"),  QStringLiteral("Punti"),
                                 QStringLiteral("Numerone"), QStringLiteral("Vincita"),
                                 QStringLiteral("Numeri"),   QStringLiteral("Note")};
         for (int r = 1; r <= 25; ++r)
             a.Lista.voci.append({QString::number(r), QString::number(r % 10), QStringLiteral("No"),
                                  QStringLiteral("0,00 €"), QStringLiteral("1 2 3 4 5 6 7 8 9 10"),
                                  QString()});
     }},
    {"check of a folder", 1, 11,
     [](DatiAnteprima &a, Documenti &) {
         for (int r = 1; r <= 30; ++r)
             a.DatiSpoglio.append(QStringLiteral("Sistema %1.Cvc: 12 colonne, nessuna vincita").arg(r));
     }},
    {"matrix list", 1, 12,
     [](DatiAnteprima &a, Documenti &) {
         a.Griglia = griglia(QStringLiteral("Elenco Matrici"), {QString(), QString()}, 20);
     }},
    {"reduced system", 1, 13,
     [](DatiAnteprima &a, Documenti &) { a.NomeDocumento = QStringLiteral("Ridotto"); }},
    {"reduced system with columns", 2, 13,
     [](DatiAnteprima &a, Documenti &) { a.NomeDocumento = QStringLiteral("Ridotto"); }},
    {"bank generation", 1, 14,
     [](DatiAnteprima &a, Documenti &) {
         a.NomeDocumento = QStringLiteral("Banco");
         a.Griglia = griglia(QStringLiteral("Banco"),
                             {QStringLiteral("Descrizione"), QStringLiteral("Costo Sistema"),
                              QStringLiteral("Numero Sistemi"), QStringLiteral("Numero Quote"),
                              QStringLiteral("Costo Quota")},
                             6);
     }},
    {"bank coupons", 1, 15, [](DatiAnteprima &a, Documenti &) { a.NomeDocumento = QStringLiteral("Banco"); }},
    {"automatic coupons", 1, 16,
     [](DatiAnteprima &a, Documenti &) { a.NomeDocumento = QStringLiteral("Automatico"); }},
    {"crossword", 1, 17,
     [](DatiAnteprima &a, Documenti &d) {
         a.NomeDocumento = d.cruciverba.NomeSistema();
         a.CruciverbaFigura = 1;
     }},
    {"figure", 1, 17,
     [](DatiAnteprima &a, Documenti &d) {
         a.NomeDocumento = d.figura.NomeSistema();
         a.CruciverbaFigura = 2;
     }},
    {"crossword coupons", 1, 18, [](DatiAnteprima &a, Documenti &) { a.CruciverbaFigura = 1; }},
    {"figure coupons", 1, 18, [](DatiAnteprima &a, Documenti &) { a.CruciverbaFigura = 2; }},
    {"columns listing", 3, 0,
     [](DatiAnteprima &a, Documenti &d) {
         a.NomeFile = d.colonne;
         a.NomeSistema = QStringLiteral("Sistema di prova");
     }},
    {"crossword columns listing", 3, 17,
     [](DatiAnteprima &a, Documenti &d) {
         a.NomeFile = d.lavoroCruciverba;
         a.NomeDocumento = d.cruciverba.NomeSistema();
         a.CruciverbaNumerone = 9;
     }},
};

struct Foglio
{
    QPageSize::PageSizeId carta;
    int orientamento;
    const char *nome;
};
const Foglio Fogli[] = {
    {QPageSize::A5, VP::Verticale, "A5"},
    {QPageSize::A5, VP::Orizzontale, "A5 landscape"},
    {QPageSize::Letter, VP::Orizzontale, "Letter landscape"},
    {QPageSize::A3, VP::Verticale, "A3"},
};

// Where the report goes: a PDF file prints the whole paper; the printer, as most printers' drivers,
// cannot print within a quarter of an inch of the paper's sides and half an inch of its top and
// bottom, which on a landscape page are its left and right.
struct Uscita
{
    const char *nome;
    QMarginsF verticale, orizzontale; // twips
};
const Uscita Uscite[] = {
    {"PDF file", {}, {}},
    {"printer", {360, 720, 360, 720}, {720, 360, 720, 360}},
};

// The program's settings as a fresh installation has them, the notice of the footer whole.
void impostazioniInstallazione()
{
    for (int p = 1; p <= 3; ++p) {
        profiloPredefinito(p);
        gImpostazioniVP[size_t(p)].udtColorA = 8454016;
        gImpostazioniVP[size_t(p)].udtFontNameA = QStringLiteral("Arial");
        gImpostazioniVP[size_t(p)].udtFontSizeA = 12;
    }
    gAvvisoPiePagina = avvisoComeNelProgramma();
    gValutaAbbreviata = QStringLiteral("€");
    gValutaDecimali = 2;
    gDati.setConcorsoNumero(QStringLiteral("148"));
    gDati.setConcorsoData(QStringLiteral("12/12/2026"));
}

// Builds a report as its preview does on a paper, for an output that cannot print within margini.
void genera(DatiAnteprima &a, const Report &r, const Foglio &f, const QMarginsF &margini, Documenti &d)
{
    a.ProfiloStampa = r.profilo;
    a.TipoStampa = r.tipo;
    a.Impostazioni = gImpostazioniVP[size_t(r.profilo)];
    VPApplicaImpostazioni(a.vp, a.Impostazioni);
    ASSERT_TRUE(a.vp.setPaperSize(f.carta));
    ASSERT_TRUE(a.vp.setOrientation(f.orientamento));
    a.vp.setMarginiStampante(margini);
    r.dati(a, d);
    GeneraDocumento(a);
}

const Report &report(const char *nome)
{
    return *std::find_if(std::begin(Reports), std::end(Reports),
                         [&](const Report &r) { return std::strcmp(r.nome, nome) == 0; });
}

} // namespace

TEST(ReportSuOgniCarta, EveryReportReadsWholeOnEveryPaperForAPdfFileAndForAPrinterWithMargins)
{
    const QString avviso = gAvvisoPiePagina;
    impostazioniInstallazione();
    Documenti documenti;
    documenti.registraCostruttori();
    // The reports that cannot be laid out on a paper, and why, as the preview tells it.
    QStringList detti;
    for (const Report &r : Reports) {
        for (const Foglio &f : Fogli) {
            for (const Uscita &u : Uscite) {
                const std::string caso = std::string(r.nome) + ", " + f.nome + ", " + u.nome;
                SCOPED_TRACE(caso);
                const QMarginsF margini = f.orientamento == VP::Orizzontale ? u.orizzontale : u.verticale;
                DatiAnteprima a;
                try {
                    genera(a, r, f, margini, documenti);
                } catch (const ErroreNumerato &e) {
                    detti.append(QString::fromStdString(caso) + QStringLiteral(": ") + e.descrizione());
                    continue;
                }
                ASSERT_GE(a.vp.PageCount(), 1);
                EXPECT_EQ(illeggibile(a.vp, margini), QStringList());
            }
        }
    }
    // A figure coupon takes the upper half of its page: on A5 landscape that has no room for the
    // figure, which the preview says as it lays the coupons out, before anything prints.
    const QString senzaSpazio = QStringLiteral(": La pagina non ha spazio per lo schema del sistema.");
    EXPECT_EQ(detti, (QStringList{QStringLiteral("figure coupons, A5 landscape, PDF file") + senzaSpazio,
                                  QStringLiteral("figure coupons, A5 landscape, printer") + senzaSpazio}));
    gDati.setConcorsoNumero(QString());
    gAvvisoPiePagina = avviso;
}

// A report that a paper makes go on over more pages shows on every page what its first shows: its title
// and its page number in the header, and its table's headings, each word of them whole, a word too wide
// for its column in a smaller type. A report made for one page that fits it keeps an empty header.
TEST(ReportSuOgniCarta, EveryPageOfAReportThatGoesOnShowsItsTitleHeadingsAndPageNumber)
{
    const QString avviso = gAvvisoPiePagina;
    impostazioniInstallazione();
    Documenti documenti;
    struct Caso
    {
        const char *report;
        QString titolo;
        QStringList intestazioni;
        bool perUnaPagina;
    };
    const Caso casi[] = {
        {"I ritardatari",
         QStringLiteral("I RITARDATARI"),
         {QStringLiteral("NUMERI"), QStringLiteral("AMBI")},
         true},
        {"i numeri caldi",
         QStringLiteral("I NUMERI CALDI"),
         {QStringLiteral("NUMERO"), QStringLiteral("RITARDO ATTUALE"), QStringLiteral("RITARDO MASSIMO")},
         true},
        {"picchetto", QStringLiteral("PICCHETTO"), {}, true},
        {"tabellone analitico",
         QStringLiteral("TABELLONE ANALITICO"),
         {QStringLiteral("RITARDO"), QStringLiteral("NUMERI")},
         true},
        {"pairs grid",
         QStringLiteral("Ambi"),
         {QStringLiteral("N."), QStringLiteral("AMBO"), QStringLiteral("FREQUENZA"),
          QStringLiteral("RITARDO"), QStringLiteral("RIT. MAX"), QStringLiteral("CICLO")},
         false},
        {"check of a system",
         QStringLiteral("Spoglio sistema: Sistema di prova"),
         {QStringLiteral("Colonna"), QStringLiteral("Punti"), QStringLiteral("Numerone"),
          QStringLiteral("Vincita"), QStringLiteral("Numeri"), QStringLiteral("Note")},
         false},
    };
    QStringList suPiuPagine;
    for (const Caso &c : casi) {
        for (const Foglio &f : Fogli) {
            for (const Uscita &u : Uscite) {
                const std::string caso = std::string(c.report) + ", " + f.nome + ", " + u.nome;
                SCOPED_TRACE(caso);
                DatiAnteprima a;
                genera(a, report(c.report), f,
                       f.orientamento == VP::Orizzontale ? u.orizzontale : u.verticale, documenti);
                const int n = a.vp.PageCount();
                if (n == 1) {
                    if (c.perUnaPagina) {
                        EXPECT_TRUE(partiDiBordo(a.vp, 1, true).empty());
                    }
                    continue;
                }
                suPiuPagine << QString::fromStdString(caso);
                for (int p = 1; p <= n; ++p) {
                    SCOPED_TRACE("page " + std::to_string(p));
                    const std::vector<VPElemento> intestazione = partiDiBordo(a.vp, p, true);
                    ASSERT_EQ(intestazione.size(), 2u);
                    EXPECT_EQ(intestazione[0].testo, c.titolo);
                    EXPECT_EQ(intestazione[1].testo, QStringLiteral("Pagina %1 di %2").arg(p).arg(n));
                    QStringList letti;
                    for (const QString &t : testiPagina(a.vp, p))
                        letti << comeSiLegge(t);
                    for (const QString &i : c.intestazioni)
                        EXPECT_TRUE(letti.contains(i))
                            << "the heading " << i.toStdString() << " not read whole";
                }
            }
        }
    }
    // The small paper, its short side up, makes each of them go on.
    for (const char *r :
         {"I ritardatari", "i numeri caldi", "picchetto", "tabellone analitico", "pairs grid"})
        EXPECT_TRUE(suPiuPagine.contains(QString::fromLatin1(r) + QStringLiteral(", A5 landscape, PDF file")))
            << r;
    gDati.setConcorsoNumero(QString());
    gAvvisoPiePagina = avviso;
}
