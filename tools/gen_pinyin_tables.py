#!/usr/bin/env python3
"""Generate the pinyin tables of the converter and of the first-letter lookup.

Reads the Unihan readings and the GB2312 mappings that Debian's package
`unicode-data` installs under /usr/share/unicode, and writes:

  common/PinyinSyllableTables.inc  the GB2312 syllable table: the level-1 run
                                   boundaries and the individual entries
  common/PinyinFirstLetterTable.inc
                                   one first letter per code point of
                                   U+4E00..U+9FA5

The output is committed; the build never runs this script.

    apt-get install unicode-data
    python3 tools/gen_pinyin_tables.py [--unihan /usr/share/unicode] [--out common]

GB2312 orders its level-1 hanzi by pinyin, so the level-1 table is a list of
runs: for every character the script gathers all readings that Unihan gives
(kMandarin, kHanyuPinlu, kXHC1983, kTGHZ2013, kHanyuPinyin) and picks, by a
dynamic programme over the whole level, the non-decreasing syllable sequence
that agrees best with them (the first kMandarin reading counts most). The
level-2 hanzi get their first kMandarin reading one by one. Syllables are
upper case without tone marks; u-umlaut is written V (LV, NV; LUE, NUE).
The first letter of a GB2312 hanzi is that of its syllable in this table, so
both lookups agree on GB2312; the other code points of the block take the
first letter of their first Unihan reading.

Fixed overrides below keep the values the client has always produced where
the readings differ; the script checks every known value before it writes.
"""

import argparse
import bz2
import os
import sys
import unicodedata

FIRST_CP = 0x4E00
LAST_CP = 0x9FA5

# Individual entries that stand for a level-1 code and override its run.
LEVEL1_OVERRIDES = {2294: "ER"}  # 二

# First letters that differ from the first Unihan reading.
FIRST_LETTER_OVERRIDES = {
    0x4E02: "Y",  # 丂 (also read yu)
    0x4E06: "M",  # 丆
}

# Code points of the block with no Mandarin reading in Unihan: the first
# letter of the compound unit reading, or of the phonetic part.
FIRST_LETTER_FALLBACK = {
    0x5159: "S",  # 兙 shike, decagram
    0x5161: "B",  # 兡 baike, hectogram
    0x55E7: "J",  # 嗧 jialun, gallon
    0x685B: "L",  # 桛
    0x70EA: "G",  # 烪
    0x74E7: "S",  # 瓧 shiwa, decagram
    0x74F0: "F",  # 瓰 fenwa, decigram
    0x74F1: "M",  # 瓱 maowa, milligram
    0x74FC: "L",  # 瓼
    0x7505: "L",  # 甅 liwa, centigram
}

# Values the tables must reproduce.
KNOWN_RUNS = [(1601, "A"), (1603, "AI"), (1616, "AN"), (1625, "ANG"), (1628, "AO"),
              (1637, "BA"), (1655, "BAI"), (1663, "BAN")]
KNOWN_LAST_RUN = (5582, "ZUO")
KNOWN_SYLLABLES = {1601: "A", 5589: "ZUO", 2294: "ER", 5601: "CHU", 5603: "WU",
                   5604: "GAI", 5605: "NIAN", 5701: "TONG", 8794: "ZHA"}
KNOWN_FIRST_FORTY = "YDYQSXMWZSSXJBYMGCCZQPSSQBYCDSCDQLDYLYBS"
KNOWN_FIRST_LETTERS = {0x4E00: "Y", 0x4E01: "D", 0x4E03: "Q", 0x4E07: "W", 0x4E2D: "Z",
                       0x4EBA: "R", 0x56FD: "G", 0x5F20: "Z", 0x674E: "L", 0x738B: "W",
                       0x7684: "D", 0x8D75: "Z", 0x9FA5: "Y"}
FIRST_LETTER_ALPHABET = set("ABCDEFGHJKLMNOPQRSTUWXYZ")


