#!/usr/bin/env python3
"""The lattice's neutral point against AVL's, model by model.

Usage: bench/avl_check.py BUILD AVL [MODEL ...]

BUILD is Trimmora's build folder, AVL the `avl` program (built from
../shared/avl with its build.sh). For each model (default: the examples) and
each shape (flat; dihedral 10° and 30° on every wing trapezoid; a V-tail of
40°; dihedral 8° with a V-tail of 40°) the script exports the model to AVL
with that shape (`trimmora-cli export --wing-dihedral … --tail-v-angle …`),
runs AVL's OPER, X, ST at alpha 0 and prints AVL's "Xnp" and "CLa" beside
`trimmora-cli vlm`'s, and their distance in per cent of the mean chord. Then
the same for built shapes of our own (polyhedral, V-tails, an inverted V, a
gull wing, a raised tailplane) on the examples' planforms. A tool for
development, not part of the suite.

The export sets the tailplane at the incidence that trims the model at the
target ca; the check sets it back to 0, so that AVL's neutral point is taken
with the tailplane unloaded at alpha 0, as the linear lattice takes it (a
loaded tailplane moves AVL's near-field neutral point by up to 0.3 % of the
mean chord on a V-tail, a nonlinear effect the linear lattice leaves out).
"""
import json
import os
import re
import subprocess
import sys
import tempfile

SHAPES = [(0, 0), (10, 0), (30, 0), (0, 40), (8, 40)]

# Our own models: (example, dihedral per trapezoid, V angle, tail height mm).
OWN = [
    ("rechteck.dam", [5], 0, 0),
    ("zweitrapez.dam", [0, 8], 35, 0),
    ("zweitrapez.dam", [2, 6], 50, 80),
    ("thermik4.dam", [0, 0, 6, 10], 0, 0),
    ("thermik4.dam", [0, 3, 6, 10], 40, 0),
    ("thermik4.dam", [0, 0, 0, -10], -35, -40),
    ("nurfluegel.dam", [3, -2, 5], 0, 0),
]


def unloaded_tail(text):
    """The .avl with the tailplane's sections at Ainc 0."""
    out, in_tail, after_header = [], False, False
    for line in text.splitlines():
        if line.strip() == "Hoehenleitwerk":
            in_tail = True
        if in_tail and after_header:
            parts = line.split()
            parts[4] = "0.0"
            line = "    ".join(parts)
        after_header = line.startswith("#Xle")
        out.append(line)
    return "\n".join(out) + "\n"


def compare(cli, avl, work, model, dihedral, v_angle, height, label):
    shape = ["--wing-dihedral", ",".join(str(d) for d in dihedral), "--tail-v-angle", str(v_angle),
             "--tail-height", str(height)]
    path = os.path.join(work, "m.avl")
    subprocess.run([cli, "export", model, "-o", path] + shape, check=True, stderr=subprocess.DEVNULL)
    text = open(path).read()
    open(path, "w").write(unloaded_tail(text))
    run = subprocess.run([avl], input="LOAD m.avl\nOPER\nA A 0\nX\nST\n\n\nQUIT\n", cwd=work,
                         capture_output=True, text=True)
    xnp = float(re.search(r"Xnp =\s*(\S+)", run.stdout).group(1)) * 1000
    cla = float(re.search(r"CLa =\s*(\S+)", run.stdout).group(1))
    ours = json.loads(subprocess.run([cli, "vlm", "--json"] + shape + [model], capture_output=True,
                                     text=True).stdout)
    m = ours["model"]
    print("%-16s %-34s AVL Xnp %8.2f mm CLa %.4f | Trimmora %8.2f mm CLa %.4f | %+.2f %% l_mu"
          % (os.path.basename(model), label, xnp, cla, m["neutral_point"], m["cl_alpha"],
             (m["neutral_point"] - xnp) / ours["wing"]["mac"] * 100))


def main():
    build, avl = sys.argv[1], sys.argv[2]
    models = sys.argv[3:] or [os.path.join(os.path.dirname(__file__), "..", "examples", f)
                              for f in ("rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam")]
    cli = os.path.join(build, "cli", "trimmora-cli")
    with tempfile.TemporaryDirectory() as work:
        for model in models:
            count = int(open(model, encoding="cp1252").read().splitlines()[1])
            for dihedral, v_angle in SHAPES:
                compare(cli, avl, work, model, [dihedral] * count, v_angle, 0,
                        "V-Form %2d° V-Leitwerk %2d°" % (dihedral, v_angle))
        if len(sys.argv) == 3:
            examples = os.path.join(os.path.dirname(__file__), "..", "examples")
            for name, dihedral, v_angle, height in OWN:
                compare(cli, avl, work, os.path.join(examples, name), dihedral, v_angle, height,
                        "V-Form %s V %d° Höhe %d" % ("/".join(str(d) for d in dihedral), v_angle, height))


if __name__ == "__main__":
    main()
