"""Tiny raster helpers for the sprite generator: an image is a grid of colour names.

Colours come from PALETTE (name -> (character, RRGGBBAA)); the writer emits, per file, only
the palette entries its sprites use, so every file stays self-contained and readable.
"""

import math

# One shared dusk palette. The character is what appears in the text grids.
PALETTE = {
    'clear': ('.', '00000000'),
    # outlines and darks
    'ink': ('k', '1b1528ff'), 'ink2': ('K', '0d0a14ff'),
    # skin
    'skin': ('s', 'f2c29bff'), 'skin_d': ('S', 'c98b6bff'), 'blush': ('C', 'e8958aff'),
    # hair (white and greys, tinted in game)
    'hair_hi': ('h', 'ffffffff'), 'hair': ('H', 'dcdcdcff'), 'hair_d': ('i', '9c9c9cff'),
    # player clothes
    'tunic': ('b', '3f73bcff'), 'tunic_d': ('B', '2a4c86ff'), 'tunic_hi': ('L', '6a9ad8ff'),
    'belt': ('n', '7a5230ff'), 'buckle': ('y', 'f0c04aff'), 'gold_d': ('Y', 'b07a26ff'),
    'gold_hi': ('5', 'fff0a0ff'),
    'pants': ('p', '3e3656ff'), 'pants_d': ('P', '2a2440ff'),
    'boot': ('o', '6a402aff'), 'boot_d': ('O', '4a2a1cff'),
    # steel
    'steel_hi': ('w', 'f4f8ffff'), 'steel': ('W', 'b4c2d4ff'), 'steel_d': ('V', '6e7c92ff'),
    'grip': ('N', '5a3620ff'),
    # zombie
    'zskin_hi': ('j', 'b4d08aff'), 'zskin': ('g', '8bb070ff'), 'zskin_d': ('G', '5a8050ff'),
    'zskin_dd': ('J', '3c5a3cff'), 'eye': ('r', 'ff4a3aff'), 'eye_hi': ('R', 'ffc070ff'),
    'rag': ('c', '7c5c94ff'), 'rag_d': ('q', '533e6cff'), 'rag_hi': ('Q', '9e80b4ff'),
    'zpants': ('t', '5e5a4aff'), 'zpants_d': ('T', '403c33ff'), 'mouth': ('m', '4a1a24ff'),
    # wood
    'wood_hi': ('l', 'd09a62ff'), 'wood': ('u', 'a8703fff'), 'wood_d': ('U', '7a4c2bff'),
    'wood_dd': ('v', '4e301eff'),
    # stone
    'stone_hi': ('e', 'c2b4b4ff'), 'stone': ('d', '9c8e92ff'), 'stone_d': ('D', '7a6e78ff'),
    'stone_dd': ('z', '564e60ff'), 'mortar': ('Z', '3c3648ff'), 'stone_warm': ('E', 'b89c96ff'),
    # water (near: dusk blue) and far water (lit by the sunset)
    'sea_dd': ('a', '16284aff'), 'sea_d': ('A', '1e3a62ff'), 'sea': ('x', '2c5480ff'),
    'sea_hi': ('X', '5a8cb4ff'), 'foam': ('f', 'e6f4f8ff'), 'foam_a': ('F', 'e6f4f8a0'),
    'glint': ('I', 'f4b070ff'),
    'far_d': ('1', '3a2e5eff'), 'far': ('2', '56407aff'), 'far_hi': ('3', '8a5a86ff'),
    'far_glow': ('4', 'e0866aff'), 'far_sun': ('6', 'f8c27aff'),
    # light
    'lamp': ('7', 'ffe6a0ff'), 'lamp_hi': ('8', 'fffbe8ff'), 'glow': ('9', 'ffb45a40'),
    'glow2': ('0', 'ffb45a20'),
    # ui
    'ui_dd': ('M', '141024ff'), 'ui_d': ('%', '231c3cff'), 'ui': ('&', '33295aff'),
    'ui_hi': ('+', '4c3f7cff'), 'ui_line': ('=', '6c5ca8ff'),
    'shade': (':', '0d0a1488'), 'shade2': (';', '0d0a1440'), 'shade3': (',', '0d0a14b0'),
    'red': ('!', 'e0403aff'), 'red_d': ('"', 'a02430ff'), 'red_hi': ('\'', 'ff8a70ff'),
    'orange': ('(', 'f08a2aff'), 'orange_d': (')', 'b0581cff'), 'orange_hi': ('*', 'ffc860ff'),
    'green': ('/', '5cc04cff'), 'green_d': ('<', '2e8038ff'), 'green_hi': ('>', 'a8e87aff'),
    'blue': ('?', '4a90e0ff'), 'blue_d': ('@', '2a5aa8ff'), 'blue_hi': ('[', '9ad0ffff'),
    'grey': (']', '8a8496ff'), 'grey_d': ('^', '5a5468ff'), 'grey_hi': ('_', 'c8c4d4ff'),
    'white': ('`', 'ffffffff'), 'white_a': ('{', 'ffffffa0'), 'white_b': ('}', 'ffffff50'),
    'black_a': ('~', '00000060'),
    'trail': ('$', 'fff4d0c0'), 'trail2': ('-', 'fff4d060'),
    'purple': ('|', 'a070e0ff'),
    'hair_ink': ('\\', '1c1c1cff'),  # the hair layer's outline: neutral, so tinting keeps it dark
}

