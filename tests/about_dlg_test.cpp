#include "config/about/about_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/about/config_about.h"
#include "tests/doubles/about_fake_system.h"
#include "tests/doubles/shell_fake_platform.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

// 8-point text is 6 pixels a character on the headless canvas.
constexpr int kCharWidth = 6;

class AboutDlgTest : public ::testing::Test {
 protected:
  AboutDlgTest() {
    shellPlatform_.iconSize = 32;
    SetUpConfigAboutBox(dialog_);
  }

  // Runs Execute; check runs on the open box.
  void ShowAnd(const std::function<void(TAboutGRDBox& box)>& check) {
    ui_.on_modal = [&](Form& form) {
      ASSERT_NE(dialog_.box(), nullptr);
      EXPECT_EQ(&dialog_.box()->form(), &form);
      EXPECT_TRUE(form.visible());
      check(*dialog_.box());
    };
    dialog_.Execute();
    EXPECT_EQ(dialog_.box(), nullptr) << "the box is gone after Execute";
  }

  HeadlessUi ui_;
  ShellFakePlatform shellPlatform_;
  Shell shell_{shellPlatform_, ui_.dialogs_, "Tessaro"};
  FakeSystemInfo system_;
  AboutPlatform platform_{ui_, shell_, system_, [](const Form&) { return ShellWindow{77}; },
                          "C:\\Tessaro\\config.exe"};
  TAboutGRDBoxDlg dialog_{platform_};
};

TEST_F(AboutDlgTest, ANewComponentHasItsDefaults) {
  TAboutGRDBoxDlg fresh(platform_);
  EXPECT_EQ(fresh.BeginColor, kColorWhite);
  EXPECT_EQ(fresh.EndColor, 0xFF0000u);
  EXPECT_EQ(fresh.NumberOfColors, 254);
  EXPECT_EQ(fresh.BottomFontColor, kColorWhite);
  EXPECT_EQ(fresh.HightLightColor, 0xFF0000u);
  EXPECT_EQ(fresh.OnMouseColor, 0x0000FFu);
  EXPECT_EQ(fresh.AboutDlgWidth, 365);
  EXPECT_EQ(fresh.Comm4PreFont, Font{});
  EXPECT_EQ(Font{}.name, "MS Sans Serif");
  EXPECT_EQ(Font{}.size, 8);
  EXPECT_FALSE(fresh.Comm1.IsExec);
  EXPECT_TRUE(fresh.ProdName.Text.empty());
}

TEST_F(AboutDlgTest, ShowsTheProductLinesAndLinksOfTheConfigurationProgram) {
  ShowAnd([](TAboutGRDBox& box) {
    EXPECT_EQ(box.form().caption(), "About Tessaro");
    EXPECT_EQ(box.form().border(), FormBorder::Dialog);
    EXPECT_TRUE(box.form().stay_on_top());
    EXPECT_TRUE(box.form().screen_center());
    EXPECT_EQ(box.ProductName->caption(), "Tessaro");
    EXPECT_EQ(box.Version->caption(), TESSARO_VERSION);
    EXPECT_EQ(box.Copyright->caption(), "Copyright \xC2\xA9 2026 Orvenset");
    EXPECT_EQ(box.PreComments1->caption(), "Web site:");
    EXPECT_EQ(box.Comments1->caption(), TESSARO_WEBSITE);
    EXPECT_EQ(box.Comments1->hint(), TESSARO_WEBSITE);
    EXPECT_TRUE(box.Comments1->show_hint());
    EXPECT_EQ(box.Comments2->caption(), "Send e-mail");
    EXPECT_EQ(box.Comments2->hint(), std::string("mailto:") + TESSARO_EMAIL);
    EXPECT_EQ(box.Exec[TAboutGRDBox::lnComments2], std::string("mailto:") + TESSARO_EMAIL);
    EXPECT_FALSE(box.ProductName->show_hint());
    // Links in the link colour with the hand cursor; the rest as their fonts say.
    EXPECT_EQ(box.Comments1->font().color, 0xFF0000u);
    EXPECT_EQ(box.Comments1->cursor(), Cursor::Hand);
    EXPECT_EQ(box.Comments2->cursor(), Cursor::Hand);
    EXPECT_EQ(box.Comments3->cursor(), Cursor::Default);
    EXPECT_EQ(box.ProductName->font().color, kColorWindowText);
    EXPECT_EQ(box.ProductName->cursor(), Cursor::Default);
    EXPECT_EQ(box.OSName->font().color, kColorWhite);
    EXPECT_EQ(box.Label6->font().color, kColorWhite);
    EXPECT_EQ(box.DiskFree1->font().color, kColorWhite);
    EXPECT_EQ(box.GradientFill1.BeginColor(), kColorWhite);
    EXPECT_EQ(box.GradientFill1.EndColor(), 0xFF0000u);
    EXPECT_EQ(box.GradientFill1.NumberOfColors(), 254);
    EXPECT_EQ(box.GradientFill1.FillDirection(), TFillDirection::fdTopToBottom);
    ASSERT_NE(box.ProgramIcon, nullptr);
  });
  EXPECT_EQ(ui_.modal_runs, 1);
  EXPECT_EQ(shellPlatform_.log.front(), "icon C:\\Tessaro\\config.exe 0");
}

