#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/PasswordAccount.h"
#include "core/Portachiavi.h"
#include "core/PrompterScriptato.h"
#include "core/ScritturaImpostazioni.h"
#include "core/VociImpostazioni.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniRegistro.h"
#include "support/LimiteAttesa.h"
#include "support/PortachiaviFinto.h"
#include "support/ProcessoFiglio.h"
#include "support/StampaQt.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// The store behind a key of the program, as the tests' own settings folder holds it.
QSettings archivio(const char *applicazione)
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Ombracolino"),
                     QString::fromLatin1(applicazione));
}

std::optional<QStringList> stampantiInstallate()
{
    return QStringList{QStringLiteral("Laser Ufficio"), QStringLiteral("Laser Ufficiox"),
                       QStringLiteral("Etichette"), QStringLiteral("Etichettex")};
}

VociImpostazioni tutteLeVoci()
{
    VociImpostazioni voci = vociGenerali();
    for (int n = 1; n <= 5; ++n) {
        const VociImpostazioni p = vociProfilo(n);
        voci.insert(voci.end(), p.begin(), p.end());
    }
    const VociImpostazioni s = vociSchedina(1);
    voci.insert(voci.end(), s.begin(), s.end());
    return voci;
}

// Runs the event loop until it has twice come to wait for what comes next, as the program's loop does
// each time it has done what there was to do: the second time, what the first one left to its next turn
// is done too. Fails where the loop never comes to wait.
void dueGiriDelCiclo()
{
    QEventLoop ciclo;
    int attese = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &ciclo,
                     [&] {
                         if (++attese == 2)
                             ciclo.quit();
                         else
                             QTimer::singleShot(0, &ciclo, [] {});
                     });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &ciclo, [&ciclo] {
        ADD_FAILURE() << "the event loop never came to wait";
        ciclo.quit();
    });
    limite.start(LimiteAttesa);
    ciclo.exec();
}

class Impostazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        archivio("Corvalindo2").clear();
        archivio("Comune").clear();
        impostaElencoStampanti(&stampantiInstallate);
        ImpostazioniVP &r0 = gImpostazioniVP[0];
        r0 = ImpostazioniVP();
        r0.Device = QStringLiteral("Laser Ufficio");
        r0.FontName = QStringLiteral("Liberation Sans");
        r0.FontSize = 10;
        r0.FontBold = true;
        r0.TextColor = 0x102030;
        r0.MarginLeft = 1440;
        gImpostazioniSK[0] = ImpostazioniVPSK();
        gImpostazioniSK[0].Device = QStringLiteral("Etichette");
        gImpostazioniSK[0].PenColor = 0x0000FF;
        gImpostazioniSK[0].BPrezzo.FontName = QStringLiteral("Liberation Serif");
        gImpostazioniSK[0].SDescrizione.FontBold = true;
    }
    void TearDown() override
    {
        impostaElencoStampanti(nullptr);
        Portachiavi::set(nullptr);
    }

    static QSettings impostazioni() { return archivio("Corvalindo2"); }
};

} // namespace

