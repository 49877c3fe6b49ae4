#!/usr/bin/env python3
"""Include graph of src/ by unit (a .h and its .cpp count as one unit).

Prints each unit's dependencies, then every circle (strongly connected group
of more than one unit, or a unit that includes itself through others) and,
with --layers, every include that reaches up to a higher layer. Exit status 1
when either is found, so it can stand as a check.

    scripts/include-graph.py [src-dir] [--dot]
    scripts/include-graph.py [src-dir] --layers core,platform,ui,windows,main
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def units(src):
    graph = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            unit = os.path.splitext(os.path.relpath(path, src))[0]
            with open(path, encoding='utf-8') as f:
                deps = {os.path.splitext(d)[0] for d in INCLUDE.findall(f.read())}
            graph.setdefault(unit, set()).update(d for d in deps if d != unit)
    for deps in graph.values():
        deps.intersection_update(graph)
    return graph


def circles(graph):
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def layer_of(unit, layers):
    for i, prefix in enumerate(layers):
        if unit == prefix or unit.startswith(prefix + '/'):
            return i
    return None


def upward(graph, layers):
    out = []
    for u in sorted(graph):
        lu = layer_of(u, layers)
        for d in sorted(graph[u]):
            ld = layer_of(d, layers)
            if lu is None or ld is None:
                out.append(f'{u} -> {d} (outside the layers)')
            elif ld > lu:
                out.append(f'{u} -> {d}')
    return out


def main():
    layers = None
    argv = sys.argv[1:]
    if '--layers' in argv:
        i = argv.index('--layers')
        layers = argv[i + 1].split(',')
        del argv[i:i + 2]
    args = [a for a in argv if not a.startswith('--')]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), '..', 'src')
    graph = units(src)
    if '--dot' in sys.argv:
        print('digraph includes {')
        for u in sorted(graph):
            for d in sorted(graph[u]):
                print(f'  "{u}" -> "{d}";')
        print('}')
        return 0
    for u in sorted(graph):
        print(f'{u} -> {", ".join(sorted(graph[u])) or "-"}')
    found = circles(graph)
    for group in found:
        print(f'CIRCLE ({len(group)}): {" ".join(group)}')
    if not found:
        print('no circle')
    bad = upward(graph, layers) if layers else []
    for line in bad:
        print(f'UPWARD: {line}')
    return 1 if found or bad else 0


if __name__ == '__main__':
    sys.exit(main())
