#pragma once

#include <QByteArray>
#include <QString>

// One scripted answer of the fake service.
struct RispostaFinta
{
    enum class Tipo {
        Valore,   // the method's result element holding `testo`
        Guasto,   // a SOAP fault, status 500
        Silenzio, // the request is read and never answered
        Grezza,   // `corpo` as the whole body, with `stato`
        File      // the method's result holding `corpo`, or `generati` pattern bytes, in base64
    };
    Tipo tipo = Tipo::Valore;
    QString testo;
    QByteArray corpo;
    int stato = 200;
    qint64 generati = -1;
    // When not negative, only this many bytes of the body are sent before the connection
    // closes, though the header announced them all.
    qint64 taglio = -1;
    int ritardoMs = 0;
    // The body goes out in this many pieces, each intervalloPezziMs after the one before (the first
    // after the header).
    int pezzi = 1;
    int intervalloPezziMs = 0;
    // Header lines added to the answer, each ending in CR LF.
    QByteArray intestazioni;

    static RispostaFinta di(Tipo t)
    {
        RispostaFinta r;
        r.tipo = t;
        return r;
    }
    static RispostaFinta valore(const QString &t)
    {
        RispostaFinta r;
        r.testo = t;
        return r;
    }
    static RispostaFinta guasto() { return di(Tipo::Guasto); }
    static RispostaFinta silenzio() { return di(Tipo::Silenzio); }
    static RispostaFinta grezza(const QByteArray &c, int s = 200)
    {
        RispostaFinta r = di(Tipo::Grezza);
        r.corpo = c;
        r.stato = s;
        return r;
    }
    static RispostaFinta file(const QByteArray &c)
    {
        RispostaFinta r = di(Tipo::File);
        r.corpo = c;
        return r;
    }
    static RispostaFinta fileGenerato(qint64 byte)
    {
        RispostaFinta r = di(Tipo::File);
        r.generati = byte;
        return r;
    }
    RispostaFinta troncata(qint64 byte) const
    {
        RispostaFinta r = *this;
        r.taglio = byte;
        return r;
    }
    RispostaFinta conIntestazione(const QByteArray &riga) const
    {
        RispostaFinta r = *this;
        r.intestazioni += riga + "\r\n";
        return r;
    }
    RispostaFinta aPezzi(int quanti, int intervalloMs) const
    {
        RispostaFinta r = *this;
        r.pezzi = quanti;
        r.intervalloPezziMs = intervalloMs;
        return r;
    }
    RispostaFinta ritardata(int ms) const
    {
        RispostaFinta r = *this;
        r.ritardoMs = ms;
        return r;
    }
};
