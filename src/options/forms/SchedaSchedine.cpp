/*
 * Builds the slip tab and ties its controls to the working values in m_modello. The constructor
 * creates and connects the controls, mostra() then fills the lists and passes the current type to
 * MostraSchedina(), which loads that type's record. User actions write straight back into the
 * shown record, so changing type needs no separate save. Which record that is hangs on
 * mTipoSchedina, shared by nearly all the handlers: it must be set before a type is shown. The
 * advanced window exchanges its values through the global gImpostazioneSKAttiva, while a
 * calibration print works on a copy.
 */
#include "options/forms/SchedaSchedine.h"

#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "engine/forms/UpDown.h"
#include "options/RegoleOpzioni.h"
#include "options/forms/AvvisoSistemaStampa.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPStampanteUsata.h"
#include "print/document/VPStampanti.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/StampaTaratura.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/frmOptionsSK.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The general hint, shown with picture 4 each time a type is loaded, until an arrow of a margin
// replaces it.
const QString TestoMargini = QStringLiteral("Modificare i margini per allineare le schedine");

// Creates a control under its parent, which then owns it, and names it. The text reaches buttons
// alone: for labels, line edits and combo boxes testo is ignored, since the branch is chosen at
// compile time.
template <typename T>
T *controllo(const QString &nome, QWidget *parent, const QString &testo = QString())
{
    auto *c = new T(parent);
    c->setObjectName(nome);
    if constexpr (std::is_base_of_v<QAbstractButton, T>)
        c->setText(testo);
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter in a field
    // could then press it instead of OK.
    if constexpr (std::is_base_of_v<QPushButton, T>)
        c->setAutoDefault(false);
    return c;
}

QGroupBox *cornice(const QString &nome, const QString &titolo, QWidget *parent)
{
    auto *c = new QGroupBox(titolo, parent);
    c->setObjectName(nome);
    return c;
}

// Loads a picture from the program's resources; a key with no matching file gives a null pixmap,
// and the label stays blank.
QPixmap immagine(const QString &chiave)
{
    return QPixmap(QStringLiteral(":/options/") + chiave + QStringLiteral(".svg"));
}

} // namespace

