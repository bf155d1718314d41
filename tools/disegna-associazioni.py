#!/usr/bin/env python3
"""Draws the association pictures of the reports and dialogs into resources/print/<id>.svg.

Zodiac signs are 10000 + 100 x style + sign (styles 0 to 8 for signs 1 to 12; style 8 also has
the wheel, 10800), moods 11001 to 11009 and lucky images 12001 to 12040. Every
picture is 96 x 96 units; texts use DejaVu Sans, which the set-up installs.

Run from the repository's root: python3 tools/disegna-associazioni.py
"""

import math
import os

CARTELLA = os.path.join(os.path.dirname(__file__), "..", "resources", "print")
FONT = "DejaVu Sans"

SEGNI = [  # alphabetical, as the program numbers them
    ("Acquario", "\u2652"), ("Ariete", "\u2648"), ("Bilancia", "\u264E"), ("Cancro", "\u264B"),
    ("Capricorno", "\u2651"), ("Gemelli", "\u264A"), ("Leone", "\u264C"), ("Pesci", "\u2653"),
    ("Sagittario", "\u2650"), ("Scorpione", "\u264F"), ("Toro", "\u2649"), ("Vergine", "\u264D"),
]

# Styles of the zodiac pictures: frame shape, background, border, symbol and text colours.
STILI = [
    dict(forma="cerchio", fondo=("#16325c", "#0b1a33"), bordo="#d4af37", segno="#f4d35e", testo="#f4d35e"),
    dict(forma="cerchio", fondo=("#fde2e4", "#fad2e1"), bordo="#c9a0dc", segno="#7b4397", testo="#7b4397"),
    dict(forma="quadrato", fondo=("#f3e5c0", "#d9c08c"), bordo="#7a5230", segno="#5c3a1e", testo="#5c3a1e"),
    dict(forma="stelle", fondo=("#1b1440", "#000814"), bordo="#8ecae6", segno="#ffffff", testo="#8ecae6"),
    dict(forma="rombo", fondo=("#d8f3dc", "#95d5b2"), bordo="#2d6a4f", segno="#1b4332", testo="#1b4332"),
    dict(forma="sole", fondo=("#ffd166", "#f77f00"), bordo="#d62828", segno="#9d0208", testo="#9d0208"),
    dict(forma="luna", fondo=("#e0e7ff", "#a5b4fc"), bordo="#3730a3", segno="#312e81", testo="#312e81"),
    dict(forma="quadrato", fondo=("#ffffff", "#e5e5e5"), bordo="#111111", segno="#111111", testo="#111111"),
    dict(forma="cerchio", fondo=("#2b2d42", "#14213d"), bordo="#edf2f4", segno="#edf2f4", testo="#edf2f4"),
]

UMORI = ["Felice", "Triste", "Sorridente", "Indeciso", "Innamorato", "Imbarazzato", "Scherzoso",
         "Furioso", "Indiavolato"]

IMMAGINI = ["Struzzo", "Fenicottero", "Cigno", "Pavone", "Paradisea", "Pappagallo", "Fagiano",
            "Farfalla", "Cane", "Gatto", "Tigre", "Zebra", "Giraffa", "Cervo", "Stambecco",
            "Rinoceronte", "Foca", "Balena", "Canguro", "Fiori", "Rosa", "Fungo e Carote", "Uva",
            "Mele", "Ananasso", "Castellana", "Giapponesina", "Mietitrice", "Ancella", "Artista",
            "Moschettiere", "Guerriero", "Bersagliere", "Beduino", "Lattante", "Piramidi", "Pagoda",
            "Castello", "Gondola", "Caravella"]


def categoria(immagine):
    """Birds, animals, plants, people and places, each with its colours."""
    if immagine <= 8:
        return "ali", "#e0f2fe", "#0369a1"
    if immagine <= 19:
        return "zampa", "#fef3c7", "#92400e"
    if immagine <= 25:
        return "foglia", "#dcfce7", "#166534"
    if immagine <= 35:
        return "figura", "#fce7f3", "#9d174d"
    return "torre", "#ede9fe", "#5b21b6"


