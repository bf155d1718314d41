#pragma once

#include "print/preview/DatiAnteprima.h"

#include <QDialog>
#include <QHash>
#include <QMarginsF>
#include <array>

class QAction;
class QActionGroup;
class QPrinter;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class VPAnteprimaVista;
class VPFoglioScelto;
struct VPSceltaStampa;

// The preview window of every report. A caller creates one window per report and calls one
// RunMe entry with what to print: the entry fixes the print profile and the report kind, builds
// the document, shows it modally for paging, zoom, page set-up and printing, keeps each page
// set-up the user confirms in the profile as it is confirmed, and returns when the user closes the
// window.
//
// The shop tools' documents live in higher parts of the program; their entries are templates
// so that this header needs only their names, not their definitions.
class frmAnteprima : public QDialog
{
    Q_OBJECT

public:
    explicit frmAnteprima(QWidget *parent = nullptr);
    ~frmAnteprima() override;

    DatiAnteprima &dati() { return m_dati; }
    VPAnteprimaVista *vista() const { return m_vista; }
    // A menu or toolbar action by its key ("Stampa", "Avanti", "Zoom50", "mnuZoomPerc3", ...).
    QAction *azione(const QString &chiave) const { return m_azioni.value(chiave); }

    void RunMeProspetto(clsSistema &sistema, int32_t profilo);
    void RunMeProspettoColonne(clsSistema &sistema, int32_t profilo);
    // estratti 1 to 11: the ten drawn numbers, then the Numerone. The archive filter compares the
    // draw with every stored draw, or (precedenti not negative) with the oldest precedenti: those
    // analysed before a draw picked from the archive.
    void RunMeProspettoDebug(clsSistema &sistema, const std::array<int, 12> &estratti, int32_t profilo,
                             int32_t precedenti = -1);
    // A grid's Tag is its dynamic property "Tag".
    void RunMeProspettoTabelleAnalisi(const QTableWidget &griglia, int32_t profilo, const QString &testo);
    void RunMeProspettoTabelleAnalisi(const GrigliaStampa &griglia, int32_t profilo, const QString &testo);
    void RunMeProspettoTabelleAnalisiIRitardatari();
    void RunMeProspettoTabelleAnalisiTabelloni();
    void RunMeProspettoTabelleAnalisiINumeriCaldi();
    void RunMeProspettoTabelleAnalisiPrevisioni();
    void RunMeProspettoTabelleAnalisiPicchetti();
    // dati 1 to 11: the drawn numbers in their stored order, then the Numerone.
    void RunMeProspettoTabelleEstrazione(const QString &testo, const std::array<uint8_t, 12> &dati);
    void RunMeProspettoTabelleSpoglio(const QTreeWidget &lista, const QString &NomeSistema);
    void RunMeProspettoTabelleSpoglio(const ListaStampa &lista, const QString &NomeSistema);
    void RunMeProspettoTabelleSpoglioGlobale(const QStringList &dati);
    void RunMeProspettoTabelleMatrici(const QTableWidget &griglia);
    void RunMeProspettoTabelleMatrici(const GrigliaStampa &griglia);
    void RunMeTabulato(const QString &NomeFile, int32_t profilo, const QString &NomeSistema);

    template <class Rid, class Mat>
    void RunMeProspettoRid(Rid &rid, Mat &matrici)
    {
        tieniRid(rid, matrici);
        esegui(1, 13, didascalia(m_dati.NomeDocumento));
    }
    template <class Rid, class Mat>
    void RunMeProspettoColonneRid(Rid &rid, Mat &matrici)
    {
        tieniRid(rid, matrici);
        esegui(2, 13, didascalia(m_dati.NomeDocumento));
    }
    template <class Banco>
    void RunMeProspettoBanco(Banco &banco, const QTableWidget &griglia)
    {
        m_dati.Banco = &banco;
        m_dati.NomeDocumento = banco.NomeSistema();
        m_dati.Griglia = grigliaDa(griglia);
        esegui(1, 14, didascalia(m_dati.NomeDocumento));
    }
    template <class Banco, class Sistemi, class Generati, class Tipo>
    void RunMeProspettoBancoCedole(Banco &banco, Sistemi &sistemi, Generati &generati, Tipo &tipo)
    {
        tieniBanco(banco, sistemi, generati);
        m_dati.BancoTipo1 = &tipo;
        esegui(1, 15, didascalia(m_dati.NomeDocumento));
    }
    template <class Banco, class Sistemi, class Generati, class Tipo>
    void RunMeProspettoRAutoCedole(Banco &banco, Sistemi &sistemi, Generati &generati, Tipo &tipo)
    {
        tieniBanco(banco, sistemi, generati);
        m_dati.BancoTipo2 = &tipo;
        esegui(1, 16, didascalia(m_dati.NomeDocumento));
    }
    template <class Cruci>
    void RunMeProspettoCruciverba(Cruci &cruciverba)
    {
        tieniCruciverba(cruciverba);
        esegui(1, 17, didascalia(m_dati.NomeDocumento));
    }
    template <class Cruci>
    void RunMeTabulatoCruciverba(Cruci &cruciverba)
    {
        tieniCruciverba(cruciverba);
        m_dati.NomeFile = cruciverba.TempFile();
        esegui(3, 17, didascalia(m_dati.NomeDocumento));
    }
    template <class Cruci>
    void RunMeProspettoCruciverbaCedole(Cruci &cruciverba)
    {
        tieniCruciverba(cruciverba);
        esegui(1, 18, didascalia(m_dati.NomeDocumento));
    }

