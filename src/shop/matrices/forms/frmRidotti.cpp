/*
 * Ties a forecast grid to a live list of matrices and to the development of the chosen one. The
 * forecast is edited in m_editor; AggiornaMatrici hands its counts to m_matrici and rebuilds the
 * list, and mostraDettaglio describes the current row. Files are read into m_sistema, which
 * development also works on: MostraSistema copies it to the controls, AggiornaSistema copies the
 * controls back. RunMe creates m_sistema, so it must come before whatever uses it. EseguiRidotto
 * chains the last steps: copy back, conditioned numbers, development, print menu, removal of the
 * temporary file.
 */
#include "shop/matrices/forms/frmRidotti.h"

#include "core/Casuale.h"
#include "core/ErroreFileTemporaneo.h"
#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/TemporaneiRimasti.h"
#include "core/avvio/Versione.h"
#include "core/forms/ColonneAdattate.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/IconaTesto.h"
#include "engine/forms/ListaNumerone.h"
#include "engine/forms/PronosticoGenerato.h"
#include "engine/setup/TestiPronostico.h"
#include "shop/matrices/FileNegozio.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/SviluppoRidotto.h"
#include "shop/matrices/TestiRidotto.h"
#include "shop/matrices/clsSistemaRid.h"
#include "shop/matrices/forms/AvvisoMatrici.h"
#include "shop/matrices/forms/ListaEntroSchermo.h"
#include "shop/matrices/forms/frmRidottiCondizione.h"
#include "shop/matrices/forms/frmRidottiStampa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A list column; ventesimi is its share of the list's width in twentieths. In a list 400 pixels
// wide, 4 gives 400 * 4 / 20 = 80 pixels and 1.3 gives 26.
struct ColonnaLista
{
    const char *intestazione;
    double ventesimi;
    Qt::Alignment allineamento;
};

// The shares add up to 20. AggiornaMatrici fills its cells in this same order and takes each
// alignment by index, so a column moved here must move there too.
const ColonnaLista ColonneLista[] = {
    {"GARANZIA", 10.2, Qt::AlignLeft | Qt::AlignVCenter},
    {"C", 1.3, Qt::AlignCenter},
    {"Sviluppo", 4, Qt::AlignCenter},
    {"Costo", 4.5, Qt::AlignLeft | Qt::AlignVCenter},
};

// The matrix list's width before its cells widen it, in twips: narrow enough that the window fits
// the smallest screen the program starts on (800 pixels wide), frame and all.
constexpr int LarghezzaLista = 5700;

} // namespace

