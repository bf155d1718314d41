/*
 * Asks for the size of a crossword, its variant and the system to use in each direction, then
 * applies the choice to a clsCruciverba. Directions are numbered 1 for horizontal, 2 for vertical
 * and 3 for diagonal, and the widget arrays use these as indexes. Each change of size or variant
 * passes through cambiato, which refills the lists and then the labels. m_eventi is off during
 * that work, so the signals it causes do not start it again. Cancelling, or finding no matrices,
 * goes through SceltaTipoCruciverba::annulla instead.
 */
#include "shop/crossword/forms/frmCruciverbaInserisci.h"

#include "core/Prompter.h"
#include "engine/forms/FinestraDialogo.h"
#include "shop/crossword/clsCruciverba.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmCruciverbaInserisci::frmCruciverbaInserisci(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Selezione tipo CRUCIVERBA"));
    auto *layout = new QGridLayout(this);
    const auto lista = [this](const char *nome) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setEditable(false);
        return c;
    };
    cboOriz = lista("cboOriz");
    cboVert = lista("cboVert");
    // The lists begin at 10, so index 0 means 10 numbers and index 10 means 20; numeri and RunMe
    // rely on this offset.
    for (int n = 10; n <= 20; ++n) {
        cboOriz->addItem(QString::number(n));
        cboVert->addItem(QString::number(n));
    }
    layout->addWidget(new QLabel(QStringLiteral("NUMERI IN ORIZZONTALE:"), this), 0, 0);
    layout->addWidget(cboOriz, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("NUMERI IN VERTICALE:"), this), 1, 0);
    layout->addWidget(cboVert, 1, 1);
    optDiagonali = new QRadioButton(QStringLiteral("Includi le due DIAGONALI"), this);
    optFisse = new QRadioButton(QStringLiteral("Con una FISSA"), this);
    optNormale = new QRadioButton(QStringLiteral("NORMALE senza diagonali e fissa"), this);
    optDiagonali->setObjectName(QStringLiteral("optDiagonali"));
    optFisse->setObjectName(QStringLiteral("optFisse"));
    optNormale->setObjectName(QStringLiteral("optNormale"));
    layout->addWidget(optDiagonali, 2, 0, 1, 3);
    layout->addWidget(optFisse, 3, 0, 1, 3);
    layout->addWidget(optNormale, 4, 0, 1, 3);

    // Indexed by direction, with an empty entry at 0 because directions start at 1.
    const char *nomi[] = {"", "Oriz", "Vert", "Diag"};
    const char *righe[] = {"", "Sistemi Orizzontali", "Sistemi Verticali", "Sistemi Diagonali"};
    int riga = 5;
    // The order on screen differs from the numbering: vertical takes grid row 5, horizontal row 6
    // and diagonal row 7, which leaves riga at 8 for the buttons.
    for (const int d : {2, 1, 3}) {
        lblNome[std::size_t(d)] = new QLabel(QString::fromLatin1(righe[d]), this);
        lblSistemi[std::size_t(d)] = new QLabel(this);
        lblSistemi[std::size_t(d)]->setObjectName(
            QStringLiteral("lblSistemi%1").arg(QString::fromLatin1(nomi[d])));
        QFont grassetto = lblSistemi[std::size_t(d)]->font();
        grassetto.setBold(true);
        lblSistemi[std::size_t(d)]->setFont(grassetto);
        lblSistemi[std::size_t(d)]->setAlignment(Qt::AlignCenter);
        // The pointer refers to a temporary byte array that lives until the end of this statement;
        // lista copies the name into a QString before that.
        cboSis[std::size_t(d)] =
            lista(QStringLiteral("cboSis%1").arg(QString::fromLatin1(nomi[d])).toLatin1().constData());
        lblColSis[std::size_t(d)] = new QLabel(this);
        lblColSis[std::size_t(d)]->setObjectName(
            QStringLiteral("lblColSis%1").arg(QString::fromLatin1(nomi[d])));
        layout->addWidget(lblNome[std::size_t(d)], riga, 0);
        layout->addWidget(lblSistemi[std::size_t(d)], riga, 1);
        layout->addWidget(cboSis[std::size_t(d)], riga, 2);
        layout->addWidget(lblColSis[std::size_t(d)], riga, 3);
        ++riga;
        connect(cboSis[std::size_t(d)], &QComboBox::currentIndexChanged, this, [this] {
            // A new choice in a list alters only the labels. While the lists are being refilled
            // the signal is ignored, as the other directions may still hold old entries.
            if (m_eventi)
                aggiornaEtichette();
        });
    }
    auto *pulsanti = new QDialogButtonBox(this);
    cmdOK = pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *cmdCancel = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(pulsanti, riga, 0, 1, 4);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(cboOriz, &QComboBox::currentIndexChanged, this, &frmCruciverbaInserisci::cambiato);
    connect(cboVert, &QComboBox::currentIndexChanged, this, &frmCruciverbaInserisci::cambiato);
    for (QRadioButton *o : {optDiagonali, optFisse, optNormale})
        connect(o, &QRadioButton::toggled, this, [this](bool acceso) {
            // A change of variant toggles two buttons, one off and one on. Acting on the one
            // switched on refills the lists once.
            if (acceso)
                cambiato();
        });
}

