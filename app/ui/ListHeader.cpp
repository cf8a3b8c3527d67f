/*
 * Builds the two fixed parts of a list screen, the caption band and the "New" button, as nodes
 * added to the caller's view.
 */
#include "app/ui/ListHeader.h"

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"

namespace fg {

void addListBar(eng::Group& view, const std::string& caption) {
    eng::Group& bar = view.add<eng::Group>();
    bar.setPosition(160, 165);
    bar.add<eng::Image>("assets/topPrueba2.png", 327, 35);
    bar.add<eng::Text>(caption, "Bariol", 22, eng::Color::white()).setY(-2);
    bar.toBack();
}

void addListNewButton(App& app, eng::Group& view, std::function<void()> onNew) {
    eng::ButtonOptions o;
    o.label = app.tr("New");
    o.font = "Bariol";
    o.fontSize = 22;
    o.width = kListNewWidth;
    o.height = kListNewHeight;
    // `onNew` is called without a test, so it must not be empty.
    o.onRelease = [&app, onNew = std::move(onNew)](eng::Button&) {
        app.playSound(2);
        onNew();
    };
    // Placed by its centre: 210 + 50 = 260 across, 90 + 25 = 115 down.
    view.add<eng::Button>(app.widgets, o)
        .setPosition(kListNewLeft + kListNewWidth / 2, kListNewTop + kListNewHeight / 2);
}

}  // namespace fg
