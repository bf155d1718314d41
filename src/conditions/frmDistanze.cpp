/*
 * Edits the distance conditions on four tabs, with two ways of holding the edits. The exact
 * distances show one row at a time, so each edit goes at once into m_esatte, a working copy made
 * by RunMe, and MostraDistanzaEsatta refills the controls when the row changes. The other tabs
 * keep their values in their own controls until OK. RunMe sizes the controls to the play, loads
 * them, shows the window and, after OK, writes both to the system; Cancella empties the copy and
 * the controls but leaves the system alone.
 */
#include "conditions/frmDistanze.h"

#include "conditions/FrecceIndice.h"
#include "conditions/RigheIntervallo.h"
#include "conditions/SelettoreCondizione.h"
#include "conditions/logica/AccessoRighe.h"
#include "conditions/logica/ConversioniCaselle.h"
#include "conditions/logica/MisureCornice.h"
#include "core/Prompter.h"
#include "core/forms/Twips.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int righeClassiche = 5;
// Fourteen gaps lie between fifteen neighbouring positions, so RunMe limits the play to righeTra +
// 1 = 15.
constexpr int righeTra = 14;

RigheIntervallo::Opzioni opzioniRighe(const QStringList &didascalie, const QString &prefisso)
{
    RigheIntervallo::Opzioni opzioni;
    opzioni.didascalie = didascalie;
    opzioni.caselle.prefisso = prefisso;
    opzioni.caselle.selezionaTutto = false;
    opzioni.caselle.soloPositivi = true;
    return opzioni;
}

QStringList didascalieTra()
{
    QStringList didascalie;
    // Row k is the gap between positions k and k + 1: the first caption reads 1-2, the last 14-15.
    for (int k = 1; k <= righeTra; ++k)
        didascalie << QStringLiteral(" Caselle %1-%2").arg(k).arg(k + 1);
    return didascalie;
}

// A selector filling a frame with no caption, placed in the middle of its tab.
SelettoreCondizione *selettoreInCornice(const QString &cornice, const QString &nome, QWidget *scheda)
{
    auto *riquadro = new QGroupBox(scheda);
    riquadro->setObjectName(cornice);
    SelettoreCondizione *s = SelettoreCondizione::crea(nome, QStringLiteral("P:"), 0, riquadro);
    // Relies on crea having given the frame its layout; with none, layout() would be null here.
    riquadro->layout()->setAlignment(s->selettore(), Qt::AlignHCenter | Qt::AlignTop);
    return s;
}

} // namespace

frmDistanze::frmDistanze(QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Distanze"), parent), m_schede(new QTabWidget(areaPannelli()))
{
    m_schede->setObjectName(QStringLiteral("SSTab1"));
    m_classiche = new RigheIntervallo(
        opzioniRighe({QStringLiteral(" MINIMA :"), QStringLiteral(" MEDIA :"), QStringLiteral(" MASSIMA :"),
                      QStringLiteral(" ESTREMA :"), QStringLiteral(" SOMMA :")},
                     QString()));
    m_tra = new RigheIntervallo(opzioniRighe(didascalieTra(), QStringLiteral("Tra")));
    // Tab order matters: RunMe and Cancella select index 0 to show Classiche.
    for (auto [righe, titolo] : {std::pair{m_classiche, QStringLiteral("Classiche")},
                                 std::pair{m_tra, QStringLiteral("Tra caselle")}}) {
        auto *scheda = new QWidget;
        auto *layout = new QVBoxLayout(scheda);
        layout->addWidget(righe);
        layout->addStretch();
        m_schede->addTab(scheda, titolo);
    }
    m_schede->addTab(costruisciEsatte(), QStringLiteral("Esatte"));
    auto *interruzioni = new QWidget;
    m_interruzioni = selettoreInCornice(QStringLiteral("fraInterruzioni"),
                                        QStringLiteral("MkzPuntiInterruzioni"), interruzioni);
    auto *layoutInterruzioni = new QVBoxLayout(interruzioni);
    // selettoreInCornice returns the selector, not its frame, so the frame is looked up by the
    // object name given above; the two names must stay equal.
    layoutInterruzioni->addWidget(interruzioni->findChild<QGroupBox *>(QStringLiteral("fraInterruzioni")));
    layoutInterruzioni->addStretch();
    m_schede->addTab(interruzioni, QStringLiteral("Interruzioni"));

    auto *layout = new QVBoxLayout(areaPannelli());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_schede);
}

