#!/usr/bin/env python3
"""The lattice's neutral point against AVL's, model by model.

Usage: bench/avl_check.py BUILD AVL [MODEL ...]

BUILD is Trimmora's build folder, AVL the `avl` program (built from
../shared/avl with its build.sh). For each model (default: the examples) and
each shape (flat; dihedral 10° and 30° on every wing trapezoid; a V-tail of
40°; dihedral 8° with a V-tail of 40°) the script exports the model to AVL
with that shape (`trimmora-cli export --wing-dihedral … --tail-v-angle …`),
runs AVL's OPER, X, ST at alpha 0 and prints AVL's "Xnp" and "CLa" beside
`trimmora-cli vlm`'s, and their distance in per cent of the mean chord. A
tool for development, not part of the suite.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

SHAPES = [(0, 0), (10, 0), (30, 0), (0, 40), (8, 40)]


def main():
    build, avl = sys.argv[1], sys.argv[2]
    models = sys.argv[3:] or [os.path.join(os.path.dirname(__file__), "..", "examples", f)
                              for f in ("rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam")]
    cli = os.path.join(build, "cli", "trimmora-cli")
    with tempfile.TemporaryDirectory() as work:
        for model in models:
            count = int(open(model, encoding="cp1252").read().splitlines()[1])
            for dihedral, v_angle in SHAPES:
                shape = ["--wing-dihedral", ",".join([str(dihedral)] * count), "--tail-v-angle", str(v_angle)]
                subprocess.run([cli, "export", model, "-o", os.path.join(work, "m.avl")] + shape, check=True,
                               stderr=subprocess.DEVNULL)
                run = subprocess.run([avl], input="LOAD m.avl\nOPER\nA A 0\nX\nST\n\n\nQUIT\n", cwd=work,
                                     capture_output=True, text=True)
                xnp = float(re.search(r"Xnp =\s*(\S+)", run.stdout).group(1)) * 1000
                cla = float(re.search(r"CLa =\s*(\S+)", run.stdout).group(1))
                ours = json.loads(subprocess.run([cli, "vlm", "--json"] + shape + [model], capture_output=True,
                                                 text=True).stdout)
                m = ours["model"]
                print("%-16s V-Form %2d° V-Leitwerk %2d°: AVL Xnp %8.2f mm CLa %.4f | Trimmora %8.2f mm CLa %.4f"
                      " | %+.2f %% l_mu" % (os.path.basename(model), dihedral, v_angle, xnp, cla, m["neutral_point"],
                                           m["cl_alpha"], (m["neutral_point"] - xnp) / ours["wing"]["mac"] * 100))


if __name__ == "__main__":
    main()
