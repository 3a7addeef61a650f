/*
 * Keeps what a tile is (colour, kind, multiplier) in step with the sprites that show it. The
 * setters store a value and mostly redraw at once through UpdateTileSprites, which picks the
 * pictures from the colour and the multiplier, while the overlay sprite shows chains and slime.
 * Where the tile stands is not stored here: it is looked up in the Grid, so a tile without a cell
 * has to be expected. Init brings a tile back to a blank, invisible state, and DisableTile does so
 * after emptying its cell.
 */
#include "battle/board/Tile.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/board/rules/Dealing.h"
#include "battle/board/rules/Matches.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "fx/FXManager.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(Tile);

using Colour = Enums::TileType;
using Kind = Enums::TileSpecialties;

namespace {

/// Tiles have their corners cut while they can be swapped diagonally.
std::string ShapeSuffix() {
    return UserProfile::IsDiagonals() ? "_diagonal" : "";
}

} // namespace

void Tile::Wake() {
    TileSprite->SetAlpha(0);
    HighlightFrame->SetAlpha(0);
    // The suffix is added to the name the slot already has, so a second run would add it twice.
    Slot->ShowAtNativeSize(Slot->SpriteName() + ShapeSuffix());
    HideOverlay();
    ToggleBridge(false);
}

void Tile::Init() {
    Refresh();
    StopAnimating();
    // A tile that waits for its explosion must leave the queue here, or it would go off after it
    // has become another tile.
    std::erase(GameManager::ExplodingTiles, Ref<Tile>(this));
    // Multiplier and kind come before the colour, because SetTileType redraws at once and would
    // otherwise draw the power picture.
    _multiplier = 1;
    SetSpecialty(Kind::Standard);
    SetTileType(Colour::Randomize);
    // StopAnimating has painted the layers white, so they are hidden again at the end.
    TileSprite->SetAlpha(0);
    HighlightFrame->SetAlpha(0);
}

// Kill leaves a layer wherever its tween had got to, so scale and colour are put back by hand.
void Tile::StopAnimating() {
    Tweens::Complete(this);
    for (const Ref<Sprite>& layer : {TileSprite, Icon, FrameGlow, HighlightFrame, SpecialtySprite}) {
        Tweens::Kill(layer);
        layer->SetScale(1);
        layer->color = Color::White;
    }
}

void Tile::Refresh() {
    Shaking = false;
    Matched = false;
    MatchIndex = 0;
}

void Tile::DisableTile() {
    if (IsLoose()) return;
    Cell()->EmptyCell();
    Init();
}

void Tile::DropSlotBG() {
    Slot->SetParent(GetNode().Parent());
}

void Tile::SetTileType(Colour type) {
    TileType = type == Colour::Randomize ? BoardRules::DrawColour(LevelManager::TileWeights) : type;
    UpdateTileSprites();
}

// Setting the kind it already has does nothing, so effects do not replay. Power redraws from the
// multiplier, which therefore has to be set first. Exploding changes no picture.
void Tile::SetSpecialty(Kind kind) {
    if (kind == _specialty) return;
    _specialty = kind;
    switch (kind) {
    case Kind::Standard: return HideOverlay();
    case Kind::Power: return UpdateTileSprites();
    case Kind::Locked: return ShowOverlay("TileSingleChain");
    case Kind::Exploding: return;
    case Kind::Destructible:
        ShowOverlay("TileBloby_00");
        SpecialtyTween->SetEnabled(true);
        return SpecialtyTween->Restart();
    case Kind::Skill:
        Icon->ShowAtNativeSize(ToString(TileType) + "tileicon_00_on");
        Fade(HighlightFrame, 1, 0, 0.5f);
        PlayEffect(Enums::AnimatedFXtype::SmokePuffs);
        PlayEffect(Enums::AnimatedFXtype::Death);
        return HideOverlay();
    }
}

void Tile::ShowOverlay(std::string sprite) {
    SpecialtySprite->SetActive(true);
    SpecialtyTween->SetEnabled(false);
    SpecialtySprite->SetAlpha(1);
    SpecialtySprite->SetSprite(std::move(sprite));
    SpecialtySprite->MakePixelPerfect();
}

void Tile::HideOverlay() {
    SpecialtySprite->SetActive(false);
}

// Stores the value without redrawing; the caller follows with UpdateTileSprites.
void Tile::SetMultiplier(int value) {
    _multiplier = std::clamp(value, 1, Tuning::TileMultiplierMAX);
}

void Tile::SetState(SelectionState state) {
    if (state == State) return;
    if (state == SelectionState::Normal) HighlightFrame->SetAlpha(0);
    if (state == SelectionState::Selected) HighlightFrame->color = ColorList::GetHighlightColor(TileType);
    State = state;
}

// SetSpecialty does not redraw the face for Standard, so a tile that turns ordinary goes through
// SetTileType even when its colour stays. A red power tile that becomes red and Standard gets its
// plain picture that way.
void Tile::Become(Colour colour, Kind kind) {
    if (colour == TileType && kind == _specialty) return;
    if (kind == Kind::Standard) _multiplier = 1;
    SetSpecialty(kind);
    if (colour != TileType || kind == Kind::Standard) SetTileType(colour);
}

GridCell* Tile::Cell() const {
    return Grid::GetCell(*this);
}

