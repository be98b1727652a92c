#pragma once
// The about box's window: a fixed dialog on a colour gradient with the
// product lines, the system information lines and an OK button. Lines marked
// as links show the link colour and a hand cursor, turn to the hover colour
// under the mouse, and (the comment lines) open their target on a click.
// TAboutGRDBoxDlg::Execute builds, fills and shows it.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/shell/shell.h"
#include "common/ui/dpi_scale.h"
#include "common/ui/ui.h"
#include "config/about/gradient_fill.h"
#include "config/about/system_info.h"

namespace tessaro {

// What the about box needs from the program.
struct AboutPlatform {
  Ui& ui;
  Shell& shell;
  SystemInfo& system;
  // The native window of a form, as the shell takes an owner.
  std::function<ShellWindow(const Form& form)> windowOf;
  // The file whose icon the box shows.
  std::string programFile;
};

class TAboutGRDBox {
  // First, so the controls below go before their form.
  AboutPlatform& platform_;
  DpiScale scale_;
  std::unique_ptr<Form> form_;

 public:
  // The seven text lines that can be links, in this order.
  static constexpr int kLineCount = 7;
  enum Line { lnProductName, lnVersion, lnCopyright, lnComments1, lnComments2, lnComments3, lnComments4 };

  explicit TAboutGRDBox(AboutPlatform& platform);

  Form& form() { return *form_; }
  // The screen's DPI as the box was made; the box is designed at 96 DPI.
  const DpiScale& scale() const { return scale_; }
  Label& LineLabel(int line) { return *lines_[static_cast<std::size_t>(line)]; }
  // PreComments1 to PreComments4 by index 0 to 3.
  Label& PreComments(int index) { return *preComments_[static_cast<std::size_t>(index)]; }

  TGradientFill GradientFill1;
  std::unique_ptr<Label> ProductName;
  std::unique_ptr<Label> Version;
  std::unique_ptr<Label> Copyright;
  std::unique_ptr<Label> PreComments1, Comments1, PreComments2, Comments2;
  std::unique_ptr<Label> PreComments3, Comments3, PreComments4, Comments4;
  std::unique_ptr<Label> Label1, OSName, Label2, OSVersion, Label3, CPUName, Label4, Memory;
  std::unique_ptr<Label> Label6, DiskFree, DiskFree1;
  std::unique_ptr<FlatButton> BitBtn1;
  std::unique_ptr<ItemIcon> ProgramIcon;  // none when the file has no icon

  // Copied in by Execute.
  Color LinkColor = 0;
  Color HoverColor = 0;
  std::array<std::string, kLineCount> Exec;
  std::array<bool, kLineCount> IsExec{};

  // Widens or narrows the window's client area; the gradient follows.
  void SetClientWidth(int width);

  // The separator line: 3 pixels high at the top 110 (at 96 DPI), as wide as the window.
  Rect Bevel1() const { return {0, scale_(kBevelTop), form_->width(), scale_(kBevelTop + 3)}; }

  void BitBtn1Click();
  void GradientFill1MouseMove();
  void Comments3MouseMove(Label& sender);
  void CommentsClick(Label& sender);

 private:
  static constexpr int kBevelTop = 110;
  // Both at a place designed for 96 DPI.
  std::unique_ptr<Label> MakeLabel(int left, int top);
  std::unique_ptr<Label> MakeCaption(int top, const std::string& caption);
  void MakeOkButton();
  int LineOf(const Label& label) const;
  void Paint(Canvas& canvas);

  std::array<Label*, kLineCount> lines_{};
  std::array<Label*, 4> preComments_{};
};

}  // namespace tessaro
