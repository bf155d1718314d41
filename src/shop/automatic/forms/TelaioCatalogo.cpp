/*
 * Runs the window in which the user picks catalogue rows, sets quantities and generates systems.
 * m_base holds the general play and m_sistemi the quantities and prices per row; the Mostra
 * functions copy both into the controls, and edits to the grid go to m_sistemi first and are then
 * redrawn. Genera() goes the other way: it reads the controls, draws the systems, and records the
 * play in m_base only after a successful draw. A derived tool supplies the catalogue, the row
 * dialog, the drawing and the file handling, and must lay out the columns before avvia() shows the
 * grid.
 */
#include "shop/automatic/forms/TelaioCatalogo.h"

#include "core/FiltriDialogo.h"
#include "core/Prompter.h"
#include "core/forms/CarattereAdattato.h"
#include "core/forms/ColonneAdattate.h"
#include "core/forms/FinestraAvanzamento.h"
#include "core/forms/Twips.h"
#include "model/clsDati.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/forms/frmBancoInput.h"
#include "shop/matrices/TestiRidotto.h"
#include "shop/matrices/forms/ListaEntroSchermo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

constexpr double AltezzaMatrici = 4200; // twips

} // namespace

TelaioCatalogo::TelaioCatalogo(const QString &titolo, QWidget *parent)
    : TelaioStrumento(titolo, QStringLiteral("Sistemi"), true, parent)
{
    Matrici = new QTableWidget(0, 5, secondaScheda());
    Matrici->setObjectName(QStringLiteral("Matrici"));
    Matrici->horizontalHeader()->hide();
    Matrici->verticalHeader()->hide();
    Matrici->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Matrici->setSelectionBehavior(QAbstractItemView::SelectRows);
    Matrici->setSelectionMode(QAbstractItemView::SingleSelection);
    Matrici->setFixedSize(pixelDaTwips(LarghezzaMatrici, this), pixelDaTwips(AltezzaMatrici, this));
    // Lets eventFilter() see the grid's keys before the grid handles them itself.
    Matrici->installEventFilter(this);
    connect(Matrici, &QTableWidget::cellDoubleClicked, this, [this] { ImpostaRiga(); });
    auto *layout = new QVBoxLayout(secondaScheda());
    layout->addWidget(Matrici);

    cmdEsegui->setText(QStringLiteral("Genera"));
    connect(cmdNuovo, &QPushButton::clicked, this, &TelaioCatalogo::Nuovo);
    connect(cmdApri, &QPushButton::clicked, this, &TelaioCatalogo::Apri);
    connect(cmdCambia, &QPushButton::clicked, this, &TelaioCatalogo::CambiaNome);
    connect(cmdEsegui, &QPushButton::clicked, this, &TelaioCatalogo::Genera);
}

TelaioCatalogo::~TelaioCatalogo() = default;

void TelaioCatalogo::impostaColonne(const std::array<Colonna, 5> &colonne)
{
    // Cutting the grid to one row drops any catalogue rows and leaves only the headings.
    Matrici->setRowCount(1);
    for (int c = 0; c < 5; ++c) {
        const Colonna &colonna = colonne[std::size_t(c)];
        Matrici->setColumnWidth(c, pixelDaTwips(std::round(colonna.larghezza), this));
        auto *testata = new QTableWidgetItem(QString::fromLatin1(colonna.intestazione));
        // Enabled but not selectable, so a heading cell cannot be picked like a catalogue row.
        testata->setFlags(Qt::ItemIsEnabled);
        testata->setTextAlignment(Qt::AlignCenter);
        testata->setBackground(palette().button());
        Matrici->setItem(0, c, testata);
    }
    Matrici->setRowHeight(0, 2 * Matrici->verticalHeader()->defaultSectionSize());
    m_allineamenti = {};
    for (int c = 0; c < 5; ++c) {
        m_allineamenti[std::size_t(c)] = colonne[std::size_t(c)].allineamento;
        // The width is read back from the grid in pixels. adattaColonne() starts from these stored
        // values and not from the current widths, so a column widened for a long text can shrink
        // again later.
        m_larghezze[std::size_t(c)] = Matrici->columnWidth(c);
    }
}

void TelaioCatalogo::adattaColonne()
{
    std::vector<int> minime;
    for (int c = 0; c < 5; ++c) {
        int larghezza = m_larghezze[std::size_t(c)];
        // The heading wraps on its two lines: its longest word is what must fit.
        const QTableWidgetItem *testata = Matrici->item(0, c);
        const QFontMetricsF metriche(testata->font());
        // The grid line takes one pixel of the cell when it is shown.
        const int margini = marginiTestoCella(*Matrici) + (Matrici->showGrid() ? 1 : 0);
        // Each word is measured and the widest one wins. With a laid-out width of 60, a word of
        // 70.2 pixels and margins of 7, the minimum becomes 71 + 7 = 78.
        for (const QString &parola : testata->text().split(u' ', Qt::SkipEmptyParts))
            larghezza = std::max(larghezza, int(std::ceil(metriche.horizontalAdvance(parola))) + margini);
        minime.push_back(larghezza);
    }
    // Its columns make it as wide as designed; past the room its window has, as with a desktop's
    // larger text scale, it scrolls sideways and the rows it does not show up and down.
    ::adattaColonne(*Matrici, minime, 1, 0);
    accorciaEntroSchermo(*Matrici, 4 * Matrici->verticalHeader()->defaultSectionSize());
}

