/*
 * Edits one print profile (printer, page set-up, fonts, colours, print options and, after the
 * first profile, the column layout) beside a preview of a sample document. A change goes into the
 * profile or the model first; printer, font and colour changes are then applied to the document
 * m_vp, and a redraw is requested. Requests pass through a single-shot timer that ends in disegna,
 * which draws the sample with the values the controls show. For that reason mostra has to fill the
 * controls before the page is drawn.
 */
#include "options/forms/SchedaProfilo.h"

#include "core/Impostazioni.h"
#include "engine/forms/UpDown.h"
#include "options/RegoleOpzioni.h"
#include "options/forms/AvvisoSistemaStampa.h"
#include "options/forms/LimiteDigitazione.h"
#include "options/forms/frmCarattere.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPStampanteUsata.h"
#include "print/document/VPStampanti.h"
#include "print/preview/forms/VPAnteprimaVista.h"
#include "print/preview/forms/frmImpostaPagina.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/forms/CampioneColore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Control names end with an index, as in "cboStampante0", which keeps them distinct between the
// profile pages.
QString nome(const char *base, int indice)
{
    return QLatin1String(base) + QString::number(indice);
}

QPushButton *pulsante(const QString &testo, const QString &nomeControllo, QWidget *parent)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(nomeControllo);
    // Without this, Enter typed in one of the dialog's boxes could press the button.
    p->setAutoDefault(false);
    return p;
}

QCheckBox *casella(const QString &testo, const QString &nomeControllo, QWidget *parent)
{
    auto *c = new QCheckBox(testo, parent);
    c->setObjectName(nomeControllo);
    return c;
}

} // namespace

// indice counts the profiles from 0 and also decides the shape of the page: profile 0 gets no
// column group. mostra and valori tell the two cases apart by testing m_stile.
SchedaProfilo::SchedaProfilo(ModelloOpzioni &modello, int indice, QWidget *parent)
    : QWidget(parent), m_modello(modello), m_profilo(modello.profili[size_t(indice)]), m_indice(indice)
{
    m_ridisegno.setSingleShot(true);
    // With interval 0 the timer fires once the events already waiting have been handled, and
    // starting it again before that only restarts it. Five changes made in one go thus lead to a
    // single disegna.
    m_ridisegno.setInterval(0);
    connect(&m_ridisegno, &QTimer::timeout, this, &SchedaProfilo::disegna);

    auto *sinistra = new QVBoxLayout;
    // Stays empty here; it holds the place above the printer group for what aggiungiInAlto adds
    // later.
    m_alto = new QVBoxLayout;
    sinistra->addLayout(m_alto);

    auto *cornStampante = new QGroupBox(QStringLiteral("Stampante:"), this);
    m_stampante = new QComboBox(cornStampante);
    m_stampante->setObjectName(nome("cboStampante", indice));
    auto *impostaPagina = pulsante(QStringLiteral("Imposta Pagina"), nome("cmdImpostaPagina", indice), this);
    m_avvisoStampante = new AvvisoSistemaStampa(cornStampante);
    m_avvisoStampante->setObjectName(nome("lblStampante", indice));
    auto *colonnaStampante = new QVBoxLayout(cornStampante);
    auto *rigaStampante = new QHBoxLayout;
    rigaStampante->addWidget(m_stampante, 1);
    rigaStampante->addWidget(impostaPagina);
    colonnaStampante->addLayout(rigaStampante);
    colonnaStampante->addWidget(m_avvisoStampante);
    sinistra->addWidget(cornStampante);

    auto *caratteri = new QHBoxLayout;
    const std::pair<const char *, CarattereProfilo::Quale> fonts[] = {
        {"cmdCarattere", CarattereProfilo::Corpo},
        {"cmdCarattereHeader", CarattereProfilo::Intestazione},
        {"cmdCarattereGrande", CarattereProfilo::Grande},
    };
    const QString testiFont[] = {QStringLiteral("Carattere"), QStringLiteral("Carattere Intestazione"),
                                 QStringLiteral("Carattere Grande")};
    for (int k = 0; k < 3; ++k) {
        auto *p = pulsante(testiFont[k], nome(fonts[k].first, indice), this);
        // Copied into the lambda by value, because the fonts array is gone by the time a button is
        // clicked.
        const CarattereProfilo::Quale quale = fonts[k].second;
        connect(p, &QPushButton::clicked, this, [this, quale] { carattere(quale); });
        caratteri->addWidget(p);
    }
    sinistra->addLayout(caratteri);

    auto *colori = new QHBoxLayout;
    auto *colonnaColori = new QVBoxLayout;
    m_riempimento = cornice(QStringLiteral("Riempimenti:"), "frmRiempimento", "Riempimento",
                            m_profilo.record.BrushColor, colonnaColori);
    m_linea =
        cornice(QStringLiteral("Linee:"), "frmLinee", "Linea", m_profilo.record.PenColor, colonnaColori);
    m_sfondi =
        cornice(QStringLiteral("Sfondi:"), "frmSfondi", "Sfondi", m_profilo.record.udtColorA, colonnaColori);
    colori->addLayout(colonnaColori);
    sinistra->addLayout(colori);

    m_dati = casella(QStringLiteral("Abilita la stampa dei dati personali"), nome("chkDati", indice), this);
    m_tabelle =
        casella(QStringLiteral("Impedisci il taglio delle tabelle"), nome("chkTabelle", indice), this);
    m_intestazione =
        casella(QStringLiteral("Intestazione solo testo"), nome("chkIntestazione", indice), this);
    for (QCheckBox *c : {m_dati, m_tabelle, m_intestazione}) {
        sinistra->addWidget(c);
        // One handler serves the three boxes and copies them all, so it need not know which was
        // clicked. It hangs on clicked, which setChecked does not raise: otherwise the first box
        // set by mostra would copy the other two, still unfilled, over the profile.
        connect(c, &QCheckBox::clicked, this, [this] {
            m_profilo.dati = m_dati->isChecked();
            m_profilo.tabelle = m_tabelle->isChecked();
            m_profilo.intestazione = m_intestazione->isChecked();
            richiediDisegno();
        });
    }
    sinistra->addStretch();

    m_vista = new VPAnteprimaVista(this);
    m_vista->setObjectName(nome("vp", indice));
    m_vista->setTutteLePagine(true);
    m_vista->setZoomMode(VPAnteprimaVista::ModoLarghezza);
    m_vista->setMinimumSize(230, 280);

    // The columns' settings go under the page's picture, so that the page fits a small screen.
    auto *destra = new QVBoxLayout;
    destra->addWidget(m_vista, 1);
    if (indice >= 1)
        destra->addWidget(costruisciColonne());
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addLayout(destra, 1);

    // activated is raised by the user's choice only, so the list can be cleared, refilled and
    // matched in code without a printer being recorded as chosen.
    connect(m_stampante, &QComboBox::activated, this, &SchedaProfilo::scegliStampante);
    connect(impostaPagina, &QPushButton::clicked, this, &SchedaProfilo::impostaPagina);
}

