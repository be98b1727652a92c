// The configuration window on screens of more than 96 DPI: its layout is
// designed at 96 DPI and every rectangle scales with the screen, while the
// sizes the person stores stay their own numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/config_world.h"

namespace tessaro {
namespace {

Rect BoundsOf(const Control& control) {
  return {control.left(), control.top(), control.left() + control.width(), control.top() + control.height()};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A group box or a framed radio group: other controls lie inside its frame.
bool IsFrame(const Control& control) {
  if (dynamic_cast<const GroupBox*>(&control)) return true;
  const auto* radios = dynamic_cast<const RadioGroup*>(&control);
  return radios && radios->framed();
}

std::string NameOf(const Control& control) {
  const Rect r = BoundsOf(control);
  return "'" + control.caption() + "' at " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
         std::to_string(r.right) + " " + std::to_string(r.bottom);
}

TFormConfig& StartAt(ConfigWorld& world, int dpi) {
  world.ui.screen_.dpi = dpi;
  return world.Start();
}

// 1.5 times the design, each edge rounded to the nearest pixel (halves up).
TEST(ConfigHighDpi, At144TheWindowAndItsControlsLandOnTheScaledDesign) {
  ConfigWorld world;
  TFormConfig& config = StartAt(world, 144);
  EXPECT_EQ(config.form().width(), 716);
  EXPECT_EQ(config.form().height(), 482);
  const struct {
    const char* name;
    const Control& control;
    Rect expected;
  } cases[] = {
      {"left bar", *config.Panel1, {0, 0, 114, 482}},
      {"Appearance button", *config.SBAppear, {8, 9, 107, 101}},
      {"About button", *config.SBAbout, {8, 423, 107, 473}},
      {"page area", *config.Notebook1, {120, 3, 716, 422}},
      {"a page", *config.PageIcons, {0, 0, 596, 419}},
      {"strip below the pages", *config.Panel2, {120, 425, 716, 482}},
      {"Apply", *config.SpeedButApply, {321, 11, 441, 48}},
      {"page title", *config.folders->Label10, {0, 9, 596, 36}},
      {"page rule", *config.clipboard->Bevel2, {12, 41, 584, 44}},
      {"Location", *config.appearance->RGTopBottom, {12, 48, 584, 108}},
      {"menu button width", *config.appearance->SEMenuButWidth, {477, 252, 570, 284}},
      {"background preview", *config.appearance->Image1, {27, 252, 306, 336}},
      {"menu font button in the preview", *config.appearance->SBMenuFont, {8, 8, 272, 39}},
      {"file name", *config.appearance->FileLabelBackGrnd, {27, 183, 494, 204}},
      {"folder operation", *config.folders->RadioButOpenExplore, {174, 389, 414, 417}},
      {"last shell folder box", *config.folders->CheckBox6, {462, 345, 588, 371}},
      {"fast links", *config.icons->LBItems, {186, 90, 563, 384}},
      {"delay of the icons", *config.icons->SEDelayIconCreate, {495, 387, 588, 419}},
      {"clipboard size", *config.clipboard->SEClMaxSz, {279, 258, 399, 290}},
      {"capture key", *config.clipboard->HKCaptureHotKey, {279, 299, 519, 330}},
      {"balloon check box", *config.clipboard->ChBCaptureBalloon, {30, 374, 570, 399}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoundsOf(c.control), c.expected) << c.name;
  }
}

TEST(ConfigHighDpi, ThePreviewIsDrawnAtTheScaledSize) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "NoneBckgrnd", "1");
  TFormConfig& config = StartAt(world, 144);
  const Bitmap& preview = *config.appearance->previewImage;
  EXPECT_EQ(preview.Width(), 279);
  EXPECT_EQ(preview.Height(), 84);
}

// Widths typed into the spin edits are the panel's pixel settings: shown and
// written back as they are, whatever the screen.
TEST(ConfigHighDpi, StoredSizesStayThePersonsNumbers) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "MenuButWidth", "60");
  world.tree.SetText("Appearance", "GroupButWidth", "81");
  world.tree.SetText("Appearance", "sbIconSize", "24");
  TFormConfig& config = StartAt(world, 144);
  EXPECT_EQ(config.appearance->SEMenuButWidth->value(), 60);
  EXPECT_EQ(config.appearance->SEGroupButWidth->value(), 81);
  EXPECT_EQ(config.icons->SEIcons->value(), 24);
  config.appearance->SEGroupButWidth->set_value(90);
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("Appearance", "MenuButWidth"), "60");
  EXPECT_EQ(world.tree.Text("Appearance", "GroupButWidth"), "90");
  EXPECT_EQ(world.tree.Text("Appearance", "sbIconSize"), "24");
}

// On every form of the window, at every DPI: each control lies inside its
// form, and no two shown at once overlap unless one is a frame holding the
// other whole (a control shown in place of another shares its place).
TEST(ConfigHighDpi, EveryControlLiesInsideItsFormAndApartFromTheOthers) {
  for (const int dpi : {96, 120, 144, 168, 192}) {
    ConfigWorld world;
    TFormConfig& config = StartAt(world, dpi);
    const struct {
      const char* name;
      const Form& form;
    } forms[] = {
        {"window", config.form()},
        {"left bar", *config.Panel1},
        {"Appearance", *config.PageAppearance},
        {"background preview", *config.appearance->Image1},
        {"Folders", *config.PageFolders},
        {"Icons", *config.PageIcons},
        {"Clipboard", *config.PageClipboard},
        {"strip below the pages", *config.Panel2},
    };
    for (const auto& f : forms) {
      SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(dpi) + " DPI");
      const std::vector<Control*> controls = world.ui.ControlsOn(f.form);
      EXPECT_GE(controls.size(), 2u);
      const Rect area{0, 0, f.form.width(), f.form.height()};
      for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& a = *controls[i];
        EXPECT_TRUE(Contains(area, BoundsOf(a))) << NameOf(a) << " leaves its form";
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          const Control& b = *controls[j];
          if (!a.visible() || !b.visible() || !Overlap(BoundsOf(a), BoundsOf(b))) continue;
          const bool framed = (IsFrame(a) && Contains(BoundsOf(a), BoundsOf(b))) ||
                              (IsFrame(b) && Contains(BoundsOf(b), BoundsOf(a)));
          EXPECT_TRUE(framed) << NameOf(a) << " overlaps " << NameOf(b);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tessaro
