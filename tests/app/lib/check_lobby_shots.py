"""Checks the lobby's screens: not blank, the icon atlas drawn (the star icon's gold at its place in the top bar)
and, where the rounded face is installed, the text in the display face. Usage: check_lobby_shots.py DIR"""
import os
import sys

import png

shots = sys.argv[1]
failures = []


def pixel(rows, channels, x, y):
    row = rows[y]
    return tuple(row[x * channels:x * channels + 3])


for name in ("lobby", "quests", "out_of_lives"):
    path = os.path.join(shots, name + ".png")
    width, height, channels, rows = png.load_rows(path)
    colours = png.distinct_colours(width, channels, rows)
    print("%s: %dx%d, %d distinct colours" % (name, width, height, len(colours)))
    if len(colours) < 150:
        failures.append("%s looks blank: %d distinct colours" % (name, len(colours)))
    # The star icon of the top bar sits at canvas (-430, 840) from the centre of the 1080 x 1920 reference.
    scale = width / 1080.0
    x, y = int((540 - 430) * scale), int((960 - 840) * scale)
    gold = [pixel(rows, channels, x + dx, y + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2)]
    if name == "lobby" and not any(r > 220 and g > 150 and r - b > 80 for r, g, b in gold):
        failures.append("lobby: no star icon at (%d, %d); saw %s" % (x, y, gold))
    log = open(os.path.join(shots, name + ".log"), errors="replace").read()
    if "No sprite named" in log:
        failures.append("%s: a picture is missing: %s" % (name, [l for l in log.splitlines() if "No sprite named" in l]))
    if os.path.exists("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf") and "Comfortaa-Bold.ttf" not in log:
        failures.append("%s: the text is not in the rounded display face" % name)

if failures:
    sys.exit("\n".join(failures))
print("lobby screens: ok")