TEST_F(AboutDlgTest, ShowsTheSystemLines) {
  system_.free_bytes = {{3, 10ull << 20}, {4, 20ull << 20}};
  ShowAnd([](TAboutGRDBox& box) {
    EXPECT_EQ(box.Label1->caption(), "System:");
    EXPECT_EQ(box.Label1->alignment(), Alignment::Right);
    EXPECT_EQ(box.Label1->width(), 57);
    EXPECT_EQ(box.OSName->caption(), "Windows NT");
    EXPECT_EQ(box.OSVersion->caption(), "6.1   Build : 7601");
    EXPECT_EQ(box.CPUName->caption(), "2 Intel Pentium");
    EXPECT_EQ(box.Memory->caption(), "Total: 524288 KB    Available: 262144 KB");
    EXPECT_EQ(box.DiskFree->caption(), "C: 10 MB  D: 20 MB  ");
    EXPECT_EQ(box.DiskFree1->caption(), "");
  });
}

TEST_F(AboutDlgTest, LaysTheLinesOutAndCentresOk) {
  ShowAnd([](TAboutGRDBox& box) {
    EXPECT_EQ(box.Version->left(), 85 + 7 * kCharWidth + 10);
    EXPECT_EQ(box.PreComments1->left(), 85);
    EXPECT_EQ(box.Comments1->left(), 85 + 9 * kCharWidth + 5);
    EXPECT_EQ(box.PreComments2->left(), 80) << "an empty leading label moves 5 pixels left";
    EXPECT_EQ(box.Comments2->left(), 85) << "so its comment starts at its design place";
    EXPECT_EQ(box.Comments3->left(), 10) << "where its empty leading label was designed";
    EXPECT_EQ(box.form().width(), 365);
    EXPECT_EQ(box.form().height(), 245);
    EXPECT_EQ(box.Bevel1(), (Rect{0, 110, 365, 113}));
    EXPECT_EQ(box.GradientFill1.Bounds(), (Rect{0, 0, 365, 245}));
    EXPECT_EQ(box.BitBtn1->left(), 145);
    EXPECT_EQ(box.BitBtn1->top(), 215);
    EXPECT_EQ(box.BitBtn1->width(), 76);
    EXPECT_EQ(box.BitBtn1->caption(), "OK");
  });
}

TEST_F(AboutDlgTest, ALongLineWidensTheBoxForGood) {
  dialog_.Comm3.Text = std::string(60, 'x');
  ShowAnd([](TAboutGRDBox& box) {
    EXPECT_EQ(box.Comments3->left(), 10);
    EXPECT_EQ(box.form().width(), 10 + 60 * kCharWidth + 5);
    EXPECT_EQ(box.BitBtn1->left(), 150);
  });
  EXPECT_EQ(dialog_.AboutDlgWidth, 375);
  dialog_.Comm3.Text = "short";
  ShowAnd([](TAboutGRDBox& box) { EXPECT_EQ(box.form().width(), 375); });
}