TEST_F(Impostazioni, FirstStartGivesEveryDefaultAndExitStoresEveryValue)
{
    CaricaImpostazioni();
    EXPECT_EQ(gUpdateFlag, 1);
    EXPECT_EQ(gUpdateFileFlag[3], 1);
    EXPECT_TRUE(gUpdateServizio.isEmpty()) << "no download service is assumed";
    EXPECT_EQ(gMatriciMinimoNonFissi, 3);
    EXPECT_EQ(gPortaCalvesa, 1);
    EXPECT_FALSE(gArchivioCreato);
    EXPECT_EQ(gStatusForm, 2);
    EXPECT_EQ(gValuta, QStringLiteral("Euro"));
    EXPECT_EQ(gValutaAbbreviata, QStringLiteral("€"));
    EXPECT_EQ(gValutaDecimali, 2);
    EXPECT_FLOAT_EQ(gCostoColonna, 1.0f);
    EXPECT_EQ(gCostoColonnaTipo, 1);
    EXPECT_FALSE(gDatiPersonali[1].isEmpty());
    EXPECT_FALSE(gDatiPersonaliAbbreviati.isEmpty());
    EXPECT_TRUE(gDatiPersonali[3].isEmpty());
    EXPECT_TRUE(gRecenti[0].isEmpty());
    EXPECT_TRUE(gUsername.isEmpty());

    const ImpostazioniVP &p = gImpostazioniVP[2];
    EXPECT_EQ(p.Device, QStringLiteral("Laser Ufficio"));
    EXPECT_EQ(p.MarginLeft, 1440);
    EXPECT_EQ(p.HdrFontName, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(p.HdrFontSize, 8);
    EXPECT_EQ(p.udtColorA, 8454016);
    EXPECT_EQ(p.udtColorB, 230 * 0x10101);
    EXPECT_EQ(p.udtFontSizeA, 48);
    EXPECT_TRUE(p.udtFontBoldA);
    EXPECT_EQ(p.udtFontColorB, 0x102030);
    EXPECT_TRUE(p.udtFontBoldB);
    EXPECT_FALSE(gIntestazioneTesto[5]);
    EXPECT_TRUE(gDatiProspetto[5]);
    EXPECT_TRUE(gTabelleIntere[1]);
    EXPECT_EQ(gSchedinaPerRiga[4], 15);
    EXPECT_EQ(gColonnePerSchedina[3], 1);

    const ImpostazioniVPSK &s = gImpostazioniSK[1];
    EXPECT_TRUE(s.Predefinito);
    EXPECT_EQ(s.Device, QStringLiteral("Etichette"));
    EXPECT_EQ(s.Orientation, 1);
    EXPECT_EQ(s.MargineAlto, 1000);
    EXPECT_EQ(s.MargineSinistro, 5000);
    EXPECT_EQ(s.SpaziaturaOrizzontale, 256);
    EXPECT_EQ(s.SpaziaturaVerticale, 284);
    EXPECT_EQ(s.ColonnePerSchedina, 1);
    EXPECT_EQ(s.MarcaturaForma, 3);
    EXPECT_EQ(s.MarcaturaDimensioni, 5);
    EXPECT_EQ(s.PenColor, 0x0000FF);
    EXPECT_EQ(s.SfondoColor, 230 * 0x10101);
    EXPECT_EQ(s.SDescrizione.FontSize, 8);
    EXPECT_TRUE(s.SDescrizione.FontBold);
    EXPECT_EQ(s.BPrezzo.FontSize, 24);
    EXPECT_TRUE(s.BPrezzo.FontBold);
    EXPECT_EQ(s.BPrezzo.FontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(s.CDescrizione2.FontSize, 10);
    EXPECT_FALSE(s.CDescrizione2.FontBold);
    EXPECT_EQ(s.CPrezzo.Esposizione, 1);
    EXPECT_EQ(s.CTipoPronostico, 0);

    // Loading creates nothing; the exit writes every value, the folders and the release that wrote them
    // included.
    EXPECT_TRUE(impostazioni().allKeys().isEmpty());
    gPathDefault = QStringLiteral("/dati/Sistemi/");
    SalvaImpostazioni();
    QSettings scritte = impostazioni();
    EXPECT_EQ(scritte.allKeys().size(), 33 + 5 + 1 + 5 * 46 + 87);
    EXPECT_EQ(scritte.value(QStringLiteral("PathDefault")).toString(), QStringLiteral("/dati/Sistemi/"));
    EXPECT_EQ(scritte.value(QStringLiteral("CostoColonna")).toInt(), 100);
    EXPECT_EQ(scritte.value(QStringLiteral("DatiProspetto3")).toInt(), -1);
    EXPECT_EQ(scritte.value(QStringLiteral("VPSK.BPrezzoFontSize1")).toInt(), 24);
    EXPECT_EQ(scritte.value(QStringLiteral("VP.udtFontStrikethruB5")).toInt(), 0);
}

// The settings keep a folder only where the user picked one in Configurazione > Percorsi: the data
// folder's own is stored empty, which stands for it whatever the data folder is at the next start, and
// where an earlier release stored it whole, it is stored empty now, and the settings say the release
// that wrote them; a folder put back to the data folder's own is stored empty again.
TEST_F(Impostazioni, AFolderIsStoredOnlyWherePicked)
{
    const QStringList nomi = {"PathDefault", "PathDefaultColonne", "PathConsole", "ArchivioPath",
                              "MatriciPath"};
    const auto memorizzate = [&] {
        QStringList valori;
        QSettings s = impostazioni();
        for (const QString &nome : nomi)
            valori << s.value(nome, QStringLiteral("-")).toString();
        return valori;
    };
    {
        QSettings s = impostazioni();
        const QStringList precedenti = {"/vecchi/dati/Sistemi/", "/vecchi/dati/Sistemi/", "/vecchi/dati",
                                        "/vecchi/dati/Archivio/", "/mie/matrici/"};
        for (qsizetype i = 0; i < nomi.size(); ++i)
            s.setValue(nomi[i], precedenti[i]);
    }
    CaricaImpostazioni();
    const QString dati = cartellaDati() + u'/';
    gPathDefault = gPathDefaultColonne = dati + "Sistemi/";
    gPathConsole = cartellaDati();
    gArchivioPath = dati + "Archivio/";
    gMatriciPath = QStringLiteral("/mie/matrici/");
    SalvaImpostazioni();
    EXPECT_EQ(memorizzate(), (QStringList{"", "", "", "", "/mie/matrici/"}));
    EXPECT_EQ(impostazioni().value(QStringLiteral("VersioneImpostazioni")).toString(), versioneProgramma())
        << "the settings say which release wrote them in this form";

    gPathDefault = QStringLiteral("/altrove/Sistemi/");
    gMatriciPath = dati + "MatriciN";
    SalvaImpostazioni();
    EXPECT_EQ(memorizzate(), (QStringList{"/altrove/Sistemi/", "", "", "", ""}));
}

// The settings say the latest release that wrote them: where a later release did, its mark stays as this
// one writes what it changed, numbered as releases are (a revision 12 comes after a revision 2); an
// earlier release's mark, none, or a text that is no release becomes this one's.
TEST_F(Impostazioni, ALaterReleasesMarkStaysAsThisReleaseWrites)
{
    const QString questa = versioneProgramma();
    const QStringList numeri = questa.split(u'.');
    const QString successiva =
        QStringLiteral("%1.%2.%3").arg(numeri[0], numeri[1]).arg(numeri[2].toInt() + 10);
    const QString precedente = QStringLiteral("%1.99.99").arg(numeri[0].toInt() - 1);
    const QString maggiore = QStringLiteral("%1.0.0").arg(numeri[0].toInt() + 1);
    const struct
    {
        std::optional<QString> memorizzata;
        QString attesa;
    } casi[] = {
        {std::nullopt, questa},   {precedente, questa}, {questa, questa},
        {successiva, successiva}, {maggiore, maggiore}, {QStringLiteral("ultima"), questa},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.memorizzata.value_or(QStringLiteral("(none)")).toStdString());
        archivio("Corvalindo2").clear();
        CaricaImpostazioni();
        SalvaImpostazioni();
        {
            QSettings s = impostazioni();
            if (c.memorizzata)
                s.setValue(QStringLiteral("VersioneImpostazioni"), *c.memorizzata);
            else
                s.remove(QStringLiteral("VersioneImpostazioni"));
        }
        CaricaImpostazioni();
        gCostoColonna = 2.5f;
        SalvaImpostazioniCambiate();
        EXPECT_EQ(impostazioni().value(QStringLiteral("CostoColonna")).toInt(), 250);
        EXPECT_EQ(impostazioni().value(QStringLiteral("VersioneImpostazioni")).toString(), c.attesa);
    }
}

TEST_F(Impostazioni, EveryValueSurvivesExitAndStart)
{
    CaricaImpostazioni();
    // Change every value through the same table the store walks.
    const VociImpostazioni voci = tutteLeVoci();
    int passo = 0;
    for (const VoceImpostazione &v : voci) {
        ++passo;
        std::visit(
            [&](auto &l) {
                using T = std::decay_t<decltype(l)>;
                if constexpr (std::is_same_v<T, VoceImpostazione::Marca>)
                    return;
                else if constexpr (std::is_same_v<T, VoceImpostazione::Testo>)
                    *l.variabile += u'x';
                else if constexpr (std::is_same_v<T, VoceImpostazione::Flag>)
                    *l.variabile = !*l.variabile;
                else if constexpr (std::is_same_v<T, VoceImpostazione::Centesimi>)
                    *l.variabile += 0.25f;
                else
                    *l.variabile += passo;
            },
            v.legame);
    }
    std::vector<QString> attesi;
    const auto fotografa = [&] {
        std::vector<QString> valori;
        for (const VoceImpostazione &v : voci)
            std::visit(
                [&](auto &l) {
                    if constexpr (requires { l.variabile; })
                        valori.push_back(QVariant(*l.variabile).toString());
                },
                v.legame);
        return valori;
    };
    attesi = fotografa();
    SalvaImpostazioni();

    for (const VoceImpostazione &v : voci)
        std::visit(
            [](auto &l) {
                if constexpr (requires { l.variabile; })
                    *l.variabile = {};
            },
            v.legame);
    CaricaImpostazioni();
    const std::vector<QString> letti = fotografa();
    ASSERT_EQ(letti.size(), attesi.size());
    for (std::size_t i = 0; i < letti.size(); ++i)
        EXPECT_EQ(letti[i], attesi[i]) << voci[i].nome.toStdString();
}

TEST_F(Impostazioni, StoredFormsOfPricesAndFlags)
{
    QSettings s = impostazioni();
    s.setValue(QStringLiteral("CostoColonna"), 150);
    s.setValue(QStringLiteral("ArchivioCreato"), 1);
    s.sync();
    CaricaImpostazioni();
    EXPECT_FLOAT_EQ(gCostoColonna, 1.5f);
    EXPECT_TRUE(gArchivioCreato);

    gCostoColonna = 0.8f;
    SalvaImpostazioni();
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("CostoColonna")).toInt(), 80);
    EXPECT_EQ(s.value(QStringLiteral("ArchivioCreato")).toInt(), -1);
}

