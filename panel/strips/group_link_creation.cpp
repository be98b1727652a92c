// Creating every group's link buttons after a rebuild: at once, letting
// messages run after each link, or one link per group per timer tick.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/base/scoped_flag.h"
#include "panel/strips/group_list.h"

namespace tessaro {

namespace {

bool HasPending(const TFlatButList& links) {
  return static_cast<std::size_t>(links.Count) < links.Paths.size();
}

// Creates the strip's next link (the one at position Count); false when it
// cannot be created.
bool AddNextLink(TFlatButList& links) {
  const auto next = static_cast<std::size_t>(links.Count);
  if (next >= links.Names.size()) return false;
  return links.AddLink(links.Names[next], links.Paths[next]) != nullptr;
}

// DelayIconCreate times factor as a timer interval: at least 1 ms (a timer of
// 0 ms never ticks), at most what the timer takes.
unsigned TickInterval(std::int32_t delayMs, std::int64_t factor) {
  const std::int64_t ms = std::clamp<std::int64_t>(delayMs * factor, 1, std::numeric_limits<unsigned>::max());
  return static_cast<unsigned>(ms);
}

}  // namespace

void TGroupList::CreateAllLinks() {
  if (!env_.settings.DelayCreate) {
    const std::uint64_t chain = generation();
    for (TFlatBut* node = First(); node; node = node->Next()) {
      TFlatButList& links = *Group(node)->Links;
      while (HasPending(links) && AddNextLink(links)) {
        env_.ui.application().ProcessMessages();
        // A command run meanwhile destroyed groups (a rebuild creates its own links).
        if (generation() != chain) return;
      }
    }
    EndPictureRound();
    TellIfLimited();
    return;
  }
  if (!DelayedCreateTimer) {
    DelayedCreateTimer = env_.ui.CreateTimer();
    DelayedCreateTimer->set_on_timer([this](Timer&) { DelayedCreateTimerTick(); });
  }
  DelayedCreateTimer->set_interval(TickInterval(env_.settings.DelayIconCreate, 2));
  DelayedCreateTimer->set_enabled(true);
}

void TGroupList::DelayedCreateTimerTick() {
  if (env_.LinkCreationBusy || tickRunning_) return;
  const ScopedFlag running(tickRunning_);
  DelayedCreateTimer->set_interval(TickInterval(env_.settings.DelayIconCreate, 1));
  bool created = false;
  const std::uint64_t chain = generation();
  std::size_t walked = 0;
  for (TFlatBut* node = First(); node && walked < Names.size(); node = node->Next(), ++walked) {
    TFlatButList& links = *Group(node)->Links;
    if (!HasPending(links) || !AddNextLink(links)) continue;
    created = true;
    // With many groups one tick makes many links: messages run between them,
    // so the panel stays responsive.
    env_.ui.application().ProcessMessages();
    // A command run meanwhile destroyed groups; a rebuild re-armed this timer.
    if (generation() != chain) return;
  }
  if (created) return;
  // All links exist (or the rest cannot be made): stop and lay out once.
  DelayedCreateTimer.reset();
  EndPictureRound();
  LayoutEverything();
  TellIfLimited();
}

void TGroupList::EndPictureRound() {
  env_.Pictures.DropUnused();
  env_.paths.ForgetAssociations();
}

void TGroupList::TellIfLimited() {
  if (env_.Buttons.Exhausted()) env_.host.TellButtonLimit();
}

void TGroupList::LayoutEverything() {
  LayoutGroups();
  if (layoutFolderButtons_) layoutFolderButtons_();
  LayoutAllLinks();
}

}  // namespace tessaro