// Makes a group with a colour sample and its "..." button, and returns the sample so that mostra
// can paint it. campo is a colour field of the record itself: the lambda keeps the reference and
// passes it to colore at each click, so the record must stay in place while the page exists.
QLabel *SchedaProfilo::cornice(const QString &titolo, const char *nomeCornice, const char *nomeColore,
                               int32_t &campo, QVBoxLayout *colonna)
{
    auto *c = new QGroupBox(titolo, this);
    c->setObjectName(nome(nomeCornice, m_indice));
    auto *campione = new QLabel(c);
    campione->setObjectName(QStringLiteral("lbl") + nome(nomeColore, m_indice));
    campione->setMinimumSize(60, 20);
    auto *p = pulsante(QStringLiteral("..."), QStringLiteral("cmd") + nome(nomeColore, m_indice), c);
    p->setMaximumWidth(32);
    connect(p, &QPushButton::clicked, this, [this, &campo, campione] { colore(campo, campione); });
    auto *riga = new QHBoxLayout(c);
    riga->addWidget(campione, 1);
    riga->addWidget(p);
    colonna->addWidget(c);
    return campione;
}

QWidget *SchedaProfilo::costruisciColonne()
{
    // The column settings start with the second profile, so they are counted one lower: profile 3
    // edits element 2 of the model's columns and its controls here have names ending in 2.
    const int j = m_indice - 1;
    auto *c = new QGroupBox(QStringLiteral("Colonne:"), this);
    c->setObjectName(nome("fraColonne", j));
    m_stile = new QComboBox(c);
    m_stile->setObjectName(nome("cboStileTab", j));
    m_stile->addItems({QStringLiteral("Linee complete"), QStringLiteral("Solo linee contorno"),
                       QStringLiteral("Solo divisori"), QStringLiteral("Nessuna linea")});
    m_colonne = new QLineEdit(c);
    m_colonne->setObjectName(nome("txtColXSk", j));
    LimiteDigitazione::applica(m_colonne, 2);
    auto *frecceColonne = new UpDown(m_colonne, 1, 10, c);
    frecceColonne->setObjectName(nome("UpDownColXSk", j));
    m_schedine = new QLineEdit(c);
    m_schedine->setObjectName(nome("txtSkXRiga", j));
    LimiteDigitazione::applica(m_schedine, 2);
    auto *frecceSchedine = new UpDown(m_schedine, 1, 99, c);
    frecceSchedine->setObjectName(nome("UpDownSkxRiga", j));

    auto *griglia = new QGridLayout(c);
    auto etichetta = [c](const QString &testo, QWidget *compagno) {
        auto *e = new QLabel(testo, c);
        e->setBuddy(compagno);
        return e;
    };
    griglia->addWidget(etichetta(QStringLiteral("Stile tabelle:"), m_stile), 0, 0);
    griglia->addWidget(m_stile, 0, 1, 1, 2);
    griglia->addWidget(etichetta(QStringLiteral("Colonne per Schedina:"), m_colonne), 1, 0);
    griglia->addWidget(m_colonne, 1, 1);
    griglia->addWidget(frecceColonne, 1, 2);
    griglia->addWidget(etichetta(QStringLiteral("Schedine per riga:"), m_schedine), 2, 0);
    griglia->addWidget(m_schedine, 2, 1);
    griglia->addWidget(frecceSchedine, 2, 2);

    ModelloOpzioni::Colonne &valori = m_modello.colonne[size_t(j)];
    // currentIndexChanged is raised by code too, so the fill in mostra passes through here and
    // stores the value it has just read.
    connect(m_stile, &QComboBox::currentIndexChanged, this, [this, &valori](int riga) {
        valori.stile = riga;
        richiediDisegno();
    });
    // Holds a box to its rule at each change. If the rule turns "0" into "1", setText runs this
    // handler again from within; that inner call stores "1", and the outer one returns, so the
    // refused "0" does not reach the model. A rule must give back its own results unchanged, or
    // the calls would never end.
    auto regola = [this](QLineEdit *box, QString (*regolaTesto)(const QString &), QString &valore) {
        connect(box, &QLineEdit::textChanged, this, [this, box, regolaTesto, &valore](const QString &testo) {
            const QString regolato = regolaTesto(testo);
            if (regolato != testo) {
                box->setText(regolato); // raises this change again with the text it keeps
                return;
            }
            valore = testo;
            richiediDisegno();
        });
    };
    regola(m_colonne, &regolaColonnePerSchedina, valori.colonnePerSchedina);
    regola(m_schedine, &regolaSchedinePerRiga, valori.schedinePerRiga);
    return c;
}

