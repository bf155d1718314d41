#include "core/CartellaScrivibile.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// A folder lies on a disk that is not mounted where the deepest mount point over it, of those the table of
// file systems declares and those mounted now, is declared and not mounted: the mount point itself (an
// empty folder while its disk is away), a folder under it, never one beside it or above it.
TEST(CartellaScrivibile, AFolderOnADiskTheSystemsTableDeclaresAndThatIsNotMountedIsOnADiskNotMounted)
{
    const QByteArray fstab = "# /etc/fstab: static file system information.\n"
                             "UUID=aaaa  /               ext4    errors=remount-ro 0 1\n"
                             "UUID=bbbb  none            swap    sw              0 0\n"
                             "/dev/sdb9  /mnt/scambio    swap    defaults        0 0\n"
                             "   # UUID=gggg /mnt/commentata ext4 noauto 0 0\n"
                             "#UUID=hhhh /mnt/commentata2 ext4 noauto 0 0\n"
                             "\n"
                             "UUID=cccc  /mnt/archivio/  ext4    noauto,user     0 2\n"
                             "LABEL=Disco\\040esterno\t/media/Disco\\040Esterno\tvfat\tnoauto,user\t0\t0\n"
                             "UUID=ffff /media/back\\134slash ext4 noauto 0 0\n"
                             "UUID=ffff /media/doppia\\\\barra ext4 noauto 0 0\n"
                             "/srv/dati  /mnt/legato     none    bind            0 0\n"
                             "UUID=dddd  /mnt/archivio/annidato  ext4  nofail   0 2\n"
                             "UUID=eeee  /mnt/montato  ext4  defaults 0 2\n"
                             "UUID=iiii  /mnt/montato/interno//  ext4  defaults 0 2\n"
                             "server:/export /mnt/rete nfs _netdev 0 0";
    const QByteArray mountinfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
        "30 22 0:25 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
        "41 22 8:17 / /mnt/montato rw,relatime shared:5 - ext4 /dev/sdb1 rw\n"
        "42 22 8:1 /srv/dati /mnt/legato rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "43 22 8:33 / /mnt/archivio/annidato rw,relatime shared:7 - ext4 /dev/sdc1 rw\n"
        "44 22 0:41 / /media/Disco\\040Esterno/dentro rw,relatime shared:8 - tmpfs tmpfs rw\n"
        "45 22 0:42 / /run/user/1000 rw,relatime shared:9 - tmpfs tmpfs rw\n";

    const struct
    {
        const char *cartella;
        bool nonMontato;
    } casi[] = {
        {"/mnt/archivio", true},                         // the mount point itself,
        {"/mnt/archivio/", true},                        // with a separator at its end,
        {"/mnt/archivio//Corvalindo/./Archivio/", true}, // and a folder under it
        {"/mnt/archivio/Corvalindo/../Matrici", true},
        {"/mnt/archiviobis", false}, // beside it
        {"/mnt", false},             // above it
        {"/home/utente/Corvalindo", false},
        {"/mnt/archivio/annidato", false}, // a disk mounted under it is there
        {"/mnt/archivio/annidato/Archivio", false},
        {"/media/Disco Esterno", true}, // the escapes of the table of file systems,
        {"/media/Disco Esterno/Corvalindo", true},
        {"/media/Disco\\040Esterno", false},
        {"/media/Disco Esterno/dentro/Archivio", false}, // and of what is mounted
        {"/media/back\\slash", true},
        {"/media/doppia\\barra", true},
        {"/mnt/legato/Archivio", false}, // a bind mount, mounted
        {"/mnt/montato/Archivio", false},
        {"/mnt/montato/interno", true}, // a mount point under one mounted
        {"/mnt/montato/interno/Archivio", true},
        {"/mnt/rete/Corvalindo", true},
        {"/mnt/commentata", false}, // comments declare nothing
        {"/mnt/commentata2", false},
        {"/mnt/scambio/Archivio", false}, // nor does a swap area
        {"", false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(suDiscoNonMontato(QString::fromUtf8(c.cartella), fstab, mountinfo), c.nonMontato)
            << c.cartella;

    // A table of what is mounted that lists nothing, not even the root, tells nothing; nor does a table of
    // file systems that declares nothing.
    EXPECT_FALSE(suDiscoNonMontato(QStringLiteral("/mnt/archivio"), fstab, QByteArray()));
    EXPECT_FALSE(suDiscoNonMontato(QStringLiteral("/mnt/archivio"), "# UNCONFIGURED FSTAB FOR BASE SYSTEM\n",
                                   mountinfo));
}
