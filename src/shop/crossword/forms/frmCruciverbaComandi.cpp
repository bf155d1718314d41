/*
 * Carries out the commands of the crossword window: changing type, opening, completing at random,
 * placing the fixed number and developing. The commands work on a TabellaCelle read from the
 * widgets by leggiCelle and written back by scriviCelle, both passing through testoCella and
 * scriviCella, which hide whether a grid or a figure is shown. Sviluppa alone copies those cells
 * into m_doc, after the checks and the development have succeeded. m_riempimento is off while code
 * changes the combo box or the share boxes, so that their handlers do not answer.
 */
#include "shop/crossword/forms/frmCruciverba.h"

#include "core/Casuale.h"
#include "core/ErroreNumerato.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/TemporaneiRimasti.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/mkzFunzioniFile.h"
#include "model/clsDati.h"
#include "shop/automatic/RegoleBancoInput.h"
#include "shop/crossword/CompletamentoCruciverba.h"
#include "shop/crossword/ControlliCruciverba.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/RegoleCruciverba.h"
#include "shop/crossword/SviluppoCruciverba.h"
#include "shop/crossword/forms/frmCruciverbaInserisci.h"
#include "shop/matrices/QuoteRidotto.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

void errore(const QString &testo, const QString &titolo)
{
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, titolo);
}

} // namespace

// Reads one cell, with row and position counted from 1. The table counts from 0, hence the
// subtraction; in a figure the cell is first turned into a box number. A cell without a widget
// reads as empty.
QString frmCruciverba::testoCella(Cella cella) const
{
    if (FormaCruciverba::da(m_doc).griglia()) {
        const QTableWidgetItem *item = Matrici->item(cella.riga - 1, cella.posizione - 1);
        return item ? item->text() : QString();
    }
    const int k = FormaCruciverba::da(m_doc).indiceFigura(cella);
    return k >= 1 && k < int(txtNum.size()) ? txtNum[std::size_t(k)]->text() : QString();
}

// The counterpart of testoCella, with the same mapping. A cell without a widget is skipped
// silently, so the layout must exist before numbers are written.
void frmCruciverba::scriviCella(Cella cella, const QString &testo)
{
    if (FormaCruciverba::da(m_doc).griglia()) {
        if (QTableWidgetItem *item = Matrici->item(cella.riga - 1, cella.posizione - 1))
            item->setText(testo);
        return;
    }
    const int k = FormaCruciverba::da(m_doc).indiceFigura(cella);
    if (k >= 1 && k < int(txtNum.size()))
        txtNum[std::size_t(k)]->setText(testo);
}

// Takes a snapshot of the window, not of m_doc. The table starts as zeros and is filled from index
// 1, so row 0, position 0 and places outside the shape stay zero.
TabellaCelle frmCruciverba::leggiCelle() const
{
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    TabellaCelle celle{};
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p)
            celle[std::size_t(r)][std::size_t(p)] = valoreCella(testoCella({r, p}));
    }
    return celle;
}

void frmCruciverba::scriviCelle(const TabellaCelle &celle)
{
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p)
            scriviCella({r, p}, ::testoCella(celle[std::size_t(r)][std::size_t(p)]));
    }
}

// Reduces each state of the editor to 1 for a number in play and 0 for the others. Index 0 is
// unused, so a number is its own index.
std::array<int16_t, 21> frmCruciverba::pronosticoFinestra() const
{
    std::array<int16_t, 21> pronostico{};
    for (int n = 1; n <= 20; ++n)
        pronostico[std::size_t(n)] = int16_t(m_editor.stato(n) > 0 ? 1 : 0);
    return pronostico;
}

// The weights come from the ranking selected in the window at this moment, so the object is built
// anew for each command rather than kept.
CompletamentoCruciverba frmCruciverba::completamento() const
{
    std::array<int, 21> pesi{};
    for (int n = 1; n <= 20; ++n)
        pesi[std::size_t(n)] = gDati.PicchettoValore(picchetto(), n);
    return CompletamentoCruciverba(pronosticoFinestra(), pesi, Casuale::globale());
}

// Handles keys for the table and the figure boxes and leaves the rest to the base class. Returning
// true stops the event before the widget sees it.
bool frmCruciverba::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == Matrici && evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        return tastoGriglia(tasto->key(), tasto->text());
    }
    auto *casella = qobject_cast<QLineEdit *>(oggetto);
    // The share boxes are line edits too, but they are not in txtNum and keep the base class's
    // handling.
    if (!casella || casella == txtQuote || casella == txtCostoQuota)
        return TelaioStrumento::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::FocusIn) {
        // Delayed until the current event is over: a mouse press that gives the focus also places
        // the cursor, and would undo a selection made right away.
        QTimer::singleShot(0, casella, &QLineEdit::selectAll);
    } else if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const auto it = std::find(txtNum.begin(), txtNum.end(), casella);
            const int k = int(it - txtNum.begin());
            // Return goes to the next box and stays put in the last. In a figure of 12 boxes, box
            // 11 leads to 12 and box 12 keeps the focus. The key is consumed either way, so it
            // cannot press a button of the dialog.
            if (k < FormaCruciverba::da(m_doc).caselle())
                txtNum[std::size_t(k + 1)]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TelaioStrumento::eventFilter(oggetto, evento);
}