TEST_F(AboutDlgTest, LinkLinesFollowTheMouse) {
  dialog_.ProdName.IsExec = true;
  ShowAnd([](TAboutGRDBox& box) {
    EXPECT_EQ(box.ProductName->font().color, 0xFF0000u);
    box.Comments1->RaiseMouseMove(0, 3, 3);
    box.ProductName->RaiseMouseMove(0, 3, 3);
    box.Comments3->RaiseMouseMove(0, 3, 3);
    EXPECT_EQ(box.Comments1->font().color, 0x0000FFu);
    EXPECT_EQ(box.ProductName->font().color, 0x0000FFu);
    EXPECT_EQ(box.Comments2->font().color, 0xFF0000u);
    EXPECT_EQ(box.Comments3->font().color, kColorWindowText) << "not a link";
    box.form().RaiseMouseMove(0, 200, 200);
    EXPECT_EQ(box.Comments1->font().color, 0xFF0000u);
    EXPECT_EQ(box.ProductName->font().color, 0xFF0000u);
    EXPECT_EQ(box.Comments3->font().color, kColorWindowText);
  });
}

TEST_F(AboutDlgTest, OnlyCommentLinksOpenOnAClick) {
  dialog_.ProdName.IsExec = true;
  dialog_.ProdName.Exec = "C:\\product.htm";
  dialog_.Comm3 = {};
  dialog_.Comm3.Text = "no target";
  dialog_.Comm3.IsExec = true;
  dialog_.Comm4.Text = "not a link";
  dialog_.Comm4.Exec = "C:\\never.htm";
  ShowAnd([](TAboutGRDBox& box) {
    box.ProductName->RaiseClick();
    box.PreComments1->RaiseClick();
    box.Comments3->RaiseClick();
    box.Comments4->RaiseClick();
    box.Comments2->RaiseClick();
    box.Comments1->RaiseClick();
  });
  ASSERT_EQ(shellPlatform_.opens.size(), 2u);
  EXPECT_EQ(shellPlatform_.opens[0].file, std::string("mailto:") + TESSARO_EMAIL);
  EXPECT_EQ(shellPlatform_.opens[1].file, TESSARO_WEBSITE);
  EXPECT_EQ(shellPlatform_.opens[1].verb, "open");
  EXPECT_EQ(shellPlatform_.opens[1].owner, 77u);
  EXPECT_EQ(shellPlatform_.opens[1].parameters, "");
}

TEST_F(AboutDlgTest, AFailedLinkIsReportedAndTheBoxStaysOpen) {
  shellPlatform_.openResult = 2;  // file not found
  ShowAnd([this](TAboutGRDBox& box) {
    box.Comments1->RaiseClick();
    EXPECT_FALSE(box.form().closed());
    EXPECT_EQ(ui_.dialogs_.boxes.size(), 1u);
  });
}

TEST_F(AboutDlgTest, OkClosesTheBox) {
  ShowAnd([](TAboutGRDBox& box) {
    box.BitBtn1->RaiseClick();
    EXPECT_TRUE(box.form().closed());
  });
}

TEST_F(AboutDlgTest, PaintsTheGradientTheIconAndTheBevel) {
  ShowAnd([](TAboutGRDBox& box) {
    box.form().Repaint();
    const HeadlessCanvas& surface = HeadlessUi::PeerOf(box.form()).surface;
    EXPECT_EQ(surface.PixelAt(0, 0), kColorWhite);
    EXPECT_EQ(surface.PixelAt(300, 244), 0xFF0000u);
    ASSERT_FALSE(surface.ops.empty());
    EXPECT_EQ(surface.ops.back().kind, CanvasOp::Kind::Frame3D);
    EXPECT_EQ(surface.ops.back().rect, (Rect{0, 110, 365, 113}));
    bool iconDrawn = false;
    for (const CanvasOp& op : surface.ops) {
      if (op.kind == CanvasOp::Kind::DrawIcon) {
        iconDrawn = true;
        EXPECT_EQ(op.rect.left, 13 + (59 - 32) / 2);
        EXPECT_EQ(op.rect.top, 15 + (59 - 32) / 2);
      }
    }
    EXPECT_TRUE(iconDrawn);
  });
}