def svg(corpo, titolo):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
        f"  <title>{titolo}</title>\n{corpo}</svg>\n"
    )


def testo(x, y, contenuto, dimensione, colore, grassetto=False):
    peso = ' font-weight="bold"' if grassetto else ""
    return (f'  <text x="{x}" y="{y}" font-family="{FONT}" font-size="{dimensione}"{peso} '
            f'fill="{colore}" text-anchor="middle">{contenuto}</text>\n')


def sfumatura(nome, colori):
    return (f'  <defs><radialGradient id="{nome}" cx="50%" cy="40%" r="65%">'
            f'<stop offset="0" stop-color="{colori[0]}"/><stop offset="1" stop-color="{colori[1]}"/>'
            "</radialGradient></defs>\n")


def cornice(stile):
    forma, bordo = stile["forma"], stile["bordo"]
    s = sfumatura("f", stile["fondo"])
    if forma in ("cerchio", "stelle", "luna"):
        s += f'  <circle cx="48" cy="48" r="45" fill="url(#f)" stroke="{bordo}" stroke-width="3"/>\n'
        s += f'  <circle cx="48" cy="48" r="40" fill="none" stroke="{bordo}" stroke-width="0.8"/>\n'
    elif forma == "quadrato":
        s += f'  <rect x="3" y="3" width="90" height="90" rx="8" fill="url(#f)" stroke="{bordo}" stroke-width="3"/>\n'
        s += f'  <rect x="8" y="8" width="80" height="80" rx="5" fill="none" stroke="{bordo}" stroke-width="0.8"/>\n'
    elif forma == "rombo":
        s += f'  <polygon points="48,2 94,48 48,94 2,48" fill="url(#f)" stroke="{bordo}" stroke-width="3"/>\n'
    elif forma == "sole":
        raggi = []
        for i in range(24):
            a = math.radians(i * 15)
            r = 46 if i % 2 == 0 else 38
            raggi.append(f"{48 + r * math.cos(a):.1f},{48 + r * math.sin(a):.1f}")
        s += f'  <polygon points="{" ".join(raggi)}" fill="{bordo}"/>\n'
        s += f'  <circle cx="48" cy="48" r="36" fill="url(#f)" stroke="{bordo}" stroke-width="2"/>\n'
    if forma == "stelle":
        for x, y, r in [(22, 24, 1.4), (70, 20, 1.1), (78, 60, 1.5), (18, 66, 1.0), (60, 78, 1.2),
                        (34, 14, 0.9), (84, 40, 0.8), (12, 44, 1.1)]:
            s += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff"/>\n'
    if forma == "luna":
        s += f'  <path d="M70 14 a14 14 0 1 0 12 22 a11 11 0 1 1 -12 -22 z" fill="{bordo}" opacity="0.35"/>\n'
    return s


def zodiaco(segno, variante):
    stile = STILI[variante]
    corpo = cornice(stile)
    if segno == 0:
        # The wheel: the twelve symbols round a circle.
        corpo += f'  <circle cx="48" cy="48" r="22" fill="none" stroke="{stile["bordo"]}" stroke-width="1"/>\n'
        for i, (_, simbolo) in enumerate(SEGNI):
            a = math.radians(i * 30 - 90)
            corpo += testo(f"{48 + 30 * math.cos(a):.1f}", f"{52 + 30 * math.sin(a):.1f}", simbolo, 11,
                           stile["segno"])
        corpo += testo(48, 53, "ZODIACO", 7, stile["testo"], True)
        return svg(corpo, "Zodiaco")
    nome, simbolo = SEGNI[segno - 1]
    rombo = stile["forma"] == "rombo"
    corpo += testo(48, 60 if rombo else 62, simbolo, 40 if rombo else 46, stile["segno"])
    corpo += testo(48, 74 if rombo else 80, nome.upper(), 6 if rombo else 7.5, stile["testo"], True)
    return svg(corpo, nome)


