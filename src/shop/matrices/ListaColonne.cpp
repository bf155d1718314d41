/*
 * Reads a column list from text or from a column file into one common form, then checks whether it
 * can serve as a matrix. Both readers yield number sets with a validity flag, and the common step
 * adds the limit on numbers per column. The analysis goes through the columns once, gathering
 * their union, and stops at the first rule broken. A list that cannot be read and one that holds
 * no columns get different messages.
 */
#include "shop/matrices/ListaColonne.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"
#include "core/NumeroIniziale.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "model/LettoreFileColonne.h"

#include <QRegularExpression>

namespace {

// A column of a text line: every piece a number 1..20 (read from its start, rounded).
ColonnaLista colonnaDaRiga(const QString &riga)
{
    static const QRegularExpression Blanchi(QStringLiteral("[ \\t]+"));
    ColonnaLista c;
    for (const QString &pezzo : riga.split(Blanchi, Qt::SkipEmptyParts)) {
        // A half goes to the even number, so 20.5 counts as 20 and is accepted, while 0.5 becomes
        // 0 and spoils the column. A repeated number sets the same bit again: "3 3 7" holds two
        // numbers.
        const double numero = ArrotondaPari(NumeroIniziale(pezzo));
        if (numero >= 1 && numero <= 20)
            c.numeri |= bitNumero(int(numero));
        else
            c.valida = false;
    }
    return c;
}

std::optional<std::vector<ColonnaLista>> listaDiTesto(const QString &percorso)
{
    // As many lines as a matrix can have rows (one for each set of ten of 20 numbers), each far
    // longer than fifteen numbers need.
    constexpr qint64 dimensioneMassima = 184756 * 128;
    const std::optional<QByteArray> dati = leggiFileRegolare(percorso, dimensioneMassima);
    if (!dati)
        return std::nullopt;
    std::vector<ColonnaLista> colonne;
    for (const QByteArray &riga : dati->split('\n')) {
        // Trimming also drops the carriage return that a Windows line keeps after the split.
        const QString testo = QString::fromLatin1(riga).trimmed();
        if (!testo.isEmpty())
            colonne.push_back(colonnaDaRiga(testo));
    }
    return colonne;
}

std::optional<std::vector<ColonnaLista>> listaDiColonne(const QString &percorso)
{
    OpzioniLetturaColonne opzioni;
    opzioni.conteggio = ConteggioRecord::Troncato;
    const FileColonneLetto letto = leggiFileColonne(percorso, opzioni);
    // A file too short to hold columns counts as an empty list, not as a read error, so the
    // analysis answers that the columns are not valid.
    if (letto.errore == ErroreFileColonne::TroppoCorto)
        return std::vector<ColonnaLista>{};
    if (!letto.letto())
        return std::nullopt;
    std::vector<ColonnaLista> colonne;
    colonne.reserve(letto.colonne.size());
    for (Colonna c : letto.colonne)
        colonne.push_back({c, true});
    return colonne;
}

} // namespace

std::optional<std::vector<ColonnaLista>> leggiListaColonne(const QString &percorso)
{
    auto colonne = percorso.right(3).toUpper() == QLatin1String("TXT") ? listaDiTesto(percorso)
                                                                       : listaDiColonne(percorso);
    // A matrix row has room for lunghezzaRigaMatrice positions, so a longer column could not be
    // stored.
    if (colonne)
        for (ColonnaLista &c : *colonne)
            c.valida = c.valida && quantiNumeri(c.numeri) <= lunghezzaRigaMatrice;
    return colonne;
}

AnalisiListaColonne AnalizzaFileColonne(const QString &percorso)
{
    // On a refusal the other fields may be partly filled: valida() must be asked before they are
    // used.
    AnalisiListaColonne a;
    const auto colonne = leggiListaColonne(percorso);
    if (!colonne) {
        a.errore = QStringLiteral("Errore nel file <%1>").arg(percorso);
        return a;
    }
    if (colonne->empty()) {
        a.errore = QStringLiteral("Errore! Colonne non valide.");
        return a;
    }
    Colonna unione = 0;
    a.tipoGiocata = quantiNumeri(colonne->front().numeri);
    for (std::size_t i = 0; i < colonne->size(); ++i) {
        const ColonnaLista &c = (*colonne)[i];
        const int quanti = quantiNumeri(c.numeri);
        // The first column sets the count the others must match. It is let through even when
        // empty, so a list of one empty column reaches the message about too few numbers below.
        if (!c.valida || (i > 0 && (quanti == 0 || quanti != a.tipoGiocata))) {
            a.errore = QStringLiteral("Numeri nelle colonne non uguali oppure non validi.");
            return a;
        }
        unione |= c.numeri;
    }
    if (a.tipoGiocata == 0) {
        a.errore = QStringLiteral("Numeri per colonna insufficienti.");
        return a;
    }
    for (int n = 20; n >= 1 && a.numeri == 0; --n)
        if (contieneNumero(unione, n))
            a.numeri = n;
    // Counting the union finds gaps: columns 1 3 and 2 5 use four numbers but the highest is 5, so
    // 4 was skipped.
    if (quantiNumeri(unione) != a.numeri) {
        a.errore = QStringLiteral("Numeri saltati nelle colonne.");
        return a;
    }
    a.colonne = int32_t(colonne->size());
    return a;
}
