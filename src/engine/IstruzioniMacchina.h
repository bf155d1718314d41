#pragma once

// The widest vector instructions the scoring loops may use. The program is built for any
// 64-bit x86 processor with a popcount instruction; wider paths are picked at run time, and
// every path gives the same results.
enum class IstruzioniMacchina {
    Portabili, // plain C++, whatever the compiler makes of it
    Avx2,      // eight columns at a time
    Avx512,    // sixteen columns at a time, with a bit-count instruction (AVX-512F, VPOPCNTDQ)
};

// The widest path this processor runs, within the limit set by limitaIstruzioniMacchina().
IstruzioniMacchina istruzioniMacchina();

// Caps the paths taken from here on, so that each can be exercised on a processor that has
// them all; a path the processor lacks is never taken whatever the cap.
void limitaIstruzioniMacchina(IstruzioniMacchina massimo);
