#include "print/preview/forms/frmAnteprima.h"

#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/forms/FinestraAvanzamento.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/diagnosi/StoricoDiagnosi.h"
#include "model/clsSistema.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPFilePdf.h"
#include "print/document/VPFoglioScelto.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPPagineViste.h"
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

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <optional>
#include <utility>

namespace {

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

// The pages are drawn, then handed to the printing system as the print's job: the wait cursor shows
// meanwhile, and the progress of each, with Annulla, which cancels the job where it was made.
QString stampaInAttesa(VPDisegno &disegno, QPrinter &stampante, const VPSceltaStampa &scelta,
                       FinestraAvanzamento &avanzamento)
{
    const PuntatoreOccupato occupato;
    const QString motivo = disegno.stampa(stampante, scelta, &avanzamento);
    avanzamento.fine();
    return motivo;
}

// Why the pages picked hold none of a document of ultima pages, in Italian; empty where they hold
// some. Laid out on another paper, the report may have fewer pages than the dialog offered.
QString nessunaPagina(const VPSceltaStampa &scelte, int ultima)
{
    if (!scelte.sequenza(ultima).isEmpty())
        return {};
    if (scelte.prima() > ultima)
        return QStringLiteral("Il documento ha %1 %2: non ha la pagina %3.")
            .arg(QString::number(ultima), ultima == 1 ? QStringLiteral("pagina") : QStringLiteral("pagine"),
                 QString::number(scelte.prima()));
    return QStringLiteral("Tra le pagine scelte non ci sono pagine %1.")
        .arg(scelte.insieme == VPSceltaStampa::Insieme::Dispari ? QStringLiteral("dispari")
                                                                : QStringLiteral("pari"));
}

// Where a print is laid out, as a message names it: the printer or the PDF file, and the report's
// paper and orientation where the print has others than the preview.
QString dove(const QPrinter &stampante, const VPDocumento &vp, bool altraCarta)
{
    QString testo = stampante.outputFormat() == QPrinter::PdfFormat
                        ? QStringLiteral("Nel file PDF")
                        : QStringLiteral("Sulla stampante <%1>").arg(stampante.printerName());
    if (altraCarta)
        testo += QStringLiteral(", su carta %1 in orientamento %2,")
                     .arg(QPageSize(QPageSize::PageSizeId(vp.PaperSize())).name(),
                          vp.Orientation() == VP::Orizzontale ? QStringLiteral("orizzontale")
                                                              : QStringLiteral("verticale"));
    return testo;
}

} // namespace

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
    impaginaPerLaStampante();
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    rilascia();
}

