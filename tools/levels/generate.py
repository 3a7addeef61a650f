#!/usr/bin/env python3
"""Writes LevelDB.csv, LevelDB_dark.csv and ArenaDB.csv in content/data.

The difficulty is set by the two curves below. Each says what team a player who never pays is expected to have at a
level, and how hard that team should find it; the boosts and star limits follow from that and from the hero and enemy
tables. Edit a curve, run this, and commit the tables with it. With --check it only tells whether they are up to date.
"""

import csv
import itertools
import math
import random
import re
import sys
from collections import namedtuple
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "content/data"

# Levels in each chapter, by stage.
CHAPTERS = [[6, 6, 7, 7, 8], [6, 7, 8, 8, 9], [7, 8, 8, 9, 9], [7, 8, 9, 10, 10], [8, 8, 10, 10, 11], [8, 9, 10, 11, 13]]

# At level number `at` (from 0; straight lines in between) the player has so many heroes of `level`, is of
# `player_level`, and owns amulets of boost `amulet`. A wave has `crowd` enemies and takes `turns`; one enemy blow
# takes the share `blow` of the team's health.
Point = namedtuple("Point", "at heroes level player_level amulet crowd turns blow")
LIGHT_CURVE = [
    Point(0, 3, 1, 1, 1, 1.7, 0.206, 0.035),
    Point(5, 3, 1, 1, 1, 2.0, 0.35, 0.045),
    Point(8, 4, 1, 2, 1, 2.2, 0.6, 0.05),
    Point(18, 4, 2, 3, 1, 2.5, 1.2, 0.08),
    Point(24, 5, 2, 4, 1, 2.7, 1.4, 0.09),
    Point(34, 5, 4, 5, 1, 2.9, 1.9, 0.12),
    Point(72, 5, 14, 9, 1, 3.2, 2.6, 0.16),
    Point(113, 5, 26, 14, 1, 3.4, 2.9, 0.17),
    Point(157, 5, 39, 20, 1, 3.5, 3.0, 0.17),
    Point(204, 5, 53, 26, 1, 3.6, 3.0, 0.17),
    Point(254, 5, 68, 33, 1, 3.7, 3.0, 0.17),
]
DARK_CURVE = [
    Point(0, 2, 1, 24, 1, 2.4, 0.8, 0.06),
    Point(12, 2, 3, 28, 1, 2.7, 1.5, 0.10),
    Point(34, 3, 7, 34, 1.02, 3.0, 2.2, 0.13),
    Point(72, 4, 13, 38, 1.07, 3.3, 2.7, 0.15),
    Point(113, 5, 20, 43, 1.1, 3.5, 3.0, 0.16),
    Point(157, 5, 29, 48, 1.12, 3.6, 3.0, 0.16),
    Point(204, 5, 39, 53, 1.16, 3.7, 3.0, 0.16),
    Point(254, 5, 50, 58, 1.24, 3.8, 3.0, 0.16),
]

# What an average turn of four swaps takes off the enemies' listed health, in multiples of one hero's damage, for a full
# team: tiles, combos, colours and skills, less what is wasted on the last blow. Measured with drive's patient player.
# A smaller team does about as much: the battle weakens it, but its board has fewer colours.
TURN_DAMAGE = 23
WHISP_STAT = 50
# The boost of a new amulet. A smaller one in a curve means that only some of the heroes have theirs.
FIRST_AMULET = 0.1
# What a boss takes off the team in an average turn, in ordinary blows. Whatever its damage and pace, its level is
# boosted to that, so that no boss stands out as a wall.
BOSS_PRESSURE = 1.15
# Arena floors are this much harder than the level that they are like, since the season's bonuses multiply some heroes.
ARENA_HANDICAP = 1.3