void SchedaProfilo::aggiungiInAlto(QWidget *controllo)
{
    m_alto->addWidget(controllo);
}

// Loads the profile into the document m_vp and into the controls. It requests no drawing of its
// own, since showEvent starts one when the page appears.
void SchedaProfilo::mostra()
{
    VPApplicaImpostazioni(m_vp, m_profilo.record);
    dipingiCampione(m_riempimento, m_profilo.record.BrushColor);
    dipingiCampione(m_linea, m_profilo.record.PenColor);
    dipingiCampione(m_sfondi, m_profilo.record.udtColorA);
    m_dati->setChecked(m_profilo.dati);
    m_tabelle->setChecked(m_profilo.tabelle);
    m_intestazione->setChecked(m_profilo.intestazione);
    m_stampante->clear();
    m_stampante->addItems(
        VPStampantiDaElencare(VPInterrogazioneStampa::risposta(), m_modello.stampantiMemorizzate()));
    // Adding items to an empty list selects its first row. Clearing that keeps a printer from
    // being shown as the profile's when selezionaStampante does not find the right one.
    m_stampante->setCurrentIndex(-1);
    selezionaStampante();
    if (m_stile) {
        // A copy, because the setters below raise handlers that write into the same element of the
        // model while its values are still being read.
        const ModelloOpzioni::Colonne valori = m_modello.colonne[size_t(m_indice - 1)];
        m_stile->setCurrentIndex(valori.stile);
        m_colonne->setText(valori.colonnePerSchedina);
        m_schedine->setText(valori.schedinePerRiga);
    }
    m_vista->setDocumento(&m_vp);
}

