#!/usr/bin/env bash
# The render test scene opens in a real window under a virtual X server and its screenshot shows a
# picture (meshes, panel, text), not a blank or single-colour frame.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: window screenshot skipped"
  exit 0
fi

status=0
# The X client and GL driver libraries keep allocations alive past exit; in a sanitizer build those are not
# ours to fix, so leak checking is off for this windowed run (memory errors are still caught).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --scene RenderTestScene --frames 30 \
  --screenshot "$work/shot.png" --data-dir "$work" || status=$?
if grep -q "No window backend in this build" "$work/farm-shuttle.log" 2>/dev/null; then
  echo "this build has no window backend: window screenshot skipped"
  exit 0
fi
if [ "$status" -ne 0 ]; then
  echo "the windowed run exited $status"
  cat "$work/farm-shuttle.log" || true
  exit 1
fi
[ -s "$work/shot.png" ] || { echo "no screenshot was written"; cat "$work/farm-shuttle.log" || true; exit 1; }

if ! command -v python3 >/dev/null 2>&1; then
  # Without a decoder, a compressed picture of a real scene is still far larger than a flat one.
  size=$(od -An -c "$work/shot.png" | wc -l)
  [ "$size" -gt 1000 ] || { echo "the screenshot is suspiciously small"; exit 1; }
  echo "window screenshot: ok (size check only)"
  exit 0
fi

python3 - "$work/shot.png" <<'PY'
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        sys.exit("unexpected PNG format: depth %d, colour type %d, interlace %d" % (depth, colour, interlace))
    return width, height, channels, zlib.decompress(idat)


def unfilter(width, height, channels, raw):
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                best = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + best) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows


width, height, channels, raw = read_png(sys.argv[1])
rows = unfilter(width, height, channels, raw)
colours = set()
for row in rows[::4]:
    for x in range(0, width * channels, channels * 4):
        colours.add(row[x:x + 3])
print("screenshot %dx%d, %d distinct colours in the sample" % (width, height, len(colours)))
if len(colours) < 50:
    sys.exit("the screenshot looks blank: only %d distinct colours" % len(colours))
PY
echo "window screenshot: ok"