frmDistanze::~frmDistanze() = default;

QWidget *frmDistanze::costruisciEsatte()
{
    auto *scheda = new QWidget;
    m_etichettaEsatte = new QLabel(scheda);
    m_etichettaEsatte->setObjectName(QStringLiteral("lblEsatte"));
    m_rigaEsatta = new FrecceIndice(1, CopiaDistanzeEsatte::Righe, scheda);
    m_rigaEsatta->setObjectName(QStringLiteral("UpDownEsatte"));
    connect(m_rigaEsatta, &FrecceIndice::valoreCambiato, this, &frmDistanze::MostraDistanzaEsatta);
    m_da = new QLineEdit(scheda);
    m_da->setObjectName(QStringLiteral("txtEsatteDa"));
    m_a = new QLineEdit(scheda);
    m_a->setObjectName(QStringLiteral("txtEsatteA"));
    for (QLineEdit *casella : {m_da, m_a}) {
        casella->setFixedWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        m_rigaEsatta->comandaDa(casella);
    }
    // textEdited fires only for the user's typing, not for setText, so filling the boxes in
    // MostraDistanzaEsatta does not write back into the copy. The row is read at the time of the
    // edit, so the value goes to the row on view.
    connect(m_da, &QLineEdit::textEdited, this, [this](const QString &testo) {
        m_esatte->setDa(m_rigaEsatta->valore(),
                        valoreCasella(testo, m_esatte->riga(m_rigaEsatta->valore()).da));
    });
    connect(m_a, &QLineEdit::textEdited, this, [this](const QString &testo) {
        m_esatte->setA(m_rigaEsatta->valore(),
                       valoreCasella(testo, m_esatte->riga(m_rigaEsatta->valore()).a));
    });
    m_conteggi = selettoreInCornice(QStringLiteral("fraEsatte"), QStringLiteral("MkzPuntiEsatte"), scheda);
    // Mouse and keyboard changes both save the selector's whole setting into the current row, so
    // moving to another row needs no saving step.
    const auto salvaConteggi = [this] {
        m_esatte->setConteggi(m_rigaEsatta->valore(), m_conteggi->valore());
    };
    connect(m_conteggi->selettore(), &MkzPunti::Click, this, salvaConteggi);
    connect(m_conteggi->selettore(), &MkzPunti::KeyPress, this, salvaConteggi);

    auto *griglia = new QGridLayout(scheda);
    griglia->addWidget(m_etichettaEsatte, 0, 0);
    griglia->addWidget(m_rigaEsatta, 0, 1, Qt::AlignLeft);
    griglia->addWidget(new QLabel(QStringLiteral("Dalla distanza:"), scheda), 1, 0);
    griglia->addWidget(m_da, 1, 1, Qt::AlignLeft);
    griglia->addWidget(new QLabel(QStringLiteral("Alla distanza:"), scheda), 2, 0);
    griglia->addWidget(m_a, 2, 1, Qt::AlignLeft);
    griglia->addWidget(scheda->findChild<QGroupBox *>(QStringLiteral("fraEsatte")), 3, 0, 1, 3);
    griglia->setColumnStretch(2, 1);
    griglia->setRowStretch(4, 1);
    return scheda;
}

