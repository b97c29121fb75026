#!/usr/bin/env python3
"""Writes CP932's conversion tables as C++, made by glibc's iconv.

    cp932_table.py OUT.inc

For the builds whose C library has no CP932 of its own (WebAssembly's musl
knows only JIS Shift_JIS, which differs in the Microsoft extensions and in
characters such as 0x8160 ～): the text library's table-driven converter
(text/cp932_from_table.cpp) includes OUT.inc, so that it converts
exactly as glibc's iconv, which the native build calls and whose CP932 the
compilers write the literals in (cp932_literals.py).

OUT.inc defines, in the including namespace:
  kNone              0xFFFF, the entry of a byte or pair that is no character
  kSingle[256]       the code point of each single byte (kNone for a lead byte)
  kDouble[60 * 189]  the code point of each pair, by lead (0x81..0x9F, then
                     0xE0..0xFC) and trail (0x40..0xFC)
  kEncode[N]         {code point, CP932 code} of every character of the Basic
                     Multilingual Plane that glibc encodes, by code point:
                     its choice where a character has two codes (the NEC and
                     IBM extensions share some), and the characters it
                     encodes but never decodes to
Every code point CP932 decodes to is in the Basic Multilingual Plane.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cp932_literals import convert  # noqa: E402

NONE = 0xFFFF
LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = range(0x40, 0xFD)


def code_point(data):
    out = convert(b"UTF-8", b"CP932", data)
    if out is None:
        return NONE
    text = out.decode("utf-8")
    if len(text) != 1 or ord(text) >= NONE:
        raise SystemExit("cp932_table: %s decodes to %r" % (data.hex(), text))
    return ord(text)


def main():
    out_path = sys.argv[1]
    single = [NONE if b in LEADS else code_point(bytes([b])) for b in range(256)]
    double = [code_point(bytes([lead, trail])) for lead in LEADS for trail in TRAILS]
    encode = {}
    for u in range(0, NONE):
        if 0xD800 <= u <= 0xDFFF:
            continue
        code = convert(b"CP932", b"UTF-8", chr(u).encode("utf-8"))
        if code is not None:
            encode[u] = int.from_bytes(code, "big")

    def rows(values, per_line):
        return ",\n".join(", ".join(values[i:i + per_line]) for i in range(0, len(values), per_line))

    with open(out_path + ".tmp", "w", encoding="ascii") as f:
        f.write("// Made by cmake/cp932_table.py from glibc's iconv; do not edit.\n")
        f.write("// clang-format off\n")
        f.write("constexpr std::uint16_t kNone = 0x%04X;\n" % NONE)
        f.write("constexpr std::array<std::uint16_t, 256> kSingle = {{\n%s}};\n"
                % rows(["0x%04X" % u for u in single], 12))
        f.write("constexpr std::array<std::uint16_t, %d> kDouble = {{\n%s}};\n"
                % (len(double), rows(["0x%04X" % u for u in double], 12)))
        f.write("constexpr std::array<std::array<std::uint16_t, 2>, %d> kEncode = {{\n%s}};\n"
                % (len(encode), rows(["{0x%04X, 0x%04X}" % (u, encode[u]) for u in sorted(encode)], 6)))
        f.write("// clang-format on\n")
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
