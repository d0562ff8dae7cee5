#!/usr/bin/env python3
"""Writes the generated levels of assets/levels and their place in LevelDataList.json.

    scripts/levels/generate.py            rewrite the generated level files and the list
    scripts/levels/generate.py --dry-run  print what each level would be, write nothing

The first five levels and the feature levels with their fillers (files Level_06 to Level_15) are made by
hand and left as they are. Every other level is drawn from a fixed seed by the plan below, so a rerun gives
the same files; change a line of the plan and rerun to redesign one level.

The planner plays a quick sketch of the rules (an animal walks off when nothing of the pen stands ahead in
its lane, every walker takes a waiting place first, the bus at the stop takes its own identity, the level is
lost when the five places are full of animals the bus will not take) only to choose among candidate layouts.
Whether a level can be won is proven by the level checker in the real game (tests/game/LevelSolverTest.cpp).
"""
import argparse
import json
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets" / "levels"

KINDS = ["Cow", "Pig", "Lamb", "Chicken", "Horse"]
COATS = ["First", "Second", "Third"]
OPEN_PLACES = 5
SEATS = 3

# Facing: forward of the rotation about the vertical axis, as (dx, dz), with its quaternion (y, w).
FACINGS = {
    "up": ((0, 1), (0.0, 1.0)),
    "down": ((0, -1), (1.0, 0.0)),
    "right": ((1, 0), (0.7071068, 0.7071068)),
    "left": ((-1, 0), (-0.7071068, 0.7071068)),
}

# The pen holds start points x -2.6..2.6, z -0.5..3.2; animals are 1 m long.
GRID_3 = {"xs": [-2.6, -1.3, 0.0, 1.3, 2.6], "zs": [0.0, 1.3, 2.6]}
GRID_4 = {"xs": [-2.6, -1.3, 0.0, 1.3, 2.6], "zs": [-0.4, 0.8, 2.0, 3.2]}

