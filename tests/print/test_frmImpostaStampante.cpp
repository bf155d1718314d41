#include "AzioneModale.h"

#include "print/preview/forms/frmImpostaStampante.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kPdf = QStringLiteral("Stampa su file PDF");

// Printers with the paper sources a test gives them, the PDF output with none. A document
// takes none of them as its printer (they are not installed): the tests start on the PDF
// output and look at the bin alone.
StampantiOfferte offerte(const std::map<QString, QList<QPrinter::PaperSource>> &sorgenti)
{
    StampantiOfferte o;
    QStringList nomi;
    for (const auto &[nome, elenco] : sorgenti)
        nomi.append(nome);
    nomi.append(kPdf);
    o.nomi = [nomi] { return nomi; };
    o.sorgenti = [sorgenti](const QString &nome) {
        const auto s = sorgenti.find(nome);
        return s == sorgenti.end() ? QList<QPrinter::PaperSource>() : s->second;
    };
    return o;
}

QStringList voci(const QComboBox *c)
{
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v.append(c->itemText(i));
    return v;
}

// The paper source box as the user sees it: its entries, or nothing when it is not shown.
QStringList alimentazioneMostrata(QDialog &d)
{
    auto *c = figlio<QComboBox>(d, "cboAlimentazione");
    if (!c || !c->isVisibleTo(&d))
        return {};
    auto *etichetta = qobject_cast<QLabel *>(d.findChild<QFormLayout *>()->labelForField(c));
    EXPECT_TRUE(etichetta && etichetta->isVisibleTo(&d));
    EXPECT_EQ(etichetta ? etichetta->text() : QString(), QStringLiteral("&Alimentazione carta:"));
    return voci(c);
}

void scegli(QDialog &d, const char *nome, Qt::Key tasto)
{
    auto *c = figlio<QComboBox>(d, nome);
    c->setFocus();
    QTest::keyClick(c, tasto);
}

} // namespace

// Where the printer takes paper from more than one source, the set-up offers them and the one
// chosen becomes the document's bin; with one source or none (a source with no bin number
// counts as none) nothing is offered and the document keeps its bin, as it does on Annulla.
TEST(frmImpostaStampante, OffersThePrintersPaperSourcesOnlyWhereItHasAChoice)
{
    using P = QPrinter;
    const QStringList tre = {QStringLiteral("Cassetto superiore"), QStringLiteral("Cassetto inferiore"),
                             QStringLiteral("Selezione automatica")};
    const struct
    {
        const char *caso;
        QList<P::PaperSource> sorgenti;
        int cassetto;
        QStringList mostrate;
        QString selezionata;
        Qt::Key tasto;
        const char *pulsante;
        int atteso;
    } casi[] = {
        {"three sources, the stored one chosen",
         {P::OnlyOne, P::Lower, P::Auto},
         2,
         tre,
         QStringLiteral("Cassetto inferiore"),
         Qt::Key_End,
         "cmdOK",
         7},
        {"Annulla keeps the bin",
         {P::OnlyOne, P::Lower, P::Auto},
         2,
         tre,
         QStringLiteral("Cassetto inferiore"),
         Qt::Key_End,
         "cmdAnnulla",
         2},
        {"a stored bin the printer lacks",
         {P::Cassette, P::Manual},
         3,
         {QStringLiteral("Cassetta"), QStringLiteral("Alimentazione manuale")},
         QString(),
         Qt::Key_unknown,
         "cmdOK",
         3},
        {"one source", {P::Auto}, 14, {}, QString(), Qt::Key_unknown, "cmdOK", 14},
        {"no source", {}, 14, {}, QString(), Qt::Key_unknown, "cmdOK", 14},
        {"one source twice and one with no bin number",
         {P::Lower, P::CustomSource, P::Lower},
         14,
         {},
         QString(),
         Qt::Key_unknown,
         "cmdOK",
         14},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        VPDocumento vp;
        vp.setDevice(kPdf);
        vp.setPaperBin(c.cassetto);
        frmImpostaStampante dialogo(nullptr, SceltaFoglio::Formato::Offerto,
                                    offerte({{QStringLiteral("Ufficio"), c.sorgenti}}));
        AzioneModale a([&](QDialog &d) {
            EXPECT_EQ(alimentazioneMostrata(d), QStringList());
            scegli(d, "cboStampante", Qt::Key_Home);
            EXPECT_EQ(figlio<QComboBox>(d, "cboStampante")->currentText(), QStringLiteral("Ufficio"));
            EXPECT_EQ(alimentazioneMostrata(d), c.mostrate);
            auto *alimentazione = figlio<QComboBox>(d, "cboAlimentazione");
            EXPECT_EQ(alimentazione->currentText(), c.selezionata);
            if (c.tasto != Qt::Key_unknown)
                scegli(d, "cboAlimentazione", c.tasto);
            QTest::mouseClick(figlio<QPushButton>(d, c.pulsante), Qt::LeftButton);
        });
        dialogo.RunMe(vp);
        EXPECT_EQ(vp.PaperBin(), c.atteso);
    }
}

