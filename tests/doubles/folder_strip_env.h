#pragma once
// Everything a folder strip test hands the strips: the headless GUI, a
// panel host that counts its commands, the metrics and settings, a language
// pack with messages 1 and 2, and the shell over a fake platform.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/lang/lang.h"
#include "common/shell/shell.h"
#include "common/store/panel_settings.h"
#include "panel/strips/flat_but_env.h"
#include "tests/doubles/fake_lang_registry.h"
#include "tests/doubles/folder_panel_host.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/latin1_codec.h"
#include "tests/doubles/shell_fake_platform.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {

struct FolderStripEnv {
  FolderStripEnv() {
    ui.resources["Folder"] = {13, 13};
    std::ofstream(packDir.path() / "ts_test.lng", std::ios::binary)
        << "[Header]\r\nProgram=Tessaro\r\nLanguage=English\r\n[Interface]\r\nI0=20\r\n"
           "[Messages]\r\nM0=2\r\nM1=Cannot open file\r\nM2=Cannot open folder\r\n";
    lang.SetProgramDir(packDir.path().string() + "/");
    lang.SetDefaultLangFile("ts_test.lng");
    lang.SetAsIniFile(false);
    lang.SetProgramName("Tessaro");
    lang.LoadLanguage();
  }

  HeadlessUi ui;
  FolderPanelHost host{ui};
  StripMetrics metrics;
  PanelSettings settings;
  FakeLangRegistry registry;
  Latin1Codec codec;
  FolderTempTree packDir;
  TLang lang{registry, codec};
  ShellFakePlatform platform;
  Shell shell{platform, ui.dialogs(), "Tessaro"};
  FolderNoProbe probe;
  StripEnv env{ui, host, metrics, settings, lang, shell, probe, 4711};
};

}  // namespace tessaro
