/*
 * Walks the labels of the scene and of the persistent nodes to restyle them, log their text or
 * collect the fonts they use. All three jobs start from a fresh AllLabels list, so nothing is
 * cached between calls. FindObject also turns each style into a name and saves the distinct names
 * to a file.
 */
#include "framework/widgets/font_utils.h"

#include <fstream>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/ui/ui.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

/// Every label under the scene and the persistent nodes, whether they are active or not.
std::vector<Ref<Text>> AllLabels() {
  std::vector<Ref<Text>> labels = SceneRoot().GetAllBelow<Text>();
  for (const Ref<Text>& label : World::Current().persistent().GetAllBelow<Text>()) labels.push_back(label);
  return labels;
}

// A picture font outranks the typeface, so ReplaceAllWithArial has to clear it as well as set
// Sans.
std::string FontName(const TextStyle& style) {
  if (style.pictureFont) return "picture font";
  return style.typeface == Typeface::Serif ? "Serif" : "Sans";
}

}  // namespace

ZUVI_SCRIPT(FindTextFont)

void ReplaceFontUtils::ReplaceAllWithArial() {
  for (const Ref<Text>& label : AllLabels()) {
    TextStyle style = label->Style();
    style.typeface = Typeface::Sans;
    style.pictureFont = nullptr;
    label->SetStyle(style);
  }
}

void ReplaceFontUtils::CheckNotAsciiText() {
  for (const Ref<Text>& label : AllLabels()) {
    const std::string& text = label->GetText();
    Log::Info("GameUtils.CheckNotAsciiText {}", text);
    // Where char is signed, bytes from 0x80 up are negative and would not exceed 127 without the
    // cast. In UTF-8, "é" is the bytes 0xC3 and 0xA9, so it is caught.
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) > 127; })) {
      Log::Warn("GameUtils.CheckNotAsciiText non ascii text {} on object : {}", text, label->node().name());
    }
  }
}

void FindTextFont::Read(const Markup& markup) { _pathSave = markup.String("path", ""); }

std::vector<std::string> FindTextFont::FindObject() {
  Log::Info("FindObject start");
  std::vector<std::string> listFontFind;
  for (const Ref<Text>& label : AllLabels()) {
    const std::string name = FontName(label->Style());
    // Names keep the order in which they were first met, and the log shows just the first node
    // that uses each font.
    if (std::ranges::find(listFontFind, name) != listFontFind.end()) continue;
    listFontFind.push_back(name);
    Log::Info("{}    {}", name, label->node().name());
  }
  const std::filesystem::path folder = Service<Profile>().folder() / _pathSave;
  // The error code keeps this from throwing on a file system error. If the folder is unusable, the
  // stream fails to open and the flush check below warns.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::ofstream file(folder / "fontFind.txt");
  for (const std::string& name : listFontFind) file << name << '\n';
  if (!file.flush()) Log::Warn("Cannot write {}", (folder / "fontFind.txt").string());
  Log::Info("FindObject done with {} element", listFontFind.size());
  return listFontFind;
}

}  // namespace ZUVI