bool frmAnteprima::costruisci()
{
    m_impaginato = false;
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
    m_impaginato = true;
    if (std::exchange(m_stampaInAttesa, false))
        QTimer::singleShot(0, this, &frmAnteprima::StampaDocumento);
    // A report left half-built has no page to show or print: the preview says why as long as it has
    // none.
    m_rifiuto = errore;
    m_vista->setAvviso(errore.isEmpty() ? QString()
                                        : QStringLiteral("Impossibile mostrare il documento.\n\n") + errore);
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
    // As it opens the preview lets events through while it asks the printing system for the printer
    // it lays the report out for, the report having no page yet: a Stampa then waits for the pages,
    // and prints them once they are there, rather than tell a report that has pages it has none.
    if (!m_impaginato) {
        m_stampaInAttesa = true;
        return;
    }
    const int pagine = m_dati.vp.PageCount();
    if (pagine <= 0) {
        erroreStampa(
            conMotivo(QStringLiteral("Impossibile stampare il documento."),
                      m_rifiuto.isEmpty() ? QStringLiteral("Il documento non ha pagine.") : m_rifiuto));
        return;
    }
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
    std::optional<DialogoStampa> dialogo(std::in_place, &stampante, this);
    dialogo->setMinMax(1, pagine);
    // From the dialog's Stampa to the print's end the wait cursor shows, whatever the work between.
    connect(&*dialogo, &QDialog::accepted, this, [&occupato] { occupato.emplace(); });
    occupato.reset();
    if (dialogo->exec() != QDialog::Accepted) {
        // The system went away while the dialog was open: the report goes where it would have gone
        // had it gone before.
        if (dialogo->sistemaMuto())
            salvaPdfSenzaSistema(nonStampato);
        return;
    }
    // The pages, their order, the copies and grey scale picked: the PDF output is the program's own,
    // which follows them all; a printer's printing system is handed the pages picked, and lays out
    // their sheets.
    const VPSceltaStampa scelte = dialogo->scelte();
    const bool proprietaConfermate = dialogo->proprietaConfermate();
    // Closed, Qt's dialog still watches the folders its file name box completes from, and lists them
    // anew at each change there, looking up the icon of every entry: nothing of it is needed once it
    // closed, and none of it goes on while the pages are written.
    dialogo.reset();
    const VPPagineViste viste(m_dati.vp, scelte);
    // The paper and orientation picked in the dialog, and the edges of a printer the preview was not
    // laid out for, are this print's alone: the report goes back on the preview's page once printed,
    // whatever happens meanwhile.
    const int carta = m_dati.vp.PaperSize(), orientamento = m_dati.vp.Orientation();
    const QMarginsF margini = m_dati.vp.MarginiStampante();
    const auto sullaSuaPagina = [&] {
        if (m_dati.vp.PaperSize() != carta || m_dati.vp.Orientation() != orientamento ||
            m_dati.vp.MarginiStampante() != margini) {
            m_dati.vp.setMarginiStampante(margini);
            impagina(carta, orientamento);
        }
    };
    const auto tornaSullaSuaPagina = qScopeGuard(sullaSuaPagina);
    // Only a page confirmed in Proprietà is the user's: where the printer lacks the report's paper
    // Qt's dialog puts it on another by itself, and the report is printed on its own page, or told.
    if (proprietaConfermate &&
        !sulFoglioScelto(VPFoglioScelto(VPDisegno::layoutPagina(m_dati.vp), stampante.pageLayout())))
        return;
    if (!nellAreaStampabile(stampante))
        return;
    // Laid out anew, the report may hold other pages under the numbers the user picked in the preview.
    if (!viste.come(m_dati.vp)) {
        const bool altraCarta = m_dati.vp.PaperSize() != carta || m_dati.vp.Orientation() != orientamento;
        const QString motivo =
            VPPagineViste::altrePagine(dove(stampante, m_dati.vp, altraCarta), m_dati.vp.PageCount());
        // The message sets the print's pages against the preview's: the preview shows its own behind it.
        sullaSuaPagina();
        erroreStampa(conMotivo(nonStampato, motivo));
        return;
    }
    if (const QString motivo = nessunaPagina(scelte, m_dati.vp.PageCount()); !motivo.isEmpty()) {
        erroreStampa(conMotivo(nonStampato, motivo));
        return;
    }
    // A PDF file is written by us, whole or not at all, not by the printer's own file output.
    if (stampante.outputFormat() == QPrinter::PdfFormat) {
        scriviPdf(stampante.outputFileName(), scelte, nonStampato);
        return;
    }
    VPDisegno disegno(m_dati.vp);
    FinestraAvanzamento avanzamento(this, QStringLiteral("Stampa in corso..."), windowTitle(),
                                    QStringLiteral("frmAvanzamentoStampa"));
    if (const QString motivo = stampaInAttesa(disegno, stampante, scelte, avanzamento); !motivo.isEmpty())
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

void frmAnteprima::impaginaPerLaStampante()
{
    m_dati.vp.setMarginiStampante(marginiDellaStampante());
    costruisci();
}

QMarginsF frmAnteprima::marginiDellaStampante()
{
    // Qt's printer reads the printer's description, which the printing system is asked for first;
    // the PDF output needs no printing system.
    if (m_dati.Impostazioni.Device == stampantePdf() || !sistemaStampaUsabile() ||
        VPStampaSenzaSistema::suFile(m_dati.Impostazioni.Device, VPInterrogazioneStampa::risposta()))
        return {};
    const PuntatoreOccupato occupato;
    QPrinter stampante(QPrinter::HighResolution);
    VPDisegno::preparaStampante(stampante, m_dati.vp);
    if (VPStampaSenzaSistema::nonPresaDaQt(stampante, VPStampanteInUso(m_dati.vp.Device()),
                                           VPInterrogazioneStampa::risposta()))
        return {};
    return VPDisegno::marginiStampante(stampante, m_dati.vp);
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
        scriviPdf(percorso, {}, nonStampato);
}

void frmAnteprima::scriviPdf(const QString &percorso, const VPSceltaStampa &scelte,
                             const QString &nonStampato)
{
    const PuntatoreOccupato occupato;
    FinestraAvanzamento avanzamento(this, QStringLiteral("Scrittura del file PDF in corso..."), windowTitle(),
                                    QStringLiteral("frmAvanzamentoStampa"));
    const EsitoSalvataggio esito = VPDisegno(m_dati.vp).salvaPdf(percorso, scelte, &avanzamento);
    // Annulla keeps the file as it was, which is all the user asked.
    const bool annullato = avanzamento.annullato();
    avanzamento.fine();
    if (!annullato)
        esito.mostra(nonStampato, Prompter::Critico, QStringLiteral("Errore!"));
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
    if (dialogo.RunMe(m_dati.vp)) {
        if (dialogo.stampanteScelta())
            StampanteSceltaProfilo(m_dati.ProfiloStampa);
        tieniImpostazioni();
    }
    impaginaPerLaStampante();
}

void frmAnteprima::ImpostaPagina()
{
    frmImpostaPagina dialogo(this);
    if (dialogo.RunMe(m_dati.vp))
        tieniImpostazioni();
    // The paper and the printer stay, and with them what the printer prints of the paper.
    costruisci();
}

void frmAnteprima::tieniImpostazioni()
{
    VPLeggiImpostazioni(m_dati.vp, m_dati.Impostazioni);
    // The profile's setting holds what the user confirmed from now on, and goes to the store as the
    // loop turns, as every other confirmed setting does: an end with the preview open loses none of it.
    if (m_dati.ProfiloStampa >= 1 && m_dati.ProfiloStampa <= 5)
        gImpostazioniVP[size_t(m_dati.ProfiloStampa)] = m_dati.Impostazioni;
}
