#pragma once

// Keeps the memory the program frees for its own later use instead of handing it back to the
// system after every large block. The print engines compress each page with a new stream whose
// buffers would otherwise be returned and faulted in again at every page, which makes a print
// of a thousand slips twenty times slower. Does nothing where the C library has no such setting.
void impostaMemoriaProcesso();
