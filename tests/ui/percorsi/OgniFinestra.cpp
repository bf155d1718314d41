#include "OgniFinestra.h"

#include "AzioniUtente.h"
#include "Guardiano.h"
#include "PassiPercorso.h"
#include "Sentinella.h"

#include "app/AvvioProgramma.h"
#include "archive/RecordEstrazione.h"
#include "checking/forms/FinestraStrumento.h"
#include "checking/forms/GrigliaFisse.h"
#include "core/Colonna.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsSistema.h"
#include "print/document/VPStampanti.h"
#include "support/SceltaNellElenco.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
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
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

// The column files of the program, and those that become matrices.
bool fileColonne(const QString &filtro)
{
    return filtro.startsWith(QLatin1String("File colonne Corvalindo")) ||
           filtro.startsWith(QLatin1String("Colonne Ombracolino Corvalindo"));
}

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

// A column file long enough that its slips print for seconds even on a fast machine, so that their
// progress window, which shows at once in these tests, stays until the test cancels the slips with
// it: the 19,448 columns of a system of seventeen numbers, every ten of 1..17.
void scriviColonneLunghe(const QString &percorso)
{
    constexpr int Numeri = 17;
    ScrittoreFileColonne scrittore(percorso);
    ASSERT_TRUE(scrittore.apri());
    // Each set of ten numbers as bits 0..16, in increasing order.
    for (uint32_t insieme = (1u << 10) - 1; insieme < (1u << Numeri);) {
        Colonna colonna = 0;
        for (int n = 1; n <= Numeri; ++n)
            if (insieme & (1u << (n - 1)))
                colonna |= bitNumero(n);
        scrittore.aggiungi(colonna);
        const uint32_t basso = insieme & (~insieme + 1);
        const uint32_t alto = insieme + basso;
        insieme = alto | (((insieme ^ alto) >> 2) / basso);
    }
    ASSERT_EQ(scrittore.colonne(), 19448);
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

// The desktop's theme, where it is not the platform's own.
QString temaDesktop()
{
    const QString tema = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    return tema.isEmpty() ? QString() : QStringLiteral(", platform theme ") + tema;
}

} // namespace

Prompter::Risposta PrompterFinestre::messaggio(const QString &testo, Pulsanti pulsanti, Icona,
                                               const QString &, int)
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

QString PrompterFinestre::apriFile(const QString &titolo, const QString &iniziale, const QString &filtro)
{
    // The filter from disk would replace the developed system's conditions.
    if (!fileColonne(filtro) || titolo == QLatin1String("Filtro da disco"))
        return m_dialoghi.apriFile(titolo, iniziale, filtro);
    return m_invece.isEmpty() ? colonne() : m_invece;
}

QString PrompterFinestre::salvaFile(const QString &titolo, const QString &iniziale, const QString &filtro)
{
    if (filtro.startsWith(QLatin1String("File PDF")))
        return m_cartella.filePath(QStringLiteral("Schedine%1.pdf").arg(++m_scritti));
    if (!fileColonne(filtro))
        return m_dialoghi.salvaFile(titolo, iniziale, filtro);
    return m_cartella.filePath(QStringLiteral("Colonne%1.Cvc").arg(++m_scritti));
}

QStringList PrompterFinestre::apriFileMultipli(const QString &titolo, const QString &iniziale,
                                               const QString &filtro)
{
    return fileColonne(filtro) ? QStringList{colonne()}
                               : m_dialoghi.apriFileMultipli(titolo, iniziale, filtro);
}

