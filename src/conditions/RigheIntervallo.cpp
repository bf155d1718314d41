/*
 * Lays out a grid of range rows, one for each caption given, and reports edits by row index. Every
 * row gets a band, a CaselleRiga that supplies the five input controls, and a caption for the
 * recoveries. The three vectors are filled together, so the same index reaches all parts of one
 * row, and mostraRighe and azzera rely on that.
 */
#include "conditions/RigheIntervallo.h"

#include "conditions/SpazioRiservato.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The values are the grid's column numbers, so reordering them moves the controls and their
// headings together.
enum Colonna { Banda, Min, Max, Recuperi, MinR, MaxR, Livello };

QLabel *intestazione(const QString &testo, QWidget *parent)
{
    auto *etichetta = new QLabel(testo, parent);
    etichetta->setAlignment(Qt::AlignCenter);
    return etichetta;
}

} // namespace

RigheIntervallo::RigheIntervallo(const Opzioni &opzioni, QWidget *parent) : QWidget(parent)
{
    auto *griglia = new QGridLayout(this);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(3);
    griglia->addWidget(intestazione(opzioni.da, this), 0, Min);
    griglia->addWidget(intestazione(opzioni.a, this), 0, Max);
    // The same two headings serve twice, first above the accepted range and here above the
    // recoveries.
    griglia->addWidget(intestazione(opzioni.da, this), 0, MinR);
    griglia->addWidget(intestazione(opzioni.a, this), 0, MaxR);
    griglia->addWidget(intestazione(QStringLiteral("Livello"), this), 0, Livello);

    const QString prefisso = opzioni.caselle.prefisso;
    // The prefix keeps object names apart when several of these grids share a window: "Tra" gives
    // lblTra0 and lblTraR0 for the first row, an empty prefix gives lblOR0 and lblRec0.
    const QString nomeBanda = prefisso.isEmpty() ? QStringLiteral("lblOR") : QStringLiteral("lbl") + prefisso;
    const QString nomeRecuperi =
        QStringLiteral("lbl") + (prefisso.isEmpty() ? QStringLiteral("Rec") : prefisso + 'R');
    for (int i = 0; i < opzioni.didascalie.size(); ++i) {
        auto *banda = new QLabel(opzioni.didascalie[i], this);
        banda->setObjectName(nomeBanda + QString::number(i));
        // A label paints no background by default, and the Window colour set below would stay
        // invisible.
        banda->setAutoFillBackground(true);
        QPalette colori = banda->palette();
        colori.setColor(QPalette::Window, QColor(192, 255, 192));
        banda->setPalette(colori);
        auto *recuperi = new QLabel(QStringLiteral("Recuperi:"), this);
        recuperi->setObjectName(nomeRecuperi + QString::number(i));
        auto *riga = new CaselleRiga(this, i, opzioni.caselle);
        // The index is captured by value, since the loop variable is gone by the time the signal
        // arrives.
        connect(riga, &CaselleRiga::modificata, this, [this, i] { emit rigaModificata(i); });

        // Grid row 0 holds the headings.
        const int r = i + 1;
        griglia->addWidget(banda, r, Banda);
        griglia->addWidget(riga->puntiMin(), r, Min);
        griglia->addWidget(riga->puntiMax(), r, Max);
        griglia->addWidget(recuperi, r, Recuperi);
        griglia->addWidget(riga->recuperiMin(), r, MinR);
        griglia->addWidget(riga->recuperiMax(), r, MaxR);
        griglia->addWidget(riga->livello(), r, Livello);
        m_righe.push_back(riga);
        m_bande.push_back(banda);
        m_recuperi.push_back(recuperi);
    }
}

void RigheIntervallo::mostraRighe(int quante)
{
    // Every row is set on each call, so a larger number brings hidden rows back. With five rows, 3
    // shows indexes 0 to 2, 0 hides them all, and anything above 5 shows them all.
    for (int i = 0; i < righe(); ++i) {
        const CaselleRiga *riga = m_righe[std::size_t(i)];
        const QList<QWidget *> controlli = {
            m_bande[std::size_t(i)], m_recuperi[std::size_t(i)], riga->puntiMin(), riga->puntiMax(),
            riga->recuperiMin(),     riga->recuperiMax(),        riga->livello()};
        mostraTenendoPosto(controlli, i < quante);
    }
}

void RigheIntervallo::azzera()
{
    // Hidden rows are cleared too.
    for (CaselleRiga *riga : m_righe)
        riga->azzera();
}
