// The group context menu and its commands: new group, rename and delete.

#include <string>

#include "common/base/text.h"
#include "panel/strips/group_list.h"
#include "panel/strips/list_full.h"
#include "panel/strips/menu_caption.h"

namespace tessaro {

namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

bool TGroupList::BuildContextMenu(TFlatBut& node) {
  if (node.ContextMenu) return true;
  node.ContextMenu = std::make_unique<MenuItem>();
  MenuItem& menu = *node.ContextMenu;
  menu.Add(env_.lang.CaptionText(21)).set_on_click([this](MenuItem& item) { NewGroupClick(item); });
  menu.Add("-");
  MenuItem& rename = menu.Add(env_.lang.CaptionText(22) + " " + NameCaption(Quoted(node.Path)));
  rename.set_tag(node.Index);
  rename.set_hint(node.Path);
  rename.set_on_click([this](MenuItem& item) { RenameClick(item); });
  MenuItem& remove = menu.Add(env_.lang.CaptionText(19) + " " + NameCaption(Quoted(node.Path)));
  remove.set_tag(node.Index);
  remove.set_hint(node.Path);
  remove.set_on_click([this](MenuItem& item) { DeleteClick(item); });
  return true;
}

void TGroupList::NewGroupClick(MenuItem&) {
  if (!ListHasRoom(GroupCount())) {
    TellListFull(env_.host, env_.ui.dialogs(), env_.lang);
    return;
  }
  const std::string answer = Cut255(
      env_.ui.dialogs().InputBox(env_.host.PanelForm().caption(), env_.lang.MessageText(5), "").value_or(""));
  if (answer.empty() || env_.host.PanelClosed()) return;
  TGroupBut* group = AddGroup(answer, answer);
  if (!group) {  // the button limit: a group would not show
    env_.host.TellButtonLimit();
    return;
  }
  ActivateGroup(group);
  group->Button->set_down(false);
  LastActiveGroup = group->Index;
  env_.host.SaveLists();
  env_.host.BuildPanel();
  env_.host.FormShow();
}

void TGroupList::RenameClick(MenuItem& item) {
  // Copies: the item belongs to the menu that is freed below.
  const int tag = item.tag();
  const std::string hint = item.hint();
  const std::string answer = Cut255(
      env_.ui.dialogs()
          .InputBox(env_.host.PanelForm().caption(), env_.lang.MessageText(4) + " " + Quoted(hint), hint)
          // A cancelled box answers its preset text.
          .value_or(hint));
  if (answer.empty() || env_.host.PanelClosed()) return;
  if (tag < 0 || static_cast<std::size_t>(tag) >= Names.size() ||
      static_cast<std::size_t>(tag) >= Paths.size()) {
    return;
  }
  Names[tag] = answer;
  Paths[tag] = answer;
  if (TGroupBut* group = Group(FindByIndex(tag))) {
    group->Button->set_caption(answer);
    group->Button->set_hint(answer);
    group->Name = answer;
    group->Path = answer;
    group->ContextMenu.reset();  // built again with the new text
    ActivateGroup(group);
  }
  if (Active) Active->Button->set_down(false);
  env_.host.SaveLists();
  env_.host.FormShow();
}

void TGroupList::DeleteClick(MenuItem& item) {
  const int tag = item.tag();
  const BoxAnswer answer =
      env_.ui.dialogs().MessageBox(env_.lang.MessageText(3) + " " + Quoted(item.hint()) + "?",
                                   env_.host.PanelForm().caption(), BoxIcon::Question, BoxButtons::YesNo);
  if (answer != BoxAnswer::Yes || env_.host.PanelClosed()) return;
  if (tag < 0) return;
  if (Active && Active->Index == tag) Active = nullptr;
  DeleteButton(tag, tag);
  env_.host.SaveLists();
  env_.host.BuildPanel();
  env_.host.FormShow();
}

}  // namespace tessaro
