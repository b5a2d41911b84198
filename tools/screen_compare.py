#!/usr/bin/env python3
"""Checks that the X server shows what the program's back buffer held.

screen_compare.py ROOT.xwd SNAP.png centred|fit [PERCENT]

ROOT.xwd is the root window as xwd wrote it, SNAP.png the program's snap of
its back buffer. "centred": the window shows the snap pixel for pixel in the
middle of the screen (a window with no window manager). "fit": the snap fills
the screen scaled with its aspect kept, black bars beside it (full screen on
a screen of another size). PERCENT (0.5 unless given) is the share of
pixels that may differ, for pictures with a part that changes by itself.
Prints what it found; exits 1 on a mismatch.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(path + ': not a PNG file')
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(path + ': only 8-bit RGB or RGBA without interlace')
            bpp = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def read_xwd(path):
    data = open(path, 'rb').read()
    h = struct.unpack('>25I', data[:100])
    header_size, fmt, depth, width, height = h[0], h[2], h[3], h[4], h[5]
    byte_order, bpp, line_bytes, ncolours = h[7], h[11], h[12], h[19]
    if fmt != 2 or depth != 24 or bpp not in (24, 32):
        raise ValueError(path + ': only 24-bit ZPixmap dumps')
    size = bpp // 8
    masks = h[14:17]
    start = header_size + ncolours * 12
    order = '<' if byte_order == 0 else '>'

    def shift(mask):
        s = 0
        while mask and not mask & 1:
            mask >>= 1
            s += 1
        return s

    shifts = [shift(m) for m in masks]
    rows = []
    for y in range(height):
        line = data[start + y * line_bytes:start + y * line_bytes + width * size]
        if size == 3:
            line = b''.join(line[i:i + 3] + (b'\0' if order == '<' else b'') for i in range(0, len(line), 3))
            if order == '>':
                line = b''.join(b'\0' + line[i:i + 3] for i in range(0, len(line), 3))
        values = struct.unpack(order + '%dI' % width, line)
        rows.append([tuple((v & m) >> s for m, s in zip(masks, shifts)) for v in values])
    return width, height, rows


def fit(out_w, out_h, w, h):
    if out_w * h > out_h * w:
        fw, fh = out_h * w // h, out_h
    elif out_h * w > out_w * h:
        fw, fh = out_w, out_w * h // w
    else:
        fw, fh = out_w, out_h
    return (out_w - fw) // 2, (out_h - fh) // 2, fw, fh


def main():
    root_path, snap_path, how = sys.argv[1:4]
    percent = float(sys.argv[4]) if len(sys.argv) > 4 else 0.5
    rw, rh, root = read_xwd(root_path)
    sw, sh, snap = read_png(snap_path)
    if how == 'fit':
        x0, y0, w, h = fit(rw, rh, sw, sh)
    else:
        x0, y0, w, h = (rw - sw) // 2, (rh - sh) // 2, sw, sh
    # Scaling may blend neighbours: a pixel matches when it is near the snap's
    # pixel under it or one of that pixel's neighbours.
    # Every second row and column is enough to see a cropped or shifted picture.
    bad = checked = 0
    for y in range(0, h, 2):
        sy = y * sh // h
        row = root[y0 + y]
        for x in range(0, w, 2):
            sx = x * sw // w
            got = row[x0 + x]
            checked += 1
            if got == snap[sy][sx]:
                continue
            near = False
            for ny in (sy, min(sy + 1, sh - 1), max(sy - 1, 0)):
                for nx in (sx, min(sx + 1, sw - 1), max(sx - 1, 0)):
                    want = snap[ny][nx]
                    if max(abs(g - v) for g, v in zip(got, want)) <= 40:
                        near = True
                        break
                if near:
                    break
            bad += not near
    outside = 0
    if how == 'fit':
        for y in range(0, rh, 2):
            for x in range(0, rw, 2):
                if not (x0 <= x < x0 + w and y0 <= y < y0 + h) and max(root[y][x]) > 16:
                    outside += 1
    lit = sum(1 for row in snap for p in row if max(p) > 16)
    print('screen %dx%d, picture %dx%d at %d,%d as %dx%d: %d of %d pixels differ, %d lit outside it; snap has %d lit'
          % (rw, rh, sw, sh, x0, y0, w, h, bad, checked, outside, lit))
    # A picture with nothing on it would match a blank screen.
    ok = lit > 0 and bad * 100 <= checked * percent and outside == 0
    sys.exit(0 if ok else 1)


if __name__ == '__main__':
    main()
