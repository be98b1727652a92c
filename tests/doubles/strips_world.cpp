#include "tests/doubles/strips_world.h"

namespace tessaro {

StripsWorld::StripsWorld() {
  host.form = ui.CreateForm({.caption = "Tessaro", .left = 0, .top = 700, .width = 1024, .height = 38});
  metrics.PanelHeight = 38;
  lang.SetProgramDir(TESSARO_SOURCE_DIR "/tests/fixtures/strips/");
  lang.SetDefaultLangFile("strips.lng");
  lang.SetAsIniFile(false);
  lang.SetProgramName("Tessaro");
  lang.LoadLanguage();
  ui.resources["Folder1"] = {13, 13};
  folder1 = ui.LoadBitmapResource("Folder1");
  env.Folder1 = folder1.get();
  env.panel_window = 77;
}

}  // namespace tessaro
