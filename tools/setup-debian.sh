#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Corvalindo needs.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libqt6opengl6-dev libgl-dev qt6-qpa-plugins
  libquazip1-qt6-dev qtkeychain-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core poppler-utils clang-format xvfb xauth locales
  openssl libssl3 libssl-dev
  # A batch test mounts a FUSE folder, which makes no file without a name, through bindfs.
  bindfs fuse3
  # The temporary files' record meets a real FAT disk: an image made with mkfs.vfat, mounted through
  # FUSE (fusefat) where the kernel has no FAT of its own.
  dosfstools fusefat
  # The window tests run under a real window manager on an X display of their own.
  openbox
  # There they move the mouse as a user does, through the X server's test extension.
  libxcb-xtest0-dev
  # They also split the display into two monitors (xrandr), and run under GNOME's platform theme.
  x11-xserver-utils qt6-gtk-platformtheme
  # The printing tests start a printing system of their own; the program asks it what became of a job.
  cups-daemon cups-client libcups2-dev
  # Its queues lay out sheets (pages a sheet, their order, two sides) with the system's own filters.
  cups-filters-core-drivers
  # "? > Manuale d'uso" hands the manual to the desktop's opener, which shows it in the browser.
  xdg-utils
  # A start on a desktop session with no session bus is tested where the bus libraries could start one,
  # and the keyring's checks of the session bus meet a bus of the tests' own.
  dbus-x11 dbus-daemon
  # The tests must pass on a machine with GNOME's keyring installed, which a bus started with the
  # machine's session configuration would start on demand: installed, so that CI proves the tests' own
  # buses start none of the machine's services.
  gnome-keyring
  # The keyring library reaches a desktop's Secret Service through libsecret, which it loads as it runs:
  # the keyring's tests reach the tests' own Secret Service so, as the program reaches GNOME's keyring.
  libsecret-1-0
)
# A machine with no browser gets Debian's own, Firefox ESR, which also runs for root.
command -v x-www-browser >/dev/null 2>&1 || packages+=(firefox-esr)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Installing takes root; a user finds everything in place once root has run the set-up.
needs_root() {
  if ((EUID != 0)); then
    echo "The set-up must $1, which takes root: let root run 'bash tools/setup-debian.sh', then run" \
      "this command again (README.md says how another user runs the program)." >&2
    exit 1
  fi
}
if ((${#missing[@]})); then
  needs_root "install these Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Users run Italian desktops, so the tests also run under it_IT.UTF-8 (tools/test.sh).
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
  needs_root "make the it_IT.UTF-8 locale"
  if grep -qE '^[# ]*it_IT\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    sed -i -E 's/^[# ]*(it_IT\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  else
    echo 'it_IT.UTF-8 UTF-8' >>/etc/locale.gen
  fi
  locale-gen
fi
