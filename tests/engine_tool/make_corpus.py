#!/usr/bin/env python3
"""Writes a fixed set of engine-tool requests, one JSON object per line, covering every op:
scoring passes of both players on many cards, the computer's decision after many rolls, whole
computer turns from given random numbers, simulated games, high-score entries, and bad requests.
The same seed always gives the same file. The replies the tool gave are kept beside them
(replies.jsonl) and a test checks that the tool still gives exactly those.

    make_corpus.py --tables tables > requests.jsonl
    (cp tables/*.sco scratch && cd scratch && quintabble-sim < requests.jsonl > replies.jsonl)

Some high-score requests enter results into tables that are out of order (as a file written by
hand or by another program may be); --tables DIR writes those starting tables into DIR, and
check_corpus.sh copies them into its scratch folder before it runs the tool.

With a seed and a scale (make_corpus.py SEED SCALE) it writes a larger, different set, for
comparing two builds of the tool side by side.
"""
import json
import os
import random
import sys

args = sys.argv[1:]
TABLES = None
if len(args) >= 2 and args[0] == "--tables":
    TABLES, args = args[1], args[2:]
SEED = int(args[0]) if len(args) > 0 else 20261216
R = random.Random(SEED)
SCALE = int(args[1]) if len(args) > 1 else 1
UPPER = range(1, 7)
LOWER = range(10, 17)
LINES = list(UPPER) + list(LOWER)


def line_value(line):
    """A score that line could plausibly hold."""
    if line <= 6:
        return line * R.choice([0, 1, 2, 3, 3, 4, 5])
    if line in (10, 11):
        return R.choice([0, R.randint(5, 30)])
    if line == 12:
        return R.choice([0, 25])
    if line == 13:
        return R.choice([0, 30])
    if line == 14:
        return R.choice([0, 40])
    if line == 15:
        return R.choice([0, 50, 50, 150, 250])
    return R.randint(5, 30)


def column(filled=None):
    """19 cell texts: some lines filled, the totals as the game writes them."""
    if filled is None:
        filled = R.sample(LINES, R.randint(0, 12))
    cells = [""] * 20
    for line in filled:
        cells[line] = str(line_value(line))
    upper = sum(int(cells[r] or 0) for r in UPPER)
    lower = sum(int(cells[r] or 0) for r in LOWER)
    bonus = 35 if upper >= 63 or (R.random() < 0.05 and upper > 0) else 0
    if filled:
        cells[7] = str(upper) if upper else ""
        cells[8] = "35" if bonus else ""
        cells[9] = str(upper + bonus) if upper + bonus else ""
        cells[17] = str(lower) if lower else ""
        cells[18] = cells[9]
        cells[19] = str(upper + bonus + lower)
    # Now and then a text the game itself would not write but the tool accepts.
    if filled and R.random() < 0.03:
        cells[R.choice(filled)] = R.choice(["007", "999999999", "0"])
    return cells[1:]


def dice():
    kind = R.random()
    if kind < 0.12:
        return [R.randint(1, 6)] * 5
    if kind < 0.25:
        run = R.choice([[1, 2, 3, 4, 5], [2, 3, 4, 5, 6], [1, 2, 3, 4, 6], [3, 4, 5, 6, 6], [1, 3, 4, 5, 6]])
        return R.sample(run, 5)
    if kind < 0.35:
        a, b = R.sample(range(1, 7), 2)
        return R.sample([a, a, a, b, b], 5)
    if kind < 0.45:
        a = R.randint(1, 6)
        return R.sample([a, a, a, a, R.randint(1, 6)], 5)
    return [R.randint(1, 6) for _ in range(5)]


def open_lines(cells):
    return [line for line in LINES if cells[line - 1] == ""]


requests = []

for _ in range(1500 * SCALE):
    cells = column()
    lines = open_lines(cells)
    if not lines:
        continue
    requests.append({"op": "score", "player": R.choice(["ME", "PC"]), "column": cells, "dice": dice(),
                     "line": R.choice(lines)})

for _ in range(1500 * SCALE):
    filled = R.sample(LINES, R.randint(0, 12))
    cells = column(filled)
    round_ = len(filled) + 1 if R.random() < 0.9 else R.randint(1, 13)
    requests.append({"op": "decide", "column": cells, "dice": dice(), "roll": R.choice([1, 2, 3]),
                     "round": round_})

for i in range(300 * SCALE):
    filled = R.sample(LINES, R.randint(0, 12))
    cells = column(filled)
    count = 30 if i % 25 else R.randint(0, 12)  # now and then too few numbers: an error
    requests.append({"op": "turn", "column": cells, "round": len(filled) + 1,
                     "frames": [R.randint(1, 24) for _ in range(5)],
                     "randoms": [R.random() for _ in range(count)]})

for games, seed in [(1, 0), (1, 7), (2, 3), (10, 42), (500, 1), (3000, 2**53)]:
    requests.append({"op": "simulate", "games": games, "seed": seed})

names = ["Ann", "Bob", "Émile", "O'Neil", 'say "hi"', "", "PC", "Zoë Quintabble"]
for i in range(40):
    user, pc = R.randint(0, 400), R.randint(0, 400)
    if i % 9 == 0:
        pc = user
    requests.append({"op": "enter_result", "file": "scores-%d.sco" % (i % 3), "user_final": str(user),
                     "pc_final": str(pc), "name": R.choice(names), "date": "16/12/2026"})
    if i % 5 == 4:
        requests.append({"op": "read_scores", "file": "scores-%d.sco" % (i % 3)})
