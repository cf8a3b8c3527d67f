#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/store/Records.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/TouchEvent.h"

namespace fg {

class App;

// What every book shares, made once on first use and kept between visits: the one mask, the pages
// made (a turned page leaves the screen but keeps its place, so index + 1 is its page number), the
// page every new book starts at, and the group above the scenes that holds the pages and the curl.
// It also holds what the notebook hands the book: the number of the next page to be made and
// the tips the pages are filled from.
struct FlipbookModule {
    FlipbookModule() = default;
    ~FlipbookModule();
    FlipbookModule(const FlipbookModule&) = delete;
    FlipbookModule& operator=(const FlipbookModule&) = delete;

    // Makes the mask and the display group on the stage, once; harmless when repeated.
    void load(eng::Group& stage);

    eng::MaskRef mask;
    std::vector<eng::Handle<eng::Group>> pages;
    int currentPage = 1;
    eng::Handle<eng::Group> displayGroup;

    int counterPages = 0;
    std::vector<TipRecord> tipsRecs;
};

// The files of the back of a page and of the three shadows.
struct FlipbookImages {
    std::string backPage, backShadow, basicShadow, curlShadow;
};

// A book of pages turned forward by dragging from the right part of the page, with a page curl:
// a fold that follows the finger, the back of the page on the near side of it and shadows along
// it. It stays one page ahead of the page on top and ends with a closing page.
class Flipbook : public std::enable_shared_from_this<Flipbook> {
  public:
    // Makes a book with its four curl images (hidden) above every page, listening to the module's
    // group. The module must be loaded and outlive the book.
    static std::shared_ptr<Flipbook> newFlipbook(App& app, FlipbookModule& module,
                                                 const FlipbookImages& images);
    ~Flipbook();

    // A page with this text and the page number `counterPages`, beneath every page made so far.
    void addPage(const std::string& text);
    // Places the curl for a finger at x (less 15 during a drag), y, whose touch began at yStart.
    void updateCurlEffect(double x, double y, double yStart);
    // Shows or hides the back page and the three shadows together.
    void setAssetsVisible(bool shown);
    // The group's touch listener: false for a touch it declines, true for the events of its drags.
    bool touch(const eng::TouchEvent& e);
    // Ends what a visit left behind: lets go of a drag under way, takes its curl images off the
    // stage and stops listening. The pages are the notebook's to remove.
    void stopListening();

    int currentPage() const { return currentPage_.value_or(module_.currentPage); }
    bool isFocus() const { return isFocus_; }
    eng::Image* backPage() const { return backPage_.get(); }
    eng::Image* backShadow() const { return backShadow_.get(); }
    eng::Image* basicShadow() const { return basicShadow_.get(); }
    eng::Image* curlShadow() const { return curlShadow_.get(); }

  private:
    Flipbook(App& app, FlipbookModule& module) : app_(app), module_(module) {}
    eng::Group* page(int number) const;
    void turn();
    void makeNextPage();
    void removeCurlImages();

    App& app_;                // non-owning: outlives every scene
    FlipbookModule& module_;  // non-owning: the notebook's module state, which outlives its book
    eng::Handle<eng::Image> backPage_, backShadow_, basicShadow_, curlShadow_;
    bool isFocus_ = false;
    int focusTouch_ = 0;
    // Given on the first turn; until then the book reads the module's page 1.
    std::optional<int> currentPage_;
};

}  // namespace fg
