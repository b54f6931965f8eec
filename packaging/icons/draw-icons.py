#!/usr/bin/env python3
"""Draws the desktop icons of the console and the virtual scoreboard: an LED scoreboard panel,
on posts for the console, on a monitor for the emulator. Writes the scalable SVG and the PNG
sizes into hicolor/ beside this script (run it again after changing a shape)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = (32, 48, 64, 128, 256)
LIT, UNLIT = "#ff3b2f", "#4a1712"

# 5x7 dot-matrix characters.
FONT = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "3": [" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "],
    "-": ["     ", "     ", "     ", " ### ", "     ", "     ", "     "],
    ":": ["     ", "     ", "  #  ", "     ", "  #  ", "     ", "     "],
}


def rect(x, y, w, h, fill, r=0.0):
    return ("rect", x, y, w, h, r, fill)


def dot(cx, cy, r, fill):
    return ("circle", cx, cy, r, fill)


def led_text(text, cx, cy, pitch, radius):
    """Every dot of the 5x7 cells of `text` (one blank column between characters), lit or not."""
    cols = len(text) * 6 - 1
    x0 = cx - (cols - 1) * pitch / 2
    y0 = cy - 3 * pitch
    shapes = []
    for i, ch in enumerate(text):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                x = x0 + (i * 6 + col) * pitch
                shapes.append(dot(x, y0 + row * pitch, radius, LIT if bit == "#" else UNLIT))
    return shapes


def panel(x, y, w, h, text):
    return [rect(x, y, w, h, "#5c5f66", 4), rect(x + 1.5, y + 1.5, w - 3, h - 3, "#15161a", 3)] + \
        led_text(text, x + w / 2, y + h / 2, 3.05, 1.2)


def console_icon():
    posts = [rect(14, 40, 5, 19, "#8a8f99", 1), rect(45, 40, 5, 19, "#8a8f99", 1),
             rect(10, 57, 13, 3, "#6b7079", 1), rect(41, 57, 13, 3, "#6b7079", 1)]
    return posts + panel(3, 12, 58, 32, "3-1")


def emulator_icon():
    monitor = [rect(27, 48, 10, 8, "#8a8f99"), rect(17, 55, 30, 4, "#6b7079", 1.5),
               rect(2, 6, 60, 44, "#c9ced6", 4), rect(5, 9, 54, 38, "#0d1a2b", 1.5)]
    return monitor + led_text("0:0", 32, 28, 2.85, 1.1)


def svg(shapes):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">']
    for s in shapes:
        if s[0] == "rect":
            _, x, y, w, h, r, fill = s
            out.append(f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"/>')
        else:
            _, cx, cy, r, fill = s
            out.append(f'  <circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:g}" fill="{fill}"/>')
    out.append("</svg>\n")
    return "\n".join(out)


def inside(s, x, y):
    if s[0] == "circle":
        _, cx, cy, r, _ = s
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    _, rx, ry, w, h, r, _ = s
    if not (rx <= x <= rx + w and ry <= y <= ry + h):
        return False
    # Distance to the nearest corner centre, for rounded corners.
    qx = min(max(x, rx + r), rx + w - r)
    qy = min(max(y, ry + r), ry + h - r)
    return (x - qx) ** 2 + (y - qy) ** 2 <= r * r


def bounds(s):
    if s[0] == "circle":
        _, cx, cy, r, _ = s
        return cx - r, cy - r, cx + r, cy + r
    _, x, y, w, h, _, _ = s
    return x, y, x + w, y + h


def raster(shapes, size, sub=4):
    """RGBA pixels, each shape painted over the ones before with sub x sub coverage samples."""
    scale = size / 64
    px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    for s in shapes:
        c = s[-1]
        rgb = [int(c[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        x0, y0, x1, y1 = bounds(s)
        for py in range(max(0, int(y0 * scale)), min(size, int(y1 * scale) + 1)):
            for pxl in range(max(0, int(x0 * scale)), min(size, int(x1 * scale) + 1)):
                hits = sum(inside(s, (pxl + (i + 0.5) / sub) / scale, (py + (j + 0.5) / sub) / scale)
                           for i in range(sub) for j in range(sub))
                if not hits:
                    continue
                a = hits / (sub * sub)
                p = px[py * size + pxl]
                for k in range(3):  # premultiplied "over"
                    p[k] = rgb[k] * a + p[k] * (1 - a)
                p[3] = a + p[3] * (1 - a)
    return px


def png(px, size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for r, g, b, a in px[y * size:(y + 1) * size]:
            if a:
                rows += bytes(round(v / a * 255) for v in (r, g, b)) + bytes([round(a * 255)])
            else:
                rows += b"\0\0\0\0"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


for name, shapes in (("scoreboard-console", console_icon()), ("virtual-scoreboard", emulator_icon())):
    write(f"{HERE}/hicolor/scalable/apps/{name}.svg", svg(shapes).encode())
    for size in SIZES:
        write(f"{HERE}/hicolor/{size}x{size}/apps/{name}.png", png(raster(shapes, size), size))
