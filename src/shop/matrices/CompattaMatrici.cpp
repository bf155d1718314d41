#include "shop/matrices/CompattaMatrici.h"

#include "core/Arrotonda.h"
#include "core/EsitoSalvataggio.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/IndiceMatrici.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct FileCompattazione
{
    QString indice, copia, vecchio;
};

QString compatta(const FileCompattazione &f, const std::function<void(int)> &avanzamento)
{
    // A copy left by an earlier run must never stand in for this index.
    QFile::remove(f.copia);
    if (!QFileInfo(f.indice).isFile())
        return QStringLiteral("Il file <%1> non esiste.").arg(f.indice);
    if (!mkzCopiaFile(f.indice, f.copia))
        return QStringLiteral("Impossibile copiare il file <%1> in <%2>.").arg(f.indice, f.copia);
    if (QFileInfo::exists(f.vecchio))
        return QStringLiteral("Impossibile rinominare il file <%1>: il file <%2> esiste già.")
            .arg(f.indice, f.vecchio);
    if (!QFile::rename(f.indice, f.vecchio))
        return QStringLiteral("Impossibile rinominare il file <%1> in <%2>.").arg(f.indice, f.vecchio);

    const auto record = leggiIndiceMatrici(f.vecchio, ConteggioIndice::SoloInteri);
    if (!record)
        return QStringLiteral("Impossibile leggere il file <%1>.").arg(f.vecchio);
    std::vector<RecordMatrice> tenuti;
    const double totale = double(record->size());
    int fatto = 0;
    for (std::size_t r = 0; r < record->size(); ++r) {
        if ((*record)[r].id > 0)
            tenuti.push_back((*record)[r]);
        const int percento = int(ArrotondaPari(double(r + 1) * 100.0 / totale));
        if (percento > fatto && avanzamento) {
            fatto = percento;
            avanzamento(percento);
        }
    }
    if (QString motivo; !scriviIndiceMatrici(f.indice, tenuti, &motivo))
        return conMotivo(QStringLiteral("Impossibile scrivere il file <%1>.").arg(f.indice), motivo);
    return {};
}

} // namespace

QString AllineaMatrici(const QString &cartellaMatrici, const std::function<void(int)> &avanzamento)
{
    const QString base = mkzPathConBarra(cartellaMatrici) + QStringLiteral("UTNumeri");
    const FileCompattazione f{base + QStringLiteral(".DSC"), base + QStringLiteral(".RIP"),
                              base + QStringLiteral(".BAK")};
    const QString errore = compatta(f, avanzamento);
    if (!errore.isEmpty() && QFileInfo::exists(f.copia)) {
        QFile::remove(f.indice);
        QFile::rename(f.copia, f.indice);
    }
    QFile::remove(f.copia);
    QFile::remove(f.vecchio);
    return errore;
}
