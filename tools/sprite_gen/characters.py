"""The player (four facings, walk and sword-swing frames, a separate hair layer) and the zombie."""

import math
from pixels import Img, SpriteFile, line, disc

# ---- player ---------------------------------------------------------------------------------
# 16x20 frames, feet on the bottom row. Hair is a separate layer of whites and greys.

FRONT_TOP = [  # rows 0..16: head and body
    "................",
    "................",
    "................",
    "....kkkkkkkk....",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssKssKssk...",
    "...ksCssssCsk...",
    "...kSssssssSk...",
    "....kSSSSSSk....",
    "...kkbbLLbbkk...",
    "..kbkbbbbbbkbk..",
    "..kbkBbbbbBkbk..",
    "..kbknnyynnkbk..",
    "..kskbbbbbbksk..",
    "...kkBbbbbBkk...",
]
FRONT_LEGS = [  # rows 17..19, per walk frame
    ["....kppkkppk....", "....koOkkOok....", "....kkkkkkkk...."],
    ["....kppkkPPk....", "....koOk.kPk....", "....kkkk.kOk...."],
    ["....kppkkppk....", "....koOkkOok....", "....kkkkkkkk...."],
    ["....kPPkkppk....", "....kPk.kOok....", "....kOk.kkkk...."],
]
FRONT_HAIR = [
    "................",
    "................",
    ".....kkkkkk.....",
    "....khhhhhHk....",
    "...khhHHHHHHk...",
    "..khHHHHHHHHik..",
    "..kHHiHHiHHiHk..",
    "..kHk......kHk..",
    "..kik......kik..",
    "...k........k...",
]

BACK_TOP = [
    "................",
    "................",
    "................",
    "....kkkkkkkk....",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kSssssssSk...",
    "....kSSSSSSk....",
    "...kkbbbbbbkk...",
    "..kbkbbbbbbkbk..",
    "..kbkBbbbbBkbk..",
    "..kbknnnnnnkbk..",
    "..kskbbbbbbksk..",
    "...kkBbbbbBkk...",
]
BACK_HAIR = [
    "................",
    "................",
    ".....kkkkkk.....",
    "....khhhhhHk....",
    "...khhHHHHHHk...",
    "..khHHHHHHHHik..",
    "..kHHHHHHHHHik..",
    "..kHHHHHHHHiik..",
    "..kiHHHHHHHiik..",
    "...kiHiHHiHik...",
    "....kkiiiikk....",
]

RIGHT_TOP = [
    "................",
    "................",
    "................",
    "....kkkkkkkk....",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssssssssk...",
    "...kssssssKsk...",
    "...ksssssCssk...",
    "...kSsssssssk...",
    "....kSSSSSSk....",
    "....kkbbbbkk....",
    "....kbkbbkbk....",
    "....kbkbbkbk....",
    "....knkbbknk....",
    "....kbksskbk....",
    "....kBbkkbBk....",
]
RIGHT_LEGS = [
    [".....kppppk.....", ".....kooooOk....", ".....kkkkkkk...."],
    ["....kpkkppk.....", "...kook.kooOk...", "...kkkk.kkkkk..."],
    [".....kppppk.....", ".....kooooOk....", ".....kkkkkkk...."],
    [".....kppkpk.....", "....kooOkook....", "....kkkkkkkk...."],
]
RIGHT_HAIR = [
    "................",
    "................",
    ".....kkkkkk.....",
    "....khhhhhHk....",
    "...khhHHHHHHk...",
    "..khHHHHHHHHHk..",
    "..kHHHHHHiHiHk..",
    "..kHHHHk........",
    "..kHHHik........",
    "..kiiik.........",
    "...kkk..........",
]

HAIR_ROWS = 20


def pad(rows, height=20):
    return rows + ["." * len(rows[0])] * (height - len(rows))


