/*
 * Builds the page where a crossword grid or a fixed figure is edited, and paints a clsCruciverba
 * onto it. The table Matrici and the txtNum boxes share one area, and the shape read from m_doc
 * decides which is shown. DisponiCaselle lays the cells out empty and MostraNumeri then fills them
 * from the document, so they run in that order. Typed numbers stay in the widgets until a
 * development succeeds, while the share count and cost go straight into m_doc. Code that fills
 * widgets switches m_riempimento off, so that their change signals are not taken for input.
 */
#include "shop/crossword/forms/frmCruciverba.h"

#include "core/Globali.h"
#include "core/forms/CarattereAdattato.h"
#include "core/forms/DigitazioneNumero.h"
#include "core/forms/SpazioSchermo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/GeometriaCruciverba.h"
#include "shop/crossword/RiepilogoCruciverba.h"
#include "shop/crossword/forms/frmCruciverbaStampa.h"
#include "shop/matrices/QuoteRidotto.h"
#include "shop/matrices/forms/CasellaNumero.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The cell area covers the page from this point on, in twips.
constexpr double AreaX = 4300;
// 9435 is the right edge measured on the page, so the width is 5135 twips. Positions from
// GeometriaCruciverba are page based too: AreaX is taken off each x before use, while y needs no
// shift.
constexpr double AreaLarghezza = 9435 - AreaX;
constexpr double AreaAltezza = 5565;

// Every number a cell or box can hold; the font of the cells is the largest that shows each whole.
QStringList numeriCelle()
{
    QStringList numeri;
    for (int n = 1; n <= 20; ++n)
        numeri << QString::number(n);
    return numeri;
}

} // namespace

// Connects the buttons and sets the print menu as the default for m_menu, which setMenuStampa can
// replace before Sviluppa calls it. costruisciSistema comes before the connections and leaves the
// document untouched; RunMe fills the window.
frmCruciverba::frmCruciverba(QWidget *parent)
    : TelaioStrumento(QStringLiteral("Cruciverba & Figure"), QStringLiteral("Sistema"), false, parent)
{
    setObjectName(QStringLiteral("frmCruciverba"));
    cmdEsegui->setText(QStringLiteral("Sviluppa"));
    costruisciSistema();
    connect(cmdNuovo, &QPushButton::clicked, this, &frmCruciverba::Nuovo);
    connect(cmdApri, &QPushButton::clicked, this, &frmCruciverba::Apri);
    connect(cmdCambia, &QPushButton::clicked, this, &frmCruciverba::CambiaNome);
    connect(cmdEsegui, &QPushButton::clicked, this, &frmCruciverba::Sviluppa);
    m_menu = [this](clsCruciverba &cruciverba) { frmCruciverbaStampa(this).RunMe(cruciverba); };
}

