#include "app/diary/TipPage.h"

#include "app/diary/TipChoice.h"
#include "app/store/DbFunctions.h"
#include "engine/display/Image.h"

namespace fg {

namespace {
constexpr double kHeadingTop = 115, kTipTop = 168, kHeadingMinSize = 12;
constexpr double kHeadingRoom = kTipTop - kHeadingTop - 2;

const std::string& column(const TipRecord& r, TipColumn c) {
    switch (c) {
        case TipColumn::english:
            return r.english;
        case TipColumn::spanish:
            return r.spanish;
        case TipColumn::french:
            return r.french;
        case TipColumn::italian:
            return r.italian;
        case TipColumn::german:
            return r.german;
        case TipColumn::portuguese:
            return r.portuguese;
    }
    return r.english;
}

// A text box placed by its top-left corner.
template <class T>
void placeTopLeft(T& node, double left, double top) {
    node.setAnchorFraction(0, 0);
    node.setPosition(left, top);
}
}  // namespace

TipPageTexts buildTipPage(App& app, eng::Group& view, const std::string& headingKey, double headingSize,
                          const std::string& tip, std::function<void()> onCheck) {
    view.add<eng::Image>("assets/bgNotebook4.jpg", 320, 480 + 90).setPosition(160, 240);

    eng::EmbossedText& heading = view.add<eng::EmbossedText>(app.tr(headingKey), "Bariol", headingSize, 190,
                                                             300, eng::TextAlign::left, eng::Color::black());
    // A long heading (two lines in some languages) would run into the tip: it gets smaller until
    // it fits above it.
    for (double size = headingSize - 1; heading.measured().height > kHeadingRoom && size >= kHeadingMinSize;
         --size)
        heading.setFont("Bariol", size);
    placeTopLeft(heading, 70, kHeadingTop);
    eng::EmbossedText& text = view.add<eng::EmbossedText>(tip, "alliewriting!", 16, 220, 300,
                                                          eng::TextAlign::left, eng::Color::black());
    placeTopLeft(text, 60, kTipTop);

    eng::Image& check = view.add<eng::Image>("assets/checkIcon.png", 50, 50);
    check.setPosition(320 - 80, 400);
    check.setTapListener([onCheck = std::move(onCheck)](const eng::TapEvent&) {
        onCheck();
        return true;
    });
    return {eng::handleOf(heading), eng::handleOf(text)};
}

std::string tipText(App& app, std::string_view table, int number, std::string_view language) {
    std::vector<TipRecord> tips;
    if (!app.db || !dbFunctions::loadTips(table, tips, *app.db)) return {};
    if (number < 1 || static_cast<size_t>(number) > tips.size()) return {};
    return column(tips[static_cast<size_t>(number) - 1], tipColumn(language));
}

int drawWhole(App& app, int low, int high) {
    if (high <= low) return low;
    if (high - low >= 10000) high = low + 9999;
    const int span = high - low + 1;
    // Two draws of 1 to 100 make one even draw of 0 to 9999; the top part that would favour the
    // first values of the span is drawn again.
    const int limit = (10000 / span) * span;
    for (;;) {
        const int v = (app.chance() - 1) * 100 + (app.chance() - 1);
        if (v < limit) return low + v % span;
    }
}

}  // namespace fg
