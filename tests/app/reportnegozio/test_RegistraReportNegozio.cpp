/*
 * Checks the report wiring end to end: after registraReportNegozio, five report calls on the
 * preview window are run against small hand-made shop objects. Each case pairs a call with a text
 * that must appear on some page of the resulting document. The loop also counts the messages
 * raised, since a report that is not wired would show one. The shop objects are built once and
 * shared by the cases.
 */
#include "../../print/AnteprimaProva.h"
#include "../../print/ProfiliProva.h"

#include "app/reportnegozio/RegistraReportNegozio.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QFile>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// The program's own wiring, as the start-up runs it: every shop report opens in the preview on
// the real documents, without the "not available" message, and shows its own first lines.
TEST(RegistraReportNegozio, EveryShopReportBuildsOnTheRealDocuments)
{
    // This must come before the first report is opened, because the cases go through what it
    // registers.
    registraReportNegozio();
    for (int p = 1; p <= 2; ++p)
        profiloPredefinito(p);
    clsSistemaRid rid;
    rid.setPronostico(3, 1);
    clsMatrici matrici;
    clsBancoBase banco;
    banco.setNomeSistema(QStringLiteral("Banco"));
    banco.setPronostico(5, 1);
    clsBancoSistemi sistemi;
    ASSERT_TRUE(sistemi.Init(1));
    sistemi.setQuote(1, 2);
    clsBancoGenerati generati;
    generati.Init(1);
    generati.setRigaSistema(1, 1);
    clsBancoTipo1 tipo1;
    tipo1.Init(1);
    QFile colonne(generati.TempFile());
    ASSERT_TRUE(colonne.open(QIODevice::WriteOnly));
    // The length is given because the data holds zero bytes; without it the array would end after
    // two. Read from the lowest byte, ff 03 sets the ten lowest bits, one for each number from 1
    // to 10, which the bank coupons case expects to see printed.
    colonne.write(QByteArray("\xff\x03\x00\x00", 4)); // numbers 1 to 10
    // Closing flushes the bytes to disk before a report reads the file by its path.
    colonne.close();
    clsBancoTipo2 tipo2;
    QTableWidget griglia(1, 5);

    struct Caso
    {
        const char *nome;
        std::function<void(frmAnteprima &)> apri;
        QString attesa;
    };
    // The lambdas capture by reference, so the objects above must outlive the loop that calls
    // them.
    const Caso casi[] = {
        {"reduced report", [&](frmAnteprima &f) { f.RunMeProspettoRid(rid, matrici); }, "NUMERONE: 0"},
        {"reduced report and columns", [&](frmAnteprima &f) { f.RunMeProspettoColonneRid(rid, matrici); },
         "COLONNE DEL SISTEMA"},
        {"bank report", [&](frmAnteprima &f) { f.RunMeProspettoBanco(banco, griglia); }, "SISTEMI GENERATI"},
        {"bank coupons",
         [&](frmAnteprima &f) { f.RunMeProspettoBancoCedole(banco, sistemi, generati, tipo1); },
         "1 2 3 4 5 6 7 8 9 10"},
        {"automatic coupons",
         [&](frmAnteprima &f) { f.RunMeProspettoRAutoCedole(banco, sistemi, generati, tipo2); },
         "SISTEMA N. 1 - COPIA DA ESPORRE"},
    };
    for (const Caso &c : casi) {
        // A new prompter for each case keeps the messages of one report out of the count of the
        // next.
        PrompterScriptatoInstallato prompter;
        frmAnteprima f;
        mentreMostrata(f, [] {});
        c.apri(f);
        QStringList domande;
        for (const auto &d : prompter.prompter.domande())
            domande.append(d.testo);
        // The reduced system has no column file yet: its listing says so, once.
        if (QByteArray(c.nome) == "reduced report and columns")
            EXPECT_EQ(domande.size(), 1) << domande.join('|').toStdString();
        else
            EXPECT_TRUE(domande.isEmpty()) << c.nome << ": " << domande.join('|').toStdString();
        // With no page there is no text to search, so the test stops here instead of failing on
        // the text below.
        ASSERT_GE(f.dati().vp.PageCount(), 1) << c.nome;
        QStringList testi;
        for (int pagina = 1; pagina <= f.dati().vp.PageCount(); ++pagina)
            testi += testiPagina(f.dati().vp, pagina);
        // The text may be part of a longer one and on any page; on failure all the texts found are
        // printed.
        EXPECT_TRUE(
            std::any_of(testi.begin(), testi.end(), [&](const QString &t) { return t.contains(c.attesa); }))
            << c.nome << ": " << testi.join('|').toStdString();
    }
}