bool TelaioCatalogo::avvia(const QString &NomeFile)
{
    m_guardia = true;
    SSTab1->setCurrentIndex(1);
    // The lists must be filled before MostraTutto() selects entries in them by index.
    CaricaElenchi();
    lblNumeri->clear();
    // Checked before any file is loaded or the window is shown, so the caller can simply give up
    // on false.
    if (righeCatalogo() == 0)
        return false;
    if (!NomeFile.isEmpty())
        apriFile(NomeFile);
    MostraTutto();
    adattaPronostico();
    exec();
    return true;
}

void TelaioCatalogo::modificaRiga(float costoSistema, bool zeroAzzera)
{
    const int r = rigaCorrente();
    // Row 0 is the headings, and also what rigaCorrente() gives when no cell is current.
    if (r < 1)
        return;
    // A price of 0 marks a row not yet set up. The starting values go into the document before the
    // dialog opens, so they remain even if it is cancelled; the quantity of 0 keeps the row blank
    // in the grid.
    if (m_sistemi.CostoSistema(r) == 0) {
        m_sistemi.setCostoSistema(r, costoSistema);
        m_sistemi.setQTA(r, 0);
        m_sistemi.setQuote(r, 1);
        m_sistemi.setCostoQuota(r, costoSistema);
    }
    int32_t qta = m_sistemi.QTA(r);
    int32_t quote = m_sistemi.Quote(r);
    float costoQuota = m_sistemi.CostoQuota(r);
    frmBancoInput dialogo(this);
    // The dialog works on local copies, and the document takes them only when it is confirmed.
    if (dialogo.RunMe(qta, quote, costoQuota, m_sistemi.CostoSistema(r))) {
        m_sistemi.setQTA(r, qta);
        // Putting the price back to 0 makes the row count as not set up, so the next opening takes
        // a fresh costoSistema.
        if (qta == 0 && zeroAzzera) {
            m_sistemi.setCostoSistema(r, 0);
            quote = 0;
            costoQuota = 0;
        }
        m_sistemi.setQuote(r, quote);
        m_sistemi.setCostoQuota(r, costoQuota);
    }
    MostraQuantita();
    AbilitaGenera();
}

void TelaioCatalogo::preparaRighe()
{
    // Shrinking first deletes the old cells; setting the new count alone would keep the texts of
    // rows that exist in both.
    Matrici->setRowCount(1);
    Matrici->setRowCount(righeCatalogo() + 1);
}

void TelaioCatalogo::scriviCella(int riga, int colonna, const QString &testo)
{
    // Protects the headings and ignores rows past the end, which matters because MostraQuantita()
    // counts up to MaxSistemi() and not to the grid's own row count.
    if (riga < 1 || riga >= Matrici->rowCount())
        return;
    auto *cella = new QTableWidgetItem(testo);
    cella->setTextAlignment(m_allineamenti[std::size_t(colonna)]);
    Matrici->setItem(riga, colonna, cella);
}

int TelaioCatalogo::rigaCorrente() const
{
    // Qt gives -1 when there is no current cell, which becomes 0 here.
    return std::max(0, Matrici->currentRow());
}

void TelaioCatalogo::MostraTutto()
{
    MostraSistema();
    MostraPronostico();
    AggiornaNumeri();
    // The catalogue comes before the quantities, since rebuilding its rows with preparaRighe()
    // would delete the quantity cells.
    MostraCatalogo();
    MostraQuantita();
    AbilitaGenera();
}

void TelaioCatalogo::MostraSistema()
{
    // The flag stays false while the document is copied into the controls, which sets these
    // changes apart from the user's own.
    m_guardia = false;
    for (int n = 1; n <= 20; ++n)
        m_editor.impostaStato(n, m_base.Pronostico(n) == 1 ? EditorPronostico::InGioco
                                                           : EditorPronostico::Fuori);
    // A damaged file's value outside a list shows the list's first entry.
    const auto entro = [](int valore, int massimo) { return valore >= 0 && valore <= massimo ? valore : 0; };
    // The document counts from 1 and the list from 0: 5 selects entry 4, 0 and 1 both select entry
    // 0, and 25 would give 24, past the last entry 19, so it falls back to 0.
    cboPicchetto->setCurrentIndex(m_base.Picchetto() > 1 ? entro(m_base.Picchetto() - 1, 19) : 0);
    optTipoGiocata[m_base.GiocataImporto() == 2 ? 1 : 0]->setChecked(true);
    cboAbbonamenti->setCurrentIndex(entro(m_base.GiocataVolte(), 7));
    cboNumerone->setCurrentIndex(entro(m_base.Numerone(), 20));
    m_guardia = true;
}

