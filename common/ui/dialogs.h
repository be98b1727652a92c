#pragma once
// Modal dialogs the programs show. The Win32 backend shows the real boxes;
// tests script the answers and record what was asked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/color.h"
#include "common/ui/font.h"

namespace tessaro {

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message box over the program's main window; answers the button pressed
  // (closing a box without choosing counts as Cancel, or No for Yes/No boxes).
  virtual BoxAnswer MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                               BoxButtons buttons) = 0;

  // A one-line input box with a prompt and a preset text; empty when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                              const std::string& preset) = 0;

  // A file chooser for a picture; filter is "Name|*.a;*.b|Name|*.c...". The
  // chosen path; nothing when cancelled.
  virtual std::optional<std::string> OpenPicture(const std::string& filter) = 0;

  // A file chooser for several existing files at once, without a filter,
  // leaving the program's current directory as it was. The chosen paths in
  // the order the chooser gives them; none when cancelled.
  virtual std::vector<std::string> OpenFiles() = 0;

  // A colour chooser preset to a colour; the chosen colour, nothing when cancelled.
  virtual std::optional<Color> ChooseColor(Color preset) = 0;

  // A font chooser preset to a font, with an Apply button that hands the
  // font shown to onApply at once. The confirmed font; nothing when cancelled
  // (what was applied before stays applied).
  using FontApplied = std::function<void(const Font&)>;
  virtual std::optional<Font> ChooseFont(const Font& preset, const FontApplied& onApply) = 0;

  // Ends every box and chooser open now as if closed without choosing: each
  // returns Cancel (No for a Yes/No box, Ok for an OK box, nothing for an
  // input box or chooser) to its caller, which must not go on with its
  // action. For a window that closes while its boxes wait.
  virtual void EndOpenBoxes() = 0;
};

}  // namespace tessaro
