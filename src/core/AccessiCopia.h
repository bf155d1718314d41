#pragma once

#include <QByteArray>

// Who may use the copy that replaces a file: that file's mode (the permission bits and the
// set-user, set-group and sticky bits) and its access list as the system keeps it (the
// system.posix_acl_access attribute; empty when it has none). Narrowed where the copy cannot
// keep the old group, so that nobody gains access the old file did not give. (A copy that
// cannot keep the old owner is never put in the old file's place.)
struct AccessiCopia
{
    unsigned modo = 0;
    QByteArray elenco;

    // The copy has another group: the old group's members become others and the new group's
    // members leave the others, so both classes keep only what both had; nor does the copy set
    // the new group. False when the list is not of the form the system writes.
    bool senzaGruppo();
};