frmRidotti::frmRidotti(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Ridotti immediati"));

    auto *pronostico = new QWidget(this);
    costruisciPronostico(pronostico);

    m_conteggi = new QLabel(this);
    m_conteggi->setObjectName(QStringLiteral("lblConteggi"));
    m_conteggi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_lista = new QTableWidget(0, int(std::size(ColonneLista)), this);
    m_lista->setObjectName(QStringLiteral("grdMatrici"));
    m_lista->verticalHeader()->hide();
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    const int larghezza = pixelDaTwips(LarghezzaLista, this);
    m_lista->setFixedSize(larghezza + 4, pixelDaTwips(2600, this));
    for (int c = 0; c < int(std::size(ColonneLista)); ++c) {
        m_lista->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromLatin1(ColonneLista[c].intestazione)));
        // The cut to whole pixels can leave a few over, which the stretched last section takes up.
        // The widths are kept because adattaColonne starts from them at each refresh.
        m_larghezzeLista.push_back(int(larghezza * ColonneLista[c].ventesimi / 20));
        m_lista->setColumnWidth(c, m_larghezzeLista.back());
    }
    m_lista->horizontalHeader()->setStretchLastSection(true);
    connect(m_lista, &QTableWidget::currentCellChanged, this, &frmRidotti::mostraDettaglio);

    m_dettaglio = new QLabel(this);
    m_dettaglio->setObjectName(QStringLiteral("lblDettaglio"));
    m_dettaglio->setAlignment(Qt::AlignCenter);
    // The list sets the width: a description longer than the list goes on to a second line
    // rather than widen the window past the screen.
    m_dettaglio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_dettaglio->setWordWrap(true);
    QFont grassetto = m_dettaglio->font();
    grassetto.setBold(true);
    m_dettaglio->setFont(grassetto);
    // Empty while no matrix fits the numbers, it keeps the room of the line it then shows, as it
    // measures a line of its own: choosing the numbers does not make the window taller.
    m_dettaglio->setText(QStringLiteral("RIDOTTO"));
    m_dettaglio->setMinimumHeight(m_dettaglio->minimumSizeHint().height());
    m_dettaglio->clear();

    auto *tipi = new QWidget(this);
    auto *layoutTipi = new QVBoxLayout(tipi);
    layoutTipi->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < m_tipoGiocata.size(); ++i) {
        m_tipoGiocata[i] = new QRadioButton(tipi);
        m_tipoGiocata[i]->setObjectName(QStringLiteral("optTipoGiocata%1").arg(i));
        layoutTipi->addWidget(m_tipoGiocata[i]);
        // Both buttons emit toggled on a change, so only the one gaining the mark acts. m_pronto
        // stops the handler while RunMe is still filling the controls, and before RunMe, when
        // m_sistema does not exist.
        connect(m_tipoGiocata[i], &QRadioButton::toggled, this, [this](bool scelto) {
            if (!scelto || !m_pronto)
                return;
            // Stored at once rather than at "Esegui Ridotto", because AggiornaMatrici takes the
            // play amount for its prices from m_sistema and not from the buttons.
            m_sistema->setGiocataImporto(doppia() ? 2 : 1);
            AggiornaMatrici();
        });
    }
    m_abbonamenti = new QComboBox(this);
    m_abbonamenti->setObjectName(QStringLiteral("cboAbbonamenti"));

    auto *destra = new QVBoxLayout;
    destra->addWidget(m_conteggi);
    destra->addWidget(m_lista);
    destra->addWidget(cornice(QString(), m_dettaglio, this));

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(pronostico, 0, Qt::AlignTop);
    corpo->addLayout(destra);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    // Under the forecast and the list rather than beside the forecast: the longer play type
    // beside it would make the window wider than the smallest screen with a desktop's larger type.
    // Under their caption with no frame: framed, the window is taller than that screen at a
    // desktop's text scale.
    sottoDidascalia(layout, QStringLiteral("Scegli il tipo di giocata:"), tipi);
    // The subscriptions on one row with their caption rather than framed under it: framed, the
    // window is taller than the smallest screen at a desktop's text scale.
    auto *abbonamenti = new QHBoxLayout;
    auto *didascalia = new QLabel(QStringLiteral("Abbonamenti per le prossime estrazioni:"), this);
    didascalia->setBuddy(m_abbonamenti);
    abbonamenti->addWidget(didascalia);
    abbonamenti->addWidget(m_abbonamenti);
    abbonamenti->addStretch();
    layout->addLayout(abbonamenti);
    // Has to follow the creation of the window's layout, to which it appends the row of commands.
    costruisciComandi();
    // The window follows the size of its contents, so a taller detail or a shorter list resizes it
    // and the user cannot.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here because the header only declares clsSistemaRid, and unique_ptr needs the complete
// type to delete it.
frmRidotti::~frmRidotti() = default;

