#pragma once

#include "battle/board/GridCell.h"

NAMED_ENUM(SelectionState, Normal, Selected, Unselected)

using TileList = std::vector<Ref<Tile>>;

/// One piece of the board. It draws itself from its colour, kind and multiplier, and plays what the board tells it to.
/// Nobody waits on a tile: an animation that matters holds one of the shared counters while it runs.
class Tile : public Component {
public:
    /// The colour of the tile whose effect was started last, which some effects take as their tint.
    static inline Enums::TileType LastType = Enums::TileType::Red;

    /// Ordinary, of a new random colour, and invisible.
    void Init();
    /// Clears the marks of a move.
    void Refresh();
    /// Takes it off the board.
    void DisableTile();
    /// Leaves the slot's picture behind in the cell.
    void DropSlotBG();

    /// Randomize draws a colour from the level's weights.
    void SetTileType(Enums::TileType type);
    Enums::TileSpecialties Specialty() const { return _specialty; }
    void SetSpecialty(Enums::TileSpecialties kind);
    int Multiplier() const { return _multiplier; }
    void SetMultiplier(int value);
    void SetState(SelectionState state);
    /// Changes only what differs. A tile that turns ordinary loses its multiplier.
    void Become(Enums::TileType colour, Enums::TileSpecialties kind);

    BoardRules::Piece AsPiece() const { return {TileType, _specialty, Matched}; }
    bool Selectable() const { return AsPiece().IsSelectable(); }
    bool IsMoveable() const { return AsPiece().IsMoveable(); }
    bool IsMatchable() const { return AsPiece().IsMatchable(); }

    // A loose tile has no cell, no neighbours, -1 for its numbers and zero for its position.
    GridCell* Cell() const;
    bool IsLoose() const { return !Cell(); }
    int Row() const { return IsLoose() ? -1 : Cell()->Row; }
    int Column() const { return IsLoose() ? -1 : Cell()->Column; }
    int BoardIndex() const { return IsLoose() ? -1 : Cell()->Index(); }
    /// Its cell's, in world units.
    Vec2 Position() const { return IsLoose() ? Vec2() : Cell()->Position; }
    bool IsHoveredOver() const;
    Ref<Tile> GetTileByMove(SelectionMoves move) const;
    bool CanSwipe(SelectionMoves move) const;
    /// Exchanges the two tiles' cells; neither moves on the screen.
    void SwapTile(Tile& swapper);

    std::string IconName(bool outlined) const;
    void Highlight();
    /// Joins a matched tile to its matched neighbours above and to the left; the other two join themselves to it.
    void ToggleBridge(bool on);
    /// Tiles later in cell order take longer, so that the change sweeps over the board.
    void GrayOut(float brightness, float seconds);
    void ParalyzeTile(bool state);

    void AnimateTileIntro() { Run(SpinIn()); }
    Tween SlideToCell(float seconds);
    /// Into the cell that it has been given.
    void Drop(bool skyFall) { Run(Fall(skyFall)); }
    void ShakeTile() { Run(Wobble()); }
    // The three claims. `delay` is the tile's place in its group.
    void FadeTile(int delay) { Run(FadeAway(delay)); }
    /// With a power above 1 it stays, and becomes the power tile. `to` is in world units.
    void ClaimTileGathering(int power, Vec2 to, int delay) { Run(Gather(power, to, delay)); }
    /// A power tile lights up and waits for its turn to explode.
    void ClaimSkillTile(int delay) { Run(LightUp(delay)); }
    void ExplodeTile() { Run(Explode()); }
    /// Slimes or chains it, as that enemy does.
    void InfectTile(Enums::EnemyType type) { Run(Infect(type)); }
    void DesinfectTile() { Run(Dissolve()); }
    void PlayUnlockFXs();
    void ShowSkillTransformation();
    void AnimateRevive(float duration);

    Enums::TileType TileType = Enums::TileType::Red;
    /// Part of a match that has not been claimed yet.
    bool Matched = false;
    bool Shaking = false;
    /// Which matching swap of the move displaced it. A large group gathers at its tile with the highest.
    int MatchIndex = 0;

private:
    void Wake() override;

    void UpdateTileSprites();
    void UpdateTileAttack(Enums::EnemyType type);
    void ShowOverlay(std::string sprite);
    void HideOverlay();
    void StopAnimating();
    void PlayEffect(Enums::AnimatedFXtype effect, int offsetY = 0) const;

    Sequence SpinIn();
    Sequence Fall(bool skyFall);
    Sequence Wobble();
    void CollectTile(int delay);
    Tween FlareUp(float duration);
    Sequence FadeAway(int delay);
    Sequence Gather(int power, Vec2 to, int delay);
    Sequence CreatePowerTile(int power);
    Sequence LightUp(int delay);
    Sequence Explode();
    Sequence Infect(Enums::EnemyType type);
    Sequence Dissolve();

    Ref<Sprite> TileSprite = Child<Sprite>("TileSprite");
    Ref<Sprite> Icon = Child<Sprite>("Icon");
    Ref<Sprite> FrameGlow = Child<Sprite>("FrameGlow");
    Ref<Sprite> HighlightFrame = Child<Sprite>("HighlightFrame");
    Ref<Sprite> BridgeUp = Child<Sprite>("BridgeUp");
    Ref<Sprite> BridgeLeft = Child<Sprite>("BridgeLeft");
    Ref<Sprite> SpecialtySprite = Child<Sprite>("SpecialtySprite");
    Ref<SpriteAnimation> SpecialtyTween = Child<SpriteAnimation>("SpecialtySprite");
    Ref<Sprite> Slot = Child<Sprite>("Slot");

    SelectionState State = SelectionState::Normal;
    Enums::TileSpecialties _specialty = Enums::TileSpecialties::Standard;
    int _multiplier = 1;
};
