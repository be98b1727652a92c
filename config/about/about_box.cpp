#include "config/about/about_box.h"

#include <iterator>

#include "config/page_layout.h"

namespace tessaro {
namespace {

constexpr int kDesignWidth = 336;
constexpr int kDesignHeight = 245;
constexpr Rect kIconBox{13, 15, 13 + 59, 15 + 59};
constexpr Rect kOk{0, 215, 76, 240};
constexpr int kCaptionLeft = 16;
constexpr int kCaptionWidth = 57;
constexpr int kInfoLeft = 87;

// The OK button's picture: a green tick on white, the transparent colour,
// each pixel of the design a block of the scale.
void DrawTick(Bitmap& glyph, const DpiScale& scale) {
  static const char* const kRows[] = {
      "..............", "...........##.", "..........###.", ".........###..",
      "........###...", ".##....###....", ".###..###.....", "..#####.......",
      "...###........", "....#.........", "..............",
  };
  const int height = static_cast<int>(std::size(kRows));
  glyph.SetSize(scale(14), scale(height));
  Canvas& canvas = glyph.canvas();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 14; ++x) {
      if (kRows[y][x] == '#') canvas.FillRect(scale(Rect{x, y, x + 1, y + 1}), 0x00A000);
    }
  }
}

}  // namespace

TAboutGRDBox::TAboutGRDBox(AboutPlatform& platform)
    : platform_(platform),
      scale_(platform.ui.screen().Dpi()),
      form_(platform.ui.CreateForm({.caption = "",
                                    .width = scale_(kDesignWidth),
                                    .height = scale_(kDesignHeight),
                                    .stay_on_top = true,
                                    .border = FormBorder::Dialog,
                                    .screen_center = true})),
      GradientFill1(platform.ui.screen()) {
  GradientFill1.SetBounds({0, 0, form_->width(), form_->height()});
  GradientFill1.set_on_invalidate([this] { form_->Repaint(); });
  form_->set_on_paint([this](Form&, Canvas& canvas) { Paint(canvas); });
  form_->set_on_mouse_move([this](Form&, ShiftState, int, int) { GradientFill1MouseMove(); });

  ProductName = MakeLabel(85, 8);
  Version = MakeLabel(85, 8);
  Copyright = MakeLabel(85, 25);
  PreComments1 = MakeLabel(85, 45);
  Comments1 = MakeLabel(115, 45);
  PreComments2 = MakeLabel(85, 61);
  Comments2 = MakeLabel(115, 61);
  PreComments3 = MakeLabel(10, 78);
  Comments3 = MakeLabel(40, 78);
  PreComments4 = MakeLabel(10, 93);
  Comments4 = MakeLabel(40, 93);
  Label1 = MakeCaption(117, "System:");
  OSName = MakeLabel(kInfoLeft, 117);
  Label2 = MakeCaption(135, "Version:");
  OSVersion = MakeLabel(kInfoLeft, 135);
  Label3 = MakeCaption(152, "Processor:");
  CPUName = MakeLabel(kInfoLeft, 152);
  Label4 = MakeCaption(170, "Memory:");
  Memory = MakeLabel(kInfoLeft, 170);
  Label6 = MakeCaption(187, "DiskFree:");
  DiskFree = MakeLabel(kInfoLeft, 187);
  DiskFree1 = MakeLabel(kInfoLeft, 200);
  MakeOkButton();
  lines_ = {ProductName.get(), Version.get(),   Copyright.get(), Comments1.get(),
            Comments2.get(),   Comments3.get(), Comments4.get()};
  preComments_ = {PreComments1.get(), PreComments2.get(), PreComments3.get(), PreComments4.get()};
  for (Label* line : lines_) {
    line->set_on_mouse_move([this](Label& sender, ShiftState, int, int) { Comments3MouseMove(sender); });
  }
  for (int line = lnComments1; line <= lnComments4; ++line) {
    LineLabel(line).set_on_click([this](Control& sender) { CommentsClick(static_cast<Label&>(sender)); });
  }
  for (Label* pre : preComments_) {
    pre->set_on_click([this](Control& sender) { CommentsClick(static_cast<Label&>(sender)); });
  }
}

std::unique_ptr<Label> TAboutGRDBox::MakeLabel(int left, int top) {
  return platform_.ui.Create<Label>(*form_, [&](Label& label) {
    label.set_transparent(true);
    label.set_left(scale_(left));
    label.set_top(scale_(top));
  });
}

// The captions of the system lines: right-aligned in a fixed width.
std::unique_ptr<Label> TAboutGRDBox::MakeCaption(int top, const std::string& caption) {
  return platform_.ui.Create<Label>(*form_, [&](Label& label) {
    label.set_transparent(true);
    label.set_caption(caption);  // sizes the label to one line
    label.set_auto_size(false);
    label.set_alignment(Alignment::Right);
    label.SetBounds(scale_(kCaptionLeft), scale_(top),
                    scale_(kCaptionLeft + kCaptionWidth) - scale_(kCaptionLeft), label.height());
  });
}

void TAboutGRDBox::MakeOkButton() {
  BitBtn1 = platform_.ui.CreateFlatButton(*form_, [this](FlatButton& button) {
    button.set_flat(true);
    button.set_caption("OK");
    button.set_tab_stop(true);
    Font font = button.font();
    font.color = kColorWhite;
    button.set_font(font);
    Place(button, scale_, kOk);
    DrawTick(button.glyph(), scale_);
  });
  BitBtn1->set_on_click([this](Control&) { BitBtn1Click(); });
}

void TAboutGRDBox::SetClientWidth(int width) {
  form_->set_width(width);
  GradientFill1.SetBounds({0, 0, form_->width(), form_->height()});
}

int TAboutGRDBox::LineOf(const Label& label) const {
  for (int line = 0; line < kLineCount; ++line) {
    if (lines_[static_cast<std::size_t>(line)] == &label) return line;
  }
  return -1;
}

void TAboutGRDBox::BitBtn1Click() {
  form_->Close();
}

void TAboutGRDBox::GradientFill1MouseMove() {
  for (int line = 0; line < kLineCount; ++line) {
    if (!IsExec[static_cast<std::size_t>(line)]) continue;
    Font font = LineLabel(line).font();
    font.color = LinkColor;
    LineLabel(line).set_font(font);
  }
}

void TAboutGRDBox::Comments3MouseMove(Label& sender) {
  const int line = LineOf(sender);
  if (line < 0 || !IsExec[static_cast<std::size_t>(line)]) return;
  Font font = sender.font();
  font.color = HoverColor;
  sender.set_font(font);
}

// Only the comment lines open their targets; the leading labels and the
// header lines do nothing.
void TAboutGRDBox::CommentsClick(Label& sender) {
  const int line = LineOf(sender);
  if (line < lnComments1) return;
  const auto index = static_cast<std::size_t>(line);
  if (!IsExec[index] || Exec[index].empty()) return;
  platform_.shell.ExecuteItem(platform_.windowOf(*form_), "open", Exec[index], "");
}

void TAboutGRDBox::Paint(Canvas& canvas) {
  GradientFill1.PaintGradient(canvas);
  if (ProgramIcon) {
    const Rect box = scale_(kIconBox);
    canvas.DrawIcon(box.left + (box.width() - ProgramIcon->Width()) / 2,
                    box.top + (box.height() - ProgramIcon->Height()) / 2, *ProgramIcon);
  }
  canvas.Frame3D(Bevel1(), kColorBtnShadow, kColorBtnHighlight);
}

}  // namespace tessaro
