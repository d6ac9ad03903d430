#!/usr/bin/env python3
"""Writes the NACA four-digit test contours of this folder.

The points come from the published NACA four-digit formulas (thickness
distribution with the open trailing edge, camber line of two parabolas),
with cosine spacing. Every layout holds the same 200 points, so every file
must give the same cm0 and a0:

  naca2412_selig_crlf.dat / _lf.dat     Selig order, fractions of the chord
  naca2412_lednicer_crlf.dat / _lf.dat  Lednicer layout of the same points
  naca2412.koo                          "koo" file in percent of the chord
  naca0012_selig_lf.dat                 symmetric section, cm0 = a0 = 0
"""
import math


def naca4(digits, x):
    m = int(digits[0]) / 100.0
    p = int(digits[1]) / 10.0
    t = int(digits[2:]) / 100.0
    yt = 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2 + 0.2843 * x**3 - 0.1015 * x**4)
    if m == 0:
        yc, dyc = 0.0, 0.0
    elif x < p:
        yc = m / p**2 * (2 * p * x - x**2)
        dyc = 2 * m / p**2 * (p - x)
    else:
        yc = m / (1 - p) ** 2 * ((1 - 2 * p) + 2 * p * x - x**2)
        dyc = 2 * m / (1 - p) ** 2 * (p - x)
    th = math.atan(dyc)
    upper = (x - yt * math.sin(th), yc + yt * math.cos(th))
    lower = (x + yt * math.sin(th), yc - yt * math.cos(th))
    return upper, lower


def cosine(n):
    return [0.5 * (1 - math.cos(math.pi * k / n)) for k in range(n + 1)]


def sides(digits):
    # Upper side: 100 points from the nose to the trailing edge. Lower side:
    # 101 points from the nose (the same point) to the trailing edge.
    upper = [naca4(digits, x)[0] for x in cosine(99)]
    lower = [naca4(digits, x)[1] for x in cosine(100)]
    upper[0] = lower[0] = (0.0, 0.0)
    return upper, lower


def fmt(p):
    return "%10.6f %10.6f" % (round(p[0], 6) + 0.0, round(p[1], 6) + 0.0)


def write(name, lines, eol):
    with open(name, "w", newline="") as f:
        f.write("".join(line + eol for line in lines))


def main():
    upper, lower = sides("2412")
    selig = ["NACA 2412"] + [fmt(p) for p in reversed(upper)] + [fmt(p) for p in lower[1:]]
    lednicer = (["NACA 2412", "      100.       101.", ""] + [fmt(p) for p in upper] + [""]
                + [fmt(p) for p in lower])
    for eol, tag in (("\r\n", "crlf"), ("\n", "lf")):
        write("naca2412_selig_%s.dat" % tag, selig, eol)
        write("naca2412_lednicer_%s.dat" % tag, lednicer, eol)
    points = list(reversed(upper)) + lower[1:]
    koo = ["NACA 2412, %d" % (len(points) - 1)] + [
        "%.4f, %.4f" % (round(100 * p[0], 4) + 0.0, round(100 * p[1], 4) + 0.0) for p in points]
    write("naca2412.koo", koo, "\r\n")
    upper, lower = sides("0012")
    write("naca0012_selig_lf.dat",
          ["NACA 0012"] + [fmt(p) for p in reversed(upper)] + [fmt(p) for p in lower[1:]], "\n")


if __name__ == "__main__":
    main()
