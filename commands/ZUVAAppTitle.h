#pragma once
// The application's title: the caption of the main window and of every message box.
inline constexpr const char kZUVAAppTitle[] = "ヌラモ";
