/*
 * Edits one LINK board in place: the two bounds are stored by textChanged handlers as they are
 * typed, so closing the window undoes nothing. RunMe ties the dialog to a system and a board
 * number while exec() runs, and the slots behind the buttons work on that same pair. The count
 * label is read back from the system after the filter columns have changed or the board has been
 * cleared.
 */
#include "conditions/frmLink.h"

#include "conditions/ControlliQuadro.h"
#include "conditions/frmColonneFiltro.h"
#include "conditions/frmRecuperi.h"
#include "conditions/logica/QuadroLink.h"
#include "core/Prompter.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *pulsante(const QString &testo, const char *nome, QWidget *genitore)
{
    auto *p = new QPushButton(testo, genitore);
    p->setObjectName(QLatin1String(nome));
    // Push buttons in a QDialog are auto-default, so Return in a number box could otherwise press
    // one of these.
    p->setAutoDefault(false);
    return p;
}

} // namespace

frmLink::frmLink(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_inserite(new QLabel(this)),
      m_minimo(casellaNumero(QStringLiteral("txtMin"), 5, this)),
      m_massimo(casellaNumero(QStringLiteral("txtMax"), 5, this))
{
    m_inserite->setObjectName(QStringLiteral("lblIns"));
    auto *colonne = pulsante(QStringLiteral("Colonne filtro"), "cmdColonne", this);
    auto *recuperi = pulsante(QStringLiteral("Livello dei recuperi"), "cmdRecuperi", this);
    auto *cancella = pulsanteImmagine("cmdCancella", "cancella", QStringLiteral("Cancella il quadro"), this);
    auto *chiudi = pulsante(QStringLiteral("Chiudi"), "cmdOK", this);
    connect(colonne, &QPushButton::clicked, this, &frmLink::colonneFiltro);
    connect(recuperi, &QPushButton::clicked, this, &frmLink::livelliRecupero);
    connect(cancella, &QPushButton::clicked, this, &frmLink::cancellaQuadro);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    auto *esatte = new QLabel(QStringLiteral("          CONDIZIONI ESATTE :"), this);
    esatte->setObjectName(QStringLiteral("Label2"));
    // A plain QLabel paints its Window colour only when it fills its own background, so the green
    // below depends on this.
    esatte->setAutoFillBackground(true);
    QPalette verde = esatte->palette();
    verde.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    esatte->setPalette(verde);
    auto *inserite = new QLabel(QStringLiteral("          CONDIZIONI INSERITE :"), this);
    inserite->setObjectName(QStringLiteral("Label1"));

    auto *righe = new QGridLayout;
    righe->addWidget(inserite, 0, 0);
    righe->addWidget(m_inserite, 0, 1, 1, 4);
    righe->addWidget(esatte, 1, 0);
    righe->addWidget(new QLabel(QStringLiteral("MIN:"), this), 1, 1);
    righe->addWidget(m_minimo, 1, 2);
    righe->addWidget(new QLabel(QStringLiteral("MAX:"), this), 1, 3);
    righe->addWidget(m_massimo, 1, 4);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(colonne);
    pulsanti->addWidget(recuperi);
    pulsanti->addStretch();
    pulsanti->addWidget(cancella);
    pulsanti->addWidget(chiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(righe);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmLink::RunMe(clsSistema &sistema, int k)
{
    m_sistema = &sistema;
    m_k = k;
    setWindowTitle(QStringLiteral(" Quadro LINK N. ") + QString::number(k));
    // The handlers reach the board through m_sistema and m_k, so both are set first. They are
    // already live when the boxes are filled below, so a setText that changes a box also passes
    // its text to scriviLimiteLink.
    connect(m_minimo, &QLineEdit::textChanged, this,
            [this](const QString &testo) { scriviLimiteLink(*m_sistema, m_k, true, testo); });
    connect(m_massimo, &QLineEdit::textChanged, this,
            [this](const QString &testo) { scriviLimiteLink(*m_sistema, m_k, false, testo); });
    m_minimo->setText(testoLimiteLink(sistema.CondLinkMin(k)));
    m_massimo->setText(testoLimiteLink(sistema.CondLinkMax(k)));
    mostraInserite();
    m_minimo->setFocus();
    exec();
    // Each call connects anew. Left in place, the old handlers would store every keystroke twice
    // on the next run, and a change made after m_sistema is reset would go through a null pointer.
    disconnect(m_minimo, nullptr, this, nullptr);
    disconnect(m_massimo, nullptr, this, nullptr);
    m_sistema = nullptr;
}

void frmLink::mostraInserite()
{
    m_inserite->setText(QString::number(m_sistema->CondLinkFiltroNumeroColonne(m_k)));
}

void frmLink::colonneFiltro()
{
    frmColonneFiltro finestra(this);
    finestra.setAnalisiArchivio(m_analisi);
    if (finestra.RunMe(*m_sistema, m_k))
        mostraInserite();
}

void frmLink::livelliRecupero()
{
    frmRecuperi(this).RunMe(*m_sistema, m_k);
}

void frmLink::cancellaQuadro()
{
    if (Prompter::get().messaggio(QStringLiteral("Confermi la cancellazione!"), Prompter::SiNo,
                                  Prompter::Avviso, QStringLiteral("ATTENZIONE!")) != Prompter::Si)
        return;
    svuotaQuadroLink(*m_sistema, m_k);
    // The board is emptied first; clearing a box that held text then fires its handler, which
    // passes the empty text on as that limit.
    m_minimo->clear();
    m_massimo->clear();
    mostraInserite();
}
