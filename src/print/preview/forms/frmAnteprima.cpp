#include "print/preview/forms/frmAnteprima.h"

#include "core/Arrotonda.h"
#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/NumeroIniziale.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/forms/SpazioSchermo.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/diagnosi/StoricoDiagnosi.h"
#include "model/clsSistema.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPFilePdf.h"
#include "print/document/VPFoglioScelto.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSceltaStampa.h"
#include "print/document/VPStampaSenzaSistema.h"
#include "print/document/VPStampanti.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/NomeFileStampa.h"
#include "print/preview/forms/DialogoStampa.h"
#include "print/preview/forms/VPAnteprimaVista.h"
#include "print/preview/forms/frmImpostaPagina.h"
#include "print/preview/forms/frmImpostaStampante.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr std::array<int, 8> Percentuali = {0, 25, 50, 75, 100, 150, 200, 400};

// Toolbar pictures drawn here, so that they follow the window's palette.
QIcon icona(const QString &testo)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont f = painter.font();
    f.setPixelSize(testo.size() > 2 ? 11 : 16);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(QColor(31, 95, 139));
    painter.drawText(p.rect(), Qt::AlignCenter, testo);
    return QIcon(p);
}

// A printer: its body, the paper coming out and the sheet going in.
QIcon iconaStampante()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(31, 95, 139), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(9, 3, 14, 9);
    painter.setBrush(QColor(200, 215, 230));
    painter.drawRoundedRect(3, 11, 26, 12, 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(9, 19, 14, 10);
    return QIcon(p);
}

// Thumbnail pictures of the zoom modes: a few pages as outlined boxes.
QIcon iconaPagine(int colonne, int righe, bool larga)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QColor(31, 95, 139));
    painter.setBrush(Qt::white);
    const int w = larga ? 28 : 26 / colonne - 2, h = 26 / righe - 2;
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            painter.drawRect(3 + c * (w + 3), 3 + r * (h + 3), w, h);
    return QIcon(p);
}

// Where a report printed to a file goes unless the user says otherwise: the user's documents
// (the home folder when there is no such folder), under the report's title and system.
QString fileProposto(const DatiAnteprima &dati)
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(cartella).isDir())
        cartella = QDir::homePath();
    const RigaDocumento riga = rigaDocumento(dati);
    return QDir(cartella).filePath(nomeFileStampa(riga.titolo, riga.sistema));
}

// The painting ends with the job's hand-over to the printing system, which Qt's printer waits on as
// long as the printing library does: the wait cursor shows meanwhile.
QString stampaInAttesa(VPDisegno &disegno, QPrinter &stampante, const VPSceltaStampa &scelta)
{
    const PuntatoreOccupato occupato;
    return disegno.stampa(stampante, scelta);
}

// Why the pages picked hold none of a document of ultima pages, in Italian; empty where they hold
// some. Laid out on another paper, the report may have fewer pages than the dialog offered.
QString nessunaPagina(const VPSceltaStampa &scelte, int ultima)
{
    if (!scelte.sequenza(ultima).isEmpty())
        return {};
    if (scelte.prima() > ultima)
        return QStringLiteral("Sulla carta scelta il documento ha %1 %2: non ha la pagina %3.")
            .arg(QString::number(ultima), ultima == 1 ? QStringLiteral("pagina") : QStringLiteral("pagine"),
                 QString::number(scelte.prima()));
    return QStringLiteral("Tra le pagine scelte non ci sono pagine %1.")
        .arg(scelte.insieme == VPSceltaStampa::Insieme::Dispari ? QStringLiteral("dispari")
                                                                : QStringLiteral("pari"));
}

} // namespace

