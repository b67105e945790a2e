#!/usr/bin/env python3
"""Groups the .cpp files of one target for a unity build, so that no file of a group can see a
name another file of the group defines.

    scripts/unity_groups.py [--cache FILE] <most files per group> <file>...

Prints one line per file: the group number, a tab and the file; a file compiled on its own gets
no line. A unity build compiles the files of a group as one translation unit, so the headers
they share are parsed once. That holds only while the files do not meet: two helpers of one
name in anonymous namespaces no longer compile, and a helper of one file could silently take a
call of another file that meant a function of the same name from a header. So a file joins a
group only when no name it defines at namespace scope (functions, variables, types,
enumerators, macro invocations such as Q_DECLARE_METATYPE) occurs anywhere in the other files
of the group, and none of theirs occurs in it. Files that define or undefine macros, open a
namespace for the rest of the file with `using namespace`, or pull in a .moc file are compiled
alone, and so is every file that holds the line `// unity build: alone`.

The files are taken in name order, each into the first group it fits, so a change in one file
moves only that file and the files after it.
"""
import hashlib
import json
import os
import re
import sys

IDENT = re.compile(r'[A-Za-z_]\w*')
KEYWORDS = {
    'alignas', 'auto', 'bool', 'char', 'class', 'const', 'consteval', 'constexpr', 'constinit',
    'decltype', 'double', 'enum', 'explicit', 'extern', 'float', 'friend', 'inline', 'int',
    'long', 'mutable', 'noexcept', 'operator', 'short', 'signed', 'static', 'static_assert',
    'struct', 'template', 'thread_local', 'typename', 'union', 'unsigned', 'using', 'virtual',
    'void', 'volatile', 'typedef', 'namespace', 'return', 'requires', 'std', 'const_cast',
}
# Test macros define uniquely named classes; they never meet.
UNIQUE_MACROS = {'TEST', 'TEST_F', 'TEST_P', 'TYPED_TEST', 'INSTANTIATE_TEST_SUITE_P',
                 'TYPED_TEST_SUITE', 'Q_OBJECT'}
ALONE_MARK = '// unity build: alone'


