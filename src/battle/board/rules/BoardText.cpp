/*
 * Writes a board as five words of letters and reads it back. ReadRow turns one word into one row
 * and throws for what it cannot place. A piece's matched flag is not written, and its origin is
 * set anew from its cell.
 */
#include "battle/board/rules/BoardText.h"

namespace BoardRules {

using Kind = Enums::TileSpecialties;

namespace {

// A letter's place is the numeric value of its TileType, so the string must keep the enum's order:
// P stands at 3, @ at 6.
constexpr std::string_view kColourLetters = "RYBPGH@#?.";
const OrderedMap<char, Kind> kKindMarks{{'*', Kind::Power}, {'=', Kind::Locked}, {'!', Kind::Exploding}};

std::vector<Piece> ReadRow(const std::string& word) {
    std::vector<Piece> row;
    for (const char letter : word) {
        // A mark with no piece before it falls through to the colour search, is not found there
        // and throws.
        if (kKindMarks.Contains(letter) && !row.empty()) {
            row.back().kind = kKindMarks.At(letter);
        } else if (const size_t colour = kColourLetters.find(letter); colour != std::string_view::npos) {
            Piece& piece = row.emplace_back(Piece{static_cast<Enums::TileType>(colour)});
            if (!piece.HasColour() && !piece.IsEmpty()) piece.kind = Kind::Destructible;
        } else {
            throw std::invalid_argument("no such piece in the row " + word);
        }
    }
    // FromText copies each row into the board without a check of its own, so the length must be
    // right here.
    if (row.size() != kColumns) throw std::invalid_argument("not seven pieces in the row " + word);
    return row;
}

} // namespace

std::string ToText(const Board& board) {
    std::string text;
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            const Piece& piece = board[column + row * kColumns];
            text += kColourLetters[ToInt(piece.colour)];
            for (const auto& [mark, kind] : kKindMarks)
                if (kind == piece.kind) text += mark;
        }
        if (row > 0) text += ' ';
    }
    return text;
}

Board FromText(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != kRows) throw std::invalid_argument("a board has five rows");
    Board board;
    for (int row = 0; row < kRows; ++row) std::ranges::copy(ReadRow(words[kRows - 1 - row]), &board[row * kColumns]);
    for (int cell = 0; cell < kCells; ++cell) board[cell].origin = cell;
    return board;
}

} // namespace BoardRules
