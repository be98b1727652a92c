#include "config/list_full.h"

#include "common/store/stored_lists.h"

namespace tessaro {

void TellListFull(const EditorEnv& env) {
  env.ui.dialogs().MessageBox(env.lang.MessageText(18), env.window.caption(), BoxIcon::Warning,
                              BoxButtons::Ok);
}

bool RefuseWhenFull(const EditorEnv& env, std::size_t entries) {
  if (ListHasRoom(entries)) return false;
  TellListFull(env);
  return true;
}

}  // namespace tessaro