def faccia(umore):
    """A round face whose eyes, brows and mouth tell the mood."""
    pelle = {8: "#f87171", 9: "#ef4444"}.get(umore, "#fcd34d")
    s = f'  <circle cx="48" cy="44" r="34" fill="{pelle}" stroke="#92400e" stroke-width="2.5"/>\n'
    tratto = 'fill="none" stroke="#3f1d0b" stroke-width="3" stroke-linecap="round"'
    occhi = f'  <circle cx="36" cy="38" r="4" fill="#3f1d0b"/>\n  <circle cx="60" cy="38" r="4" fill="#3f1d0b"/>\n'
    if umore == 1:  # Felice
        s += occhi + f'  <path d="M30 52 Q48 70 66 52" {tratto}/>\n'
    elif umore == 2:  # Triste
        s += occhi + f'  <path d="M32 62 Q48 48 64 62" {tratto}/>\n'
        s += '  <path d="M62 45 q3 6 0 9 q-3 -3 0 -9 z" fill="#60a5fa"/>\n'
    elif umore == 3:  # Sorridente
        s += (f'  <path d="M31 39 Q36 33 41 39" {tratto}/>\n  <path d="M55 39 Q60 33 65 39" {tratto}/>\n'
              f'  <path d="M34 52 Q48 62 62 52" {tratto}/>\n')
    elif umore == 4:  # Indeciso
        s += occhi + f'  <path d="M34 57 L44 54 L52 58 L62 54" {tratto}/>\n'
        s += testo(76, 24, "?", 18, "#92400e", True)
    elif umore == 5:  # Innamorato
        for cx in (36, 60):
            s += (f'  <path d="M{cx} 43 l-6 -6 a3.5 3.5 0 0 1 6 -4 a3.5 3.5 0 0 1 6 4 z" '
                  'fill="#e11d48"/>\n')
        s += f'  <path d="M32 52 Q48 66 64 52" {tratto}/>\n'
    elif umore == 6:  # Imbarazzato
        s += occhi + f'  <path d="M38 58 Q48 54 58 58" {tratto}/>\n'
        s += '  <ellipse cx="28" cy="50" rx="6" ry="3.5" fill="#fb7185" opacity="0.8"/>\n'
        s += '  <ellipse cx="68" cy="50" rx="6" ry="3.5" fill="#fb7185" opacity="0.8"/>\n'
    elif umore == 7:  # Scherzoso
        s += ('  <circle cx="36" cy="38" r="4" fill="#3f1d0b"/>\n'
              f'  <path d="M55 39 L65 37" {tratto}/>\n'
              f'  <path d="M32 52 Q48 66 64 52" {tratto}/>\n'
              '  <path d="M50 59 q4 10 9 2 z" fill="#f43f5e"/>\n')
    elif umore == 8:  # Furioso
        s += occhi + (f'  <path d="M28 29 L42 35" {tratto}/>\n  <path d="M68 29 L54 35" {tratto}/>\n'
                      f'  <path d="M34 62 Q48 50 62 62" {tratto}/>\n')
    else:  # Indiavolato
        s = ('  <path d="M22 22 L26 4 L36 16 z" fill="#7f1d1d"/>\n'
             '  <path d="M74 22 L70 4 L60 16 z" fill="#7f1d1d"/>\n') + s
        s += occhi + (f'  <path d="M28 30 L42 35" {tratto}/>\n  <path d="M68 30 L54 35" {tratto}/>\n'
                      f'  <path d="M30 50 Q48 68 66 50 Z" fill="#3f1d0b"/>\n')
    return s


def umore(n):
    nome = UMORI[n - 1]
    corpo = '  <rect x="2" y="2" width="92" height="92" rx="14" fill="#fff7ed" stroke="#f59e0b" stroke-width="2"/>\n'
    corpo += faccia(n)
    corpo += testo(48, 91, nome.upper(), 8, "#92400e", True)
    return svg(corpo, nome)