TEST_F(Impostazioni, MissingPrintersFallBackToTheDefaultPrinter)
{
    QSettings s = impostazioni();
    s.setValue(QStringLiteral("VP.Device3"), QStringLiteral("Stampante Sparita"));
    s.setValue(QStringLiteral("VP.Device4"), QStringLiteral("laser ufficiox"));
    s.setValue(QStringLiteral("VP.Device5"), QStringLiteral("Etichette"));
    s.setValue(QStringLiteral("VPSK.Device1"), QStringLiteral("Stampante Sparita"));
    s.sync();
    CaricaImpostazioni();
    EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Laser Ufficio"));
    EXPECT_EQ(gImpostazioniVP[4].Device, QStringLiteral("Laser Ufficio"));
    EXPECT_EQ(gImpostazioniVP[5].Device, QStringLiteral("Etichette"));
    EXPECT_EQ(gImpostazioniSK[1].Device, QStringLiteral("Etichette"));

    // With no way to list the printers every profile takes the default printer.
    impostaElencoStampanti(nullptr);
    CaricaImpostazioni();
    EXPECT_EQ(gImpostazioniVP[5].Device, QStringLiteral("Laser Ufficio"));
}

// A printing system that has not answered at start-up lists no printer: the stored ones are kept
// as they are, not taken for gone, and checked once it answers, against record 0's printer then.
TEST_F(Impostazioni, StoredPrintersWaitForThePrintingSystemsAnswer)
{
    QSettings s = impostazioni();
    s.setValue(QStringLiteral("VP.Device3"), QStringLiteral("Stampante Sparita"));
    s.setValue(QStringLiteral("VP.Device5"), QStringLiteral("Etichette"));
    s.setValue(QStringLiteral("VPSK.Device1"), QStringLiteral("Stampante Sparita"));
    s.sync();
    gImpostazioniVP[0].Device.clear();
    gImpostazioniSK[0].Device.clear();
    impostaElencoStampanti([]() -> std::optional<QStringList> { return std::nullopt; });
    CaricaImpostazioni();
    EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Stampante Sparita"));
    EXPECT_EQ(gImpostazioniVP[4].Device, QString()) << "no printer stored: record 0's, none yet";
    EXPECT_EQ(gImpostazioniVP[5].Device, QStringLiteral("Etichette"));
    EXPECT_EQ(gImpostazioniSK[1].Device, QStringLiteral("Stampante Sparita"));

    impostaElencoStampanti(&stampantiInstallate);
    gImpostazioniVP[0].Device = QStringLiteral("Laser Ufficio");
    gImpostazioniSK[0].Device = QStringLiteral("Etichette");
    ConvalidaStampantiImpostazioni();
    EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Laser Ufficio"));
    EXPECT_EQ(gImpostazioniVP[4].Device, QStringLiteral("Laser Ufficio"));
    EXPECT_EQ(gImpostazioniVP[5].Device, QStringLiteral("Etichette"));
    EXPECT_EQ(gImpostazioniSK[1].Device, QStringLiteral("Etichette"));
}