// Gives the length of a line in direction 1, or the vertical length for any other value. Callers
// pass 2 for the diagonals.
int frmCruciverbaInserisci::numeri(int direzione) const
{
    return (direzione == 1 ? cboOriz : cboVert)->currentIndex() + 10;
}

SceltaTipoCruciverba::Opzione frmCruciverbaInserisci::opzione() const
{
    if (optDiagonali->isChecked())
        return SceltaTipoCruciverba::Diagonali;
    return optFisse->isChecked() ? SceltaTipoCruciverba::Fisse : SceltaTipoCruciverba::Normale;
}

// Shows the current values, runs the dialog and writes the result into cruciverba. When nothing is
// accepted, annulla decides what the document is left with.
void frmCruciverbaInserisci::RunMe(clsCruciverba &cruciverba)
{
    // A length outside 10 to 20 falls back to index 0, that is 10.
    const auto entro = [](int n) { return n >= 10 && n <= 20 ? n - 10 : 0; };
    cboOriz->setCurrentIndex(entro(cruciverba.NumeriOrizzontale()));
    cboVert->setCurrentIndex(entro(cruciverba.NumeriVerticale()));
    // Diagonals and the fixed number need a square. With different lengths the normal variant is
    // selected whatever the document says, and the other two are disabled.
    const bool uguali = cboOriz->currentIndex() == cboVert->currentIndex();
    switch (uguali ? SceltaTipoCruciverba::opzioneIniziale(cruciverba) : SceltaTipoCruciverba::Normale) {
    case SceltaTipoCruciverba::Diagonali: optDiagonali->setChecked(true); break;
    case SceltaTipoCruciverba::Fisse: optFisse->setChecked(true); break;
    case SceltaTipoCruciverba::Normale: optNormale->setChecked(true); break;
    }
    optDiagonali->setEnabled(uguali);
    optFisse->setEnabled(uguali);
    if (!m_scelta.Init()) {
        Prompter::get().messaggio(QStringLiteral("Nessuna matrice disponibile!"), Prompter::SoloOk,
                                  Prompter::Informazione, QStringLiteral("ATTENZIONE!"));
        SceltaTipoCruciverba::annulla(cruciverba);
        return;
    }
    // The buttons set above sent their signals while m_eventi was still off, so the lists are
    // filled here once, with the final values.
    riempiListe();
    m_eventi = true;
    if (exec() != QDialog::Accepted) {
        SceltaTipoCruciverba::annulla(cruciverba);
        return;
    }
    // A direction whose list has no selection stays at -1. Index 0 is unused, as elsewhere.
    std::array<int, 4> dati{0, -1, -1, -1};
    for (int d = 1; d <= 3; ++d) {
        if (cboSis[std::size_t(d)]->currentIndex() >= 0)
            dati[std::size_t(d)] = cboSis[std::size_t(d)]->currentData().toInt();
    }
    m_scelta.applica(cruciverba, numeri(1), numeri(2), opzione(), dati);
}

