#include "ui/main/logica/RigaDiComandoMain.h"

#include "core/FileRegolare.h"
#include "model/FileSistema.h"

#include <QFile>
#include <QtEndian>

Instradamento instradaRigaDiComando(const QString &percorso,
                                    const std::function<int(const QString &)> &tipoBancoDaFile)
{
    const QString fine = percorso.right(3).toUpper();
    if (fine == QLatin1String("CVS"))
        return {Instradamento::Sistema, percorso, 0};
    if (fine == QLatin1String("CVR"))
        return {Instradamento::Ridotti, percorso, 0};
    if (fine == QLatin1String("CVB")) {
        // A file whose type cannot be read still goes to the bank tool, which reads the file
        // itself and says what is wrong with it.
        const int tipo = tipoBancoDaFile(percorso);
        return {Instradamento::Banco, percorso, tipo > 0 ? tipo : 1};
    }
    if (fine == QLatin1String("CVA"))
        return {Instradamento::RAuto, percorso, 0};
    if (fine == QLatin1String("CVU"))
        return {Instradamento::Cruciverba, percorso, 0};

    struct Pseudo
    {
        const char *fine;
        Instradamento esito;
    };
    static const Pseudo kPseudo[] = {
        {"XX0", {Instradamento::Pronostico, {}, 0}}, {"XX1", {Instradamento::Ridotti, {}, 0}},
        {"XX2", {Instradamento::Banco, {}, 2}},      {"XX3", {Instradamento::Banco, {}, 5}},
        {"XX4", {Instradamento::RAuto, {}, 0}},      {"XX5", {Instradamento::Cruciverba, {}, 0}},
        {"XX6", {Instradamento::Banco, {}, 3}},      {"XX7", {Instradamento::Banco, {}, 4}},
    };
    for (const Pseudo &p : kPseudo) {
        if (fine == QLatin1String(p.fine))
            return p.esito;
    }
    return {};
}

int TipoBancoDaFile(const QString &percorso)
{
    // A bank system's file is a system file of its own tool.
    QFile file;
    if (apriFileRegolare(file, percorso, DimensioneMassimaFileSistema) != EsitoFileRegolare::Aperto)
        return -1;
    const QByteArray testa = file.read(16);
    if (testa.size() < 16)
        return -1;
    return qFromLittleEndian<qint32>(testa.constData() + 12);
}
