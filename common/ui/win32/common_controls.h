#pragma once
// The common controls (spin buttons, tooltips and the rest) are registered
// the first time a window needs them, so a program that never makes one, like
// the panel on its way to the first paint, never loads their library.

namespace tessaro {

// Registers the common control classes once per program.
void EnsureCommonControls();

}  // namespace tessaro
