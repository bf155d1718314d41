/*
 * Keeps twenty number states and a cursor, and turns clicks, drags and keys into state changes.
 * Clicks, Enter and typed pairs of digits go through cicla; a drag writes its rectangle directly
 * and raises m_intervallo, which makes clic do nothing. Locks hold back these gestures, while
 * impostaStato and the bulk operations write regardless. The arrays are indexed by number, so slot
 * 0 stays unused and counts and fills start one past it.
 */
#include "engine/setup/EditorPronostico.h"

#include "core/Casuale.h"

#include <QList>
#include <algorithm>

int EditorPronostico::stato(int numero) const
{
    return numero >= 1 && numero <= 20 ? m_stati[size_t(numero)] : 0;
}

void EditorPronostico::impostaStato(int numero, int stato)
{
    // A state outside the cycle is dropped: with two states, Fisso leaves the number as it was.
    if (numero >= 1 && numero <= 20 && stato >= Fuori && stato < m_numeroStati)
        m_stati[size_t(numero)] = stato;
}

void EditorPronostico::impostaBloccato(int numero, bool bloccato)
{
    if (numero >= 1 && numero <= 20)
        m_bloccati[size_t(numero)] = bloccato;
}

bool EditorPronostico::bloccato(int numero) const
{
    return numero >= 1 && numero <= 20 && m_bloccati[size_t(numero)];
}

void EditorPronostico::spostaCursore(int riga, int colonna)
{
    m_riga = std::clamp(riga, 0, righe - 1);
    m_colonna = std::clamp(colonna, 0, colonne - 1);
}

// Needs a number in 1..20, which callers ensure with a clamped cursor cell or a test of their own.
void EditorPronostico::cicla(int numero)
{
    if (m_bloccati[size_t(numero)])
        return;
    m_stati[size_t(numero)] = (m_stati[size_t(numero)] + 1) % m_numeroStati;
}

void EditorPronostico::clic()
{
    if (!m_intervallo)
        cicla(numeroDi(m_riga, m_colonna));
}

void EditorPronostico::selezione(int riga, int colonna)
{
    riga = std::clamp(riga, 0, righe - 1);
    colonna = std::clamp(colonna, 0, colonne - 1);
    // The cursor is the fixed corner: a selection from (0, 1) to (1, 2) puts 2, 3, 7 and 8 in
    // play. The flag lasts until a later call finds no rectangle.
    m_intervallo = m_rettangoli && (riga != m_riga || colonna != m_colonna);
    if (!m_intervallo)
        return;
    for (int r = std::min(riga, m_riga); r <= std::max(riga, m_riga); ++r)
        for (int c = std::min(colonna, m_colonna); c <= std::max(colonna, m_colonna); ++c)
            if (!m_bloccati[size_t(numeroDi(r, c))])
                m_stati[size_t(numeroDi(r, c))] = InGioco;
}

void EditorPronostico::carattere(QChar c)
{
    if (c.unicode() >= u'0' && c.unicode() <= u'9') {
        m_cifre.append(c);
        // A first digit waits for the second, so 7 is typed as 07; 00 or a pair above 20 is
        // discarded.
        if (m_cifre.size() < 2)
            return;
        const int numero = m_cifre.toInt();
        m_cifre.clear();
        if (numero >= 1 && numero <= 20) {
            cicla(numero);
            spostaCursore(rigaDi(numero), colonnaDi(numero));
        }
        return;
    }
    // Any other character abandons a half-typed number.
    m_cifre.clear();
    const int sottoCursore = numeroDi(m_riga, m_colonna);
    if (c == QChar(13))
        cicla(sottoCursore);
    else if ((c == QChar(8) || c == u'.') && !m_bloccati[size_t(sottoCursore)])
        m_stati[size_t(sottoCursore)] = Fuori;
}

void EditorPronostico::rilascioCancella()
{
    carattere(u'.');
}

void EditorPronostico::aggiungiCasuale(Casuale &casuale)
{
    // With no number out, the draw below would never end.
    if (std::count(m_stati.begin() + 1, m_stati.end(), int(Fuori)) == 0)
        return;
    casuale.riavviaDaOrologio();
    int numero = 0;
    do
        numero = casuale.scelta(20);
    while (m_stati[size_t(numero)] != Fuori);
    m_stati[size_t(numero)] = InGioco;
}

void EditorPronostico::tuttiInGioco()
{
    std::fill(m_stati.begin() + 1, m_stati.end(), int(InGioco));
}

void EditorPronostico::tuttiFuori()
{
    std::fill(m_stati.begin() + 1, m_stati.end(), int(Fuori));
}

void EditorPronostico::pronosticoPesato(const std::array<int, 20> &pesi, int quanti, Casuale &casuale)
{
    quanti = std::clamp(quanti, 1, 20);
    std::array<int, 20> peso = pesi;
    const auto positivi = std::count_if(peso.begin(), peso.end(), [](int p) { return p > 0; });
    // Fewer positive weights than quanti could never supply enough different numbers, so each
    // weight rises to at least 1. With quanti 3 and only two positive weights, 5 and 2, the urn
    // holds 5 + 2 + 18 = 25 entries.
    if (positivi < quanti)
        for (int &p : peso)
            p = std::max(p, 1);
    QList<int> urna;
    for (int n = 1; n <= 20; ++n)
        for (int volte = 0; volte < peso[size_t(n - 1)]; ++volte)
            urna.append(n);

    // The loop counts only numbers it puts in play itself, so any left over from before would
    // exceed quanti.
    tuttiFuori();
    casuale.riavviaDaOrologio();
    for (int presi = 0; presi < quanti;) {
        const int numero = urna[casuale.scelta(int(urna.size())) - 1];
        if (m_stati[size_t(numero)] != InGioco) {
            m_stati[size_t(numero)] = InGioco;
            ++presi;
        }
    }
    spostaCursore(0, 0);
}

int EditorPronostico::numeriGiocati() const
{
    return int(std::count_if(m_stati.begin() + 1, m_stati.end(), [](int s) { return s != Fuori; }));
}

int EditorPronostico::numeriFissi() const
{
    return int(std::count(m_stati.begin() + 1, m_stati.end(), int(Fisso)));
}
