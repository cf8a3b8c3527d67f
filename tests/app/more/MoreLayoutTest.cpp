// The layout check of the More tab's submenus and panels, which the check of every screen sees
// only as the main menu: each is opened in the six languages and audited as it rests, and its
// picture is kept in <build>/layout-gallery/<language>/more/ for people to look at.
#include <cstdio>

#include "MoreFixture.h"
#include "engine/display/LayoutAudit.h"

namespace {

using fgtest::MoreTest;

class MoreLayout : public MoreTest, public ::testing::WithParamInterface<std::string> {
  protected:
    // A long text of a scrolling panel that starts in view and goes on below the screen (under
    // the tab bar) is read by scrolling: not a fault.
    bool continuesBelow(const eng::LayoutIssue& issue) {
        using Kind = eng::LayoutIssue::Kind;
        if (issue.kind != Kind::offScreen && issue.kind != Kind::partlyCovered) return false;
        bool inMenu = false;
        for (const eng::Node* p = issue.text; p; p = p->parent()) inMenu = inMenu || p == scroller();
        const eng::Bounds b = issue.text->contentBounds();
        return inMenu && b.y >= 0 && b.y + b.height > eng::Letterbox::kContentHeight - eng::TabBar::kHeight;
    }
};

TEST_P(MoreLayout, everySubmenuAndPanelKeepsItsTextsInTheirPlaces) {
    const std::string lang = GetParam();
    start({{"userDefinedLanguage", lang}}, lang, lang);
    ASSERT_EQ(app().language, lang);
    const std::filesystem::path gallery =
        std::filesystem::path(FG_BINARY_DIR) / "layout-gallery" / lang / "more";
    std::filesystem::create_directories(gallery);
    struct View {
        const char* name;
        double header, item, back;  // menu y of the header, of the item (0: the submenu itself), of Back
    };
    const View views[] = {
        {"general", 40, 0, 0},
        {"manual", 40, 80, 30},
        {"faq", 40, 150, 30},
        {"account", 110, 0, 0},
        {"reminders", 110, 75, 30},
        {"language", 110, 130, 10},
        {"sounds", 110, 185, 30},
        {"reset", 110, 295, 30},
        {"support", 180, 0, 0},
        {"about", 250, 0, 0},
        {"acknowledgments", 250, 170, 30},
        {"disclaimer", 250, 240, 30},
    };
    std::string report;
    for (const View& v : views) {
        openHeader(v.header);
        if (v.item > 0) {
            tapMenu(v.item);
            h->wait(3500);  // past the pop-ins and the acknowledgments' finger
        }
        const std::string shot = (gallery / (std::string(v.name) + ".png")).string();
        h->shot(shot);
        for (const eng::LayoutIssue& issue : eng::auditLayout(h->engine().stage())) {
            if (continuesBelow(issue)) continue;
            report += std::string(v.name) + " [" + lang + "] " + eng::kindName(issue.kind) + ": " +
                      issue.describe() + "\n    see " + shot + "\n";
        }
        if (v.item > 0) {
            tapBack(v.back);
        } else {
            tapMenu(v.header <= 110 ? 10 : 30);  // the open header closes its submenu
            h->wait(800);
        }
        expectMainMenu();
    }
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(SixLanguages, MoreLayout, ::testing::Values("en", "es", "de", "fr", "it", "pt"));

}  // namespace
