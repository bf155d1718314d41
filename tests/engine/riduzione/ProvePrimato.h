/*
 * Takes the place of the column file and the window in a reduction, and records what they are
 * given for a test to inspect. The observer can also ask for a stop: it sets annulla in the
 * AvanzamentoProva it was built on, whose annullato then answers true.
 */
#pragma once

#include "engine/riduzione/ContestoPrimato.h"

#include "AvanzamentoProva.h"

#include <QLocale>
#include <QStringList>

#include <vector>

// A column file that records every system written to it, and can refuse.
class DestinazioneProva final : public DestinazioneRidotto
{
public:
    bool scriviRidotto(const std::vector<Colonna> &colonne) override
    {
        // A refusal is answered before recording, so scritti holds just the systems that were
        // accepted.
        if (rifiuta)
            return false;
        scritti.push_back(colonne);
        return true;
    }
    std::vector<std::vector<Colonna>> scritti;
    bool rifiuta = false;
};

// Records what the window would show; can ask to stop after a number of attempts or records.
class OsservatoreProva final : public OsservatoreRiduzione
{
public:
    explicit OsservatoreProva(AvanzamentoProva &av) : m_av(av) {}

    void barraRidotte(const QString &didascalia, int valore) override
    {
        ultimaBarra = didascalia;
        ultimoValore = valore;
    }
    void titoloRidotte(const QString &t) override { titoli << t; }
    void didascaliaOttimizzazione(const QString &d) override { ottimizzazione << d; }
    void ricercaPrimatoAvviata() override { avviata = true; }
    void condizionate(int64_t n) override { accettate = n; }
    void nuovoPrimato(const Primato &p) override
    {
        primati.push_back(p);
        if (fermaDopoPrimati > 0 && int(primati.size()) >= fermaDopoPrimati)
            m_av.annulla = true;
    }
    void aggiornaTempo() override
    {
        // One call counts as one attempt, filed under the latest bar caption. With
        // fermaDopoTentativi at 3 the third call asks for the stop; 0 leaves the run alone.
        conteggiTentativi << ultimaBarra;
        if (fermaDopoTentativi > 0 && conteggiTentativi.size() >= fermaDopoTentativi)
            m_av.annulla = true;
    }
    void segnaleAcustico() override { ++segnali; }

    int fermaDopoTentativi = 0;
    int fermaDopoPrimati = 0;
    QStringList titoli, ottimizzazione, conteggiTentativi;
    QString ultimaBarra;
    int ultimoValore = -1;
    bool avviata = false;
    int64_t accettate = 0;
    std::vector<Primato> primati;
    int segnali = 0;

private:
    // Held by reference, so the progress object must outlive the observer.
    AvanzamentoProva &m_av;
};

inline QString numero(int64_t n)
{
    // The cast picks the qint64 overload of toString, since int64_t is a different type on some
    // platforms.
    return QLocale().toString(qint64(n));
}
