#pragma once

#include <QString>

#include <cstdint>

class DocumentoAssociabile;

// The three associations a system can carry, as their dialogs show them.
enum class TipoAssociazione { Zodiaco, Umore, Mercante };

// What an association dialog edits: the chosen value (0 none) and the picture values (the two
// variants of a zodiac sign; the one picture value of a mood or a lucky image).
struct SceltaAssociazione
{
    TipoAssociazione tipo = TipoAssociazione::Zodiaco;
    int32_t valore = 0;
    int32_t sinistra = 0;
    int32_t destra = 0;

    static SceltaAssociazione da(TipoAssociazione tipo, const DocumentoAssociabile &documento);
    // Writes the value, then the picture values, through the document's setters (which ignore
    // what they already hold).
    void scriviIn(DocumentoAssociabile &documento) const;

    // The texts and pictures of the dialog.
    QString titolo() const;
    QString richiesta() const;
    QString nessuna() const;
    // The values of the list, 1 to their number, each with its name.
    int32_t quanti() const;
    QString nome(int32_t n) const;
    QString intestazione() const;
    // The chosen value's name as the preview shows it: a sign as listed, a mood or image in capitals.
    QString nomeMostrato() const;
    QString riga() const;
    // The numbers of the two pictures among the program's pictures; -1 for a value so far out
    // of range that no number could name it.
    int32_t immagineSinistra() const;
    int32_t immagineDestra() const;
};
