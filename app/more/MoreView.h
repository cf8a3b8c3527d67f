#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/App.h"
#include "app/more/MoreRules.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/native/RatingPrompt.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextField.h"

namespace fg {

// What the More tab keeps across visits: the value the volume slider last reported (0 to 100),
// saved by Back from the Sounds panel; dropped with the module by the back action.
struct MoreModule {
    std::optional<double> lastSliderValue;
};

// The More tab: four headers that open their submenus in place, items that act at once or open
// a detail panel inside the same scene, and the Back item that always returns to the main menu.
// The menu's state is read from where its buttons rest (MoreRules.h).
class MoreView : public eng::Scene {
  public:
    MoreView(App& app, MoreModule& module) : app_(app), module_(module) {}

    void create(const eng::SceneParams&) override;
    void willEnter(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

  private:
    enum class Panel { manual, faq, reminders, language, sounds, reset, acknowledgments, disclaimer };
    struct Item {
        eng::Handle<eng::Group> button;
        double homeY = 0;
        more::Gate gate = more::Gate::atHome;
        std::function<void()> action;
    };
    using Items = std::vector<Item>;

    // Building.
    eng::Group& menuButton(const std::string& label, const std::string& icon, double y, double height,
                           const std::string& plate = "assets/blankBtnVerde.png", double width = 200);
    void buildHeaders();
    void buildItems();
    void addItem(Items& into, const std::string& label, const std::string& icon, double y, double height,
                 more::Gate gate, std::function<void()> action);
    void addIcon(Items& into, const std::string& image, double x, double y, std::function<void()> action);
    void buildLanguageButtons();
    void buildWidgets();

    // The menu.
    eng::Group* header(more::Header h) const { return headers_[static_cast<size_t>(h)].get(); }
    Items& itemsOf(more::Header h) { return items_[static_cast<size_t>(h)]; }
    bool scrollLocked() const;
    void tapHeader(more::Header h);
    void openSubmenu(more::Header h);
    void closeSubmenu(more::Header h);
    void tapItem(const Item& item);
    void openPanel(more::Header from, Panel panel, const Item* stays = nullptr);
    void tapBack();
    void finishBack();
    void slideTo(eng::Node& node, double y, int64_t ms, bool hideAtEnd = false);
    void shrinkAndHide(eng::Node& node);

    // The panels (MorePanels.cpp, MoreTexts.cpp).
    eng::Group& newPanelGroup();
    void openReminders(const Item& item);
    void okHour();
    void switchNotifications(eng::Switch& s);
    void openLanguage();
    void chooseLanguage(const more::LanguageButton& button);
    void openSounds();
    void slide(eng::Slider& s);
    void switchSounds(eng::Switch& s);
    void recalculate();
    void openReset(const Item& item);
    void switchReset(eng::Switch& s);
    void runReset();
    void openManual();
    void openFaq();
    void openAcknowledgments();
    void openDisclaimer();
    void logo(eng::Group& panel);
    void backToTopButton(eng::Group& panel, double y, const std::string& label);
    void removeReminderObjects(bool animated);
    void removeSoundLabels();

    // Items that act at once (MoreActions.cpp).
    void checkFood();
    void rateApp();
    void contactUs();
    void tellAFriend();
    void openPage(const std::string& url);
    void mailRefused();

    App& app_;
    MoreModule& module_;
    eng::Handle<eng::ScrollView> scroller_;
    std::array<eng::Handle<eng::Group>, 4> headers_;
    std::array<Items, 4> items_;
    eng::Handle<eng::Group> back_;
    std::vector<eng::Handle<eng::Group>> languageButtons_;
    eng::Handle<eng::Group> panelGroup_;
    eng::Handle<eng::Switch> notificationsSwitch_, resetSwitch_, soundsSwitch_;
    eng::Handle<eng::Slider> volumeSlider_;
    // The Reminders panel's objects.
    eng::Handle<eng::Text> infoText_;
    eng::Handle<eng::TextField> hourField_;
    eng::Handle<eng::Group> okButton_;
    // The Sounds panel's labels.
    eng::Handle<eng::EmbossedText> volumeLabel_, soundsLabel_;
    std::unique_ptr<eng::RatingPrompt> rating_;
    // The reset switch's state last acted on: a switching on asks once.
    bool resetShownOn_ = false;
    // Lets an alert answered after the scene has gone find it gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace fg
