#include "AzioniUtente.h"
#include "FinestreMisurate.h"
#include "PassiPercorso.h"
#include "Sentinella.h"

#include "app/AvvioProgramma.h"
#include "archive/RecordEstrazione.h"
#include "checking/forms/FinestraStrumento.h"
#include "checking/forms/GrigliaFisse.h"
#include "core/Colonna.h"
#include "core/Prompter.h"
#include "core/forms/PrompterQt.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsSistema.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

namespace {

// The room a window has on a screen of 800 x 600 with a desktop panel of 32 pixels: the common
// desktops' frame takes 10 pixels across and 40 down, title bar included.
constexpr QSize Spazio(790, 528);

// Answers the questions that come before the windows: the column file the test made wherever a
// column file is to be opened, a new column file in the test's folder wherever one is to be
// written, a PDF file there for the slips, the program's own file dialog for any other file (it
// is measured and cancelled like any window), and the answer that changes nothing to every
// message and question, so that the developed system stays as it is throughout. The start-up's
// warning of a screen below 800 x 600 is answered by going on: the test's screen is the area a
// panel leaves on one of 800 x 600.
class PrompterFinestre : public Prompter
{
public:
    explicit PrompterFinestre(const QString &cartella) : m_cartella(cartella) {}

    // The first column file written.
    QString colonne() const { return m_cartella.filePath(QStringLiteral("Colonne1.Cvc")); }
    // The column file opened in its place, until it is given back.
    void apriInvece(const QString &colonne) { m_invece = colonne; }

    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona, const QString &, int) override
    {
        if (testo.contains(QLatin1String("risoluzione attuale dello schermo")))
            return Si;
        switch (pulsanti) {
        case SoloOk: return Ok;
        case InterrompiRiprovaIgnora: return Interrompi;
        case SiNo: return No;
        default: return Annulla;
        }
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString apriFile(const QString &titolo, const QString &iniziale, const QString &filtro) override
    {
        // The filter from disk would replace the developed system's conditions.
        if (!fileColonne(filtro) || titolo == QLatin1String("Filtro da disco"))
            return m_dialoghi.apriFile(titolo, iniziale, filtro);
        return m_invece.isEmpty() ? colonne() : m_invece;
    }
    QString salvaFile(const QString &titolo, const QString &iniziale, const QString &filtro) override
    {
        if (filtro.startsWith(QLatin1String("File PDF")))
            return m_cartella.filePath(QStringLiteral("Schedine%1.pdf").arg(++m_scritti));
        if (!fileColonne(filtro))
            return m_dialoghi.salvaFile(titolo, iniziale, filtro);
        return m_cartella.filePath(QStringLiteral("Colonne%1.Cvc").arg(++m_scritti));
    }
    QStringList apriFileMultipli(const QString &titolo, const QString &iniziale,
                                 const QString &filtro) override
    {
        return fileColonne(filtro) ? QStringList{colonne()}
                                   : m_dialoghi.apriFileMultipli(titolo, iniziale, filtro);
    }

private:
    // The column files of the program, and those that become matrices.
    static bool fileColonne(const QString &filtro)
    {
        return filtro.startsWith(QLatin1String("File colonne Corvalindo")) ||
               filtro.startsWith(QLatin1String("Colonne Ombracolino Corvalindo"));
    }

    // The program's own file dialogs, for every other file: cancelled once measured.
    PrompterQt m_dialoghi;
    QDir m_cartella;
    QString m_invece;
    int m_scritti = 0;
};

// Thirty draws of 2020 in the archive the program finds at its start.
void scriviArchivio(const QDir &cartella)
{
    ASSERT_TRUE(cartella.mkpath(QStringLiteral(".")));
    QFile f(cartella.filePath(QStringLiteral("Estrazioni.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int k = 1; k <= 30; ++k) {
        RecordEstrazione r;
        r.Numero = k;
        r.Giorno = uint8_t(1 + k % 28);
        r.Mese = uint8_t(1 + k % 12);
        r.Anno = 2020;
        for (int i = 1; i <= 10; ++i)
            r.Numeri[std::size_t(i)] = uint8_t(1 + (i * 2 + k) % 20);
        r.Numeri[RecordEstrazione::Numerone] = uint8_t(1 + k % 20);
        f.write(r.codifica());
    }
}

// A column file long enough that its slips take a while to print: the 3,003 columns of a system of
// fifteen numbers, every ten of 1..15.
void scriviColonneLunghe(const QString &percorso)
{
    ScrittoreFileColonne scrittore(percorso);
    ASSERT_TRUE(scrittore.apri());
    // Each set of ten numbers as bits 0..14, in increasing order.
    for (uint32_t insieme = (1u << 10) - 1; insieme < (1u << 15);) {
        Colonna colonna = 0;
        for (int n = 1; n <= 15; ++n)
            if (insieme & (1u << (n - 1)))
                colonna |= bitNumero(n);
        scrittore.aggiungi(colonna);
        const uint32_t basso = insieme & (~insieme + 1);
        const uint32_t alto = insieme + basso;
        insieme = alto | (((insieme ^ alto) >> 2) / basso);
    }
    ASSERT_EQ(scrittore.colonne(), 3003);
    ASSERT_TRUE(scrittore.chiudi(1, 0, 0));
}

// Every button and toolbar command of a window that keeps the user in it, each once: not those
// that close it, leave it for another system, save or delete; what each opens is measured and
// closed in turn. The window's own changes go when it is closed without its OK.
void ogniPulsante(QWidget &finestra)
{
    static const QStringList lasciano{"OK", "Annulla", "Chiudi", "Esci", "Salva", "Elimina", "Nuovo", "Apri"};
    const auto resta = [](const QString &testo) {
        const QString letto = QString(testo).remove(QLatin1Char('&'));
        return std::none_of(lasciano.cbegin(), lasciano.cend(),
                            [&](const QString &l) { return letto.startsWith(l); });
    };
    const QPointer<QWidget> viva(&finestra);
    QList<QPointer<QPushButton>> pulsanti;
    for (QPushButton *p : finestra.findChildren<QPushButton *>())
        pulsanti << p;
    for (const QPointer<QPushButton> &p : std::as_const(pulsanti))
        if (viva && p && p->isVisible() && p->isEnabled() && resta(p->text()))
            clic(p);
    for (QToolBar *barra : finestra.findChildren<QToolBar *>())
        for (QAction *a : barra->actions())
            if (viva && !a->isSeparator() && a->isVisible() && a->isEnabled() && resta(a->text()))
                clicAzione(finestra, a);
}

// A shop tool's catalogue row, found by the start of its description, set to one system in one
// share, as a double click and its dialog do.
void unSistema(QWidget &strumento, const QString &descrizione)
{
    auto *catalogo = strumento.findChild<QTableWidget *>(QStringLiteral("Matrici"));
    ASSERT_NE(catalogo, nullptr);
    for (int r = 0; r < catalogo->rowCount(); ++r)
        if (catalogo->item(r, 0) && catalogo->item(r, 0)->text().startsWith(descrizione)) {
            doppioClicVoce(catalogo, catalogo->model()->index(r, 0));
            return;
        }
    ADD_FAILURE() << "no catalogue row " << qPrintable(descrizione);
}

// The program on a screen of 800 x 600 with a panel, from its own start-up on an empty data folder with an
// archive of draws and the shipped matrices, with a developed system of twelve numbers and a long
// name.
class OgniFinestra : public testing::Test
{
protected:
    void SetUp() override
    {
        // The offscreen platform has no panels: its screen is the area a panel of 32 pixels leaves.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(area.size(), QSize(800, 568))
            << "the test runs on a screen of 800 x 568 (QT_QPA_PLATFORM=offscreen:configfile=...)";
        ASSERT_TRUE(m_radice.isValid());
        const QDir radice(m_radice.path());
        qputenv("CORVALINDO_HOME", radice.filePath(QStringLiteral("dati")).toUtf8());
        const QString impostazioni = radice.filePath(QStringLiteral("impostazioni"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni);
        // A first start would look for updates on the web.
        QSettings(QStringLiteral("Ombracolino"), QStringLiteral("Corvalindo2"))
            .setValue(QStringLiteral("UpdateFlag"), 0);
        scriviArchivio(QDir(radice.filePath(QStringLiteral("dati/Archivio"))));
        Prompter::set(&m_prompter);
    }
    void TearDown() override
    {
        m_finestra.reset();
        Prompter::set(nullptr);
    }

    frmMain &avvia()
    {
        m_finestra = avviaProgramma({QCoreApplication::applicationFilePath()});
        attendiSplash();
        return *m_finestra;
    }

    // Runs a command of the menus as its item does, when the item is enabled: it returns once
    // the windows it opened have closed. True when it ran.
    bool esegui(const QString &id)
    {
        Sentinella::annotaPasso(id.toStdString());
        return m_finestra->registro().esegui(id);
    }

    QTemporaryDir m_radice;
    PrompterFinestre m_prompter{m_radice.path()};
    std::unique_ptr<frmMain> m_finestra;
};

} // namespace

// Every window of the program fits a screen of 800 x 600 with a panel, with its frame: every command of the
// menus, the shop tools each driven as far as its "Menu Stampa" and every window that opens from
// there, the options dialog, the previews of the reports, the windows behind other windows'
// buttons, the progress of the work, the slips' progress among it. The windows that need the
// download service, which only the web gives, are left to their own tests.
TEST_F(OgniFinestra, EveryWindowFitsAScreenOf800By600WithAPanelAndItsFrame)
{
    const Sentinella sentinella(std::chrono::minutes(2));
    FinestreMisurate finestre;
    for (const char *daSola : {"frmMain", "frmSplash", "frmElaborazione", "frmArchivioCrea", "AnalisiInCorso",
                               "frmMatriciAllinea", "QProgressDialog"})
        finestre.lascia(daSola);
    for (const char *menuStampa :
         {"frmRidottiStampa", "frmCruciverbaStampa", "frmBancoStampa", "frmRAutoStampa"})
        finestre.azione(menuStampa, ogniPulsante);
    // The windows whose buttons open others: the draw editor, the chart and the sorting of the
    // archive's views, the column search and the range dialogs of the filter boards, the
    // generator of the forecast, the analyses' settings, the guaranteed wins.
    finestre.azione("frmArchivioGestione", [](QWidget &gestione) {
        // The archive is read once the window is on the screen: a user acts on the draw it shows.
        const auto *data = gestione.findChild<QLabel *>(QStringLiteral("lblData"));
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([data] { return !data->text().isEmpty(); }));
        ogniPulsante(gestione);
    });
    for (const char *conPulsanti :
         {"frmArchivioVideo", "frmColonneFiltro", "frmPronostico", "frmVerificaVincite"})
        finestre.azione(conPulsanti, ogniPulsante);
    // An analysis takes the numbers of its grid: all twenty, as the grid's own button puts them.
    finestre.azione("ImpostazioneAnalisi", [](QWidget &impostazione) {
        clic(impostazione.findChild<QToolButton *>(QStringLiteral("cmdSelezionaTutti")));
        ogniPulsante(impostazione);
    });
    finestre.azione("frmMatriciElimina", [](QWidget &elimina) { premi(elimina, QStringLiteral("Filtro")); });
    finestre.azione("frmSommaSelezione", [](QWidget &selezione) {
        // The sum takes two files at least: the column file twice.
        premi(selezione, QStringLiteral("Aggiungi file"));
        premi(selezione, QStringLiteral("Aggiungi file"));
        premi(selezione, QStringLiteral("Somma file..."));
    });
    // A column tool's window is measured with its final counts and closing text: it is closed once
    // the tool has ended.
    finestre.azione("FinestraStrumento", [](QWidget &finestra) {
        const auto *strumento = qobject_cast<FinestraStrumento *>(&finestra);
        ASSERT_NE(strumento, nullptr);
        const QPointer<QWidget> viva(&finestra);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !viva || !viva->isVisible() || strumento->concluso(); }));
    });
    finestre.azione("frmAggiungiFisse", [](QWidget &fisse) {
        digita(fisse.findChild<GrigliaFisse *>(), QStringLiteral("1920"));
        premi(fisse, QStringLiteral("Avanti >>"));
    });
    // The slips of the main window's commands are printed to the PDF output.
    finestre.azione("frmStampaSchedine", [](QWidget &dialogo) {
        if (!dialogo.parentWidget()->inherits("frmMain"))
            return;
        tasto(dialogo.findChild<QComboBox *>(QStringLiteral("cboSKStampante")), Qt::Key_End);
        premi(dialogo, QStringLiteral("Stampa"));
    });
    finestre.azione("frmAccorpamentoLivello", [](QWidget &livello) { premi(livello, QStringLiteral("OK")); });
    // The column file becomes a matrix of the user's with two conditioned numbers, which the
    // reduced systems offer; the matrices are aligned once the window closes.
    finestre.azione("frmMatriciInserimento", [](QWidget &inserimento) {
        premi(inserimento, QStringLiteral("Sfoglia"));
        const std::pair<const char *, QString> campi[] = {
            {"txtGaranzia", QStringLiteral("9")},
            {"txtEsatti", QStringLiteral("10")},
            {"txtCondizionati", QStringLiteral("2")},
            {"txtCondizione", QStringLiteral("2")},
        };
        for (const auto &[campo, valore] : campi)
            scrivi(inserimento.findChild<QLineEdit *>(QString::fromLatin1(campo)), valore);
        premi(inserimento, QStringLiteral("Aggiungi"));
    });
    finestre.azione("frmRidotti", [](QWidget &strumento) {
        auto *griglia = strumento.findChild<QWidget *>(QStringLiteral("Griglia"));
        for (int n = 1; n <= 12; ++n)
            digita(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        // The double play widens the window's texts; the matrices are listed for the single one.
        clic(strumento.findChild<QRadioButton *>(QStringLiteral("optTipoGiocata1")));
        clic(strumento.findChild<QRadioButton *>(QStringLiteral("optTipoGiocata0")));
        auto *matrici = strumento.findChild<QTableWidget *>(QStringLiteral("grdMatrici"));
        ASSERT_NE(matrici, nullptr);
        // The user's matrix, the one with conditioned numbers ("C"), asks which they are.
        const QList<QTableWidgetItem *> condizionata =
            matrici->findItems(QStringLiteral("2"), Qt::MatchExactly);
        ASSERT_EQ(condizionata.size(), 1);
        scegliIndice(matrici, matrici->indexFromItem(condizionata.front()));
        premi(strumento, QStringLiteral("Esegui Ridotto"));
    });
    finestre.azione("frmRidottiCondizione", [](QWidget &condizione) {
        digita(condizione.findChild<GrigliaPronostico *>(), QStringLiteral("0102"));
        premi(condizione, QStringLiteral("OK"));
    });
    finestre.azione("frmCruciverba", [](QWidget &strumento) {
        tasto(strumento.findChild<QComboBox *>(QStringLiteral("cboTipo")), Qt::Key_C);
        premi(strumento, QStringLiteral("Completa"));
        premi(strumento, QStringLiteral("Sviluppa"));
    });
    finestre.azione("frmCruciverbaInserisci", [](QWidget &tipo) { premi(tipo, QStringLiteral("OK")); });
    const std::pair<const char *, QString> cataloghi[] = {
        {"frmBanco", QStringLiteral("Sistema TIPO : 12")},
        {"frmRAuto", QStringLiteral("12 Numeri in Decine garanzia 1 Nove con 10 esatti Ridotto ")},
    };
    for (const auto &[strumento, riga] : cataloghi)
        finestre.azione(strumento, [riga](QWidget &finestra) {
            unSistema(finestra, riga);
            premi(finestra, QStringLiteral("Genera"));
        });
    finestre.azione("frmMatriciSeleziona", [](QWidget &scelta) { premi(scelta, QStringLiteral("OK")); });
    finestre.azione("frmAnteprima", [](QWidget &anteprima) {
        clicAzione(anteprima, anteprima.findChild<QAction *>(QStringLiteral("ImpostaPG")));
        clicAzione(anteprima, anteprima.findChild<QAction *>(QStringLiteral("ImpostaST")));
    });
    finestre.azione("frmOptions", [](QWidget &opzioni) {
        auto *schede = opzioni.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        ASSERT_NE(schede, nullptr);
        // Every button of its pages but those of the updates, which reach the web, and the
        // calibrations, which print a page.
        for (int i = 0; i < schede->count(); ++i) {
            if (schede->tabText(i) == QLatin1String("Aggiornamenti"))
                continue;
            scegliScheda(schede, schede->tabText(i));
            const auto pulsanti = schede->widget(i)->findChildren<QPushButton *>();
            for (QPushButton *p : pulsanti)
                if (p->isVisible() && p->isEnabled() && !p->text().startsWith(QLatin1String("Taratura")))
                    clic(p);
        }
    });
    finestre.azione("frmBancoInput", [](QWidget &dialogo) {
        scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("txtQTA")), QStringLiteral("1"));
        scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("txtQuote")), QStringLiteral("1"));
        premi(dialogo, QStringLiteral("OK"));
    });

    frmMain &f = avvia();
    // No name widens a window.
    f.sistema().setNomeSistema(QStringLiteral("SistemaSettimanaleDiDicembre2026").repeated(3));
    for (int n = 1; n <= 12; ++n)
        f.sistema().setPronostico(n, 1);
    f.AggiornaStato();
    ASSERT_TRUE(esegui(QStringLiteral("mnuSviluppoSviluppo")));
    ASSERT_TRUE(esegui(QStringLiteral("mnuStampaDisco")));
    ASSERT_TRUE(QFile::exists(m_prompter.colonne()));

    // Every command of the menus once, in two rounds: the second with AND and LINK conditions set,
    // which the commands that list them need.
    // The recent files and Esci leave the system.
    QStringList comandi;
    for (const QString &id : f.registro().ids())
        if (!f.registro().menu(id) && !f.registro().azione(id)->isSeparator() &&
            !id.startsWith(QLatin1String("mnuFileRecent")) && id != QLatin1String("mnuFileEsci"))
            comandi << id;
    comandi.sort();
    const QString lunghe = QDir(m_radice.path()).filePath(QStringLiteral("Lunghe.Cvc"));
    scriviColonneLunghe(lunghe);
    QStringList eseguiti;
    QStringList senzaFinestra;
    const auto giro = [&] {
        for (const QString &id : std::as_const(comandi)) {
            if (eseguiti.contains(id))
                continue;
            const qsizetype prima = finestre.misure().size();
            // The slips of a column file print long enough for their progress window to show.
            m_prompter.apriInvece(id == QLatin1String("mnuStrumentiStampaSchedine") ? lunghe : QString());
            if (!esegui(id))
                continue;
            eseguiti << id;
            if (finestre.misure().size() == prima)
                senzaFinestra << id;
        }
    };
    giro();
    f.sistema().setCondAndPariPunti(0x7FF);
    f.sistema().setCondLinkFiltro(1, 1, 1, 0x3FF);
    f.AggiornaStato();
    giro();

    QStringList fuori;
    for (const FinestreMisurate::Misura &m : finestre.misure())
        if (m.dimensione.width() > Spazio.width() || m.dimensione.height() > Spazio.height())
            fuori << QStringLiteral("%1: %2 x %3")
                         .arg(m.finestra)
                         .arg(m.dimensione.width())
                         .arg(m.dimensione.height());
    EXPECT_TRUE(fuori.isEmpty()) << "too large for a screen of 800 x 600 with a panel:\n"
                                 << qPrintable(fuori.join('\n'));

    // The windows that only a button of another window opens were reached.
    QStringList raggiunte;
    for (const FinestreMisurate::Misura &m : finestre.misure())
        raggiunte << m.classe << m.oggetto;
    QStringList mancate;
    for (const char *classe :
         {"frmArchivioEstrazione",   "frmImpostaPagina",  "frmImpostaStampante",    "frmArchivioGrafico",
          "frmOrdinamento",          "frmArchivioFiltro", "frmCercaColonna",        "frmCopiaColonne",
          "frmGeneratore",           "frmGeneratorePro",  "frmSommaFile",           "frmAccorpamento",
          "frmVinciteGarantite",     "frmMatriciFiltra",  "frmArchivioCreaAnalisi", "frmArchivioCreaSpia",
          "frmAggiungiFisseMonitor", "frmMatriciAllinea", "frmRidottiCondizione",   "frmAvanzamentoSchedine"})
        if (!raggiunte.contains(QLatin1String(classe)))
            mancate << QLatin1String(classe);
    EXPECT_TRUE(mancate.isEmpty()) << "never opened: " << qPrintable(mancate.join(QLatin1String(", ")));

    // Every command ran, and every one opened a window but those that only ask something, open a
    // page of the web or the manual, or write a file.
    QStringList mai;
    for (const QString &id : std::as_const(comandi))
        if (!eseguiti.contains(id))
            mai << id;
    EXPECT_EQ(mai, (QStringList{"mnuStampaCalvesa", "mnuStrumentiStampaCalvesa"}))
        << "the terminal is not part of the program: its commands stay disabled";
    EXPECT_EQ(senzaFinestra,
              (QStringList{"mnuFileApri", "mnuFileCambia", "mnuFileNuovo", "mnuHelpAggiornamenti",
                           "mnuHelpMail", "mnuHelpManuale", "mnuHelpSito", "mnuHelpUpdate",
                           "mnuProgettoQuote", "mnuStampaDisco", "mnuStrumentiAzzeraContatori"}));
}
