#pragma once

#include "model/LettoreRecord.h"
#include "model/ScrittoreRecord.h"

#include <QByteArray>

#include <cstdint>

// The system files of the shop tools (.Cva, .Cvb, .Cvu) are sequences of 4-byte little-endian
// records that a tool writes and reads in one order, described once per format by a template
// walking a plain image of the file. The writer below turns each value into its record; the
// reader fills the image back, applying the format's checks as it goes.

// Five digits: the most a quantity or share box of the shop tools takes, and so the most their
// files hold.
inline constexpr int32_t QuantitaMassimaNegozio = 99'999;

enum class EsitoFileNegozio {
    Letto,
    GiocoIncompatibile,
    VersioneSuperiore,
    VersioneIncompatibile,
    SistemaIncompatibile,
    Illeggibile, // cannot be read, ends early, has a length of its own or holds a value out of range
};

// Writes every value as its record; ranges and checks mean nothing here.
class ScritturaCampi
{
public:
    void lungo(int32_t v) { m_record.lungo(v); }
    void lungo(int32_t v, int32_t, int32_t) { m_record.lungo(v); }
    // Sign-extended.
    void corto(int16_t v) { m_record.intero(v); }
    void corto(int16_t v, int16_t, int16_t) { m_record.intero(v); }
    // Zero-extended.
    void byte(uint8_t v) { m_record.lungo(v); }
    // The float's own four bytes.
    void singolo(float v) { m_record.singolo(v); }
    bool richiede(bool, EsitoFileNegozio) { return true; }
    bool finito() const { return false; }

    const QByteArray &dati() const { return m_record.dati(); }

private:
    ScrittoreRecord m_record;
};

// Reads the values in order. A value out of its range (or its type's) refuses the file at once.
// A record the file does not hold reads as 0 and is checked no further, so that the format's
// own tests still run on a shortened file; the early end then refuses it once they have passed.
class LetturaCampi
{
public:
    explicit LetturaCampi(const QByteArray &dati) : m_dati(dati), m_record(dati) {}

    void lungo(int32_t &v);
    void lungo(int32_t &v, int32_t minimo, int32_t massimo);
    void corto(int16_t &v) { corto(v, INT16_MIN, INT16_MAX); }
    void corto(int16_t &v, int16_t minimo, int16_t massimo);
    void byte(uint8_t &v);
    // Only a finite value is taken.
    void singolo(float &v);
    // A test of the format at this point of the walk: false, and the walk stops, when it
    // fails or a value was refused before it.
    bool richiede(bool condizione, EsitoFileNegozio esito);
    // The file ended before the record just read: tests on what it lacks are left to the early end.
    bool finito() const { return m_corto; }
    // Refuses the file for a reason found after the walk (values that do not hold together).
    void rifiuta() { m_rifiutato = true; }

    // What the walk found: the first failed test, else a refused value, an early end or
    // records left over, else Letto.
    EsitoFileNegozio esito() const;

private:
    // The next record; false when the file holds no more.
    bool prossimo(int32_t &v);
    void controlla(int64_t v, int64_t minimo, int64_t massimo);

    const QByteArray &m_dati;
    LettoreRecord m_record;
    EsitoFileNegozio m_esito = EsitoFileNegozio::Letto;
    bool m_corto = false;
    bool m_rifiutato = false;
};

// The three records that open every system file of the program: the game (20), the format
// version (written 2; a later one is refused) and the revision (written 1; below 1 is refused).
struct IntestazioneNegozio
{
    int32_t gioco = 20;
    int32_t versione = 2;
    int32_t revisione = 1;
};

// Walks the three records; false, and the walk stops, when the reader refuses them.
template <class V, class F>
bool percorriIntestazione(V &v, F &f)
{
    v.lungo(f.gioco);
    if (!v.richiede(f.gioco == IntestazioneNegozio{}.gioco, EsitoFileNegozio::GiocoIncompatibile))
        return false;
    v.lungo(f.versione);
    if (!v.richiede(f.versione <= IntestazioneNegozio{}.versione, EsitoFileNegozio::VersioneSuperiore))
        return false;
    v.lungo(f.revisione);
    return v.richiede(f.revisione >= IntestazioneNegozio{}.revisione,
                      EsitoFileNegozio::VersioneIncompatibile);
}
