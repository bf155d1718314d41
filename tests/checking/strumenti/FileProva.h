#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

// Column files built byte by byte for the column tools' tests.
namespace FileProva {

Colonna colonna(std::initializer_list<int> numeri);
// The bytes of a column file: the records, the forecast, the count and the four trailer bytes.
QByteArray byte(const std::vector<Colonna> &colonne, const CodaFileColonne &coda);
void scrivi(const QString &percorso, const QByteArray &byte);
QByteArray leggi(const QString &percorso);
// Every 10-number column of the numbers 1..numeri, in the order of their bit patterns.
std::vector<Colonna> integrale(int numeri);
// A column of `quanti` numbers drawn at random.
Colonna casuale(std::mt19937 &caso, int quanti);
// Every truncation of a good file, then `quante` random damages of it (bytes changed, bytes
// added), each handed to prova.
void perOgniDanno(const QByteArray &buono, int quante, std::mt19937 &caso,
                  const std::function<void(const QByteArray &)> &prova);
// A trailer with every field set, so that a test sees which ones a tool keeps.
CodaFileColonne codaProva(Colonna pronostico, int32_t singole, uint8_t flag = 0);

} // namespace FileProva