// The lists stay empty and no record is loaded here: mostra() must follow. The combo boxes, check
// boxes and radio buttons are connected through activated, clicked and idClicked, which answer the
// user and not the code, so filling them later writes nothing into the model.
SchedaSchedine::SchedaSchedine(ModelloOpzioni &modello, QWidget *parent) : QWidget(parent), m_modello(modello)
{
    auto *frameTipo = cornice(QStringLiteral("Frame5"), QStringLiteral("Tipo Schedina:"), this);
    m_tipo = controllo<QComboBox>(QStringLiteral("cboSKTipo"), frameTipo);
    m_predefinito = controllo<QCheckBox>(QStringLiteral("chkPredefinito"), frameTipo,
                                         QStringLiteral("Imposta come schedina predefinita"));
    auto *layoutTipo = new QVBoxLayout(frameTipo);
    layoutTipo->addWidget(m_tipo);
    layoutTipo->addWidget(m_predefinito);

    auto *frameStampante = cornice(QStringLiteral("Frame6"), QStringLiteral("Stampante:"), this);
    m_stampante = controllo<QComboBox>(QStringLiteral("cboSKStampante"), frameStampante);
    m_avvisoStampante = new AvvisoSistemaStampa(frameStampante);
    m_avvisoStampante->setObjectName(QStringLiteral("lblSKStampante"));
    auto *colonnaStampante = new QVBoxLayout(frameStampante);
    colonnaStampante->addWidget(m_stampante);
    colonnaStampante->addWidget(m_avvisoStampante);

    auto *frameOrientamento = cornice(QStringLiteral("Frame3"), QStringLiteral("Orientamento"), this);
    m_orientamento[0] = controllo<QRadioButton>(QStringLiteral("optOrientamento0"), frameOrientamento,
                                                QStringLiteral("Verticale"));
    m_orientamento[1] = controllo<QRadioButton>(QStringLiteral("optOrientamento1"), frameOrientamento,
                                                QStringLiteral("Orizzontale"));
    // The ids equal the indexes in m_orientamento, and the idClicked handler relies on it: 0 is
    // vertical, 1 horizontal.
    auto *gruppo = new QButtonGroup(this);
    gruppo->addButton(m_orientamento[0], 0);
    gruppo->addButton(m_orientamento[1], 1);
    m_immagineOrientamento = controllo<QLabel>(QStringLiteral("imgOrientamento"), frameOrientamento);
    m_immagineOrientamento->setFixedSize(80, 80);
    m_immagineOrientamento->setAlignment(Qt::AlignCenter);
    auto *layoutOrientamento = new QGridLayout(frameOrientamento);
    layoutOrientamento->addWidget(m_orientamento[0], 0, 0);
    layoutOrientamento->addWidget(m_orientamento[1], 1, 0);
    layoutOrientamento->addWidget(m_immagineOrientamento, 0, 1, 2, 1);

    auto *avanzati =
        controllo<QPushButton>(QStringLiteral("cmdAvanzati"), this, QStringLiteral("Settaggi Avanzati..."));
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(avanzati);
    const std::pair<const char *, const char *> tarature[] = {
        {"cmdTaratura", "Taratura Schedina >>"},
        {"cmdTaraturaBanco", "Taratura Banco >>"},
        {"cmdTaraturaCedole", "Taratura Cedole >>"},
    };
    // Runs parallel to tarature: entry k here is the calibration that button k prints, so the two
    // arrays must keep the same order and length.
    const TipoTaratura tipi[] = {TipoTaratura::Schedina, TipoTaratura::Banco, TipoTaratura::Cedola};
    for (int k = 0; k < 3; ++k) {
        auto *p = controllo<QPushButton>(QLatin1String(tarature[k].first), this,
                                         QString::fromUtf8(tarature[k].second));
        // A copy for each turn of the loop, captured by value, because the handler runs long after
        // the loop has ended.
        const TipoTaratura tipo = tipi[k];
        connect(p, &QPushButton::clicked, this, [this, tipo] { taratura(tipo); });
        pulsanti->addWidget(p);
    }

    auto *frameCedole = cornice(QStringLiteral("Frame7"), QStringLiteral("Opzioni Stampa Cedole:"), this);
    m_cedoleR = controllo<QCheckBox>(QStringLiteral("chkCedoleR"), frameCedole,
                                     QStringLiteral("Non stampare le cedole RIEPILOGATIVE"));
    m_cedoleE = controllo<QCheckBox>(QStringLiteral("chkCedoleE"), frameCedole,
                                     QStringLiteral("Non stampare le cedole ESPOSIZIONE"));
    auto *layoutCedole = new QVBoxLayout(frameCedole);
    layoutCedole->addWidget(m_cedoleR);
    layoutCedole->addWidget(m_cedoleE);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(frameTipo);
    sinistra->addWidget(frameStampante);
    sinistra->addWidget(frameOrientamento);
    sinistra->addWidget(frameCedole);
    sinistra->addStretch();
    auto *destra = new QVBoxLayout;
    destra->addWidget(costruisciMargini());
    destra->addLayout(pulsanti);
    destra->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addLayout(destra, 1);

    connect(m_tipo, &QComboBox::activated, this, [this](int riga) {
        // Rows count from 0 and types from 1, so row 2 is type 3. The type must change before
        // MostraSchedina() runs: setting the margin fields fires their textChanged handlers, which
        // would otherwise write the new type's margins into the record of the old one.
        m_modello.mTipoSchedina = riga + 1;
        MostraSchedina(m_modello.mTipoSchedina);
    });
    connect(m_predefinito, &QCheckBox::clicked, this, [this](bool spuntata) {
        // Unticking leaves mTipoPredefinito as it was, and that same type is passed on again.
        if (spuntata)
            m_modello.mTipoPredefinito = m_modello.mTipoSchedina;
        m_modello.ImpostaPredefinita(m_modello.mTipoPredefinito);
    });
    connect(m_stampante, &QComboBox::activated, this, [this](int riga) {
        ImpostazioniVPSK &record = m_modello.schedinaMostrata();
        record.Device = m_stampante->itemText(riga);
        // From here on the record's printer counts as the user's choice. The flag must be set
        // before mostraStampante(), because stampanteMemorizzata() reads it to decide whether the
        // record's name is taken as it stands.
        m_modello.stampantiSceltaSK[size_t(m_modello.mTipoSchedina)] = true;
        mostraStampante(record.Device);
    });
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int k) {
        // The stored value depends on the type's orientation flag as well as on the button, so k
        // is never stored directly. MostraSchedina() goes the other way with opzioneVerticale(),
        // and the two conversions must stay in step.
        m_modello.schedinaMostrata().Orientation =
            orientamentoDaOpzione(m_modello.tipi().flagOrientamento(m_modello.mTipoSchedina), k == 0);
        MostraOrientamento();
    });
    connect(m_cedoleR, &QCheckBox::clicked, this,
            [this](bool spuntata) { m_modello.cedoleRiepilogative = spuntata ? 1 : 0; });
    connect(m_cedoleE, &QCheckBox::clicked, this,
            [this](bool spuntata) { m_modello.cedoleEsposizione = spuntata ? 1 : 0; });
    connect(avanzati, &QPushButton::clicked, this, &SchedaSchedine::avanzati);
}