frmAnteprima::frmAnteprima(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowIcon(iconaPagine(1, 1, false));
    m_vista = new VPAnteprimaVista;
    m_vista->setDocumento(&m_dati.vp);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 7, 7); // 60 twips from the left, 100 from right and bottom
    layout->setSpacing(2);
    creaMenu();
    creaBarra();
    layout->addWidget(m_vista, 1);
    m_dati.ModoZoom = VPAnteprimaVista::ModoLarghezza;
    m_dati.PercentualeZoom = 100;
    m_vista->setZoom(100);
    m_vista->setZoomMode(VPAnteprimaVista::ModoLarghezza);
    m_azioni.value(QStringLiteral("mnuZoomLarghezza"))->setChecked(true);
    resize(entroSchermo(*this, QSize(900, 700)));
    // Restored, the preview stands in the screen's area: Qt would centre it on its parent and let
    // the frame pass the area's edge.
    move(posizioneCentrata(*this));
}

frmAnteprima::~frmAnteprima() = default;

QAction *frmAnteprima::nuovaAzione(const QString &chiave, const QString &testo,
                                   void (frmAnteprima::*metodo)())
{
    auto *a = new QAction(testo, this);
    a->setObjectName(chiave);
    connect(a, &QAction::triggered, this, metodo);
    m_azioni.insert(chiave, a);
    return a;
}

