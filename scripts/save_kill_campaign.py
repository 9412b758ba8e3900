#!/usr/bin/env python3
"""Kills a headless bot at random moments, many times over, on a real disk, and checks what each
kill left in the data folder:

  - GameData.dat is there after every kill (the save never leaves it missing);
  - it is a whole file whose digest matches its text (never torn or mixed);
  - it is the file that was there just before the kill or a newer one (a kill loses at most the
    save in flight, never one that had landed);
  - nothing was set aside as unreadable.

Each run goes on from what the last one left, as a player's restarts would. At the end one
normal run loads the folder and must end with no error line.

    scripts/save_kill_campaign.py [--game build/release/harbour-siege] [--kills 1000]
                                  [--max-delay 0.25] [--seed 1] [--folder DIR]

Prints one line of figures and exits 0 when every kill passed, 1 otherwise.
"""
import argparse
import hashlib
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN = "GameData.dat"
DIGEST_KEY = "HashOfContents"


def digest_ok(text):
    """The game's digest rule: SHA-256 of the text up to and including the last key name."""
    cut = text.rfind(DIGEST_KEY)
    covered = text if cut <= 0 else text[: cut + len(DIGEST_KEY)]
    match = re.search(r'"HashOfContents": "([0-9a-f]{64})"\s*}\s*$', text)
    return bool(match) and hashlib.sha256(covered.encode()).hexdigest() == match.group(1)


def snapshot(path):
    """(inode, mtime in ns, text) of the file, or None when it is missing."""
    try:
        with open(path, "rb") as f:
            info = os.fstat(f.fileno())
            return info.st_ino, info.st_mtime_ns, f.read().decode("utf-8", "replace")
    except FileNotFoundError:
        return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(here, "..", "build", "release", "harbour-siege"))
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--max-delay", type=float, default=0.25, help="seconds a run lives at most")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--folder", help="parent of the data folder (default: a temporary folder)")
    args = parser.parse_args()

    random.seed(args.seed)
    parent = tempfile.mkdtemp(prefix="hs-kills-", dir=args.folder)
    data = os.path.join(parent, "data")
    main_path = os.path.join(data, MAIN)
    failures = []
    counts = {"kills": 0, "after_first_save": 0, "same_file": 0, "newer_file": 0}
    files_seen = set()  # (inode, mtime) of main files found after kills: saves landed between
    started = time.monotonic()
    try:
        for kill in range(args.kills):
            game = subprocess.Popen(
                [args.game, "--headless", "--bot", "--frames", "2000000000", "--seed", str(kill),
                 "--data-dir", data],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(random.uniform(0.0, args.max_delay))
            before = snapshot(main_path)
            game.send_signal(signal.SIGKILL)
            game.wait()
            counts["kills"] += 1
            after = snapshot(main_path)
            if before is None:
                continue  # killed before its first save
            counts["after_first_save"] += 1
            if after is not None:
                files_seen.add((after[0], after[1]))
            why = None
            if after is None:
                why = "no main file"
            elif not digest_ok(after[2]):
                why = "a torn or mixed main file"
            elif after[0] == before[0]:
                counts["same_file"] += 1
                if after[2] != before[2]:
                    why = "the same file changed in place"
            elif after[1] < before[1]:
                why = "an older file than the one before the kill"
            else:
                counts["newer_file"] += 1
            if any(name.startswith(MAIN + ".unreadable-") for name in os.listdir(data)):
                why = why or "a file was set aside as unreadable"
            if why:
                failures.append(f"kill {kill + 1}: {why}")
                if len(failures) >= 10:
                    break
        final = subprocess.run([args.game, "--headless", "--frames", "600", "--data-dir", data],
                               capture_output=True, text=True, timeout=120)
        summary = json.loads(final.stdout.strip().splitlines()[-1]) if final.stdout.strip() else {}
        if final.returncode != 0 or summary.get("errors", 1) != 0:
            failures.append(f"the final run: exit {final.returncode}, summary {summary}")
        leftovers = [n for n in os.listdir(data) if ".hs-tmp-" in n]
        if leftovers:
            failures.append(f"temporaries left after a clean start: {leftovers}")
    finally:
        shutil.rmtree(parent, ignore_errors=True)
    wall = time.monotonic() - started
    print(f"kills {counts['kills']}, after the first save {counts['after_first_save']}, "
          f"main file present after every one: {'yes' if not any('no main file' in f for f in failures) else 'no'}, "
          f"same file as before the kill {counts['same_file']}, a newer one {counts['newer_file']}, "
          f"distinct main files found after kills {len(files_seen)}, "
          f"failures {len(failures)}, {wall:.0f} s")
    for failure in failures:
        print("  " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