void TelaioCatalogo::MostraQuantita()
{
    for (int r = 1; r <= m_sistemi.MaxSistemi(); ++r) {
        // Rows without systems show blanks, even when they still hold a price and shares.
        const bool vuota = m_sistemi.QTA(r) <= 0;
        scriviCella(r, 2, vuota ? QString() : QString::number(m_sistemi.QTA(r)));
        scriviCella(r, 3, vuota ? QString() : QString::number(m_sistemi.Quote(r)));
        scriviCella(r, 4, vuota ? QString() : TestiRidotto::testoPrezzo(double(m_sistemi.CostoQuota(r))));
    }
    // The widths depend on the texts just written, so they are worked out last.
    adattaColonne();
}

void TelaioCatalogo::AbilitaGenera()
{
    cmdEsegui->setEnabled(m_sistemi.AlmenoUno());
}

void TelaioCatalogo::AzzeraRiga()
{
    m_sistemi.CancellaRiga(rigaCorrente());
    MostraQuantita();
    AbilitaGenera();
}

void TelaioCatalogo::tipoGiocataCambiato()
{
    // A change of play type discards the quantities already entered instead of converting them, so
    // the catalogue and the grid are redrawn and "Genera" is checked again.
    m_sistemi.AzzeraSistema();
    MostraCatalogo();
    MostraQuantita();
    AbilitaGenera();
}

bool TelaioCatalogo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto != Matrici)
        return TelaioStrumento::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        // Returning true stops the key here, so Enter opens the row dialog and does not go on to
        // the grid or the window.
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            ImpostaRiga();
            return true;
        }
        // The full stop is matched by its text and not by key code, so it works from whichever key
        // types it.
        if (tasto->key() == Qt::Key_Backspace || tasto->text() == QLatin1String(".")) {
            AzzeraRiga();
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease &&
               static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        // Delete acts when the key is released, unlike Backspace and the full stop, which act when
        // pressed.
        AzzeraRiga();
        return true;
    }
    return TelaioStrumento::eventFilter(oggetto, evento);
}

void TelaioCatalogo::Nuovo()
{
    m_sistemi.AzzeraSistema();
    m_base.AzzeraSistema();
    MostraTutto();
}

void TelaioCatalogo::Apri()
{
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file sistema..."),
                                                      m_base.PercorsoSistema(), filtroQt(filtro()));
    // Without a chosen file both the documents and the window stay as they are.
    if (percorso.isEmpty())
        return;
    apriFile(percorso);
    MostraTutto();
}

void TelaioCatalogo::CambiaNome()
{
    const QString nome = Prompter::get().inputBox(QStringLiteral("Inserire il nuovo nome del sistema:"),
                                                  windowTitle(), m_base.NomeSistema());
    m_base.setNomeSistema(nome.trimmed());
}

GiocataFinestra TelaioCatalogo::giocataFinestra() const
{
    GiocataFinestra giocata;
    // The numbers run from 1 to 20 and are used directly as indexes; a number counts as admitted
    // when its editor state is above 0.
    for (int n = 1; n <= 20; ++n)
        giocata.ammessi[std::size_t(n)] = int16_t(m_editor.stato(n) > 0 ? 1 : 0);
    giocata.picchetto = picchetto();
    giocata.doppia = doppia();
    giocata.abbonamento = cboAbbonamenti->currentIndex();
    giocata.numeroneLista = cboNumerone->currentIndex();
    return giocata;
}

void TelaioCatalogo::Genera()
{
    // The controls are read once, and the same copy feeds the draw and the later record, so the
    // system saved describes the play that was generated.
    const GiocataFinestra giocata = giocataFinestra();
    SceltaGenerazione scelta;
    scelta.ammessi = giocata.ammessi;
    // Each number's weight is its value in the chosen picchetto.
    for (int n = 1; n <= 20; ++n)
        scelta.pesi[std::size_t(n)] = gDati.PicchettoValore(giocata.picchetto, n);
    scelta.diverseOgniVolta = chkRandomize->isChecked();

    // Owned by this function: the generated systems last through the print menu and are freed on
    // return, also when the draw fails.
    auto generati = std::make_unique<clsBancoGenerati>();
    EsitoGenerazione esito;
    {
        // The block closes the progress window before the outcome is reported, and the normal
        // cursor is back by then too.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FinestraAvanzamento avanzamento(this, QStringLiteral("Generazione dei sistemi in corso..."),
                                        windowTitle(), QStringLiteral("frmAvanzamentoGenerazione"));
        esito = genera(scelta, avanzamento, *generati);
        QApplication::restoreOverrideCursor();
    }
    SegnalaEsitoGenerazione(esito);
    // After a failed draw m_base keeps its previous play and no menu opens.
    if (!esito.riuscita())
        return;
    // This comes before the menu, which proposes file names from the name and folder held in
    // m_base. The new name is passed as a callable, so it is worked out only if it is asked for.
    RegistraGenerazione(m_base, giocata, esito.numeroneEstratto, [this] { return nuovoNome(); });
    apriMenuStampa(*generati);
}