// Builds the columns and margins panel, with five hint pictures of which suggerimento() shows one
// at a time. It also creates the fields that MostraSchedina() fills, so it has to run before the
// first mostra().
QWidget *SchedaSchedine::costruisciMargini()
{
    auto *c = new QWidget(this);
    m_colonne = controllo<QLineEdit>(QStringLiteral("txtSKCol"), c);
    m_colonne->setReadOnly(true);
    // The range is 1 to 1 until MostraSchedina() sets the maximum of the type shown.
    m_frecceColonne = new UpDown(m_colonne, 1, 1, c);
    m_frecceColonne->setObjectName(QStringLiteral("UpDown4"));
    m_alto = controllo<QLineEdit>(QStringLiteral("txtSKMargineAlto"), c);
    auto *frecceAlto = new UpDown(m_alto, -10000, 10000, c);
    frecceAlto->setObjectName(QStringLiteral("UpDown2"));
    frecceAlto->setPassoFrecce(50);
    m_sinistro = controllo<QLineEdit>(QStringLiteral("txtSKMargineSinistro"), c);
    auto *frecceSinistro = new UpDown(m_sinistro, -10000, 10000, c);
    frecceSinistro->setObjectName(QStringLiteral("UpDown3"));
    frecceSinistro->setPassoFrecce(50);

    auto *griglia = new QGridLayout(c);
    griglia->setContentsMargins(0, 0, 0, 0);
    const std::tuple<const char *, QLineEdit *, UpDown *> righe[] = {
        {"Colonne per Schedina", m_colonne, m_frecceColonne},
        {"Margine ALTO:", m_alto, frecceAlto},
        {"Margine SINISTRO:", m_sinistro, frecceSinistro},
    };
    int r = 0;
    for (const auto &[testo, casella, frecce] : righe) {
        auto *etichetta = new QLabel(QString::fromUtf8(testo), c);
        etichetta->setBuddy(casella);
        griglia->addWidget(etichetta, r, 0);
        griglia->addWidget(casella, r, 1);
        griglia->addWidget(frecce, r, 2);
        ++r;
    }
    auto *immagini = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
        m_margini[size_t(k)] = controllo<QLabel>(QStringLiteral("imgMargini%1").arg(k), c);
        m_margini[size_t(k)]->setPixmap(immagine(QStringLiteral("margini%1").arg(k)));
        immagini->addWidget(m_margini[size_t(k)]);
    }
    // The loop leaves r at 3, so the pictures take row 3 across all three columns and the text
    // below them takes row 4.
    griglia->addLayout(immagini, r++, 0, 1, 3);
    m_testoMargini = controllo<QLabel>(QStringLiteral("lblMargini"), c);
    m_testoMargini->setWordWrap(true);
    griglia->addWidget(m_testoMargini, r, 0, 1, 3);

    // textChanged also fires when code sets the text, unlike textEdited, so a value put in the
    // field by a program call reaches the record as well as a typed one. The price is that loading
    // a type fires these three handlers too.
    connect(m_colonne, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_modello.schedinaMostrata().ColonnePerSchedina = numeroArrotondato(t);
    });
    connect(m_alto, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_modello.schedinaMostrata().MargineAlto = numeroArrotondato(t); });
    connect(m_sinistro, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_modello.schedinaMostrata().MargineSinistro = numeroArrotondato(t);
    });
    // The numbers are indexes into m_margini: 0 and 1 for the top margin up and down, 2 and 3 for
    // the left one. Picture 4 is left for the general hint.
    const std::tuple<UpDown *, const char *, int, const char *> suggerimenti[] = {
        {frecceAlto, "su", 0, "Aumentando il margine alto la stampa viene abbassata"},
        {frecceAlto, "giu", 1, "Diminuendo il margine alto la stampa viene alzata"},
        {frecceSinistro, "su", 2, "Aumentando il margine sinistro la stampa si sposta a destra"},
        {frecceSinistro, "giu", 3, "Diminuendo il margine sinistro la stampa si sposta a sinistra"},
    };
    for (const auto &[frecce, freccia, k, testo] : suggerimenti) {
        const QString t = QString::fromUtf8(testo);
        // Structured bindings cannot be captured by a lambda before C++20, hence the plain copy.
        const int indice = k;
        // The arrows are looked up by object name, so UpDown has to keep "su" and "giu" for its
        // buttons; with no match the connection fails at run time and the hint does not appear.
        connect(frecce->findChild<QToolButton *>(QLatin1String(freccia)), &QToolButton::clicked, this,
                [this, indice, t] { suggerimento(indice, t); });
    }
    return c;
}

