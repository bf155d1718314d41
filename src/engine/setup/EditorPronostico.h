#pragma once

#include <QChar>
#include <QString>

#include <array>

class Casuale;

// The numbers being edited on a 4 x 5 grid, before they reach the system: the state of each
// number, the grid cursor, the digits typed so far and whether a dragged rectangle is in force.
// The window shows it and passes the user's clicks and keys to it. The forecast cycles three
// states (out, in play, fixed); a filter column toggles two (out, chosen = in play).
class EditorPronostico
{
public:
    enum Stato { Fuori = 0, InGioco = 1, Fisso = 2 };
    static constexpr int righe = 4;
    static constexpr int colonne = 5;

    // numeroStati 2 or 3: the states a click or Enter cycles through.
    explicit EditorPronostico(int numeroStati = 3) : m_numeroStati(numeroStati == 2 ? 2 : 3) {}

    int stato(int numero) const;
    void impostaStato(int numero, int stato);
    // A locked number keeps its state whatever is clicked, typed or dragged over it; a grid
    // shows it as unavailable.
    void impostaBloccato(int numero, bool bloccato);
    bool bloccato(int numero) const;
    // Without rectangles a drag or a stretched selection changes no number: a click acts
    // on the cell where it began.
    void impostaRettangoli(bool ammessi) { m_rettangoli = ammessi; }
    bool rettangoli() const { return m_rettangoli; }

    static int numeroDi(int riga, int colonna) { return riga * colonne + colonna + 1; }
    static int rigaDi(int numero) { return (numero - 1) / colonne; }
    static int colonnaDi(int numero) { return (numero - 1) % colonne; }

    int rigaCursore() const { return m_riga; }
    int colonnaCursore() const { return m_colonna; }
    void spostaCursore(int riga, int colonna);
    const QString &cifreDigitate() const { return m_cifre; }
    bool intervalloAttivo() const { return m_intervallo; }

    // A click on the grid cycles the number under the cursor, unless it ends a drag.
    void clic();
    // The selection now runs from the cursor to (riga, colonna): more than one cell puts
    // the whole rectangle in play, fixed numbers too.
    void selezione(int riga, int colonna);
    // A character typed on the grid: two digits name a number to cycle; Enter cycles the
    // number under the cursor; Backspace and "." take it out.
    void carattere(QChar c);
    // The Delete key, handled on release as ".".
    void rilascioCancella();

    // Puts one more number, drawn among those out, in play; nothing when none is out.
    void aggiungiCasuale(Casuale &casuale);
    void tuttiInGioco();
    void tuttiFuori();
    // A random forecast of quanti numbers, each drawn with the weight the picchetto gives
    // it (pesi of numbers 1..20); every other number goes out, fixed ones too.
    void pronosticoPesato(const std::array<int, 20> &pesi, int quanti, Casuale &casuale);

    int numeriGiocati() const;
    int numeriFissi() const;

private:
    void cicla(int numero);

    int m_numeroStati;
    std::array<int, 21> m_stati{};
    std::array<bool, 21> m_bloccati{};
    bool m_rettangoli = true;
    int m_riga = 0;
    int m_colonna = 0;
    QString m_cifre;
    bool m_intervallo = false;
};