// Creates the widgets of the second tab and connects them last, so that adding the entries of
// cboTipo does not reach CambiaTipo.
void frmCruciverba::costruisciSistema()
{
    QWidget *pagina = secondaScheda();
    const auto pulsante = [pagina](const char *nome, const char *testo) {
        auto *p = new QPushButton(QString::fromUtf8(testo), pagina);
        p->setObjectName(QString::fromLatin1(nome));
        // In a dialog, Return would otherwise press a button that is auto default, while here
        // Return moves from cell to cell.
        p->setAutoDefault(false);
        return p;
    };
    const auto etichetta = [pagina](const char *nome) {
        auto *l = new QLabel(pagina);
        l->setObjectName(QString::fromLatin1(nome));
        l->setWordWrap(true);
        // A text wraps to the column's width and asks none of its own: wrapped as Qt would
        // like, the longest widens the window past the smallest screen the program starts on.
        QSizePolicy aCapo(QSizePolicy::Ignored, QSizePolicy::Preferred);
        aCapo.setHeightForWidth(true);
        l->setSizePolicy(aCapo);
        return l;
    };
    cboTipo = new QComboBox(pagina);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // The position in this list is the figure number of the document: CambiaTipo stores the index
    // with setFigura and MostraSistema selects by it. Entry 0 means no type chosen and entry 1 is
    // the grid that opens the size dialog, so the order must not change.
    cboTipo->addItems({QStringLiteral("Selezionare il tipo di Cruciverba o Figura"),
                       QStringLiteral("CRUCIVERBA"), QStringLiteral("EURO"), QStringLiteral("PALLOTTOLIERE"),
                       QStringLiteral("PICCOLO PALLOTTOLIERE")});
    cmdModifica = pulsante("cmdModifica", "...");
    // As wide as its dots: the button asks the width of a word's button otherwise.
    cmdModifica->setFixedWidth(cmdModifica->fontMetrics().horizontalAdvance(cmdModifica->text()) +
                               2 * cmdModifica->fontMetrics().horizontalAdvance(u'M'));
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo:"), pagina));
    tipo->addWidget(cboTipo);
    tipo->addWidget(cmdModifica);
    tipo->addStretch();

    lblOr1 = etichetta("lblOr1");
    lblOr2 = etichetta("lblOr2");
    lblVe1 = etichetta("lblVe1");
    lblVe2 = etichetta("lblVe2");
    lblDi1 = etichetta("lblDi1");
    lblDi2 = etichetta("lblDi2");
    lblCosto = etichetta("lblCosto");
    Label7 = new QLabel(QStringLiteral("Quote:"), pagina);
    Label8 = new QLabel(QStringLiteral("Costo Quota:"), pagina);
    txtQuote = new QLineEdit(pagina);
    txtQuote->setObjectName(QStringLiteral("txtQuote"));
    txtQuote->setMaxLength(5);
    txtQuote->setAlignment(Qt::AlignCenter);
    txtCostoQuota = new QLineEdit(pagina);
    txtCostoQuota->setObjectName(QStringLiteral("txtCostoQuota"));
    txtCostoQuota->setMaxLength(10);
    txtCostoQuota->setAlignment(Qt::AlignCenter);
    // Comes after setMaxLength, because the width is worked out from the 5 and 10 characters
    // allowed above.
    txtQuote->setFixedWidth(larghezzaPerCifre(*txtQuote, txtQuote->maxLength()));
    txtCostoQuota->setFixedWidth(larghezzaPerCifre(*txtCostoQuota, txtCostoQuota->maxLength()));
    auto *quote = new QHBoxLayout;
    quote->addWidget(Label7);
    quote->addWidget(txtQuote);
    quote->addWidget(Label8);
    quote->addWidget(txtCostoQuota);
    quote->addStretch();

    cmdRiempi = pulsante("cmdRiempi", "Completa");
    cmdInserisciFissa = pulsante("cmdInserisciFissa", "Inserisci Fissa");
    cmdCancellaNumeri = pulsante("cmdCancellaNumeri", "Cancella Numeri");
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(cmdInserisciFissa);
    sotto->addWidget(cmdCancellaNumeri);

    auto *sinistra = new QVBoxLayout;
    for (QLabel *l : {lblOr1, lblOr2, lblVe1, lblVe2, lblDi1, lblDi2, lblCosto})
        sinistra->addWidget(l);
    sinistra->addLayout(quote);
    sinistra->addStretch();
    sinistra->addWidget(cmdRiempi);
    sinistra->addLayout(sotto);

    // Set before dimensionaCaselle, which turns twips into pixels with it; adattaFigura may lower
    // it later.
    m_dpi = logicalDpiX();
    m_area = new QWidget(pagina);
    Matrici = new QTableWidget(m_area);
    Matrici->setObjectName(QStringLiteral("Matrici"));
    Matrici->horizontalHeader()->hide();
    Matrici->verticalHeader()->hide();
    Matrici->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Matrici->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is not editable by itself: digits, deletions and Return reach the cells through
    // eventFilter and tastoGriglia.
    Matrici->installEventFilter(this);
    Matrici->hide();
    // Boxes are numbered from 1 like the cells of the document. txtNum[0] stays null, so every
    // loop over the array has to start at 1.
    for (std::size_t i = 1; i < txtNum.size(); ++i) {
        auto *casella = new QLineEdit(m_area);
        casella->setObjectName(QStringLiteral("txtNum%1").arg(i));
        // A figure box takes what a draw box takes, pasted or typed: a whole number 1 to 20.
        DigitazioneNumero::applica(casella);
        casella->setAlignment(Qt::AlignCenter);
        casella->setTextMargins(0, 0, 0, 0);
        casella->hide();
        casella->installEventFilter(this);
        txtNum[i] = casella;
    }

    dimensionaCaselle();

    // The type above the texts and the figure rather than beside the figure: with the texts, its
    // longest entry would make the window wider than the smallest screen with a desktop's larger
    // type.
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra);
    corpo->addWidget(m_area);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(tipo);
    layout->addLayout(corpo);

    // Reacts only to the user's choice. When code selects the entry the flag is off, otherwise the
    // question about losing the data would appear by itself.
    connect(cboTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_riempimento)
            CambiaTipo();
    });
    // The combo box signals only a changed index, so this button is the way to run CambiaTipo
    // again for the type already selected, for instance to alter the size of a grid.
    connect(cmdModifica, &QPushButton::clicked, this, &frmCruciverba::CambiaTipo);
    connect(cmdRiempi, &QPushButton::clicked, this, &frmCruciverba::Completa);
    connect(cmdInserisciFissa, &QPushButton::clicked, this, &frmCruciverba::InserisciFissa);
    connect(cmdCancellaNumeri, &QPushButton::clicked, this, &frmCruciverba::CancellaNumeri);
    connect(txtQuote, &QLineEdit::textChanged, this, &frmCruciverba::quoteCambiate);
    connect(txtCostoQuota, &QLineEdit::textChanged, this, &frmCruciverba::costoQuotaCambiato);
}

