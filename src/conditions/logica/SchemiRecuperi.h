#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

class clsSistema;

// The level-scheme grid: rows 1..20 are the schemes, columns 1..26 the levels A to Z (a cell
// holds "X" when the level belongs to the scheme), column 27 the scheme's minimum and 28 its
// maximum (digits only, empty for 0). It keeps the cursor and the totals, which weigh each
// marked level by the AND condition settings charging it.
class SchemiRecuperi
{
public:
    static constexpr int schemi = 20;
    static constexpr int livelli = 26;
    static constexpr int colonnaMin = 27;
    static constexpr int colonnaMax = 28;

    static SchemiRecuperi daSistema(const clsSistema &sistema);
    // The grid's schemes and bounds, then the overall bounds read from their boxes (a number
    // past 32 bits leaves the stored one).
    void scriviIn(clsSistema &sistema, const QString &testoMinimo, const QString &testoMassimo) const;

    QString cella(int riga, int colonna) const;
    int riga() const { return m_riga; }
    int colonna() const { return m_colonna; }
    void spostaCursore(int riga, int colonna);

    // A click: on a level cell it toggles the mark.
    void clic(int riga, int colonna);
    // A key on the cursor's cell: Enter (13), Space, Backspace (8), "." and digits; the
    // Delete key arrives as ".". Anything else is ignored.
    void tasto(QChar c);
    // Empties every cell of the schemes (the overall boxes are the window's).
    void svuota();

    int32_t totale(int schema) const;
    int32_t totaleGenerale() const;

private:
    void avanza();

    std::array<std::array<QString, colonnaMax + 1>, schemi + 1> m_celle{};
    std::array<int32_t, livelli> m_conteggi{};
    int m_riga = 1;
    int m_colonna = 1;
};