requests.append({"op": "read_scores", "file": "no-such-file.sco"})

# A table filled up by a long run of games: then totals push the last entry out, tie with entries
# (placed below them), or do not enter at all.
T = random.Random(SEED + 1)
for i in range(48 * SCALE):
    user, pc = T.randint(120, 330), T.randint(120, 330)
    requests.append({"op": "enter_result", "file": "scores-full.sco", "user_final": str(user),
                     "pc_final": str(pc), "name": T.choice(names), "date": "17/12/2026"})
requests.append({"op": "read_scores", "file": "scores-full.sco"})


def unsorted_table(rng):
    """A table in no order: empty entries here and there, some odd texts; CR LF line ends."""
    rows = []
    for _ in range(16):
        if rng.random() < 0.15:
            rows.append(("", "", ""))
        else:
            rows.append((rng.choice(["PC", "Ann", "Smith, J.", "()", "trail ", "O'Neil", "1234"]),
                         rng.choice(["31/01/99", "12/15/2024", "2024-12-15", "15.12.2024", ""]),
                         str(rng.choice([0, rng.randint(0, 400)]))))
    head = '"%d","%d"' % (rng.randint(0, 9), rng.randint(0, 9))
    return "".join(line + "\r\n" for line in [head] + ['"%s","%s","%s"' % row for row in rows])


# Tables out of order; the first is a table on which the computer's losing total once took the
# place of the user's.
tables = {"unsorted-0.sco": "".join(line + "\r\n" for line in [
    '"0","1"', '"PC","31/01/99","275"', '"PC","31/01/99","10"', '"Smith, J.","12/15/2024","185"',
    '"Zoe","2024-12-15","355"', '"()","2024-12-15","57"', '"1234","31/01/99","358"', '"trail ","15.12.2024","37"',
    '"","",""', '"Zoe","31/01/99","371"', '"a,b,c","15.12.2024","269"', '"","",""', '"Bob Smith","2024-12-15","345"',
    '"Dr. No","31/01/99","69"', '"","",""', '"1234","1/2/2003","294"', '"O\'Neil","","0"'])}
requests.append({"op": "enter_result", "file": "unsorted-0.sco", "user_final": "156", "pc_final": "87", "name": "Ann",
                 "date": "1/2/2003"})
for t in range(1, 1 + 40 * SCALE):
    name = "unsorted-%d.sco" % t
    tables[name] = unsorted_table(T)
    for _ in range(T.randint(1, 3)):
        user, pc = T.randint(0, 400), T.randint(0, 400)
        if T.random() < 0.1:
            pc = user
        requests.append({"op": "enter_result", "file": name, "user_final": str(user), "pc_final": str(pc),
                         "name": T.choice(names), "date": "17/12/2026"})
if TABLES:
    os.makedirs(TABLES, exist_ok=True)
    for name, text in tables.items():
        with open(os.path.join(TABLES, name), "w", encoding="utf-8", newline="") as out:
            out.write(text)

raw_lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in requests]
bad = [
    "oops", "", "[]", "42", "{}", '{"op":7}', '{"op":"fly"}', '{"op":"score"}',
    '{"op":"score","player":"YOU","column":[],"dice":[1,2,3,4,5],"line":1}',
    '{"op":"score","player":"ME","column":["","","","","","","","","","","","","","","","","","",""],"dice":[1,2,3,4,7],"line":1}',
    '{"op":"score","player":"ME","column":["","","","","","","","","","","","","","","","","","",""],"dice":[1,2,3,4,5],"line":8}',
    '{"op":"score","player":"ME","column":["1","","","","","","","","","","","","","","","","","",""],"dice":[1,2,3,4,5],"line":1}',
    '{"op":"score","player":"ME","column":["x","","","","","","","","","","","","","","","","","",""],"dice":[1,2,3,4,5],"line":2}',
    '{"op":"decide","column":["1","2","3","4","5","6","","","","1","1","1","1","1","1","1","","",""],"dice":[1,2,3,4,5],"roll":1,"round":13}',
    '{"op":"decide","column":["","","","","","","","","","","","","","","","","","",""],"dice":[1,2,3,4,5],"roll":4,"round":1}',
    '{"op":"turn","column":["","","","","","","","","","","","","","","","","","",""],"round":1,"frames":[0,1,1,1,1],"randoms":[]}',
    '{"op":"turn","column":["","","","","","","","","","","","","","","","","","",""],"round":1,"frames":[1,1,1,1,1],"randoms":[1.0]}',
    '{"op":"simulate","games":0,"seed":1}', '{"op":"simulate","games":1,"seed":-1}', '{"op":"simulate","games":1.5,"seed":1}',
    '{"op":"simulate","games":1,"seed":1,"strategy":"optimal","threads":0}',
    '{"op":"simulate","games":1,"seed":1,"strategy":"optimal","threads":1000}',
    '{"op":"enter_result","file":"x.sco","user_final":"","pc_final":"","name":"A","date":"1/1/2026"}',
    '{"op":"read_scores"}',
]
for line in raw_lines + bad:
    print(line)
