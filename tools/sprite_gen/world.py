"""Scenery: water, the quay with its curved ends, the bridge, boats, props, pickups, projectiles."""

import math
from pixels import Img, SpriteFile, disc, ring, line, rect, hash01


def water_tile(frame, base, dark, light, glints):
    """A 64x32 water segment (4x2 units) that tiles seamlessly across and up."""
    w, h = 64, 32
    img = Img(w, h, base)
    # broad darker swells, wrapped
    for i in range(10):
        cx, cy = int(hash01(i, 1) * w), int(hash01(i, 2) * h)
        length = 8 + int(hash01(i, 3) * 10)
        shift = int(round(math.sin(hash01(i, 4) * 6.283 + frame * 2.094) * 1.5))
        for k in range(length):
            img.set((cx + k + shift) % w, cy % h, dark)
    # bright crests with a dark trough under them
    for i in range(16):
        cx, cy = int(hash01(i, 11) * w), int(hash01(i, 12) * h)
        length = 2 + int(hash01(i, 13) * 4) + (1 if (i + frame) % 3 == 0 else 0)
        shift = int(round(math.sin(hash01(i, 14) * 6.283 + frame * 2.094) * 1.2))
        for k in range(length):
            x = (cx + k + shift) % w
            img.set(x, cy % h, light)
            if 0 < k < length - 1:
                img.set(x, (cy + 1) % h, dark)
    # a few glints of the evening light: short bright streaks that twinkle from frame to frame
    for i in range(4):
        if (i + frame) % 3 == 2:
            continue
        cx, cy = int(hash01(i, 21) * w), int(hash01(i, 22) * h)
        img.set(cx % w, cy % h, glints[1])
        img.set((cx + 1) % w, cy % h, glints[0])
        img.set((cx + 2) % w, cy % h, glints[1])
    return img


def water(out):
    f = SpriteFile("Water segments, 4x2 units, seamless across and up: tile 18 across (72 units)\n"
                   "and as many up as the view needs. water_* is the near water below the quay,\n"
                   "water_far_* the far water lit by the sunset. Frames 0-2 shimmer in a loop.",
                   ppu=16, pivot=(0.0, 0.0))
    for i in range(3):
        f.add('water_%d' % i, water_tile(i, 'sea', 'sea_d', 'sea_hi', ('glint', 'sea_hi')))
    for i in range(3):
        f.add('water_far_%d' % i, water_tile(i, 'far', 'far_d', 'far_hi', ('far_sun', 'far_glow')))
    # foam along the foot of the quay wall: 2x0.25 units, tiles across
    for i in range(3):
        foam = Img(32, 4)
        for x in range(32):
            v = math.sin((x + i * 3) * 0.7) + math.sin((x - i * 2) * 1.9) * 0.6
            if v > 0.2:
                foam.set(x, 0, 'foam_a')
            if v > -0.4:
                foam.set(x, 1, 'foam' if v > 0.9 else 'foam_a')
            if v > 0.6:
                foam.set(x, 2, 'foam_a')
        f.add('water_foam_%d' % i, foam)
    out['water'] = f


# ---- the quay -------------------------------------------------------------------------------
DECK_H = 48  # 3 units of walkable deck
WALL_H = 8   # the stone face towards the near water