    // The window's commands, as its menus and toolbar run them.
    void StampaDocumento();
    void Chiudi();
    void ImpostaStampante();
    void ImpostaPagina();
    void PrimaPagina();
    void UltimaPagina();
    void PaginaPrecedente();
    void PaginaSuccessiva();
    void TrovaPagina();
    void ZoomLarghezza();
    void ZoomPaginaIntera();
    void ZoomDuePagine();
    void ZoomMiniature();
    void ZoomPercentuale(int indice); // 1 to 7: 25, 50, 75, 100, 150, 200, 400
    void ZoomPulsante();
    // The picture the "Zoom" button shows: 12 + the item of the current percent.
    int immagineZoom() const { return m_immagineZoom; }

private:
    static QString didascalia(const QString &nome);
    static GrigliaStampa grigliaDa(const QTableWidget &griglia);
    void creaMenu();
    void creaBarra();
    QAction *nuovaAzione(const QString &chiave, const QString &testo, void (frmAnteprima::*metodo)());
    void esegui(int32_t profilo, int32_t tipo, const QString &titolo);
    // Reads the page set-up the user confirmed into the profile, as its setting.
    void tieniImpostazioni();
    // Asks the printing system, with what Qt's printer reads of the profile's printer and of the
    // document's: false where Qt's printer would wait on it. Where it answers, the document takes the
    // profile's printer.
    bool sistemaStampaUsabile();
    // The whole document to a PDF file the user names, with no print dialog.
    void salvaPdf(const QString &nonStampato);
    // The pages picked to the PDF file percorso, with the wait cursor, the progress once it lasts, and
    // Annulla, which leaves the file as it was.
    void scriviPdf(const QString &percorso, const VPSceltaStampa &scelte, const QString &nonStampato);
    // The same for a report meant for a printer while the printing system cannot be asked, the user
    // told why first.
    void salvaPdfSenzaSistema(const QString &nonStampato);
    static void erroreStampa(const QString &testo);
    // Lays the report out on the paper and orientation a confirmed print dialog ended on, where they
    // are not the ones it opened on. Where the report cannot be laid out on them the user is told
    // why and asked whether to print it on its own page. False where nothing is to be printed.
    bool sulFoglioScelto(const VPFoglioScelto &foglio);
    // Lays the report out within what the printer prints of the paper, where it passes it as it is.
    // Where it cannot be, the user is told and asked whether to print it all the same. False where
    // nothing is to be printed.
    bool nellAreaStampabile(QPrinter &stampante);
    // Lays the report out again on the paper and orientation given, as after Imposta stampante,
    // the profile left as it is; false where it could not be, the user told why.
    bool impagina(int carta, int orientamento);
    // Lays the report out within what the printer it goes to prints of its paper, and shows it: the
    // preview shows the pages as that printer prints them, the PDF output's as the report has them.
    void impaginaPerLaStampante();
    // How near each edge of the report's page the printer it goes to cannot print, in twips: none for
    // the PDF output, and none while the printing system cannot be asked, the report going to a file.
    QMarginsF marginiDellaStampante();
    // Lays the report out on the document's page and shows it; false where it failed, the user told
    // why, and the preview going on saying it where the pages would be.
    bool costruisci();
    void rilascia();
    void azzeraMenuZoom();
    void modoZoom(int modo, const QString &voce);

    template <class Rid, class Mat>
    void tieniRid(Rid &rid, Mat &matrici)
    {
        m_dati.SistemaRid = &rid;
        m_dati.Matrici = &matrici;
        m_dati.NomeDocumento = rid.NomeSistema();
    }
    template <class Banco, class Sistemi, class Generati>
    void tieniBanco(Banco &banco, Sistemi &sistemi, Generati &generati)
    {
        m_dati.Banco = &banco;
        m_dati.BancoSistemi = &sistemi;
        m_dati.BancoGenerati = &generati;
        m_dati.NomeDocumento = banco.NomeSistema();
    }
    template <class Cruci>
    void tieniCruciverba(Cruci &cruciverba)
    {
        m_dati.Cruciverba = &cruciverba;
        m_dati.NomeDocumento = cruciverba.NomeSistema();
        m_dati.CruciverbaFigura = cruciverba.Figura();
        m_dati.CruciverbaNumerone = cruciverba.Numerone();
    }

    DatiAnteprima m_dati;
    VPAnteprimaVista *m_vista;
    QHash<QString, QAction *> m_azioni;
    std::array<QAction *, 8> m_zoomPercento{};
    QToolButton *m_pulsanteZoom = nullptr;
    int m_immagineZoom = 16;
    // Why the report could not be laid out the last time; empty where it was.
    QString m_rifiuto;
    // Whether the report is laid out (not before its first lay-out, nor during one), and whether a
    // Stampa came while it was not.
    bool m_impaginato = false;
    bool m_stampaInAttesa = false;
};
