/*
 * Shows one chest page from its ChestOffer: picture, prizes, and a price in keys or gems. Show
 * stores the mode first, because Offer and the helpers read it, and then fills everything in.
 * UpdateKeys and UpdatePriceColor fetch a fresh offer, so they can be called alone when the
 * player's keys or gems change.
 */
#include "town/shop/ChestDisplay.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"
#include "town/TownCalls.h"

REGISTER_COMPONENT(ChestDisplay);

namespace {

constexpr std::string_view keyColor = "[FFC967FF]";
constexpr std::string_view darkkeyColor = "[C2B7C7FF]";
constexpr std::string_view kShortColor = "[FF0000]";
/// The struck-out price, against the real one.
constexpr float kListPriceFactor = 1.25f;

} // namespace

void ChestDisplay::Show(bool isDark) {
    dark = isDark;
    chest->SetSprite(ChestSprite() + (dark ? "_dark" : ""));
    ShowRewards();
    if (const std::optional<int> price = Offer().gemCost) ShowGemPrice(*price);
    UpdateKeys();
    UpdatePriceColor(false);
}

std::string ChestDisplay::ChestSprite() const {
    // The dark gold chest has a single picture, so its level is fixed at 0: "golden_chest_00", to
    // which Show adds "_dark".
    if (page == ChestsPages::GoldenChest) return GoldChestSprite(dark ? 0 : UserProfile::ChestLevel());
    return page == ChestsPages::GemChest ? "magic_chest" : "super_chest";
}

void ChestDisplay::ShowRewards() {
    const ChestOffer offer = Offer();
    ShowCount("figurines", offer.figurines, "chest_count_figurines");
    ShowCount("tokens", offer.tokens, "chest_count_tokens");
    ShowCount("ingredients", offer.ingredients, dark ? "chest_count_gemstones" : "chest_count_spices");
    Child<Sprite>("ingredients/icon")->SetSprite(dark ? "gemstone_01_ruby" : "ingredient_random");
    goldPrize->SetActive(offer.gold > 0);
    const Ref<Label> gold = goldPrize->Child<Label>("amount");
    gold->SetText("+" + Core::ConvertIntToAbbreviatedString(offer.gold, false));
    gold->color = dark ? ColorList::DarkGoldFontColor : ColorList::GoldFontColor;
}

/// The count and the word that agrees with it, in the order and on the lines that the language gives them.
void ChestDisplay::ShowCount(std::string_view prize, int count, std::string_view key) {
    Child(prize)->Child<Label>("count")->SetText(LanguageManager::Count(key, count));
}

void ChestDisplay::ShowGemPrice(int price) {
    gemPrice->SetText(Core::GroupThousands(price));
    const bool slashed = Tuning::IsSlashPriceOn() && !dark;
    // The real price moves aside only when the struck-out one is shown beside it.
    priceShifter->position.x = slashed ? priceShift : 0;
    // A price of 200 is struck out as 250; 99 gives 123.75, shown as 123.
    slashedPrice->SetText(Core::GroupThousands(TruncateToInt(price * kListPriceFactor)));
    slashedPrice->SetActive(slashed);
}

void ChestDisplay::UpdateKeys() {
    const ChestOffer offer = Offer();
    std::string_view markup = dark ? darkkeyColor : "";
    // Only a chest without a gem price turns its count red when keys are short. The others switch
    // to the gem button instead.
    if (!offer.gemCost) markup = !offer.HasKeys() ? kShortColor : dark ? darkkeyColor : keyColor;
    Core::SetAmountText(*keyCount, fmt::format("{}{}/{}", markup, offer.Keys(), offer.keyCost),
                        fmt::format("{}{}/{}", markup, Core::ShortAmount(offer.Keys()), offer.keyCost));

    // Gems are asked for only when the chest has a gem price and the keys do not suffice, so the
    // gold chest keeps its key count in view.
    const bool takesGems = offer.gemCost && !offer.HasKeys();
    keyNode->SetActive(!takesGems);
    gemNode->SetActive(takesGems);
}

void ChestDisplay::UpdatePriceColor(bool isGift) {
    const std::optional<int> price = Offer().gemCost;
    // Without a gem price this is false, even for a gift, and the glow stays off.
    const bool affordable = price && (isGift || UserProfile::Gems() >= *price);
    gemPrice->color = affordable ? gemPriceColor : ColorList::Bad;
    gemGlow->SetActive(affordable);
}

void ChestDisplay::RefuseForKeys() {
    Tweens::Complete(keyCount);
    Flash(keyCount, Color::Red, 0.7f).Ease(Ease::InQuad);
    PunchScale(keyCount, 0.1f, 0.4f);
    PlaySfx(Enums::SoundClips::Error);
}

void ChestDisplay::ShowCentred(bool centred) {
    // The gold chest's page leaves these parts as they are.
    if (page == ChestsPages::GoldenChest) return;
    for (const Ref<Node>& part : {goldPrize, starburst}) FadeTo(part, centred ? 1 : 0, 0.1f);
}

Sequence ChestDisplay::Drop(bool isFirst) {
    Tweens::Complete(chest);
    // Measured from the height read at construction, so every drop lands in the same place.
    chest->position.y = chestY + (isFirst ? 300 : 40);
    MoveY(chest, chestY, isFirst ? 0.8f : 0.6f).Ease(Ease::OutBounce);
    Flash(chest, ColorList::Bleach, isFirst ? 0.4f : 0.3f);
    if (!isFirst) co_return;
    // OutBounce first touches the ground after about 1/2.75 of its time, here 0.29 s of 0.8 s, so
    // the dust rises as the chest lands.
    co_await Seconds(0.3f);
    PlayFX(Enums::AnimatedFXtype::GiantPuff, Child("dust"), {0, 20});
}