// A stored printer the printing system answered without gives way to the default one for the
// session only, as does a profile that names none: the exit writes back what was stored, unless the
// user chose another printer; the printer standing in, picked again, is no change. The same for a
// stand-in the slips window chose. Once the setting has held another printer, the user's, the
// stand-in is a printer like any other.
TEST_F(Impostazioni, APrinterReplacedForTheSessionIsWrittenBackAsStored)
{
    const QString sparita = QStringLiteral("Stampante Sparita");
    QSettings s = impostazioni();
    for (const char *voce : {"VP.Device2", "VP.Device3", "VP.Device4", "VPSK.Device1"})
        s.setValue(QLatin1String(voce), sparita);
    s.setValue(QStringLiteral("VP.Device5"), QString()); // no printer named: the default one
    s.sync();
    CaricaImpostazioni();
    ASSERT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Laser Ufficio"));
    ASSERT_EQ(gImpostazioniVP[5].Device, QStringLiteral("Laser Ufficio"));
    ASSERT_EQ(gImpostazioniSK[1].Device, QStringLiteral("Etichette"));
    EXPECT_EQ(StampanteMemorizzataProfilo(3, QStringLiteral("Laser Ufficio")), sparita);
    EXPECT_EQ(StampanteMemorizzataProfilo(3, QStringLiteral("Etichette")), QStringLiteral("Etichette"));
    EXPECT_EQ(StampanteMemorizzataSchedina(1, QStringLiteral("Etichette")), sparita);
    gImpostazioniVP[2].Device = QStringLiteral("Laser Ufficio"); // picked again: no change
    gImpostazioniVP[4].Device = QStringLiteral("Etichette");     // the user's own choice
    SalvaImpostazioni();
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("VP.Device2")).toString(), sparita);
    EXPECT_EQ(s.value(QStringLiteral("VP.Device3")).toString(), sparita);
    EXPECT_EQ(s.value(QStringLiteral("VP.Device4")).toString(), QStringLiteral("Etichette"));
    EXPECT_EQ(s.value(QStringLiteral("VP.Device5")).toString(), QString());
    EXPECT_EQ(s.value(QStringLiteral("VPSK.Device1")).toString(), sparita);

    // The slips window sends the slips to another printer in place of the stored one.
    gImpostazioniSK[1].Device = QStringLiteral("Etichettex");
    SostituisciStampanteSchedina(1, sparita, QStringLiteral("Etichettex"));
    SalvaImpostazioni();
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("VPSK.Device1")).toString(), sparita);
    gImpostazioniSK[1].Device = QStringLiteral("Laser Ufficiox");
    SalvaImpostazioni();
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("VPSK.Device1")).toString(), QStringLiteral("Laser Ufficiox"));
    // Once the user has chosen another printer, the one that stood in is a choice like any other.
    gImpostazioniSK[1].Device = QStringLiteral("Etichettex");
    SalvaImpostazioni();
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("VPSK.Device1")).toString(), QStringLiteral("Etichettex"));
}

// The program's PDF output is a slip printer on every machine: a choice of it survives the save
// at exit and the load of the next start, whatever printers there are, and a machine with no
// printer sends its slips there. A printer that is gone still gives way to the default one.
TEST_F(Impostazioni, ThePdfOutputIsASlipPrinterOnEveryMachine)
{
    const QString pdf = QStringLiteral("Stampa su file PDF");
    ASSERT_EQ(stampantePdf(), pdf);
    const QString nessunaScelta;
    const struct
    {
        const char *caso;
        ElencoStampanti installate;
        QString predefinita; // the system's default printer, as a new document reports it
        QString scelta;      // saved at the exit before; empty: a first start
        QString attesa;
    } casi[] = {
        {"PDF chosen, printers installed", &stampantiInstallate, "Etichette", pdf, pdf},
        {"PDF chosen, printers not listed", nullptr, "Etichette", pdf, pdf},
        {"PDF chosen, no printer", []() -> std::optional<QStringList> { return QStringList(); }, "", pdf,
         pdf},
        {"first start, no printer", []() -> std::optional<QStringList> { return QStringList(); }, "",
         nessunaScelta, pdf},
        {"first start, printers installed", &stampantiInstallate, "Etichette", nessunaScelta, "Etichette"},
        {"printer gone, no printer left", []() -> std::optional<QStringList> { return QStringList(); }, "",
         "Laser Ufficio", pdf},
        {"printer gone, a default printer", &stampantiInstallate, "Etichette", "Stampante Sparita",
         "Etichette"},
    };
    for (const auto &c : casi) {
        archivio("Corvalindo2").clear();
        impostaElencoStampanti(c.installate);
        gImpostazioniSK[0].Device = c.predefinita;
        if (!c.scelta.isEmpty()) {
            gImpostazioniSK[1].Device = c.scelta;
            SalvaImpostazioni();
        }
        gImpostazioniSK[1] = ImpostazioniVPSK();
        CaricaImpostazioni();
        EXPECT_EQ(gImpostazioniSK[1].Device, c.attesa) << c.caso;
    }
}

