#!/usr/bin/env python3
"""Shows that the build holds the layers: a probe file that includes one
header of each folder of the core is compiled against each layer's include
tree (build/layer_includes/LAYER, made by cmake/layers.cmake). It must
compile exactly where cmake/layers.txt lets the layer include that folder,
and fail everywhere else.

    check_layer_trees.py TOP BUILD COMPILER
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


def first_header(top, folder, bottom, excepted):
    """A header of the folder that is neither a bottom file (those every layer
    reaches) nor the target of an exception (which some layer below reaches)."""
    for name in sorted(os.listdir(os.path.join(top, folder))):
        stem = f'{folder}/{os.path.splitext(name)[0]}'
        if name.endswith('.h') and stem not in bottom and f'{folder}/{name}' not in excepted:
            return f'{folder}/{name}'
    return None


def compiles(compiler, tree, header):
    probe = f'#include "{header}"\nint main() {{ return 0; }}\n'
    run = subprocess.run([compiler, '-std=c++20', '-fsyntax-only', '-I', tree, '-x', 'c++', '-'],
                         input=probe, capture_output=True, text=True, check=False)
    return run.returncode == 0


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    top, build, compiler = argv
    uses, bottom, allowed, _ = check_layering.read_rules(os.path.join(top, 'cmake', 'layers.txt'))
    reached = check_layering.reach(uses)
    trees = os.path.join(build, 'layer_includes')
    layers = sorted(name for name in uses if os.path.isdir(os.path.join(trees, name)))
    if not layers:
        sys.exit(f'no include trees under {trees}')
    cases = []
    for layer in layers:
        for folder in layers:
            header = first_header(top, folder, bottom, {included for _, included in allowed})
            if header:
                cases.append((layer, header, folder in reached[layer]))
        for stem in sorted(bottom):
            cases.append((layer, stem + '.h', True))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(lambda case: compiles(compiler, os.path.join(trees, case[0]), case[1]), cases))
    problems = []
    for (layer, header, allowed), compiled in zip(cases, results):
        if compiled != allowed:
            problems.append(f'{layer}: #include "{header}" ' +
                            ('fails, though the layer may include it' if allowed else
                             'compiles, though the layer may not include it'))
    if problems:
        print('\n'.join(problems))
        return 1
    refused = sum(1 for case in cases if not case[2])
    print(f'layer trees: {len(cases)} probes over {len(layers)} layers, {refused} refused as they should be')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