# One line per generated level, in list order:
# file, animals, identities (kind, coat), facings, grid, hard, wanted share of sensible lines won (low, high).
PLAN = [
    # Initial levels after the hand-made ones: coats of one kind, then lines, then facings, then parking.
    ("Level_16", 9, [("Cow", "First"), ("Cow", "Second"), ("Cow", "Third")], ["up"], GRID_3, False, (0.85, 1.0)),
    ("Level_17", 9, [("Pig", "First"), ("Pig", "Second"), ("Lamb", "First")], ["up", "down"], GRID_3, False, (0.75, 1.0)),
    ("Level_18", 12, [("Lamb", "First"), ("Lamb", "Third"), ("Chicken", "First"), ("Chicken", "Second")], ["up"], GRID_3, False, (0.6, 0.9)),
    ("Level_19", 12, [("Horse", "First"), ("Horse", "Second"), ("Cow", "First"), ("Pig", "Third")], ["up", "down"], GRID_3, False, (0.5, 0.8)),
    ("Level_20", 15, [("Cow", "Second"), ("Pig", "First"), ("Lamb", "Second"), ("Chicken", "Third"), ("Horse", "First")], ["up", "down", "right", "left"], GRID_3, True, (0.1, 0.35)),
    ("Level_21", 9, [("Chicken", "First"), ("Chicken", "Second"), ("Chicken", "Third")], ["up", "right", "left"], GRID_3, False, (0.8, 1.0)),
    ("Level_22", 12, [("Pig", "Second"), ("Pig", "Third"), ("Horse", "Third"), ("Cow", "Third")], ["up", "right", "left"], GRID_3, False, (0.6, 0.9)),
    ("Level_23", 12, [("Lamb", "Second"), ("Cow", "First"), ("Cow", "Second"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_3, False, (0.5, 0.8)),
    ("Level_24", 15, [("Pig", "First"), ("Pig", "Second"), ("Chicken", "First"), ("Horse", "First"), ("Lamb", "Third")], ["up", "down", "right"], GRID_3, False, (0.4, 0.7)),
    ("Level_25", 15, [("Cow", "Third"), ("Lamb", "First"), ("Lamb", "Second"), ("Chicken", "Second"), ("Horse", "Third")], ["up", "down", "right", "left"], GRID_3, False, (0.3, 0.6)),
    ("Level_26", 18, [("Cow", "First"), ("Pig", "Third"), ("Lamb", "Third"), ("Chicken", "Third"), ("Horse", "Second"), ("Pig", "First")], ["up", "down", "right", "left"], GRID_4, True, (0.05, 0.3)),
    ("Level_27", 12, [("Horse", "First"), ("Horse", "Third"), ("Lamb", "First"), ("Lamb", "Second")], ["up", "down"], GRID_4, False, (0.75, 1.0)),
    ("Level_28", 15, [("Cow", "Second"), ("Cow", "Third"), ("Pig", "Second"), ("Chicken", "First"), ("Chicken", "Third")], ["up", "down", "right"], GRID_4, False, (0.55, 0.85)),
    ("Level_29", 15, [("Pig", "First"), ("Pig", "Third"), ("Lamb", "Second"), ("Horse", "First"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.45, 0.75)),
    ("Level_30", 18, [("Cow", "First"), ("Cow", "Second"), ("Lamb", "Third"), ("Chicken", "Second"), ("Horse", "Third"), ("Pig", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.35, 0.65)),
    ("Level_31", 18, [("Chicken", "First"), ("Chicken", "Second"), ("Chicken", "Third"), ("Lamb", "First"), ("Lamb", "Second"), ("Lamb", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.25, 0.55)),
    ("Level_32", 18, [("Cow", "Third"), ("Pig", "First"), ("Pig", "Second"), ("Horse", "First"), ("Horse", "Second"), ("Chicken", "Third")], ["up", "down", "right", "left"], GRID_4, True, (0.03, 0.2)),
    ("Level_33", 12, [("Lamb", "Third"), ("Cow", "First"), ("Cow", "Third"), ("Pig", "Third")], ["up", "down", "right", "left"], GRID_3, False, (0.7, 0.95)),
    ("Level_34", 15, [("Horse", "Second"), ("Horse", "Third"), ("Chicken", "First"), ("Chicken", "Second"), ("Pig", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.5, 0.8)),
    ("Level_35", 15, [("Cow", "First"), ("Cow", "Second"), ("Cow", "Third"), ("Lamb", "First"), ("Lamb", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.4, 0.7)),
    ("Level_36", 18, [("Pig", "First"), ("Pig", "Second"), ("Pig", "Third"), ("Horse", "First"), ("Chicken", "Second"), ("Lamb", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.3, 0.6)),
    ("Level_37", 18, [("Cow", "Second"), ("Lamb", "First"), ("Lamb", "Second"), ("Horse", "Second"), ("Horse", "Third"), ("Chicken", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.2, 0.5)),
    ("Level_38", 18, [("Chicken", "Second"), ("Chicken", "Third"), ("Cow", "First"), ("Cow", "Third"), ("Pig", "Second"), ("Pig", "Third")], ["up", "down", "right", "left"], GRID_4, True, (0.02, 0.15)),
    ("Level_39", 15, [("Horse", "First"), ("Horse", "Third"), ("Lamb", "Third"), ("Pig", "First"), ("Cow", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.5, 0.8)),
    ("Level_40", 18, [("Cow", "First"), ("Pig", "First"), ("Lamb", "First"), ("Chicken", "First"), ("Horse", "First"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.2, 0.5)),
]
LOOP = [
    ("Level_41", 15, [("Cow", "First"), ("Pig", "Second"), ("Lamb", "Third"), ("Chicken", "First"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.45, 0.75)),
    ("Level_42", 18, [("Pig", "First"), ("Pig", "Third"), ("Cow", "Second"), ("Cow", "Third"), ("Lamb", "First"), ("Horse", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.3, 0.6)),
    ("Level_43", 18, [("Chicken", "First"), ("Chicken", "Second"), ("Horse", "First"), ("Horse", "Second"), ("Lamb", "Second"), ("Cow", "First")], ["up", "down", "right", "left"], GRID_4, True, (0.03, 0.2)),
    ("Level_44", 12, [("Lamb", "First"), ("Lamb", "Third"), ("Pig", "Second"), ("Chicken", "Third")], ["up", "down", "right", "left"], GRID_3, False, (0.7, 0.95)),
    ("Level_45", 15, [("Cow", "Third"), ("Horse", "Third"), ("Pig", "First"), ("Pig", "Second"), ("Chicken", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.45, 0.75)),
    ("Level_46", 18, [("Cow", "First"), ("Cow", "Second"), ("Lamb", "Second"), ("Lamb", "Third"), ("Horse", "First"), ("Pig", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.25, 0.55)),
    ("Level_47", 15, [("Chicken", "First"), ("Chicken", "Third"), ("Horse", "Second"), ("Cow", "Second"), ("Lamb", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.4, 0.7)),
    ("Level_48", 18, [("Pig", "Second"), ("Pig", "Third"), ("Horse", "Third"), ("Chicken", "Second"), ("Cow", "Third"), ("Lamb", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.2, 0.5)),
]

# Levels a player is meant to need a booster for, by file, with the booster; read by the checker only.
BOOSTERS_BY_DESIGN = {}


def blocked(animal, others):
    (x, z), facing = animal["cell"], animal["facing"]
    dx, dz = FACINGS[facing][0]
    for other in others:
        if other is animal:
            continue
        ox, oz = other["cell"]
        if dx != 0 and abs(oz - z) < 0.01 and (ox - x) * dx > 0:
            return True
        if dz != 0 and abs(ox - x) < 0.01 and (oz - z) * dz > 0:
            return True
    return False


def free_animals(pen):
    return [a for a in pen if not blocked(a, pen)]


def play(animals, buses, chooser):
    """Plays one line; chooser(free, bus) picks the next tap. Returns (won, taps, fewest free places)."""
    pen = list(animals)
    places = []
    bus_index, seated = 0, 0
    tightest = OPEN_PLACES
    taps = 0

    def board():
        nonlocal bus_index, seated
        moved = True
        while moved and bus_index < len(buses):
            moved = False
            for animal in list(places):
                if bus_index < len(buses) and animal["id"] == buses[bus_index]:
                    places.remove(animal)
                    seated += 1
                    moved = True
                    if seated == SEATS:
                        bus_index, seated = bus_index + 1, 0
                        break

    while True:
        if not pen and not places:
            return True, taps, tightest
        free = free_animals(pen)
        if not free or len(places) >= OPEN_PLACES:
            return False, taps, tightest
        tightest = min(tightest, OPEN_PLACES - len(places))
        animal = chooser(free, buses[bus_index] if bus_index < len(buses) else None)
        pen.remove(animal)
        places.append(animal)
        taps += 1
        board()
        if len(places) >= OPEN_PLACES:
            return False, taps, tightest


def sensible(rng):
    """A player who taps an animal of the bus's identity when one is free, any free animal otherwise."""
    def chooser(free, bus):
        wanted = [a for a in free if a["id"] == bus]
        return rng.choice(wanted or free)
    return chooser


def sensible_share(animals, buses, rng, lines=120):
    return sum(play(animals, buses, sensible(rng))[0] for _ in range(lines)) / lines


def checker_replays(animals, buses, limit=200):
    """Replays the level checker would need: greedy over free animals in pen order, the bus's identity
    first, backtracking at the latest choice. None when it does not win within the limit."""
    choices, counts = [], []
    for replay in range(limit + 1):
        decision = [0]

        def chooser(free, bus):
            ordered = [a for a in free if a["id"] == bus] + [a for a in free if a["id"] != bus]
            d = decision[0]
            if d >= len(choices):
                choices.append(0)
                counts.append(len(ordered))
            decision[0] += 1
            return ordered[min(choices[d], len(ordered) - 1)]

        if play(animals, buses, chooser)[0]:
            return replay
        del choices[decision[0]:]
        del counts[decision[0]:]
        while choices and choices[-1] + 1 >= counts[-1]:
            choices.pop()
            counts.pop()
        if not choices:
            return None
        choices[-1] += 1
    return None


def bus_order(animals, identities, rng, mix):
    """Buses in an order that one sensible line can follow: each next bus is, most of the time, the identity
    with the most animals free or parked; with chance `mix` any identity still owed a bus."""
    owed = {identity: sum(a["id"] == identity for a in animals) // SEATS for identity in identities}
    pen, places, buses = list(animals), [], []
    while any(owed.values()):
        reachable = {i: sum(a["id"] == i for a in places + free_animals(pen)) for i in owed if owed[i]}
        if rng.random() < mix:
            nxt = rng.choice(sorted(reachable))
        else:
            nxt = max(sorted(reachable), key=lambda i: reachable[i])
        owed[nxt] -= 1
        buses.append(nxt)
        seated = 0
        for animal in [a for a in places if a["id"] == nxt][:SEATS]:
            places.remove(animal)
            seated += 1
        while seated < SEATS:
            free = free_animals(pen)
            if not free:
                break
            wanted = [a for a in free if a["id"] == nxt]
            animal = rng.choice(wanted or free)
            pen.remove(animal)
            if animal["id"] == nxt:
                seated += 1
            else:
                places.append(animal)
    return buses


def candidate(rng, count, identities, facings, grid, mix):
    cells = [(x, z) for z in grid["zs"] for x in grid["xs"]]
    chosen = rng.sample(cells, count)
    ids = [identities[i % len(identities)] for i in range(count // SEATS) for _ in range(SEATS)]
    rng.shuffle(ids)
    animals = []
    for cell, identity in zip(sorted(chosen, key=lambda c: (c[1], c[0])), ids):
        animals.append({"cell": cell, "facing": rng.choice(facings), "id": identity})
    return animals, bus_order(animals, identities, rng, mix)


def design(entry, seed):
    name, count, identities, facings, grid, hard, (low, high) = entry
    rng = random.Random(f"{name}:{seed}")
    best = None
    for attempt in range(500):
        animals, buses = candidate(rng, count, identities, facings, grid, mix=0.5 if hard else 0.2)
        if not free_animals(animals):
            continue
        replays = checker_replays(animals, buses, limit=12)
        if replays is None:
            continue
        share = sensible_share(animals, buses, random.Random(attempt))
        score = 0.0 if low <= share <= high else min(abs(share - low), abs(share - high))
        score += 0.02 * max(0, replays - 3)  # keeps the checker quick in CI
        if best is None or score < best[0]:
            best = (score, animals, buses, share, replays)
        if score == 0.0:
            break
    if best is None:
        sys.exit(f"{name}: no layout found")
    return best


def spawn(animal):
    identity = {"TextureIdentifier": animal["id"][1], "TypeIdentifier": animal["id"][0]}
    y, w = FACINGS[animal["facing"]][1]
    x, z = animal["cell"]
    return {
        "PlaceIdentifier": identity,
        "Positon": {"x": x, "y": 0.0, "z": z},
        "Quaternion": {"x": 0, "y": y, "z": 0, "w": w},
        "IsHiding": False,
    }


def write_level(entry, animals, buses):
    data = {
        "IsHardLevel": entry[5],
        "_animalsSpawnData": [spawn(a) for a in animals],
        "_busSpawnData": [{"PlaceIdentifier": {"TextureIdentifier": b[1], "TypeIdentifier": b[0]}} for b in buses],
        "_littleHouseSpawnData": [],
        "_conveyerSpawnData": [],
    }
    (LEVELS / f"{entry[0]}.json").write_text(json.dumps(data, indent=2) + "\n")


def write_list():
    path = LEVELS / "LevelDataList.json"
    listed = json.loads(path.read_text())
    generated = {entry[0] for entry in PLAN + LOOP}
    hand_made = [name for name in listed["_initLevels"] if name not in generated]
    listed["_initLevels"] = hand_made + [entry[0] for entry in PLAN]
    listed["_loopLevels"] = [entry[0] for entry in LOOP]
    path.write_text(json.dumps(listed, indent=2) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dry-run", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    for entry in PLAN + LOOP:
        _, animals, buses, share, replays = design(entry, args.seed)
        print(f"{entry[0]}: {len(animals)} animals, {len(buses)} buses, hard {entry[5]}, sensible lines won {share:.2f}, "
              f"checker replays {replays}")
        if not args.dry_run:
            write_level(entry, animals, buses)
    if not args.dry_run:
        write_list()
        (ROOT / "scripts" / "levels" / "boosters_by_design.json").write_text(json.dumps(BOOSTERS_BY_DESIGN, indent=2) + "\n")


if __name__ == "__main__":
    main()