// The report profiles offer the same PDF output: chosen for a profile, it is that profile's
// printer at the next start too, whatever printers the machine has then.
TEST_F(Impostazioni, ThePdfOutputChosenForAReportProfileSurvivesARestart)
{
    const QString pdf = QStringLiteral("Stampa su file PDF");
    const struct
    {
        const char *caso;
        ElencoStampanti installate;
        QString predefinita;
    } casi[] = {
        {"printers installed", &stampantiInstallate, "Laser Ufficio"},
        {"printers not listed", nullptr, "Laser Ufficio"},
        {"no printer", []() -> std::optional<QStringList> { return QStringList(); }, ""},
    };
    for (const auto &c : casi) {
        archivio("Corvalindo2").clear();
        impostaElencoStampanti(c.installate);
        gImpostazioniVP[0].Device = c.predefinita;
        for (int n = 1; n <= 5; ++n)
            gImpostazioniVP[size_t(n)].Device = n <= 3 ? pdf : QStringLiteral("Etichette");
        SalvaImpostazioni();
        for (int n = 1; n <= 5; ++n)
            gImpostazioniVP[size_t(n)] = ImpostazioniVP();
        CaricaImpostazioni();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(gImpostazioniVP[size_t(n)].Device, pdf) << c.caso << ", profile " << n;
        const QString quarto =
            c.installate && !c.installate()->isEmpty() ? QStringLiteral("Etichette") : QString(c.predefinita);
        EXPECT_EQ(gImpostazioniVP[4].Device, quarto) << c.caso << ": another printer is still checked";
    }
}

TEST_F(Impostazioni, DamagedValuesTakeTheirDefaults)
{
    const QString file = impostazioni().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\n"
            "UpdateFlag=abc\n"
            "ValutaDecimali=\n"
            "StatusForm=99999999999\n"
            "Valuta=@Invalid()\n"
            "ValutaAbbreviata=a, b\n"
            "CostoColonna=1,5\n"
            "DatiPersonali3=\n"
            "Recent0=/dati/Prova.Cvs\n"
            "VP.FontSize1=dieci\n"
            "VPSK.Predefinito1=x\n");
    f.close();
    CaricaImpostazioni();
    EXPECT_EQ(gUpdateFlag, 1);
    EXPECT_EQ(gValutaDecimali, 2);
    EXPECT_EQ(gStatusForm, 2);
    EXPECT_EQ(gValuta, QStringLiteral("Euro"));
    EXPECT_EQ(gValutaAbbreviata, QStringLiteral("€"));
    EXPECT_FLOAT_EQ(gCostoColonna, 1.0f);
    EXPECT_EQ(gDatiPersonali[3], QString());
    EXPECT_EQ(gRecenti[0], QStringLiteral("/dati/Prova.Cvs"));
    EXPECT_EQ(gImpostazioniVP[1].FontSize, 10);
    EXPECT_TRUE(gImpostazioniSK[1].Predefinito);

    // A text stored empty is a value, not a missing one.
    QSettings s = impostazioni();
    s.setValue(QStringLiteral("DatiPersonali1"), QString());
    s.sync();
    CaricaImpostazioni();
    EXPECT_EQ(gDatiPersonali[1], QString());
}

// The paper of a profile is a QPageSize id, and QPageSize's 0 is Letter: a stored paper that
// cannot be read, or none at all, takes record 0's, A4 while nobody has set it (QPageSize's 7);
// a Letter the user chose is stored as 0 and stays Letter.
TEST_F(Impostazioni, AnUnreadablePaperTakesA4AndAStoredLetterStaysLetter)
{
    constexpr int32_t a4 = 7, a5 = 8, lettera = 0;
    const QString file = impostazioni().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\n"
            "VP.PaperSize1=A4\n"
            "VP.PaperSize2=\n"
            "VP.PaperSize3=0\n"
            "VP.PaperSize4=8\n");
    f.close();
    CaricaImpostazioni();
    const int32_t attese[] = {a4, a4, lettera, a5, a4};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(gImpostazioniVP[size_t(n)].PaperSize, attese[n - 1]) << "profile " << n;

    SalvaImpostazioni();
    for (int n = 1; n <= 5; ++n)
        gImpostazioniVP[size_t(n)] = ImpostazioniVP();
    CaricaImpostazioni();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(gImpostazioniVP[size_t(n)].PaperSize, attese[n - 1])
            << "profile " << n << " after a restart";
}

TEST_F(Impostazioni, PasswordLivesOnlyInTheKeyring)
{
    gUsername = QStringLiteral("utente@example.org");
    gPassword = QStringLiteral("segreta");
    SalvaImpostazioni(); // no keyring: the password is not kept anywhere
    QSettings comune = archivio("Comune");
    EXPECT_EQ(comune.value(QStringLiteral("Username")).toString(), QStringLiteral("utente@example.org"));
    EXPECT_FALSE(comune.contains(QStringLiteral("Password")));
    QFile ini(comune.fileName());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("segreta"));
    CaricaImpostazioni();
    EXPECT_EQ(gUsername, QStringLiteral("utente@example.org"));
    EXPECT_TRUE(gPassword.isEmpty());

    PortachiaviFinto portachiavi;
    Portachiavi::set(&portachiavi);
    gPassword = QStringLiteral("segreta");
    SalvaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_FALSE(comune.contains(QStringLiteral("Password")));
    gPassword.clear();
    CaricaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(gPassword, QStringLiteral("segreta"));
}