def strip(text):
    """The code without comments, string and character literals (kept as empty quotes)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
            out.append(' ')
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(')' + m.group(1) + '"', i)
            i = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""')
        elif c in '"\'':
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            out.append(c + c)
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def declared_name(head):
    """The name a namespace-scope declaration `head` (text up to its '{', ';' or '=') defines."""
    head = head.strip()
    head = re.sub(r'^(template\s*<.*?>\s*)+', '', head, flags=re.S)
    if not head or head.startswith(('namespace', 'using namespace', 'extern "C"', 'friend')):
        return None
    m = re.match(r'(?:typedef\b.*?)(\w+)\s*$', head, re.S)
    if m and head.startswith('typedef'):
        return m.group(1)
    m = re.match(r'using\s+(\w+)\s*$', head)
    if m:
        return m.group(1)
    if head.startswith('using '):
        return None
    m = re.search(r'\b(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[.*?\]\]\s*)?(\w+)'
                  r'\s*(?:final\s*)?(?::[^(]*)?$', head, re.S)
    if m and '(' not in head.split(m.group(1))[0]:
        return m.group(1)
    m = re.match(r'([A-Z][A-Z0-9_]*)\s*\((.*)\)\s*$', head, re.S)
    if m:
        return None if m.group(1) in UNIQUE_MACROS else re.sub(r'\s+', '', head)
    # A function: the name before the first parenthesis; a variable: the last name.
    depth, cut = 0, len(head)
    for k, ch in enumerate(head):
        if ch == '<':
            depth += 1
        elif ch == '>':
            depth -= 1
        elif ch == '(' and depth <= 0:
            cut = k
            break
    before = head[:cut].rstrip()
    m = re.search(r'(~?\w+)\s*(?:\[[^\]]*\])*$', before)
    if not m:
        return None
    name = m.group(1)
    prefix = before[:m.start()].rstrip()
    if prefix.endswith('::'):
        return None  # a member defined outside its class
    if name.startswith('operator') or name in KEYWORDS or prefix.endswith('operator'):
        return None
    return name


def assigned_names(head):
    """Every name a declaration assigns at its own level: `a = 1, b = 2` gives a and b."""
    flat, depth = [], 0
    for ch in head:
        if ch in '([{':
            depth += 1
        elif ch in ')]}':
            depth -= 1
        elif depth == 0:
            flat.append(ch)
    names = set(re.findall(r'(\w+)\s*=(?!=)', ''.join(flat)))
    m = re.match(r'\s*namespace\s+(\w+)\s*=', head)
    if m:
        names.add(m.group(1))
    return {n for n in names if n not in KEYWORDS and not n.startswith('operator')}


def analyse(path):
    """(defined names, used identifiers, compiled alone) of one file."""
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    alone = ALONE_MARK in raw or re.search(r'^\s*#\s*include\s*"[^"]*\.moc"', raw, re.M) is not None
    code = strip(raw)
    lines = []
    for line in code.split('\n'):
        s = line.strip()
        if s.startswith('#'):
            if re.match(r'#\s*(define|undef|pragma)\b', s) or re.match(r'#\s*include\s*"[^"]*\.moc"', line):
                alone = True
            lines.append('')
        else:
            lines.append(line)
    code = '\n'.join(lines)
    if re.search(r'(^|[;{}])\s*using\s+namespace\b', code, re.M):
        # At namespace scope it reaches every later file of a group.
        alone = True
    uses = set(IDENT.findall(code))
    defs = set()
    stack = []  # 'ns' for namespace braces, 'enum' for unscoped enums, 'x' for the rest
    head_start = 0
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        at_ns = all(s == 'ns' for s in stack)
        if c == '{':
            head = code[head_start:i]
            kind = 'x'
            if at_ns:
                if re.search(r'(^|\s)namespace(\s+[\w:]+)?\s*$', head) or re.search(r'extern\s*""\s*$', head):
                    kind = 'ns'
                else:
                    name = declared_name(head.split('=')[0])
                    if name:
                        defs.add(name)
                    defs |= assigned_names(head)
                    if re.search(r'\benum\b(?!\s+(class|struct))', head):
                        kind = 'enum'
            elif stack and stack[-1] == 'enum':
                pass
            stack.append(kind)
            head_start = i + 1
        elif c == '}':
            if stack:
                kind = stack.pop()
                if kind == 'enum':
                    body = code[head_start:i]
                    for item in body.split(','):
                        m = IDENT.match(item.strip())
                        if m:
                            defs.add(m.group(0))
            head_start = i + 1
        elif c == ';' and at_ns:
            head = code[head_start:i]
            if not re.search(r'\b(struct|class|union|enum)\s+\w+\s*$', head.strip()):  # not a forward declaration
                name = declared_name(head.split('=')[0])
                if name:
                    defs.add(name)
                defs |= assigned_names(head)
            head_start = i + 1
        elif c == ';':
            head_start = i + 1
        i += 1
    return defs, uses, alone


def main(argv):
    cache_path, cache = None, {}
    if argv[0] == '--cache':
        cache_path, argv = argv[1], argv[2:]
        try:
            with open(cache_path) as f:
                cache = json.load(f)
        except (OSError, ValueError):
            cache = {}
        # Results of another version of this script do not count.
        with open(__file__, 'rb') as f:
            version = hashlib.sha1(f.read()).hexdigest()
        if cache.get('version') != version:
            cache = {'version': version}
    limit = int(argv[0])
    files = sorted(argv[1:])
    groups = []  # [files, defined names, used names]
    changed = False
    for path in files:
        if not path.endswith('.cpp'):
            continue
        stamp = os.stat(path)
        key = [stamp.st_mtime_ns, stamp.st_size]
        known = cache.get(path)
        if known and known[0] == key:
            defs, uses, alone = set(known[1]), set(known[2]), known[3]
        else:
            defs, uses, alone = analyse(path)
            cache[path] = [key, sorted(defs), sorted(uses), alone]
            changed = True
        if alone:
            continue
        # The first group it fits into (a file that meets the last group may still fit an
        # earlier one: a new group for it would parse the shared headers once more).
        group = next((g for g in groups
                      if len(g[0]) < limit and not defs & g[2] and not g[1] & uses), None)
        if group is None:
            group = [[], set(), set()]
            groups.append(group)
        group[0].append(path)
        group[1] |= defs
        group[2] |= uses
    if cache_path and changed:
        with open(cache_path + '.tmp', 'w') as f:
            json.dump(cache, f)
        os.replace(cache_path + '.tmp', cache_path)
    for number, (members, _d, _u) in enumerate(groups):
        if len(members) > 1:
            for path in members:
                print(f'{number}\t{path}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
