"""Interface art: joystick, round action buttons, cooldown and health rings, panels, icons."""

import math
from pixels import Img, SpriteFile, disc, ring, line, rect


def polygon(img, pts, color):
    for y in range(img.h):
        for x in range(img.w):
            px, py = x + 0.5, y + 0.5
            inside = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                img.set(x, y, color)


def star_points(cx, cy, r0, r1, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def shaded_disc(img, cx, cy, r, base, dark, light, outline='ink'):
    disc(img, cx, cy, r, outline)
    disc(img, cx, cy, r - 1, dark)
    disc(img, cx, cy - 1, r - 1.6, base)
    for y in range(img.h):
        for x in range(img.w):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if r - 3 <= d <= r - 1.8 and dy < -r * 0.35 and dx < r * 0.4:
                img.set(x, y, light)


def joystick(f):
    base = Img(48, 48)
    disc(base, 24, 24, 23.5, 'shade2')
    ring(base, 24, 24, 21.5, 23.5, 'shade')
    ring(base, 24, 24, 20.5, 21.5, 'white_b')
    disc(base, 24, 24, 9, 'shade2')
    for a in (0, 90, 180, 270):  # arrows
        r = math.radians(a)
        cx, cy = 24 + math.cos(r) * 16, 24 - math.sin(r) * 16
        tip = (cx + math.cos(r) * 3, cy - math.sin(r) * 3)
        side = math.radians(a + 90)
        b1 = (cx + math.cos(side) * 3, cy - math.sin(side) * 3)
        b2 = (cx - math.cos(side) * 3, cy + math.sin(side) * 3)
        polygon(base, [tip, b1, b2], 'white_a')
    f.add('joystick_base', base)
    knob = Img(24, 24)
    disc(knob, 12, 13, 11.5, 'shade')  # drop shadow
    shaded_disc(knob, 12, 12, 11, 'grey_hi', 'grey', 'white')
    ring(knob, 12, 12, 5, 6, 'grey')
    f.add('joystick_knob', knob)


ICON_SWORD = [
    "..............",
    "...........##.",
    "..........###.",
    ".........###..",
    "........###...",
    ".......###....",
    "......###.....",
    "..#..###......",
    "..#####.......",
    "...###........",
    "..#####.......",
    ".##..#........",
    ".##...........",
    "..............",
]
ICON_FIRE = [  # a flaming shot
    "..............",
    "........#.....",
    ".......##.....",
    "......###..#..",
    ".....####.##..",
    "....#########.",
    "...##########.",
    "...####..####.",
    "..####....###.",
    "..####....###.",
    "..#####..####.",
    "...#########..",
    "....#######...",
    "..............",
]
def icon_from(rows, color='white', size=16):
    img = Img(size, size)
    off = (size - len(rows[0])) // 2
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == '#':
                img.set(x + off, y + off, color)
    return img.outline()


def boulder_icon():
    """A hurled stone with speed lines behind it."""
    img = Img(16, 16)
    for k, (x0, y0) in enumerate(((1.0, 9.0), (2.5, 12.5), (6.0, 14.5))):
        line(img, x0, y0, x0 + 3.5, y0 - 3.5, 'white', width=2 if k == 1 else 1)
    disc(img, 9.5, 6.5, 5.0, 'grey_d')
    disc(img, 9.0, 6.0, 4.2, 'grey')
    disc(img, 8.2, 5.2, 2.4, 'grey_hi')
    img.set(7, 4, 'white')
    img.set(11, 8, 'grey_d')
    img.set(12, 6, 'grey_d')
    return img.outline()


def action_button(name, base, dark, light, icon_rows, f):
    img = Img(32, 32)
    disc(img, 16, 17, 15.5, 'shade')  # shadow below
    shaded_disc(img, 16, 16, 15, base, dark, light)
    ring(img, 16, 16, 11.5, 12.5, dark)
    icon = icon_from(icon_rows) if icon_rows else boulder_icon()
    img.paste(icon, 8, 8)
    f.add(name, img)


def buttons(f):
    action_button('button_attack', 'red', 'red_d', 'red_hi', ICON_SWORD, f)
    action_button('button_fire', 'orange', 'orange_d', 'orange_hi', ICON_FIRE, f)
    action_button('button_catapult', 'green', 'green_d', 'green_hi', None, f)
    cool = Img(32, 32)
    disc(cool, 16, 16, 15, 'shade3')
    f.add('button_cooldown', cool)
    back = Img(32, 32)
    ring(back, 16, 16, 10, 15.5, 'ink')
    ring(back, 16, 16, 11, 14.5, 'ui_dd')
    f.add('health_ring_back', back)
    fill = Img(32, 32)
    ring(fill, 16, 16, 11, 14.5, 'red')
    ring(fill, 16, 16, 11, 11.9, 'red_d')
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
            if 13.4 <= d <= 14.5 and y < 14:
                fill.set(x, y, 'red_hi')
    f.add('health_ring_fill', fill)
    solid = Img(4, 4, 'white')
    f.add('white', solid)


def rounded_panel(w, h, r, fill, rim, light, dark, outline='ink', shadow=True):
    img = Img(w, h)

    def inside(x, y, inset):
        cx = min(max(x + 0.5, r), w - r)
        cy = min(max(y + 0.5, r), h - r - (1 if shadow else 0))
        return math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r - inset

    for y in range(h):
        for x in range(w):
            if shadow and inside(x, y - 1, 0) and not inside(x, y, 0):
                img.set(x, y, 'shade')
            if inside(x, y, 0):
                img.set(x, y, outline)
            if inside(x, y, 1):
                img.set(x, y, rim)
            if inside(x, y, 2):
                img.set(x, y, fill)
                if not inside(x, y - 1, 2):
                    img.set(x, y, light)
                elif not inside(x, y + 1, 2):
                    img.set(x, y, dark)
    return img


def panels(f):
    f.add('panel', rounded_panel(24, 24, 7, 'ui', 'ui_line', 'ui_hi', 'ui_d'), border=(8, 8, 8, 8))
    f.add('panel_dark', rounded_panel(24, 24, 7, 'ui_d', 'ui', 'ui', 'ui_dd'), border=(8, 8, 8, 8))
    wood = rounded_panel(24, 24, 5, 'wood', 'wood_d', 'wood_hi', 'wood_d')
    for y in (8, 15):  # planks
        for x in range(3, 21):
            if wood.get(x, y) == 'wood':
                wood.set(x, y, 'wood_d')
    f.add('panel_wood', wood, border=(8, 8, 8, 8))
    for name, c in (('green', ('green', 'green_d', 'green_hi')), ('orange', ('orange', 'orange_d', 'orange_hi')),
                    ('red', ('red', 'red_d', 'red_hi')), ('blue', ('blue', 'blue_d', 'blue_hi')),
                    ('grey', ('grey', 'grey_d', 'grey_hi'))):
        f.add('button_' + name, rounded_panel(24, 16, 5, c[0], c[1], c[2], c[1]), border=(6, 7, 6, 6))
    bar = rounded_panel(16, 8, 3, 'ui_dd', 'ui', 'ui_d', 'ui_dd', shadow=False)
    f.add('bar_back', bar, border=(3, 3, 3, 3))
    fill = rounded_panel(16, 8, 3, 'green', 'green_d', 'green_hi', 'green_d', shadow=False)
    f.add('bar_fill', fill, border=(3, 3, 3, 3))


def slash(img):
    line(img, 2.5, 2.5, 13.5, 13.5, 'ink', width=3)
    line(img, 2.5, 2.5, 13.5, 13.5, 'red')
    return img


def icons(f):
    def shape(draw, color='white'):
        img = Img(16, 16)
        draw(img, color)
        return img.outline()

    f.add('icon_pause', shape(lambda i, c: (rect(i, 4, 3, 7, 13, c), rect(i, 9, 3, 12, 13, c))))
    f.add('icon_play', shape(lambda i, c: polygon(i, [(4, 2.5), (13.5, 8), (4, 13.5)], c)))
    f.add('icon_close', shape(lambda i, c: (line(i, 3.5, 3.5, 12.5, 12.5, c, 2), line(i, 12.5, 3.5, 3.5, 12.5, c, 2))))
    f.add('icon_check', shape(lambda i, c: (line(i, 2.5, 8.5, 6, 12, c, 2), line(i, 6, 12, 13.5, 3.5, c, 2))))
    f.add('icon_plus', shape(lambda i, c: (rect(i, 7, 2, 9, 14, c), rect(i, 2, 7, 14, 9, c))))

    def home(i, c):
        polygon(i, [(8, 1.5), (14.5, 8), (1.5, 8)], c)
        rect(i, 3, 8, 13, 14, c)
        rect(i, 7, 10, 9, 14, 'clear')
    f.add('icon_home', shape(home))

    def replay(i, c):
        ring(i, 8, 8.5, 3.4, 5.6, c)
        rect(i, 8, 1, 16, 7, 'clear')
        polygon(i, [(7.5, 0.8), (11.5, 3.9), (7.5, 7.2)], c)
    f.add('icon_replay', shape(replay))

    def star(i, c):
        polygon(i, star_points(8, 8.6, 3.0, 7.2), c)
    st = Img(16, 16)
    polygon(st, star_points(8, 8.6, 3.0, 7.2), 'buckle')
    polygon(st, star_points(7.6, 8.0, 1.6, 4.0), 'gold_hi')
    f.add('icon_star', st.outline())
    f.add('icon_star_white', shape(star))
    cn = Img(16, 16)
    disc(cn, 8, 8, 6.5, 'gold_d')
    disc(cn, 7.5, 7.5, 5.6, 'buckle')
    ring(cn, 8, 8, 3.4, 4.2, 'gold_d')
    rect(cn, 5, 5, 7, 6, 'gold_hi')
    f.add('icon_coin', cn.outline())

    def video(i, c):
        rect(i, 1, 4, 11, 12, c)
        polygon(i, [(11, 8), (15, 4.5), (15, 11.5)], c)
        polygon(i, [(4, 5.5), (8.5, 8), (4, 10.5)], 'red')
    f.add('icon_video', shape(video))

    def mission(i, c):
        rect(i, 3, 2, 13, 15, c)
        rect(i, 6, 1, 10, 3, 'grey')
        for y in (6, 9, 12):
            rect(i, 5, y, 7, y + 1, 'grey_d')
            rect(i, 8, y, 12, y + 1, 'grey')
    f.add('icon_mission', shape(mission))

    def heart(i, c):
        disc(i, 5, 6, 3.4, c)
        disc(i, 11, 6, 3.4, c)
        polygon(i, [(1.6, 7), (14.4, 7), (8, 14)], c)
    f.add('icon_heart', shape(heart, 'red'))

    def music(i, c):
        rect(i, 6, 2, 8, 12, c)
        rect(i, 6, 2, 13, 4, c)
        rect(i, 11, 2, 13, 10, c)
        disc(i, 5, 12, 2.4, c)
        disc(i, 10.5, 10.5, 2.4, c)
    f.add('icon_music_on', shape(music))
    f.add('icon_music_off', slash(shape(music, 'grey')))

    def speaker(i, c):
        rect(i, 1, 6, 4, 10, c)
        polygon(i, [(3.5, 6), (8, 2), (8, 14), (3.5, 10)], c)

    def sound(i, c):
        speaker(i, c)
        ring(i, 8, 8, 3.5, 4.5, c)
        ring(i, 8, 8, 6, 7, c)
        rect(i, 0, 0, 9, 16, 'clear')
        speaker(i, c)
    f.add('icon_sound_on', shape(sound))
    f.add('icon_sound_off', slash(shape(speaker, 'grey')))

    def phone(i, c):
        rect(i, 5, 2, 11, 14, c)
        rect(i, 6, 3, 10, 12, 'grey_d')
        for y in (4, 7, 10):
            i.set(2, y, c)
            i.set(2, y + 1, c)
            i.set(13, y + 1, c)
            i.set(13, y + 2, c)
    f.add('icon_vibrate_on', shape(phone))
    f.add('icon_vibrate_off', slash(shape(phone, 'grey')))

    def book(i, c):
        rect(i, 2, 3, 8, 13, c)
        rect(i, 8, 3, 14, 13, c)
        line(i, 8, 3, 8, 13, 'grey_d')
        for y in (5, 7, 9):
            line(i, 3.5, y, 6.5, y, 'grey_d')
            line(i, 9.5, y, 12.5, y, 'grey_d')
    f.add('icon_tutorial_on', shape(book))
    f.add('icon_tutorial_off', slash(shape(book, 'grey')))

    def gear(i, c):
        polygon(i, star_points(8, 8, 5.2, 7.4, n=8, rot=0), c)
        disc(i, 8, 8, 5.6, c)
        disc(i, 8, 8, 2.2, 'clear')
    f.add('icon_settings', shape(gear))

    def bag(i, c):
        rect(i, 2, 6, 14, 15, c)
        ring(i, 8, 6, 2.2, 3.4, c)
        rect(i, 0, 6, 16, 7, c)
        rect(i, 5, 9, 11, 10, 'grey')
    f.add('icon_shop', shape(bag))

    def lock(i, c):
        rect(i, 3, 7, 13, 15, c)
        ring(i, 8, 7, 2.4, 4, c)
        rect(i, 0, 7, 16, 8, c)
        rect(i, 7, 9, 9, 13, 'grey_d')
    f.add('icon_lock', shape(lock))

    def trophy(i, c):
        polygon(i, [(3, 2), (13, 2), (11.5, 8), (8, 10), (4.5, 8)], c)
        rect(i, 7, 9, 9, 12, c)
        rect(i, 4, 12, 12, 14, c)
        ring(i, 3, 5, 1.4, 2.4, c)
        ring(i, 13, 5, 1.4, 2.4, c)
    f.add('icon_trophy', shape(trophy, 'buckle'))


def logo(f):
    """The game's badge for the loading screen: an anchor crossed by a sword on a gold-rimmed disc."""
    img = Img(48, 48)
    disc(img, 24, 24, 23.5, 'ink')
    disc(img, 24, 24, 22.5, 'gold_d')
    disc(img, 24, 23.5, 21.8, 'buckle')
    disc(img, 24, 24, 19.5, 'ink')
    disc(img, 24, 24, 18.5, 'ui')
    ring(img, 24, 24, 16.5, 17.5, 'ui_hi')
    art = Img(48, 48)
    line(art, 13, 35, 35, 13, 'steel', width=2)  # the sword, behind the anchor
    line(art, 14, 34, 34, 14, 'steel_hi')
    line(art, 14, 30, 18, 34, 'buckle', width=2)
    line(art, 11.5, 37.5, 13.5, 35.5, 'grip', width=2)
    rect(art, 23, 12, 26, 36, 'white')  # anchor shaft and stock
    rect(art, 16, 16, 33, 18, 'white')
    ring(art, 24.5, 10, 2, 3.4, 'white')
    for y in range(48):
        for x in range(48):
            d = math.hypot(x + 0.5 - 24.5, y + 0.5 - 27)
            if 8 <= d <= 10 and y + 0.5 > 27:
                art.set(x, y, 'white')
    polygon(art, [(12.5, 29), (17.5, 26.5), (16.5, 31.5)], 'white')
    polygon(art, [(36.5, 29), (31.5, 26.5), (32.5, 31.5)], 'white')
    img.paste(art.outline(), 0, 0)
    f.add('logo_badge', img)


def ui(out):
    f = SpriteFile("Interface art for the canvas. Round controls are drawn centred (pivot 0.5 0.5);\n"
                   "panels and bars are nine-slice; icons are white (tint freely) unless coloured\n"
                   "by nature (coin, star, heart, trophy). health_ring_fill is meant to be drawn\n"
                   "with a radial fill over health_ring_back; button_cooldown likewise over a button.",
                   ppu=16, pivot=(0.5, 0.5))
    joystick(f)
    buttons(f)
    panels(f)
    icons(f)
    logo(f)
    out['ui'] = f
