#pragma once
// Small value types shared by the design core and everything above it.
#include <cstdint>

// A color as 0x00BBGGRR: red in the low byte.
using COLORREF = std::uint32_t;

constexpr std::uint8_t ZUVAGetRValue(COLORREF c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t ZUVAGetGValue(COLORREF c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t ZUVAGetBValue(COLORREF c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
constexpr COLORREF ZUVARgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

// Kinds of undoable edit.
constexpr std::int32_t HR_PIN = 0;       // one cell changed
constexpr std::int32_t HR_CURCOLOR = 1;  // the current color changed
// Brackets the records of an edit that changes more than one thing (a fill,
// a replace, a mirror): one such record below them and one above, each with
// the number of records between the two in x, so the whole edit is undone
// and redone as one step from either stack.
constexpr std::int32_t HR_GROUP = 2;
// A palette entry changed color: before is its index, x its color before and
// y its color after (both 0x00BBGGRR). Only inside a group.
constexpr std::int32_t HR_PALCOLOR = 3;
// The number of palette entries changed: before and after are the counts.
// Only inside a group.
constexpr std::int32_t HR_PALCOUNT = 4;
// The board's size changed: x is the width and height before (width in the
// low 16 bits), y the same after. Only inside a group, and only while every
// cell is empty: the group empties the cells before it and fills them after,
// so the cells come and go as HR_PIN records.
constexpr std::int32_t HR_SIZE = 5;

// One undoable edit; a plain value copied in and out of the history stacks.
struct HistoryRecord {
    std::int32_t kind = HR_PIN;
    std::uint8_t before = 0;  // cell index (HR_PIN) or current color (HR_CURCOLOR) before the edit
    std::uint8_t after = 0;   // the same after the edit
    std::int32_t x = 0;       // cell column for HR_PIN, records in the group for HR_GROUP, 0 otherwise
    std::int32_t y = 0;       // cell row for HR_PIN, 0 otherwise
    // (HR_PALCOLOR and HR_PALCOUNT use the fields as described beside them.)
};