def body(top, legs, bob):
    img = Img.parse(top + legs)
    return img.shifted(0, 1) if bob else img


def draw_sword(img, hx, hy, angle, length=9):
    """A sword from the hand at (hx, hy) pointing at `angle` degrees (0 = right, 90 = up)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), -math.sin(a)
    # blade with an outline: draw outline first (wider), then the steel core
    bx, by = hx + dx * 2, hy + dy * 2
    ex, ey = hx + dx * length, hy + dy * length
    line(img, bx, by, ex, ey, 'ink', width=3)
    line(img, bx, by, ex, ey, 'steel')
    line(img, bx + dx, by + dy, ex - dx, ey - dy, 'steel_hi')
    # guard across the blade, and the grip behind the hand
    px, py = -dy, dx
    line(img, hx + dx * 1.5 - px * 1.5, hy + dy * 1.5 - py * 1.5,
         hx + dx * 1.5 + px * 1.5, hy + dy * 1.5 + py * 1.5, 'buckle')
    img.set(int(hx - dx), int(hy - dy), 'grip')


def swoosh(img, cx, cy, r, a0, a1):
    """A pale arc of the swing from angle a0 to a1 (degrees)."""
    steps = 40
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        for rr, c in ((r, 'trail'), (r - 1, 'trail2'), (r + 1, 'trail2')):
            x, y = cx + math.cos(a) * rr, cy - math.sin(a) * rr
            if img.get(int(x), int(y)) in ('clear', 'trail2'):
                img.set(int(x), int(y), c)


def player(out):
    f = SpriteFile("The hero: four facings, walk cycles (frame 0 is the idle pose), sword swings,\n"
                   "and a hair layer in whites and greys drawn over each frame and tinted with the\n"
                   "equipped hair colour. Pivot at the feet; left frames mirror the right ones.",
                   ppu=16, pivot=(0.5, 0.0))
    hair = {'front': FRONT_HAIR, 'back': BACK_HAIR, 'right': RIGHT_HAIR}
    tops = {'front': FRONT_TOP, 'back': BACK_TOP, 'right': RIGHT_TOP}
    legs = {'front': FRONT_LEGS, 'back': FRONT_LEGS, 'right': RIGHT_LEGS}
    frames = {}
    for facing in ('front', 'back', 'right'):
        for i in range(4):
            bob = i in (1, 3)
            b = body(tops[facing], legs[facing][i], bob)
            h = Img.parse(pad(hair[facing])).recolor({'ink': 'hair_ink'})
            if bob:
                h = h.shifted(0, 1)
            # the sword rests in the hand
            if facing == 'front':
                draw_sword(b, 13.5, 15.5 + bob, -80, 6)
            elif facing == 'back':
                draw_sword(b, 2.5, 15.5 + bob, -100, 6)
            else:
                draw_sword(b, 8.5, 15.5 + bob, -30, 7)
            frames[(facing, i)] = (b, h)
    # Walk frames draw the sword before the body parts in front of it get re-pasted.
    for facing in ('front', 'back', 'right'):
        for i in range(4):
            b, h = frames[(facing, i)]
            f.add('player_%s_%d' % (facing, i), b)
            f.add('player_hair_%s_%d' % (facing, i), h)
    # Sword swings: 32x24 frames, body in the middle, swing 0 = wind-up, 1 = strike, 2 = follow.
    swings = {
        'right': [(75, None), (0, (75, 0)), (-60, (30, -60))],
        'front': [(70, None), (-60, (170, -60)), (-120, (-40, -120))],
        'back': [(30, None), (120, (0, 120)), (170, (90, 170))],
    }
    hands = {'right': (20.5, 19.5), 'front': (21.5, 15.5), 'back': (10.5, 15.5)}
    for facing in ('front', 'back', 'right'):
        for i, (angle, arc) in enumerate(swings[facing]):
            b = Img(32, 24)
            base = body(tops[facing], legs[facing][0], False)
            hx, hy = hands[facing]
            behind = facing == 'back'
            if behind:
                draw_sword(b, hx, hy - 2, angle, 10)
            b.paste(base, 8, 4)
            if not behind:
                draw_sword(b, hx, hy - 2, angle, 10)
            if arc:
                swoosh(b, hx, hy - 2, 11, arc[0], arc[1])
            hair_img = Img(32, 24)
            hair_img.paste(Img.parse(pad(hair[facing])).recolor({'ink': 'hair_ink'}), 8, 4)
            f.add('player_%s_attack_%d' % (facing, i), b)
            f.add('player_hair_%s_attack_%d' % (facing, i), hair_img)
    for i in range(4):
        f.mirror('player_left_%d' % i, 'player_right_%d' % i)
        f.mirror('player_hair_left_%d' % i, 'player_hair_right_%d' % i)
    for i in range(3):
        f.mirror('player_left_attack_%d' % i, 'player_right_attack_%d' % i)
        f.mirror('player_hair_left_attack_%d' % i, 'player_hair_right_attack_%d' % i)
    # A loose sword that can be rotated about its grip (pivot), pointing right.
    sword = Img.parse([
        "...k............",
        "..kyk.kkkkkkkkk.",
        "kkNNykwwwwwwwwWk",
        "..kyk.kWWWWWWWk.",
        "...k............",
    ])
    f.add('sword', sword, pivot=(2.5 / 16, 0.5))
    out['player'] = f


# ---- zombie -----------------------------------------------------------------------------------
# 24x20 frames facing right (the game mirrors them to face left), feet on the bottom row.

ZOMBIE_COLORS = {
    'skin': 'zskin', 'skin_d': 'zskin_d', 'blush': 'zskin_d', 'ink2': 'eye',
    'tunic': 'rag', 'tunic_d': 'rag_d', 'tunic_hi': 'rag_hi', 'belt': 'rag_d', 'buckle': 'rag_d',
    'pants': 'zpants', 'pants_d': 'zpants_d', 'boot': 'zskin_d', 'boot_d': 'zskin_dd',
}


def zombie_arm(img, sx, sy, ex, ey):
    """An arm from the shoulder (sx, sy) to the hand (ex, ey): ragged sleeve, then green skin."""
    layer = Img(img.w, img.h)
    mx, my = sx + (ex - sx) * 0.4, sy + (ey - sy) * 0.4
    line(layer, sx, sy, mx, my, 'rag_d', width=2)
    line(layer, mx, my, ex, ey, 'zskin')
    layer.set(int(ex) + 1, int(ey), 'zskin_hi')  # fingers
    layer.set(int(ex) + 1, int(ey) + 1, 'zskin_d')
    img.paste(layer.outline(), 0, 0)


def zombie_body(legs_index, bob=0, head_dx=0, head_dy=0):
    src = Img.parse(RIGHT_TOP + RIGHT_LEGS[legs_index]).recolor(ZOMBIE_COLORS)
    img = Img(24, 20)
    # legs and torso, one row lower when bobbing
    torso = Img(16, 20)
    for y in range(11, 20):
        for x in range(16):
            torso.set(x, y, src.get(x, y))
    # torn hem: bite a few notches out of the shirt's lower edge
    for x in (5, 8, 10):
        torso.set(x, 16, 'ink')
    torso.set(6, 15, 'rag_hi')
    img.paste(torso, 4, bob)
    head = Img(16, 20)
    for y in range(3, 11):
        for x in range(16):
            head.set(x, y, src.get(x, y))
    # a sunken eye with a red glow, a gaping mouth, a scar and a few tufts of hair
    head.set(10, 7, 'eye')
    head.set(9, 7, 'eye_hi')
    head.set(11, 9, 'mouth')
    head.set(10, 9, 'mouth')
    head.set(11, 8, 'zskin_d')
    head.set(6, 5, 'zskin_d')
    head.set(7, 6, 'zskin_d')
    head.set(5, 3, 'zskin_dd')
    head.set(7, 3, 'zskin_dd')
    head.set(9, 3, 'zskin_dd')
    head.set(6, 2, 'ink')
    head.set(9, 2, 'ink')
    img.paste(head, 5 + head_dx, 1 + bob + head_dy)  # hunched: head pushed forward and down
    return img


def bbox(img):
    xs = [x for y in range(img.h) for x in range(img.w) if img.px[y][x] != 'clear']
    ys = [y for y in range(img.h) for x in range(img.w) if img.px[y][x] != 'clear']
    return min(xs), min(ys), max(xs), max(ys)


def grounded(img, tilt=False):
    """The picture moved down so its lowest pixel sits on the bottom row, centred across."""
    x0, y0, x1, y1 = bbox(img)
    out = Img(img.w, img.h)
    out.paste(img, (img.w - (x1 - x0 + 1)) // 2 - x0, img.h - 1 - y1 - (2 if tilt else 0))
    return out


def zombie(out):
    f = SpriteFile("Zombies: walk, attack and death frames facing right (mirror to face left).\n"
                   "Pivot at the feet.", ppu=16, pivot=(0.5, 0.0))
    # idle: standing, swaying a little
    for i in range(2):
        img = zombie_body(0, 0, head_dy=i)
        zombie_arm(img, 12.5, 12.5, 20.5, 14.5 + i)
        f.add('zombie_idle_%d' % i, img)
    # walk: the arms reach forward and sway
    for i in range(4):
        bob = 1 if i in (1, 3) else 0
        img = zombie_body(i, bob)
        sway = (0, 1, 0, -1)[i]
        zombie_arm(img, 12.5, 12.5 + bob, 21.5, 12.5 + bob + sway)
        f.add('zombie_walk_%d' % i, img)
    # attack: wind up (arms high), strike (arms slash down in front), recover (arms low)
    poses = [((12.5, 12.5), (17.5, 4.5)), ((12.5, 12.5), (22.0, 14.0)), ((12.5, 13.5), (19.5, 17.5))]
    for i, ((sx, sy), (ex, ey)) in enumerate(poses):
        img = zombie_body(0, 0, head_dx=1 if i == 1 else 0)
        zombie_arm(img, sx, sy, ex, ey)
        if i == 1:  # claw marks of the strike
            for k in range(3):
                line(img, 18 + k * 1.5, 5 + k, 22 + k * 0.5, 11 + k, 'trail2')
        f.add('zombie_attack_%d' % i, img)
    # death: recoil, slump to the knees, topple, lie still
    recoil = zombie_body(0, 0, head_dx=-1, head_dy=-1)
    zombie_arm(recoil, 12.5, 12.5, 16.5, 6.5)
    f.add('zombie_death_0', recoil)
    kneel = Img(24, 20)
    k = zombie_body(0, 0)
    zombie_arm(k, 12.5, 12.5, 18.5, 16.5)
    kneel.paste(k, 0, 3)
    for x in range(24):  # the legs fold under the body
        kneel.set(x, 20 - 1, 'clear')
    f.add('zombie_death_1', kneel)
    lying = zombie_body(0, 0)
    zombie_arm(lying, 12.5, 12.5, 14.5, 17.5)
    # topple: the standing body turned 90 degrees (exact in pixels) to lie on its back
    rot = Img(24, 20)
    for y in range(20):
        for x in range(24):
            c = lying.get(x, y)
            if c != 'clear':
                rot.set(19 - y + 2, x - 4 + 1, c)  # (x, y) -> (height-1-y, x)
    f.add('zombie_death_2', grounded(rot, tilt=True))
    f.add('zombie_death_3', grounded(rot.recolor({'eye': 'zskin_dd', 'eye_hi': 'zskin_d'})))
    out['zombie'] = f
