/*
 * Reads the recipes text into one RicettaMatrice a line, stopping at the first bad line.
 * leggiRicetteDelPiano finds and loads the text, leggiRicette checks the ID and the duration of
 * each line, and esecuzioneLetta parses each run with the same options as the command line. A
 * result carries either the recipes or an error, never a partial list.
 */
#include "app/matrici/RicetteMatrici.h"

#include "shop/matrices/generatore/PianoMatrici.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QList>

#include <set>

namespace {

// One run, or why it is no run.
QString esecuzioneLetta(const QByteArray &testo, EsecuzioneRicetta &esecuzione)
{
    // Empty parts are skipped so that the space after a ';' does not become a first word.
    QStringList parole = QString::fromUtf8(testo).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parole.size() == 2 && parole[0] == QLatin1String("complemento")) {
        bool ok = false;
        esecuzione.complementoDi = parole[1].toInt(&ok);
        return ok && esecuzione.complementoDi > 0 ? QString()
                                                  : QStringLiteral("\"%1\" non è un ID").arg(parole[1]);
    }
    // value(0) is empty for a run without words, so a trailing ';' or a duration with nothing
    // after it ends here as an error.
    if (parole.value(0) != QLatin1String("genera"))
        return QStringLiteral("un'esecuzione è \"genera\" con le sue opzioni o \"complemento <ID>\"");
    QCommandLineParser parser;
    aggiungiOpzioniGenera(parser);
    // parse() takes the first word as the program's name; without this filler it would swallow
    // "genera" and the check on positional arguments would fail.
    parole.prepend(QStringLiteral("ricetta"));
    if (!parser.parse(parole) || parser.positionalArguments() != QStringList{QStringLiteral("genera")})
        return QStringLiteral("\"%1\" non è un'esecuzione di genera").arg(QString::fromUtf8(testo.trimmed()));
    const std::optional<OpzioniGenera> opzioni = opzioniGeneraLette(parser);
    if (!opzioni)
        return QStringLiteral("un'opzione di \"%1\" non è un numero intero valido")
            .arg(QString::fromUtf8(testo.trimmed()));
    // A time limit would make the rows depend on the machine's speed.
    if (opzioni->secondi > 0)
        return QStringLiteral("una ricetta conta i passi, non i secondi");
    esecuzione.opzioni = *opzioni;
    return {};
}

} // namespace

RicetteLette leggiRicette(const QByteArray &testo)
{
    RicetteLette lette;
    // IDs met so far; insert() reports a second recipe for the same matrix.
    std::set<int32_t> usati;
    for (const RigaPiano &detta : righeDelPiano(testo)) {
        // Drops the recipes already read, so a caller never gets the lines before the bad one as
        // if they were the whole library.
        const auto sbaglia = [&](const QString &perche) {
            lette.ricette.clear();
            lette.errore =
                QStringLiteral("Ricette delle matrici, riga %1: %2.").arg(detta.numero).arg(perche);
            return lette;
        };
        const QByteArray &riga = detta.testo;
        const QList<QByteArray> campi = riga.split(' ');
        RicettaMatrice ricetta;
        bool ok = false;
        ricetta.id = campi[0].toInt(&ok);
        if (!ok || ricetta.id < 1)
            return sbaglia(QStringLiteral("la riga deve iniziare con l'ID della matrice"));
        if (!usati.insert(ricetta.id).second)
            return sbaglia(QStringLiteral("l'ID %1 ha già una ricetta").arg(ricetta.id));
        // Empty when the line holds only an ID, which then falls to the last branch and its error.
        const QByteArray durata = campi.value(1);
        if (durata == "storica") {
            if (campi.size() != 2)
                return sbaglia(QStringLiteral("una matrice storica non ha esecuzioni"));
            ricetta.durata = DurataRicetta::Storica;
        } else if (durata == "breve" || durata == "lunga") {
            ricetta.durata = durata == "breve" ? DurataRicetta::Breve : DurataRicetta::Lunga;
            // The 2 stands for the single spaces after the ID and after the duration: in "1119
            // breve complemento 1009" it skips 4 + 5 + 2 = 11 characters and leaves "complemento
            // 1009".
            const QByteArray resto = riga.mid(campi[0].size() + durata.size() + 2);
            for (const QByteArray &testoEsecuzione : resto.split(';')) {
                EsecuzioneRicetta esecuzione;
                const QString perche = esecuzioneLetta(testoEsecuzione, esecuzione);
                if (!perche.isEmpty())
                    return sbaglia(perche);
                ricetta.esecuzioni.push_back(esecuzione);
            }
        } else {
            return sbaglia(QStringLiteral("dopo l'ID viene \"breve\", \"lunga\" o \"storica\""));
        }
        lette.ricette.push_back(std::move(ricetta));
    }
    return lette;
}

RicetteLette leggiRicetteDelPiano(const QString &percorsoPiano)
{
    // The recipes are looked for in the plan's own folder, whatever the plan's file name.
    const QString percorso = QFileInfo(percorsoPiano).dir().filePath(QStringLiteral("ricette.txt"));
    const std::optional<QByteArray> testo = testoDelPiano(percorso);
    if (!testo) {
        RicetteLette lette;
        lette.errore = QStringLiteral("Impossibile leggere le ricette delle matrici %1.").arg(percorso);
        return lette;
    }
    return leggiRicette(*testo);
}