# The light campaign's opening, which the tutorial leans on.
OPENING_DROPS = ["ingredient_00_Basil", "gold_2x", "token_Warrior", "token_Ninja", "token_BlackBeard"]
OPENING_WAVES = [[[0], [0, 0], [0, 0]], [[0, 0], [0, 0], [0, 1]], [[0, 0], [0, 1], [1, 0, 0]]]
TOKEN_LESSON_LEVEL = 2
GOLD_CHEST = 3

# By arena floor: keys, then the prize and its amount in the first arena.
FLOORS = [(1, "Gold", 500), (1, "Token", 3), (1, "ArenaChest", 1), (1, "Spice", 2), (2, "Energy", 15),
          (2, "ArenaChest", 1), (2, "Gems", 15), (2, "Token", 5), (3, "Key", 1), (3, "ArenaChest", 1)]
ARENAS = 5

Campaign = namedtuple("Campaign", "file dark curve starters energy health_growth attack_growth")


def read_table(name):
    with open(DATA / f"{name}.csv", encoding="utf-8", newline="") as file:
        next(file)
        return list(csv.DictReader(file))


def balance_value(name):
    values = (ROOT / "src/data/TuningValues.inc").read_text()
    return float(re.search(rf"\b{name}, ([\d.]+)", values)[1])


HEROES = read_table("HeroDB")
ENEMIES = read_table("EnemyDB")
SPICES = [column for column in read_table("StoreDB")[0] if column.startswith("ingredient_")]
GEMSTONES = re.findall(r"gemstone_\d\d_\w+", (ROOT / "src/data/Enums.h").read_text())
FIRST_BOSS, FIRST_ARENA_ENEMY = 90, 120

LIGHT = Campaign("LevelDB", False, LIGHT_CURVE, [0, 1, 2, 3, 4], [3, 4, 4, 5, 5, 6],
                 balance_value("EnemyHPLevelBuff"), balance_value("EnemyATKLevelBuff"))
DARK = Campaign("LevelDB_dark", True, DARK_CURVE, [63, 64, 65, 66, 67], [2, 2, 3, 3, 4, 4],
                balance_value("EnemyHPLevelBuff_Dark"), balance_value("EnemyATKLevelBuff_Dark"))


# ---- The expected team ----

def blend(low, high, share):
    return low + (high - low) * share


def point_at(curve, index):
    index = min(index, curve[-1].at)
    low, high = next(pair for pair in zip(curve, curve[1:]) if index <= pair[1].at)
    return Point(*(blend(a, b, (index - low.at) / (high.at - low.at)) for a, b in zip(low, high)))


def hero_stat(campaign, point, stat):
    """The mean over the campaign's first heroes. Stars come in gradually, as not all heroes evolve at once."""
    starters = [hero for hero in HEROES if int(hero["Index"]) in campaign.starters]
    progress = (point.level - 1) / balance_value("HeroMaxLevel")
    mean = sum(blend(int(h[stat + "Min"]), int(h[stat + "Max"]), progress) for h in starters) / len(starters)
    extra_stars = max(0, point.level / balance_value("HeroMaxLevelPerStar") - 0.75)
    return mean * balance_value("HeroStarMultiplier") ** extra_stars * point.amulet


def team_strength(campaign, point):
    """The damage of one turn, and the team's health."""
    damage = hero_stat(campaign, point, "Damage")
    health = hero_stat(campaign, point, "Health") * point.heroes
    if campaign.dark:  # Whisps fill the deck; they have no skills.
        whisps = 5 - point.heroes
        damage = (damage * point.heroes + 0.6 * WHISP_STAT * whisps) / 5
        health += WHISP_STAT * whisps
    damage *= 1 + balance_value("XpAttackBonus") * (point.player_level - 1) / 100
    damage *= blend(1, 1 + point.amulet, min(1, (point.amulet - 1) / FIRST_AMULET))  # They count again in battle.
    return TURN_DAMAGE * damage, health


