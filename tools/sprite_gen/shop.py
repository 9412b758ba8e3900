#!/usr/bin/env python3
"""The shop rows' swatches: one lock of hair per shop item, in that item's hair colour.

Reads the colours from assets/data/shop.json (named colours are looked up in
src/util/color_extension.hpp, so the two never disagree) and writes assets/sprites/shop.txt.
Each swatch is shaded the way the hair layer looks once tinted in play: the layer's greys
(ffffff, dcdcdc, 9c9c9c) multiply the colour, so the swatch shows exactly the hair's shades.

Run from anywhere: python3 tools/sprite_gen/shop.py
"""

import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SHOP_JSON = os.path.join(ROOT, 'assets', 'data', 'shop.json')
COLOURS_HPP = os.path.join(ROOT, 'src', 'util', 'color_extension.hpp')
OUT = os.path.join(ROOT, 'assets', 'sprites', 'shop.txt')

# The lock's shape: o outline, m the hair's middle grey, d its shadow, h its highlight strands.
LOCK = [
    "...oooooooooooooooo.....",
    "..ommmmmmmmmmddddddo....",
    "..ommmmmmmmmmddddddo....",
    "...ommmmmmmmmddddddo....",
    "...ommmmmmmmmhdddddo....",
    "....ommmmmmmhmdddddo....",
    ".....ommmmmhmmdddddo....",
    ".....ommmmhhmmdddddo....",
    "......ommmhhmmdddddo....",
    "......ommmmhmmdddddo....",
    "......ommmmmhmdddddo....",
    ".......ommmmmhhddddo....",
    ".......ommmmmmhhdddo....",
    "........ommmmmdhddo.....",
    "........ommmmmdhddo.....",
    "........ommmmmhdddo.....",
    "........ommmhhdddo......",
    "........ommhmmdddo......",
    ".........ohhmmddo.......",
    ".........ohmmdddo.......",
    ".........omhmddo........",
    ".........ommhdo.........",
    ".........ommho..........",
    "..........omo...........",
]
# Grey of each part of the hair layer (tools/sprite_gen/pixels.py: hair_hi, hair, hair_d).
SHADE = {'h': 0xff, 'm': 0xdc, 'd': 0x9c}
OUTLINE = '1b1528ff'


def named_colours():
    """Name -> (r, g, b) from the C++ constants `static constexpr Color X{detail::Rgb(r, g, b)};`."""
    text = open(COLOURS_HPP).read()
    found = re.findall(r'static constexpr Color (\w+)\{detail::Rgb\((\d+), (\d+), (\d+)\)\}', text)
    return {name: (int(r), int(g), int(b)) for name, r, g, b in found}


def rgb_of(value, colours):
    if value.startswith('#'):
        return tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    return colours[value]


def shaded(rgb, grey):
    # The renderer multiplies 8-bit channels as floats; round to the nearest, as it does.
    return ''.join('%02x' % int(c * grey / 255.0 + 0.5) for c in rgb) + 'ff'


def main():
    colours = named_colours()
    items = json.load(open(SHOP_JSON))['ShopItemDictionary']
    ordered = sorted(items.items(), key=lambda kv: int(kv[0][len('ShopItem'):]))
    out = [
        '# The shop rows\' swatches, written by tools/sprite_gen/shop.py from assets/data/shop.json:',
        '# hair_swatch_N is a lock of hair in the colour of ShopItemN, shaded as the tinted hair',
        '# layer shows it in play. The palette is set again before each swatch.',
        'ppu 16',
        'pivot 0.5 0.5',
        '',
    ]
    for key, item in ordered:
        number = key[len('ShopItem'):]
        rgb = rgb_of(item['HairColor'], colours)
        out.append('# %s: %s' % (key, item['Title']))
        out.append('palette')
        out.append('  . 00000000')
        out.append('  o ' + OUTLINE)
        for ch, grey in SHADE.items():
            out.append('  %s %s' % (ch, shaded(rgb, grey)))
        out.append('end')
        out.append('sprite hair_swatch_' + number)
        out.append('  pixels')
        out.extend(LOCK)
        out.append('  end')
        out.append('')
    with open(OUT, 'w') as fh:
        fh.write('\n'.join(out))
    print('wrote', os.path.normpath(OUT))


if __name__ == '__main__':
    main()