void frmRidotti::costruisciPronostico(QWidget *contenitore)
{
    auto *funzioni = new QVBoxLayout;
    // The position in this table is the button's index in m_funzioni, and the connections below
    // rely on it: a row moved here would carry its icon and tip to another action.
    const struct
    {
        const char *segno;
        QColor colore;
        const char *descrizione;
    } pulsanti[] = {
        {"0", QColor(0x80, 0x80, 0x80), "Nessun numero in gioco"},
        {"+1", QColor(0x2E, 0x8B, 0x57), "Aggiungi un numero casuale"},
        {"20", QColor(0x00, 0xA0, 0x00), "Tutti i numeri in gioco"},
        {"?", QColor(0x6A, 0x5A, 0xCD), "Pronostico casuale da picchetto"},
        {"%", QColor(0xCD, 0x85, 0x3F), "Analisi archivio del pronostico"},
    };
    for (std::size_t i = 0; i < m_funzioni.size(); ++i) {
        m_funzioni[i] = new QPushButton(contenitore);
        m_funzioni[i]->setObjectName(QStringLiteral("cmdFunzioni%1").arg(i));
        m_funzioni[i]->setIcon(iconaTesto(QString::fromLatin1(pulsanti[i].segno), pulsanti[i].colore));
        m_funzioni[i]->setIconSize(QSize(28, 20));
        m_funzioni[i]->setToolTip(QString::fromLatin1(pulsanti[i].descrizione));
        m_funzioni[i]->setAutoDefault(false);
        funzioni->addWidget(m_funzioni[i]);
    }
    funzioni->addStretch();
    // Takes every number out. Changes made to m_editor from code are followed by an explicit
    // AggiornaMatrici, and the focus goes back to the grid because the click took it away.
    connect(m_funzioni[0], &QPushButton::clicked, this, [this] {
        m_editor.tuttiFuori();
        ColoraGriglia();
        AggiornaMatrici();
        m_griglia->setFocus();
    });
    // Changes one number only, so the grid is repainted with its cursor where it was. The focus is
    // not moved either, and the button can be pressed repeatedly from the keyboard.
    connect(m_funzioni[1], &QPushButton::clicked, this, [this] {
        m_editor.aggiungiCasuale(Casuale::globale());
        m_griglia->update();
        AggiornaMatrici();
    });
    connect(m_funzioni[2], &QPushButton::clicked, this, [this] {
        m_editor.tuttiInGioco();
        ColoraGriglia();
        AggiornaMatrici();
        m_griglia->setFocus();
    });
    connect(m_funzioni[3], &QPushButton::clicked, this, &frmRidotti::PronosticoDaGeneratore);
    connect(m_funzioni[4], &QPushButton::clicked, this, [this] {
        // One entry more than the numbers, so that number n sits at index n with no shift.
        std::array<int16_t, 21> stati{};
        for (int n = 1; n <= 20; ++n)
            stati[std::size_t(n)] = int16_t(m_editor.stato(n));
        // The size goes in less one: 9 asks for a development of 10, however many numbers are
        // marked.
        m_analisi(stati, 9);
    });
    // Calling an empty std::function throws, so the button waits for setAnalisiArchivio to supply
    // one.
    m_funzioni[4]->setEnabled(false);

    auto *griglia = new QGroupBox(contenitore);
    m_griglia = new GrigliaPronostico(m_editor, griglia);
    // Covers the changes made by the user inside the grid.
    connect(m_griglia, &GrigliaPronostico::statiCambiati, this, &frmRidotti::AggiornaMatrici);
    m_numerone = creaListaNumerone(griglia);
    auto *layoutGriglia = new QVBoxLayout(griglia);
    layoutGriglia->addWidget(m_griglia);
    layoutGriglia->addWidget(m_numerone);

    auto *layout = new QHBoxLayout(contenitore);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(funzioni);
    layout->addWidget(griglia, 0, Qt::AlignTop);
}

void frmRidotti::costruisciComandi()
{
    auto *riga = new QHBoxLayout;
    // Appends a button to the row and returns it for its connection, so the order of the calls is
    // the order on screen. Automatic default is off so that Enter does not start whichever command
    // has the focus.
    auto aggiungi = [this, riga](const char *nome, const QString &testo) {
        auto *pulsante = new QPushButton(testo, this);
        pulsante->setObjectName(QString::fromLatin1(nome));
        pulsante->setAutoDefault(false);
        riga->addWidget(pulsante);
        return pulsante;
    };
    connect(aggiungi("cmdNuovo", QStringLiteral("Nuovo sistema")), &QPushButton::clicked, this,
            &frmRidotti::NuovoSistema);
    connect(aggiungi("cmdCambiaNome", QStringLiteral("Cambia nome")), &QPushButton::clicked, this,
            &frmRidotti::CambiaNome);
    connect(aggiungi("cmdApri", QStringLiteral("Apri sistema")), &QPushButton::clicked, this,
            &frmRidotti::ApriSistema);
    riga->addStretch();
    connect(aggiungi("cmdEsci", QStringLiteral("Esci")), &QPushButton::clicked, this, &QDialog::reject);
    m_esegui = aggiungi("cmdEsegui", QStringLiteral("Esegui Ridotto"));
    connect(m_esegui, &QPushButton::clicked, this, &frmRidotti::EseguiRidotto);
    // The cast holds only while the constructor gives the window a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addLayout(riga);
}

// An empty function is accepted too and disables the button again.
void frmRidotti::setAnalisiArchivio(AnalisiArchivio analisi)
{
    m_analisi = std::move(analisi);
    m_funzioni[4]->setEnabled(bool(m_analisi));
}

bool frmRidotti::doppia() const
{
    return m_tipoGiocata[1]->isChecked();
}

