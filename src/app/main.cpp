/*
 * Hands the command line to programma and returns its exit code.
 */
#include "app/Programma.h"

int main(int argc, char *argv[])
{
    return programma(argc, argv);
}
