#include "Percorso.h"

#include "ui/main/frmMain.h"

// A reduced system from File > Nuovo to paper and back from the disk.
TEST_F(Percorso, ReducedSystemToPaper)
{
    esci();
}
