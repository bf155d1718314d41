/*
 * Leaves the whole run, arguments and exit code, to eseguiTestConFinestre().
 */
#include "ProgrammaDiTest.h"

int main(int argc, char **argv)
{
    return eseguiTestConFinestre(argc, argv);
}
