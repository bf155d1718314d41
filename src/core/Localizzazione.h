#pragma once

// Makes Italian the default locale of every number and date the program formats.
void impostaLocaleItaliano();
