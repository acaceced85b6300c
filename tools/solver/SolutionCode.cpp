/*
 * Turns a solution into short text and back by replaying it from the start position. Both
 * directions keep a current state and derive the usual card index from it, so the text can only be
 * read with the same start position and game it was written for. Encode trusts its moves to be
 * playable, while Decode checks each one before applying it.
 */
#include "solver/SolutionCode.h"

#include "solver/MoveLegality.h"

namespace tenfold::solver {

namespace {

// Onto a card, the index follows from the two end values: with 12 cards ending in a 4, moved onto
// a 7, it is 12 - (7 - 4) = 9, the place of the 6 if the run is unbroken. The source must hold a
// card in that case. The result may be out of range for an impossible move.
int ImpliedIndex(const SolverState& state, int from, int to) {
    const int length = state.Length(from);
    if (state.Length(to) == 0) {
        return length - state.MovableRun(from);
    }
    return length - (CardValue(state.Last(to)) - CardValue(state.Last(from)));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string SolutionCode::Encode(SolverState start, const std::vector<SolverMove>& moves, const SolverGame& game) {
    std::string code;
    for (const SolverMove move : moves) {
        if (move.IsDeal()) {
            code += 'd';
        } else {
            // One digit is enough for a column, as there are ten, numbered 0 to 9.
            code += static_cast<char>('0' + move.from);
            code += static_cast<char>('0' + move.to);
            if (move.index != ImpliedIndex(start, move.from, move.to)) {
                code += '(' + std::to_string(move.index) + ')';
            }
        }
        // The next index is implied by the position after this move, so the state must advance
        // with the text.
        start = start.Apply(move, game);
    }
    return code;
}

std::optional<std::vector<SolverMove>> SolutionCode::Decode(SolverState start, std::string_view code,
                                                            const SolverGame& game) {
    std::vector<SolverMove> moves;
    std::size_t at = 0;
    while (at < code.size()) {
        SolverMove move = SolverMove::StockDeal();
        if (code[at] == 'd') {
            ++at;
        } else {
            if (at + 1 >= code.size() || !IsDigit(code[at]) || !IsDigit(code[at + 1])) {
                return std::nullopt;
            }
            const int from = code[at] - '0';
            const int to = code[at + 1] - '0';
            at += 2;
            // An empty source has no last card to read; -1 makes the move fail below unless an
            // explicit index follows.
            int index = start.Length(from) > 0 ? ImpliedIndex(start, from, to) : -1;
            if (at < code.size() && code[at] == '(') {
                index = 0;
                std::size_t digits = 0;
                // Stops after three digits, so a fourth fails the check for the closing
                // parenthesis and the number cannot overflow.
                for (++at; at < code.size() && IsDigit(code[at]) && digits < 3; ++at, ++digits) {
                    index = index * 10 + (code[at] - '0');
                }
                if (digits == 0 || at >= code.size() || code[at] != ')') {
                    return std::nullopt;
                }
                ++at;
            }
            // The index is stored in one byte; without this check 256 would wrap to 0 and name
            // another card.
            if (index < 0 || index > 255) {
                return std::nullopt;
            }
            move = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(to)};
        }
        if (!MoveLegality::IsLegal(start, move, game)) {
            return std::nullopt;
        }
        moves.push_back(move);
        start = start.Apply(move, game);
    }
    return moves;
}

}  // namespace tenfold::solver
