// The sandbox's own sentences to the player, in each language that the client speaks.
//
// The servers are written in English, and each of them turns what it says into the language that the client last
// told it: the web service by the call's `Lang`, the master and game servers by their language message, the Xarn
// server by its login's `lang`. The sentences are kept in the sheet content/sandbox/phrase_book.texts.
#pragma once

#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/json.h"

namespace ZUVI::sandbox {

/// A text of the portal's own, in each language that the client speaks.
struct Texts {
  const char* vi;
  const char* en;
  const char* zh;
  const char* km;
  const char* th;
};

/// The texts of `field` in an entry of a catalogue file, {"vi": ..., "en": ..., ...}; a missing one is empty. They are
/// kept in `words`, which holds them for as long as the texts are used.
Texts TextsOf(const json::Value& entry, std::string_view field, std::deque<std::string>& words);

/// The text in a language of the client, by its key ("vi"); English for one that the portal does not know.
std::string InLanguage(std::string_view language, const Texts& texts);

/// `english` in `language`, its `{0}`, `{1}`... filled with `values`. A sentence that the book does not hold, such
/// as one that a control command gave, is said as it is.
std::string Say(std::string_view language, std::string_view english,
                std::initializer_list<std::string_view> values = {});

/// `text` with its `{0}`, `{1}`... filled with `values`, in one pass.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

/// Every sentence of the book.
std::span<const Texts> PhraseBook();

}  // namespace ZUVI::sandbox