TEST_F(Impostazioni, AKeyringSilentAtStartKeepsItsSecretAtExit)
{
    archivio("Comune").setValue(QStringLiteral("Username"), QStringLiteral("utente@example.org"));
    PortachiaviFinto portachiavi;
    Portachiavi::set(&portachiavi);
    portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")] = QStringLiteral("segreta");
    portachiavi.risponde = false; // locked, or the user dismissed its question
    CaricaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_TRUE(gPassword.isEmpty());
    SalvaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")], QStringLiteral("segreta"));

    portachiavi.risponde = true;
    CaricaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    gPassword = QStringLiteral("nuova");
    SalvaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")], QStringLiteral("nuova"));
}

// The start reads the password only for an update account: with none, a locked keyring (which would
// ask to be unlocked before the main window) is asked nothing, nor is it at the end.
TEST_F(Impostazioni, TheKeyringIsAskedForThePasswordOnlyWithAnUpdateAccount)
{
    PortachiaviFinto portachiavi;
    portachiavi.risponde = false;
    Portachiavi::set(&portachiavi);
    CaricaImpostazioni();
    SalvaImpostazioni();
    EXPECT_EQ(portachiavi.letture + portachiavi.scritture, 0) << "asked with no account";

    portachiavi.risponde = true;
    portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")] = QStringLiteral("segreta");
    archivio("Comune").setValue(QStringLiteral("Username"), QStringLiteral("utente@example.org"));
    CaricaImpostazioni();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(portachiavi.letture, 1);
    EXPECT_EQ(gPassword, QStringLiteral("segreta"));
}

// A keyring that refused the password (or whose question the user cancelled) is asked no more in the
// run: not as the next OK writes the settings, nor at the end, which waits for nothing; a password
// confirmed later is told as not kept for the same reason, with no question to the keyring.
TEST_F(Impostazioni, AKeyringsRefusalIsRememberedForTheRun)
{
    PrompterScriptatoInstallato domande;
    PortachiaviFinto portachiavi;
    portachiavi.rifiuto =
        QStringLiteral("la richiesta del portachiavi del desktop è stata annullata dall'utente.");
    Portachiavi::set(&portachiavi);
    CaricaImpostazioni();
    const ScritturaImpostazioni scrittura;

    ConfermaPasswordAccount(QStringLiteral("segreta"), QString());
    ASSERT_TRUE(portachiavi.attendiRisposte());
    ASSERT_EQ(domande.prompter.testiMessaggi().size(), 1);
    EXPECT_TRUE(domande.prompter.testiMessaggi().constFirst().contains(*portachiavi.rifiuto));
    gCostoColonna = 2.5f; // another OK
    dueGiriDelCiclo();
    SalvaImpostazioni(); // the end
    EXPECT_EQ(portachiavi.scritture, 1) << "the keyring asked again";
    EXPECT_EQ(impostazioni().value(QStringLiteral("CostoColonna")).toInt(), 250);

    ConfermaPasswordAccount(QStringLiteral("altra"), QString());
    EXPECT_EQ(portachiavi.scritture, 1) << "the keyring asked again";
    ASSERT_EQ(domande.prompter.testiMessaggi().size(), 2);
    EXPECT_TRUE(domande.prompter.testiMessaggi().constLast().contains(*portachiavi.rifiuto));
    EXPECT_EQ(gPassword, QStringLiteral("altra")) << "in use for the run";

    // The next run asks it again.
    portachiavi.rifiuto.reset();
    CaricaImpostazioni();
    gPassword = QStringLiteral("segreta");
    SalvaImpostazioni();
    EXPECT_EQ(portachiavi.scritture, 2);
}

// Two runs of the user's on one store, each changing values of its own: the one that ends last keeps
// what the other changed, and the files both opened are in the recent files, the last run's on top.
// A run writes at a request to end and again as its main window closes: the second write puts what
// changed since, and nothing back over what another run wrote in between.
TEST_F(Impostazioni, TwoRunsOnOneStoreKeepEachOthersChanges)
{
    QSettings s = impostazioni();
    s.setValue(QStringLiteral("Valuta"), QStringLiteral("Euro"));
    s.setValue(QStringLiteral("Recent0"), QStringLiteral("/s/vecchio.Cvs"));
    s.sync();
    // A whole run of the program, from its start to its end, while this one runs.
    const auto altraEsecuzione = [](const std::function<void()> &cambia) {
        return inProcessoFiglio([&] {
                   CaricaImpostazioni();
                   cambia();
                   SalvaImpostazioni();
                   return QByteArray("finita");
               })
            .dati;
    };

    CaricaImpostazioni();
    ASSERT_EQ(altraEsecuzione([] {
                  gValuta = QStringLiteral("Lire");
                  AggiungiFileRecente(QStringLiteral("/s/B.Cvs"));
              }),
              "finita");
    gCostoColonna = 2.5f;
    AggiungiFileRecente(QStringLiteral("/s/A.Cvs"));
    SalvaImpostazioni(); // a request to end, before its question
    ASSERT_EQ(altraEsecuzione([] {
                  gDatiPersonali[3] = QStringLiteral("Tel. 051");
                  AggiungiFileRecente(QStringLiteral("/s/C.Cvs"));
              }),
              "finita");
    gStatusForm = 0;
    SalvaImpostazioni(); // the main window's close

    QSettings letto = impostazioni();
    EXPECT_EQ(letto.value(QStringLiteral("Valuta")).toString(), QStringLiteral("Lire"));
    EXPECT_EQ(letto.value(QStringLiteral("CostoColonna")).toInt(), 250);
    EXPECT_EQ(letto.value(QStringLiteral("DatiPersonali3")).toString(), QStringLiteral("Tel. 051"));
    EXPECT_EQ(letto.value(QStringLiteral("StatusForm")).toInt(), 0);
    QStringList recenti;
    for (int i = 0; i < 5; ++i)
        recenti << letto.value(QStringLiteral("Recent%1").arg(i)).toString();
    EXPECT_EQ(recenti, (QStringList{"/s/C.Cvs", "/s/A.Cvs", "/s/B.Cvs", "/s/vecchio.Cvs", ""}));
    EXPECT_EQ(gRecenti[0], QStringLiteral("/s/C.Cvs")) << "the run's menu shows the list as stored";
}

