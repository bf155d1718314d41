#pragma once

#include "core/Colonna.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// How the numbers spread over the records of a column file: how many records hold each
// number; how many hold 0..14 even or odd numbers and how long their longest chain of even or
// odd numbers two apart is; how many of their numbers lie in each half. Every record counts
// once with all its numbers, whatever its size.
class AnalisiColonne
{
public:
    static constexpr int MassimoNumeri = 14;
    using Conteggi = std::array<int32_t, MassimoNumeri + 1>;

    // A row of one of the window's lists: its cells, the first one in bold; red for a number
    // of the system's forecast that no record holds.
    struct Riga
    {
        QStringList celle;
        bool rossa = false;
    };
    // A chart's data: one category per row, one series per data column.
    struct Grafico
    {
        QStringList categorie;
        QStringList nomiSerie;
        std::vector<std::vector<double>> serie;
    };

    // The analysis of a column file; nothing when it cannot be made: the file cannot be read,
    // its merged flag is above 1, a record holds more than 14 numbers, or no record holds any.
    static std::optional<AnalisiColonne> diFile(const QString &percorso);
    static std::optional<AnalisiColonne> diColonne(const std::vector<Colonna> &colonne);
    static QString messaggioErrore();

    int32_t record() const { return m_record; }
    int32_t presenze(int numero) const { return m_presenze[size_t(numero)]; }
    const Conteggi &pari() const { return m_pari; }
    const Conteggi &pariConsecutivi() const { return m_pariConsecutivi; }
    const Conteggi &dispari() const { return m_dispari; }
    const Conteggi &dispariConsecutivi() const { return m_dispariConsecutivi; }
    const Conteggi &primaMeta() const { return m_primaMeta; }
    const Conteggi &secondaMeta() const { return m_secondaMeta; }

    // Tab "Numeri": a row for each number some record holds, with its count and percentage of
    // the records; with a name, also a red row for each forecast number (1 or 2) no record holds.
    std::vector<Riga> righeNumeri(const QString &nomeAnalisi,
                                  const std::array<int16_t, 21> &pronostico) const;
    Grafico graficoNumeri() const;
    // Tab "Pari & Dispari": the values with a count in any of the four tables.
    std::vector<Riga> righePariDispari() const;
    Grafico graficoPariDispari() const;
    // Tab "I & II Metà".
    std::vector<Riga> righeMeta() const;
    Grafico graficoMeta() const;

private:
    AnalisiColonne() = default;
    // False for a record of more than 14 numbers.
    bool contaTutte(const std::vector<Colonna> &colonne);
    void conta(Colonna c);
    // Nothing when no record holds any number.
    std::optional<AnalisiColonne> conclusa() const;
    std::vector<int> valori(std::initializer_list<const Conteggi *> tabelle) const;
    std::vector<Riga> righe(std::initializer_list<const Conteggi *> tabelle) const;
    Grafico grafico(std::initializer_list<const Conteggi *> tabelle, const QStringList &nomi) const;

    int32_t m_record = 0;
    std::array<int32_t, 21> m_presenze{};
    Conteggi m_pari{};
    Conteggi m_pariConsecutivi{};
    Conteggi m_dispari{};
    Conteggi m_dispariConsecutivi{};
    Conteggi m_primaMeta{};
    Conteggi m_secondaMeta{};
};
