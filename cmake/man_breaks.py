#!/usr/bin/env python3
"""man_breaks.py SOURCE OUTPUT: a manual page in Japanese made ready for
groff, which breaks lines only at spaces (1.22 knows no Japanese line
breaking):
* a break point \\: after each kana, kanji and Japanese mark of
  punctuation, but not before one that may not start a line (、。）」ー,
  the small kana, …), nor after one that may not end it (（「);
* a line of running text that ends in Japanese and is followed by a text
  line that starts in it joined to it (\\c), as Japanese puts no space
  between sentences;
* the lines set flush left (.ad l after .TH), as Japanese text has no
  spaces to stretch.
Comments and requests (the headings among them) are left as they are, so
the source stays plain to read and edit."""

import sys

# May not begin a line (the usual rules of Japanese typesetting).
NO_BREAK_BEFORE = set("、。，．・：；？！）」』】〕〉》ー～…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ")
# May not end a line.
NO_BREAK_AFTER = set("（「『【〔〈《")


def japanese(c):
    o = ord(c)
    return (0x3000 <= o <= 0x30FF or 0x3400 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF
            or 0xFF00 <= o <= 0xFFEF)


# The macros whose arguments are running text; every other request, the
# headings among them (man's index reads the name of the NAME section), is
# left alone.
TEXT_MACROS = {"B", "I", "BR", "BI", "IB", "IR", "RB", "RI", "SM", "SB"}


def with_breaks(line):
    if line.startswith((".", "'")) and line[1:].split(" ", 1)[0] not in TEXT_MACROS:
        return line
    out = []
    for i, c in enumerate(line):
        out.append(c)
        following = line[i + 1] if i + 1 < len(line) else ""
        if (japanese(c) and following and japanese(following) and c not in NO_BREAK_AFTER
                and following not in NO_BREAK_BEFORE):
            out.append("\\:")
    return "".join(out)


def text_line(line):
    return not line.startswith((".", "'"))


def running_text(line):
    """A text line, or a macro line of running text (.B, .BR, ...)."""
    return text_line(line) or line[1:].split(" ", 1)[0] in TEXT_MACROS


def main():
    source, output = sys.argv[1:3]
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    out = []
    for i, line in enumerate(lines):
        marked = with_breaks(line)
        following = lines[i + 1] if i + 1 < len(lines) else ""
        if (running_text(line) and line and japanese(line[-1]) and following
                and text_line(following) and japanese(following[0])):
            marked += "\\c"
        out.append(marked)
        if line.startswith(".TH "):
            out.append(".ad l")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
