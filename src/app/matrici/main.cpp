#include "app/matrici/ComandiMatrici.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

// Builds our own matrix library by hand (data/matrici/README.md says how):
//   genera <piano> <cartella> <id>        searches one planned matrix and keeps it when smaller
//   complemento <piano> <cartella> <id> <da>  writes matrix id as the complement of matrix da
//   indice <piano> <cartella> <edizione>  writes the index and the stamp of every planned matrix
//   stato <piano> <cartella>              lists every planned matrix against its target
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
                                 QStringLiteral("genera, complemento, indice, stato o motore"));
    const QCommandLineOption seme(QStringLiteral("seme"), QStringLiteral("Seme della ricerca."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption secondi(QStringLiteral("secondi"),
                                     QStringLiteral("Tempo massimo della ricerca."), QStringLiteral("s"),
                                     QStringLiteral("0"));
    const QCommandLineOption passi(QStringLiteral("passi"),
                                   QStringLiteral("Passi massimi della ricerca locale."), QStringLiteral("n"),
                                   QStringLiteral("0"));
    const QCommandLineOption riavvii(QStringLiteral("riavvii"), QStringLiteral("Esecuzioni golose."),
                                     QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption obiettivo(
        QStringLiteral("obiettivo"), QStringLiteral("Righe a cui fermarsi (predefinito: quelle del piano)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption continua(QStringLiteral("continua"),
                                      QStringLiteral("Riparte dalla matrice già nella cartella."));
    const QCommandLineOption rumore(QStringLiteral("rumore"),
                                    QStringLiteral("Percentuale di passi casuali della ricerca locale."),
                                    QStringLiteral("p"), QStringLiteral("0"));
    parser.addOptions({seme, secondi, passi, riavvii, obiettivo, continua, rumore});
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
    // A mistyped limit must not turn into none (0 is no limit): it shows the help instead.
    const auto opzione = [&](const QCommandLineOption &o) {
        bool buono = false;
        const qlonglong v = parser.value(o).toLongLong(&buono);
        ok = ok && buono && v >= 0;
        return v;
    };
    if (comando == QLatin1String("genera") && a.size() == 4) {
        OpzioniGenera o;
        o.seme = uint64_t(opzione(seme));
        o.secondi = double(opzione(secondi));
        o.passi = opzione(passi);
        o.riavvii = int(std::min<qlonglong>(opzione(riavvii), 1000));
        o.obiettivo = opzione(obiettivo);
        o.continua = parser.isSet(continua);
        o.rumore = int(std::min<qlonglong>(opzione(rumore), 100));
        const int32_t id = intero(3);
        if (ok)
            return ComandoGenera(a[1], a[2], id, o, uscita);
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
    } else if (comando == QLatin1String("motore") && a.size() == 3) {
        const int32_t id = intero(2);
        if (ok)
            return ComandoMotore(a[1], id, uscita);
    }
    uscita << parser.helpText() << Qt::endl;
    return 1;
}