// Fills and fits the window before showing it: the document is read first, then painted, then
// measured against the screen. The fitting needs the final texts and cells, so it cannot come
// before mostraTutto.
void frmCruciverba::RunMe(const QString &NomeFile)
{
    m_guardia = true;
    SSTab1->setCurrentIndex(1);
    CaricaElenchi();
    lblNumeri->clear();
    if (!NomeFile.isEmpty())
        ApriSistemaCruciverba(NomeFile, m_doc);
    mostraTutto();
    // The forecast page's own excess first, so that the figure is drawn smaller only for what the
    // figure's page has too much; then the forecast page scrolls no more than the figure leaves.
    adattaPronostico();
    adattaFigura();
    adattaPronostico();
    // AggiornaRiepilogo turns the flag on only when a type is set. A new system has none, and
    // without this line the first choice in cboTipo would be ignored.
    m_riempimento = true;
    exec();
}

// Gives the area and the figure boxes their pixel size from m_dpi. It has to run again whenever
// m_dpi changes; the grid is sized separately in DisponiCaselle.
void frmCruciverba::dimensionaCaselle()
{
    const auto px = [this](double twips) { return GeometriaCruciverba::pixel(twips, m_dpi); };
    m_area->setFixedSize(px(AreaLarghezza), px(AreaAltezza));
    const QStringList numeri = numeriCelle();
    for (std::size_t i = 1; i < txtNum.size(); ++i) {
        QLineEdit *casella = txtNum[i];
        casella->setFixedSize(px(GeometriaCruciverba::LatoCasella), px(GeometriaCruciverba::LatoCasella));
        // The space is asked of the box after it has its new size, so the font follows the scale.
        casella->setFont(carattereAdattato(font(), numeri, spazioTestoCasella(*casella)));
    }
}

// Shrinks the figure once, by the larger of the two excesses, then lays it out again. It repaints
// from m_doc, so numbers typed but not yet developed would be lost; RunMe calls it before the user
// can type.
void frmCruciverba::adattaFigura()
{
    // A desktop's larger text scale grows the figure, laid out in twips, past the smallest
    // screen: there the figure is drawn smaller, by what the window has too much.
    const auto rimisuraTutto = [this] {
        // The page's layout measures its nested rows anew only when activated itself.
        secondaScheda()->layout()->activate();
        rimisura(m_area);
        layout()->activate();
    };
    rimisuraTutto();
    const QSize eccesso = eccessoSulloSchermo(*this);
    if (eccesso.isNull())
        return;
    // The stronger reduction wins. With an area of 500 by 400 pixels and an excess of 50 by 100,
    // the factors are 0.9 and 0.75, so 0.75 is used.
    const double scala = std::min(1.0 - double(eccesso.width()) / m_area->width(),
                                  1.0 - double(eccesso.height()) / m_area->height());
    // The factor is never below one half, so a very large excess cannot bring the cells to nothing
    // or to a negative size.
    m_dpi *= std::max(scala, 0.5);
    dimensionaCaselle();
    // The positions were computed with the old m_dpi and must be worked out again. This also
    // empties the cells, which is why MostraNumeri follows.
    DisponiCaselle();
    MostraNumeri();
    rimisuraTutto();
}

// Paints the whole document after it was replaced or reset. The cells are created before the
// numbers are written, because scriviCella drops a text whose table item does not exist yet.
void frmCruciverba::mostraTutto()
{
    MostraSistema();
    MostraPronostico();
    AggiornaNumeri();
    DisponiCaselle();
    MostraNumeri();
    AggiornaRiepilogo();
}

