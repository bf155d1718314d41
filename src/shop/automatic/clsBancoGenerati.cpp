/*
 * Holds the generated systems and owns the temporary column file. Whenever a new path replaces the
 * old one, and at destruction, the file held until then is removed, so a path handed over here
 * must not be needed afterwards by others.
 */
#include "shop/automatic/clsBancoGenerati.h"

#include "core/ErroreNumerato.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

clsBancoGenerati::~clsBancoGenerati()
{
    if (!m_tempFile.isEmpty())
        rimuoviTemporaneo(m_tempFile);
}

void clsBancoGenerati::Init(int32_t MaxSistemi)
{
    if (MaxSistemi < 0)
        throw ErroreNumerato(9, QStringLiteral("clsBancoGenerati"),
                             QStringLiteral("Indice non compreso nell'intervallo"));
    const std::size_t n = std::size_t(MaxSistemi) + 1;
    // Everything that can throw, the vectors and the new file name, is made in locals first: a
    // failure leaves the earlier generation and its file as they were.
    Parole pronostico(n), condizionati(n), fisse(n);
    std::vector<int32_t> righe(n);
    const QString tempFile = mkzFileTemporaneoNome();
    if (!m_tempFile.isEmpty())
        rimuoviTemporaneo(m_tempFile);
    m_tempFile = tempFile;
    m_maxSistemi = MaxSistemi;
    m_pronostico = std::move(pronostico);
    m_condizionati = std::move(condizionati);
    m_fisse = std::move(fisse);
    m_rigaSistema = std::move(righe);
}

void clsBancoGenerati::setTempFile(const QString &percorso)
{
    // Without this return, setting the same path again would remove the file and keep its name.
    if (percorso == m_tempFile)
        return;
    if (!m_tempFile.isEmpty())
        rimuoviTemporaneo(m_tempFile);
    m_tempFile = percorso;
}

int16_t clsBancoGenerati::parolaDi(const Parole &p, int32_t k, int parola) const
{
    if (!dentro(k))
        return 0;
    const Colonna c = p[std::size_t(k)];
    switch (parola) {
    case 1: return int16_t(primaParola(c));
    case 2: return int16_t(secondaParola(c));
    default: return 0;
    }
}

void clsBancoGenerati::scriviParola(Parole &p, int32_t k, int parola, int16_t v)
{
    if (!dentro(k) || (parola != 1 && parola != 2))
        return;
    Colonna &c = p[std::size_t(k)];
    const Colonna valore = uint16_t(v);
    // Word 1 is the low half, word 2 the high half, and the other half is kept: writing 7 to word
    // 2 of 0x00050003 gives 0x00070003. The uint16_t step above stops a negative v from filling
    // the upper bits.
    c = parola == 1 ? (c & 0xFFFF0000u) | valore : (c & 0x0000FFFFu) | (valore << 16);
}

void clsBancoGenerati::setRigaSistema(int32_t k, int32_t v)
{
    if (dentro(k))
        m_rigaSistema[std::size_t(k)] = v;
}