def boosts(campaign, point, typical_enemy, attack_scale=1, health_scale=1):
    """The attack and health boosts, in percent, that make a typical wave as hard as the curve asks."""
    turn_damage, team_health = team_strength(campaign, point)
    attack = point.blow * team_health / (int(typical_enemy["Damage"]) * attack_scale)
    health = point.turns * turn_damage / (point.crowd * int(typical_enemy["Health"]) * health_scale)
    return round(100 * attack), round(100 * health)


def boss_excess(boss):
    """How many times harder than BOSS_PRESSURE it presses with an ordinary level's boost."""
    return int(boss["Damage"]) / int(boss["Pace"]) / (BOSS_PRESSURE * int(ENEMIES[1]["Damage"]))


def star_limits(waves, health_factor, turn_damage):
    """Most turns for two stars and for three. `waves` holds enemy types."""
    healths = [sum(int(ENEMIES[enemy]["Health"]) for enemy in wave) * health_factor for wave in waves]
    expected = sum(max(1.3, health / turn_damage) for health in healths)
    three_stars = math.ceil(expected * 1.1) + 2
    return math.ceil(three_stars * 1.6), three_stars


# ---- Waves and drops ----

def draw(rng, count):
    """From 0 to count - 1. Only random() is the same in every version of Python."""
    return int(rng.random() * count)


def make_waves(rng, count, crowd, species, guests, toughness):
    """Waves of enemy columns, growing towards the last. Each is led by `species`; `toughness` runs from 0 to 1."""
    waves = []
    for number in range(count):
        rise = number / (count - 1)
        size = max(1, min(5, int(crowd + rise - 0.5 + rng.random())))
        wave = []
        for place in range(size):
            is_guest = guests and place > 0 and rng.random() < 0.45
            grade = min(2, int(toughness * 1.2 + rise * 0.5 + rng.random() * 1.2))
            wave.append(3 * (guests[draw(rng, len(guests))] if is_guest else species) + grade)
        waves.append(wave)
    return waves