def load_unihan(folder, name):
    fields = {}
    version = ""
    with bz2.open(os.path.join(folder, name), "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("# Unicode version:"):
                version = line.split(":", 1)[1].strip()
            if line.startswith("#") or not line.strip():
                continue
            cp, field, value = line.rstrip("\n").split("\t", 2)
            fields.setdefault(field, {})[int(cp[2:], 16)] = value
    return fields, version


def toneless(reading):
    """'lüè' -> 'LVE' -> 'LUE'; 'zhāng' -> 'ZHANG'."""
    out = ""
    for ch in unicodedata.normalize("NFD", reading.strip()):
        if ch == "\u0308":
            out += "v"
        elif not unicodedata.combining(ch):
            out += ch
    out = out.upper().replace("UV", "V")
    return {"LVE": "LUE", "NVE": "NUE"}.get(out, out)


def readings_of(readings, cp):
    raw = []
    if cp in readings.get("kMandarin", {}):
        raw += readings["kMandarin"][cp].split()
    for field in ("kHanyuPinlu", "kXHC1983", "kTGHZ2013", "kHanyuPinyin"):
        value = readings.get(field, {}).get(cp)
        if not value:
            continue
        for part in value.split():
            if ":" in part:
                part = part.split(":", 1)[1]
            for r in part.split(","):
                raw.append(r.split("(")[0])
    result = []
    for r in raw:
        t = toneless(r)
        if t and t.isalpha() and t not in result:
            result.append(t)
    return result


def sort_key(syllable):
    # GB2312 order: LU < LV < LUAN < LUE < LUN < LUO.
    return syllable.replace("V", "U\x01")


def level1_runs(readings, gb):
    codes = [z * 100 + p for z in range(16, 56) for p in range(1, 95) if z * 100 + p <= 5589]
    cands = []
    for c in codes:
        if c not in gb:
            sys.exit("no GB2312 mapping for level-1 code %d" % c)
        cands.append(readings_of(readings, gb[c]))
    syllables = sorted({s for cs in cands for s in cs}, key=sort_key)
    index = {s: i for i, s in enumerate(syllables)}
    n, m = len(codes), len(syllables)
    neg = -(10 ** 9)
    best = []
    prev = None
    for i in range(n):
        first = index[cands[i][0]] if cands[i] else -1
        others = {index[s] for s in cands[i]}
        row = [0] * m
        running = neg
        for s in range(m):
            if prev is None:
                base = 0
            else:
                running = max(running, prev[s])
                base = running
            row[s] = base + (3 if s == first else (2 if s in others else 0))
        best.append(row)
        prev = row
    s = max(range(m), key=lambda x: (best[-1][x], -x))
    assign = [0] * n
    for i in range(n - 1, -1, -1):
        assign[i] = s
        if i == 0:
            break
        row = best[i - 1]
        top = max(row[: s + 1])
        s = min(x for x in range(s + 1) if row[x] == top)
    runs = []
    for i in range(n):
        if i == 0 or assign[i] != assign[i - 1]:
            runs.append((codes[i], syllables[assign[i]]))
    disagree = [codes[i] for i in range(n) if syllables[assign[i]] not in cands[i]]
    return runs, disagree


def level2_entries(readings, gb):
    entries = {}
    for z in range(56, 88):
        for p in range(1, 95):
            c = z * 100 + p
            if c not in gb:
                sys.exit("no GB2312 mapping for level-2 code %d" % c)
            r = readings_of(readings, gb[c])
            if not r:
                sys.exit("no reading for level-2 code %d (U+%04X)" % (c, gb[c]))
            entries[c] = r[0]
    return entries


def first_letters(readings, gb_syllables):
    letters = []
    for cp in range(FIRST_CP, LAST_CP + 1):
        if cp in FIRST_LETTER_OVERRIDES:
            letters.append(FIRST_LETTER_OVERRIDES[cp])
            continue
        if cp in gb_syllables:
            letters.append(gb_syllables[cp][0])
            continue
        r = readings_of(readings, cp)
        if r:
            letters.append(r[0][0])
        elif cp in FIRST_LETTER_FALLBACK:
            letters.append(FIRST_LETTER_FALLBACK[cp])
        else:
            sys.exit("no reading for U+%04X" % cp)
    return "".join(letters)


def syllable_of(runs, individual, code):
    if 2294 <= code <= 8794 and code in individual:
        return individual[code]
    if 1601 <= code <= 5589:
        found = "?"
        for first, s in runs:
            if first <= code:
                found = s
        return found
    return "?"


def check(runs, individual, letters):
    errors = []
    if runs[: len(KNOWN_RUNS)] != KNOWN_RUNS:
        errors.append("first runs %r" % runs[: len(KNOWN_RUNS)])
    if runs[-1] != KNOWN_LAST_RUN:
        errors.append("last run %r" % (runs[-1],))
    for code, s in KNOWN_SYLLABLES.items():
        got = syllable_of(runs, individual, code)
        if got != s:
            errors.append("code %d gives %s, not %s" % (code, got, s))
    if syllable_of(runs, individual, 5590) != "?":
        errors.append("code 5590 has a syllable")
    if len(letters) != LAST_CP - FIRST_CP + 1:
        errors.append("first-letter table has %d entries" % len(letters))
    if letters[:40] != KNOWN_FIRST_FORTY:
        errors.append("first forty letters %s" % letters[:40])
    for cp, l in KNOWN_FIRST_LETTERS.items():
        if letters[cp - FIRST_CP] != l:
            errors.append("U+%04X gives %s, not %s" % (cp, letters[cp - FIRST_CP], l))
    stray = set(letters) - FIRST_LETTER_ALPHABET
    if stray:
        errors.append("letters outside the alphabet: %s" % "".join(sorted(stray)))
    if errors:
        sys.exit("table check failed:\n  " + "\n  ".join(errors))


def write_syllables(path, runs, individual, version):
    names = sorted({s for _, s in runs} | set(individual.values()))
    index = {s: i for i, s in enumerate(names)}
    lines = []
    lines.append("// Generated by tools/gen_pinyin_tables.py from the Unihan readings of")
    lines.append("// Unicode %s (Debian package unicode-data). Do not edit." % version)
    lines.append("//")
    lines.append("// GB2312 zone-position codes (zone * 100 + position) to pinyin syllables:")
    lines.append("// the level-1 runs (first code and syllable, ascending; the last run ends")
    lines.append("// at 5589) and the individual entries (ascending codes; they override the")
    lines.append("// runs). Included once, by CChCharacterToPP.cpp, after the entry types.")
    lines.append("")
    lines.append("static const char *const kPinyinSyllables[%d] = {" % len(names))
    row = []
    for s in names:
        row.append('"%s",' % s)
        if len(row) == 10:
            lines.append("    " + " ".join(row))
            row = []
    if row:
        lines.append("    " + " ".join(row))
    lines.append("};")
    lines.append("")
    lines.append("static const PinyinCodeEntry kPinyinLevel1Runs[%d] = {" % len(runs))
    row = []
    for code, s in runs:
        row.append("{%d, %d}," % (code, index[s]))
        if len(row) == 8:
            lines.append("    " + " ".join(row))
            row = []
    if row:
        lines.append("    " + " ".join(row))
    lines.append("};")
    lines.append("")
    codes = sorted(individual)
    lines.append("static const PinyinCodeEntry kPinyinIndividualEntries[%d] = {" % len(codes))
    row = []
    for code in codes:
        row.append("{%d, %d}," % (code, index[individual[code]]))
        if len(row) == 8:
            lines.append("    " + " ".join(row))
            row = []
    if row:
        lines.append("    " + " ".join(row))
    lines.append("};")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_letters(path, letters, version):
    lines = []
    lines.append("// Generated by tools/gen_pinyin_tables.py from the Unihan readings of")
    lines.append("// Unicode %s (Debian package unicode-data). Do not edit." % version)
    lines.append("//")
    lines.append("// The first letter of the pinyin reading of every code point from U+4E00")
    lines.append("// (index 0) to U+9FA5 (index %d). Included once, by CommonFunFirstLetters.cpp." % (len(letters) - 1))
    lines.append("")
    lines.append("static const char kFirstLetterTableText[%d] =" % (len(letters) + 1))
    width = 96
    for i in range(0, len(letters), width):
        lines.append('    "%s"' % letters[i:i + width])
    lines[-1] += ";"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--unihan", default="/usr/share/unicode")
    parser.add_argument("--out", default=os.path.join(root, "common"))
    args = parser.parse_args()

    readings, version = load_unihan(args.unihan, "Unihan_Readings.txt.bz2")
    mappings, _ = load_unihan(args.unihan, "Unihan_OtherMappings.txt.bz2")
    gb = {int(v): cp for cp, v in mappings["kGB0"].items()}

    runs, disagree = level1_runs(readings, gb)
    individual = level2_entries(readings, gb)
    individual.update(LEVEL1_OVERRIDES)
    gb_syllables = {gb[c]: syllable_of(runs, individual, c) for c in gb
                    if 1601 <= c <= 8794 and syllable_of(runs, individual, c) != "?"}
    letters = first_letters(readings, gb_syllables)
    check(runs, individual, letters)

    write_syllables(os.path.join(args.out, "PinyinSyllableTables.inc"), runs, individual, version)
    write_letters(os.path.join(args.out, "PinyinFirstLetterTable.inc"), letters, version)
    print("level-1 runs: %d (characters outside their run's readings: %d)" % (len(runs), len(disagree)))
    print("individual entries: %d" % len(individual))
    print("first letters: %d" % len(letters))


if __name__ == "__main__":
    main()