// Fills the window in a fixed order: new system, captions and subscriptions, file, store, then
// list. Each early return comes before exec, so after a message about the temporary file, a
// numbered error or an empty store the window does not open.
void frmRidotti::RunMe(const QString &NomeFile)
{
    // Stays false until the controls agree with m_sistema, or setting the play type below would
    // rebuild the list too early.
    m_pronto = false;
    try {
        m_sistema = std::make_unique<clsSistemaRid>();
    } catch (const ErroreFileTemporaneo &e) {
        segnalaAperturaRifiutata(QStringLiteral("Ridotti Immediati"), NomeFile, e.motivo());
        return;
    } catch (const ErroreNumerato &e) {
        Prompter::get().messaggio(e.descrizione(), Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore!"));
        return;
    }
    m_tipoGiocata[0]->setText(TestiPronostico::didascaliaTipoGiocata(gCostoColonna, false));
    m_tipoGiocata[1]->setText(TestiPronostico::didascaliaTipoGiocata(gCostoColonna, true));
    // Emptied first, or a second RunMe on the same window would list the entries twice. It must be
    // filled before MostraSistema, which checks the saved index against the number of entries.
    m_abbonamenti->clear();
    for (const QString &descrizione : gAbbonamentoDescrizione)
        m_abbonamenti->addItem(descrizione);
    m_dettaglio->clear();
    m_conteggi->clear();
    if (!NomeFile.isEmpty())
        ApriSistemaRidotto(NomeFile);
    if (!m_matrici.InitProgramma()) {
        avvisoNessunaMatrice();
        return;
    }
    // Repeated even after a file was read: the pass inside ApriSistemaRidotto ran before this call
    // of InitProgramma, so the list is built again from the opened store.
    MostraSistema();
    ColoraGriglia();
    AggiornaMatrici();
    // AggiornaMatrici has just selected the first row, so the saved matrix must be looked for
    // after it.
    if (!NomeFile.isEmpty())
        SelezionaMatriceSistema();
    m_pronto = true;
    m_griglia->setFocus();
    exec();
}

// Reads a file into m_sistema and brings the window into line with it. A failed read is reported
// but does not end the method: the window then shows whatever m_sistema holds after the attempt.
void frmRidotti::ApriSistemaRidotto(const QString &percorso)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoFileRidotto esito = leggiFileRidotto(*m_sistema, percorso);
    QGuiApplication::restoreOverrideCursor();
    if (esito != EsitoFileRidotto::Letto)
        Prompter::get().messaggio(messaggioFileRidotto(esito, percorso), Prompter::SoloOk, Prompter::Critico,
                                  titoloFileRidotto(esito));
    // A system saved with a matrix since replaced by a better one still offers its own.
    m_matrici.TieniMatrice(m_sistema->ID(), m_sistema->Tipo());
    // The order counts: MostraSistema fills the forecast whose numbers AggiornaMatrici counts, and
    // the selection comes last because the rebuild moves it to the first row.
    MostraSistema();
    ColoraGriglia();
    AggiornaMatrici();
    SelezionaMatriceSistema();
}

void frmRidotti::MostraSistema()
{
    // A file may hold anything: a value outside its list counts as the first entry.
    auto indice = [](int32_t valore, int voci) { return valore >= 0 && valore < voci ? int(valore) : 0; };
    // Each number is put out before it gets its own state, so the new state is not applied on top
    // of the one left by the previous system.
    for (int n = 1; n <= 20; ++n) {
        m_editor.impostaStato(n, EditorPronostico::Fuori);
        m_editor.impostaStato(n, m_sistema->Pronostico(n));
    }
    // An amount of 2 is the double play and every other value shows as the single one. The two
    // buttons share a parent and exclude each other, so marking one clears the other.
    m_tipoGiocata[m_sistema->GiocataImporto() == 2 ? 1 : 0]->setChecked(true);
    // With 5 entries a stored 4 is kept, while 5 or -1 becomes 0.
    m_abbonamenti->setCurrentIndex(indice(m_sistema->GiocataVolte(), m_abbonamenti->count()));
    m_numerone->setCurrentIndex(indice(m_sistema->Numerone(), m_numerone->count()));
}

// Sends the grid's cursor back to position (0, 0). Used after the whole forecast has been
// replaced, when the old cursor position has no meaning.
void frmRidotti::ColoraGriglia()
{
    m_griglia->portaCursore(0, 0);
}