// Edits the current cell of the grid. True means the key was used up here, false lets the table
// act on it.
bool frmCruciverba::tastoGriglia(int tasto, const QString &testo)
{
    QTableWidgetItem *item = Matrici->currentItem();
    if (!item)
        return false;
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    switch (tasto) {
    case Qt::Key_Period:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: item->setText({}); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The rules count cells from 1 and the table from 0, so 1 is added on the way in and taken
        // off on the way out.
        const Cella dopo =
            RegoleCruciverba::dopoInvio(forma, {Matrici->currentRow() + 1, Matrici->currentColumn() + 1});
        Matrici->setCurrentCell(dopo.riga - 1, dopo.posizione - 1);
        return true;
    }
    default:
        if (testo.size() == 1 && testo[0].isDigit()) {
            item->setText(RegoleCruciverba::cifraInCella(item->text(), testo[0]));
            return true;
        }
        // Arrows, Tab and the like move as usual; any other character is ignored.
        return !testo.isEmpty() && testo[0].isPrint();
    }
}

// Dropping the share count to zero makes AggiornaRiepilogo start again from one share at the cost
// of the new stake, when a type is set.
void frmCruciverba::tipoGiocataCambiato()
{
    m_doc.setQuote(0);
    m_doc.setGiocataImporto(doppia() ? 2 : 1);
    AggiornaRiepilogo();
}

// Follows the typing in the count box: the cost per share is recomputed from the system's cost and
// shown, replacing any cost typed by hand.
void frmCruciverba::quoteCambiate()
{
    if (!m_riempimento)
        return;
    const int32_t quote = RegoleCruciverba::quoteDaTesto(txtQuote->text());
    m_doc.setQuote(quote);
    m_doc.setCostoQuota(QuoteRidotto::costoQuota(m_doc.CostoSistema(), quote));
    // Keeps the texts set below from running the two handlers again; costoQuotaCambiato would
    // store the cost as read back from its displayed text.
    m_riempimento = false;
    txtCostoQuota->setText(QuoteRidotto::numeroSemplice(m_doc.CostoQuota()));
    // A count typed with decimals stays as typed while the user types on.
    if (RegoleBancoInput::quoteDaRiportareAUno(txtQuote->text()))
        txtQuote->setText(QString::number(quote));
    m_riempimento = true;
}

// Works in one direction: a typed cost changes the document but leaves the share count alone.
void frmCruciverba::costoQuotaCambiato()
{
    if (m_riempimento)
        m_doc.setCostoQuota(QuoteRidotto::costoQuotaDaTesto(txtCostoQuota->text()));
}

// Starts the chosen type from an empty figure, after asking when one already exists. If the answer
// is not yes, the combo box goes back to the type in the document and nothing else changes.
void frmCruciverba::CambiaTipo()
{
    const auto mostraTipo = [this] {
        m_riempimento = false;
        cboTipo->setCurrentIndex(FormaCruciverba::da(m_doc).figura);
        m_riempimento = true;
    };
    if (m_doc.Figura() != 0 &&
        Prompter::get().messaggio(QStringLiteral("I dati inseriti saranno cancellati.\n\nContinuare ?"),
                                  Prompter::SiNo, Prompter::Informazione,
                                  QStringLiteral("ATTENZIONE!")) != Prompter::Si) {
        mostraTipo();
        return;
    }
    m_doc.AzzeraFigura();
    m_doc.setFigura(cboTipo->currentIndex());
    // A grid starts as 10 by 10 with diagonals, the values the dialog opens with. The dialog
    // changes or cancels them in m_doc, so the combo box is set again afterwards from what the
    // document then holds.
    if (m_doc.Figura() == 1) {
        m_doc.setNumeriOrizzontale(10);
        m_doc.setNumeriVerticale(10);
        m_doc.setDiagonali(1);
        m_doc.setFissa(0);
        frmCruciverbaInserisci(this).RunMe(m_doc);
    }
    mostraTipo();
    MostraPronostico();
    AggiornaNumeri();
    DisponiCaselle();
    MostraNumeri();
    AggiornaRiepilogo();
}

void frmCruciverba::Nuovo()
{
    m_doc.AzzeraSistema();
    mostraTutto();
}

void frmCruciverba::Apri()
{
    m_riempimento = false;
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file sistema..."),
                                                      m_doc.PercorsoSistema(), filtroQt(gFiltroCruciverba));
    if (!percorso.isEmpty()) {
        ApriSistemaCruciverba(percorso, m_doc);
        mostraTutto();
    }
    // Reached also when no file was chosen; otherwise later edits of type and shares would be
    // ignored.
    m_riempimento = true;
}

