#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class AvanzamentoPacchetto;

// Unpacks a downloaded zip package into a folder, whole or not at all. Every entry is checked
// before anything is written: names that would leave the folder (".." parts, absolute paths,
// drive letters, backslash tricks), links and special files refuse the whole package, and so
// do contents larger than 4 GiB or than the free disk space. The entries are extracted, their
// checksums verified, into a temporary folder beside the destination, then moved into place,
// replacing same-named files; folders inside the package are kept below the destination.
// The package is deleted afterwards, applied or refused, while it is still the very file that was
// read: one put at its name meanwhile stays.
class ApplicatorePacchetto
{
public:
    static constexpr int64_t DimensioneMassima = int64_t(4) * 1024 * 1024 * 1024;

    enum class Esito { Assente, Applicato, Rifiutato };

    ApplicatorePacchetto(QString pacchetto, QString destinazione);

    Esito applica(AvanzamentoPacchetto &avanzamento);

    // The entry's path below the destination, "/"-separated; empty when the name is refused.
    static QString percorsoSicuro(const QString &nomeVoce);

private:
    struct Voce
    {
        QString percorso;
        bool cartella = false;
        int64_t dimensione = 0;
    };

    bool esamina(QList<Voce> &voci, int64_t &totale) const;
    bool estrai(const QString &cartella, const QList<Voce> &voci, int64_t totale,
                AvanzamentoPacchetto &avanzamento) const;
    bool sposta(const QString &nuovi, const QString &sostituiti, const QList<Voce> &voci) const;

    QString m_pacchetto;
    QString m_destinazione;
};
