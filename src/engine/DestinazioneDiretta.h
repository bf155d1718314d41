#pragma once

#include "engine/DestinazioneColonne.h"
#include "model/ScrittoreFileColonne.h"

// The direct route: each accepted column is written as the next record of the file (a
// development), or only counted (a trial or a count forecast).
class DestinazioneDiretta final : public DestinazioneColonne
{
public:
    explicit DestinazioneDiretta(ScrittoreFileColonne *file) : m_file(file) {}

    bool accetta(Colonna c) override
    {
        if (m_file)
            m_file->aggiungi(c);
        return true;
    }

private:
    ScrittoreFileColonne *m_file;
};
