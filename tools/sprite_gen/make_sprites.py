#!/usr/bin/env python3
"""Writes the game's text-grid sprite files into assets/sprites/ (see the README there).

Run from anywhere: python3 tools/sprite_gen/make_sprites.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import world  # noqa: E402
import ui  # noqa: E402
import shop  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'sprites')


def main():
    files = {}
    characters.player(files)
    characters.zombie(files)
    world.world(files)
    world.effects(files)
    ui.ui(files)
    for name, f in files.items():
        path = os.path.join(OUT, name + '.txt')
        with open(path, 'w') as fh:
            fh.write(f.text())
        print('wrote', os.path.normpath(path))
    shop.main()  # the swatches follow the shop catalogue's colours


if __name__ == '__main__':
    main()
