#pragma once
// One panel window on the headless backend for tests: an in-memory store
// behind a recording tree, a fake shell, the panel test pack and fake strips.
//
//   PanelFixture f;            // 1024 x 768, no taskbar
//   f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
//   f.Start();                 // runs FormCreate
//   f.panel->form().width();

#include <memory>
#include <string>

#include "panel/form_main.h"
#include "tests/doubles/clipboard_fake_desktop.h"
#include "tests/doubles/fake_global_hot_key.h"
#include "tests/doubles/fake_lang_source.h"
#include "tests/doubles/latin1_codec.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/note_local_files.h"
#include "tests/doubles/panel_fake_strips.h"
#include "tests/doubles/recording_key_tree.h"
#include "tests/doubles/shell_fake_platform.h"
#include "tests/doubles/tray_recording_peer.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {

struct PanelFixture {
  // Holds the test pack "ts_eng.lng".
  static std::string PackDir() { return TESSARO_SOURCE_DIR "/tests/fixtures/panel/"; }

  void Start() {
    panel = std::make_unique<TFormMain>(PanelPlatform{
        .ui = ui,
        .registry = registry,
        .shell = shell,
        .langSource = langSource,
        .codec = codec,
        .programDir = programDir,
        .makeStrips = makeStrips,
        .windowOf = [](const Form&) -> ShellWindow { return 77; },
        .applicationWindow = 99,
        .clipboard = clipboard,
        .noteFiles = noteFiles,
        .makeTrayPeer =
            [this](TTrayIcon&, const Form&) {
              auto peer = std::make_unique<RecordingTrayPeer>(trayLog);
              trayPeer = peer.get();
              return peer;
            },
        .makeGlobalHotKey =
            [this](std::function<void()> onPressed) {
              return std::make_unique<FakeGlobalHotKey>(hotKeys, std::move(onPressed));
            },
        .stubShown =
            [this] {
              if (stubShown) stubShown();
            },
    });
  }

  Form& form() { return panel->form(); }
  Rect FormRect() {
    return {form().left(), form().top(), form().left() + form().width(), form().top() + form().height()};
  }

  // Opens the popup menu with a right click and picks item.
  void Choose(MenuItem& item) {
    ui.choose_popup_item = [&item](MenuItem&) { return &item; };
    form().RaiseMouseUp(MouseButton::Right, 0, 5, 5);
    ui.choose_popup_item = nullptr;
  }

  // Runs when the panel's start-up reports the stub shown.
  std::function<void()> stubShown;
  HeadlessUi ui;
  MemoryKeyTree tree;
  RecordingKeyTree registry{tree};
  ShellFakePlatform shell;
  FakeLangSource langSource;
  Latin1Codec codec;
  std::string programDir = PackDir();
  FakeClipboardDesktop clipboard;
  LocalNoteFiles noteFiles;
  // What the tray icon asked of the shell, in order.
  std::vector<std::string> trayLog;
  RecordingTrayPeer* trayPeer = nullptr;
  // The keyboard of the capture key.
  FakeHotKeySystem hotKeys;
  // The fake strips unless a test hands in others (then strips stays null).
  PanelFakeStrips* strips = nullptr;
  StripFactory makeStrips = [this](const StripContext& context) {
    auto made = std::make_unique<PanelFakeStrips>(context);
    strips = made.get();
    return made;
  };
  std::unique_ptr<TFormMain> panel;
};

}  // namespace tessaro
