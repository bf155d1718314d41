#pragma once

// "Nessuna matrice disponibile!": what the matrix tools say when the store offers nothing.
void avvisoNessunaMatrice();
