#include "tests/doubles/memory_key_tree.h"

#include <algorithm>
#include <cctype>

namespace tessaro {
namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Calls visit for each non-empty part of a "\"-separated path; stops when it returns false.
template <class Visit>
bool ForEachPart(std::string_view path, Visit visit) {
  while (!path.empty()) {
    const std::size_t cut = path.find('\\');
    const std::string_view part = path.substr(0, cut);
    if (!part.empty() && !visit(part)) return false;
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return true;
}

std::string Join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  return std::string(a) + "\\" + std::string(b);
}

}  // namespace

bool MemoryKeyTree::NoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

MemoryKeyTree::MemoryKeyTree(std::string_view home) : home_(home) {}
MemoryKeyTree::~MemoryKeyTree() = default;

template <class N>
N* MemoryKeyTree::Find(N& from, std::string_view path) {
  N* node = &from;
  const bool found = ForEachPart(path, [&](std::string_view part) {
    const auto it = node->children.find(part);
    if (it == node->children.end()) return false;
    node = it->second.get();
    return true;
  });
  return found ? node : nullptr;
}

MemoryKeyTree::Node& MemoryKeyTree::FindOrCreate(Node& from, std::string_view path) {
  Node* node = &from;
  ForEachPart(path, [&](std::string_view part) {
    auto it = node->children.find(part);
    if (it == node->children.end())
      it = node->children.emplace(std::string(part), std::make_unique<Node>()).first;
    node = it->second.get();
    return true;
  });
  return *node;
}

std::size_t MemoryKeyTree::Count(const Node& node) {
  std::size_t count = 1;
  for (const auto& [name, child] : node.children) count += Count(*child);
  return count;
}

std::string MemoryKeyTree::HomePath(std::string_view section) const {
  return Join(home_, section);
}

bool MemoryKeyTree::OpenRoot(std::string_view rootPath) {
  if (failOpen_) return false;
  root_ = &FindOrCreate(top_, rootPath);
  return true;
}

void MemoryKeyTree::CloseRoot() {
  root_ = nullptr;
}

StoredValue MemoryKeyTree::ReadValue(std::string_view section, std::string_view ident) {
  const Node* node = root_ ? Find(*root_, section) : nullptr;
  if (!node) return {};
  const auto it = node->values.find(ident);
  if (it == node->values.end()) return {};
  return {it->second.state, it->second.state == ValueState::kText ? it->second.text : std::string()};
}

WriteResult MemoryKeyTree::WriteValue(std::string_view section, std::string_view ident,
                                      std::string_view text) {
  // Failure setups are given relative to home; the root opened is home in every test.
  const std::string path = HomePath(section);
  if (!root_ || std::any_of(failCreate_.begin(), failCreate_.end(),
                            [&](const std::string& p) { return SameNoCase(p, path); })) {
    return WriteResult::kCannotCreateSection;
  }
  Node& node = FindOrCreate(*root_, section);
  if (std::any_of(failSet_.begin(), failSet_.end(),
                  [&](const auto& f) { return SameNoCase(f.first, path) && SameNoCase(f.second, ident); })) {
    return WriteResult::kCannotSetValue;
  }
  node.values[std::string(ident)] = Value{ValueState::kText, std::string(text)};
  return WriteResult::kDone;
}

bool MemoryKeyTree::EraseSection(std::string_view section) {
  if (!root_) return false;
  if (std::any_of(failErase_.begin(), failErase_.end(),
                  [&](const std::string& f) { return SameNoCase(f, HomePath(section)); })) {
    return false;
  }
  const std::size_t cut = section.rfind('\\');
  const std::string_view parentPath =
      cut == std::string_view::npos ? std::string_view() : section.substr(0, cut);
  const std::string_view name = cut == std::string_view::npos ? section : section.substr(cut + 1);
  if (name.empty()) {
    *root_ = Node();
    return true;
  }
  Node* parent = Find(*root_, parentPath);
  if (!parent) return true;
  auto& children = parent->children;
  const auto it = children.find(name);
  if (it != children.end()) children.erase(it);
  return true;
}

void MemoryKeyTree::Put(std::string_view section, std::string_view ident, Value value) {
  FindOrCreate(top_, HomePath(section)).values[std::string(ident)] = std::move(value);
}

void MemoryKeyTree::SetText(std::string_view section, std::string_view ident, std::string_view text) {
  Put(section, ident, Value{ValueState::kText, std::string(text)});
}

void MemoryKeyTree::SetNonText(std::string_view section, std::string_view ident) {
  Put(section, ident, Value{ValueState::kNotText, {}});
}

void MemoryKeyTree::SetUnreadable(std::string_view section, std::string_view ident) {
  Put(section, ident, Value{ValueState::kUnreadable, {}});
}

void MemoryKeyTree::FailCreating(std::string_view section) {
  failCreate_.push_back(HomePath(section));
}

void MemoryKeyTree::FailSetting(std::string_view section, std::string_view ident) {
  failSet_.emplace_back(HomePath(section), std::string(ident));
}

void MemoryKeyTree::RemoveValue(std::string_view section, std::string_view ident) {
  if (Node* node = Find(top_, HomePath(section))) node->values.erase(std::string(ident));
}

void MemoryKeyTree::FailErasing(std::string_view section) {
  failErase_.push_back(HomePath(section));
}

std::optional<std::string> MemoryKeyTree::Text(std::string_view section, std::string_view ident) const {
  const Node* node = Find(top_, HomePath(section));
  if (!node) return std::nullopt;
  const auto it = node->values.find(ident);
  if (it == node->values.end() || it->second.state != ValueState::kText) return std::nullopt;
  return it->second.text;
}

bool MemoryKeyTree::HasSection(std::string_view section) const {
  return Find(top_, HomePath(section)) != nullptr;
}

std::vector<std::string> MemoryKeyTree::ValueNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const Node* node = Find(top_, HomePath(section))) {
    for (const auto& [name, value] : node->values) names.push_back(name);
  }
  return names;
}

std::vector<std::string> MemoryKeyTree::SubkeyNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const Node* node = Find(top_, HomePath(section))) {
    for (const auto& [name, child] : node->children) names.push_back(name);
  }
  return names;
}

std::size_t MemoryKeyTree::KeyCount() const {
  return Count(top_);
}

}  // namespace tessaro
