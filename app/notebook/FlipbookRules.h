#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/store/Records.h"

namespace fg {

inline constexpr int kTipsPerPage = 4;
// A drag must begin right of this (5/8 of the width) to be taken.
inline constexpr double kDragStartMinX = 200;
// Ending more than this far left of the start plays the page sound.
inline constexpr double kPageSoundDistance = 35;
// Moving more than this far (1/8 of the width), either way, turns the page.
inline constexpr double kTurnDistance = 40;

// A drag is taken only from the right part of the page and while a page lies beneath the top one.
bool acceptsDrag(double xStart, int currentPage, int pagesMade);
// The page sound on the end of a leftward drag, except on the closing page; it does not wait for
// the turn.
bool playsPageSound(double xStart, double x, int currentPage, int nPagesUnlocked);
bool turnsPage(double xStart, double x);

// The page the book makes beneath the new top page `c` after a turn: the tips that follow, the
// closing page after the last open page, or nothing once the closing page is on top.
struct NextPage {
    enum class Kind { tips, closing, none } kind = Kind::none;
    int firstTip = 0, lastTip = 0;  // 1-based, both included
};
NextPage nextPageAfterTurn(int c, int nPagesUnlocked);

// The tip in the column of `userDefinedLanguage`; English for any other value.
const std::string& tipInLanguage(const TipRecord& tip, std::string_view language);
// Tips first to last (1-based) joined by a blank line. Tips past the end of the list are left out,
// so a short table gives short (or empty) pages instead of reading past its end.
std::string pageText(const std::vector<TipRecord>& tips, int firstTip, int lastTip,
                     std::string_view language);

}  // namespace fg
