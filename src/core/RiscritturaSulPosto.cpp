#include "core/RiscritturaSulPosto.h"

#ifdef Q_OS_UNIX
#include "core/ChiamateSalvataggio.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Esito = CartellaSalvataggio::Esito;

constexpr qint64 Blocco = 1 << 20;

Esito fallito(PassoSalvataggio passo)
{
    return CartellaSalvataggio::Fallimento{passo, errno};
}

// All of the file, from its start, into `dati`.
Esito leggiTutto(int descrittore, QByteArray &dati)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    dati.clear();
    for (;;) {
        const qsizetype letti = dati.size();
        dati.resize(letti + Blocco);
        const ssize_t n = senzaInterruzioni(
            [&] { return chiamate.leggiDa(descrittore, dati.data() + letti, size_t(Blocco), off_t(letti)); });
        if (n < 0)
            return fallito(PassoSalvataggio::ProprietarioAltrui);
        dati.resize(letti + n);
        if (n == 0)
            return {};
    }
}

// `byte` bytes from `dati` at `posizione` of the file.
Esito scriviTutto(int descrittore, const char *dati, qint64 byte, qint64 posizione)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    while (byte > 0) {
        const ssize_t n = senzaInterruzioni([&] {
            return chiamate.scriviA(descrittore, dati, size_t(std::min(byte, Blocco)), off_t(posizione));
        });
        if (n < 0)
            return fallito(PassoSalvataggio::Scrittura);
        // A disk that takes nothing and says nothing has no room left.
        if (n == 0)
            return CartellaSalvataggio::Fallimento{PassoSalvataggio::Scrittura, ENOSPC};
        dati += n;
        byte -= n;
        posizione += n;
    }
    return {};
}

// Ends the file at `byte` bytes, and puts it on disk.
Esito concludi(int descrittore, qint64 byte)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    if (senzaInterruzioni([&] { return chiamate.tronca(descrittore, off_t(byte)); }) != 0)
        return fallito(PassoSalvataggio::Scrittura);
    if (senzaInterruzioni([&] { return chiamate.sincronizza(descrittore); }) != 0)
        return fallito(PassoSalvataggio::SuDisco);
    return {};
}

// The whole of `dati` as the file's content, on disk.
Esito scriviContenuto(int descrittore, const QByteArray &dati)
{
    if (const Esito scritto = scriviTutto(descrittore, dati.constData(), dati.size(), 0))
        return scritto;
    return concludi(descrittore, dati.size());
}

// The copy's content, block by block, over the file's.
Esito copiaContenuto(int copia, int descrittore, qint64 byte)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    QByteArray blocco(qsizetype(std::min(byte, Blocco)), '\0');
    for (qint64 posizione = 0; posizione < byte;) {
        const ssize_t n = senzaInterruzioni([&] {
            return chiamate.leggiDa(copia, blocco.data(), size_t(std::min(byte - posizione, Blocco)),
                                    off_t(posizione));
        });
        if (n <= 0)
            return CartellaSalvataggio::Fallimento{PassoSalvataggio::Scrittura, n < 0 ? errno : EIO};
        if (const Esito scritto = scriviTutto(descrittore, blocco.constData(), n, posizione))
            return scritto;
        posizione += n;
    }
    return concludi(descrittore, byte);
}

} // namespace

CartellaSalvataggio::Esito riscriviSulPosto(int cartella, const QByteArray &nome, int copia)
{
    ChiamateSalvataggio &chiamate = ChiamateSalvataggio::attuali();
    struct stat nuovo
    {
    };
    if (::fstat(copia, &nuovo) != 0)
        return fallito(PassoSalvataggio::Scrittura);
    const int descrittore = senzaInterruzioni([&] {
        return chiamate.apriIn(cartella, nome.constData(),
                               O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    });
    if (descrittore < 0)
        return fallito(PassoSalvataggio::ProprietarioAltrui);
    QByteArray vecchio;
    Esito esito = leggiTutto(descrittore, vecchio);
    // A disk too full for the longer content is found before the file is touched; a file system
    // that reserves no room still leaves the old content's, to put it back.
    if (!esito && nuovo.st_size > vecchio.size() &&
        senzaInterruzioni([&] { return chiamate.riserva(descrittore, nuovo.st_size); }) != 0 &&
        errno != EOPNOTSUPP)
        esito = fallito(PassoSalvataggio::Scrittura);
    else if (!esito) {
        esito = copiaContenuto(copia, descrittore, nuovo.st_size);
        if (esito)
            esito->vecchioDanneggiato = scriviContenuto(descrittore, vecchio).has_value();
    }
    chiamate.chiudi(descrittore);
    return esito;
}
#endif
