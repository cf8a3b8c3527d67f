/*
 * Turns finger drags on a shared display group into page turns. Each touch event goes through
 * touch, which claims the drag, has curlLayout work out the fold, and spreads the result over four
 * curl images and the mask of the page on top. When a drag that counts as a turn ends, the top
 * page leaves the screen, the page number advances and one further page is made underneath. Pages,
 * mask and group live in the module and outlast a book, while the curl images belong to the book,
 * so objects are reached through handles that are checked before use.
 */
#include "app/notebook/Flipbook.h"

#include <cmath>

#include "app/core/App.h"
#include "app/notebook/CurlGeometry.h"
#include "app/notebook/FlipbookRules.h"
#include "engine/display/Text.h"

namespace fg {

namespace {
constexpr double W = kCurlWidth, H = kCurlHeight;
constexpr const char* kMaskFile = "assets/mask1.png";
constexpr const char* kPageFile = "assets/blankPage.jpg";
constexpr const char* kHandwriting = "alliewriting!";
constexpr double kPageWidth = 295, kPageHeight = 440, kPageCentreX = 145;
// The page's mask at rest lies this far right of the page's centre, where the whole page shows.
constexpr double kPageRestMaskX = W;
constexpr double kTextLeft = 20, kTextTop = 75, kTextWidth = 270, kTextHeight = 400, kTextSize = 14;
constexpr double kNumberLeft = 140, kNumberTop = 435, kNumberSize = 16;
constexpr double kBackShadowHeight = H - 25;
constexpr double kStripWidth = 40, kStripHeight = 4, kStripYScale = 115;
// During a drag the curl follows a point a little left of the finger.
constexpr double kFingerLead = 15;

// Strips are placed with withAnchor false: the layout gives them an anchor of 0, which would
// overwrite the edge anchors set in newFlipbook. They also carry no mask, so the mask values are
// skipped for them.
void place(eng::Image& img, const CurlImagePlacement& p, bool withAnchor) {
    if (withAnchor) img.setAnchor(p.anchorX, 0);
    img.setRotation(p.rotation);
    img.setPosition(p.x, H / 2);
    if (img.mask()) {
        img.setMaskRotation(p.maskRotation);
        img.setMaskX(p.maskX);
    }
}

void show(eng::Image* img, bool shown) {
    if (img) img->setVisible(shown);
}
}  // namespace

FlipbookModule::~FlipbookModule() {
    if (eng::Group* g = displayGroup.get()) g->removeSelf();
}

void FlipbookModule::load(eng::Group& stage) {
    if (!mask) mask = eng::makeMask(kMaskFile);
    if (!displayGroup) displayGroup = eng::handleOf(stage.add<eng::Group>());
}

std::shared_ptr<Flipbook> Flipbook::newFlipbook(App& app, FlipbookModule& module,
                                                const FlipbookImages& images) {
    // The constructor is private, so std::make_shared cannot reach it. The book must still be
    // owned by a shared_ptr, because touch calls shared_from_this.
    std::shared_ptr<Flipbook> book(new Flipbook(app, module));
    eng::Group* group = module.displayGroup.get();
    // Without a display group the caller still gets a book, but one with no curl images and no
    // listener.
    if (!group) return book;
    // Bottom to top, above every page: pages are always inserted beneath everything.
    eng::Image& backShadow = group->add<eng::Image>(images.backShadow);
    backShadow.setSize(backShadow.width(), kBackShadowHeight);
    backShadow.setMask(module.mask);
    eng::Image& backPage = group->add<eng::Image>(images.backPage);
    backPage.setMask(module.mask);
    // The strips are 40 x 4 stretched 115 times along the fold; their files hold the rows that
    // stretch needs.
    eng::Image& basicShadow = group->add<eng::Image>(images.basicShadow, kStripWidth, kStripHeight);
    // The two strips are anchored at opposite edges, -20 and +20 from their centres. Both sit on
    // the fold, so widening stretches the basic shadow to its right and the curl shadow to its
    // left.
    basicShadow.setAnchor(-kStripWidth / 2, 0);
    eng::Image& curlShadow = group->add<eng::Image>(images.curlShadow, kStripWidth, kStripHeight);
    curlShadow.setAnchor(kStripWidth / 2, 0);
    for (eng::Image* img : {&backShadow, &backPage, &basicShadow, &curlShadow}) {
        img->setY(H / 2);
        img->setVisible(false);
    }
    for (eng::Image* strip : {&basicShadow, &curlShadow}) strip->setScale(kShadowRestScale, kStripYScale);
    book->backShadow_ = eng::handleOf(backShadow);
    book->backPage_ = eng::handleOf(backPage);
    book->basicShadow_ = eng::handleOf(basicShadow);
    book->curlShadow_ = eng::handleOf(curlShadow);

    // The group outlives the book, so a shared_ptr captured here would keep the book alive through
    // its own listener. Once the book is gone, the listener declines every touch.
    std::weak_ptr<Flipbook> weak = book;
    group->setTouchListener([weak](const eng::TouchEvent& e) {
        const std::shared_ptr<Flipbook> b = weak.lock();
        return b ? b->touch(e) : false;
    });
    return book;
}

// The app may already be gone (a book still open when the app closes), so only handles are used.
Flipbook::~Flipbook() {
    removeCurlImages();
}

// Runs from both stopListening and the destructor, so it has to cope with images that are already
// gone.
void Flipbook::removeCurlImages() {
    for (eng::Image* img : {backPage_.get(), backShadow_.get(), basicShadow_.get(), curlShadow_.get()})
        if (img) img->removeSelf();
    if (eng::Group* g = module_.displayGroup.get()) g->setTouchListener(nullptr);
}

void Flipbook::addPage(const std::string& text) {
    eng::Group* group = module_.displayGroup.get();
    if (!group) return;
    eng::Group& page = group->insertAt<eng::Group>(0);
    page.setPosition(kPageCentreX, H / 2);
    page.add<eng::Image>(kPageFile, kPageWidth, kPageHeight);
    eng::Text& body = page.add<eng::Text>(text, kHandwriting, kTextSize, kTextWidth, kTextHeight,
                                          eng::TextAlign::left, eng::Color::black());
    body.setAnchorFraction(0, 0);
    // Children are placed relative to the page's own position, so content coordinates are shifted
    // by it: left 20 becomes 20 - 145 = -125, and top 75 becomes 75 - 240 = -165.
    body.setPosition(kTextLeft - kPageCentreX, kTextTop - H / 2);
    eng::Text& number = page.add<eng::Text>(std::to_string(module_.counterPages), kHandwriting, kNumberSize,
                                            eng::Color::black());
    number.setAnchorFraction(0, 0);
    number.setPosition(kNumberLeft - kPageCentreX, kNumberTop - H / 2);
    // The mask cuts the page along the fold during a drag; the whole page takes touches.
    page.setMask(module_.mask);
    page.setMaskX(kPageRestMaskX);
    page.setHitTestMasked(false);
    ++module_.counterPages;
    module_.pages.push_back(eng::handleOf(page));
}

eng::Group* Flipbook::page(int number) const {
    // Numbers start at 1. Zero must be refused here, since subtracting 1 from an unsigned zero
    // would wrap to a huge index. A page already turned away keeps its slot, but its handle may
    // give null.
    if (number < 1 || static_cast<size_t>(number) > module_.pages.size()) return nullptr;
    return module_.pages[static_cast<size_t>(number) - 1].get();
}

void Flipbook::updateCurlEffect(double x, double y, double yStart) {
    const CurlLayout c = curlLayout(x, y, yStart);
    if (eng::Image* img = backPage_.get()) place(*img, c.backPage, true);
    if (eng::Image* img = backShadow_.get()) place(*img, c.backShadow, true);
    for (auto [handle, p] :
         {std::pair{curlShadow_, &c.curlShadow}, std::pair{basicShadow_, &c.basicShadow}}) {
        eng::Image* img = handle.get();
        if (!img) continue;
        place(*img, *p, false);
        // For x = 200 the fold is at 260, so the curl shadow scales to 1.01 - 0.625 = 0.385 and
        // the basic shadow to about 0.80. At x = 260 the fold is exactly 290: the curl shadow
        // shows, while the basic shadow stays hidden at 0.01.
        img->setXScale(p->xScale);
        img->setVisible(p->shown);
    }
    show(backPage_.get(), c.backPage.shown);
    show(backShadow_.get(), c.backShadow.shown);
    if (eng::Group* top = page(currentPage())) {
        top->setMaskRotation(c.topPageMaskRotation);
        top->setMaskX(c.topPageMaskX);
    }
}

void Flipbook::setAssetsVisible(bool shown) {
    for (eng::Image* img : {backPage_.get(), backShadow_.get(), basicShadow_.get(), curlShadow_.get()})
        show(img, shown);
}

bool Flipbook::touch(const eng::TouchEvent& e) {
    const std::shared_ptr<Flipbook> keep = shared_from_this();  // a listener may end the visit
    if (e.phase == eng::TouchPhase::began) {
        // One drag at a time: a second finger is declined while the first holds the book.
        if (isFocus_ || !acceptsDrag(e.xStart, currentPage(), static_cast<int>(module_.pages.size())))
            return false;
        if (eng::Group* next = page(currentPage() + 1)) next->setVisible(true);
        app_.engine.touches().setFocus(module_.displayGroup, e.id);
        isFocus_ = true;
        focusTouch_ = e.id;
        // The update further down decides again in this same event. A touch at 300 gives x = 285
        // and a fold at 302.5, so the images are hidden again at once.
        setAssetsVisible(true);
    }
    if (e.phase == eng::TouchPhase::ended &&
        playsPageSound(e.xStart, e.x, currentPage(),
                       static_cast<int>(app_.settings.number("nPagesUnlocked"))))
        app_.playSound(7);
    if (!isFocus_ || e.id != focusTouch_) return false;

    updateCurlEffect(e.x - kFingerLead, e.y, e.yStart);
    if (e.phase == eng::TouchPhase::ended || e.phase == eng::TouchPhase::cancelled) {
        // With x at the full width the fold is 320, beyond 290, and the angle is 0, so the curl
        // images hide and the top page's mask straightens. This must come before turn, which
        // changes the page that currentPage names.
        updateCurlEffect(W, 0, 0);
        if (turnsPage(e.xStart, e.x)) turn();
        setAssetsVisible(false);
        app_.engine.touches().setFocus({}, e.id);
        isFocus_ = false;
    }
    return true;
}

void Flipbook::turn() {
    if (eng::Group* top = page(currentPage())) {
        top->setVisible(false);
        top->removeSelf();
    }
    // Set before makeNextPage, which picks the new page from the number already advanced. The
    // module's own currentPage is left alone.
    currentPage_ = currentPage() + 1;
    makeNextPage();
}

void Flipbook::makeNextPage() {
    const NextPage next =
        nextPageAfterTurn(currentPage(), static_cast<int>(app_.settings.number("nPagesUnlocked")));
    switch (next.kind) {
        case NextPage::Kind::tips: {
            const std::string language = app_.settings.text("userDefinedLanguage", app_.language);
            addPage(pageText(module_.tipsRecs, next.firstTip, next.lastTip, language));
            break;
        }
        case NextPage::Kind::closing:
            addPage(app_.tr("Final page"));
            break;
        case NextPage::Kind::none:
            break;
    }
}

// Unlike the end of a drag in touch, this neither turns the page nor makes a new one.
void Flipbook::stopListening() {
    if (isFocus_) {
        // Only our own hold on the touch is let go; another object may have taken it since.
        if (app_.engine.touches().focus(focusTouch_) == eng::Handle<eng::Node>(module_.displayGroup))
            app_.engine.touches().setFocus({}, focusTouch_);
        isFocus_ = false;
        if (eng::Group* top = page(currentPage())) top->setMaskX(kPageRestMaskX);
    }
    removeCurlImages();
}

}  // namespace fg