// Shows the widgets that suit the current shape, hides the others and leaves the shown cells
// empty. With no type chosen both the table and the boxes end up hidden.
void frmCruciverba::DisponiCaselle()
{
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    const auto px = [this](double twips) { return GeometriaCruciverba::pixel(twips, m_dpi); };
    if (!forma.figuraFissa()) {
        for (std::size_t i = 1; i < txtNum.size(); ++i)
            txtNum[i]->hide();
    }
    if (!forma.griglia())
        Matrici->hide();
    if (forma.griglia()) {
        // Going through zero rows and columns deletes the old items, so no number or colour of the
        // previous grid survives.
        Matrici->setRowCount(0);
        Matrici->setColumnCount(0);
        Matrici->setRowCount(forma.verticale);
        Matrici->setColumnCount(forma.orizzontale);
        const int lato = px(GeometriaCruciverba::LatoCella);
        // The header's own minimum could be larger than a shrunken cell and would then overrule
        // lato.
        Matrici->horizontalHeader()->setMinimumSectionSize(1);
        Matrici->verticalHeader()->setMinimumSectionSize(1);
        Matrici->horizontalHeader()->setDefaultSectionSize(lato);
        Matrici->verticalHeader()->setDefaultSectionSize(lato);
        const GeometriaCruciverba::Griglia g =
            GeometriaCruciverba::griglia(forma.verticale, forma.orizzontale);
        const Qt::ScrollBarPolicy barre = g.barre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        Matrici->setHorizontalScrollBarPolicy(barre);
        Matrici->setVerticalScrollBarPolicy(barre);
        // The frame and the scroll bars are added outside the computed area, so they take no space
        // from the cells.
        const int cornice = 2 * Matrici->frameWidth();
        const int barra = g.barre ? Matrici->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        Matrici->setGeometry(px(g.area.x - AreaX), px(g.area.y), px(g.area.larghezza) + cornice + barra,
                             px(g.area.altezza) + cornice + barra);
        // Sized on the bold numbers of the marked cells, the widest.
        QFont numeri = Matrici->font();
        numeri.setBold(true);
        // A drawn grid line takes one pixel of the cell in each direction, and the text must fit
        // in what remains.
        const int tratto = Matrici->showGrid() ? 1 : 0;
        numeri = carattereAdattato(numeri, numeriCelle(),
                                   spazioTestoCella(*Matrici, QSize(lato - tratto, lato - tratto)));
        // Diagonals and the fixed number need as many rows as columns, and diagonals take
        // precedence: when both are set in the document, fissa is false here.
        const bool diagonali = forma.quadrata() && m_doc.Diagonali() != 0;
        const bool fissa = forma.quadrata() && !diagonali && m_doc.Fissa() != 0;
        for (int r = 0; r < forma.verticale; ++r) {
            for (int c = 0; c < forma.orizzontale; ++c) {
                auto *cella = new QTableWidgetItem;
                cella->setTextAlignment(Qt::AlignCenter);
                const bool principale = r == c;
                // The second diagonal runs from the top right corner. In a 10 by 10 grid row 0
                // meets it at column 9 and row 3 at column 6, counting from 0.
                const bool secondaria = r == forma.orizzontale - 1 - c;
                const bool verde = diagonali && (principale || secondaria);
                cella->setBackground(verde ? QColor(0xC0, 0xFF, 0xC0) : QColor(Qt::white));
                QFont font = numeri;
                // Diagonal cells are green and bold. With a fixed number only the main diagonal is
                // bold, on white.
                font.setBold(verde || (fissa && principale));
                cella->setFont(font);
                Matrici->setItem(r, c, cella);
            }
        }
        // tastoGriglia writes into the current cell, so one is chosen at once and typing works as
        // soon as the table has the focus.
        Matrici->setCurrentCell(0, 0);
        Matrici->show();
    } else if (forma.figuraFissa()) {
        const auto caselle = GeometriaCruciverba::caselleFigura(forma.figura);
        for (std::size_t i = 1; i < txtNum.size(); ++i) {
            // A figure may use fewer boxes than the array holds, and the rest must be hidden in
            // case a larger figure was shown before. The list of places counts from 0, hence i - 1
            // below.
            if (i > caselle.size()) {
                txtNum[i]->hide();
                continue;
            }
            const auto &posto = caselle[i - 1];
            txtNum[i]->clear();
            txtNum[i]->move(px(posto.x - AreaX), px(posto.y));
            txtNum[i]->show();
        }
    }
}

