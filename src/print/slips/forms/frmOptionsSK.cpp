/*
 * Edits the global record gImpostazioneSKAttiva in place through a modal dialog. The constructor
 * builds the widgets once; RunMe fills them from the record and runs the dialog. Spacings, marks,
 * sample colours, the numeric coupon flag and the confirmed printer set-up enter the record at
 * once and stay there even after a cancel, while the six text blocks wait in their tabs until OK.
 * The caller must therefore load the record before RunMe and take it back only on true. m_vp
 * carries the printer settings between the record and the printer set-up.
 */
#include "print/slips/forms/frmOptionsSK.h"

#include "core/Arrotonda.h"
#include "core/Globali.h"
#include "core/NumeroIniziale.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/DialogoColore.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/UpDown.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/forms/frmImpostaStampante.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/forms/AnteprimaFont.h"
#include "print/slips/forms/CampioneColore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int SpaziaturaMassima = 1000;
constexpr int PosizioneMassima = 10000;
constexpr int PassoPosizione = 25;

// An entry's position is the number stored in MarcaturaDimensioni, from 0 for Piccolissima to 6
// for Grandissima, so a new order would change what stored records mean.
const char *const kDimensioni[] = {"Piccolissima", "Molto Piccola", "Piccola",    "Media",
                                   "Grande",       "Molto Grande",  "Grandissima"};
// Positions are stored in MarcaturaForma by the same rule: Quadrato is 0 and Segno + is 9.
const char *const kForme[] = {"Quadrato", "Rettangolo", "Ellisse", "Cerchio",      "Croce",
                              "Stella",   "Rombo",      "Neve",    "Segno Uguale", "Segno +"};
// Positions are stored as a block's Esposizione, so Personalizzata is 3.
const char *const kEsposizioni[] = {"Non visibile", "Automatica Verticale", "Automatica Orizzontale",
                                    "Personalizzata"};
// The titles must keep the order of blocchi, which ties tab i to its block.
const char *const kSchede[] = {"Descrizione su schedine sistema",
                               "Descrizione su schedine da banco",
                               "Prezzo su schedine da banco",
                               "Descrizione su cedole",
                               "Prezzo su cedole",
                               "Righe descrittive su cedole"};

// The six text blocks of a record, in the order of the tabs.
std::array<BloccoTestoSK *, 6> blocchi(ImpostazioniVPSK &r)
{
    // These point into the record passed in, so writing through them changes it, and they are
    // valid only as long as it lives.
    return {&r.SDescrizione, &r.BDescrizione, &r.BPrezzo, &r.CDescrizione, &r.CPrezzo, &r.CDescrizione2};
}

QComboBox *elenco(const QString &nome, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nome);
    return c;
}

// Selects the entry of a stored value; a value the list lacks leaves it unselected.
void seleziona(QComboBox *c, int32_t valore)
{
    // With the seven sizes, a stored 6 selects the last entry and 7 gives -1.
    c->setCurrentIndex(valore >= 0 && valore < c->count() ? valore : -1);
}

} // namespace

frmOptionsSK::frmOptionsSK(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(QStringLiteral("Settaggi avanzati schedine"));
    costruisci();
}

