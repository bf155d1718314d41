/*
 * Pages through a file's columns by slip, working out each slip's text on request from the columns
 * held in memory. The only state that changes is m_prima, the first slip shown, counted from 1;
 * successiva, precedente and vai move it within the slips, and scheda reads relative to it.
 */
#include "checking/SfogliaSchedine.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/LettoreFileColonne.h"

#include <QLocale>

// The count is worked out from the members, not the parameters: colonne has already been moved
// from, and a negative number of columns per slip has become 0. This relies on m_schedine being
// declared after both members.
SfogliaSchedine::SfogliaSchedine(std::vector<Colonna> colonne, int numerone, int32_t colonnePerSchedina)
    : m_colonne(std::move(colonne)), m_numerone(numerone), m_perSchedina(std::max(colonnePerSchedina, 0)),
      m_schedine(int64_t(mkzDivisioneEccesso(double(m_colonne.size()), double(m_perSchedina))))
{}

std::optional<SfogliaSchedine> SfogliaSchedine::diFile(const QString &percorso, int32_t colonnePerSchedina,
                                                       QString &errore)
{
    OpzioniLetturaColonne opzioni;
    opzioni.conteggio = ConteggioRecord::ColonneArrotondatePari;
    FileColonneLetto letto = leggiFileColonne(percorso, opzioni);
    if (!letto.letto()) {
        errore = descrizioneErrore(letto.errore) + QStringLiteral("\n") + percorso;
        return std::nullopt;
    }
    return SfogliaSchedine(std::move(letto.colonne), letto.coda.numerone, colonnePerSchedina);
}

SfogliaSchedine::Scheda SfogliaSchedine::scheda(int a) const
{
    const int64_t numero = m_prima + a;
    // The column index counts from 0: with 20 columns per slip and m_prima at 3, a = 1 gives slip
    // 4 and index 60.
    const int64_t colonna = (numero - 1) * m_perSchedina;
    Scheda s;
    // With 0 columns per slip every slip would point at the first column, so all stay blank, as do
    // those past the end.
    if (m_perSchedina == 0 || colonna >= int64_t(m_colonne.size()))
        return s;
    s.numero = QLocale().toString(qlonglong(numero));
    const Colonna c = m_colonne[size_t(colonna)];
    for (int n = 1; n <= 20; ++n) {
        if (contieneNumero(c, n))
            s.testo += QString::number(n) + QLatin1Char('\n');
    }
    // A column without numbers leaves the text empty, even when the file has a Numerone.
    if (m_numerone != 0 && !s.testo.isEmpty())
        s.testo += QStringLiteral("---\n") + QString::number(m_numerone);
    return s;
}

void SfogliaSchedine::successiva()
{
    // The page moves by one slip, so the last slip can come first with blank ones after it.
    if (m_prima < m_schedine)
        ++m_prima;
}

void SfogliaSchedine::precedente()
{
    m_prima = std::max<int64_t>(m_prima - 1, 1);
}

QString SfogliaSchedine::domandaVai() const
{
    return QStringLiteral("Digitare il numero della Schedina\n(Massimo %1)").arg(m_schedine);
}

bool SfogliaSchedine::vai(const QString &risposta)
{
    const double v = NumeroIniziale(risposta);
    // The second test refuses answers such as 0.5, which is above 0 but rounds to 0. Rounding
    // cannot pass the maximum, which is a whole number; 2.5 leads to slip 2.
    if (!(v > 0 && v <= double(m_schedine) && ArrotondaPari(v) >= 1))
        return false;
    m_prima = int64_t(ArrotondaPari(v));
    return true;
}
