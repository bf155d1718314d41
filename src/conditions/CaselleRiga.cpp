/*
 * Builds the four boxes and the level list of one range row, and moves a RigaIntervallo to and
 * from them. mostra fills the controls from a row; leggi builds a row from them, handing each
 * conversion the matching stored field to fall back on. modificata is wired to textEdited and
 * activated, which Qt emits for user actions only, so mostra and azzera don't raise it.
 */
#include "conditions/CaselleRiga.h"

#include "conditions/logica/ConversioniCaselle.h"
#include "conditions/logica/ListeScelta.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
// The list index of Z, with A at 0.
constexpr int ultimoLivello = 25;
}

CaselleRiga::CaselleRiga(QWidget *genitore, int indice, const Opzioni &opzioni)
    : QObject(genitore), m_livello(new QComboBox(genitore)), m_soloPositivi(opzioni.soloPositivi)
{
    // The order fixes the positions in m_caselle, which mostra, leggi and the accessors index by
    // number.
    static const char *const nomi[] = {"Min", "Max", "MinR", "MaxR"};
    for (int i = 0; i < 4; ++i) {
        auto *casella = new QLineEdit(genitore);
        // With prefisso "Dist" and indice 3, the first box is named "txtDistMin3".
        casella->setObjectName(
            QStringLiteral("txt%1%2%3").arg(opzioni.prefisso, QLatin1String(nomi[i])).arg(indice));
        casella->setFixedWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        if (opzioni.selezionaTutto)
            casella->installEventFilter(this);
        connect(casella, &QLineEdit::textEdited, this, &CaselleRiga::modificata);
        m_caselle[i] = casella;
    }
    m_livello->setObjectName(QStringLiteral("cbo%1Livello%2").arg(opzioni.prefisso).arg(indice));
    for (char lettera = 'A'; lettera <= 'Z'; ++lettera)
        m_livello->addItem(QString(QChar(lettera)));
    connect(m_livello, &QComboBox::activated, this, &CaselleRiga::modificata);
}

bool CaselleRiga::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The constructor installs this filter on its line edits, which is what the cast below relies
    // on.
    if (evento->type() == QEvent::FocusIn) {
        // After the focus has settled, or a mouse press would move the cursor over the selection.
        auto *casella = static_cast<QLineEdit *>(oggetto);
        // The box is the timer's context object, so the call is dropped if the box is destroyed
        // first.
        QTimer::singleShot(0, casella, &QLineEdit::selectAll);
    }
    // The event is only observed: returning true would keep the box from handling its own focus
    // change.
    return false;
}

void CaselleRiga::mostra(const RigaIntervallo &riga)
{
    const auto testo = m_soloPositivi ? testoCasellaDistanze : testoCasella;
    m_caselle[0]->setText(testo(riga.puntiMin));
    m_caselle[1]->setText(testo(riga.puntiMax));
    m_caselle[2]->setText(testo(riga.recuperiMin));
    m_caselle[3]->setText(testo(riga.recuperiMax));
    m_livello->setCurrentIndex(indiceLista(riga.livello, ultimoLivello));
}

RigaIntervallo CaselleRiga::leggi(const RigaIntervallo &memorizzata) const
{
    return {valoreCasella(m_caselle[0]->text(), memorizzata.puntiMin),
            valoreCasella(m_caselle[1]->text(), memorizzata.puntiMax),
            valoreCasella(m_caselle[2]->text(), memorizzata.recuperiMin),
            valoreCasella(m_caselle[3]->text(), memorizzata.recuperiMax),
            valoreLista(m_livello->currentIndex(), memorizzata.livello)};
}

void CaselleRiga::azzera()
{
    for (QLineEdit *casella : m_caselle)
        casella->clear();
    m_livello->setCurrentIndex(0);
}
