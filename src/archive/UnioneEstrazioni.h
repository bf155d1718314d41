#pragma once

#include "archive/RecordEstrazione.h"

#include <cstdint>
#include <vector>

// The draws of an archive that another run saved while the manager had it open: what the manager
// read (lette), what the user left in it (nostre) and what the file holds now (suDisco). A draw is
// known by its number. Where only one side changed the draws of a number (added, changed or deleted
// them), that side's are kept; where both changed them alike, those; where both changed them in
// different ways, the number is contested and the side chosen keeps it.
class UnioneEstrazioni
{
public:
    UnioneEstrazioni(const std::vector<RecordEstrazione> &lette, const std::vector<RecordEstrazione> &nostre,
                     const std::vector<RecordEstrazione> &suDisco);

    // The numbers both sides changed in different ways, in ascending order.
    const std::vector<int32_t> &contese() const { return m_contese; }
    // Of those, the numbers the file no longer holds (the other side deleted them), and those the user
    // deleted here, in ascending order.
    const std::vector<int32_t> &conteseEliminateAltrove() const { return m_eliminateAltrove; }
    const std::vector<int32_t> &conteseEliminateQui() const { return m_eliminateQui; }
    // The draws to save, the contested numbers as the user left them (conLeNostre) or as the file
    // holds them. Each side's draws keep their order, and the other side's come in by date, hour and
    // number.
    std::vector<RecordEstrazione> risultato(bool conLeNostre) const;

private:
    // Whether a number keeps the draws the file holds.
    bool daltroLato(int32_t numero, bool conLeNostre) const;

    std::vector<RecordEstrazione> m_nostre;
    std::vector<RecordEstrazione> m_suDisco;
    // The numbers only the other side changed.
    std::vector<int32_t> m_altrui;
    std::vector<int32_t> m_contese;
    std::vector<int32_t> m_eliminateAltrove;
    std::vector<int32_t> m_eliminateQui;
};