// The sources offered are those of the printer chosen, the bin chosen so far staying chosen on
// a printer that has it. A printer left with one source (even the one chosen) or none, as the
// PDF output, offers no choice, and OK there keeps the document's bin.
TEST(frmImpostaStampante, ThePaperSourcesFollowThePrinterChosen)
{
    using P = QPrinter;
    VPDocumento vp;
    vp.setDevice(kPdf);
    vp.setPaperBin(1);
    frmImpostaStampante dialogo(nullptr, SceltaFoglio::Formato::Offerto,
                                offerte({{QStringLiteral("Magazzino"), {P::OnlyOne, P::Lower}},
                                         {QStringLiteral("Ufficio"), {P::Lower, P::Manual, P::Tractor}},
                                         {QStringLiteral("Vendite"), {P::Tractor}}}));
    AzioneModale a([&](QDialog &d) {
        auto *stampanti = figlio<QComboBox>(d, "cboStampante");
        auto *alimentazione = figlio<QComboBox>(d, "cboAlimentazione");
        EXPECT_EQ(voci(stampanti), (QStringList{QStringLiteral("Magazzino"), QStringLiteral("Ufficio"),
                                                QStringLiteral("Vendite"), kPdf}));
        EXPECT_EQ(alimentazioneMostrata(d), QStringList());
        scegli(d, "cboStampante", Qt::Key_Home);
        EXPECT_EQ(alimentazioneMostrata(d),
                  (QStringList{QStringLiteral("Cassetto superiore"), QStringLiteral("Cassetto inferiore")}));
        EXPECT_EQ(alimentazione->currentText(), QStringLiteral("Cassetto superiore"));
        scegli(d, "cboAlimentazione", Qt::Key_Down);
        scegli(d, "cboStampante", Qt::Key_Down);
        EXPECT_EQ(stampanti->currentText(), QStringLiteral("Ufficio"));
        EXPECT_EQ(alimentazioneMostrata(d),
                  (QStringList{QStringLiteral("Cassetto inferiore"), QStringLiteral("Alimentazione manuale"),
                               QStringLiteral("Trascinamento a trattore")}));
        EXPECT_EQ(alimentazione->currentText(), QStringLiteral("Cassetto inferiore"));
        scegli(d, "cboAlimentazione", Qt::Key_End);
        scegli(d, "cboStampante", Qt::Key_Down);
        EXPECT_EQ(stampanti->currentText(), QStringLiteral("Vendite"));
        EXPECT_EQ(alimentazioneMostrata(d), QStringList());
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(dialogo.RunMe(vp));
    EXPECT_EQ(vp.PaperBin(), 1);
}

// A printer of the test's own, whose print engine tells the paper sources given: the print
// system's answer as the set-up reads it, on a machine with printers or none.
class MotoreProva : public QPrintEngine
{
public:
    explicit MotoreProva(QList<QPrinter::PaperSource> sorgenti) : m_sorgenti(std::move(sorgenti)) {}
    void setProperty(PrintEnginePropertyKey, const QVariant &) override {}
    QVariant property(PrintEnginePropertyKey chiave) const override
    {
        if (chiave != PPK_PaperSources)
            return {};
        QList<QVariant> elenco;
        for (QPrinter::PaperSource s : m_sorgenti)
            elenco.append(int(s));
        return elenco;
    }
    bool newPage() override { return false; }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric) const override { return 0; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

private:
    QList<QPrinter::PaperSource> m_sorgenti;
};

// The set-up reads each printer's paper sources from what its print engine tells: a printer
// telling two of them (and one with no bin number) offers those two, a printer not installed and
// the PDF output offer none, and a bin offered nowhere stays the document's.
TEST(frmImpostaStampante, ThePrintersOwnSourcesDecideTheBox)
{
    const MotoreProva ufficio({QPrinter::Lower, QPrinter::CustomSource, QPrinter::Manual});
    const QString nonInstallata = QStringLiteral("Stampante che non c'è");
    StampantiOfferte stampanti;
    stampanti.nomi = [&] { return QStringList{QStringLiteral("Ufficio"), nonInstallata, kPdf}; };
    stampanti.sorgenti = [&](const QString &nome) {
        return nome == QStringLiteral("Ufficio") ? VPSorgentiDelMotore(ufficio) : VPSorgentiCarta(nome);
    };
    VPDocumento vp;
    vp.setDevice(kPdf);
    vp.setPaperBin(14);
    frmImpostaStampante dialogo(nullptr, SceltaFoglio::Formato::Offerto, stampanti);
    AzioneModale a([&](QDialog &d) {
        auto *elenco = figlio<QComboBox>(d, "cboStampante");
        EXPECT_EQ(elenco->currentText(), kPdf);
        EXPECT_EQ(alimentazioneMostrata(d), QStringList());
        const struct
        {
            Qt::Key tasto;
            QString stampante;
            QStringList sorgenti;
        } passi[] = {
            {Qt::Key_Home,
             QStringLiteral("Ufficio"),
             {QStringLiteral("Cassetto inferiore"), QStringLiteral("Alimentazione manuale")}},
            {Qt::Key_Down, nonInstallata, {}},
            {Qt::Key_Down, kPdf, {}},
        };
        for (const auto &passo : passi) {
            scegli(d, "cboStampante", passo.tasto);
            EXPECT_EQ(elenco->currentText(), passo.stampante);
            EXPECT_EQ(alimentazioneMostrata(d), passo.sorgenti) << passo.stampante.toStdString();
        }
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(dialogo.RunMe(vp));
    EXPECT_EQ(vp.PaperBin(), 14);
}