void frmRidotti::AggiornaMatrici()
{
    const int giocati = m_editor.numeriGiocati();
    const int fissi = m_editor.numeriFissi();
    m_conteggi->setText(TestiRidotto::rigaConteggi(giocati, fissi));
    m_matrici.SettaNumeri(uint8_t(giocati), uint8_t(fissi));
    // Lasts to the end of the method. Without it, emptying the list and selecting a row would call
    // mostraDettaglio on a half-filled list; the detail is instead refreshed once, by the direct
    // call below.
    const QSignalBlocker fermo(m_lista);
    // Dropping to zero rows first discards the old cells and the old current row, so nothing of
    // the previous list survives when the new one is shorter.
    m_lista->setRowCount(0);
    m_lista->setRowCount(m_matrici.MatriciCount());
    const bool doppio = m_sistema->GiocataImporto() == 2;
    // Matrices count from 1 and table rows from 0: matrix 1 is on row 0. mostraDettaglio,
    // AggiornaSistema and SelezionaMatriceSistema rely on the same shift, so the table must keep
    // the order of m_matrici and not be sorted.
    for (int32_t i = 1; i <= m_matrici.MatriciCount(); ++i) {
        const QString celle[] = {TestiRidotto::cellaGaranzia(m_matrici, i),
                                 TestiRidotto::cellaCondizionati(m_matrici, i),
                                 TestiRidotto::cellaSviluppo(m_matrici, i),
                                 TestiRidotto::testoPrezzo(TestiRidotto::costoMatrice(
                                     m_matrici.MatriciColonne(i), m_matrici.MatriciTipoGiocata(i), doppio))};
        for (int c = 0; c < int(std::size(celle)); ++c) {
            // The table takes ownership of the cell in setItem and deletes it when its row goes.
            auto *cella = new QTableWidgetItem(celle[c]);
            cella->setTextAlignment(ColonneLista[c].allineamento);
            m_lista->setItem(i - 1, c, cella);
        }
    }
    // Its columns make it as wide as designed; past the room its window has, as with a desktop's
    // larger text scale, it scrolls sideways and the rows it does not show up and down.
    adattaColonne(*m_lista, m_larghezzeLista, 0, 0);
    // The detail and "Esegui Ridotto" always speak of a row of the list: the first one.
    if (m_matrici.MatriciCount() > 0)
        m_lista->setCurrentCell(0, 0);
    mostraDettaglio();
    // AggiornaSistema needs a current row, so the command is available only while the list has
    // one.
    m_esegui->setEnabled(m_matrici.MatriciCount() != 0);
}

// Shows the description of the current row. With no current row currentRow gives -1 and riga is 0,
// which leaves the text as it was unless the list is empty. The label is measured before the list
// is shortened, since its new height decides how much room the list has left.
void frmRidotti::mostraDettaglio()
{
    const int riga = m_lista->currentRow() + 1;
    if (m_matrici.MatriciCount() == 0)
        m_dettaglio->clear();
    else if (riga >= 1)
        m_dettaglio->setText(m_matrici.MatriciDescrizione3(riga).toUpper());
    // A description on more lines makes the window taller: the list gives up the rows it takes.
    rimisura(m_dettaglio);
    accorciaEntroSchermo(*m_lista, 4 * m_lista->verticalHeader()->defaultSectionSize());
}

// Looks for the row whose ID and type both equal those of the system. When none does, the
// selection stays on the row AggiornaMatrici chose.
void frmRidotti::SelezionaMatriceSistema()
{
    for (int32_t i = 1; i <= m_matrici.MatriciCount(); ++i) {
        if (m_matrici.MatriciID(i) == m_sistema->ID() && m_matrici.MatriciTipo(i) == m_sistema->Tipo()) {
            m_lista->setCurrentCell(i - 1, 0);
            return;
        }
    }
}

// Copies the choices on screen into m_sistema before a development; it needs a current row in the
// list.
void frmRidotti::AggiornaSistema()
{
    const int32_t r = m_lista->currentRow() + 1;
    m_sistema->SettaID(m_matrici.MatriciID(r), m_matrici.MatriciTipo(r));
    // The row is kept counting from 1, as m_matrici expects it. EseguiRidotto and
    // frmRidottiCondizione read it back to find the matrix, so the list must not be rebuilt in
    // between.
    m_sistema->setTempRiga(r);
    for (int n = 1; n <= 20; ++n)
        m_sistema->setPronostico(n, int16_t(m_editor.stato(n)));
    m_sistema->setGiocataImporto(doppia() ? 2 : 1);
    // A combo with nothing selected gives -1; the value already in the system is then kept.
    if (m_abbonamenti->currentIndex() >= 0)
        m_sistema->setGiocataVolte(m_abbonamenti->currentIndex());
    if (m_numerone->currentIndex() >= 0)
        m_sistema->setNumerone(int16_t(m_numerone->currentIndex()));
}