bool frmDistanze::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    // Keeps the play within 2..15, so there is at least one gap and no more than the rows built. A
    // play of 10 shows 9 gap rows and sets the maximum to 9 for the exact distances and 8 for the
    // interruptions; a play of 2 leaves 1 gap and a maximum of 0 interruptions.
    m_giocata = std::clamp(sistema.Giocata(), 2, righeTra + 1);
    m_schede->setCurrentIndex(0);
    m_tra->mostraRighe(m_giocata - 1);
    m_conteggi->selettore()->setPunteggioMassimo(m_giocata - 1);
    m_interruzioni->selettore()->setPunteggioMassimo(m_giocata - 2);
    m_schede->setMinimumHeight(pixelDaTwips(misure_cornice::altezzaSchedeDistanze(m_giocata), this));

    const AccessoRighe classiche = AccessoRighe::distanzeClassiche();
    const AccessoRighe tra = AccessoRighe::distanzeTra();
    for (int r = 1; r <= righeClassiche; ++r)
        m_classiche->riga(r - 1)->mostra(classiche.leggi(sistema, r));
    for (int k = 1; k < m_giocata; ++k)
        m_tra->riga(k - 1)->mostra(tra.leggi(sistema, k));
    m_interruzioni->carica({sistema.CondAndDistanzeInterruzioniPunti(),
                            sistema.CondAndDistanzeInterruzioniRecuperi(),
                            sistema.CondAndDistanzeInterruzioniLivello()});
    // A fresh copy for each run drops edits left by a cancelled one. The row selector is not
    // reset, so the row last viewed is shown again.
    m_esatte = std::make_unique<CopiaDistanzeEsatte>(sistema);
    MostraDistanzaEsatta();

    if (!esegui())
        return false;
    m_esatte->scriviIn(sistema);
    // The stored setting is read again and handed to the row's leggi, which returns the setting to
    // write.
    for (int r = 1; r <= righeClassiche; ++r)
        classiche.scrivi(sistema, r, m_classiche->riga(r - 1)->leggi(classiche.leggi(sistema, r)));
    // With a play of 10, gaps 10 to 14 are not written.
    for (int k = 1; k < m_giocata; ++k)
        tra.scrivi(sistema, k, m_tra->riga(k - 1)->leggi(tra.leggi(sistema, k)));
    const ImpostazionePunti interruzioni = m_interruzioni->valore();
    sistema.setCondAndDistanzeInterruzioniPunti(interruzioni.punti);
    sistema.setCondAndDistanzeInterruzioniRecuperi(interruzioni.recuperi);
    sistema.setCondAndDistanzeInterruzioniLivello(interruzioni.livello);
    return true;
}

void frmDistanze::MostraDistanzaEsatta()
{
    // The copy exists only from the first RunMe on.
    if (!m_esatte)
        return;
    const int r = m_rigaEsatta->valore();
    const CopiaDistanzeEsatte::Riga &riga = m_esatte->riga(r);
    m_etichettaEsatte->setText(QStringLiteral("AND N. %1").arg(r));
    m_da->setText(testoCasellaDistanze(riga.da));
    m_a->setText(testoCasellaDistanze(riga.a));
    m_conteggi->carica(riga.conteggi);
}

void frmDistanze::Cancella()
{
    if (Prompter::get().messaggio(QStringLiteral("Confermi la cancellazione di tutte le distanze?"),
                                  Prompter::SiNo, Prompter::Critico,
                                  QStringLiteral("ATTENZIONE!")) != Prompter::Si)
        return;
    m_esatte->cancella();
    m_rigaEsatta->setValore(1);
    // Called outright because row 1 may already be the current one, and the selector need not then
    // report a change.
    MostraDistanzaEsatta();
    m_classiche->azzera();
    // Clears the same gaps RunMe loaded, indexes 0 to 8 for a play of 10.
    for (int i = 0; i < m_giocata - 1; ++i)
        m_tra->riga(i)->azzera();
    m_interruzioni->azzera();
    m_schede->setCurrentIndex(0);
}