void frmAnteprima::creaMenu()
{
    auto *barra = new QMenuBar(this);
    layout()->setMenuBar(barra);

    QMenu *file = barra->addMenu(QStringLiteral("&File"));
    QAction *stampa =
        nuovaAzione(QStringLiteral("mnuStampa"), QStringLiteral("&Stampa"), &frmAnteprima::StampaDocumento);
    stampa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(stampa);
    file->addSeparator();
    file->addAction(nuovaAzione(QStringLiteral("mnuImpostaStampante"), QStringLiteral("&Imposta stampante"),
                                &frmAnteprima::ImpostaStampante));
    file->addAction(nuovaAzione(QStringLiteral("mnuImpostaPagina"), QStringLiteral("I&mposta pagina"),
                                &frmAnteprima::ImpostaPagina));
    file->addSeparator();
    file->addAction(nuovaAzione(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"), &frmAnteprima::Chiudi));

    QMenu *vai = barra->addMenu(QStringLiteral("&Vai"));
    vai->addAction(nuovaAzione(QStringLiteral("mnuPaginaPrecedente"), QStringLiteral("Pagina &precedente"),
                               &frmAnteprima::PaginaPrecedente));
    vai->addAction(nuovaAzione(QStringLiteral("mnuPaginaSuccessiva"), QStringLiteral("Pagina &successiva"),
                               &frmAnteprima::PaginaSuccessiva));
    vai->addSeparator();
    vai->addAction(nuovaAzione(QStringLiteral("mnuPrimaPagina"), QStringLiteral("P&rima pagina"),
                               &frmAnteprima::PrimaPagina));
    vai->addAction(nuovaAzione(QStringLiteral("mnuUltimaPagina"), QStringLiteral("&Ultima pagina"),
                               &frmAnteprima::UltimaPagina));
    vai->addSeparator();
    vai->addAction(nuovaAzione(QStringLiteral("mnuTrovaPagina"), QStringLiteral("&Trova pagina..."),
                               &frmAnteprima::TrovaPagina));

    QMenu *zoom = barra->addMenu(QStringLiteral("&Zoom"));
    const std::array<std::pair<const char *, const char *>, 4> modi = {
        {{"mnuZoomLarghezza", "&Larghezza pagina"},
         {"mnuZoomPaginaIntera", "&Pagina intera"},
         {"mnuZoomDuePagine", "&Due pagine"},
         {"mnuZoomMiniature", "&Miniature"}}};
    const std::array<void (frmAnteprima::*)(), 4> metodi = {
        &frmAnteprima::ZoomLarghezza, &frmAnteprima::ZoomPaginaIntera, &frmAnteprima::ZoomDuePagine,
        &frmAnteprima::ZoomMiniature};
    for (size_t i = 0; i < modi.size(); ++i) {
        QAction *a =
            nuovaAzione(QString::fromLatin1(modi[i].first), QString::fromLatin1(modi[i].second), metodi[i]);
        a->setCheckable(true);
        zoom->addAction(a);
    }
    zoom->addSeparator();
    for (int i = 1; i <= 7; ++i) {
        auto *a = new QAction(QStringLiteral("Zoom %1%").arg(Percentuali[size_t(i)]), this);
        a->setObjectName(QStringLiteral("mnuZoomPerc%1").arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { ZoomPercentuale(i); });
        m_azioni.insert(a->objectName(), a);
        m_zoomPercento[size_t(i)] = a;
        zoom->addAction(a);
    }
    // A checkable action toggles itself before our handler runs; the handler sets the marks.
    for (QAction *a : zoom->actions())
        connect(a, &QAction::triggered, a, [a] { a->setChecked(a->isChecked()); });
}

void frmAnteprima::creaBarra()
{
    auto *barra = new QToolBar(this);
    barra->setIconSize(QSize(24, 24));
    static_cast<QVBoxLayout *>(layout())->addWidget(barra);
    struct Pulsante
    {
        const char *chiave, *suggerimento;
        void (frmAnteprima::*metodo)();
        QIcon icona;
        bool separatoreDopo;
    };
    const Pulsante pulsanti[] = {
        {"Stampa", "Stampa", &frmAnteprima::StampaDocumento,
         QIcon::fromTheme(QStringLiteral("document-print"), iconaStampante()), false},
        {"Chiudi", "Chiudi", &frmAnteprima::Chiudi, icona(QStringLiteral("✕")), false},
        {"Prima", "Vai alla prima pagina", &frmAnteprima::PrimaPagina, icona(QStringLiteral("|◀")), false},
        {"Indietro", "Pagina precedente", &frmAnteprima::PaginaPrecedente, icona(QStringLiteral("◀")), false},
        {"Vai", "Vai alla pagina", &frmAnteprima::TrovaPagina, icona(QStringLiteral("#")), false},
        {"Avanti", "Pagina seguente", &frmAnteprima::PaginaSuccessiva, icona(QStringLiteral("▶")), false},
        {"Ultima", "Vai all'ultima pagina", &frmAnteprima::UltimaPagina, icona(QStringLiteral("▶|")), true},
        {"ImpostaPG", "Imposta pagina", &frmAnteprima::ImpostaPagina, icona(QStringLiteral("▤")), false},
        {"ImpostaST", "Imposta stampante", &frmAnteprima::ImpostaStampante, icona(QStringLiteral("⚙")), true},
        {"Larghezza", "Visualizza la pagina ampliata in larghezza", &frmAnteprima::ZoomLarghezza,
         iconaPagine(1, 1, true), false},
        {"Intera", "Visualizza la pagina intera", &frmAnteprima::ZoomPaginaIntera, iconaPagine(1, 1, false),
         false},
        {"Due", "Visualizza due pagine", &frmAnteprima::ZoomDuePagine, iconaPagine(2, 1, false), false},
        {"Miniature", "Visualizza il numero massimo di pagine", &frmAnteprima::ZoomMiniature,
         iconaPagine(3, 2, false), false},
    };
    for (const Pulsante &p : pulsanti) {
        QAction *a = nuovaAzione(QString::fromLatin1(p.chiave), QString::fromUtf8(p.suggerimento), p.metodo);
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        a->setIcon(p.icona);
        barra->addAction(a);
        if (p.separatoreDopo)
            barra->addSeparator();
    }
    QAction *zoom =
        nuovaAzione(QStringLiteral("Zoom"), QStringLiteral("Zoom pagina"), &frmAnteprima::ZoomPulsante);
    zoom->setToolTip(QStringLiteral("Zoom pagina"));
    zoom->setIcon(icona(QStringLiteral("100%")));
    auto *menu = new QMenu(this);
    for (int i = 1; i <= 7; ++i) {
        auto *a = new QAction(QStringLiteral("Zoom %1%").arg(Percentuali[size_t(i)]), this);
        a->setObjectName(QStringLiteral("Zoom%1").arg(Percentuali[size_t(i)]));
        connect(a, &QAction::triggered, this, [this, i] { ZoomPercentuale(i); });
        m_azioni.insert(a->objectName(), a);
        menu->addAction(a);
    }
    m_pulsanteZoom = new QToolButton(this);
    m_pulsanteZoom->setDefaultAction(zoom);
    m_pulsanteZoom->setMenu(menu);
    m_pulsanteZoom->setPopupMode(QToolButton::MenuButtonPopup);
    barra->addWidget(m_pulsanteZoom);
}

QString frmAnteprima::didascalia(const QString &nome)
{
    return nome + QStringLiteral(" (Anteprima) ") + QStringLiteral(" - ") + nomeProdotto();
}

GrigliaStampa frmAnteprima::grigliaDa(const QTableWidget &griglia)
{
    GrigliaStampa g;
    g.Tag = griglia.property("Tag").toString();
    for (int r = 0; r < griglia.rowCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < griglia.columnCount(); ++c) {
            const QTableWidgetItem *x = griglia.item(r, c);
            riga.append(x ? x->text() : QString());
        }
        g.celle.append(riga);
    }
    return g;
}

void frmAnteprima::RunMeProspetto(clsSistema &sistema, int32_t profilo)
{
    m_dati.Sistema = &sistema;
    esegui(profilo, -1, didascalia(sistema.NomeSistema()));
}

void frmAnteprima::RunMeProspettoColonne(clsSistema &sistema, int32_t profilo)
{
    RunMeProspetto(sistema, profilo);
}

void frmAnteprima::RunMeProspettoDebug(clsSistema &sistema, const std::array<int, 12> &estratti,
                                       int32_t profilo, int32_t precedenti)
{
    m_dati.Sistema = &sistema;
    m_dati.Estratti = estratti;
    m_dati.StoricoDebug = storicoDiagnosi(precedenti);
    esegui(profilo, 1,
           sistema.NomeSistema() + QStringLiteral(" (Anteprima debug) ") + QStringLiteral(" - ") +
               nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleAnalisi(const QTableWidget &griglia, int32_t profilo,
                                                const QString &testo)
{
    RunMeProspettoTabelleAnalisi(grigliaDa(griglia), profilo, testo);
}

void frmAnteprima::RunMeProspettoTabelleAnalisi(const GrigliaStampa &griglia, int32_t profilo,
                                                const QString &testo)
{
    m_dati.Griglia = griglia;
    m_dati.Testo = testo;
    esegui(profilo, 2, griglia.Tag);
}

void frmAnteprima::RunMeProspettoTabelleAnalisiIRitardatari()
{
    esegui(1, 3, QStringLiteral("I RITARDATARI") + QStringLiteral(" - ") + nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleAnalisiTabelloni()
{
    esegui(1, 4, QStringLiteral("TABELLONE ANALITICO - ") + nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleAnalisiINumeriCaldi()
{
    esegui(1, 5, QStringLiteral("I NUMERI CALDI") + QStringLiteral(" - ") + nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleAnalisiPrevisioni()
{
    esegui(1, 6, QStringLiteral("PREVISIONI  - ") + nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleAnalisiPicchetti()
{
    esegui(1, 7, QStringLiteral("PICCHETTO - ") + nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleEstrazione(const QString &testo, const std::array<uint8_t, 12> &dati)
{
    m_dati.Testo = testo;
    m_dati.Tabella.dimensiona(1, 11);
    for (int i = 1; i <= 11; ++i)
        m_dati.Tabella(0, i) = dati[size_t(i)];
    esegui(1, 8, QStringLiteral("ESTRAZIONI") + QStringLiteral(" - ") + nomeProdotto());
}

void frmAnteprima::RunMeProspettoTabelleSpoglio(const QTreeWidget &lista, const QString &NomeSistema)
{
    ListaStampa l;
    const QTreeWidgetItem *intestazione = lista.headerItem();
    for (int c = 0; intestazione && c < intestazione->columnCount(); ++c)
        l.intestazioni.append(intestazione->text(c));
    for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        QStringList voce;
        for (int c = 0; c < lista.columnCount(); ++c)
            voce.append(lista.topLevelItem(i)->text(c));
        l.voci.append(voce);
    }
    RunMeProspettoTabelleSpoglio(l, NomeSistema);
}

void frmAnteprima::RunMeProspettoTabelleSpoglio(const ListaStampa &lista, const QString &NomeSistema)
{
    m_dati.Lista = lista;
    m_dati.NomeSistema = NomeSistema;
    esegui(1, 9, QStringLiteral("Spoglio sistema [") + NomeSistema + QStringLiteral("]"));
}

void frmAnteprima::RunMeProspettoTabelleSpoglioGlobale(const QStringList &dati)
{
    m_dati.DatiSpoglio = dati;
    esegui(1, 11, QStringLiteral("Spoglio"));
}

void frmAnteprima::RunMeProspettoTabelleMatrici(const QTableWidget &griglia)
{
    RunMeProspettoTabelleMatrici(grigliaDa(griglia));
}

void frmAnteprima::RunMeProspettoTabelleMatrici(const GrigliaStampa &griglia)
{
    m_dati.Griglia = griglia;
    esegui(1, 12, griglia.Tag);
}

void frmAnteprima::RunMeTabulato(const QString &NomeFile, int32_t profilo, const QString &NomeSistema)
{
    m_dati.NomeFile = NomeFile;
    m_dati.NomeSistema = NomeSistema.isEmpty() ? mkzFileNomeVisibile(NomeFile) : NomeSistema;
    esegui(profilo, -1, didascalia(m_dati.NomeSistema));
}

void frmAnteprima::esegui(int32_t profilo, int32_t tipo, const QString &titolo)
{
    const bool memorizzato = profilo >= 1 && profilo <= 5;
    m_dati.Impostazioni = gImpostazioniVP[profilo >= 0 && profilo <= 5 ? size_t(profilo) : 0];
    m_dati.ProfiloStampa = profilo;
    if (tipo >= 0)
        m_dati.TipoStampa = tipo;
    VPApplicaImpostazioni(m_dati.vp, m_dati.Impostazioni);
    setWindowTitle(titolo);
    bool preparato = true;
    try {
        if (tipo == 6 || tipo == 7) {
            const PuntatoreOccupato occupato;
            preparato = PreparaDatiReport(m_dati);
        } else {
            preparato = PreparaDatiReport(m_dati);
        }
    } catch (const ErroreNumerato &e) {
        Prompter::get().messaggio(e.descrizione(), Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore!"));
    }
    // The preparation has said why there is nothing to show.
    if (!preparato) {
        rilascia();
        return;
    }
    costruisci();
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    if (memorizzato)
        gImpostazioniVP[size_t(profilo)] = m_dati.Impostazioni;
    rilascia();
}

bool frmAnteprima::costruisci()
{
    QString errore;
    try {
        GeneraDocumento(m_dati);
    } catch (const ErroreNumerato &e) {
        errore = e.descrizione();
    } catch (const std::exception &e) {
        errore = QStringLiteral("Errore durante la preparazione del documento: ") +
                 QString::fromLocal8Bit(e.what());
    }
    m_vista->aggiorna();
    if (errore.isEmpty())
        return true;
    Prompter::get().messaggio(errore, Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
    return false;
}

void frmAnteprima::rilascia()
{
    m_dati.Sistema = nullptr;
    m_dati.SistemaRid = nullptr;
    m_dati.Matrici = nullptr;
    m_dati.Banco = nullptr;
    m_dati.BancoSistemi = nullptr;
    m_dati.BancoGenerati = nullptr;
    m_dati.BancoTipo1 = nullptr;
    m_dati.BancoTipo2 = nullptr;
    m_dati.Cruciverba = nullptr;
}

void frmAnteprima::StampaDocumento()
{
    const int pagine = m_dati.vp.PageCount();
    if (pagine <= 0)
        return;
    const QString nonStampato = QStringLiteral("Impossibile stampare il documento sulla stampante scelta.");
    const QString scelta = m_dati.Impostazioni.Device;
    const bool usabile = sistemaStampaUsabile();
    // While the printing system cannot be asked the profile's printer cannot be had, nor Qt's print
    // dialog where it would wait: the report goes to the file output, the user told why. So does a
    // profile that names no printer where nobody is there, which Qt's dialog would offer its file
    // output alone without a word.
    if (VPStampaSenzaSistema::suFile(scelta, VPInterrogazioneStampa::risposta())) {
        salvaPdfSenzaSistema(nonStampato);
        return;
    }
    // The PDF output needs no printing system, and writes its file all the same.
    if (!usabile) {
        salvaPdf(nonStampato);
        return;
    }
    // Qt's printer and print dialog ask the printing system as they take a printer and list the
    // printers, waiting as long as its library does: the wait cursor shows until the dialog waits for
    // the user.
    std::optional<PuntatoreOccupato> occupato(std::in_place);
    QPrinter stampante(QPrinter::HighResolution);
    VPDisegno::proponiFile(stampante, fileProposto(m_dati));
    // A printer that does not take the report's page is told when printing, for the printer the
    // dialog ends on.
    VPDisegno::preparaStampante(stampante, m_dati.vp);
    // The system answered the program, then not Qt's own lookups: Qt's dialog would open on its file
    // output, where the user meant a printer, without a word.
    if (VPStampaSenzaSistema::nonPresaDaQt(stampante, VPStampanteInUso(m_dati.vp.Device()),
                                           VPInterrogazioneStampa::risposta())) {
        occupato.reset();
        salvaPdfSenzaSistema(nonStampato);
        return;
    }
    // The printing system's queue shows the job by the report and its document.
    const RigaDocumento riga = rigaDocumento(m_dati);
    stampante.setDocName(nomeLavoroStampa(riga.titolo, riga.sistema));
    DialogoStampa dialogo(&stampante, this);
    dialogo.setMinMax(1, pagine);
    occupato.reset();
    if (dialogo.exec() != QDialog::Accepted) {
        // The system went away while the dialog was open: the report goes where it would have gone
        // had it gone before.
        if (dialogo.sistemaMuto())
            salvaPdfSenzaSistema(nonStampato);
        return;
    }
    // The paper and orientation picked in the dialog, and the edges the printer cannot print near, are
    // this print's alone: the report goes back on its own page once printed, whatever happens meanwhile.
    const int carta = m_dati.vp.PaperSize(), orientamento = m_dati.vp.Orientation();
    const auto sullaSuaPagina = qScopeGuard([&] {
        if (m_dati.vp.PaperSize() != carta || m_dati.vp.Orientation() != orientamento ||
            !m_dati.vp.MarginiStampante().isNull()) {
            m_dati.vp.setMarginiStampante({});
            impagina(carta, orientamento);
        }
    });
    // Only a page confirmed in Proprietà is the user's: where the printer lacks the report's paper
    // Qt's dialog puts it on another by itself, and the report is printed on its own page, or told.
    if (dialogo.proprietaConfermate() &&
        !sulFoglioScelto(VPFoglioScelto(VPDisegno::layoutPagina(m_dati.vp), stampante.pageLayout())))
        return;
    if (!nellAreaStampabile(stampante))
        return;
    // The pages, their order, the copies and grey scale picked: the PDF output is the program's own,
    // which follows them all; a printer's printing system is handed the pages picked, and lays out
    // their sheets.
    const VPSceltaStampa scelte = dialogo.scelte();
    if (const QString motivo = nessunaPagina(scelte, m_dati.vp.PageCount()); !motivo.isEmpty()) {
        erroreStampa(conMotivo(nonStampato, motivo));
        return;
    }
    VPDisegno disegno(m_dati.vp);
    // A PDF file is written by us, whole or not at all, not by the printer's own file output.
    if (stampante.outputFormat() == QPrinter::PdfFormat)
        disegno.salvaPdf(stampante.outputFileName(), scelte)
            .mostra(nonStampato, Prompter::Critico, QStringLiteral("Errore!"));
    else if (const QString motivo = stampaInAttesa(disegno, stampante, scelte); !motivo.isEmpty())
        erroreStampa(conMotivo(nonStampato, motivo));
}

bool frmAnteprima::sulFoglioScelto(const VPFoglioScelto &foglio)
{
    if (!foglio.cambiato())
        return true;
    if (foglio.rifiuto().isEmpty())
        return impagina(foglio.carta(), foglio.orientamento());
    // The printer is given the report's own page again as it prints.
    const VPDocumento &vp = m_dati.vp;
    const QString domanda =
        foglio.rifiuto() +
        QStringLiteral("\r\n\r\nStamparlo su carta %1 in orientamento %2, come nell'anteprima?")
            .arg(QPageSize(QPageSize::PageSizeId(vp.PaperSize())).name(), vp.Orientation() == VP::Orizzontale
                                                                              ? QStringLiteral("orizzontale")
                                                                              : QStringLiteral("verticale"));
    return Prompter::get().messaggio(domanda, Prompter::SiNo, Prompter::Domanda, QStringLiteral("Stampa")) ==
           Prompter::Si;
}

bool frmAnteprima::nellAreaStampabile(QPrinter &stampante)
{
    VPDocumento &vp = m_dati.vp;
    const QMarginsF margini = VPDisegno::marginiStampante(stampante, vp);
    if (vp.entroMargini(margini))
        return true;
    vp.setMarginiStampante(margini);
    if (!costruisci())
        return false;
    if (vp.entroMargini(margini))
        return true;
    const QString domanda =
        QStringLiteral("La stampante <%1> non stampa così vicino ai bordi del foglio: parte del documento "
                       "cadrebbe dove non stampa e andrebbe persa.\r\n\r\nStamparlo comunque?")
            .arg(stampante.printerName());
    return Prompter::get().messaggio(domanda, Prompter::SiNo, Prompter::Domanda, QStringLiteral("Stampa")) ==
           Prompter::Si;
}

// The same lay-out as after Imposta stampante, the profile left as it is.
bool frmAnteprima::impagina(int carta, int orientamento)
{
    m_dati.vp.setPaperSize(carta);
    m_dati.vp.setOrientation(orientamento);
    return costruisci();
}

bool frmAnteprima::sistemaStampaUsabile()
{
    // Qt's printer and print dialog take the profile's printer, or the one the document has in its
    // place.
    const QString scelta = m_dati.Impostazioni.Device;
    const bool usabile = VPInterrogazioneStampa::interrogaPerQt({scelta, m_dati.vp.Device()});
    // A document made before the printing system answered could not take the profile's printer,
    // which could not be checked: it takes it now, where the system has it.
    if (VPInterrogazioneStampa::risposta().risponde && !scelta.isEmpty() && m_dati.vp.Device() != scelta)
        m_dati.vp.setDevice(scelta);
    return usabile;
}

void frmAnteprima::salvaPdf(const QString &nonStampato)
{
    const QString percorso = VPChiediFilePdf(stampantePdf(), fileProposto(m_dati));
    if (!percorso.isEmpty())
        VPDisegno(m_dati.vp).salvaPdf(percorso).mostra(nonStampato, Prompter::Critico,
                                                       QStringLiteral("Errore!"));
}

void frmAnteprima::salvaPdfSenzaSistema(const QString &nonStampato)
{
    VPStampaSenzaSistema::avvisa(QStringLiteral(": la stampa va su file PDF."));
    salvaPdf(nonStampato);
}

void frmAnteprima::erroreStampa(const QString &testo)
{
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}

void frmAnteprima::Chiudi()
{
    done(QDialog::Accepted);
}

void frmAnteprima::ImpostaStampante()
{
    // The set-up reads the paper sources of the printer it opens on, which the printing system is
    // asked for first. Where it cannot be asked, the set-up opens all the same on the profile's
    // printer, saying why, and the PDF output's paper and orientation can be set.
    sistemaStampaUsabile();
    // The PDF output chosen here stays the profile's printer, as in the options. A stored printer
    // the system no longer has is told under the box that shows the one used instead.
    frmImpostaStampante dialogo(this);
    dialogo.avvisoPer(StampanteMemorizzataProfilo(m_dati.ProfiloStampa, m_dati.Impostazioni.Device),
                      QStringLiteral("le stampe"));
    // A printer the user picked there is the profile's, the one that stood in for its stored one too.
    if (dialogo.RunMe(m_dati.vp) && dialogo.stampanteScelta())
        StampanteSceltaProfilo(m_dati.ProfiloStampa);
    VPLeggiImpostazioni(m_dati.vp, m_dati.Impostazioni);
    costruisci();
}

void frmAnteprima::ImpostaPagina()
{
    frmImpostaPagina dialogo(this);
    dialogo.RunMe(m_dati.vp);
    VPLeggiImpostazioni(m_dati.vp, m_dati.Impostazioni);
    costruisci();
}

void frmAnteprima::PrimaPagina()
{
    m_vista->setPreviewPage(1);
}

void frmAnteprima::UltimaPagina()
{
    m_vista->setPreviewPage(m_dati.vp.PageCount());
}

void frmAnteprima::PaginaPrecedente()
{
    if (m_vista->PreviewPage() != 1)
        m_vista->setPreviewPage(m_vista->PreviewPage() - 1);
}

void frmAnteprima::PaginaSuccessiva()
{
    if (m_vista->PreviewPage() != m_dati.vp.PageCount())
        m_vista->setPreviewPage(m_vista->PreviewPage() + 1);
}

void frmAnteprima::TrovaPagina()
{
    const QString risposta = Prompter::get().inputBox(QStringLiteral("Digitare il numero di pagina"),
                                                      QString(), QString::number(m_vista->PreviewPage()));
    const double v = NumeroIniziale(risposta);
    if (v >= 0 && v <= m_dati.vp.PageCount())
        m_vista->setPreviewPage(int(ArrotondaPari(v)));
}

void frmAnteprima::azzeraMenuZoom()
{
    for (const char *chiave :
         {"mnuZoomLarghezza", "mnuZoomPaginaIntera", "mnuZoomDuePagine", "mnuZoomMiniature"})
        m_azioni.value(QString::fromLatin1(chiave))->setChecked(false);
    for (int i = 1; i <= 7; ++i)
        m_zoomPercento[size_t(i)]->setChecked(false);
}

void frmAnteprima::modoZoom(int modo, const QString &voce)
{
    m_dati.ModoZoom = modo;
    m_vista->setZoomMode(modo);
    azzeraMenuZoom();
    m_azioni.value(voce)->setChecked(true);
}

void frmAnteprima::ZoomLarghezza()
{
    modoZoom(VPAnteprimaVista::ModoLarghezza, QStringLiteral("mnuZoomLarghezza"));
}

void frmAnteprima::ZoomPaginaIntera()
{
    modoZoom(VPAnteprimaVista::ModoPaginaIntera, QStringLiteral("mnuZoomPaginaIntera"));
}

void frmAnteprima::ZoomDuePagine()
{
    modoZoom(VPAnteprimaVista::ModoDuePagine, QStringLiteral("mnuZoomDuePagine"));
}

void frmAnteprima::ZoomMiniature()
{
    modoZoom(VPAnteprimaVista::ModoMiniature, QStringLiteral("mnuZoomMiniature"));
}

void frmAnteprima::ZoomPercentuale(int indice)
{
    if (indice < 1 || indice > 7)
        return;
    azzeraMenuZoom();
    m_dati.PercentualeZoom = Percentuali[size_t(indice)];
    m_zoomPercento[size_t(indice)]->setChecked(true);
    m_dati.ModoZoom = VPAnteprimaVista::ModoPercento;
    m_immagineZoom = 12 + indice;
    m_pulsanteZoom->defaultAction()->setIcon(icona(QStringLiteral("%1%").arg(m_dati.PercentualeZoom)));
    m_vista->setZoom(m_dati.PercentualeZoom);
    m_vista->setZoomMode(VPAnteprimaVista::ModoPercento);
}

void frmAnteprima::ZoomPulsante()
{
    m_dati.ModoZoom = VPAnteprimaVista::ModoPercento;
    m_vista->setZoom(m_dati.PercentualeZoom);
    m_vista->setZoomMode(VPAnteprimaVista::ModoPercento);
    azzeraMenuZoom();
    for (int i = 1; i <= 7; ++i)
        if (Percentuali[size_t(i)] == m_dati.PercentualeZoom)
            m_zoomPercento[size_t(i)]->setChecked(true);
}
