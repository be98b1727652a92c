#pragma once
// A one-line text label on a form: its caption in its font (the font's
// colour is the text colour), aligned within its width, on its own colour or
// transparent over the form's surface. A disabled label shows grey text.
// With auto_size (the default) it takes the size of its caption's text.
// It reports mouse moves and clicks, and can show a hand cursor and a hint.

#include <functional>
#include <memory>
#include <string>

#include "common/ui/bitmap.h"
#include "common/ui/control.h"

namespace tessaro {

enum class Alignment { Left, Right, Center };

class Label : public Control {
 public:
  using MouseMoveHandler = std::function<void(Label& sender, ShiftState shift, int x, int y)>;

  // measure is an empty bitmap whose canvas measures text.
  Label(std::unique_ptr<Bitmap> measure, CommandGuard& guard);
  ~Label() override;

  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment alignment);
  // The background colour, when not transparent.
  Color color() const { return color_; }
  void set_color(Color color);
  bool transparent() const { return transparent_; }
  void set_transparent(bool transparent);
  bool auto_size() const { return autoSize_; }
  void set_auto_size(bool autoSize);
  Cursor cursor() const { return cursor_; }
  void set_cursor(Cursor cursor);

  // The width of text in the label's font.
  int TextWidth(const std::string& text);

  void set_on_mouse_move(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  // Raised by the backend or a test, through the command guard.
  void RaiseMouseMove(ShiftState shift, int x, int y);

 protected:
  void AfterChange(ControlChange change) override;

 private:
  void FitToText();

  std::unique_ptr<Bitmap> measure_;
  Alignment alignment_ = Alignment::Left;
  Color color_ = kColorBtnFace;
  bool transparent_ = false;
  bool autoSize_ = true;
  Cursor cursor_ = Cursor::Default;
  MouseMoveHandler onMouseMove_;
};

}  // namespace tessaro
