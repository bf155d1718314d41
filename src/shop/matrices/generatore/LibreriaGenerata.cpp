/*
 * Stores generated matrices as files in a folder and builds the index over them. In memory a row
 * is a bit mask, on disk a list of positions: bit p stands for position p + 1, with one function
 * for each direction. The index is made from a plan whose files are read back to check and count
 * their rows.
 */
#include "shop/matrices/generatore/LibreriaGenerata.h"

#include "core/SalvaFile.h"
#include "shop/matrices/TimbroMatrici.h"

#include <QDir>

#include <algorithm>

std::vector<RigaMatrice> righeDaInsiemi(const std::vector<Insieme> &insiemi)
{
    std::vector<RigaMatrice> righe;
    righe.reserve(insiemi.size());
    for (Insieme s : insiemi) {
        RigaMatrice riga;
        // Clearing the lowest bit each time lists the positions in increasing order: mask 19 (bits
        // 0, 1 and 4) gives 1, 2, 5.
        for (Insieme r = s; r != 0; r &= r - 1)
            riga.push_back(uint8_t(std::countr_zero(r) + 1));
        righe.push_back(std::move(riga));
    }
    std::sort(righe.begin(), righe.end(), [](const RigaMatrice &a, const RigaMatrice &b) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i])
                return a[i] < b[i];
        return a.size() < b.size();
    });
    return righe;
}

std::vector<Insieme> insiemiDaRighe(const std::vector<RigaMatrice> &righe)
{
    std::vector<Insieme> insiemi;
    insiemi.reserve(righe.size());
    for (const RigaMatrice &riga : righe) {
        Insieme s = 0;
        // Positions must start from 1, as 0 would shift by -1; 1, 2, 5 gives 1 + 2 + 16 = 19.
        for (uint8_t pos : riga)
            s |= Insieme(1) << (pos - 1);
        insiemi.push_back(s);
    }
    return insiemi;
}

QString percorsoMatriceGenerata(const QString &cartella, int32_t id)
{
    return QDir(cartella).filePath(nomeFileMatrice(MatriceDistribuita, id));
}

// All fields taken from the plan except the id are narrowed to a byte, so their values must lie
// within 0 to 255.
RecordMatrice recordGenerato(const VoceMatrice &voce, int32_t colonne)
{
    RecordMatrice r;
    r.id = voce.id;
    r.tipoGiocata = uint8_t(voce.perRiga);
    r.estratti = uint8_t(voce.estratti);
    r.garanzia = uint8_t(voce.punti);
    r.garanziaNumero = uint8_t(voce.vincite);
    r.numeri = uint8_t(voce.numeri);
    r.numeriCondizionati = 0;
    r.colonne = colonne;
    return r;
}

bool scriviMatriceGenerata(const QString &cartella, int32_t id, const std::vector<Insieme> &righe)
{
    return scriviRigheMatrice(percorsoMatriceGenerata(cartella, id), righeDaInsiemi(righe));
}

std::optional<std::vector<Insieme>> leggiMatriceGenerata(const QString &cartella, const VoceMatrice &voce)
{
    const RigheMatriceLette letta =
        leggiTutteLeRigheMatrice(percorsoMatriceGenerata(cartella, voce.id), voce.perRiga, voce.numeri);
    // A file that reads well but holds no rows counts as a failure too.
    if (letta.errore != ErroreRigheMatrice::Nessuno || letta.righe.empty())
        return std::nullopt;
    return insiemiDaRighe(letta.righe);
}

QString scriviIndiceGenerato(const QString &cartella, const std::vector<VoceMatrice> &piano, int32_t edizione)
{
    // Nothing is written until every matrix of the plan has been read, so one bad file leaves the
    // index on disk as it was.
    std::vector<RecordMatrice> indice;
    for (const VoceMatrice &voce : piano) {
        const std::optional<std::vector<Insieme>> righe = leggiMatriceGenerata(cartella, voce);
        if (!righe)
            return QStringLiteral("La matrice %1 manca o è danneggiata.")
                .arg(nomeFileMatrice(MatriceDistribuita, voce.id));
        indice.push_back(recordGenerato(voce, int32_t(righe->size())));
    }
    if (!scriviIndiceMatrici(QDir(cartella).filePath(nomeIndiceMatriciDistribuite), indice))
        return QStringLiteral("Impossibile scrivere %1.").arg(nomeIndiceMatriciDistribuite);
    // Comes after the index, so a failed index write leaves the old stamp in place.
    if (!salvaFileIntero(QDir(cartella).filePath(nomeTimbroMatrici), timbroMatrici(edizione)))
        return QStringLiteral("Impossibile scrivere %1.").arg(nomeTimbroMatrici);
    // An empty string means success; any other result is the message to show.
    return {};
}
