#include "config/page_layout.h"

namespace tessaro {

void Place(Control& control, const DpiScale& scale, Rect designed) {
  const Rect place = scale(designed);
  control.SetBounds(place.left, place.top, place.width(), place.height());
}

std::unique_ptr<Form> MakePanel(Ui& ui, Form& parent, Rect place, Color color) {
  return ui.CreateForm({.caption = "",
                        .left = place.left,
                        .top = place.top,
                        .width = place.width(),
                        .height = place.height(),
                        .color = color,
                        .visible = true,
                        .parent = &parent});
}

std::unique_ptr<Label> MakePageTitle(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption) {
  return ui.Create<Label>(page, [&](Label& label) {
    label.set_auto_size(false);
    label.set_transparent(true);
    label.SetBounds(0, scale(6), page.width(), scale(24) - scale(6));
    label.set_caption(caption);
    label.set_alignment(Alignment::Center);
    Font font = label.font();
    font.size = 10;
    font.bold = true;
    label.set_font(font);
  });
}

std::unique_ptr<HorizontalRule> MakePageRule(Ui& ui, Form& page, const DpiScale& scale) {
  return ui.Create<HorizontalRule>(page, [&](HorizontalRule& rule) {
    rule.SetBounds(scale(8), scale(27), page.width() - 2 * scale(8), scale(29) - scale(27));
  });
}

std::unique_ptr<GroupBox> MakeGroupBox(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption,
                                       Rect designed) {
  return ui.Create<GroupBox>(page, [&](GroupBox& box) {
    Place(box, scale, designed);
    box.set_caption(caption);
  });
}

std::unique_ptr<CheckBox> MakeCheckBox(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption,
                                       Rect designed) {
  return ui.Create<CheckBox>(page, [&](CheckBox& box) {
    Place(box, scale, designed);
    box.set_caption(caption);
  });
}

std::unique_ptr<Label> MakeLabel(Ui& ui, Form& page, const DpiScale& scale, const std::string& caption,
                                 Rect designed) {
  return ui.Create<Label>(page, [&](Label& label) {
    label.set_auto_size(false);
    label.set_transparent(true);
    Place(label, scale, designed);
    label.set_caption(caption);
  });
}

std::unique_ptr<EditBox> MakeEdit(Ui& ui, Form& page, const DpiScale& scale, Rect designed, int maxLength) {
  return ui.Create<EditBox>(page, [&](EditBox& edit) {
    Place(edit, scale, designed);
    edit.set_max_length(maxLength);
  });
}

std::unique_ptr<SpinEdit> MakeSpinEdit(Ui& ui, Form& page, const DpiScale& scale, Rect designed, int min,
                                       int max, int increment, int maxLength) {
  return ui.Create<SpinEdit>(page, [&](SpinEdit& spin) {
    Place(spin, scale, designed);
    spin.set_range(min, max);
    spin.set_increment(increment);
    spin.set_max_length(maxLength);
    spin.set_value(min);
  });
}

void LoadGlyph(Ui& ui, FlatButton& button, const std::string& resource) {
  const std::unique_ptr<Bitmap> glyph = ui.LoadBitmapResource(resource);
  if (!glyph->Empty()) button.glyph().Share(*glyph);
}

std::unique_ptr<FlatButton> MakeArrowButton(Ui& ui, Form& page, const DpiScale& scale, bool up,
                                            Rect designed) {
  // The system's own arrow triangles ("5" and "6" of Marlett), which every
  // Windows has; the Symbol font's arrows are missing from some systems.
  auto button = MakePageButton(ui, page, scale, up ? "5" : "6", designed);
  Font font = button->font();
  font.name = "Marlett";
  font.charset = 2;  // the symbol character set
  button->set_font(font);
  button->set_hint(up ? "Move up" : "Move down");
  button->set_show_hint(true);
  return button;
}

std::unique_ptr<FlatButton> MakePageButton(Ui& ui, Form& form, const DpiScale& scale,
                                           const std::string& caption, Rect designed) {
  return ui.CreateFlatButton(form, [&](FlatButton& button) {
    Place(button, scale, designed);
    button.set_caption(caption);
    button.set_flat(true);
    button.set_tab_stop(true);
  });
}

}  // namespace tessaro