// Refills the whole tab from the model. The printer list must be filled before MostraSchedina(),
// which selects in it.
void SchedaSchedine::mostra()
{
    m_cedoleR->setChecked(m_modello.cedoleRiepilogative != 0);
    m_cedoleE->setChecked(m_modello.cedoleEsposizione != 0);
    m_stampante->clear();
    m_stampante->addItems(
        VPStampantiDaElencare(VPInterrogazioneStampa::risposta(), m_modello.stampantiMemorizzate()));
    // Adding items to an empty combo box makes the first one current; this clears it, so that no
    // printer appears chosen before the record is read.
    m_stampante->setCurrentIndex(-1);
    m_tipo->clear();
    for (int t = 1; t <= m_modello.tipi().numero(); ++t)
        m_tipo->addItem(m_modello.tipi().nome(t));
    m_tipo->setCurrentIndex(m_modello.mTipoSchedina - 1);
    MostraSchedina(m_modello.mTipoSchedina);
}

// Loads the record of type n into the controls. Valid types run from 1 to the size of
// mImpostazioniSK less one: with 5 entries, 1 to 4 are shown, and 0 or 5 leaves the controls as
// they are.
void SchedaSchedine::MostraSchedina(int32_t n)
{
    if (n < 1 || n >= int32_t(m_modello.mImpostazioniSK.size()))
        return;
    // A copy, not a reference: the text fields write into the model as they change, and the values
    // still to be shown must not shift meanwhile.
    const ImpostazioniVPSK record = m_modello.mImpostazioniSK[size_t(n)];
    m_predefinito->setChecked(n == m_modello.mTipoPredefinito);
    mostraStampante(record.Device);
    const bool verticale = opzioneVerticale(m_modello.tipi().flagOrientamento(n), record.Orientation);
    m_orientamento[verticale ? 0 : 1]->setChecked(true);
    // The limit goes first, so that the column count is set under its own type's maximum and not
    // that of the type shown before.
    m_frecceColonne->setMassimo(m_modello.tipi().massimoColonne(n));
    m_colonne->setText(QString::number(record.ColonnePerSchedina));
    m_alto->setText(QString::number(record.MargineAlto));
    m_sinistro->setText(QString::number(record.MargineSinistro));
    suggerimento(4, TestoMargini);
    // Comes after the radio buttons are set, because the picture is chosen from their state.
    MostraOrientamento();
}

