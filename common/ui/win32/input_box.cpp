#include "common/ui/win32/input_box.h"

#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/window_text.h"

namespace tessaro {
namespace {

// Builds a DLGTEMPLATE with its items in a WORD buffer.
class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  void AlignDword() {
    if (words_.size() % 2) Word(0);
  }
  // One control: style, position and size in dialog units, id, predefined
  // class atom, text.
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom,
            const std::wstring& text) {
    AlignDword();
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(id);
    Word(0xFFFF);
    Word(classAtom);
    Text(text);
    Word(0);  // no creation data
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;

struct BoxState {
  std::wstring prompt;
  std::wstring text;
};

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<BoxState*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetDlgItemTextW(dialog, kInputBoxPromptId, state->prompt.c_str());
      SetDlgItemTextW(dialog, kInputBoxEditId, state->text.c_str());
      const HWND edit = GetDlgItem(dialog, kInputBoxEditId);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      SetFocus(edit);
      return FALSE;  // focus set here
    }
    case WM_COMMAND: {
      const WORD id = LOWORD(wParam);
      if (id == IDOK) {
        auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
        const HWND edit = GetDlgItem(dialog, kInputBoxEditId);
        state->text = WindowText(edit);
      }
      if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<std::string> ShowInputBox(HWND owner, const std::string& title, const std::string& prompt,
                                        const std::string& preset) {
  TemplateWriter writer;
  writer.Dword(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  writer.Dword(0);
  writer.Word(4);  // items
  writer.Word(0);
  writer.Word(0);
  writer.Word(200);  // width and height in dialog units
  writer.Word(66);
  writer.Word(0);  // no menu
  writer.Word(0);  // standard class
  writer.Text(ToWide(title));
  writer.Word(8);
  writer.Text(L"MS Shell Dlg");
  writer.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 186, 18, kInputBoxPromptId, kStaticAtom, L"");
  writer.Item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 27, 186, 12, kInputBoxEditId, kEditAtom, L"");
  writer.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 45, 50, 14, IDOK, kButtonAtom, L"OK");
  writer.Item(BS_PUSHBUTTON | WS_TABSTOP, 143, 45, 50, 14, IDCANCEL, kButtonAtom, L"Cancel");

  BoxState state{ToWide(prompt), ToWide(preset)};
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), writer.get(), owner,
                                                 &InputBoxProc, reinterpret_cast<LPARAM>(&state));
  if (result != IDOK) return std::nullopt;
  return FromWide(state.text);
}

}  // namespace tessaro
