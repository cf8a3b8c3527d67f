#pragma once
#include "app/core/LanguageChoice.h"

namespace eng {
class KeyValueBox;
}

namespace fg {

class Translations;

// A language picked in the More tab: `userDefinedLanguage` and `foodTableName` take the pair, and
// the 40 achievement names are written again from their keys in the new language (completion
// and rewards stay), all in one save, so the box never holds the new language with the old
// names. False when that save fails.
[[nodiscard]] bool changeLanguage(eng::KeyValueBox& settings, const LanguagePair& pair,
                                  const Translations& t);

}  // namespace fg