void frmCruciverba::CambiaNome()
{
    const QString nome = Prompter::get().inputBox(QStringLiteral("Inserire il nuovo nome del sistema:"),
                                                  windowTitle(), m_doc.NomeSistema());
    m_doc.setNomeSistema(nome.trimmed());
}

// Completes a copy of the cells in the window and writes it back only on success, so a failure
// leaves the typed numbers as they were. m_doc is not changed.
void frmCruciverba::Completa()
{
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    if (forma.figura < 1)
        return;
    Casuale::globale().riavviaDaOrologio();
    CompletamentoCruciverba completa = completamento();
    TabellaCelle celle = leggiCelle();
    CompletamentoCruciverba::Esito esito;
    {
        PuntatoreOccupato occupato;
        esito = completa.Completa(forma, celle);
    }
    if (esito.completato)
        scriviCelle(celle);
    else
        errore(esito.messaggio, TitoloControlli);
}

// Writes one number into the cells the shape reserves for it. A number already in the first cell
// is kept: with 7 there, 7 goes into all of them; if that cell holds none, one is drawn by weight.
void frmCruciverba::InserisciFissa()
{
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    if (forma.figura < 1)
        return;
    int fissa = valoreCella(testoCella({1, 1}));
    if (fissa < 1)
        fissa = completamento().EstraiNumeroPesato();
    for (const Cella &cella : RegoleCruciverba::celleFissa(forma))
        scriviCella(cella, QString::number(fissa));
}

// Empties the widgets by writing a table of zeros. The numbers in m_doc remain until the next
// development.
void frmCruciverba::CancellaNumeri()
{
    if (m_doc.Figura() <= 0 ||
        Prompter::get().messaggio(QStringLiteral("Confermi la cancellazione ?"), Prompter::SiNo,
                                  Prompter::Critico, QStringLiteral("ATTENZIONE!")) != Prompter::Si)
        return;
    scriviCelle(TabellaCelle{});
}

// Checks the cells, develops them into a temporary file, stores the window in m_doc and hands it
// to the menu. Each failure returns before the settings are stored.
void frmCruciverba::Sviluppa()
{
    Casuale::globale().riavviaDaOrologio();
    // Drawn on every run but used only when no number is chosen in cboNumerone. A draw of 0.5
    // gives 0.5 * 20 + 1, that is 11.
    const int numeroneRiserva = int(Casuale::globale().prossimo() * 20 + 1);
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    if (forma.figura < 1)
        return;
    const TabellaCelle celle = leggiCelle();
    const QString controllo = ControlloSviluppo(forma, celle);
    if (!controllo.isEmpty()) {
        errore(controllo, TitoloControlli);
        return;
    }
    if (forma.figuraFissa()) {
        // A figure counts as having a fixed number when every row begins with the same one. First
        // numbers 4, 4, 4 set it to 1, and 4, 4, 9 to 0.
        bool fissa = true;
        for (int r = 2; r <= forma.righe(); ++r)
            fissa = fissa && celle[std::size_t(r)][1] == celle[1][1];
        m_doc.setFissa(fissa ? 1 : 0);
    }
    EsitoSviluppo esito;
    {
        PuntatoreOccupato occupato;
        // The data folder may have become full or read-only since the window opened.
        try {
            m_doc.setTempFile(mkzFileTemporaneoScrivibile(m_doc.TempFile()));
            esito = SviluppaCelle(m_doc, forma, celle, m_doc.TempFile());
        } catch (const ErroreNumerato &e) {
            esito.errore = e.descrizione();
        }
    }
    if (!esito.riuscito) {
        errore(esito.errore, EsitoSviluppo::TitoloErrore);
        return;
    }
    // Named only once a development has succeeded; a system that already has a name keeps it and
    // its path.
    if (m_doc.NomeSistema().isEmpty()) {
        m_doc.setNomeSistema(NuovoNomeCruciverba());
        m_doc.setPercorsoSistema(gPathDefault);
    }
    const std::array<int16_t, 21> pronostico = pronosticoFinestra();
    for (int n = 1; n <= 20; ++n)
        m_doc.setPronostico(n, pronostico[std::size_t(n)]);
    m_doc.setPicchetto(picchetto());
    m_doc.setGiocataImporto(doppia() ? 2 : 1);
    m_doc.setGiocataVolte(cboAbbonamenti->currentIndex());
    m_doc.setNumerone(cboNumerone->currentIndex() > 0 ? cboNumerone->currentIndex() : numeroneRiserva);
    // Uses the snapshot that was checked and developed, so the document agrees with the temporary
    // file. It comes before the menu, which receives m_doc.
    registraCelle(m_doc, forma, celle);
    if (m_menu)
        m_menu(m_doc);
    // Runs once m_menu has returned, so a menu must have finished with the file by then.
    rimuoviTemporaneoTenendoNome(m_doc.TempFile());
}
