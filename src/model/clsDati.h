#pragma once

#include "core/EsitoSalvataggio.h"

#include <QString>

#include <array>
#include <cstdint>

// The weekly data: the next contest's number, date and hour, the last draw (numbers 1..10
// and the Numerone as entry 11) and the 20 picchetti, each a description and one weight per
// number. A plain record: setters store what they get, apart from the range checks below.
class clsDati
{
public:
    static constexpr int NumeroPicchetti = 20;
    static constexpr int VociColonnaVincente = 11;

    clsDati() { Azzera(); }

    // Entries 1..10 the drawn numbers, 11 the Numerone; 0 = not set. A value that does not fit
    // in 16 bits is not stored. Out-of-range indices are ignored (the getter answers 0).
    int ColonnaVincente(int i) const;
    void setColonnaVincente(int i, int32_t valore);

    QString ConcorsoNumero() const { return m_concorsoNumero; }
    void setConcorsoNumero(const QString &testo) { m_concorsoNumero = testo; }
    QString ConcorsoData() const { return m_concorsoData; }
    void setConcorsoData(const QString &testo) { m_concorsoData = testo; }
    QString ConcorsoOra() const { return m_concorsoOra; }
    void setConcorsoOra(const QString &testo) { m_concorsoOra = testo; }

    // Picchetti and numbers 1..20; anything else is ignored (the getter answers "" or 0).
    QString PicchettoDescrizione(int picchetto) const;
    void setPicchettoDescrizione(int picchetto, const QString &testo);
    int PicchettoValore(int picchetto, int casella) const;
    void setPicchettoValore(int picchetto, int casella, int32_t valore);

    // Empty contest number, today's date, "08:00", "Picchetto N. k" descriptions, every
    // weight 1, no last draw.
    void Azzera();

    bool operator==(const clsDati &) const = default;

private:
    QString m_concorsoNumero;
    QString m_concorsoData;
    QString m_concorsoOra;
    std::array<int16_t, VociColonnaVincente + 1> m_colonnaVincente{};
    std::array<QString, NumeroPicchetti + 1> m_picchettoDescrizione;
    std::array<std::array<int16_t, 21>, NumeroPicchetti + 1> m_picchettoValore{};
};

// The program's one weekly-data object.
extern clsDati gDati;

// The weekly-data file "Corvalindo.dat": one value a line, 434 lines, Windows-1252, CR LF.
QString percorsoDatiSettimanali();

// Fills dati from the file. A missing, short or damaged file leaves dati reset (Azzera) and
// answers false; nothing else is reported, the defaults are the program's answer to it.
bool leggiDatiSettimanali(const QString &percorso, clsDati &dati);
// Writes dati over the file; on failure the old file is kept.
EsitoSalvataggio scriviDatiSettimanali(const QString &percorso, const clsDati &dati);

// The start-up's reading of gDati from the weekly-data file.
void CaricaDatiSettimanali();
// Writes gDati to the weekly-data file; a failure keeps the old file and is shown to the user.
void SalvaDatiSettimanali();