void ProgrammaOgniFinestra::SetUp()
{
    // The desktop's type reaches the program as the application's font, before the program starts.
    if (m_puntiCarattere > 0) {
        QFont carattere = QApplication::font();
        carattere.setPointSize(m_puntiCarattere);
        QApplication::setFont(carattere);
    }
    // The offscreen platform has no panels: its screen is the area a panel of 32 pixels leaves, in
    // the screen's own pixels. A desktop of the test's own has its panel.
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        ASSERT_EQ(schermo->availableGeometry().size() * schermo->devicePixelRatio(), QSize(800, 568))
            << "the test runs on a screen of 800 x 568 (QT_QPA_PLATFORM=offscreen:configfile=...)";
    }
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

    // Measured, and left to go by themselves: the main window and the windows of work that close
    // once it is done.
    for (const char *daSola : {"frmMain", "frmSplash", "frmArchivioCrea", "AnalisiInCorso",
                               "frmMatriciAllinea", "QProgressDialog"})
        m_finestre.lascia(daSola);
    // The development waits for its Chiudi where somebody can see it.
    m_finestre.chiudiAFine("frmElaborazione", [](const QWidget &sviluppo) {
        const auto pulsanti = sviluppo.findChildren<QPushButton *>();
        return std::any_of(pulsanti.cbegin(), pulsanti.cend(), [](const QPushButton *p) {
            return p->isVisible() && p->text() == QLatin1String("Chiudi");
        });
    });
    // The slips' progress, once measured, is closed as any window with an Annulla: the slips stop.
    m_finestre.azione("frmAvanzamentoSchedine", [](QWidget &) {});
    // The merge's progress keeps Esc from its button: the user closes it with its Chiudi.
    m_finestre.escLasciaAperta("frmAccorpamento");
    for (const char *menuStampa :
         {"frmRidottiStampa", "frmCruciverbaStampa", "frmBancoStampa", "frmRAutoStampa"})
        m_finestre.azione(menuStampa, ogniPulsante);
    // The windows whose buttons open others: the draw editor, the chart and the sorting of the
    // archive's views, the column search and the range dialogs of the filter boards, the
    // generator of the forecast, the analyses' settings, the guaranteed wins.
    m_finestre.azione("frmArchivioGestione", [](QWidget &gestione) {
        // The archive is read once the window is on the screen: a user acts on the draw it shows.
        const auto *data = gestione.findChild<QLabel *>(QStringLiteral("lblData"));
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([data] { return !data->text().isEmpty(); },
                                    int(Guardiano::LimitePercorso.count())));
        ogniPulsante(gestione);
    });
    for (const char *conPulsanti :
         {"frmArchivioVideo", "frmColonneFiltro", "frmPronostico", "frmVerificaVincite"})
        m_finestre.azione(conPulsanti, ogniPulsante);
    // An analysis takes the numbers of its grid: all twenty, as the grid's own button puts them.
    m_finestre.azione("ImpostazioneAnalisi", [](QWidget &impostazione) {
        clic(impostazione.findChild<QToolButton *>(QStringLiteral("cmdSelezionaTutti")));
        ogniPulsante(impostazione);
    });
    m_finestre.azione("frmMatriciElimina",
                      [](QWidget &elimina) { premi(elimina, QStringLiteral("Filtro")); });
    m_finestre.azione("frmSommaSelezione", [](QWidget &selezione) {
        // The sum takes two files at least: the column file twice.
        premi(selezione, QStringLiteral("Aggiungi file"));
        premi(selezione, QStringLiteral("Aggiungi file"));
        premi(selezione, QStringLiteral("Somma file..."));
    });
    // A column tool's window is measured with its final counts and closing text: it is closed once
    // the tool has ended.
    m_finestre.azione("FinestraStrumento", [](QWidget &finestra) {
        const auto *strumento = qobject_cast<FinestraStrumento *>(&finestra);
        ASSERT_NE(strumento, nullptr);
        const QPointer<QWidget> viva(&finestra);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !viva || !viva->isVisible() || strumento->concluso(); },
                                    int(Guardiano::LimitePercorso.count())));
    });
    m_finestre.azione("frmAggiungiFisse", [](QWidget &fisse) {
        digita(fisse.findChild<GrigliaFisse *>(), QStringLiteral("1920"));
        premi(fisse, QStringLiteral("Avanti >>"));
    });
    // The slips of the main window's commands are printed to the PDF output.
    m_finestre.azione("frmStampaSchedine", [](QWidget &dialogo) {
        if (!dialogo.parentWidget()->inherits("frmMain"))
            return;
        scegliNellElenco(*dialogo.findChild<QComboBox *>(QStringLiteral("cboSKStampante")), stampantePdf());
        premi(dialogo, QStringLiteral("Stampa"));
    });
    m_finestre.azione("frmAccorpamentoLivello",
                      [](QWidget &livello) { premi(livello, QStringLiteral("OK")); });
    // The column file becomes a matrix of the user's with two conditioned numbers, which the
    // reduced systems offer; the matrices are aligned once the window closes.
    m_finestre.azione("frmMatriciInserimento", [](QWidget &inserimento) {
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
    m_finestre.azione("frmRidotti", [](QWidget &strumento) {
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
    m_finestre.azione("frmRidottiCondizione", [](QWidget &condizione) {
        digita(condizione.findChild<GrigliaPronostico *>(), QStringLiteral("0102"));
        premi(condizione, QStringLiteral("OK"));
    });
    m_finestre.azione("frmCruciverba", [](QWidget &strumento) {
        tasto(strumento.findChild<QComboBox *>(QStringLiteral("cboTipo")), Qt::Key_C);
        premi(strumento, QStringLiteral("Completa"));
        premi(strumento, QStringLiteral("Sviluppa"));
    });
    m_finestre.azione("frmCruciverbaInserisci", [](QWidget &tipo) { premi(tipo, QStringLiteral("OK")); });
    const std::pair<const char *, QString> cataloghi[] = {
        {"frmBanco", QStringLiteral("Sistema TIPO : 12")},
        {"frmRAuto", QStringLiteral("12 Numeri in Decine garanzia 1 Nove con 10 esatti Ridotto ")},
    };
    for (const auto &[strumento, riga] : cataloghi)
        m_finestre.azione(strumento, [riga](QWidget &finestra) {
            unSistema(finestra, riga);
            premi(finestra, QStringLiteral("Genera"));
        });
    m_finestre.azione("frmMatriciSeleziona", [](QWidget &scelta) { premi(scelta, QStringLiteral("OK")); });
    m_finestre.azione("frmAnteprima", [](QWidget &anteprima) {
        clicAzione(anteprima, anteprima.findChild<QAction *>(QStringLiteral("ImpostaPG")));
        clicAzione(anteprima, anteprima.findChild<QAction *>(QStringLiteral("ImpostaST")));
    });
    m_finestre.azione("frmOptions", [](QWidget &opzioni) {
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
    m_finestre.azione("frmBancoInput", [](QWidget &dialogo) {
        scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("txtQTA")), QStringLiteral("1"));
        scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("txtQuote")), QStringLiteral("1"));
        premi(dialogo, QStringLiteral("OK"));
    });
}

void ProgrammaOgniFinestra::TearDown()
{
    m_finestra.reset();
    Prompter::set(nullptr);
}

frmMain &ProgrammaOgniFinestra::apri()
{
    m_finestra = avviaProgramma({QCoreApplication::applicationFilePath()});
    attendiSplash();
    return *m_finestra;
}

frmMain &ProgrammaOgniFinestra::avvia()
{
    frmMain &f = apri();
    // No name widens a window.
    f.sistema().setNomeSistema(QStringLiteral("SistemaSettimanaleDiDicembre2026").repeated(3));
    for (int n = 1; n <= 12; ++n)
        f.sistema().setPronostico(n, 1);
    f.AggiornaStato();
    EXPECT_TRUE(eseguiComando(QStringLiteral("mnuSviluppoSviluppo")));
    EXPECT_TRUE(eseguiComando(QStringLiteral("mnuStampaDisco")));
    EXPECT_TRUE(QFile::exists(m_prompter.colonne()));
    return f;
}

// Runs a command of the menus as its item does, when the item is enabled: it returns once the
// windows it opened have closed. True when it ran.
bool ProgrammaOgniFinestra::eseguiComando(const QString &id)
{
    Sentinella::annotaPasso(id.toStdString());
    return m_finestra->registro().esegui(id);
}

GiroComandi ProgrammaOgniFinestra::esegui(const QStringList &prefissi)
{
    frmMain &f = *m_finestra;
    // The recent files and Esci leave the system.
    GiroComandi giro;
    for (const QString &id : f.registro().ids())
        if (!f.registro().menu(id) && !f.registro().azione(id)->isSeparator() &&
            !id.startsWith(QLatin1String("mnuFileRecent")) && id != QLatin1String("mnuFileEsci") &&
            std::any_of(prefissi.cbegin(), prefissi.cend(),
                        [&](const QString &p) { return id.startsWith(p); }))
            giro.comandi << id;
    giro.comandi.sort();
    const QString lunghe = QDir(m_radice.path()).filePath(QStringLiteral("Lunghe.Cvc"));
    scriviColonneLunghe(lunghe);
    const auto passata = [&] {
        for (const QString &id : std::as_const(giro.comandi)) {
            if (giro.eseguiti.contains(id))
                continue;
            const qsizetype prima = m_finestre.misure().size();
            // The slips of a column file print long enough for their progress window to show.
            m_prompter.apriInvece(id == QLatin1String("mnuStrumentiStampaSchedine") ? lunghe : QString());
            if (!eseguiComando(id))
                continue;
            giro.eseguiti << id;
            if (m_finestre.misure().size() == prima)
                giro.senzaFinestra << id;
        }
    };
    passata();
    f.sistema().setCondAndPariPunti(0x7FF);
    f.sistema().setCondLinkFiltro(1, 1, 1, 0x3FF);
    f.AggiornaStato();
    passata();
    return giro;
}

QString ProgrammaOgniFinestra::configurazione()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    const QRect area = letturaSchermo()->area();
    const bool x = QGuiApplication::platformName() == QLatin1String("xcb");
    return QStringLiteral("screen area %1 x %2 at (%3, %4) of %5 screen(s), %6 dpi (scale %7), type %8 pt, "
                          "platform %9")
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y())
        .arg(QGuiApplication::screens().size())
        .arg(qRound(schermo->logicalDotsPerInch() * schermo->devicePixelRatio()))
        .arg(schermo->devicePixelRatio(), 0, 'g', 3)
        .arg(QApplication::font().pointSizeF())
        .arg(x ? QStringLiteral("X with a window manager and a panel") + temaDesktop()
               : QGuiApplication::platformName());
}
