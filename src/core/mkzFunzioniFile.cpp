#include "core/mkzFunzioniFile.h"

#include "core/CartellaDati.h"
#include "core/ErroreNumerato.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QDateTime>
#include <QFile>

namespace {

const QString sorgente = QStringLiteral("mkzFunzioniFile");

// The last two letters of the temporary names, shared by every caller for the whole run.
char primaLettera = 0;
char secondaLettera = 0;

void avanzaSuffisso()
{
    if (primaLettera == 0) {
        primaLettera = 'A';
        secondaLettera = 'A' - 1;
    }
    if (++secondaLettera > 'Z') {
        secondaLettera = 'A';
        if (++primaLettera > 'Z')
            primaLettera = 'A';
    }
}

qsizetype ultimoSeparatore(const QString &percorso)
{
    return std::max(percorso.lastIndexOf(u'\\'), percorso.lastIndexOf(u'/'));
}

ErroreNumerato percorsoNonValido(int numero, const QString &procedura, const QString &percorso)
{
    return ErroreNumerato(numero, sorgente,
                          QStringLiteral("Errore in ") + procedura +
                              QStringLiteral(".\r\n\r\nIl percorso <") + percorso +
                              QStringLiteral("> non è un percorso valido."));
}

} // namespace

QString mkzFileTemporaneoNome()
{
    assicuraCartellaDati();
    return mkzFileTemporaneoNomeIn(cartellaDati());
}

QString mkzFileTemporaneoNomeIn(const QString &cartella)
{
    const QString base = mkzPathConBarra(cartella);
    const QDate origine(1899, 12, 30);
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        avanzaSuffisso();
        mkzPausa(10);
        const QDateTime adesso = QDateTime::currentDateTime();
        const QString nome = base + u'~' + QString::number(origine.daysTo(adesso.date())) +
                             QString::number(adesso.time().msecsSinceStartOfDay()) + QChar(primaLettera) +
                             QChar(secondaLettera) + QStringLiteral("~.tmp");
        // Created at once and exclusively, so that no other program can take the name.
        QFile file(nome);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return nome;
    }
    throw ErroreNumerato(30019, sorgente,
                         QStringLiteral("Errore in mkzFileTemporaneoNome.\r\n\r\n"
                                        "Impossibile creare il file temporaneo."));
}

QString mkzFileNomeDaPercorso(const QString &percorso)
{
    const qsizetype punto = percorso.lastIndexOf(u'.');
    const qsizetype barra = ultimoSeparatore(percorso);
    if (punto < 0 || punto < barra)
        throw percorsoNonValido(30020, QStringLiteral("mkzFileNomeDaPercorso"), percorso);
    return percorso.mid(barra + 1, punto - barra - 1);
}

QString mkzFileNomeVisibile(const QString &percorso)
{
    const qsizetype punto = percorso.lastIndexOf(u'.');
    const qsizetype barra = ultimoSeparatore(percorso);
    const qsizetype fine = punto > barra ? punto : percorso.size();
    return percorso.mid(barra + 1, fine - barra - 1);
}

QString mkzFilePathDaPercorso(const QString &percorso)
{
    const qsizetype barra = ultimoSeparatore(percorso);
    if (barra < 0)
        throw percorsoNonValido(30021, QStringLiteral("mkzFilePathDaPercorso"), percorso);
    return percorso.left(barra);
}

QString mkzFilePathSuperiore(const QString &percorso)
{
    QString senzaUltima = percorso;
    if (senzaUltima.endsWith(u'\\') || senzaUltima.endsWith(u'/'))
        senzaUltima.chop(1);
    const qsizetype barra = ultimoSeparatore(senzaUltima);
    return barra < 0 ? percorso : senzaUltima.left(barra + 1);
}