def quay_full(width):
    """The whole quay, `width` pixels: deck with rounded ends over a stone wall."""
    h = DECK_H + WALL_H
    r = 22.0

    def in_deck(x, y):
        if y < 0 or y >= DECK_H or x < 0 or x >= width:
            return False
        cx = min(max(x + 0.5, r), width - r)
        cy = min(max(y + 0.5, r), DECK_H - r)
        return math.hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.0) <= r

    img = Img(width, h)
    for y in range(h):
        for x in range(width):
            if in_deck(x, y):
                img.px[y][x] = slab(x, y)
            elif in_deck(x, y - WALL_H) or (y >= DECK_H and in_deck(x, DECK_H - 1) and y < DECK_H + WALL_H):
                img.px[y][x] = wall(x, y)
    # outline the deck edge and the wall against the water
    outlined = img.copy()
    for y in range(h):
        for x in range(width):
            if img.px[y][x] == 'clear':
                continue
            edge = any(img.get(x + dx, y + dy) == 'clear' for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge:
                outlined.px[y][x] = 'mortar'
            elif in_deck(x, y) and not in_deck(x, y + 1):
                outlined.px[y][x] = 'stone_hi'  # the lit lip of the front edge
            elif in_deck(x, y) and not in_deck(x, y + 2):
                outlined.px[y][x] = 'stone_warm'
    return outlined


def slab(x, y):
    """Stone paving, periodic every 32 pixels across."""
    if y < 4:  # coping stones along the far edge
        return coping(x, y)
    row = (y - 4) // 8
    ry = (y - 4) % 8
    sx = (x + (8 if row % 2 else 0)) % 32
    idx = sx // 16
    rx = sx % 16
    if ry == 7 or rx == 15:
        return 'mortar' if (ry == 7 and rx == 15) or hash01(row, idx, 7) < 0.8 else 'stone_dd'
    tone = hash01(row % 6, idx, 3)
    base = 'stone' if tone < 0.55 else ('stone_warm' if tone < 0.8 else 'stone_d')
    if ry == 0 or rx == 0:
        return 'stone_hi' if base != 'stone_d' else 'stone'
    if ry == 6 or rx == 14:
        return 'stone_d' if base != 'stone_d' else 'stone_dd'
    # specks of wear
    if hash01(x % 32, y, 9) < 0.06:
        return 'stone_d'
    return base


def coping(x, y):
    rx = x % 16
    if rx == 15:
        return 'mortar'
    if y == 0:
        return 'stone_hi'
    if y == 3:
        return 'stone_dd'
    return 'stone_warm' if (x // 16) % 2 else 'stone'


def wall(x, y):
    ry = y - DECK_H
    if ry >= WALL_H - 2:  # the water line, foam lapping at the stones
        return 'foam_a' if (x + ry) % 5 < 3 else 'stone_dd'
    course = ry // 3
    rx = (x + (6 if course % 2 else 0)) % 12
    if ry % 3 == 2 or rx == 11:
        return 'mortar'
    return 'stone_dd' if hash01(x // 12, course, 5) < 0.6 else 'stone_d'


def quay(out):
    f = SpriteFile("The harbour quay: a left end, a middle piece that tiles across, a right end.\n"
                   "Each piece is 3.5 units tall: 3 units of deck over a 0.5-unit stone wall. The\n"
                   "pivot sits on the deck's bottom edge (at y = 8/56 of the piece), at the outer side\n"
                   "of the ends (left end: its left; right end: its right) and the left of the middle.\n"
                   "A quay from x -7.7 to 7.7: left end at -7.7, middle pieces tiled from -5.7 to 5.7,\n"
                   "right end at 7.7, all at deck-bottom y -0.5.",
                   ppu=16, pivot=(0.0, 8.0 / 56.0))
    width = 32 * 8  # long enough that the straight part repeats exactly
    full = quay_full(width)

    def crop(x0, x1):
        img = Img(x1 - x0, full.h)
        for y in range(full.h):
            for x in range(x0, x1):
                img.px[y][x - x0] = full.px[y][x]
        return img

    f.add('quay_left', crop(0, 32))
    f.add('quay_middle', crop(64, 96))
    f.add('quay_right', crop(width - 32, width), pivot=(1.0, 8.0 / 56.0))
    out['quay'] = f


def bridge():
    """A wooden pier 2 units wide and 4 long, running up from the quay into the far water."""
    w, h = 32, 64
    img = Img(w, h)
    for y in range(h):
        for x in range(4, 28):
            ry = y % 5
            if ry == 4:
                c = 'wood_dd'
            elif ry == 0:
                c = 'wood_hi'
            else:
                c = 'wood' if (y // 5) % 3 else 'wood_d'
                if hash01(x, y // 5, 2) < 0.05:
                    c = 'wood_d'
            img.set(x, y, c)
        # side beams
        for x in (3, 4, 27, 28):
            img.set(x, y, 'wood_d' if x in (4, 27) else 'ink')
    # posts and a rope railing
    for py in range(4, h, 16):
        for x0 in (1, 27):
            rect(img, x0, py, x0 + 4, py + 6, 'wood_d')
            rect(img, x0 + 1, py, x0 + 3, py + 1, 'wood_hi')
            for yy in range(py, py + 6):
                img.set(x0, yy, 'ink')
                img.set(x0 + 3, yy, 'ink')
            for xx in range(x0, x0 + 4):
                img.set(xx, py + 6, 'ink')
    for x0 in (2, 29):
        for y in range(h):
            if img.get(x0, y) == 'clear' or img.get(x0, y) == 'ink':
                if (y % 16) > 6:
                    img.set(x0, y, 'grip' if y % 2 else 'wood_hi')
    return img


def boat():
    """A rowing boat, 3x1.5 units, bow to the right."""
    w, h = 48, 24
    img = Img(w, h)
    cx, rim_y, rx, ry = 23.5, 8.0, 22.0, 4.5
    for y in range(h):
        for x in range(w):
            dx = (x + 0.5 - cx) / rx
            if abs(dx) > 1:
                continue
            top = rim_y - ry * math.sqrt(1 - dx * dx)
            bottom_rim = rim_y + ry * math.sqrt(1 - dx * dx)
            keel = rim_y + 11 * math.sqrt(max(0.0, 1 - dx ** 4)) - (2.5 if dx > 0.7 else 0) * (dx - 0.7) / 0.3 * (dx > 0.7)
            yy = y + 0.5
            if top <= yy <= bottom_rim:
                inner = abs(dx) < 0.9 and top + 1.5 <= yy <= bottom_rim - 1.5
                if not inner:
                    c = 'wood_hi'
                else:
                    c = 'wood_dd' if (x // 3) % 4 else 'wood_d'
                img.set(x, y, c)
            elif bottom_rim < yy <= max(keel, bottom_rim):
                band = int((yy - bottom_rim) / 3)
                c = ('wood', 'wood_d', 'wood', 'wood_d', 'wood_dd')[min(band, 4)]
                if int(yy - bottom_rim) % 3 == 0:
                    c = 'wood_d' if c == 'wood' else 'wood_dd'
                img.set(x, y, c)
    # thwarts (benches) across the inside
    for bx in (12, 24, 35):
        for y in range(5, 13):
            if img.get(bx, y) in ('wood_dd', 'wood_d'):
                img.set(bx, y, 'wood_hi')
                img.set(bx + 1, y, 'wood')
    img = img.outline('ink')
    # the wake at the waterline, just under the keel
    for x in range(1, w - 1):
        low = max([y for y in range(h) if img.get(x, y) != 'clear'], default=None)
        if low is not None and low + 1 < h and (x * 7) % 5 < 3:
            img.set(x, low + 1, 'foam_a')
    return img


def props(f):
    # bollard: an iron mooring post
    b = Img.parse([
        "..kkkk..",
        ".kVWWVk.",
        ".kzVVzk.",
        "..kzzk..",
        "..kVzk..",
        "..kVzk..",
        ".kVWVzk.",
        ".kzzzzk.",
        "..kkkk..",
    ])
    f.add('bollard', b, pivot=(0.5, 1.0 / 9.0))
    # crate
    c = Img(16, 16)
    rect(c, 1, 1, 15, 15, 'wood')
    for y in range(1, 15):
        for x in range(1, 15):
            if x in (1, 14) or y in (1, 14):
                c.set(x, y, 'wood_d')
            elif y in (5, 10):
                c.set(x, y, 'wood_dd')
            elif x + y == 15 or x + y == 16:
                c.set(x, y, 'wood_hi')
    for y in range(2, 5):
        c.set(2, y, 'wood_hi')
    f.add('crate', c.outline(), pivot=(0.5, 0.0))
    # barrel
    r = Img(12, 16)
    for y in range(1, 15):
        bulge = 1 if 3 <= y <= 12 else 0
        for x in range(2 - bulge, 10 + bulge):
            col = 'wood' if 3 < x < 8 else 'wood_d'
            if x == 4:
                col = 'wood_hi'
            if y in (3, 12):
                col = 'steel_d'
            r.set(x, y, col)
    rect(r, 3, 0, 9, 2, 'wood_d')
    f.add('barrel', r.outline(), pivot=(0.5, 0.0))
    # a lamp post with its lantern lit, and the glow to lay under it
    lp = Img(10, 36)
    rect(lp, 4, 10, 6, 34, 'ink2')
    rect(lp, 4, 10, 5, 34, 'steel_d')
    rect(lp, 2, 33, 8, 36, 'ink2')
    rect(lp, 2, 2, 8, 10, 'ink2')
    rect(lp, 3, 3, 7, 9, 'lamp')
    rect(lp, 4, 4, 6, 7, 'lamp_hi')
    rect(lp, 1, 1, 9, 2, 'ink2')
    rect(lp, 3, 0, 7, 1, 'ink2')
    f.add('lamp_post', lp, pivot=(0.5, 0.0))
    g = Img(32, 32)
    disc(g, 16, 16, 15.5, 'glow2')
    disc(g, 16, 16, 10, 'glow')
    f.add('lamp_glow', g, pivot=(0.5, 0.5))
    # a soft shadow for characters' feet
    s = Img(14, 5)
    for y in range(5):
        for x in range(14):
            if ((x + 0.5 - 7) / 7) ** 2 + ((y + 0.5 - 2.5) / 2.5) ** 2 <= 1:
                s.set(x, y, 'black_a')
    f.add('shadow', s, pivot=(0.5, 0.5))


def coin_frames():
    frames = []
    for k, scale in enumerate((1.0, 0.72, 0.32, 0.0, 0.32, 0.72)):
        img = Img(12, 12)
        if scale == 0.0:
            rect(img, 5, 1, 7, 11, 'gold_d')
            rect(img, 5, 2, 6, 10, 'buckle')
            frames.append(img.outline())
            continue
        rx = 5.5 * scale
        for y in range(12):
            for x in range(12):
                dx, dy = (x + 0.5 - 6) / max(rx, 0.5), (y + 0.5 - 6) / 5.5
                d = dx * dx + dy * dy
                if d <= 1:
                    c = 'buckle'
                    if d > 0.55:
                        c = 'gold_d' if dx > 0 or dy > 0.3 else 'buckle'
                    if dx < -0.2 and dy < -0.2 and d > 0.3:
                        c = 'gold_hi'
                    img.set(x, y, c)
        if scale == 1.0:  # a star stamped in the middle
            for x, y in ((6, 4), (5, 5), (6, 5), (7, 5), (4, 6), (5, 6), (6, 6), (7, 6), (8, 6), (5, 7), (7, 7)):
                img.set(x - 0, y, 'gold_d')
        elif k in (1, 5):
            for y in (5, 6, 7):
                img.set(6, y, 'gold_d')
        frames.append(img.outline())
    return frames


def projectiles(f):
    for i, core in enumerate(('lamp_hi', 'lamp')):
        b = Img(8, 8)
        disc(b, 4, 4, 4, 'glow')
        disc(b, 4, 4, 3, 'orange')
        disc(b, 4, 4, 2, 'orange_hi')
        disc(b, 3.6, 3.6, 1.1, core)
        f.add('bullet' if i == 0 else 'bullet_1', b, pivot=(0.5, 0.5))
    stone = Img.parse([
        "..kkkk..",
        ".k_]]]k.",
        "k_]]]]^k",
        "k]]]]^^k",
        "k]]^]^^k",
        "k^]^^^^k",
        ".k^^^^k.",
        "..kkkk..",
    ])
    f.add('catapult_stone', stone, pivot=(0.5, 0.5))


def catapult_frame(angle, loaded):
    """32x32: a wooden frame on wheels, its arm turned to `angle` degrees (180 = lying back)."""
    img = Img(32, 32)
    # the throwing arm, pivoting on the axle, behind the front post
    ax, ay = 16.5, 19.5
    a = math.radians(angle)
    ex, ey = ax + math.cos(a) * 13, ay - math.sin(a) * 13
    line(img, ax, ay, ex, ey, 'wood_d', width=2)
    line(img, ax, ay, ex, ey, 'wood')
    # the bucket (cup) at the end
    disc(img, ex, ey, 2.6, 'wood_dd')
    disc(img, ex, ey, 1.6, 'wood_d')
    if loaded:
        disc(img, ex, ey - 1, 1.8, 'grey')
        img.set(int(ex) - 1, int(ey) - 2, 'grey_hi')
    # frame: base beam, A-frame posts, crossbar stop
    rect(img, 3, 24, 29, 27, 'wood_d')
    rect(img, 3, 24, 29, 25, 'wood_hi')
    line(img, 10, 24, 16.5, 14, 'wood', width=2)
    line(img, 23, 24, 16.5, 14, 'wood', width=2)
    rect(img, 14, 13, 20, 15, 'wood_hi')
    disc(img, 16.5, 19.5, 1.6, 'steel_d')
    # wheels
    for wx in (8, 24):
        disc(img, wx, 27, 3.6, 'wood_dd')
        disc(img, wx, 27, 2.2, 'wood_d')
        disc(img, wx, 27, 0.9, 'steel')
    return img.outline()


def pickups(f):
    for i, c in enumerate(coin_frames()):
        f.add('coin_%d' % i, c, pivot=(0.5, 0.5))


def world(out):
    water(out)
    quay(out)
    f = SpriteFile("Harbour scenery: the bridge onto the quay, boats and props on the quay.\n"
                   "Pivot at the bottom centre unless stated.", ppu=16, pivot=(0.5, 0.0))
    f.add('bridge', bridge())
    f.add('boat', boat(), pivot=(0.5, 0.5))
    props(f)
    out['scenery'] = f
    p = SpriteFile("Pickups, projectiles and the catapult. Coins spin through frames 0-5; the\n"
                   "catapult rests on frame 0 (loaded) and fires through 1-3.", ppu=16, pivot=(0.5, 0.5))
    pickups(p)
    projectiles(p)
    for i, (angle, loaded) in enumerate(((200, True), (150, True), (95, False), (70, False))):
        p.add('catapult_%d' % i, catapult_frame(angle, loaded), pivot=(0.5, 4.0 / 32.0))
    out['objects'] = p


def effects(out):
    f = SpriteFile("Small effects for particles and hits. Centre pivots. hit_0..2 is a strike flash,\n"
                   "splash_0..2 a splash where something meets the water (pivot at the waterline),\n"
                   "particle_dot and particle_puff are generic particles (white: tint them).",
                   ppu=16, pivot=(0.5, 0.5))
    for i, (r0, r1) in enumerate(((1.5, 4.5), (2.5, 6.5), (4.0, 7.5))):
        img = Img(16, 16)
        pts = []
        for k in range(8):
            a = math.radians(k * 45 + (22.5 if i == 1 else 0))
            pts.append((8 + math.cos(a) * r1, 8 + math.sin(a) * r1))
        for k, (x, y) in enumerate(pts):
            line(img, 8, 8, x, y, 'white_a' if i == 2 else 'white', width=1)
        if i < 2:
            disc(img, 8, 8, r0, 'white')
            disc(img, 8, 8, r0 - 1, 'lamp_hi')
        else:
            disc(img, 8, 8, r0, 'clear')
        f.add('hit_%d' % i, img)
    for i in range(3):
        img = Img(16, 12)
        t = (i + 1) / 3.0
        # a ring spreading on the water
        rx = 3 + 3.5 * t
        for x in range(16):
            for y in range(9, 12):
                d = ((x + 0.5 - 8) / rx) ** 2 + ((y + 0.5 - 10.5) / 1.6) ** 2
                if 0.55 <= d <= 1.0:
                    img.set(x, y, 'foam_a' if i == 2 else 'foam')
        # droplets thrown up and out, falling back by the last frame
        for vx, vy in ((-4.5, 7), (-2.5, 10), (-1, 12), (1, 12), (2.5, 10), (4.5, 7)):
            x = 8 + vx * t * 1.2
            y = 10.5 - (vy * t - 9 * t * t) * 1.1
            img.set(int(x), int(y), 'foam')
            img.set(int(x), int(y) + 1, 'foam_a')
        f.add('splash_%d' % i, img, pivot=(0.5, 1.5 / 12))
    dot = Img(3, 3, 'white')
    dot.set(0, 0, 'clear'); dot.set(2, 0, 'clear'); dot.set(0, 2, 'clear'); dot.set(2, 2, 'clear')
    f.add('particle_dot', dot)
    puff = Img(8, 8)
    disc(puff, 4, 4, 3.8, 'white_b')
    disc(puff, 3.6, 3.6, 2.6, 'white_a')
    f.add('particle_puff', puff)
    out['effects'] = f