class Drops:
    """Deals the drops in a fixed rhythm: mostly the first team's tokens, the stage's own ingredients in between."""

    def __init__(self, campaign):
        tiers = ["Stock", "Common", "Rare", "Epic", "Legendary"]
        heroes = sorted((h for h in HEROES if bool(h["Dark"]) == campaign.dark), key=lambda h: tiers.index(h["Tier"]))
        prefix = "token_DARK_" if campaign.dark else "token_"
        starters = itertools.cycle(prefix + h["Prefix"] for h in heroes if int(h["Index"]) in campaign.starters)
        others = itertools.cycle(prefix + h["Prefix"] for h in heroes if int(h["Index"]) not in campaign.starters)
        bonus = itertools.cycle(["gold_2x", "xp_2x"])
        self.rhythm = itertools.cycle([None, starters, starters, None, others, starters, bonus, others])
        self.ingredients = [itertools.cycle(GEMSTONES[stage // 2 * 5:][:5] if campaign.dark else SPICES[stage * 4:][:4])
                            for stage in range(len(CHAPTERS))]

    def deal(self, stage):
        return next(next(self.rhythm) or self.ingredients[stage])


def grid_type(rng, index):
    """Obstacles start with the second chapter; the kinds come in one by one, the unbreakable ones last."""
    kinds = min(6, index // 7)
    return 1 + draw(rng, kinds) if kinds and rng.random() < 0.4 else 0


# ---- The tables ----

def wave_rows(waves, values):
    """One row for each wave; `values` are the first row's cells from the level number on."""
    for number, wave in enumerate(waves):
        counts = [wave.count(column) or ("" if column else 0) for column in range(15)]
        yield counts + [number + 1, len(wave)] + (values if number == 0 else [""] * len(values))


def header(title, species, columns):
    names = [f"{name} {grade}" for name in species for grade in ("I", "II", "III")] + ["Wave", "Enemies"] + columns
    padding = [""] * (len(names) - 1)
    return [[title] + padding, ["Written by tools/levels/generate.py: retune it there."] + padding, names]


def level_places():
    """Stage, chapter, the level's number in its stage, and how far through its chapter it lies (1 for the boss)."""
    for stage, chapters in enumerate(CHAPTERS):
        for chapter, length in enumerate(chapters):
            for place in range(length):
                yield stage, chapter, sum(chapters[:chapter]) + place + 1, place / (length - 1)


def campaign_rows(campaign):
    rows = header("One row for each wave. The enemy columns are the species of the stage's five chapters.",
                  [f"Chapter {n}" for n in range(1, 6)],
                  "Level Energy Grid TwoStarTurns ThreeStarTurns Drop Boss ForceChest AttackPercent HealthPercent".split())
    drops = Drops(campaign)
    for index, (stage, chapter, number, through) in enumerate(level_places()):
        rng = random.Random(index + 1000 * campaign.dark)
        point = point_at(campaign.curve, index)
        opening = math.inf if campaign.dark else index
        is_boss = through == 1

        wave_count = 3 + (stage > 0 and through > 0.5) + (stage > 3 and is_boss)
        waves = make_waves(rng, wave_count, point.crowd, chapter, list(range(chapter))[-3:], through)
        if opening < len(OPENING_WAVES):
            waves = OPENING_WAVES[opening]
        fought = [[15 * stage + column for column in wave] for wave in waves]
        if is_boss:
            waves[-1] = [3 * chapter + 2]  # Holds the boss's place.
            fought[-1] = [FIRST_BOSS + 5 * stage + chapter]

        health_scale = 1 + index * campaign.health_growth
        attack_scale = (1 + index * campaign.attack_growth) * (boss_excess(ENEMIES[fought[-1][0]]) if is_boss else 1)
        attack, health = boosts(campaign, point, ENEMIES[1], attack_scale, health_scale)
        limits = star_limits(fought, health_scale * health / 100, team_strength(campaign, point)[0])
        drop = OPENING_DROPS[opening] if opening < len(OPENING_DROPS) else drops.deal(stage)
        chest = GOLD_CHEST if is_boss or opening == TOKEN_LESSON_LEVEL else 0
        rows += wave_rows(waves, [number, campaign.energy[stage] + is_boss, grid_type(rng, index), *limits, drop,
                                  "boss" if is_boss else "", chest, attack, health])
    return rows


def arena_rows():
    rows = header("One row for each wave. A floor number that starts again opens the next arena.",
                  ["Cat", "Bird", "Bear", "Duck", "Unicorn"],
                  "Floor Keys Grid Drop DropAmount Boss AttackPercent HealthPercent".split())
    scale = 1 / ARENA_HANDICAP
    for arena, (floor, (keys, prize, amount)) in itertools.product(range(ARENAS), enumerate(FLOORS)):
        rng = random.Random(2000 + 10 * arena + floor)
        like_level = 60 + 40 * arena + 4 * floor  # A floor is as hard as this level of the light campaign.
        point = point_at(LIGHT_CURVE, like_level)
        is_boss = floor == len(FLOORS) - 1
        species = (arena + floor) % 5
        waves = make_waves(rng, 3, point.crowd, species, [(species + 1) % 5, (species + 3) % 5], floor / len(FLOORS))
        if prize not in ("ArenaChest", "Key"):
            amount += amount * arena // 2
        rows += wave_rows(waves, [floor + 1, keys, grid_type(rng, like_level), prize, amount, "boss" if is_boss else "",
                                  *boosts(LIGHT, point, ENEMIES[FIRST_ARENA_ENEMY + 1], scale, scale)])
    return rows


def main():
    tables = {LIGHT.file: campaign_rows(LIGHT), DARK.file: campaign_rows(DARK), "ArenaDB": arena_rows()}
    for name, rows in tables.items():
        path, text = DATA / f"{name}.csv", "".join(",".join(map(str, row)) + "\n" for row in rows)
        if "--check" not in sys.argv:
            path.write_text(text)
        elif path.read_text() != text:
            sys.exit(f"{path} is out of date: run {sys.argv[0]}")


if __name__ == "__main__":
    main()