void SchedaSchedine::mostraStampante(const QString &stampante)
{
    // The slips of a type whose printer the system no longer has go to the default one, and the
    // line under the list says so.
    m_avvisoStampante->mostra(*m_stampante, VPStampanteUsata::per(stampanteMemorizzata(stampante),
                                                                  VPInterrogazioneStampa::risposta(),
                                                                  QStringLiteral("le schedine")));
}

QString SchedaSchedine::stampanteMemorizzata(const QString &stampante) const
{
    // The stored printer stays until the user picks one, the one that stands in included. A record
    // that names none goes to the default printer the slips window finds when it opens, as it shows.
    const int32_t tipo = m_modello.mTipoSchedina;
    return m_modello.stampantiSceltaSK[size_t(tipo)] ? stampante : StampanteScrittaSchedina(tipo, stampante);
}

void SchedaSchedine::MostraOrientamento()
{
    const QString chiave = chiaveOrientamento(m_orientamento[0]->isChecked(), m_modello.mTipoSchedina);
    m_immagineOrientamento->setPixmap(immagine(chiave));
    // A pixmap does not tell where it came from, so the key is kept on the label beside it.
    m_immagineOrientamento->setProperty("chiave", chiave);
}

// Shows one picture and hides the other four. Here immagine is the index and hides the function of
// the same name.
void SchedaSchedine::suggerimento(int immagine, const QString &testo)
{
    for (int k = 0; k < 5; ++k)
        m_margini[size_t(k)]->setVisible(k == immagine);
    m_testoMargini->setText(testo);
}

void SchedaSchedine::avanzati()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The window is not handed the record: the values go in through the global and come back from
    // it on confirmation. After a cancel the shown record is untouched, but the global keeps what
    // was copied into it.
    VPCopiaImpostazioniSK(m_modello.schedinaMostrata(), gImpostazioneSKAttiva);
    frmOptionsSK dialogo(this);
    if (dialogo.RunMe(m_modello.mTipoSchedina, stampanteMemorizzata(gImpostazioneSKAttiva.Device))) {
        VPCopiaImpostazioniSK(gImpostazioneSKAttiva, m_modello.schedinaMostrata());
        // Without a choice made in the window the flag stays as it was, so a record that names no
        // printer is not taken for one whose printer the user picked.
        if (dialogo.stampanteScelta())
            m_modello.stampantiSceltaSK[size_t(m_modello.mTipoSchedina)] = true;
        MostraSchedina(m_modello.mTipoSchedina);
    }
    // Override cursors stack, so each needs its own restore; a return added above this line would
    // leave the wait cursor on.
    QGuiApplication::restoreOverrideCursor();
}

void SchedaSchedine::taratura(TipoTaratura tipo)
{
    // It prints where the box shows: the printer used in place of one the printing system no longer
    // has, the PDF output for a type that names none on a machine without printers.
    ImpostazioniVPSK record = m_modello.schedinaMostrata();
    // record is a copy, so the printer put in here serves this print and is not stored. With no
    // current row the record's own Device is kept.
    if (m_stampante->currentIndex() >= 0)
        record.Device = m_stampante->currentText();
    StampanteSchedine stampante;
    StampaTaratura(record, m_modello.mTipoSchedina, tipo, stampante);
}
