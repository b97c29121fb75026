#!/usr/bin/env python3
"""Compiler launcher for clang, which has no -fexec-charset but UTF-8.

    cp932_literals.py COMPILER ARGS...

A compile that asks for -fexec-charset=CP932 (the CP932 sources of the
calendar, the month models and the program) is given, instead of its source,
a copy in which every non-ASCII character inside a string or character
literal is written as the octal escapes of its CP932 bytes ("大安" becomes
"\\221\\345\\210\\300"), which is what GCC's -fexec-charset=CP932 makes of it.
Octal escapes take at most three digits, so a following character can never
join one.  Comments and everything else are copied as they are; a `#line`
keeps diagnostics and __FILE__ on the real file, and -iquote its folder keeps
its "..." includes.  Other compiles run unchanged.  A character CP932 cannot
hold is an error at its line.
"""

import ctypes
import os
import sys


_libc = None
_handles = {}


def convert(tocode, fromcode, data):
    """`data` converted by glibc's iconv from `fromcode` to `tocode` (bytes
    names such as b"CP932"), or None when some of it does not convert."""
    global _libc
    if _libc is None:
        _libc = ctypes.CDLL(None, use_errno=True)
    libc = _libc
    if (tocode, fromcode) not in _handles:
        libc.iconv_open.restype = ctypes.c_void_p
        libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        libc.iconv.restype = ctypes.c_size_t
        libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
        handle = libc.iconv_open(tocode, fromcode)
        if handle in (None, ctypes.c_void_p(-1).value):
            raise SystemExit("cp932_literals: iconv has no %s" % fromcode.decode())
        _handles[(tocode, fromcode)] = handle
    handle = _handles[(tocode, fromcode)]
    libc.iconv(handle, None, None, None, None)
    size = 4 * len(data) + 16
    inbuf = ctypes.create_string_buffer(data, len(data))
    outbuf = ctypes.create_string_buffer(size)
    inp, outp = ctypes.c_char_p(ctypes.addressof(inbuf)), ctypes.c_char_p(ctypes.addressof(outbuf))
    inleft, outleft = ctypes.c_size_t(len(data)), ctypes.c_size_t(size)
    r = libc.iconv(handle, ctypes.byref(inp), ctypes.byref(inleft), ctypes.byref(outp),
                   ctypes.byref(outleft))
    if r == ctypes.c_size_t(-1).value or inleft.value:
        return None
    return outbuf.raw[:size - outleft.value]


def to_cp932(ch):
    """The CP932 bytes of one character by glibc's iconv, the converter GCC's
    -fexec-charset uses, so both compilers agree byte for byte."""
    out = convert(b"CP932", b"UTF-8", ch.encode("utf-8"))
    if out is None:
        raise UnicodeEncodeError("cp932", ch, 0, 1, "not in CP932")
    return out


def rewrite(text, path):
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j])
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(text[i:j])
            line += text.count("\n", i, j)
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1] in "0123456789abcdefABCDEF"
                                             and i + 1 < n and text[i + 1].isalnum())):
            # (an apostrophe between digits is a digit separator: 1'000)
            if c == '"' and i > 0 and text[i - 1] == "R":
                raise SystemExit("%s:%d: raw string literals are not handled" % (path, line))
            out.append(c)
            i += 1
            while i < n and text[i] != c:
                if text[i] == "\\" and i + 1 < n:
                    out.append(text[i:i + 2])
                    i += 2
                    continue
                if text[i] == "\n":
                    raise SystemExit("%s:%d: unterminated literal" % (path, line))
                if ord(text[i]) < 0x80:
                    out.append(text[i])
                else:
                    try:
                        out.append("".join("\\%03o" % b for b in to_cp932(text[i])))
                    except UnicodeEncodeError:
                        raise SystemExit("%s:%d: error: U+%04X has no CP932 form"
                                         % (path, line, ord(text[i])))
                i += 1
            out.append(c)
            i += 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def main():
    args = sys.argv[1:]
    if "-fexec-charset=CP932" not in args:
        os.execvp(args[0], args)
    args = [a for a in args if a not in ("-fexec-charset=CP932", "-finput-charset=UTF-8")]
    k = args.index("-c") + 1
    source = os.path.abspath(args[k])
    try:
        obj = os.path.abspath(args[args.index("-o") + 1])
    except ValueError:
        obj = os.path.abspath(os.path.basename(source) + ".o")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    copy = obj + ".cp932" + os.path.splitext(source)[1]
    with open(copy + ".tmp", "w", encoding="utf-8") as f:
        f.write('#line 1 "%s"\n' % source.replace("\\", "\\\\").replace('"', '\\"'))
        f.write(rewrite(text, source))
    os.replace(copy + ".tmp", copy)
    args[k] = copy
    args.insert(1, "-iquote" + os.path.dirname(source))
    os.execvp(args[0], args)


if __name__ == "__main__":
    main()
