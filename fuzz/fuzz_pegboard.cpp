// Any bytes as a pattern's board argument: a board read is within the
// limits and reads back the same from its written form; a refused one
// gives a message and changes nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "design/ZUVAPegboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    ZUVAPegboard board;
    board.columns = -7;
    const std::string error = ZUVAParsePegboard(text, board);
    if (!error.empty()) {
        Check(error.starts_with("ボード '"));
        Check(board.columns == -7 && board.rows == 0 && board.pitch == 0 && board.name.empty());
        return 0;
    }
    Check(board.columns >= 1 && board.columns <= kZUVABoardMaxPegs);
    Check(board.rows >= 1 && board.rows <= kZUVABoardMaxPegs);
    Check(std::isfinite(board.pitch) && board.pitch >= kZUVABoardMinPitch && board.pitch <= kZUVABoardMaxPitch);
    if (!board.name.empty()) {
        bool named = false;
        for (const ZUVANamedBoard &b : kZUVANamedBoards)
            named = named || (board.name == b.name && board.columns == b.columns && board.rows == b.rows &&
                              board.pitch == b.pitch);
        Check(named);
    }
    ZUVAPegboard back;
    Check(ZUVAParsePegboard(ZUVAPegboardText(board), back).empty());
    Check(back.columns == board.columns && back.rows == board.rows && back.pitch == board.pitch);
    return 0;
}
