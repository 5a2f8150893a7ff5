#!/usr/bin/env python3
"""Writes the two expected "Angle.txt" files from the needle geometry, computed apart from
the C++ code: single-precision steps are rounded through struct's 'f' format."""
import math
import struct


def single(v):
    return struct.unpack('<f', struct.pack('<f', v))[0]


def tables():
    pos1, pos2 = [], []
    a = single(45.0)
    while a < 90.0 and len(pos1) < 90:
        r = single(single(a * single(3.1415925)) / 180.0)
        t1 = int(single(192.0 * math.cos(r)))
        t2 = int(single(192.0 * math.sin(r))) & 0xFFFF
        t3 = int(single(90.0 / math.tan(r)))
        pos1.append(((160 - t1) & 0xFF, int(single(192.0 - t2)) & 0xFF))
        pos2.append((160 - t3) & 0xFF)
        a = single(a + 0.5)
    return pos1, pos2


def text(prefix):
    pos1, pos2 = tables()
    out = prefix + 'const unsigned char g_BrannA1Pos1[][2] = {\r\n'
    for i, (x, y) in enumerate(pos1):
        out += '{%3d,%3d},' % (x, y) + ('\r\n' if i % 10 == 9 else '')
    out += '};\r\n' + prefix + 'const unsigned char g_BrannA1Pos2[] = {\r\n'
    for i, x in enumerate(pos2):
        out += '%3d,' % x + ('\r\n' if i % 10 == 9 else '')
    return out + '};\r\n'


if __name__ == '__main__':
    for name, prefix in (('angle_static.txt', 'static '), ('angle_plain.txt', '')):
        with open(name, 'wb') as f:
            f.write(text(prefix).encode('ascii'))
