#include "config/about/about_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "config/about/system_info.h"

namespace tessaro {
namespace {

// Designed at 96 DPI.
constexpr int kEmptyPreShift = 5;
constexpr int kVersionGap = 10;
constexpr int kCommentGap = 5;
constexpr int kRightMargin = 5;

int RightOf(const Label& label) {
  return label.left() + label.width();
}

// The least designed width that scales to width or more.
int DesignedWidth(const DpiScale& scale, int width) {
  const int designed = scale.Unscale(width);
  return scale(designed) < width ? designed + 1 : designed;
}

void SetTextColor(Label& label, Color color) {
  Font font = label.font();
  font.color = color;
  label.set_font(font);
}

}  // namespace

void TAboutGRDBoxDlg::Execute() {
  TAboutGRDBox box(platform_);
  Fill(box);
  Layout(box);
  const SystemInfoLines info = ReadSystemInfoLines(platform_.system);
  box.OSName->set_caption(info.osName);
  box.OSVersion->set_caption(info.osVersion);
  box.CPUName->set_caption(info.cpuName);
  box.Memory->set_caption(info.memory);
  box.DiskFree->set_caption(info.diskFree);
  box.DiskFree1->set_caption(info.diskFree1);
  box.ProgramIcon = platform_.shell.ExtractItemIcon(platform_.programFile, 0);
  box.form().set_caption("About " + ProdName.Text);
  // box_ names the shown box only while it is shown.
  struct Showing {
    TAboutGRDBox*& shown;
    TAboutGRDBox* previous;
    ~Showing() { shown = previous; }
  } showing{box_, std::exchange(box_, &box)};
  box.form().ShowModal();
}

void TAboutGRDBoxDlg::Fill(TAboutGRDBox& box) {
  const std::array<const AboutLine*, TAboutGRDBox::kLineCount> lines = {&ProdName, &Ver,   &Copyr, &Comm1,
                                                                        &Comm2,    &Comm3, &Comm4};
  const std::array<const Font*, TAboutGRDBox::kLineCount> fonts = {
      &ProdNameFont, &VerFont, &CopyrFont, &Comm1Font, &Comm2Font, &Comm3Font, &Comm4Font};
  const std::array<const AboutComment*, 4> comments = {&Comm1, &Comm2, &Comm3, &Comm4};
  const std::array<const Font*, 4> preFonts = {&Comm1PreFont, &Comm2PreFont, &Comm3PreFont, &Comm4PreFont};

  for (int line = 0; line < TAboutGRDBox::kLineCount; ++line) {
    box.LineLabel(line).set_caption(lines[static_cast<std::size_t>(line)]->Text);
  }
  for (int i = 0; i < 4; ++i) {
    Label& pre = box.PreComments(i);
    pre.set_caption(comments[static_cast<std::size_t>(i)]->Pre);
    if (pre.caption().empty()) pre.set_left(pre.left() - box.scale()(kEmptyPreShift));
  }

  box.GradientFill1.SetBeginColor(BeginColor);
  box.GradientFill1.SetEndColor(EndColor);
  box.GradientFill1.SetNumberOfColors(NumberOfColors);

  for (Label* info : {box.Label1.get(), box.Label2.get(), box.Label3.get(), box.Label4.get(),
                      box.Label6.get(), box.OSName.get(), box.OSVersion.get(), box.CPUName.get(),
                      box.Memory.get(), box.DiskFree.get(), box.DiskFree1.get()}) {
    SetTextColor(*info, BottomFontColor);
  }
  for (int line = TAboutGRDBox::lnComments1; line <= TAboutGRDBox::lnComments4; ++line) {
    box.LineLabel(line).set_cursor(Cursor::Default);
  }
  box.LinkColor = HightLightColor;
  box.HoverColor = OnMouseColor;
  for (int line = 0; line < TAboutGRDBox::kLineCount; ++line) {
    const auto index = static_cast<std::size_t>(line);
    box.Exec[index] = lines[index]->Exec;
    box.IsExec[index] = lines[index]->IsExec;
  }

  for (int line = 0; line < TAboutGRDBox::kLineCount; ++line) {
    box.LineLabel(line).set_font(*fonts[static_cast<std::size_t>(line)]);
  }
  for (int i = 0; i < 4; ++i) box.PreComments(i).set_font(*preFonts[static_cast<std::size_t>(i)]);
  for (int line = 0; line < TAboutGRDBox::kLineCount; ++line) {
    if (!box.IsExec[static_cast<std::size_t>(line)]) continue;
    SetTextColor(box.LineLabel(line), box.LinkColor);
    box.LineLabel(line).set_cursor(Cursor::Hand);
  }

  for (int line = 0; line < TAboutGRDBox::kLineCount; ++line) {
    Label& label = box.LineLabel(line);
    label.set_hint(lines[static_cast<std::size_t>(line)]->Hint);
    label.set_show_hint(lines[static_cast<std::size_t>(line)]->ShowHint);
  }
}

// The version follows the product name, each comment its leading label; the
// box grows to the right edge of its longest line, and keeps that width
// (AboutDlgWidth holds it as designed at 96 DPI).
void TAboutGRDBoxDlg::Layout(TAboutGRDBox& box) {
  const DpiScale& scale = box.scale();
  box.Version->set_left(RightOf(*box.ProductName) + scale(kVersionGap));
  for (int i = 0; i < 4; ++i) {
    box.LineLabel(TAboutGRDBox::lnComments1 + i).set_left(RightOf(box.PreComments(i)) + scale(kCommentGap));
  }
  int width = scale(AboutDlgWidth);
  for (int line = TAboutGRDBox::lnVersion; line < TAboutGRDBox::kLineCount; ++line) {
    width = std::max(width, RightOf(box.LineLabel(line)) + scale(kRightMargin));
  }
  AboutDlgWidth = std::max(AboutDlgWidth, DesignedWidth(scale, width));
  box.SetClientWidth(width);
  const int okWidth = box.BitBtn1->width();
  box.BitBtn1->set_left(static_cast<int>(std::lround(width / 2.0 - okWidth / 2.0)));
}

}  // namespace tessaro
