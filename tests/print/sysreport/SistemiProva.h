#pragma once

#include "../ProfiliProva.h"

#include "core/Globali.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/DatiAnteprima.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/sysreport/StampaProspettoSistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>

// A preview of the system report on a fresh system, with a print profile as a new installation
// has it (title as text, no heading box).
struct ProspettoProva
{
    clsSistema sistema;
    DatiAnteprima anteprima;

    explicit ProspettoProva(int profilo = 1)
    {
        profiloPredefinito(profilo);
        gImpostazioniVP[size_t(profilo)].udtColorA = 8454016; // the settings' default fill
        gValutaAbbreviata = QStringLiteral("€");
        gValutaDecimali = 2;
        anteprima.ProfiloStampa = profilo;
        anteprima.Sistema = &sistema;
        anteprima.Impostazioni = gImpostazioniVP[size_t(profilo)];
        VPApplicaImpostazioni(anteprima.vp, anteprima.Impostazioni);
    }

    // One build pass into a fresh document.
    VPDocumento &costruisci(bool conColonne = false)
    {
        anteprima.vp.StartDoc();
        StampaProspettoSistema(anteprima, conColonne);
        anteprima.vp.EndDoc();
        return anteprima.vp;
    }
};

// A filter column's two words from its numbers.
inline std::pair<int, int> parole(std::initializer_list<int> numeri)
{
    int a = 0, b = 0;
    for (int n : numeri)
        (n <= 10 ? a : b) |= 1 << ((n - 1) % 10);
    return {a, b};
}

inline void colonnaAnd(clsSistema &s, int i, std::initializer_list<int> numeri)
{
    const auto [a, b] = parole(numeri);
    s.setCondAndFiltro(i, 1, a);
    s.setCondAndFiltro(i, 2, b);
}

inline void colonnaLink(clsSistema &s, int k, int i, std::initializer_list<int> numeri)
{
    const auto [a, b] = parole(numeri);
    s.setCondLinkFiltro(k, i, 1, a);
    s.setCondLinkFiltro(k, i, 2, b);
}

// A draw history of that many draws in a folder of its own, made the program's archive folder.
struct StoricoProva
{
    QTemporaryDir cartella;

    explicit StoricoProva(qint64 estrazioni)
    {
        gArchivioPath = cartella.path() + QLatin1Char('/');
        QFile f(QDir(cartella.path()).filePath(QStringLiteral("Storico.dat")));
        if (f.open(QIODevice::WriteOnly))
            f.resize(estrazioni * 36);
    }
};

// Every section of the report in force, each with one setting.
inline void impostaOgniSezione(clsSistema &s)
{
    for (int n = 1; n <= 12; ++n)
        s.setPronostico(n, n == 5 ? 2 : 1);
    s.setVinciteGarantite(10, 1, 12.5f);
    s.setVinciteGarantiteFlag(true);
    s.setCondAndFiltroArchivioPunti(0x7);
    s.setCondAndPariPunti(0x30);
    s.setCondAndIMetaPunti(0x38);
    s.setCondAndConsecutivitaPunti(0xC);
    s.setCondAndInterruzioniPunti(0x6);
    s.setCondAndVorticeDPunti(0x3);
    s.setCondAndVorticeIBracciPunti(0x2);
    s.setCondAndParalleliPunti(0x1);
    s.setCondAndRestiPunti(3, 0x3);
    s.setCondAndSequelePunti(2, 0x1);
    s.setCondAndSommaNumeriPuntiMin(0, 60);
    s.setCondAndSommaNumeriPuntiMax(0, 95);
    s.setCondAndSommaCifraPunti(0x222);
    s.setCondAndSommaPercentualiPuntiMin(5, 1, 100);
    s.setCondAndSommaPercentualiPuntiMax(5, 1, 300);
    s.setCondAndPresenzeSuPuntiMin(3, 2);
    s.setCondAndPresenzeSuPuntiMax(3, 7);
    s.setCondAndPosizionePD(1, 1);
    s.setCondAndDistanzeClassichePuntiMin(1, 1);
    s.setCondAndDistanzeClassichePuntiMax(1, 2);
    s.setCondAndBaricentroPuntiMin(0, 5);
    s.setCondAndBaricentroPuntiMax(0, 9);
    colonnaAnd(s, 1, {3, 7, 12, 20});
    s.setCondAndFiltroPunti(1, 0x70);
    s.setCondAndFiltroRecuperi(1, 0x88);
    s.setCondAndFiltroLivello(1, 1);
    s.setCondAndSuperlinkMax(12);
    s.setCondAndRecuperiMax(1, 2);
    s.setCondAndSchemaLink(1, 1, true);
    colonnaLink(s, 2, 1, {1, 2});
    s.setCondLinkFiltroPunti(2, 1, 0x1);
    s.setCondLinkCrosslink(0x6);
}
