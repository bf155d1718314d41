#pragma once

#include "print/document/VPDocumento.h"

#include <cstdint>

// The association of a document as the reports print it: zodiac sign with its left and right
// picture variants, mood, lucky image; 0 is none.
struct AssociazioneReport
{
    int32_t zodiaco = 0;
    int32_t zodiacoSinistra = 0;
    int32_t zodiacoDestra = 0;
    int32_t umore = 0;
    int32_t mercante = 0;
};

// The association with a sign, mood or image outside its range (1..12, 1..9, 1..40) read as none,
// for values read from a file.
AssociazioneReport AssociazioneEntroGamme(const AssociazioneReport &associazione);

// The zodiac, mood and lucky-image tables, each only when its value is above 0 and in that
// order: the pictures on both sides and three lines between them, across the printable width.
// Each table ends with the keep-whole check when asked, 50 twips of space and complete lines.
void StampaAssociazioni(VPDocumento &vp, bool tabelleIntere, const AssociazioneReport &associazione);
