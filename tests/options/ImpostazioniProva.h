#pragma once

#include "core/Globali.h"
#include "core/VociImpostazioni.h"
#include "core/mkzFunzioniRegistro.h"
#include "options/TipiSchedina.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QStringList>

#include <algorithm>
#include <random>
#include <string>
#include <variant>

// Every stored setting the program has, from the settings table.
inline VociImpostazioni tutteLeVoci()
{
    VociImpostazioni voci = vociGenerali();
    for (const VociImpostazioni &altre : {vociCartelle(), vociAccount(), vociSchedina(1)})
        voci.insert(voci.end(), altre.begin(), altre.end());
    for (int p = 1; p <= 5; ++p) {
        const VociImpostazioni profilo = vociProfilo(p);
        voci.insert(voci.end(), profilo.begin(), profilo.end());
    }
    return voci;
}

// The settings as a first run has them, over default records read from a new document with no
// printer, so that tests are the same on every machine.
inline void impostazioniPrimoAvvio()
{
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[0]);
    gImpostazioniVP[0].Device.clear();
    VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
    gImpostazioniSK[0].Device.clear();
    gPathDefault = QStringLiteral("/dati/Sistemi/");
    gPathDefaultColonne = QStringLiteral("/dati/Colonne/");
    gPathConsole = QStringLiteral("/dati/Comune");
    gArchivioPath = QStringLiteral("/dati/Archivio/");
    gMatriciPath = QStringLiteral("/dati/Matrici/");
    const ChiaveRegistro nessuna{QString()};
    for (const VoceImpostazione &v : tutteLeVoci())
        v.carica(nessuna);
    gPassword = QStringLiteral("segreta");
}

// Every setting as "name=value", one a line, the password included.
inline std::string istantanea()
{
    QStringList righe;
    for (const VoceImpostazione &v : tutteLeVoci()) {
        const QString valore = std::visit(
            [](const auto &l) {
                using T = std::decay_t<decltype(l)>;
                if constexpr (std::is_same_v<T, VoceImpostazione::Marca>)
                    return l.valore;
                else if constexpr (std::is_same_v<T, VoceImpostazione::Testo>)
                    return *l.variabile;
                else if constexpr (std::is_same_v<T, VoceImpostazione::Centesimi>)
                    return QString::number(double(*l.variabile), 'g', 9);
                else
                    return QString::number(*l.variabile);
            },
            v.legame);
        righe.append(v.nome + u'=' + valore);
    }
    righe.append(QStringLiteral("Password=") + gPassword);
    return righe.join(u'\n').toStdString();
}

// Gives every setting a random value, out-of-range numbers and over-long texts included.
inline void mescolaImpostazioni(uint32_t seme)
{
    std::mt19937 g(seme);
    const auto numero = [&g]() -> int32_t {
        switch (g() % 4) {
        case 0: return int32_t(g() % 7) - 2;
        case 1: return int32_t(g() % 200);
        case 2: return int32_t(g());
        default: return int32_t(g() % 40000) - 20000;
        }
    };
    const auto testo = [&g] {
        QString t;
        const int n = int(g() % 4 == 0 ? 60 + g() % 40 : g() % 12);
        for (int k = 0; k < n; ++k)
            t.append(QChar(char16_t(u" aZ9,.-€èà/\\*?:"[g() % 15])));
        return t;
    };
    for (const VoceImpostazione &v : tutteLeVoci()) {
        std::visit(
            [&](const auto &l) {
                using T = std::decay_t<decltype(l)>;
                // The release that writes the settings is no setting: it has no variable.
                if constexpr (std::is_same_v<T, VoceImpostazione::Marca>)
                    return;
                else if constexpr (std::is_same_v<T, VoceImpostazione::Testo>)
                    *l.variabile = testo();
                else if constexpr (std::is_same_v<T, VoceImpostazione::Centesimi>)
                    *l.variabile = float(numero()) / 100.0F;
                else if constexpr (std::is_same_v<T, VoceImpostazione::Flag>)
                    *l.variabile = g() % 2;
                else
                    *l.variabile = numero();
            },
            v.legame);
    }
    gPassword = testo();
}

// What the dialog's lists make of stored values they cannot show: a port or table style that
// no entry matches is stored as no choice, columns per slip only as 1, slips per row within
// 1..99; the one slip type is the default.
inline void regoleDelleListe()
{
    if (gPortaCalvesa < 1 || gPortaCalvesa > 4)
        gPortaCalvesa = 0;
    for (size_t p = 2; p <= 3; ++p) {
        if (gTabelleStile[p] < 0 || gTabelleStile[p] > 3)
            gTabelleStile[p] = -1;
        gColonnePerSchedina[p] = 1;
        gSchedinaPerRiga[p] = std::clamp(gSchedinaPerRiga[p], 1, 99);
    }
    gImpostazioniSK[1].Predefinito = true;
}

// The lines of two snapshots that differ, as "got | expected"; empty when they are the same.
inline std::string differenze(const std::string &ottenuta, const std::string &attesa)
{
    const QStringList a = QString::fromStdString(ottenuta).split(u'\n');
    const QStringList b = QString::fromStdString(attesa).split(u'\n');
    QStringList d;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            d.append(a.value(i) + QStringLiteral(" | ") + b.value(i));
    return d.join(u'\n').toStdString();
}

// The settings random seed s gives, as the dialog's OK with no edit must leave them.
inline std::string attesoDopoOk(uint32_t seme)
{
    mescolaImpostazioni(seme);
    regoleDelleListe();
    const std::string atteso = istantanea();
    mescolaImpostazioni(seme);
    return atteso;
}

// Two slip types, each with its own record, as a program with a second slip would have them.
struct DueTipi
{
    std::array<QString, 3> nomi{QString(), QStringLiteral("Classica"), QStringLiteral("Ridotta")};
    std::array<int32_t, 3> maxColonne{0, 1, 4};
    std::array<int32_t, 3> orientamento{0, 1, 0};
    std::array<ImpostazioniVPSK, 3> record{};

    DueTipi()
    {
        record[1].Predefinito = true;
        record[1].MargineAlto = 100;
        record[2].MargineAlto = 200;
    }
    TipiSchedina tipi() { return {nomi, maxColonne, orientamento, record}; }
};
