/*
 * Runs one endless sequence that draws a random number from a pool, shows its picture, fades it
 * out and draws again. The pool shrinks with each draw and is refilled from the profile's possible
 * drops when it runs out. What a number means depends on `DropType`: a drop for spices and
 * materials, a hero index for tokens and figurines.
 */
#include "app/widgets/UI_IconDisplay.h"

#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

using Enums::ItemType;

REGISTER_COMPONENT(UI_IconDisplay);

namespace {

std::vector<int> Numbers(const std::vector<Enums::LevelDrop>& drops) {
    std::vector<int> numbers;
    for (const Enums::LevelDrop drop : drops) numbers.push_back(ToInt(drop));
    return numbers;
}

/// What to show a player who has no figurines left to find.
std::vector<int> ShowcaseHeroes(bool isDark) {
    if (isDark) return {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
    return {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 43, 44, 45, 46, 47};
}

} // namespace

void UI_IconDisplay::OnEnable() {
    if (isDark && !UserProfile::IsDarkModeUnlocked()) return;
    // Without this, enabling the node again would leave two loops drawing from one pool and fading
    // one sprite. The pool itself survives, so the cycle goes on where it stopped.
    display.Stop();
    display = Run(StartDisplay());
}

Sequence UI_IconDisplay::StartDisplay() {
    while (true) {
        if (pool.empty()) pool = FullPool();
        // Nothing to show ends the sequence; the next OnEnable tries again.
        if (pool.empty()) co_return;
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        Show(*drawn);
        // Erasing invalidates `drawn`, so the item has to be shown first.
        pool.erase(drawn);

        Tweens::Complete(sprite);
        Fade(sprite, 0, 1, 0.24f);
        PunchScale(sprite, 0.1f, 0.3f);
        co_await Seconds(2.5f);
        co_await FadeTo(sprite, 0, 0.34f).Ease(Ease::InQuart);
    }
}

std::vector<int> UI_IconDisplay::FullPool() const {
    switch (DropType) {
    case ItemType::Token:
        return Numbers(isDark ? UserProfile::DarkTokensPossibleDrops : UserProfile::TokensPossibleDrops);
    case ItemType::Spice:
    case ItemType::Material: return Numbers(isDark ? AmuletDB::GetMaterialDrawList(0) : UserProfile::IngPossibleDrops);
    case ItemType::Figurine: {
        const std::vector<int>& findable = isDark ? UserProfile::DarkFigPossibleDrops : UserProfile::FigPossibleDrops;
        return findable.empty() ? ShowcaseHeroes(isDark) : findable;
    }
    default: return {};
    }
}

void UI_IconDisplay::Show(int item) {
    if (DropType == ItemType::Spice || DropType == ItemType::Material)
        return sprite->ShowAtNativeSize(ToString(static_cast<Enums::LevelDrop>(item)));

    const HeroPtr hero = HeroDB::GetData(item);
    sprite->ShowAtNativeSize((DropType == ItemType::Token ? hero->TokenSprite() : hero->FigurineSprite()));
    // Turns the other tiers' frames off as well, since the sprite is reused from item to item.
    // Tokens get no frame, and a frame the node lacks is skipped.
    for (const Enums::HeroTier tier : {Enums::HeroTier::Rare, Enums::HeroTier::Epic, Enums::HeroTier::Legendary})
        if (const Ref<Node> frame = sprite->Find(ToLower(ToString(tier))))
            frame->SetActive(DropType == ItemType::Figurine && hero->Tier == tier);
}