// Copies the document's numbers into the cells laid out by DisponiCaselle. A grid is stored by row
// and column, a figure by box number in column 1, so box 7 shows Numeri(7, 1).
void frmCruciverba::MostraNumeri()
{
    const FormaCruciverba forma = FormaCruciverba::da(m_doc);
    if (forma.griglia()) {
        for (int r = 1; r <= forma.verticale; ++r) {
            for (int c = 1; c <= forma.orizzontale; ++c)
                scriviCella({r, c}, ::testoCella(m_doc.Numeri(r, c)));
        }
    } else if (forma.figuraFissa()) {
        for (int i = 1; i <= forma.caselle(); ++i)
            txtNum[std::size_t(i)]->setText(::testoCella(m_doc.Numeri(i, 1)));
    }
}

// Transfers the settings of m_doc to the controls, except the cells. m_guardia is off for the
// duration and on again at the end.
void frmCruciverba::MostraSistema()
{
    m_guardia = false;
    for (int n = 1; n <= 20; ++n)
        m_editor.impostaStato(n,
                              m_doc.Pronostico(n) == 1 ? EditorPronostico::InGioco : EditorPronostico::Fuori);
    // A value outside the list becomes entry 0, so a number read from a file cannot select an
    // entry that does not exist.
    const auto entro = [](int valore, int massimo) { return valore >= 0 && valore <= massimo ? valore : 0; };
    // The document counts the rankings from 1 and the list from 0: a stored 5 selects index 4,
    // while 0, 1 and 21 all select index 0.
    cboPicchetto->setCurrentIndex(m_doc.Picchetto() >= 2 ? entro(m_doc.Picchetto() - 1, 19) : 0);
    // The previous value is restored rather than set to true, because RunMe calls this before the
    // window takes input. AggiornaRiepilogo, at the end, may still turn it on.
    const bool riempimento = m_riempimento;
    m_riempimento = false;
    cboTipo->setCurrentIndex(FormaCruciverba::da(m_doc).figura);
    m_riempimento = riempimento;
    optTipoGiocata[m_doc.GiocataImporto() == 2 ? 1 : 0]->setChecked(true);
    cboAbbonamenti->setCurrentIndex(entro(m_doc.GiocataVolte(), 7));
    cboNumerone->setCurrentIndex(entro(m_doc.Numerone(), 20));
    AggiornaRiepilogo();
    m_guardia = true;
}

// Shows the texts and costs that follow from m_doc and enables the commands that need a type. It
// also writes to the document when no share count is set, so it is more than a display step.
void frmCruciverba::AggiornaRiepilogo()
{
    const RiepilogoCruciverba r = RiepilogoCruciverba::da(m_doc);
    for (QPushButton *p : {cmdModifica, cmdRiempi, cmdCancellaNumeri})
        p->setEnabled(r.conTipo);
    cmdInserisciFissa->setEnabled(r.conTipo && r.inserisciFissa);
    const std::pair<QLabel *, QString> testi[] = {{lblOr1, r.or1},    {lblOr2, r.or2}, {lblVe1, r.ve1},
                                                  {lblVe2, r.ve2},    {lblDi1, r.di1}, {lblDi2, r.di2},
                                                  {lblCosto, r.costo}};
    for (const auto &[etichetta, testo] : testi) {
        etichetta->setText(testo);
        // Empty lines are hidden so that they take no room in the column.
        etichetta->setVisible(!testo.isEmpty());
    }
    for (QWidget *w : std::initializer_list<QWidget *>{Label7, Label8, txtQuote, txtCostoQuota})
        w->setVisible(r.conTipo);
    if (r.conTipo) {
        // Zero marks a count not yet decided: the system starts as one share carrying the whole
        // cost. tipoGiocataCambiato stores zero to ask for this.
        if (m_doc.Quote() == 0) {
            m_doc.setQuote(1);
            m_doc.setCostoQuota(QuoteRidotto::costoQuota(m_doc.CostoSistema(), 1));
        }
        // Without the flag, setting the count would run quoteCambiate and recompute the cost per
        // share, replacing the one stored in the document.
        m_riempimento = false;
        txtQuote->setText(QString::number(m_doc.Quote()));
        txtCostoQuota->setText(QuoteRidotto::numeroSemplice(m_doc.CostoQuota()));
        m_riempimento = true;
    }
    cmdEsegui->setEnabled(true);
}
