# Shared by the popup screenshot checks: the picture is not blank and the middle of the frame is mostly
# the popup panel's cream colour.
import sys

import png

path, label = sys.argv[1], sys.argv[2]
width, height, channels, rows = png.load_rows(path)
colours = png.distinct_colours(width, channels, rows)
if len(colours) < 40:
    sys.exit("the %s screenshot looks blank: only %d distinct colours" % (label, len(colours)))

cream = total = 0
for y in range(int(height * 0.35), int(height * 0.65), 3):
    row = rows[y]
    for x in range(int(width * 0.15), int(width * 0.85), 3):
        r, g, b = row[x * channels], row[x * channels + 1], row[x * channels + 2]
        total += 1
        if r > 235 and g > 225 and 200 < b < 245:
            cream += 1
print("%s: %d%% of the middle is the panel" % (label, 100 * cream // total))
if cream * 100 < total * 25:
    sys.exit("the middle of the %s screenshot does not show the popup's panel" % label)
print("%s screenshot: ok" % label)
