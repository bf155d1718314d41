#pragma once

#include "core/Colonna.h"
#include "core/ImpostazioniVP.h"
#include "print/document/VPDocumento.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Documents of other parts of the program that a preview keeps for its report builders; the
// preview itself reads nothing of them beyond what its entry points copy below.
class clsSistema;
class clsSistemaRid;
class clsMatrici;
class clsBancoBase;
class clsBancoSistemi;
class clsBancoGenerati;
class clsBancoTipo1;
class clsBancoTipo2;
class clsCruciverba;

// A grid's contents as the table reports read them: its tag and its cells, row 0 the headings.
struct GrigliaStampa
{
    QString Tag;
    QList<QStringList> celle;

    int Rows() const { return int(celle.size()); }
    int Cols() const { return celle.isEmpty() ? 0 : int(celle.first().size()); }
    QString TextMatrix(int riga, int colonna) const { return celle.value(riga).value(colonna); }
};

// A list view's contents: the column headings, then per item its text and sub-item texts.
struct ListaStampa
{
    QStringList intestazioni;
    QList<QStringList> voci;
};

// A table of Longs indexed (row, column) from row 0 and column 1, as the ranking tables are.
class TabellaLong
{
public:
    void dimensiona(int righe, int colonne)
    {
        m_colonne = colonne;
        m_valori.assign(size_t(righe) * size_t(colonne + 1), 0);
    }
    int32_t &operator()(int riga, int colonna)
    {
        return m_valori.at(size_t(riga) * size_t(m_colonne + 1) + size_t(colonna));
    }
    int32_t operator()(int riga, int colonna) const
    {
        return m_valori.at(size_t(riga) * size_t(m_colonne + 1) + size_t(colonna));
    }
    bool vuota() const { return m_valori.empty(); }

private:
    int m_colonne = 0;
    std::vector<int32_t> m_valori;
};

// Everything one preview holds while it builds and shows its report: the profile, the report
// kind, its copy of the profile's page record, the documents kept by its entry point, and the
// print document itself. Report builders read it; only the entry points fill it.
struct DatiAnteprima
{
    int32_t ProfiloStampa = 0;
    int32_t TipoStampa = 0;
    ImpostazioniVP Impostazioni;
    int32_t ModoZoom = 4;
    int PercentualeZoom = 100;

    clsSistema *Sistema = nullptr;
    std::array<int, 12> Estratti{}; // 1..11: the ten drawn numbers, then the Numerone
    // The stored draws the diagnosis's archive filter compares with, newest first; nothing when
    // the history could not be read. Loaded once by the entry point, so both passes agree.
    std::optional<std::vector<Colonna>> StoricoDebug;
    GrigliaStampa Griglia;
    QString Testo;
    TabellaLong Tabella;
    TabellaLong TabellaAmbi;
    std::array<int32_t, 21> Picchetto{}; // 1..20
    ListaStampa Lista;
    QString NomeSistema;
    QStringList DatiSpoglio;
    clsSistemaRid *SistemaRid = nullptr;
    clsMatrici *Matrici = nullptr;
    clsBancoBase *Banco = nullptr;
    clsBancoSistemi *BancoSistemi = nullptr;
    clsBancoGenerati *BancoGenerati = nullptr;
    // The catalogues only describe the rows: no report changes them.
    const clsBancoTipo1 *BancoTipo1 = nullptr;
    const clsBancoTipo2 *BancoTipo2 = nullptr;
    clsCruciverba *Cruciverba = nullptr;
    QString NomeFile;

    // What the page headers and the crossword listing read of the shop documents, copied by
    // the entry point that kept them: their name, the crossword's layout kind and Numerone.
    QString NomeDocumento;
    int32_t CruciverbaFigura = 0;
    int32_t CruciverbaNumerone = 0;

    VPDocumento vp;
};
