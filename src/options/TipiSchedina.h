#pragma once

#include "core/ImpostazioniVPSK.h"

#include <QString>

#include <cstdint>
#include <span>

// The slip types the options dialog sets up, counted from 1 (element 0 of each table is not a
// type): their names, largest columns per slip, orientation flags and the records the dialog
// fills from and accepts into. The program's are the globals; tests give their own.
struct TipiSchedina
{
    std::span<const QString> nomi;
    std::span<const int32_t> maxColonne;
    std::span<const int32_t> orientamento;
    std::span<ImpostazioniVPSK> record;

    static TipiSchedina delProgramma();

    int numero() const { return int(record.size()) - 1; }
    bool flagOrientamento(int tipo) const
    {
        return tipo >= 1 && size_t(tipo) < orientamento.size() && orientamento[size_t(tipo)] != 0;
    }
    int32_t massimoColonne(int tipo) const
    {
        return tipo >= 1 && size_t(tipo) < maxColonne.size() ? maxColonne[size_t(tipo)] : 1;
    }
    QString nome(int tipo) const
    {
        return tipo >= 1 && size_t(tipo) < nomi.size() ? nomi[size_t(tipo)] : QString();
    }
};
