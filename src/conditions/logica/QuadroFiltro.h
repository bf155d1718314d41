#pragma once

#include "core/AppuntiColonne.h"
#include "core/Colonna.h"
#include "core/PosizioneFiltro.h"

#include <cstdint>
#include <optional>
#include <vector>

class clsSistema;

// The working copy of one filter-column board, from the editor's opening to its closing: the
// AND board (quadro 0, 10,000 positions) or LINK board 1..15 (1,000 positions), the current
// position and every command that moves or changes columns. Positions are numbered from 1;
// nothing reaches the system before scriviIn.
class QuadroFiltro
{
public:
    // The positions a range command acts on, 1 <= da <= a <= the capacity.
    struct Intervallo
    {
        int32_t da = 1;
        int32_t a = 1;
    };
    // The answers of the range dialogs: all positions, the current one, or the range typed.
    enum Risposta : int32_t { Annullato = 0, Tutte = -1, Corrente = -2, Numero = 1 };
    // The answers of the go-to dialog besides a position number.
    enum Destinazione : int32_t { Ultima = -1, UltimaValida = -2 };

    explicit QuadroFiltro(int quadro = 0);
    static QuadroFiltro daSistema(const clsSistema &sistema, int quadro);
    // Stores the board compacted: the non-empty positions in order to indices 1, 2, ..., every
    // later index emptied with zero settings. The system marks itself changed only where a
    // stored value differs.
    void scriviIn(clsSistema &sistema) const;

    int quadro() const { return m_quadro; }
    int32_t capacita() const { return int32_t(m_posizioni.size()); }
    int32_t corrente() const { return m_corrente; }
    const PosizioneFiltro &posizione(int32_t p) const { return m_posizioni[size_t(p - 1)]; }
    const PosizioneFiltro &posizioneCorrente() const { return posizione(m_corrente); }

    // The current column's numbers, from the grid; its settings stay.
    void impostaColonna(Colonna colonna);
    void impostaPresenza(int32_t punti, int32_t recuperi, int32_t livello);
    void impostaConsecutivita(int32_t punti, int32_t recuperi, int32_t livello);

    bool indietroAbilitato() const { return m_corrente != 1; }
    // Enabled at position 1 even on a board of one position, as the toolbar always had it.
    bool avantiAbilitato() const { return m_corrente == 1 || m_corrente != capacita(); }
    void precedente();
    void successivo();
    // The highest non-empty position, 1 when there is none.
    int32_t ultimaValida() const;
    // Ultima, UltimaValida, or a position (1 = the first), at most the capacity.
    void vaiA(int32_t destinazione);

    // The range a dialog's answer names, each end beyond the capacity cut to it; none when
    // the dialog was cancelled.
    std::optional<Intervallo> intervallo(int32_t risposta, int32_t da, int32_t a) const;
    // Empties the range with zero settings; the current position becomes its start.
    void cancella(Intervallo intervallo);
    // Every position of the range, empty or not, takes the settings of modello (its words
    // are ignored); the current position becomes the range's start.
    void punteggiUguali(Intervallo intervallo, const PosizioneFiltro &modello);
    // Opens an empty position at the current one, shifting the rest down; nothing when the
    // last position is in use.
    void inserisci();
    // Closes the current position, shifting the rest up; the last position becomes empty.
    void rimuovi();
    void svuotaCorrente();

    // Replaces the clipboard with the range, empty positions included.
    void copia(Intervallo intervallo, AppuntiColonne &appunti) const;
    // Writes the clipboard from the current position on, dropping what falls beyond the
    // capacity; the current position becomes the last one written. Nothing when it is empty.
    void incolla(const AppuntiColonne &appunti);
    // Columns read from a file replace the words of the positions from the current one on,
    // their settings kept; the current position follows the last one written and reading
    // stops at the capacity.
    void importa(const std::vector<Colonna> &colonne);

    // True when some position holds a column of 10 to 14 numbers, which an export writes.
    bool haColonneGiocabili() const;

private:
    int m_quadro;
    int32_t m_corrente = 1;
    std::vector<PosizioneFiltro> m_posizioni;
};
