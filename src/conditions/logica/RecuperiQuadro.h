#pragma once

#include <QString>

#include <array>
#include <cstdint>

class clsSistema;

// The recovery levels A to Z of one board as the levels window edits them: the minimum and
// maximum misses of each level and how many condition settings charge it, for the AND board
// (quadro 0) or LINK board k.
class RecuperiQuadro
{
public:
    static constexpr int livelli = 26;

    RecuperiQuadro(const clsSistema &sistema, int quadro);

    int quadro() const { return m_quadro; }
    QString titolo() const;
    int32_t minimo(int livello) const { return m_minimi[size_t(livello)]; }
    int32_t massimo(int livello) const { return m_massimi[size_t(livello)]; }
    // The switched-on AND conditions (board 0) or the board's filter columns charging the level.
    int32_t conteggio(int livello) const { return m_conteggi[size_t(livello)]; }

    // A level's boxes as typed: a value of 0 or more is taken, a negative one (or one past 32
    // bits) leaves the level's bound as it was.
    void leggiTesti(int livello, const QString &testoMinimo, const QString &testoMassimo);
    void scriviIn(clsSistema &sistema) const;

private:
    int m_quadro;
    std::array<int32_t, livelli> m_minimi{};
    std::array<int32_t, livelli> m_massimi{};
    std::array<int32_t, livelli> m_conteggi{};
};
