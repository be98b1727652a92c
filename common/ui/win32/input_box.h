#pragma once
// A modal one-line input box built from an in-memory dialog template:
// caption, prompt, an edit holding the preset text (selected), OK and Cancel.
// Enter is OK, Escape is Cancel.

#include <windows.h>

#include <optional>
#include <string>

namespace tessaro {

// The text entered, or nothing when cancelled.
std::optional<std::string> ShowInputBox(HWND owner, const std::string& title, const std::string& prompt,
                                        const std::string& preset);

// Control ids of the box, for tests that answer it.
inline constexpr int kInputBoxPromptId = 100;
inline constexpr int kInputBoxEditId = 101;

}  // namespace tessaro
