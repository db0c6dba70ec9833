/*
 * Walks a parsed body depth first, stops at the first list or object that is too long, and
 * shortens long texts in place.
 */
#include "xarn/protocol/bounds.h"

#include "base/text.h"

namespace ZUVI::XARN {

std::string BoundName(std::string_view name) { return Ellipsize(name, kLongestName, "…"); }

// `cut` is set but never cleared, so the caller starts it at false. When the result is false,
// texts visited earlier may already be shortened.
bool HoldToBounds(json::Value& body, bool& cut) {
  if (json::Array* list = body.if_array()) {
    if (list->size() > kMostListItems) return false;
    for (json::Value& item : *list) {
      if (!HoldToBounds(item, cut)) return false;
    }
  } else if (json::Object* object = body.if_object()) {
    if (object->size() > kMostListItems) return false;
    for (auto& member : *object) {
      if (!HoldToBounds(member.value(), cut)) return false;
    }
  } else if (boost::json::string* text = body.if_string(); text && text->size() > kLongestText) {
    // Bytes first, as most texts are short: only a long one is counted in characters.
    const std::string kept = Ellipsize(std::string_view(text->data(), text->size()), kLongestText, "…");
    // 3,000 two-byte characters take 6,000 bytes and get this far, yet come back whole and don't
    // count as cut.
    if (kept.size() != text->size()) {
      *text = kept;
      cut = true;
    }
  }
  return true;
}

}  // namespace ZUVI::XARN
