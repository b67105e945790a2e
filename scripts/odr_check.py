#!/usr/bin/env python3
"""One definition per name: fails when two object files of the program define one shared object
differently.

    scripts/odr_check.py [--stamp FILE] <archive or object>...

An inline variable (`inline constexpr std::array<TColor, 4> kZeilenfarben`), a static local of an
inline function, a template's static member, a class's virtual table or type information is
emitted into every object file that uses it, and the linker keeps one copy for the whole
program. When two libraries define such a name differently, one of them silently gets the
other's value (the data grid painted with the triangle kit's colours). This check reads the
symbol tables of the static libraries the build made and compares, name by name, the size, the
bytes and the relocations of every such object; any difference is reported with the demangled
name and the object files, and the check fails. Functions are not compared: an inline
function's code may differ between files without fault (different inlining).

It reads ELF 64 little-endian objects (x86-64 Linux), in `ar` archives or on their own.
"""
import struct
import subprocess
import sys
from collections import defaultdict

STB_LOCAL, STB_WEAK, STB_GNU_UNIQUE = 0, 2, 10
STT_OBJECT, STT_SECTION = 1, 3
SHT_SYMTAB, SHT_RELA, SHT_NOBITS = 2, 4, 8
SHN_UNDEF, SHN_LORESERVE = 0, 0xFF00


def archive_members(path):
    """(member name, bytes) of an ar archive or of a single object file."""
    with open(path, 'rb') as f:
        data = f.read()
    if not data.startswith(b'!<arch>\n'):
        yield path.rsplit('/', 1)[-1], data
        return
    pos, long_names = 8, b''
    while pos + 60 <= len(data):
        header = data[pos:pos + 60]
        name = header[:16].decode('latin-1').rstrip()
        size = int(header[48:58].decode('latin-1').strip())
        body = data[pos + 60:pos + 60 + size]
        pos += 60 + size + (size & 1)
        if name == '//':
            long_names = body
        elif name in ('/', '/SYM64/'):
            continue
        elif name.startswith('/') and name[1:].isdigit():
            start = int(name[1:])
            end = long_names.index(b'/\n', start)
            yield long_names[start:end].decode('latin-1'), body
        else:
            yield name.rstrip('/'), body


def shared_objects(obj):
    """{symbol: (size, bytes, relocations)} of the weak and unique data objects obj defines."""
    if obj[:4] != b'\x7fELF' or obj[4] != 2 or obj[5] != 1:
        return {}
    shoff, = struct.unpack_from('<Q', obj, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from('<HHH', obj, 0x3A)
    sections = []
    for i in range(shnum):
        name, typ, _flags, _addr, offset, size, link, info = struct.unpack_from(
            '<IIQQQQII', obj, shoff + i * shentsize)
        sections.append((name, typ, offset, size, link, info))

    def string(table, offset):
        start = sections[table][2] + offset
        return obj[start:obj.index(b'\0', start)].decode('latin-1')

    result = {}
    for typ_index, (_n, typ, offset, size, link, _info) in enumerate(sections):
        if typ != SHT_SYMTAB:
            continue
        symbols = []
        for k in range(size // 24):
            st_name, st_info, _other, st_shndx, st_value, st_size = struct.unpack_from(
                '<IBBHQQ', obj, offset + k * 24)
            symbols.append((string(link, st_name), st_info >> 4, st_info & 0xF, st_shndx,
                            st_value, st_size))
        # Relocations per section, with the target named when it is a global symbol.
        relocations = defaultdict(list)
        for (_rn, rtyp, roffset, rsize, rlink, rinfo) in sections:
            if rtyp != SHT_RELA or rlink != typ_index:
                continue
            for k in range(rsize // 24):
                r_offset, r_info, r_addend = struct.unpack_from('<QQq', obj, roffset + k * 24)
                target = symbols[r_info >> 32]
                if target[1] == STB_LOCAL:
                    # A file's own string or function: its name and place differ from file to file.
                    described = ('local', target[2] == STT_SECTION)
                else:
                    described = (target[0], r_addend)
                relocations[rinfo].append((r_offset, r_info & 0xFFFFFFFF, described))
        for name, bind, stype, shndx, value, sym_size in symbols:
            if stype != STT_OBJECT or bind not in (STB_WEAK, STB_GNU_UNIQUE):
                continue
            if shndx == SHN_UNDEF or shndx >= SHN_LORESERVE:
                continue
            _sn, styp, soffset, _ssize, _sl, _si = sections[shndx]
            content = None if styp == SHT_NOBITS else obj[soffset + value:soffset + value + sym_size]
            relocs = tuple(sorted((o - value, t, d) for o, t, d in relocations[shndx]
                                  if value <= o < value + sym_size))
            result[name] = (sym_size, content, relocs)
    return result


def demangle(names):
    try:
        out = subprocess.run(['c++filt'], input='\n'.join(names), capture_output=True,
                             text=True, check=True).stdout.splitlines()
        if len(out) == len(names):
            return dict(zip(names, out))
    except (OSError, subprocess.CalledProcessError):
        pass
    return {n: n for n in names}


def main(argv):
    stamp = None
    if len(argv) >= 2 and argv[0] == '--stamp':
        stamp, argv = argv[1], argv[2:]
    definitions = defaultdict(dict)  # name -> {definition: [where, ...]}
    for path in argv:
        library = path.rsplit('/', 1)[-1]
        for member, obj in archive_members(path):
            for name, definition in shared_objects(obj).items():
                definitions[name].setdefault(definition, []).append(f'{library}({member})')
    clashes = sorted(n for n, d in definitions.items() if len(d) > 1)
    if clashes:
        readable = demangle(clashes)
        print('odr_check: names defined differently in two files of the program '
              '(give one of them a name of its own):', file=sys.stderr)
        for name in clashes:
            print(f'  {readable[name]}  [{name}]', file=sys.stderr)
            for (size, content, relocs), where in definitions[name].items():
                kind = 'zeros' if content is None else content[:16].hex(' ')
                shown = ', '.join(where[:3]) + (f' and {len(where) - 3} more' if len(where) > 3 else '')
                print(f'    {size} bytes ({kind}{"..." if size > 16 else ""}) in {shown}',
                      file=sys.stderr)
        return 1
    if stamp:
        with open(stamp, 'w') as f:
            f.write(f'{len(definitions)} shared names checked\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