// Creates the controls and connects those that write the record at once. No value is read from the
// record here, so the controls mean nothing until riempi has run.
void frmOptionsSK::costruisci()
{
    auto *stampante = new QPushButton(QStringLiteral("Stampante..."), this);
    stampante->setObjectName(QStringLiteral("cmdStampante"));
    connect(stampante, &QPushButton::clicked, this, [this] { this->stampante(); });

    auto *spaziatura = new QGroupBox(QStringLiteral("Spaziatura:"), this);
    auto *grigliaSpaziatura = new QGridLayout(spaziatura);
    const struct
    {
        // A reference to the dialog's member: assigning it in the loop sets m_orizzontale or
        // m_verticale.
        QLineEdit *&casella;
        const char *nome, *frecce, *etichetta;
        int32_t ImpostazioniVPSK::*campo;
    } spaziature[] = {
        {m_orizzontale, "txtOr", "UDOr", "Orizzontale:", &ImpostazioniVPSK::SpaziaturaOrizzontale},
        {m_verticale, "txtVe", "UDVe", "Verticale:", &ImpostazioniVPSK::SpaziaturaVerticale},
    };
    int riga = 0;
    for (const auto &s : spaziature) {
        s.casella = new QLineEdit(spaziatura);
        s.casella->setObjectName(QLatin1String(s.nome));
        // Typing is off, so the value changes through the arrows built on this box or through
        // riempi.
        s.casella->setReadOnly(true);
        s.casella->setAlignment(Qt::AlignRight);
        s.casella->setFixedWidth(60);
        auto *frecce = new UpDown(s.casella, 0, SpaziaturaMassima, spaziatura);
        frecce->setObjectName(QLatin1String(s.frecce));
        // Copied because the lambda outlives the local table; holding on to s would leave it with
        // a dangling reference.
        const auto campo = s.campo;
        connect(s.casella, &QLineEdit::textChanged, this, [campo](const QString &t) {
            // A number that cannot be rounded to an int32 is stored as 0.
            gImpostazioneSKAttiva.*campo = ArrotondaPariInt32(NumeroIniziale(t)).value_or(0);
        });
        grigliaSpaziatura->addWidget(new QLabel(QLatin1String(s.etichetta), spaziatura), riga, 0);
        grigliaSpaziatura->addWidget(s.casella, riga, 1);
        grigliaSpaziatura->addWidget(frecce, riga, 2);
        ++riga;
    }

    auto *marcatura = new QGroupBox(QStringLiteral("Marcatura schedina:"), this);
    m_dimensione = elenco(QStringLiteral("cboPallino"), marcatura);
    for (const char *d : kDimensioni)
        m_dimensione->addItem(QLatin1String(d));
    m_forma = elenco(QStringLiteral("cboForma"), marcatura);
    for (const char *f : kForme)
        m_forma->addItem(QLatin1String(f));
    // Connected only after the entries are in: adding the first one to an empty list selects it,
    // and that signal would write 0 over the record's size.
    connect(m_dimensione, &QComboBox::currentIndexChanged, this, [](int i) {
        // -1 comes from seleziona when the list lacks the stored value; skipping it keeps that
        // value in the record.
        if (i >= 0)
            gImpostazioneSKAttiva.MarcaturaDimensioni = i;
    });
    connect(m_forma, &QComboBox::currentIndexChanged, this, [](int i) {
        if (i >= 0)
            gImpostazioneSKAttiva.MarcaturaForma = i;
    });
    auto *grigliaMarcatura = new QGridLayout(marcatura);
    grigliaMarcatura->addWidget(new QLabel(QStringLiteral("Dimensione:"), marcatura), 0, 0);
    grigliaMarcatura->addWidget(m_dimensione, 0, 1);
    grigliaMarcatura->addWidget(new QLabel(QStringLiteral("Forma:"), marcatura), 1, 0);
    grigliaMarcatura->addWidget(m_forma, 1, 1);

    auto *colori = new QHBoxLayout;
    const struct
    {
        // Also a reference, through which the loop sets m_riempimento, m_linea and m_sfondo.
        QLabel *&campione;
        const char *cornice, *nome, *pulsante;
        int32_t ImpostazioniVPSK::*campo;
    } campioni[] = {
        {m_riempimento, "Riempimenti:", "lblRiempimento", "cmdRiempimento", &ImpostazioniVPSK::BrushColor},
        {m_linea, "Linee:", "lblLinea", "cmdLinea", &ImpostazioniVPSK::PenColor},
        {m_sfondo, "Sfondi:", "lblSfondi", "cmdSfondi", &ImpostazioniVPSK::SfondoColor},
    };
    for (const auto &c : campioni) {
        auto *cornice = new QGroupBox(QLatin1String(c.cornice), this);
        c.campione = new QLabel(cornice);
        c.campione->setObjectName(QLatin1String(c.nome));
        c.campione->setFixedSize(40, 20);
        auto *pulsante = new QPushButton(QStringLiteral("..."), cornice);
        pulsante->setObjectName(QLatin1String(c.pulsante));
        pulsante->setFixedWidth(30);
        // The click comes long after campioni is gone, so the lambda takes its own copies of the
        // label pointer and the field.
        QLabel *campione = c.campione;
        const auto campo = c.campo;
        connect(pulsante, &QPushButton::clicked, this, [this, campione, campo] {
            // The record's field and the label change together on confirmation, without waiting
            // for the dialog's OK.
            scegliColoreCampione(this, gImpostazioneSKAttiva.*campo, campione);
        });
        auto *r = new QHBoxLayout(cornice);
        r->addWidget(c.campione);
        r->addWidget(pulsante);
        colori->addWidget(cornice);
    }

    m_numeri = new QCheckBox(QStringLiteral("Pronostico su cedole numerico"), this);
    m_numeri->setObjectName(QStringLiteral("chkNumeri"));
    // Stored as a number: 1 for numeric, 0 otherwise. riempi ticks the box for exactly 1.
    connect(m_numeri, &QCheckBox::toggled, this,
            [](bool v) { gImpostazioneSKAttiva.CTipoPronostico = v ? 1 : 0; });

    m_schede = new QTabWidget(this);
    m_schede->setObjectName(QStringLiteral("SSTab1"));
    // costruisciScheda(i) also fills m_blocchi[i], so tab, title and block share one index.
    for (int i = 0; i < 6; ++i)
        m_schede->addTab(costruisciScheda(i), QLatin1String(kSchede[i]));

    auto *sopra = new QHBoxLayout;
    sopra->addWidget(spaziatura);
    sopra->addWidget(marcatura);
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(stampante);
    sotto->addWidget(m_numeri);
    sotto->addStretch();
    // The settings scroll where the screen is still too small for them, OK and Annulla always in
    // view.
    auto *contenuto = new QWidget;
    auto *impostazioni = new QVBoxLayout(contenuto);
    impostazioni->setContentsMargins(0, 0, 0, 0);
    impostazioni->addLayout(sopra);
    impostazioni->addLayout(colori);
    impostazioni->addLayout(sotto);
    impostazioni->addWidget(m_schede);
    m_area = new AreaScorrevole(contenuto, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    // The dialog always takes the size its layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Builds the page of block i and keeps its controls in m_blocchi[i]. The page is created without a
// parent because addTab takes ownership of it. No control here writes to the record: the two
// buttons change the preview box, and scriviScheda reads everything on OK.
QWidget *frmOptionsSK::costruisciScheda(int i)
{
    auto *pagina = new QWidget;
    auto *cornice = new QGroupBox(pagina);
    cornice->setObjectName(QStringLiteral("fraTesto%1").arg(i));
    // A reference, so the assignments below fill the array's own entry and not a copy.
    Scheda &s = m_blocchi[size_t(i)];
    s.anteprima = new AnteprimaFont(cornice);
    s.anteprima->setObjectName(QStringLiteral("picAnteprima%1").arg(i));
    auto *font = new QPushButton(QStringLiteral("..."), cornice);
    font->setObjectName(QStringLiteral("cmdFont%1").arg(i));
    font->setToolTip(QStringLiteral("Carattere"));
    // The index is captured by value, so each button keeps its own block's number after the loop
    // has moved on.
    connect(font, &QPushButton::clicked, this, [this, i] { scegliFont(i); });
    auto *colore = new QPushButton(QStringLiteral("Colore..."), cornice);
    colore->setObjectName(QStringLiteral("cmdColore%1").arg(i));
    connect(colore, &QPushButton::clicked, this, [this, i] { scegliColoreTesto(i); });
    s.esposizione = elenco(QStringLiteral("cboEsposizione%1").arg(i), cornice);
    for (const char *e : kEsposizioni)
        s.esposizione->addItem(QLatin1String(e));
    s.gradi = elenco(QStringLiteral("cboGradi%1").arg(i), cornice);
    // There are 361 entries, so an entry's position is the angle itself: 90 selects 90 degrees,
    // and 360 stays distinct from 0.
    for (int g = 0; g <= 360; ++g)
        s.gradi->addItem(QStringLiteral("Ruota testo di %1 gradi").arg(g));
    auto coordinata = [&](const QString &nome, const QString &prefisso) {
        auto *c = new QSpinBox(cornice);
        c->setObjectName(nome);
        // QSpinBox limits what riempiScheda sets: a stored 12000 shows as 10000, and OK then
        // stores 10000.
        c->setRange(0, PosizioneMassima);
        c->setSingleStep(PassoPosizione);
        c->setPrefix(prefisso);
        return c;
    };
    s.x = coordinata(QStringLiteral("UdX%1").arg(i), QStringLiteral("X:"));
    s.y = coordinata(QStringLiteral("UdY%1").arg(i), QStringLiteral("Y:"));
    s.centra = new QCheckBox(cornice);
    s.centra->setObjectName(QStringLiteral("chkCentra%1").arg(i));
    s.centra->setToolTip(QStringLiteral("Centra su coordinate"));

    auto *griglia = new QGridLayout(cornice);
    griglia->addWidget(s.anteprima, 0, 0, 2, 1);
    griglia->addWidget(font, 0, 1);
    griglia->addWidget(colore, 1, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Posizione testo:"), cornice), 2, 0);
    griglia->addWidget(s.esposizione, 2, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Angolazione testo:"), cornice), 3, 0);
    griglia->addWidget(s.gradi, 3, 1);
    auto *coordinate = new QHBoxLayout;
    coordinate->addWidget(s.x);
    coordinate->addWidget(s.y);
    coordinate->addWidget(s.centra);
    coordinate->addStretch();
    griglia->addLayout(coordinate, 4, 0, 1, 2);
    // The tab's own frame is margin enough around the block's frame.
    auto *margini = new QVBoxLayout(pagina);
    margini->setContentsMargins(0, 0, 0, 0);
    margini->addWidget(cornice);
    return pagina;
}

// Tells whether the slip type shown has its orientation flag set. Element 0 is not used, as types
// count from 1: with five elements, types 1 to 4 are looked up, and any other number gives false
// without touching the array.
bool frmOptionsSK::flagOrientamento() const
{
    return m_numeroSchedina >= 1 && m_numeroSchedina < int32_t(gSKTipoOrientamento.size()) &&
           gSKTipoOrientamento[size_t(m_numeroSchedina)] != 0;
}

// Returns true only on OK, once the text blocks are in the record. On a cancel the blocks keep
// their old values, but the record may already hold other changes, so the caller should drop it.
bool frmOptionsSK::RunMe(int32_t numeroSchedina, const QString &stampanteMemorizzata)
{
    m_numeroSchedina = numeroSchedina;
    m_stampanteMemorizzata = stampanteMemorizzata;
    // Reset on each run, so stampanteScelta tells only about the latest one.
    m_stampanteScelta = false;
    // As a preview's document, the printer set-up's takes the record's printer as the printing system
    // last told its printers: where the system cannot be asked later, the set-up opens on it.
    VPApplicaImpostazioniSK(m_vp, gImpostazioneSKAttiva);
    riempi();
    // A wait cursor set by the caller would also cover this dialog. It is changed and not removed,
    // so the caller's later restoreOverrideCursor still has its match.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    m_schede->setCurrentIndex(0);
    adattaAlloSchermo(*this, {m_area});
    if (exec() != QDialog::Accepted)
        return false;
    // Only here do the tabs reach the record, after the dialog has been accepted.
    const std::array<BloccoTestoSK *, 6> b = blocchi(gImpostazioneSKAttiva);
    for (int i = 0; i < 6; ++i)
        scriviScheda(i, *b[size_t(i)]);
    return true;
}

// Copies the record into the controls. The connected ones answer by writing the value just set
// back into the same field, and a mark the list lacks gives -1, which their handlers skip, so
// filling leaves such marks alone.
void frmOptionsSK::riempi()
{
    ImpostazioniVPSK &r = gImpostazioneSKAttiva;
    seleziona(m_dimensione, r.MarcaturaDimensioni);
    seleziona(m_forma, r.MarcaturaForma);
    dipingiCampione(m_riempimento, r.BrushColor);
    dipingiCampione(m_linea, r.PenColor);
    dipingiCampione(m_sfondo, r.SfondoColor);
    m_orizzontale->setText(QString::number(r.SpaziaturaOrizzontale));
    m_verticale->setText(QString::number(r.SpaziaturaVerticale));
    m_numeri->setChecked(r.CTipoPronostico == 1);
    const std::array<BloccoTestoSK *, 6> b = blocchi(r);
    for (int i = 0; i < 6; ++i)
        riempiScheda(i, *b[size_t(i)]);
}

// Loads block i into its tab; scriviScheda is the way back, and a field added to one needs its
// line in the other.
void frmOptionsSK::riempiScheda(int i, const BloccoTestoSK &blocco)
{
    // The const covers only the pointers in the entry; the widgets they point to can still be
    // changed.
    const Scheda &s = m_blocchi[size_t(i)];
    s.anteprima->impostaDa(blocco);
    s.x->setValue(blocco.X);
    s.y->setValue(blocco.Y);
    seleziona(s.esposizione, blocco.Esposizione);
    seleziona(s.gradi, blocco.Angle);
    s.centra->setChecked(blocco.Centra == 1);
}

// Copies tab i into its block, touching only the fields the tab edits.
void frmOptionsSK::scriviScheda(int i, BloccoTestoSK &blocco) const
{
    const Scheda &s = m_blocchi[size_t(i)];
    s.anteprima->scriviIn(blocco);
    blocco.X = s.x->value();
    blocco.Y = s.y->value();
    // A stored placement or angle the list lacks is kept unless the user picked another.
    if (s.esposizione->currentIndex() >= 0)
        blocco.Esposizione = s.esposizione->currentIndex();
    if (s.gradi->currentIndex() >= 0)
        blocco.Angle = s.gradi->currentIndex();
    blocco.Centra = s.centra->isChecked() ? 1 : 0;
}

// Changes only the preview box's copy of the font; the block receives it in scriviScheda.
// Cancelling keeps the stored family name, while confirming replaces it with the family the dialog
// returns.
void frmOptionsSK::scegliFont(int i)
{
    AnteprimaFont *anteprima = m_blocchi[size_t(i)].anteprima;
    bool confermato = false;
    const QFont scelto = QFontDialog::getFont(&confermato, anteprima->fontBlocco(), this, QString(),
                                              QFontDialog::DontUseNativeDialog);
    if (confermato)
        anteprima->setFontBlocco(scelto);
}

// Works on the preview box like scegliFont. An invalid colour means a cancel and leaves the box as
// it was.
void frmOptionsSK::scegliColoreTesto(int i)
{
    AnteprimaFont *anteprima = m_blocchi[size_t(i)].anteprima;
    const QColor scelto = scegliColore(QColor(VP::coloreDaLong(anteprima->colore())), this);
    if (scelto.isValid())
        anteprima->setColore(int32_t(VP::longDaColore(scelto.rgb())));
}

// Loads the record into m_vp, lets the printer set-up edit it and reads it back on confirmation.
// For a flagged slip type the orientation is turned on the way in and again on the way out.
void frmOptionsSK::stampante()
{
    // The set-up reads the paper sources of the printer it opens on, which the printing system is
    // asked for first. Where it cannot be asked, the set-up opens all the same on the record's
    // printer, saying why, and the PDF output's paper and orientation can be set.
    VPInterrogazioneStampa::interrogaPerQt({gImpostazioneSKAttiva.Device});
    // A slip type whose orientation flag is set shows the printer set-up the slip's page turned.
    auto gira = [this] {
        if (flagOrientamento())
            m_vp.setOrientation(m_vp.Orientation() == 0 ? 1 : 0);
    };
    // Loaded afresh at each visit, because a cancelled one leaves m_vp with the turned
    // orientation.
    VPApplicaImpostazioniSK(m_vp, gImpostazioneSKAttiva);
    gira();
    // The slip record stores no paper size: the set-up offers none.
    frmImpostaStampante dialogo(this, SceltaFoglio::Formato::Assente);
    // Until the user has picked a printer in this run, the name handed in by the caller is passed;
    // afterwards the record's Device is the user's own pick.
    dialogo.avvisoPer(m_stampanteScelta ? gImpostazioneSKAttiva.Device : m_stampanteMemorizzata,
                      QStringLiteral("le schedine"));
    // A cancel leaves before anything is read back, so the record keeps its printer settings.
    if (!dialogo.RunMe(m_vp))
        return;
    // An earlier pick still counts when a later visit is confirmed without one.
    m_stampanteScelta = m_stampanteScelta || dialogo.stampanteScelta();
    // Undoes the first turn before the record is read. A stored 0 was shown as 1 and, left alone,
    // returns to 0; if the user chose 0, the record gets 1. Without this, each confirmed visit
    // would flip the stored orientation.
    gira();
    VPLeggiImpostazioniSK(m_vp, gImpostazioneSKAttiva);
}
