#include "checking/strumenti/ConfrontoColonne.h"

#include "checking/strumenti/FileStrumento.h"
#include "checking/strumenti/InsiemeColonne.h"
#include "checking/strumenti/PassoAggiornamento.h"
#include "checking/strumenti/UscitaStrumento.h"
#include "core/Combinatoria.h"
#include "engine/riduzione/Combinazioni.h"

#include <QFile>
#include <QLocale>

namespace ConfrontoColonne {

namespace {

// Whether some memory column shares at least `garanzia` numbers with a disk column. Every
// `garanzia`-subset of the memory columns is marked in a table, and a disk column is covered
// when one of its own subsets is marked; where a column holds so many numbers that its subsets
// outnumber the memory columns, the memory columns are compared with it one by one instead.
class Copertura
{
public:
    Copertura(const std::vector<Colonna> &memoria, int garanzia) : m_memoria(memoria), m_garanzia(garanzia)
    {
        for (Colonna m : memoria) {
            if (sottoinsiemi(m) > double(SottoinsiemiMassimi)) {
                m_daConfrontare.push_back(m);
                continue;
            }
            perOgniSottoinsieme(m, garanzia, [this](Colonna s) {
                m_garantite.aggiungi(s);
                return true;
            });
        }
    }

    bool coperta(Colonna d) const
    {
        if (sottoinsiemi(d) > double(m_memoria.size()))
            return confronta(m_memoria, d);
        if (confronta(m_daConfrontare, d))
            return true;
        return !perOgniSottoinsieme(d, m_garanzia, [this](Colonna s) { return !m_garantite.contiene(s); });
    }

private:
    // The subsets of a 14-number column at guarantee 7.
    static constexpr int SottoinsiemiMassimi = 3432;

    double sottoinsiemi(Colonna c) const { return Combinazioni(quantiNumeri(c), m_garanzia, 0); }

    bool confronta(const std::vector<Colonna> &colonne, Colonna d) const
    {
        for (Colonna m : colonne) {
            if (Punti(m, d) >= m_garanzia)
                return true;
        }
        return false;
    }

    const std::vector<Colonna> &m_memoria;
    int m_garanzia;
    InsiemeColonne m_garantite;
    std::vector<Colonna> m_daConfrontare;
};

} // namespace

RisultatoStrumento esegui(const QString &memoria, const QString &disco, const QString &destinazione,
                          int garanzia, AvanzamentoStrumento &avanzamento)
{
    if (QString errore = destinazioneNonValida(destinazione, {memoria, disco}); !errore.isEmpty())
        return RisultatoStrumento::fallito(errore);
    QString errore;
    const FileColonneLetto inMemoria = leggiOrigine(memoria, errore);
    if (!inMemoria.letto())
        return RisultatoStrumento::fallito(errore);
    if (inMemoria.colonne.size() > size_t(MassimoMemoria)) {
        return RisultatoStrumento::fallito(QStringLiteral("Troppe colonne in memoria! (MAX ") +
                                           QLocale().toString(MassimoMemoria) + QStringLiteral(")"));
    }
    avanzamento.mostraValore(GruppiMemoria, int64_t(inMemoria.colonne.size()));
    const FileColonneLetto daDisco = leggiOrigine(disco, errore);
    if (!daDisco.letto())
        return RisultatoStrumento::fallito(errore);
    const int64_t totale = int64_t(daDisco.colonne.size());
    avanzamento.mostraValore(GruppiDisco, totale);

    UscitaStrumento uscita(destinazione);
    if (!uscita.apri(errore))
        return RisultatoStrumento::fallito(errore);
    auto mostraScoperte = [&] {
        avanzamento.mostraValore(GruppiScoperti, uscita.record());
        avanzamento.mostraValore(ColonneScoperte, uscita.colonneSingole());
    };
    const Copertura copertura(inMemoria.colonne, garanzia);
    PassoAggiornamento passo(avanzamento, totale);
    for (int64_t i = 0; i < totale; ++i) {
        const Colonna d = daDisco.colonne[size_t(i)];
        if (!copertura.coperta(d))
            uscita.aggiungi(d);
        if (!passo.conta(i + 1, mostraScoperte))
            return {uscita.annulla()};
    }
    RisultatoStrumento r;
    if (uscita.record() == 0) {
        // Nothing uncovered leaves no file, also where one was about to be replaced.
        uscita.annulla();
        QFile::remove(destinazione);
    } else {
        CodaFileColonne coda = daDisco.coda;
        coda.pronostico = inMemoria.coda.pronostico | daDisco.coda.pronostico;
        coda.flagAccorpamento = uscita.colonneSingole() > uscita.record() ? 1 : 0;
        r = uscita.concludi(coda);
    }
    if (r.esito.completato()) {
        avanzamento.progresso(totale, totale);
        mostraScoperte();
    }
    return r;
}

} // namespace ConfrontoColonne
