#!/usr/bin/env python3
"""Fails when an include points the wrong way between the layers of
cmake/layers.txt, when a file of the core (a "layer", below the Qt line)
includes a Qt header, or when the core links a Qt library. The folders above
the line ("qt" rows) are held to their direction too.

    check_layering.py TOP [LINK_LIBRARIES] [--rules FILE]
"""
import os
import posixpath
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# <QString>, <QtCore/QString> and the lower-case forms such as <qstring.h>
QT_HEADER = re.compile(r'^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z0-9_]*\.h)$')
SOURCES = ('.h', '.hpp', '.cpp', '.inc')


def read_rules(path):
    uses, bottom, allowed, qt = {}, set(), {}, set()
    with open(path, encoding='utf-8') as rules:
        for number, line in enumerate(rules, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            kind, args = words[0], words[1:]
            if kind in ('layer', 'qt') and args:
                uses[args[0]] = args[1:]
                if kind == 'qt':
                    qt.add(args[0])
            elif kind == 'bottom':
                bottom.update(args)
            elif kind == 'allow' and len(args) >= 3:
                allowed[(args[0], args[1])] = ' '.join(args[2:])
            else:
                sys.exit(f'{path}:{number}: not a rule: {line.strip()}')
    for name, below in uses.items():
        for other in below:
            if other != 'bottom' and other not in uses:
                sys.exit(f'{path}: layer {name} uses {other}, which is no layer')
    return uses, bottom, allowed, qt


def reach(uses):
    """What each layer may include: its own layer, then everything below."""
    reached = {}

    def visit(name, seen):
        if name in reached:
            return reached[name]
        if name in seen:
            sys.exit(f'layers.txt: a cycle through {name}')
        below = {name, 'bottom'}
        for other in uses.get(name, []):
            below |= visit(other, seen | {name}) if other != 'bottom' else {'bottom'}
        reached[name] = below
        return below

    for name in uses:
        visit(name, set())
    reached['bottom'] = {'bottom'}
    return reached


def layer_of(path, layers, bottom):
    if os.path.splitext(path)[0] in bottom:
        return 'bottom'
    # The longest folder that is a layer: ui/paint/ is a layer of its own in ui/.
    best = None
    for name in layers:
        if path.startswith(name + '/') and (best is None or len(name) > len(best)):
            best = name
    return best


def main(argv):
    rules = None
    if '--rules' in argv:
        at = argv.index('--rules')
        rules = argv[at + 1]
        del argv[at:at + 2]
    if not argv:
        sys.exit(__doc__)
    top = argv[0]
    links = argv[1] if len(argv) > 1 else ''
    uses, bottom, allowed, qt = read_rules(rules or os.path.join(top, 'cmake', 'layers.txt'))
    reached = reach(uses)
    problems, used_exceptions, files, seen = [], set(), 0, set()
    for layer in sorted(uses):
        for folder, _, names in sorted(os.walk(os.path.join(top, layer))):
            for name in sorted(names):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), top).replace(os.sep, '/')
                if path in seen:
                    continue
                seen.add(path)
                files += 1
                source = layer_of(path, uses, bottom)
                with open(os.path.join(top, path), encoding='latin-1') as text:
                    for number, line in enumerate(text, 1):
                        found = INCLUDE.match(line)
                        if not found:
                            continue
                        quote, included = found.groups()
                        where = f'{path}:{number}: #include {quote}{included}{">" if quote == "<" else quote}'
                        if QT_HEADER.match(included):
                            if source not in qt:
                                problems.append(f'{where}: a Qt header in the core')
                            continue
                        target_path = included
                        if quote == '"' and included.split('/', 1)[0] not in uses:
                            target_path = posixpath.normpath(posixpath.join(posixpath.dirname(path), included))
                        target = layer_of(target_path, uses, bottom)
                        if target is None or target in reached[source]:
                            continue
                        if (path, target_path) in allowed:
                            used_exceptions.add((path, target_path))
                            continue
                        problems.append(f'{where}: {source} may not include {target}')
    if re.search(r'(^|;)Qt[0-9]*::|libQt', links, re.IGNORECASE):
        problems.append(f'showrite_core links a Qt library: {links}')
    for path, included in sorted(set(allowed) - used_exceptions):
        print(f'layering: note: the exception {path} -> {included} is no longer used')
    if problems:
        print('\n'.join(problems))
        return 1
    print(f'layering: {files} files, every include points downwards, no Qt below the line')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
