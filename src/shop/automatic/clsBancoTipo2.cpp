/*
 * Loads the matrix catalogue once, in the constructor, by asking the matrix library what it offers
 * for each pairing of numbers and fixed numbers. The answers are copied into m_righe, so the
 * library object is needed only while loading. Afterwards the rows are only read, through riga(),
 * and the description functions assemble their Italian texts from those values.
 */
#include "shop/automatic/clsBancoTipo2.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/Prompter.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "shop/matrices/clsMatrici.h"

#include <new>

namespace {

constexpr uint8_t NumeriMassimi = 20;
constexpr uint8_t FisseMassime = 3;

} // namespace

clsBancoTipo2::clsBancoTipo2()
{
    // The placeholder at index 0 must exist before loading, since Righe() is the size minus one
    // and rows count from 1.
    m_righe.resize(1);
    try {
        costruisci();
    } catch (const std::bad_alloc &) {
        // Memory can run out with part of the rows already added; they are dropped so that Righe()
        // gives 0 rather than a partial catalogue.
        m_righe.assign(1, Riga{});
        Prompter::get().messaggio(QStringLiteral("Impossibile caricare le matrici"), Prompter::SoloOk,
                                  Prompter::Critico, QStringLiteral("ERRORE!"));
    }
}

void clsBancoTipo2::costruisci()
{
    clsMatrici matrici;
    if (!matrici.InitProgramma()) {
        Prompter::get().messaggio(QStringLiteral("Nessuna matrice disponibile!"), Prompter::SoloOk,
                                  Prompter::Informazione, QStringLiteral("ATTENZIONE!"));
        // Leaving here also skips the check at the end, so the user gets one message and not two.
        return;
    }
    for (uint8_t n = 0; n <= NumeriMassimi; ++n)
        for (uint8_t f = 0; f <= FisseMassime; ++f) {
            // The selection has to be set before the count and the getters below are read, as they
            // answer for the current pair. There are 21 x 4 = 84 pairs, and a matrix can give a
            // row under more than one.
            matrici.SettaNumeri(n, f);
            for (int32_t i = 1; i <= matrici.MatriciCount(); ++i)
                m_righe.push_back({matrici.MatriciID(i), matrici.MatriciTipo(i),
                                   matrici.MatriciTipoGiocata(i), matrici.MatriciEstratti(i),
                                   matrici.MatriciGaranzia(i), matrici.MatriciGaranziaNumero(i), n,
                                   matrici.MatriciNumeriCondizionati(i), f, matrici.MatriciColonne(i),
                                   matrici.MatriciCondizione(i), matrici.MatriciSostituite(i)});
        }
    if (Righe() == 0)
        Prompter::get().messaggio(QStringLiteral("Impossibile caricare le matrici"), Prompter::SoloOk,
                                  Prompter::Critico, QStringLiteral("ERRORE!"));
}

const clsBancoTipo2::Riga &clsBancoTipo2::riga(int32_t r) const
{
    // Static, because callers receive references into it, such as the list from Sostituite(), that
    // must outlive the call.
    static const Riga vuota;
    return r >= 1 && r <= Righe() ? m_righe[std::size_t(r)] : vuota;
}

QString clsBancoTipo2::FileMatrice(int32_t r) const
{
    return mkzPathConBarra(gMatriciPath) + nomeFileMatrice(Tipo(r), ID(r));
}

QString clsBancoTipo2::MatriciDescrizione1(int32_t r) const
{
    return QString::number(Numeri(r)) + QStringLiteral(" Numeri in ") + NomeSorte(TipoGiocata(r), true);
}

QString clsBancoTipo2::MatriciDescrizione2(int32_t r) const
{
    return QStringLiteral("garanzia %1 %2 con %3 esatti")
        .arg(GaranziaNumero(r))
        .arg(NumeroInLettere(Garanzia(r)))
        .arg(Estratti(r));
}

QString clsBancoTipo2::MatriciDescrizione3(int32_t r) const
{
    // The blank after the kind is added even when nothing follows. A reduced matrix with two fixed
    // numbers and no condition gives "Ridotto 2 Fisse".
    QString testo = MatriciDescrizioneTipo(r) + QLatin1Char(' ');
    const uint8_t fisse = Fisse(r);
    if (fisse > 0)
        testo += QString::number(fisse) + (fisse == 1 ? QStringLiteral(" Fissa") : QStringLiteral(" Fisse"));
    if (NumeriCondizionati(r) > 0)
        testo += clsMatrici::TestoCondizione(Condizione(r), NumeriCondizionati(r));
    return testo;
}

QString clsBancoTipo2::MatriciDescrizioneTipo(int32_t r) const
{
    return clsMatrici::NomeGenere(clsMatrici::GenereMatrice(Estratti(r), TipoGiocata(r), Garanzia(r)));
}
