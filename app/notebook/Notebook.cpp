#include "app/notebook/Notebook.h"

#include "app/notebook/FlipbookRules.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"
#include "engine/display/Image.h"

namespace fg {

namespace {
constexpr double kBackButtonLift = 15;

eng::Button* backButton(App& app) {
    return app.sceneState.backButton.get();
}
}  // namespace

void Notebook::create(const NotebookParams& params) {
    if (params.var1 == "food") table_ = "foodTips";
    if (params.var1 == "exercise") table_ = "exerciseTips";
    view().add<eng::Image>("assets/bgNotebook.png", 320, 572).setPosition(160, 240);
    if (eng::Button* b = backButton(app_)) b->setY(kTitleBarCentreY - kBackButtonLift);
    startFingerHint();
    // The book's group is made with the module, before the back button is raised above it.
    module_.flipbook.load(app_.engine.scenes().stage());
    module_.flipbook.counterPages = 1;
    app_.stashedTimer(view(), kBookDelayMs, [this] { makeBook(); });
}

// Shown on every visit. Its moves are not stashed: leaving the scene does not stop them, and the
// finger goes with the scene's view.
void Notebook::startFingerHint() {
    eng::Image& finger = view().add<eng::Image>("assets/dedoPage.png", 178, 238);
    finger.setPosition(290, 475);
    eng::Engine& engine = app_.engine;
    engine.transitionTo(
        finger, {.time = kHintGlideMs, .x = 100.0, .onComplete = [&engine](eng::Handle<eng::Node> f) {
                     if (eng::Node* n = f.get())
                         engine.transitionTo(*n, {.alpha = 0.0, .onComplete = [](eng::Handle<eng::Node> g) {
                                                      if (eng::Node* m = g.get()) m->removeSelf();
                                                  }});
                 }});
}

void Notebook::makeBook() {
    FlipbookModule& m = module_.flipbook;
    module_.myFirstFlipbook = Flipbook::newFlipbook(app_, m,
                                                    {"assets/background_back.png", "assets/mainshadow.png",
                                                     "assets/newshadow.png", "assets/curlshadow.png"});
    m.tipsRecs.clear();
    // An unreadable table leaves the pages blank, as an empty one would.
    if (!table_.empty() && app_.db) (void)dbFunctions::loadTips(table_, m.tipsRecs, *app_.db);
    const std::string language = app_.settings.text("userDefinedLanguage", app_.language);
    module_.myFirstFlipbook->addPage(pageText(m.tipsRecs, 1, kTipsPerPage, language));
    module_.myFirstFlipbook->addPage(pageText(m.tipsRecs, kTipsPerPage + 1, 2 * kTipsPerPage, language));
}

void Notebook::enter(const NotebookParams&) {
    showTabBar(app_, false);
    setTitle(app_, "Notebook");
    showBackButton(app_, true);
}

void Notebook::exit() {
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    FlipbookModule& m = module_.flipbook;
    // The book lets go of a drag under way first, so nothing of the curl stays over the next scene.
    if (module_.myFirstFlipbook) module_.myFirstFlipbook->stopListening();
    for (const eng::Handle<eng::Group>& page : m.pages)
        if (eng::Group* p = page.get()) p->removeSelf();
    m.pages.clear();
    m.counterPages = 0;
    m.tipsRecs.clear();
    if (eng::Button* b = backButton(app_)) b->setY(kTitleBarCentreY);
    module_.myFirstFlipbook.reset();
}

}  // namespace fg
