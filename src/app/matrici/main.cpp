#include "app/matrici/ComandiMatrici.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

// Builds our own matrix library by hand (data/matrici/README.md says how):
//   genera <piano> <cartella> <id>        searches one planned matrix and keeps it when smaller
//   complemento <piano> <cartella> <id> <da>  writes matrix id as the complement of matrix da
//   indice <piano> <cartella> <edizione>  writes the index and the stamp of every planned matrix
//   stato <piano> <cartella>              lists every planned matrix against its target
//   ricostruisci <piano> <cartella> <id>  rebuilds a matrix from its recipe (ricette.txt beside the
//                                         plan): writes it when missing, else compares the bytes
//   motore <piano> <id>                   the program's own reduction of the matrix's forecast
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvalindo-matrici"));
    QTextStream uscita(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Genera e verifica la libreria di matrici distribuita."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("comando"),
                                 QStringLiteral("genera, complemento, indice, stato, ricostruisci o motore"));
    aggiungiOpzioniGenera(parser);
    parser.process(app);

    const QStringList a = parser.positionalArguments();
    const QString comando = a.value(0);
    bool ok = true;
    const auto intero = [&](int i) {
        bool buono = false;
        const int32_t v = a.value(i).toInt(&buono);
        ok = ok && buono;
        return v;
    };
    if (comando == QLatin1String("genera") && a.size() == 4) {
        const std::optional<OpzioniGenera> o = opzioniGeneraLette(parser);
        const int32_t id = intero(3);
        if (ok && o)
            return ComandoGenera(a[1], a[2], id, *o, uscita);
    } else if (comando == QLatin1String("complemento") && a.size() == 5) {
        const int32_t id = intero(3), da = intero(4);
        if (ok)
            return ComandoComplemento(a[1], a[2], id, da, uscita);
    } else if (comando == QLatin1String("indice") && a.size() == 4) {
        const int32_t edizione = intero(3);
        if (ok)
            return ComandoIndice(a[1], a[2], edizione, uscita);
    } else if (comando == QLatin1String("stato") && a.size() == 3) {
        return ComandoStato(a[1], a[2], uscita);
    } else if (comando == QLatin1String("ricostruisci") && a.size() == 4) {
        const int32_t id = intero(3);
        if (ok)
            return ComandoRicostruisci(a[1], a[2], id, uscita);
    } else if (comando == QLatin1String("motore") && a.size() == 3) {
        const int32_t id = intero(2);
        if (ok)
            return ComandoMotore(a[1], id, uscita);
    }
    uscita << parser.helpText() << Qt::endl;
    return 1;
}
