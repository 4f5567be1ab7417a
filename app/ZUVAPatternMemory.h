#pragma once
// The pattern dialog's last choices for each design file, remembered in a
// file of their own in the per-user profile folder
// (~/.config/zuva/pattern.ini): never in the design file.
#include <QString>

struct ZUVAPatternChoice {
    QString board;        // the board list's entry ("hama-mini", "custom"); empty: nothing kept
    QString customBoard;  // COLSxROWS@PITCH as typed
    int paper = -1;       // QPageSize::PageSizeId; -1: not kept
    QString palette;      // the series' or table's name; empty: automatic
    bool mirror = false;
    bool bw = false;
};

// The choice kept for a design file; an empty board when none is.
ZUVAPatternChoice ZUVARecallPatternChoice(const QString &designPath);
// Keeps the choice for a design file. False when it could not be written.
bool ZUVARememberPatternChoice(const QString &designPath, const ZUVAPatternChoice &choice);