// What the run changes goes to the store as the event loop comes to wait, not at the end: a changed
// setting, a file opened, a password typed, which goes to the keyring once. A turn with nothing changed
// writes nothing, and a write puts only what the run changed, so that a value another run wrote meanwhile
// stays.
TEST_F(Impostazioni, ChangesAreWrittenAsTheEventLoopTurnsAndOnlyThem)
{
    QSettings s = impostazioni();
    s.setValue(QStringLiteral("Valuta"), QStringLiteral("Euro"));
    s.sync();
    PortachiaviFinto portachiavi;
    Portachiavi::set(&portachiavi);
    CaricaImpostazioni();
    const ScritturaImpostazioni scrittura;
    // Another run of the user's, since this one's start.
    s.setValue(QStringLiteral("DatiPersonali3"), QStringLiteral("Tel. 051"));
    s.sync();

    dueGiriDelCiclo();
    s.sync();
    EXPECT_EQ(s.allKeys().size(), 2) << "written with nothing changed";

    gValuta = QStringLiteral("Lire");
    AggiungiFileRecente(QStringLiteral("/s/A.Cvs"));
    gPassword = QStringLiteral("segreta");
    dueGiriDelCiclo();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("Valuta")).toString(), QStringLiteral("Lire"));
    EXPECT_EQ(s.value(QStringLiteral("Recent0")).toString(), QStringLiteral("/s/A.Cvs"));
    EXPECT_EQ(s.value(QStringLiteral("DatiPersonali3")).toString(), QStringLiteral("Tel. 051"));
    EXPECT_EQ(portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")], QStringLiteral("segreta"));
    EXPECT_EQ(portachiavi.scritture, 1);

    // Another run changes a value this one wrote: it stays, this run having changed it no more since.
    s.setValue(QStringLiteral("Valuta"), QStringLiteral("Franchi"));
    s.sync();
    gCostoColonna = 2.5f;
    dueGiriDelCiclo();
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("CostoColonna")).toInt(), 250);
    EXPECT_EQ(s.value(QStringLiteral("Valuta")).toString(), QStringLiteral("Franchi"));
}

// A password the user confirms goes to the keyring then, which may take its time to answer (it asks
// the user something of its own): the loop's turns, which write what changed, do not hand it over a
// second time meanwhile (a keyring that asks to be unlocked would ask twice), and the passwords
// confirmed meanwhile wait their turn, the latest alone going to the keyring once it has answered.
TEST_F(Impostazioni, AConfirmedPasswordGoesToTheKeyringOnceAndTheLatestWaitsItsTurn)
{
    PortachiaviFinto portachiavi;
    portachiavi.trattenuto = true;
    Portachiavi::set(&portachiavi);
    CaricaImpostazioni();
    const ScritturaImpostazioni scrittura;

    ConfermaPasswordAccount(QStringLiteral("segreta"), QString());
    dueGiriDelCiclo();
    ConfermaPasswordAccount(QStringLiteral("altra"), QStringLiteral("segreta"));
    ConfermaPasswordAccount(QStringLiteral("ultima"), QStringLiteral("altra"));
    dueGiriDelCiclo();
    EXPECT_EQ(portachiavi.scritture, 1);
    EXPECT_EQ(gPassword, QStringLiteral("ultima"));

    portachiavi.rilascia();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")], QStringLiteral("ultima"));
    EXPECT_EQ(portachiavi.scritture, 2);
}

// The start asks the keyring for the password and goes on: the password is used once the keyring
// gives it. One the user confirms before it comes stays in use, and goes to the keyring after the
// start's question has its answer; a window that showed none before it came, confirmed as it was,
// leaves the keyring's in use.
TEST_F(Impostazioni, TheStartsReadIsTakenAsItComesUnlessTheUserConfirmedAnotherMeanwhile)
{
    archivio("Comune").setValue(QStringLiteral("Username"), QStringLiteral("utente@example.org"));
    PortachiaviFinto portachiavi;
    portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")] = QStringLiteral("segreta");
    portachiavi.trattenuto = true;
    Portachiavi::set(&portachiavi);

    CaricaImpostazioni();
    EXPECT_TRUE(gPassword.isEmpty());
    portachiavi.rilascia();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(gPassword, QStringLiteral("segreta"));
    ConfermaPasswordAccount(QString(), QString());
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(gPassword, QStringLiteral("segreta"));
    EXPECT_EQ(portachiavi.scritture, 0);

    portachiavi.trattenuto = true;
    CaricaImpostazioni();
    ConfermaPasswordAccount(QStringLiteral("nuova"), QString());
    EXPECT_EQ(portachiavi.scritture, 0) << "a second question while the first waits";
    portachiavi.rilascia();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(gPassword, QStringLiteral("nuova"));
    EXPECT_EQ(portachiavi.segreti[QStringLiteral("Ombracolino Comune/Password")], QStringLiteral("nuova"));
}

