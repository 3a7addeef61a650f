/*
 * Shows words and numbers with pooled objects. Damage numbers, extra words and multiplier words
 * share DamageFXPool, and feedback is skipped when its pool has nothing to give. ShowText takes
 * one pooled object for each character and hands them to FloatWord, which lines them up, lets them
 * fall one after another and hides them together. ShowComboText sends a random praise word down
 * the same path.
 */
#include "fx/FXManager.h"

#include "app/StateManager.h"
#include "battle/fight/Hero.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Tuning.h"
#include "engine/services/Localization.h"
#include "fx/pooled/DamageFXobj.h"
#include "fx/pooled/MultiplierFXobj.h"
#include "fx/pooled/TextFXobj.h"

using Enums::TextTypes;
using Enums::TileType;

namespace {

/// The characters of a UTF-8 text.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the bytes C3 A9
        // end up in one string. The empty check keeps back() from being called when a text begins
        // with such a byte.
        const bool continues = (byte & 0xc0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

/// Lines the letters up, centred on the position, and shrinks a word that is too long for the screen.
void SetInLine(const std::vector<Ref<TextFXobj>>& letters, Vec2 position) {
    constexpr int kMargin = 20;
    float width = 0;
    for (const Ref<TextFXobj>& letter : letters) width += letter->Width();
    // A word 1200 wide on a screen of 640 gets (640 - 40) / 1200 = 0.5.
    const float scale = std::min(1.0f, (ScreenX::Width() - 2 * kMargin) / width);

    // Runs over unscaled widths, and the scale is applied last: letters of 20 and 40 start from
    // -30 and have their centres at -20 and 10.
    float x = -width / 2;
    for (const Ref<TextFXobj>& letter : letters) {
        letter->Place(position + Screen::ToWorld({(x + letter->Width() / 2) * scale, 0}), scale);
        x += letter->Width();
    }
}

} // namespace

void FXManager::ShowDamageNumberFX(int damage, Vec2 position, TileType type, bool crit) {
    if (const auto number = Take(DamageFXPool, "DamageFXobj")) number->ShowNumber(damage, position, type, crit);
}

void FXManager::ShowExtraText(Vec2 position, TileType type, const std::string& text) {
    if (const auto word = Take(DamageFXPool, "DamageFXobj")) word->ShowWord(text, position, type);
}

void FXManager::ShowMultiplierFeedback(int multiplier, Vec2 position, TileType type) {
    if (const auto word = Take(DamageFXPool, "DamageFXobj (ShowMultiplierFeedback)"))
        word->ShowMultiplier(multiplier, position, type);
}

void FXManager::ShowMultiplierFX(TileType type, int multiplier, Vec2 position) {
    // The direction flips only when a badge was obtained, so the badges that are shown alternate.
    if (const auto badge = Take(MultiplierFXPool, "MultiplierFX"))
        badge->Run(badge->Show(type, multiplier, position, std::exchange(direction, !direction)));
}

void FXManager::ShowText(const std::string& text, Vec2 position, TextTypes type) {
    if (StateManager::IsArenaBattle() && type == TextTypes::White) {
        // This is shared state: AnimatedFXobj reads it for its hero tints too, so effects dressed
        // later turn purple until it is set again.
        Hero::LastType = TileType::Purple;
        type = TextTypes::Colored;
    }

    std::vector<Ref<TextFXobj>> letters;
    for (std::string& character : Characters(text)) {
        const Ref<TextFXobj> letter = Take(TextFXPool, "TextFXobj");
        if (!letter) continue;
        letter->AdjustColors(type);
        letter->SetCharacter(std::move(character));
        letters.push_back(letter);
    }
    // FloatWord awaits the fall of the last letter, so it needs at least one.
    if (letters.empty()) return;

    const float seconds = type == TextTypes::Yellow ? Tuning::YouWinFeedbackDuration : Tuning::TextFeedbackDuration;
    Run(FloatWord(std::move(letters), position, seconds));
}

Sequence FXManager::FloatWord(std::vector<Ref<TextFXobj>> letters, Vec2 position, float seconds) {
    co_await NextFrame();
    SetInLine(letters, position);
    co_await NextFrame();

    Tween lastFall;
    for (const Ref<TextFXobj>& letter : letters) {
        lastFall = letter->Fall(seconds);
        // The stagger is shared out among the letters: 0.5 seconds over 10 letters starts one
        // every 0.05 seconds, so long and short words launch in the same time.
        co_await Seconds(Tuning::TextFeedbackIncremental / std::ssize(letters));
    }
    // Each fall is given the same duration, so waiting for the one started last covers the others.
    co_await lastFall;
    for (const Ref<TextFXobj>& letter : letters) letter->SetActive(false);
}

void FXManager::ShowComboText(int matchAmount) {
    ShowText(FeedbackGreeting(matchAmount), VectorX::AddOffsetY({}, 240 - ScreenX::Height() / 2), TextTypes::White);
}

std::string FXManager::FeedbackGreeting(int amount) {
    constexpr int kBand = kPraiseWords / 5;
    // Each step above the requirement raises the rank by one band. With 20 words a band is 4, so
    // an amount 2 above it starts at rank 8. The clamp holds amounts below the requirement at the
    // first word.
    const int rank = Random::Range(0, kBand) + kBand * (amount - Tuning::TextFeedbackRequirement);
    const int index = std::clamp(rank, 0, kPraiseWords - 1);
    const std::string key = index == 0 ? "match_feedback" : fmt::format("match_feedback{}", index + 1);
    return Localization::ToUpper(LanguageManager::Get(key));
}