void SchedaProfilo::selezionaStampante()
{
    // The list shows the printer the profile prints on: a profile that names no printer prints on
    // the default one, or on the PDF printer where none is installed; one whose printer the system
    // no longer has prints on the default one, and the line under the list says so. A printer the
    // user picked is the profile's own, the one that stood in for the stored one too.
    const QString &stampante = m_profilo.record.Device;
    // Until the user picks a printer, the name to check comes from StampanteMemorizzataProfilo,
    // which is given the profile's number from 1, so index 0 asks for 1. After a pick it is the
    // record's Device as it stands.
    m_avvisoStampante->mostra(
        *m_stampante, VPStampanteUsata::per(m_profilo.stampanteScelta
                                                ? stampante
                                                : StampanteMemorizzataProfilo(m_indice + 1, stampante),
                                            VPInterrogazioneStampa::risposta(), QStringLiteral("le stampe")));
}

// The order matters: the comparison needs the old Device, and both the flag and the new Device
// must be set before selezionaStampante, which reads them to decide what the list and the line
// under it show.
void SchedaProfilo::scegliStampante(int riga)
{
    const QString scelta = m_stampante->itemText(riga);
    const bool cambiata = scelta != m_profilo.record.Device;
    m_profilo.stampanteScelta = true;
    m_profilo.record.Device = scelta;
    selezionaStampante();
    // Picking the printer the record already names changes no setting of the document, so it is
    // not applied again; the flag and the line are brought up to date all the same.
    if (cambiata)
        applicaEDisegna();
}

// Here the settings flow from the document to the record, the reverse of applicaEDisegna: the
// dialog works on m_vp, which needs only a redraw afterwards.
void SchedaProfilo::impostaPagina()
{
    frmImpostaPagina dialogo(this);
    dialogo.RunMe(m_vp);
    // Read back also after Annulla: the page set-up shown is the one the record keeps.
    VPLeggiImpostazioni(m_vp, m_profilo.record);
    // The record has just been read back, so the list is matched to its Device again.
    selezionaStampante();
    richiediDisegno();
}

// The dialog edits a copy of the chosen font. When RunMe returns false the method leaves before
// scrivi, and both record and document stay as they were.
void SchedaProfilo::carattere(CarattereProfilo::Quale quale)
{
    CarattereProfilo c = CarattereProfilo::leggi(m_profilo.record, quale);
    frmCarattere dialogo(this);
    if (!dialogo.RunMe(c))
        return;
    c.scrivi(m_profilo.record, quale);
    applicaEDisegna();
}

void SchedaProfilo::colore(int32_t &campo, QLabel *campione)
{
    if (scegliColoreCampione(this, campo, campione))
        applicaEDisegna();
}

// For changes made in the record: they have to reach m_vp before the redraw, because disegna does
// not call VPApplicaImpostazioni itself.
void SchedaProfilo::applicaEDisegna()
{
    VPApplicaImpostazioni(m_vp, m_profilo.record);
    richiediDisegno();
}

void SchedaProfilo::richiediDisegno()
{
    // A hidden tab draws when it is shown; a burst of changes draws once.
    if (isVisible())
        m_ridisegno.start();
}

void SchedaProfilo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Started without the visibility test of richiediDisegno. No note is kept of changes made
    // while the page was hidden, so each showing redraws, whether or not something changed.
    m_ridisegno.start();
}

// Reads the controls rather than the model. A box whose text has no leading number gives 0, and on
// profile 0, which has no column group, the three column values keep the defaults of
// ValoriEsempio.
ValoriEsempio SchedaProfilo::valori() const
{
    ValoriEsempio v;
    v.intestazioneTesto = m_intestazione->isChecked();
    v.datiPersonali = m_dati->isChecked();
    v.tabelleIntere = m_tabelle->isChecked();
    if (m_stile) {
        v.colonnePerSchedina = numeroArrotondato(m_colonne->text());
        v.schedinePerRiga = numeroArrotondato(m_schedine->text());
        v.stileTabelle = m_stile->currentIndex();
    }
    return v;
}

void SchedaProfilo::disegna()
{
    // Counts drawings, not requests: a burst of changes that the timer merges adds 1.
    ++m_disegni;
    DisegnaEsempio(m_vp, m_indice, m_profilo.record, valori());
    // Comes after the drawing, so that the view is refreshed from the finished sample.
    m_vista->aggiorna();
}