LUOGHI = {
    36: '  <path d="M22 36 L38 14 L54 36 Z M46 36 L60 20 L74 36 Z" fill="{c}"/>\n',
    37: ('  <path d="M36 20 L48 12 L60 20 Z M33 28 L48 19 L63 28 Z M30 36 L48 27 L66 36 Z" fill="{c}"/>\n'),
    39: ('  <path d="M18 28 Q48 42 78 22 Q70 34 48 36 Q28 36 18 28 Z" fill="{c}"/>\n'
         '  <path d="M60 14 L64 30" stroke="{c}" stroke-width="2"/>\n'),
    40: ('  <path d="M26 30 L70 30 L62 38 L32 38 Z" fill="{c}"/>\n'
         '  <path d="M48 10 L48 30 M48 12 L62 26 L48 26 Z M46 14 L36 26 L46 26 Z" fill="{c}" '
         'stroke="{c}" stroke-width="1.5"/>\n'),
}


def emblema(tipo, colore, n=0):
    if n in LUOGHI:
        return LUOGHI[n].replace("{c}", colore)
    if tipo == "ali":
        return (f'  <path d="M48 30 C38 16 20 16 12 24 C24 24 32 28 40 36 Z" fill="{colore}"/>\n'
                f'  <path d="M48 30 C58 16 76 16 84 24 C72 24 64 28 56 36 Z" fill="{colore}"/>\n')
    if tipo == "zampa":
        s = f'  <ellipse cx="48" cy="30" rx="8" ry="6" fill="{colore}"/>\n'
        for x, y in [(36, 19), (44, 14), (52, 14), (60, 19)]:
            s += f'  <circle cx="{x}" cy="{y}" r="3.2" fill="{colore}"/>\n'
        return s
    if tipo == "foglia":
        return (f'  <path d="M30 34 C34 14 56 10 66 14 C62 30 46 38 30 34 Z" fill="{colore}"/>\n'
                f'  <path d="M30 34 L60 17" stroke="#ffffff" stroke-width="1.2"/>\n')
    if tipo == "figura":
        return (f'  <circle cx="48" cy="15" r="6" fill="{colore}"/>\n'
                f'  <path d="M36 36 C36 24 60 24 60 36 Z" fill="{colore}"/>\n')
    return (f'  <path d="M32 36 L32 18 L36 18 L36 22 L40 22 L40 18 L44 18 L44 22 L52 22 L52 18 '
            f'L56 18 L56 22 L60 22 L60 18 L64 18 L64 36 Z" fill="{colore}"/>\n')


def immagine(n):
    nome = IMMAGINI[n - 1]
    tipo, chiaro, scuro = categoria(n)
    corpo = (f'  <rect x="2" y="2" width="92" height="92" rx="10" fill="{chiaro}" stroke="{scuro}" stroke-width="3"/>\n'
             f'  <rect x="7" y="7" width="82" height="82" rx="7" fill="none" stroke="{scuro}" stroke-width="0.8"/>\n')
    corpo += emblema(tipo, scuro, n)
    corpo += f'  <circle cx="48" cy="56" r="17" fill="#ffffff" stroke="{scuro}" stroke-width="2"/>\n'
    corpo += testo(48, 64, nome[0], 24, scuro, True)
    dimensione = 8 if len(nome) <= 12 else 6.5
    corpo += testo(48, 86, nome.upper(), dimensione, scuro, True)
    return svg(corpo, nome)


def scrivi(numero, contenuto):
    with open(os.path.join(CARTELLA, f"{numero}.svg"), "w", encoding="utf-8") as f:
        f.write(contenuto)


def main():
    os.makedirs(CARTELLA, exist_ok=True)
    for variante in range(9):
        for segno in range(1, 13):
            scrivi(10000 + 100 * variante + segno, zodiaco(segno, variante))
    scrivi(10800, zodiaco(0, 8))
    for n in range(1, 10):
        scrivi(11000 + n, umore(n))
    for n in range(1, 41):
        scrivi(12000 + n, immagine(n))


if __name__ == "__main__":
    main()
