#pragma once

#include <cstdint>

// The program's one pseudo-random generator: a 24-bit linear congruential sequence whose
// state can be restarted from a value, so that the same value always gives the same sequence.
class Casuale
{
public:
    // The generator every flow of the program shares.
    static Casuale &globale();

    // Restarts from the time of day: a different sequence at every call.
    void riavviaDaOrologio();
    // Restarts from a value: the values that follow depend only on it.
    void riavvia(double valore);
    // The next value r, 0 <= r < 1.
    float prossimo();
    // A random choice among n things, 1 to n.
    int scelta(int n);

    uint32_t stato() const { return m_stato; }

private:
    uint32_t m_stato = 0x50000;
};