// Runs the development and reports its error, if there is one. The result tells EseguiRidotto
// whether to go on to the print menu.
bool frmRidotti::SviluppaRidotto()
{
    GiocataRidotto giocata;
    giocata.vinciCon = doppia() ? 2 : 1;
    // Raised to 0 before the cast: the -1 of a combo with no selection would become 255 in a
    // uint8_t.
    giocata.volte = uint8_t(std::max(m_abbonamenti->currentIndex(), 0));
    giocata.numerone = uint8_t(std::max(m_numerone->currentIndex(), 0));
    // The leading :: picks the free function, which this method of the same name would otherwise
    // hide. An empty text means success.
    const QString errore = ::SviluppaRidotto(*m_sistema, m_matrici, giocata);
    if (errore.isEmpty())
        return true;
    Prompter::get().messaggio(errore, Prompter::SoloOk, Prompter::Critico, QStringLiteral("ERRORE!"));
    return false;
}

// When the generator returns false the method stops at once, with no refresh of the grid or the
// list.
void frmRidotti::PronosticoDaGeneratore()
{
    if (!::PronosticoDaGeneratore(this, m_editor))
        return;
    ColoraGriglia();
    AggiornaMatrici();
}

void frmRidotti::NuovoSistema()
{
    // Resets only the system; the three calls after it bring the controls, the cursor and the list
    // into line.
    m_sistema->AzzeraSistema();
    MostraSistema();
    ColoraGriglia();
    AggiornaMatrici();
}

// Changes the name in memory and writes no file. An empty name is stored as it is, and
// EseguiRidotto replaces it with a new one before the print menu opens.
void frmRidotti::CambiaNome()
{
    const QString nome = Prompter::get().inputBox(QStringLiteral("Inserire il nuovo nome del sistema:"),
                                                  nomeProdotto(), m_sistema->NomeSistema());
    m_sistema->setNomeSistema(senzaBlanchiEsterni(nome));
}

void frmRidotti::ApriSistema()
{
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file sistema..."),
                                                      m_sistema->PercorsoSistema(), filtroQt(gFiltroRidotto));
    // An empty path means that no file was chosen, and the current system stays as it is.
    if (!percorso.isEmpty())
        ApriSistemaRidotto(percorso);
}

// Develops the current row and opens the print menu on the result. The screen is copied into
// m_sistema first, because the steps that follow read the row, the forecast and the play amount
// from there.
void frmRidotti::EseguiRidotto()
{
    AggiornaSistema();
    const int32_t r = m_sistema->TempRiga();
    // Asked only for a matrix with conditioned numbers. Cancelling leaves before the development,
    // so there is no result to remove.
    if (m_matrici.MatriciNumeriCondizionati(r) > 0) {
        frmRidottiCondizione condizione(this);
        if (!condizione.RunMe(*m_sistema, m_matrici))
            return;
    }
    if (!SviluppaRidotto()) {
        // A failed development may have left part of its output, so the temporary file goes on
        // this path too.
        rimuoviTemporaneoTenendoNome(m_sistema->TempFile());
        return;
    }
    if (m_sistema->NomeSistema().isEmpty())
        m_sistema->setNomeSistema(NuovoNomeRidotto());
    // Shares and costs already in the system are kept. With none set, the whole price becomes a
    // single share, so share cost and system cost are the same figure.
    if (m_sistema->Quote() == 0) {
        const float costo = TestiRidotto::costoMatrice(m_matrici.MatriciColonne(r),
                                                       m_matrici.MatriciTipoGiocata(r), doppia());
        m_sistema->setQuote(1);
        m_sistema->setCostoQuota(costo);
        m_sistema->setCostoSistema(costo);
    }
    frmRidottiStampa menu(this);
    menu.RunMe(*m_sistema, m_matrici);
    // Removed only once the menu has returned, since the menu works on the developed system.
    rimuoviTemporaneoTenendoNome(m_sistema->TempFile());
}
