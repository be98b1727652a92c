#pragma once
// Makers for the controls of the configuration pages, each at a rectangle
// (left, top, right, bottom) of its page designed for 96 DPI, placed scaled
// to the window's DPI, in the form's font.

#include <memory>
#include <string>

#include "common/ui/dpi_scale.h"
#include "common/ui/ui.h"

namespace tessaro {

// Puts control at the designed rectangle, scaled.
void Place(Control& control, const DpiScale& scale, Rect designed);
// A visible child form of parent at place, in screen pixels (already scaled).
std::unique_ptr<Form> MakePanel(Ui& ui, Form& parent, Rect place, Color color);

// The bold centred title at the top of a page, and the rule below it.
std::unique_ptr<Label> MakePageTitle(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption);
std::unique_ptr<HorizontalRule> MakePageRule(Ui& ui, Form& page, const DpiScale& scale);

std::unique_ptr<GroupBox> MakeGroupBox(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption,
                                       Rect designed);
std::unique_ptr<CheckBox> MakeCheckBox(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption,
                                       Rect designed);
std::unique_ptr<Label> MakeLabel(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption,
                                 Rect designed);
std::unique_ptr<EditBox> MakeEdit(Ui& ui, Form& page, const DpiScale& scale, Rect designed, int maxLength);
// min and max both 0: no limit.
std::unique_ptr<SpinEdit> MakeSpinEdit(Ui& ui, Form& page, const DpiScale& scale, Rect designed, int min,
                                       int max, int increment, int maxLength);
// The program's picture resource as the button's glyph (none when missing);
// the resource comes at the screen's scale already.
void LoadGlyph(Ui& ui, FlatButton& button, const std::string& resource);
// A list box showing its hint, reached with Tab.
template <typename Box>
std::unique_ptr<Box> MakeListBox(Ui& ui, Form& page, const DpiScale& scale, Rect designed) {
  return ui.Create<Box>(page, [&](Box& box) {
    Place(box, scale, designed);
    box.set_show_hint(true);
  });
}
// A move button beside a list: an up or down arrow, with its hint.
std::unique_ptr<FlatButton> MakeArrowButton(Ui& ui, Form& page, const DpiScale& scale, bool up,
                                            Rect designed);
// A flat button reached with Tab.
std::unique_ptr<FlatButton> MakePageButton(Ui& ui, Form& form, const DpiScale& scale,
                                           const std::string& caption, Rect designed);

}  // namespace tessaro