// The labels come last because they read the entries of all three lists. The callers keep m_eventi
// off meanwhile.
void frmCruciverbaInserisci::riempiListe()
{
    riempiLista(3);
    riempiLista(1);
    riempiLista(2);
    aggiornaEtichette();
}

// Offers the systems that fit the line length of direction d, selects the first and disables a
// list left empty.
void frmCruciverbaInserisci::riempiLista(int d)
{
    QComboBox *lista = cboSis[std::size_t(d)];
    lista->clear();
    // Without the diagonal variant list 3 stays empty. The fixed number concerns rows and columns
    // only, so fisse is always 0 for the diagonals.
    if (d != 3 || optDiagonali->isChecked()) {
        const int fisse = d != 3 && optFisse->isChecked() ? 1 : 0;
        // A diagonal is as long as a side of the square, and since both sides are equal the
        // vertical length serves for it.
        for (const auto &voce : m_scelta.voci(d, numeri(d == 3 ? 2 : d), fisse))
            lista->addItem(voce.testo, voce.dato);
    }
    if (lista->count() > 0)
        lista->setCurrentIndex(0);
    lista->setEnabled(lista->count() > 0);
}

// Updates the counts and column texts, and decides whether OK can be pressed. The button starts
// enabled and is switched off by any direction that needs a system but has none.
void frmCruciverbaInserisci::aggiornaEtichette()
{
    cmdOK->setEnabled(true);
    const auto riga = [this](int d, bool attiva, int conteggio) {
        lblSistemi[std::size_t(d)]->setText(QString::number(attiva ? conteggio : 0));
        const int lunghezza = numeri(d == 3 ? 2 : d);
        lblColSis[std::size_t(d)]->setText(
            attiva ? SceltaTipoCruciverba::testoColonne(
                         m_scelta.colonne(d, lunghezza, cboSis[std::size_t(d)]->currentData().toInt()))
                   : QString());
        for (QLabel *l : {lblNome[std::size_t(d)], lblSistemi[std::size_t(d)], lblColSis[std::size_t(d)]})
            l->setEnabled(attiva);
    };
    const bool diagonali = optDiagonali->isChecked();
    const bool conDiagonali = diagonali && cboSis[3]->count() > 0;
    // Choosing diagonals with no system for that length blocks OK, while simply leaving them out
    // does not.
    if (diagonali && !conDiagonali)
        cmdOK->setEnabled(false);
    // A square has two diagonals, whatever its size.
    riga(3, conDiagonali, 2);
    for (const int d : {1, 2}) {
        const bool piena = cboSis[std::size_t(d)]->count() > 0;
        if (!piena)
            cmdOK->setEnabled(false);
        // There is one horizontal system for each row and one vertical for each column, so the
        // counts cross over: 12 across and 15 down give 15 horizontal systems and 12 vertical
        // ones.
        riga(d, piena, d == 1 ? numeri(2) : numeri(1));
    }
}

// Brings variant, lists and labels back into agreement after a change. It does nothing while RunMe
// is still setting the controls or while it is itself at work.
void frmCruciverbaInserisci::cambiato()
{
    if (!m_eventi)
        return;
    m_eventi = false;
    const bool uguali = cboOriz->currentIndex() == cboVert->currentIndex();
    // Done before the lists are refilled, since riempiLista reads the variant from these buttons.
    // The signal it sends comes back here and stops at the m_eventi test.
    if (!uguali)
        optNormale->setChecked(true);
    optDiagonali->setEnabled(uguali);
    optFisse->setEnabled(uguali);
    riempiListe();
    m_eventi = true;
}