// On a 144-DPI screen the box is its 96-DPI design at 1.5 times, each edge
// rounded to the nearest pixel; the text itself is as wide as it measures.
TEST_F(AboutDlgTest, At144DpiTheLayoutIsScaled) {
  ui_.screen_.dpi = 144;
  ShowAnd([](TAboutGRDBox& box) {
    EXPECT_EQ(box.form().width(), 548);
    EXPECT_EQ(box.form().height(), 368);
    EXPECT_EQ(box.GradientFill1.Bounds(), (Rect{0, 0, 548, 368}));
    EXPECT_EQ(box.Bevel1(), (Rect{0, 165, 548, 170}));
    EXPECT_EQ(box.ProductName->left(), 128);
    EXPECT_EQ(box.Version->left(), 128 + 7 * kCharWidth + 15);
    EXPECT_EQ(box.Comments1->left(), 128 + 9 * kCharWidth + 8);
    EXPECT_EQ(box.Comments2->left(), 128) << "an empty leading label still leaves its comment in place";
    EXPECT_EQ(box.Comments3->left(), 15);
    EXPECT_EQ(box.Label1->left(), 24);
    EXPECT_EQ(box.Label1->width(), 86);
    EXPECT_EQ(box.OSName->left(), 131);
    EXPECT_EQ(box.OSName->top(), 176);
    EXPECT_EQ(box.DiskFree1->top(), 300);
    EXPECT_EQ(box.BitBtn1->left(), 274 - 57);
    EXPECT_EQ(box.BitBtn1->top(), 323);
    EXPECT_EQ(box.BitBtn1->width(), 114);
    EXPECT_EQ(box.BitBtn1->height(), 37);
    box.form().Repaint();
    const HeadlessCanvas& surface = HeadlessUi::PeerOf(box.form()).surface;
    EXPECT_EQ(surface.PixelAt(547, 367), 0xFF0000u) << "the gradient reaches the corner";
    for (const CanvasOp& op : surface.ops) {
      if (op.kind == CanvasOp::Kind::DrawIcon) {
        EXPECT_EQ(op.rect.left, 20 + (88 - 32) / 2);
      }
    }
  });
}

// The tick is drawn, not loaded: each pixel of its design becomes a block.
TEST_F(AboutDlgTest, At144DpiTheTickIsDrawnLarger) {
  ui_.screen_.dpi = 144;
  ShowAnd([](TAboutGRDBox& box) {
    const Bitmap& tick = box.BitBtn1->glyph();
    EXPECT_EQ(tick.Width(), 21);
    EXPECT_EQ(tick.Height(), 17);
    const auto& pixels = dynamic_cast<const HeadlessBitmap&>(tick);
    const struct {
      int x, y;
      bool green;
    } cases[] = {
        {17, 2, true}, {19, 2, true}, {20, 2, false},  // the end of the long arm
        {6, 14, true}, {7, 14, true}, {6, 15, false},  // the bottom point
        {2, 8, true},  {2, 7, false},                  // the end of the short arm
    };
    for (const auto& c : cases) {
      EXPECT_EQ(pixels.Pixel(c.x, c.y) == 0x00A000u, c.green) << c.x << " " << c.y;
    }
  });
}

// The width a long line needs is kept as designed at 96 DPI.
TEST_F(AboutDlgTest, At144DpiALongLineWidensTheBoxForGood) {
  ui_.screen_.dpi = 144;
  dialog_.Comm3.Text = std::string(100, 'x');
  ShowAnd([](TAboutGRDBox& box) { EXPECT_EQ(box.form().width(), 15 + 100 * kCharWidth + 8); });
  EXPECT_EQ(dialog_.AboutDlgWidth, 415);
  dialog_.Comm3.Text = "short";
  ShowAnd([](TAboutGRDBox& box) { EXPECT_EQ(box.form().width(), 623); });
}

}  // namespace
}  // namespace tessaro
