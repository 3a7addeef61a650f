/*
 * Defines the enumerations that the game's code shares, with helpers that sort, name and draw some
 * of their values. Where no value is written out, an enumerator's number is its position in the
 * list, so inserting one in the middle shifts all that follow and breaks arithmetic such as grade
 * * 5 + colour. The enumerations with one bit per entry can be combined in a single integer, with
 * None as the empty set. Elsewhere None is an ordinary entry and not always the last: in LevelDrop
 * it sits at 42 with many drops after it, so it cannot serve as a count.
 */
#pragma once

#include "engine/Engine.h"

#include <string>

/// The game's shared vocabulary. Saves, tables and sprite names use both the names and the values: change neither.
namespace Enums {

// clang-format off

// ---- Board and battle ----

/// Pink is the heart tile, which heals.
NAMED_ENUM(TileType, Red, Yellow, Blue, Purple, Green, Pink, Slime, Brick, Randomize, None)
NAMED_ENUM(TileSpecialties, Standard, Power, Skill, Destructible, Locked, Exploding)
NAMED_ENUM(GameplayState, Ready, OnHold, Gameover, Shuffling, Animating, Tutorial, Reset)
NAMED_ENUM(BattleType, Standard, Arena, Dark)
NAMED_ENUM(BattleSkillType, DamageOne, DamageAll, RandomDamage, DamageStun, Heal, None)
NAMED_ENUM(LeaderSkillType, Attack, Health, Recovery, None)
NAMED_ENUM(TextTypes, White, Yellow, Colored, Red)
NAMED_ENUM(AnimatedFXtype, None, Splash, Damage, Sparks, Poof, SmokePuffs, GiantPuff, BigSlash, Plin, PlinMild,
    SpecialPlin, BigPoof, BigPoofSoft, Death, BlobSlime, TinySpell, CoinBling, LootBling, TileBling, TilePoof, NewPuff,
    Slash, MageHit, SpearHit, Lightning, LightningFast, SpikedBall, Heal, Sparkles, SparklesTall, SparklesTallBig,
    SparklesColored, SparklesColoredSmall, SparklesTiny, Ground, EnemyAttack)

// ---- Heroes and enemies ----

NAMED_ENUM(HeroClass, Royal, Pirate, Samurai, Winter, Undead, Nomad, None)
NAMED_ENUM(HeroTier, Stock, Common, Rare, Epic, Legendary, None)
/// Evolution items: grade * 5 + colour.
NAMED_ENUM(Evos, Evo_Red_00, Evo_Yellow_00, Evo_Blue_00, Evo_Purple_00, Evo_Green_00, Evo_Red_01, Evo_Yellow_01,
    Evo_Blue_01, Evo_Purple_01, Evo_Green_01, Evo_Red_02, Evo_Yellow_02, Evo_Blue_02, Evo_Purple_02, Evo_Green_02,
    Evo_Red_03, Evo_Yellow_03, Evo_Blue_03, Evo_Purple_03, Evo_Green_03, Evo_Red_04, Evo_Yellow_04, Evo_Blue_04,
    Evo_Purple_04, Evo_Green_04, Evo_Red_05, Evo_Yellow_05, Evo_Blue_05, Evo_Purple_05, Evo_Green_05, None)
NAMED_ENUM(AmuletTier, Stone, Bronze, Silver, Gold, Diamond)
NAMED_ENUM(MaterialTiers, StandardCommon, StandardRare, GoldCommon)
/// 3 * species + grade, then 90 + species for the bosses, then the arena's own enemies and bosses.
NAMED_ENUM(EnemyType, Blob, Blob2, Blob3, Mushroom, Mushroom2, Mushroom3, Snake, Snake2, Snake3, Bee, Bee2, Bee3,
    Spider, Spider2, Spider3, Crab, Crab2, Crab3, Shell, Shell2, Shell3, Fish, Fish2, Fish3, Turtle, Turtle2, Turtle3,
    Octopus, Octopus2, Octopus3, Rat, Rat2, Rat3, Sheep, Sheep2, Sheep3, Monkey, Monkey2, Monkey3, Ox, Ox2, Ox3, Dragon,
    Dragon2, Dragon3, Owl, Owl2, Owl3, Ermine, Ermine2, Ermine3, Penguin, Penguin2, Penguin3, Hare, Hare2, Hare3,
    Reindeer, Reindeer2, Reindeer3, Snail, Snail2, Snail3, Butterfly, Butterfly2, Butterfly3, Croc, Croc2, Croc3, Frog,
    Frog2, Frog3, Bat, Bat2, Bat3, Stego, Stego2, Stego3, Tricera, Tricera2, Tricera3, Ptero, Ptero2, Ptero3, Brach,
    Brach2, Brach3, Raptor, Raptor2, Raptor3, Boss_Blob, Boss_Mushroom, Boss_Snake, Boss_Bee, Boss_Spider, Boss_Crab,
    Boss_Shell, Boss_Fish, Boss_Turtle, Boss_Octopus, Boss_Rat, Boss_Sheep, Boss_Monkey, Boss_Ox, Boss_Dragon, Boss_Owl,
    Boss_Ermine, Boss_Penguin, Boss_Hare, Boss_Reindeer, Boss_Snail, Boss_Butterfly, Boss_Croc, Boss_Frog, Boss_Bat,
    Boss_Stego, Boss_Tricera, Boss_Ptero, Boss_Brach, Boss_Raptor, ArenaCat, ArenaCat2, ArenaCat3, ArenaBird,
    ArenaBird2, ArenaBird3, ArenaBear, ArenaBear2, ArenaBear3, ArenaDuck, ArenaDuck2, ArenaDuck3, ArenaUnicorn,
    ArenaUnicorn2, ArenaUnicorn3, ArenaBoss_Dog, ArenaBoss_Fox, ArenaBoss_Fish, ArenaBoss_Rhino, ArenaBoss_Dragon, None)

// ---- Items and rewards ----

NAMED_ENUM(ItemType, Token, Gold, Gems, XP, Bubble, Spice, Figurine, Key, Energy, ArenaCoins, ArenaChest, Evo, Bundle,
    Material, DarkGold, DarkKey, None, GemKey, SuperGemKey, DarkGemKey, DarkSuperGemKey)
NAMED_ENUM(ChestTypes, Bronze, Silver, Gold, ShopGold, ShopGem, ShopSuperGem, Arena, ArenaFinal, None)
NAMED_ENUM(BundleTypes, None, Starter, Fig, Chest, NewUser, PassPay, DailyTimePay)
/// A token's value is also the index of its hero.
NAMED_ENUM(LevelDrop, token_Warrior, token_Ninja, token_BlackBeard, token_Mage, token_Mouse, token_PirateGirl,
    token_Elf, token_Pig, token_DarkMage, token_Fox, token_Tiger, token_Snowman, token_Frog, token_Bunny, token_Genie,
    token_Wolf, token_Kitty, token_Parrot, token_Santa, token_Bear, ingredient_00_Basil, ingredient_00_Chili,
    ingredient_00_Cinnamon, ingredient_00_Garlic, ingredient_01_Nutmeg, ingredient_00_Sage, ingredient_01_Lime,
    ingredient_01_Lemon, ingredient_01_Ginger, ingredient_01_Lemongrass, ingredient_02_Onion, ingredient_02_Coriander,
    ingredient_02_Goji, ingredient_02_Salt, ingredient_02_Vanilla, ingredient_03_Cocoa, ingredient_03_Star,
    ingredient_03_Pepper, ingredient_03_Saffron, ingredient_03_Cloves, gold_2x, xp_2x, None, token_Queen, token_Shark,
    token_Mummy, token_Cactus, token_Vampire, token_Yeti, token_Crane, token_Camel, token_Zombie, token_Otter,
    token_Lion, token_Viking, token_Kappa, token_Mermaid, token_Jackal, token_Pumpkin, ingredient_04_Wasabi,
    ingredient_04_Greenchilli, ingredient_04_Cloudberry, ingredient_04_Curry, token_DARK_Samurai, token_DARK_Rat,
    token_DARK_Panda, token_DARK_Owl, token_DARK_Walrus, token_DARK_Skeleton, token_DARK_Scorpion, token_DARK_Raven,
    token_DARK_Gecko, token_DARK_Griffin, token_DARK_Squid, token_DARK_Lynx, token_DARK_Oni, token_DARK_Boar,
    token_DARK_Witch, token_DARK_Toucan, token_DARK_Moose, token_DARK_Sphinx, token_DARK_Tanuki, token_DARK_Gargoyle,
    token_DARK_Reaper, token_DARK_Narwhal, token_DARK_Cobra, token_DARK_Angler, token_DARK_Chameleon,
    gemstone_00_emerald, gemstone_00_aquamarine, gemstone_00_tigerseye, gemstone_00_diamond, gemstone_00_opal,
    gemstone_01_amethyst, gemstone_01_amber, gemstone_01_moonstone, gemstone_01_ruby, gemstone_01_malachite,
    gemstone_02_onyx, gemstone_02_ametrine, gemstone_02_rosequartz, gemstone_02_pearl, gemstone_02_turquoise)

// ---- World ----

NAMED_ENUM(StageType, Forest, Beach, Mountains, Snow, Swamp, Desert, Arena)
NAMED_ENUM(ModeType, Dark, Light, Current)
NAMED_ENUM(FloorState, Completed, Current, Locked)

// ---- Screens and sounds ----

NAMED_ENUM(ScreenState, Loading, MainLobby, Zone, Levels, LevelDetails, HeroDetails, LevelUp, Team, Gameplay, Results,
    Stall, ItemDetails, Shop, Chests, Gift, Heroes, Daily, Settings, Arena, Amulets, FirstPay, TotalPay, OnLine,
    NewUser, PassPay, DailyTimePay, None)
/// Each name is also the popup's resource under "UI/Popups/".
NAMED_ENUM(Popups, LevelPopup, ResultsPopup, ZonePopup, LosePopup, StallPopup, UpgradesPopup, LevelUpPopup, ItemPopup,
    EvolutionPopup, ShopPopup, ChestsPopup, XpPopup, XpLevelUpPopup, EvoPopup, HeroesPopup, HeroUnlockPopup,
    RevivePopup, GiftPopup, PausePopup, DailyPopup, SettingsPopup, StallUnlockPopup, ArenaPopup, Tutorial,
    ArenaResultsPopup, AmuletPopup, FirstPayPopup, TotalPayPopup, OnLinePopup, NewUserPopup, RewardPopup, PassPayPopup,
    DailyTimePayPopup, ArenaFinalePopup, ArenaSalePopup)
NAMED_ENUM(SoundClips, Click, Error, Slide, StallOpen, Collect, Coin, Fuse, TileMove, TileMatch, Attack, EnemyDeath,
    Jump, SlideSoftReverse, HeroLevelButton, StallLevel, XPLevel, VictoryJingle, StarUpdate, CoinTick, ButtonDown,
    VictoryShimmer, BubblePop, BuyWithGold, ChestOpen, ChestItem, SelectPotion, EnergyCharge, EnemyBite, EnemyHeal,
    EnemySpit, SpitImpact, PlayerHeal, XPCollect, GemCollect, ClickSmall, HeroJingle, HeroShimmer, ClickClassic, Shield,
    HeroCollect, StarFly, MarketSong, BattleSong, BossSong, GameOverJingle, Confuse, Headbutt, Lightning, TileExplosion,
    MagicChest, ChestMusic, SkillCharged, PowerTile, CoinSoft, Combo, Match2, TileEntrance, SlideSoft, TileFall,
    QuickSlide, MatchNew, TickHigh, XPShort, Merge, SlideSlow, EnemyWarning, SkillUsed, GameOverShimmer, FairyTalk,
    ArenaSong, DarkBattleSong, DarkMarketSong, DarkBossSong)

// ---- Tutorial and achievements ----

NAMED_ENUM(TutorialFlow, Intro_00, Battle_01, OpenStall_02, Collect_03, Tokens_04, Upgrade_05, Finished, None)
/// One bit each.
NAMED_ENUM(TutorialMoment, None = 0, FirstTreasureChest = 1, UnlockPrimm = 2, MagicChest = 4, HeroSkill = 8,
    StallUpgrade = 16, MarketUnlock = 32, EvoCollect = 64, Quickloot = 128, DarkModeIntro = 256, DarkModeHeroes = 512,
    Amulets = 1024, SixStarShop = 2048)
/// One bit each.
NAMED_ENUM(Achievement, None = 0, BlobKing = 1, SnakeLord = 2, SkullSpider = 4, ZombieTurtle = 8, TealDragon = 16,
    WizardOwl = 32, Stars20 = 64, Stars50 = 128, Stars100 = 256, Stars200 = 512, Stars300 = 1024, Stars400 = 2048,
    Stars500 = 4096, Stars600 = 8192, SmallTeam = 16384, LargeTeam = 32768, HugeTeam = 65536, LevelingUp = 131072,
    ALittleBoost = 262144, GettingStronger = 524288, PoweringUp = 1048576, StrongerThanEver = 2097152,
    TheFinalLap = 4194304, ShopImprovements = 8388608, ShopPerfection = 16777216, MarketImprovements = 33554432,
    BoomingMarket = 67108864)

// ---- Gift tables ----

NAMED_ENUM(GorvenneDBGiftType, FirstPay, TotalPay, OnLine, NewUser, PassPay, DailyTimePay)
NAMED_ENUM(GorvenneDBItemPro, id, num, isDark, bindID)
NAMED_ENUM(GorvenneDBPassPayGiftType, free, pay, level, id, none)
// clang-format on

inline constexpr int BossIndexStart = ToInt(EnemyType::Boss_Blob);
// The start indices divide EnemyType into four blocks: ordinary enemies from 0 to 89, their bosses
// from 90 to 119, arena enemies from 120 to 134 and arena bosses from 135 to 139, with None at
// 140. Subtracting a block's start gives the place within it. ArenaBear2 is 127, so its place is
// 7, which is species 2 (7 / 3) and grade 1 (7 % 3), both counted from 0. Test the higher starts
// first, because an arena enemy also lies above BossIndexStart.
inline constexpr int ArenaEnemyIndexStart = ToInt(EnemyType::ArenaCat);
// Arena bosses have one entry per species, so the distance from this start is the species itself,
// with no division by 3: ArenaBoss_Fish is 137 and gives 2. The upper end of the block is
// EnemyType::None, which passes a bare "at or above" test and has to be excluded separately.
inline constexpr int ArenaBossIndexStart = ToInt(EnemyType::ArenaBoss_Dog);

// True for ordinary and dark tokens alike. Tokens stand in three separate runs, 0 to 19, 43 to 58
// and 63 to 87, with spices, doublers and None between them. The test therefore goes by the start
// of the name and not by a range of values, and a new token is recognised wherever it stands,
// provided its name keeps the "token" prefix.
bool IsDropToken(LevelDrop drop);
// Spices are the entries named "ingredient", in two runs: 20 to 39, and 59 to 62 for those
// numbered 04. Gemstones do not count, although GetRandomAssSpice returns them for the dark mode.
// Of these three tests, none accepts gold_2x, xp_2x or None, so code that branches on them needs a
// case for the rest.
bool IsDropSpice(LevelDrop drop);
// True for the gemstones, which form one run from 88 to 102 at the end of LevelDrop. Check this
// before calling GetMaterialName, which removes a prefix of fixed length without looking at what
// it removes.
bool IsDropMaterial(LevelDrop drop);

/// In the player's language: "Red Evo II".
std::string GetEvoName(Evos evo);
/// The text key of a gemstone's name: "Emerald".
std::string GetMaterialName(LevelDrop drop);
/// A dark token is drawn with the sprite of its name without "_DARK"; any other name is left as it is.
std::string CheckForDarkTokenSpriteName(std::string input);

// Prizes of last resort. The last of each range is never drawn.
LevelDrop GetRandomAssToken(bool isDark);
// The ordinary draw covers values 20 to 38, Basil to Saffron, and so leaves out the later spices
// numbered 04 as well as Cloves. The dark draw returns a gemstone from 88 to 101, emerald to
// pearl, for which IsDropMaterial is true and IsDropSpice is false. A caller that handles the
// result by kind must therefore expect either, depending on `isDark`.
LevelDrop GetRandomAssSpice(bool isDark);

} // namespace Enums
