#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/achievements/InitAchievements.h"
#include "app/core/Translations.h"
#include "engine/display/Group.h"
#include "engine/native/KeyValueBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextField.h"

namespace fgtest {

// A person with a profile, started on the home screen and taken to the More tab. Screen places:
// the menu scroller's top is at 110, so a button at y in the menu is at 110 + y on the screen.
class MoreTest : public TempDirTest {
  protected:
    static constexpr int64_t kNow = 1772445600;  // Monday 2026-03-02, 10:00 UTC
    static constexpr double kTabY = 455, kHomeTabX = 32, kMoreTabX = 288;
    static constexpr double kMenuTop = 110;

    void start(nlohmann::json settings = nlohmann::json::object(), std::string interfaceLanguage = "en",
               std::string localeLanguage = "en") {
        nlohmann::json s = {{"disclaimer", true},
                            {"userFGS", 40},
                            {"userDefinedLanguage", "en"},
                            {"foodTableName", "foodsEn"},
                            {"bocataStarter", true}};
        s.update(settings);
        std::filesystem::create_directories(dir_);
        {
            // A box as the first start leaves it: every default and the 40 achievements.
            auto box = eng::KeyValueBox::open(dir_, "settings");
            for (const auto& [key, value] : s.items()) box.set(key, value);
            const auto t =
                fg::Translations::load(std::filesystem::path(FG_RESOURCES_DIR) / "translations.json");
            ASSERT_TRUE(fg::initAchievements(box, t, s.value("userDefinedLanguage", "en"), kNow));
            ASSERT_TRUE(box.save());
        }
        h = std::make_unique<AppHarness>(dir_, kNow, std::move(interfaceLanguage), std::move(localeLanguage));
        h->wait(800);
        openMoreTab();
    }
    void openMoreTab() {
        h->tap(kMoreTabX, kTabY);
        h->wait(600);
        ASSERT_EQ(h->scene(), "moreView");
    }
    void tapMenu(double menuY, double x = 160) { h->tap(x, kMenuTop + menuY); }
    // Opens a header's submenu from the main menu and lets it settle.
    void openHeader(double homeY) {
        tapMenu(homeY);
        h->wait(700);
    }
    void tapBack(double menuY = 30) {
        tapMenu(menuY);
        h->wait(800);
    }

    template <class T>
    static void collect(eng::Node& n, std::vector<T*>& out) {
        if (auto* t = dynamic_cast<T*>(&n)) out.push_back(t);
        if (auto* g = dynamic_cast<eng::Group*>(&n))
            for (size_t i = 0; i < g->numChildren(); ++i) collect(g->child(i), out);
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        collect(h->engine().stage(), out);
        return out;
    }
    template <class T>
    T* shownOne() {
        for (T* t : all<T>())
            if (shownAll(*t)) return t;
        return nullptr;
    }
    static bool shownAll(const eng::Node& n) {
        for (const eng::Node* p = &n; p; p = p->parent())
            if (!p->isVisible()) return false;
        return true;
    }
    eng::ScrollView* scroller() {
        for (eng::ScrollView* s : all<eng::ScrollView>())
            if (s->viewHeight() == 380) return s;
        return nullptr;
    }
    // Any text with exactly this content, shown or not, on screen or not.
    eng::Text* textNamed(const std::string& content) {
        for (eng::Text* t : all<eng::Text>())
            if (t->text() == content) return t;
        return nullptr;
    }
    // The screen y of a shown text containing `content`, or -1.
    double screenY(const std::string& content) {
        const eng::Text* t = h->script().findText(content);
        return t ? t->contentBounds().centre().y : -1;
    }
    bool shows(const std::string& content) { return h->showsText(content); }
    // The main menu: the four headers at their home places, nothing else of the menu shown.
    void expectMainMenu() {
        EXPECT_NEAR(screenY(tr("General")), kMenuTop + 40, 0.5);
        EXPECT_NEAR(screenY(tr("Account")), kMenuTop + 110, 0.5);
        EXPECT_NEAR(screenY(tr("Support")), kMenuTop + 180, 0.5);
        EXPECT_NEAR(screenY(tr("About")), kMenuTop + 250, 0.5);
        EXPECT_FALSE(shows(tr("Back")));
        ASSERT_NE(scroller(), nullptr);
        EXPECT_TRUE(scroller()->isLocked());
        EXPECT_EQ(scroller()->contentY(), 0);
    }
    fg::App& app() { return h->app(); }
    std::string tr(const char* key) { return app().tr(key); }

    std::unique_ptr<AppHarness> h;
};

}  // namespace fgtest
