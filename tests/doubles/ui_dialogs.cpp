#include "tests/doubles/ui_dialogs.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// The answer of a box closed without choosing.
BoxAnswer ClosedAnswer(BoxButtons buttons) {
  if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
  return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
}

template <typename T>
T NextAnswer(std::deque<T>& answers, const char* what) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted " << what;
    return T{};
  }
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

BoxAnswer ScriptedDialogs::MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                                      BoxButtons buttons) {
  boxes.push_back({text, title, icon, buttons});
  const int endsBefore = ends;
  if (on_message_box) on_message_box();
  std::optional<BoxAnswer> scripted;
  if (!box_answers.empty()) {
    scripted = box_answers.front();
    box_answers.pop_front();
  }
  if (ends != endsBefore) return ClosedAnswer(buttons);
  if (scripted) return *scripted;
  if (buttons != BoxButtons::Ok) ADD_FAILURE() << "unscripted question: " << text;
  return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& title, const std::string& prompt,
                                                     const std::string& preset) {
  inputs.push_back({title, prompt, preset});
  if (input_answers.empty()) {
    ADD_FAILURE() << "unscripted input box: " << prompt;
    return std::nullopt;
  }
  std::optional<std::string> answer = input_answers.front();
  input_answers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedDialogs::OpenPicture(const std::string& filter) {
  picture_filters.push_back(filter);
  return NextAnswer(picture_answers, "picture dialog");
}

std::vector<std::string> ScriptedDialogs::OpenFiles() {
  return NextAnswer(files_answers, "files dialog");
}

std::optional<Color> ScriptedDialogs::ChooseColor(Color preset) {
  color_presets.push_back(preset);
  return NextAnswer(color_answers, "colour dialog");
}

std::optional<Font> ScriptedDialogs::ChooseFont(const Font& preset, const FontApplied& onApply) {
  font_presets.push_back(preset);
  const FontSession session = NextAnswer(font_sessions, "font dialog");
  for (const Font& font : session.applied) onApply(font);
  return session.result;
}

}  // namespace tessaro
