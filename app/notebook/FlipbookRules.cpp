/*
 * Decides, from plain numbers, whether the page-curl book takes a drag, sounds or turns a page,
 * and builds the text of the tips on a page. Nothing here keeps state, so each result rests on the
 * arguments alone.
 */
#include "app/notebook/FlipbookRules.h"

#include <algorithm>
#include <cmath>

namespace fg {

bool acceptsDrag(double xStart, int currentPage, int pagesMade) {
    return xStart > kDragStartMinX && currentPage < pagesMade;
}

bool playsPageSound(double xStart, double x, int currentPage, int nPagesUnlocked) {
    // The closing page is number nPagesUnlocked + 1: with 3 open pages, page 4 makes no sound.
    return xStart - x > kPageSoundDistance && currentPage - 1 != nPagesUnlocked;
}

bool turnsPage(double xStart, double x) {
    return std::abs(x - xStart) > kTurnDistance;
}

NextPage nextPageAfterTurn(int c, int nPagesUnlocked) {
    if (c < nPagesUnlocked)
        return {NextPage::Kind::tips, kTipsPerPage * c + 1, kTipsPerPage * c + kTipsPerPage};
    if (c == nPagesUnlocked) return {NextPage::Kind::closing};
    return {};
}

const std::string& tipInLanguage(const TipRecord& tip, std::string_view language) {
    if (language == "es") return tip.spanish;
    if (language == "de") return tip.german;
    if (language == "fr") return tip.french;
    if (language == "it") return tip.italian;
    if (language == "pt") return tip.portuguese;
    return tip.english;
}

std::string pageText(const std::vector<TipRecord>& tips, int firstTip, int lastTip,
                     std::string_view language) {
    std::string text;
    const int first = std::max(firstTip, 1);
    // With 6 tips, a page asking for 5 to 8 gets 5 and 6.
    for (int k = first; k <= lastTip && static_cast<size_t>(k) <= tips.size(); ++k) {
        if (k > first) text += "\n\n";
        text += tipInLanguage(tips[static_cast<size_t>(k) - 1], language);
    }
    return text;
}

}  // namespace fg
