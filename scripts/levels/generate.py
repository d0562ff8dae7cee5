#!/usr/bin/env python3
"""Writes the generated levels of assets/levels and their place in LevelDataList.json.

    scripts/levels/generate.py            rewrite the generated level files and the list
    scripts/levels/generate.py --dry-run  print what each level would be, write nothing

The first five levels and the feature levels with their fillers (files Level_06 to Level_15) are made by
hand and left as they are; later levels bring the boxes, barns and belts back through their plan lines. Every other level is drawn from a fixed seed by the plan below, so a rerun gives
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
# file, animals, identities (kind, coat), facings, grid, hard, wanted share of sensible lines won (low, high),
# and optionally the level's elements: {"boxes": n} boxes on n animals not free at the start, {"barn": n} a
# barn holding n of the animals (three-row pens only), {"belt": n} a belt carrying n of them. Animals of a barn
# or belt face up the pen, never down into the element.
PLAN = [
    # Initial levels after the hand-made ones: coats of one kind, then lines, then facings, then parking.
    ("Level_16", 9, [("Cow", "First"), ("Cow", "Second"), ("Cow", "Third")], ["up"], GRID_3, False, (0.85, 1.0)),
    ("Level_17", 9, [("Pig", "First"), ("Pig", "Second"), ("Lamb", "First")], ["up", "down"], GRID_3, False, (0.75, 1.0)),
    ("Level_18", 12, [("Lamb", "First"), ("Lamb", "Third"), ("Chicken", "First"), ("Chicken", "Second")], ["up"], GRID_3, False, (0.6, 0.9), {"boxes": 2}),
    ("Level_19", 12, [("Horse", "First"), ("Horse", "Second"), ("Cow", "First"), ("Pig", "Third")], ["up", "down"], GRID_3, False, (0.5, 0.8), {"barn": 3}),
    ("Level_20", 15, [("Cow", "Second"), ("Pig", "First"), ("Lamb", "Second"), ("Chicken", "Third"), ("Horse", "First")], ["up", "down", "right", "left"], GRID_3, True, (0.1, 0.35)),
    ("Level_21", 9, [("Chicken", "First"), ("Chicken", "Second"), ("Chicken", "Third")], ["up", "right", "left"], GRID_3, False, (0.8, 1.0), {"belt": 3}),
    ("Level_22", 12, [("Pig", "Second"), ("Pig", "Third"), ("Horse", "Third"), ("Cow", "Third")], ["up", "right", "left"], GRID_3, False, (0.6, 0.9), {"barn": 3}),
    ("Level_23", 12, [("Lamb", "Second"), ("Cow", "First"), ("Cow", "Second"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_3, False, (0.5, 0.8), {"boxes": 3}),
    ("Level_24", 15, [("Pig", "First"), ("Pig", "Second"), ("Chicken", "First"), ("Horse", "First"), ("Lamb", "Third")], ["up", "down", "right"], GRID_3, False, (0.4, 0.7), {"barn": 3}),
    ("Level_25", 15, [("Cow", "Third"), ("Lamb", "First"), ("Lamb", "Second"), ("Chicken", "Second"), ("Horse", "Third")], ["up", "down", "right", "left"], GRID_3, False, (0.3, 0.6)),
    ("Level_26", 18, [("Cow", "First"), ("Pig", "Third"), ("Lamb", "Third"), ("Chicken", "Third"), ("Horse", "Second"), ("Pig", "First")], ["up", "down", "right", "left"], GRID_4, True, (0.05, 0.3)),
    ("Level_27", 12, [("Horse", "First"), ("Horse", "Third"), ("Lamb", "First"), ("Lamb", "Second")], ["up", "down"], GRID_4, False, (0.75, 1.0), {"belt": 3}),
    ("Level_28", 15, [("Cow", "Second"), ("Cow", "Third"), ("Pig", "Second"), ("Chicken", "First"), ("Chicken", "Third")], ["up", "down", "right"], GRID_4, False, (0.55, 0.85), {"boxes": 3}),
    ("Level_29", 15, [("Pig", "First"), ("Pig", "Third"), ("Lamb", "Second"), ("Horse", "First"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.45, 0.75), {"belt": 6}),
    ("Level_30", 18, [("Cow", "First"), ("Cow", "Second"), ("Lamb", "Third"), ("Chicken", "Second"), ("Horse", "Third"), ("Pig", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.35, 0.65)),
    ("Level_31", 18, [("Chicken", "First"), ("Chicken", "Second"), ("Chicken", "Third"), ("Lamb", "First"), ("Lamb", "Second"), ("Lamb", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.25, 0.55)),
    ("Level_32", 18, [("Cow", "Third"), ("Pig", "First"), ("Pig", "Second"), ("Horse", "First"), ("Horse", "Second"), ("Chicken", "Third")], ["up", "down", "right", "left"], GRID_4, True, (0.03, 0.2)),
    ("Level_33", 12, [("Lamb", "Third"), ("Cow", "First"), ("Cow", "Third"), ("Pig", "Third")], ["up", "down", "right", "left"], GRID_3, False, (0.7, 0.95), {"barn": 3}),
    ("Level_34", 15, [("Horse", "Second"), ("Horse", "Third"), ("Chicken", "First"), ("Chicken", "Second"), ("Pig", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.5, 0.8)),
    ("Level_35", 15, [("Cow", "First"), ("Cow", "Second"), ("Cow", "Third"), ("Lamb", "First"), ("Lamb", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.4, 0.7), {"boxes": 4}),
    ("Level_36", 18, [("Pig", "First"), ("Pig", "Second"), ("Pig", "Third"), ("Horse", "First"), ("Chicken", "Second"), ("Lamb", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.3, 0.6)),
    ("Level_37", 18, [("Cow", "Second"), ("Lamb", "First"), ("Lamb", "Second"), ("Horse", "Second"), ("Horse", "Third"), ("Chicken", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.2, 0.5)),
    ("Level_38", 18, [("Chicken", "Second"), ("Chicken", "Third"), ("Cow", "First"), ("Cow", "Third"), ("Pig", "Second"), ("Pig", "Third")], ["up", "down", "right", "left"], GRID_4, True, (0.02, 0.15)),
    ("Level_39", 15, [("Horse", "First"), ("Horse", "Third"), ("Lamb", "Third"), ("Pig", "First"), ("Cow", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.5, 0.8), {"belt": 3}),
    ("Level_40", 18, [("Cow", "First"), ("Pig", "First"), ("Lamb", "First"), ("Chicken", "First"), ("Horse", "First"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.2, 0.5)),
]
LOOP = [
    ("Level_41", 15, [("Cow", "First"), ("Pig", "Second"), ("Lamb", "Third"), ("Chicken", "First"), ("Horse", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.45, 0.75)),
    ("Level_42", 18, [("Pig", "First"), ("Pig", "Third"), ("Cow", "Second"), ("Cow", "Third"), ("Lamb", "First"), ("Horse", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.3, 0.6), {"boxes": 4}),
    ("Level_43", 18, [("Chicken", "First"), ("Chicken", "Second"), ("Horse", "First"), ("Horse", "Second"), ("Lamb", "Second"), ("Cow", "First")], ["up", "down", "right", "left"], GRID_4, True, (0.03, 0.2)),
    ("Level_44", 12, [("Lamb", "First"), ("Lamb", "Third"), ("Pig", "Second"), ("Chicken", "Third")], ["up", "down", "right", "left"], GRID_3, False, (0.7, 0.95), {"barn": 3}),
    ("Level_45", 15, [("Cow", "Third"), ("Horse", "Third"), ("Pig", "First"), ("Pig", "Second"), ("Chicken", "Second")], ["up", "down", "right", "left"], GRID_4, False, (0.45, 0.75)),
    ("Level_46", 18, [("Cow", "First"), ("Cow", "Second"), ("Lamb", "Second"), ("Lamb", "Third"), ("Horse", "First"), ("Pig", "Third")], ["up", "down", "right", "left"], GRID_4, False, (0.25, 0.55), {"boxes": 3}),
    ("Level_47", 15, [("Chicken", "First"), ("Chicken", "Third"), ("Horse", "Second"), ("Cow", "Second"), ("Lamb", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.6, 0.9), {"belt": 3}),
    ("Level_48", 18, [("Pig", "Second"), ("Pig", "Third"), ("Horse", "Third"), ("Chicken", "Second"), ("Cow", "Third"), ("Lamb", "First")], ["up", "down", "right", "left"], GRID_4, False, (0.2, 0.5)),
]

# The barn stands in the back row of a three-row pen (its body reaches the row in front of it no further than
# the spot before its doors); the belt runs along the back of the pen, its animals facing up it.
BARN_Z = -0.2
BARN_COLUMNS = [-1.3, 0.0, 1.3]
BELT_Z = -0.45
# Lanes up the pen a belt animal can walk along once clear of the hatch, and the belt's shown window.
BELT_LANES = [-1.3, 0.0, 1.3, 2.6]
BELT_WINDOW = 4

# Levels a player is meant to need a booster for, by file, with the booster; read by the checker only.
BOOSTERS_BY_DESIGN = {}


def blocked(animal, others, obstacles=()):
    (x, z), facing = animal["cell"], animal["facing"]
    dx, dz = FACINGS[facing][0]
    for other in list(others) + [{"cell": cell} for cell in obstacles]:
        if other is animal:
            continue
        ox, oz = other["cell"]
        if dx != 0 and abs(oz - z) < 0.01 and (ox - x) * dx > 0:
            return True
        if dz != 0 and abs(ox - x) < 0.01 and (oz - z) * dz > 0:
            return True
    return False


def free_animals(pen, obstacles=()):
    return [a for a in pen if not blocked(a, pen, obstacles)]


class Sketch:
    """The pen as the sketch sees it: the animals standing in it, boxes that open once their animal is free
    after a first walk-out, a barn that sends its next animal to the spot in front of its doors when an animal
    leaves, and a belt that shows four of its ring at a time, tappable while a lane up the pen is clear."""

    def __init__(self, level):
        self.pen = [dict(a) for a in level["animals"]]
        self.house = dict(level["house"], queue=list(level["house"]["queue"])) if level.get("house") else None
        self.ring = list(level.get("belt") or [])
        self.walkouts = 0

    def obstacles(self):
        return [self.house["cell"]] if self.house else []

    def free(self):
        free = [a for a in free_animals(self.pen, self.obstacles()) if not a.get("boxed") or self.walkouts > 0]
        if self.ring and any(all(abs(a["cell"][0] - x) > 0.01 for a in self.pen) for x in BELT_LANES):
            free += [{"id": identity, "belt": i} for i, identity in enumerate(self.ring[:BELT_WINDOW])]
        return free

    def take(self, animal):
        if "belt" in animal:
            del self.ring[animal["belt"]]
        else:
            self.pen.remove(animal)
        self.walkouts += 1
        house = self.house
        if house and house["queue"] and not any(a.get("house") for a in self.pen):
            self.pen.append({"cell": house["spot"], "facing": "up", "id": house["queue"].pop(0), "house": True})

    def empty(self):
        return not self.pen and not self.ring and not (self.house and self.house["queue"])


def play(level, buses, chooser):
    """Plays one line; chooser(free, bus) picks the next tap. Returns (won, taps, fewest free places)."""
    sketch = Sketch(level)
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
        if sketch.empty() and not places:
            return True, taps, tightest
        free = sketch.free()
        if not free or len(places) >= OPEN_PLACES:
            return False, taps, tightest
        tightest = min(tightest, OPEN_PLACES - len(places))
        animal = chooser(free, buses[bus_index] if bus_index < len(buses) else None)
        sketch.take(animal)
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


def sensible_share(level, buses, rng, lines=120):
    return sum(play(level, buses, sensible(rng))[0] for _ in range(lines)) / lines


def checker_replays(level, buses, limit=200):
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

        if play(level, buses, chooser)[0]:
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


def everyone(level):
    return [a["id"] for a in level["animals"]] + list(level["house"]["queue"] if level.get("house") else []) + list(level.get("belt") or [])


def bus_order(level, identities, rng, mix):
    """Buses in an order that one sensible line can follow: each next bus is, most of the time, the identity
    with the most animals free or parked; with chance `mix` any identity still owed a bus."""
    ids = everyone(level)
    owed = {identity: ids.count(identity) // SEATS for identity in identities}
    sketch, places, buses = Sketch(level), [], []
    while any(owed.values()):
        free = sketch.free()
        reachable = {i: sum(a["id"] == i for a in places + free) for i in owed if owed[i]}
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
            free = sketch.free()
            if not free:
                break
            wanted = [a for a in free if a["id"] == nxt]
            animal = rng.choice(wanted or free)
            sketch.take(animal)
            if animal["id"] == nxt:
                seated += 1
            else:
                places.append(animal)
    return buses


def candidate(rng, count, identities, facings, grid, mix, extra):
    """One layout: animals on grid cells, the extra elements, and a bus order."""
    cells = [(x, z) for z in grid["zs"] for x in grid["xs"]]
    house, belt = None, None
    if "barn" in extra:
        assert len(grid["zs"]) == 3, "a barn needs a three-row pen"
        # The barn stands in the back row, facing up the pen; the spot in front of its doors stays clear.
        hx = rng.choice(BARN_COLUMNS)
        back, spot_row = grid["zs"][0], grid["zs"][1]
        cells = [c for c in cells if not (abs(c[0] - hx) < 0.01 and c[1] in (back, spot_row))]
        house = {"cell": (hx, back), "spot": (hx, spot_row), "queue": [], "position": (hx, BARN_Z)}
        facings = [f for f in facings if f != "down"]
    if "belt" in extra:
        # The belt runs along the back of the pen: its row stays clear, and one lane up the pen is empty.
        lane = rng.choice(BELT_LANES)
        cells = [c for c in cells if c[1] > grid["zs"][0] + 0.01 and abs(c[0] - lane) > 0.01]
        facings = [f for f in facings if f != "down"]
    outside = extra.get("barn", 0) + extra.get("belt", 0)
    chosen = rng.sample(cells, count - outside)
    ids = [identities[i % len(identities)] for i in range(count // SEATS) for _ in range(SEATS)]
    rng.shuffle(ids)
    animals = []
    for cell, identity in zip(sorted(chosen, key=lambda c: (c[1], c[0])), ids):
        animals.append({"cell": cell, "facing": rng.choice(facings), "id": identity})
    rest = ids[len(animals):]
    if house:
        house["queue"] = rest[:extra["barn"]]
        rest = rest[extra["barn"]:]
    if "belt" in extra:
        belt = rest
    level = {"animals": animals, "house": house, "belt": belt}
    if extra.get("boxes"):
        obstacles = [house["cell"]] if house else []
        blocked_now = [a for a in animals if blocked(a, animals, obstacles)]
        for animal in rng.sample(blocked_now, min(extra["boxes"], len(blocked_now))):
            animal["boxed"] = True
    return level, bus_order(level, identities, rng, mix)


def design(entry, seed):
    name, count, identities, facings, grid, hard, (low, high) = entry[:7]
    extra = entry[7] if len(entry) > 7 else {}
    rng = random.Random(f"{name}:{seed}")
    best = None
    for attempt in range(500):
        level, buses = candidate(rng, count, identities, facings, grid, 0.5 if hard else 0.2, extra)
        if not Sketch(level).free() or not [a for a in free_animals(level["animals"]) if not a.get("boxed")]:
            continue
        replays = checker_replays(level, buses, limit=12)
        if replays is None:
            continue
        share = sensible_share(level, buses, random.Random(attempt))
        score = 0.0 if low <= share <= high else min(abs(share - low), abs(share - high))
        score += 0.02 * max(0, replays - 3)  # keeps the checker quick in CI
        if best is None or score < best[0]:
            best = (score, level, buses, share, replays)
        if score == 0.0:
            break
    if best is None:
        sys.exit(f"{name}: no layout found")
    return best


def spawn(animal):
    y, w = FACINGS[animal["facing"]][1]
    x, z = animal["cell"]
    return {
        "PlaceIdentifier": identity(animal["id"]),
        "Positon": {"x": x, "y": 0.0, "z": z},
        "Quaternion": {"x": 0, "y": y, "z": 0, "w": w},
        "IsHiding": bool(animal.get("boxed")),
    }


def identity(pair):
    return {"TextureIdentifier": pair[1], "TypeIdentifier": pair[0]}


def write_level(entry, level, buses):
    data = {
        "IsHardLevel": entry[5],
        "_animalsSpawnData": [spawn(a) for a in level["animals"]],
        "_busSpawnData": [{"PlaceIdentifier": identity(b)} for b in buses],
        "_littleHouseSpawnData": [],
        "_conveyerSpawnData": [],
    }
    if level["house"]:
        x, z = level["house"]["position"]
        data["_littleHouseSpawnData"].append({
            "Position": {"x": x, "y": 0.0, "z": z},
            "Rotation": {"x": 0, "y": 0, "z": 0, "w": 1},
            "PlaceIdentifiers": [identity(i) for i in level["house"]["queue"]],
        })
    if level["belt"]:
        data["_conveyerSpawnData"].append({
            "Position": {"x": 0.0, "y": 0.0, "z": BELT_Z},
            "Quaternion": {"x": 0, "y": 0, "z": 0, "w": 1},
            "PlaceIdentifiers": [identity(i) for i in level["belt"]],
        })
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
        _, level, buses, share, replays = design(entry, args.seed)
        extra = entry[7] if len(entry) > 7 else {}
        print(f"{entry[0]}: {len(everyone(level))} animals, {len(buses)} buses, hard {entry[5]}, {extra or 'no elements'}, "
              f"sensible lines won {share:.2f}, checker replays {replays}")
        if not args.dry_run:
            write_level(entry, level, buses)
    if not args.dry_run:
        write_list()
        (ROOT / "scripts" / "levels" / "boosters_by_design.json").write_text(json.dumps(BOOSTERS_BY_DESIGN, indent=2) + "\n")


if __name__ == "__main__":
    main()