// A store that refuses the write, found only as the loop turns (its folder cannot be made: a file stands
// in the way), is told once in the run, in a box once the program is back to the user: later changes
// tell nothing more.
TEST_F(Impostazioni, AStoreThatRefusesTheWriteAsTheLoopTurnsIsToldOnce)
{
    QTemporaryDir radice;
    QFile ostacolo(radice.filePath(QStringLiteral("unfile")));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    const QString prima = QFileInfo(QFileInfo(impostazioni().fileName()).path()).path();
    const auto cartellaImpostazioni = [](const QString &cartella) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cartella);
    };
    cartellaImpostazioni(ostacolo.fileName());
    PrompterScriptatoInstallato domande;
    CaricaImpostazioni();
    const ScritturaImpostazioni scrittura;

    gValuta = QStringLiteral("Lire");
    dueGiriDelCiclo();
    gValuta = QStringLiteral("Franchi");
    dueGiriDelCiclo();
    cartellaImpostazioni(prima);

    ASSERT_EQ(domande.prompter.testiMessaggi().size(), 1);
    EXPECT_TRUE(domande.prompter.testiMessaggi()[0].startsWith(
        QStringLiteral("Impossibile creare la cartella delle impostazioni:\r\n<")))
        << domande.prompter.testiMessaggi()[0].toStdString();
    EXPECT_EQ(domande.prompter.domande()[0].titolo, QStringLiteral("Attenzione!"));
}

TEST(FileRecenti, NewestFirstWithoutRepeatsUpToTen)
{
    for (int i = 0; i < 10; ++i)
        gRecenti[std::size_t(i)] = QStringLiteral("/s/%1.Cvs").arg(i);
    const std::array<QString, 10> prima = gRecenti;

    AggiungiFileRecente(QStringLiteral("/S/4.CVS"));
    EXPECT_EQ(gRecenti[0], QStringLiteral("/S/4.CVS"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(gRecenti[std::size_t(i)], prima[std::size_t(i - 1)]);
    for (int i = 5; i <= 9; ++i)
        EXPECT_EQ(gRecenti[std::size_t(i)], prima[std::size_t(i)]);

    AggiungiFileRecente(QStringLiteral("/s/nuovo.Cvs"));
    EXPECT_EQ(gRecenti[0], QStringLiteral("/s/nuovo.Cvs"));
    EXPECT_EQ(gRecenti[1], QStringLiteral("/S/4.CVS"));
    EXPECT_EQ(gRecenti[9], prima[8]);
    EXPECT_EQ(std::count(gRecenti.begin(), gRecenti.end(), prima[9]), 0);
}

TEST_F(Impostazioni, ShopToolNamesCountFromTheStoredCounters)
{
    EXPECT_EQ(NuovoNomeBanco(), QStringLiteral("Ban1"));
    EXPECT_EQ(NuovoNomeBanco(), QStringLiteral("Ban2"));
    EXPECT_EQ(NuovoNomeRidotto(), QStringLiteral("Rid1"));
    EXPECT_EQ(NuovoNomeRAuto(), QStringLiteral("RAu1"));
    EXPECT_EQ(NuovoNomeCruciverba(), QStringLiteral("Cru1"));
    EXPECT_EQ(impostazioni().value(QStringLiteral("NumeroBanco")).toInt(), 2);

    EXPECT_TRUE(mkzRegistroScriviNumero(gChiaveRegistro, QStringLiteral("NumeroBanco"), 0));
    EXPECT_EQ(NuovoNomeBanco(), QStringLiteral("Ban1"));
    mkzRegistroScriviStringa(gChiaveRegistro, QStringLiteral("NumeroRidotto"), QStringLiteral("rotto"));
    EXPECT_EQ(NuovoNomeRidotto(), QStringLiteral("Rid1"));
}

TEST(Registro, KeyPathsNameTheStoreAndBadPathsGiveDefaults)
{
    const QString sotto = QStringLiteral("Software\\Ombracolino\\Corvalindo2\\Prove/Sotto");
    EXPECT_TRUE(mkzRegistroScriviStringa(sotto, QStringLiteral("Nome"), QStringLiteral("Però")));
    EXPECT_TRUE(mkzRegistroScriviNumero(sotto, QStringLiteral("Numero"), -7));
    EXPECT_TRUE(mkzRegistroScriviStringa(sotto, QString(), QStringLiteral("predefinito")));
    QString testo;
    int32_t numero = 0;
    EXPECT_TRUE(mkzRegistroLeggiStringa(sotto, QStringLiteral("Nome"), testo, QString()));
    EXPECT_EQ(testo, QStringLiteral("Però"));
    EXPECT_TRUE(mkzRegistroLeggiNumero(sotto, QStringLiteral("Numero"), numero, 0));
    EXPECT_EQ(numero, -7);
    EXPECT_TRUE(mkzRegistroLeggiStringa(sotto, QString(), testo, QString()));
    EXPECT_EQ(testo, QStringLiteral("predefinito"));
    EXPECT_EQ(archivio("Corvalindo2").value(QStringLiteral("Prove/Sotto/Numero")).toInt(), -7);

    // The number of a text value, and any value of a key of another form, is missing.
    EXPECT_FALSE(mkzRegistroLeggiNumero(sotto, QStringLiteral("Nome"), numero, 42));
    EXPECT_EQ(numero, 42);
    for (const char *chiave :
         {"", "Ombracolino", "Software\\Ombracolino", "Hardware\\Ombracolino\\Corvalindo2"}) {
        EXPECT_FALSE(mkzRegistroScriviNumero(QString::fromLatin1(chiave), QStringLiteral("N"), 1)) << chiave;
        EXPECT_FALSE(mkzRegistroLeggiStringa(QString::fromLatin1(chiave), QStringLiteral("N"), testo,
                                             QStringLiteral("def")))
            << chiave;
        EXPECT_EQ(testo, QStringLiteral("def"));
    }
}