bool Tile::IsHoveredOver() const {
    return !IsLoose() && Cell()->ClickArea.Contains(PressUtil::PressPosition());
}

// Null at the board's edge. A loose tile has index -1, for which Neighbour finds nothing.
Ref<Tile> Tile::GetTileByMove(SelectionMoves move) const {
    const std::optional<int> cell = BoardRules::Neighbour(BoardIndex(), move);
    return cell ? Grid::Cells[*cell].Tile : nullptr;
}

bool Tile::CanSwipe(SelectionMoves move) const {
    return BoardRules::CanSwipe(Grid::Snapshot(), BoardIndex(), move, UserProfile::IsDiagonals());
}

// Both tiles must have a cell, as neither lookup is checked. The caller slides them afterwards.
void Tile::SwapTile(Tile& swapper) {
    std::swap(Cell()->Tile, swapper.Cell()->Tile);
}

std::string Tile::IconName(bool outlined) const {
    return HeroDB::GetTileIconPrefix(TileType, _multiplier, LevelManager::IsTileUnlocked(TileType), outlined);
}

// Slime and Brick replace the face alone; frame, glow and icon keep their last sprites. Drawing
// Slime also plays its sound, so each redraw is heard.
void Tile::UpdateTileSprites() {
    FrameGlow->color = ColorList::GetHighlightColor(TileType, 0);
    Icon->SetActive(AsPiece().HasColour());
    if (TileType == Colour::Slime) {
        TileSprite->SetSprite("splash_fx_08");
        PlaySfx(Enums::SoundClips::SpitImpact);
    } else if (TileType == Colour::Brick) {
        TileSprite->SetSprite("TileBlock");
    } else {
        const bool power = _multiplier > 1;
        const std::string shape = ShapeSuffix();
        // A red tile with multiplier 2, in a dark battle with diagonals on, asks for
        // "Tile_Red1_dark_diagonal".
        TileSprite->SetSprite(fmt::format("Tile_{}{}{}{}", ToString(TileType), power ? "1" : "",
                                          StateManager::IsDarkBattle() ? "_dark" : "", shape));
        Icon->ShowAtNativeSize(IconName(false));
        HighlightFrame->ShowAtNativeSize(fmt::format("TileHighlight{}{}", power ? "_special" : "", shape));
        FrameGlow->SetSprite("TileGlow" + shape);
    }
    TileSprite->MakePixelPerfect();
}

void Tile::UpdateTileAttack(Enums::EnemyType type) {
    if (EnemyDB::IsIn(EnemyDB::ChainerList, type)) {
        SetSpecialty(Kind::Locked);
        // Replaces the single chain that SetSpecialty has just shown; it also works when the tile
        // was locked before.
        ShowOverlay("TileDualChain");
    } else if (EnemyDB::IsIn(EnemyDB::BoardAttackerList, type)) {
        // Written directly, without a redraw: Infect calls UpdateTileSprites afterwards.
        TileType = Colour::Slime;
        SetSpecialty(Kind::Destructible);
    }
}

void Tile::PlayEffect(Enums::AnimatedFXtype effect, int offsetY) const {
    FXManager::Instance->ShowAnimatedFX(effect, VectorX::AddOffsetY(GetNode().WorldPosition(), offsetY));
}

void Tile::Highlight() {
    for (const Ref<Sprite>& layer : {TileSprite, Icon, HighlightFrame}) Tweens::Complete(layer);
    HighlightFrame->color = ColorList::GetFontColor(TileType);
    FrameGlow->color = ColorList::GetHighlightColor(TileType, 0.25f);
    Tint(TileSprite, ColorList::Bleach, Color::White, 0.2f).Ease(Ease::OutQuint);
    if (Icon->color != Color::White) TintTo(Icon, Color::White, 0.2f).Ease(Ease::InQuad);
    PunchScale(TileSprite, 0.05f, 0.15f);
    PunchScale(Icon, 0.5f, 0.25f);
}

// Switching on colours a bridge when both tiles are matched and share a colour, and otherwise
// leaves it as it was. Switching off hides both bridges without any test.
void Tile::ToggleBridge(bool on) {
    for (const auto& [bridge, side] : {std::pair(BridgeUp, SelectionMoves::Up), {BridgeLeft, SelectionMoves::Left}}) {
        const Ref<Tile> other = GetTileByMove(side);
        if (!on)
            bridge->SetAlpha(0);
        else if (Matched && other && other->Matched && other->TileType == TileType)
            bridge->color = ColorList::GetFontColor(TileType);
    }
}

void Tile::GrayOut(float brightness, float seconds) {
    const Color grey{brightness, brightness, brightness, 1};
    // Index 0 gives 0 and a loose tile a negative duration; both turn grey at once. A tile halfway
    // through the cells takes half of `seconds`.
    const float duration = seconds * BoardIndex() / BoardRules::kCells;
    for (const Ref<Sprite>& layer : {TileSprite, Icon, SpecialtySprite}) {
        Tweens::Kill(layer, Channel::Color);
        if (duration > 0)
            TintTo(layer, grey, duration);
        else
            layer->color = grey;
    }
}

void Tile::ParalyzeTile(bool state) {
    Icon->ShowAtNativeSize(state ? ToString(TileType) + "_tileicon_00_off" : IconName(false));
    Tweens::Complete(TileSprite);
    Tweens::Complete(FrameGlow);
    Fade(FrameGlow, 0.3f, 0, 1);
}