_CHARS = {}
for name, (ch, _) in PALETTE.items():
    assert ch not in _CHARS, 'palette character used twice: ' + ch
    _CHARS[ch] = name


class Img:
    def __init__(self, w, h, fill='clear'):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    @staticmethod
    def parse(rows, legend=None):
        """Rows of palette characters (top first); `legend` may remap characters to names."""
        h = len(rows)
        w = len(rows[0])
        img = Img(w, h)
        for y, row in enumerate(rows):
            assert len(row) == w, 'row %d is %d wide, expected %d: %r' % (y, len(row), w, row)
            for x, ch in enumerate(row):
                name = (legend or {}).get(ch) or _CHARS.get(ch)
                assert name, 'unknown character %r' % ch
                img.px[y][x] = name
        return img

    def copy(self):
        c = Img(self.w, self.h)
        c.px = [r[:] for r in self.px]
        return c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return 'clear'

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y][x] = c

    def paste(self, other, ox, oy, flip=False):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][other.w - 1 - x if flip else x]
                if c != 'clear':
                    self.set(ox + x, oy + y, c)

    def shifted(self, dx, dy):
        out = Img(self.w, self.h)
        out.paste(self, dx, dy)
        return out

    def flipped(self):
        out = Img(self.w, self.h)
        out.paste(self, 0, 0, flip=True)
        return out

    def recolor(self, mapping):
        out = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                out.px[y][x] = mapping.get(out.px[y][x], out.px[y][x])
        return out

    def outline(self, color='ink'):
        """Adds an outline around every opaque pixel (4-neighbourhood)."""
        out = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != 'clear':
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if self.get(x + dx, y + dy) not in ('clear', color):
                        out.px[y][x] = color
                        break
        return out

    def rows(self):
        return [''.join(PALETTE[c][0] for c in row) for row in self.px]


def disc(img, cx, cy, r, color, ring=None):
    """Fills a disc of radius r centred at (cx, cy) (pixel centres at +0.5)."""
    for y in range(img.h):
        for x in range(img.w):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r:
                img.set(x, y, color)


def ring(img, cx, cy, r0, r1, color):
    for y in range(img.h):
        for x in range(img.w):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r0 <= d <= r1:
                img.set(x, y, color)


def line(img, x0, y0, x1, y1, color, width=1):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        for oy in range(width):
            for ox in range(width):
                img.set(int(math.floor(x + ox - (width - 1) / 2)), int(math.floor(y + oy - (width - 1) / 2)), color)


def rect(img, x0, y0, x1, y1, color):
    """Fills x0..x1-1, y0..y1-1."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            img.set(x, y, color)


def hash01(*v):
    """A stable pseudo-random value in 0..1 from integers."""
    h = 2166136261
    for n in v:
        h ^= (n * 0x9E3779B1) & 0xffffffff
        h = (h * 16777619) & 0xffffffff
        h ^= h >> 15
    return (h & 0xffffff) / float(0x1000000)


class SpriteFile:
    """Collects sprites and writes one text-grid file."""

    def __init__(self, title, ppu=16, pivot=(0.5, 0.5)):
        self.title = title
        self.ppu = ppu
        self.pivot = pivot
        self.items = []  # (name, img or None, pivot, border, mirror_of)

    def add(self, name, img, pivot=None, border=None):
        assert all(n != name for n, *_ in self.items), name
        self.items.append((name, img, pivot, border, None))

    def mirror(self, name, source):
        self.items.append((name, None, None, None, source))

    def text(self):
        used = set()
        for _, img, *_ in self.items:
            if img:
                for row in img.px:
                    used.update(row)
        out = ['# ' + line for line in self.title.split('\n')]
        out.append('# Generated by tools/sprite_gen/make_sprites.py; edit there or here.')
        out.append('palette')
        for name, (ch, rgba) in PALETTE.items():
            if name in used:
                out.append('  %s %s  # %s' % (ch, rgba, name) if False else '  %s %s' % (ch, rgba))
        out.append('end')
        out.append('ppu %g' % self.ppu)
        out.append('pivot %.9g %.9g' % self.pivot)
        for name, img, pivot, border, mirror_of in self.items:
            out.append('')
            out.append('sprite ' + name)
            if pivot:
                out.append('  pivot %.9g %.9g' % pivot)
            if border:
                out.append('  border %d %d %d %d' % border)
            if mirror_of:
                out.append('  mirror ' + mirror_of)
                continue
            out.append('  pixels')
            out.extend(img.rows())
            out.append('  end')
        return '\n'.join(out) + '\n'
