#include "app/rewards/Grafico.h"

#include <algorithm>

#include "app/core/Bmi.h"
#include "app/rewards/WeightChart.h"
#include "engine/charts/LineChart.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/native/KeyValueBox.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {
constexpr double kChartLeftShare = 0.23;
constexpr double kChartTop = 60;
constexpr double kLinesStartLeft = 455, kLinesSlide = 335;
constexpr int64_t kLinesDelayMs = 500, kLinesSlideMs = 1000;
constexpr double kLineTops[] = {-28, -5, 18};  // relative to the button row
constexpr double kLineSize = 16, kLineFloorSize = 11;
constexpr double kRightMargin = 4;
constexpr double kTitleFloorSize = 14;
const eng::Color kLineColor = eng::Color::rgb255(159, 193, 110);

// The content width the screen shows: the letterbox's bands lie outside it.
double visibleWidth(const eng::Letterbox& s) {
    return std::min(s.screenWidth(), eng::Letterbox::kContentWidth);
}

// Long weight labels ("158.75") leave the turned weight title too little room left of the chart:
// it is set smaller, down to a floor, so that it stays on the screen, and keeps its distance from
// the labels.
void keepTitleOnScreen(eng::Group& chart, double screenLeft) {
    for (size_t i = 0; i < chart.numChildren(); ++i) {
        eng::Node& n = chart.child(i);
        if (n.kind() != eng::Node::Kind::text || n.rotation() != -90) continue;
        auto& title = static_cast<eng::Text&>(n);
        const double nearSide = title.contentBounds().x + title.contentBounds().width;
        while (title.contentBounds().x < screenLeft + kRightMargin && title.style().size > kTitleFloorSize) {
            title.setFont(title.style().font, title.style().size - 1);
            // Centred again, its near side where it was.
            title.setAnchorFraction(0.5, 0.5);
            title.setX(title.x() + (nearSide - (title.contentBounds().x + title.contentBounds().width)));
        }
    }
}
}  // namespace

void Grafico::create(const eng::SceneParams&) {
    const eng::Letterbox& screen = app_.engine.screen();
    eng::Rect& bg =
        view().add<eng::Rect>(screen.screenWidth(), screen.screenHeight(), eng::Color::rgb255(245, 245, 245));
    bg.setPosition(screen.screenOriginX() + screen.screenWidth() / 2,
                   screen.screenOriginY() + screen.screenHeight() / 2);
    // Takes the touches that land on the overlay's background.
    bg.setHitTestable(true);
    bg.setTouchListener([](const eng::TouchEvent&) { return true; });

    const WeightChartPlace place = weightChartPlace(screen.pixelWidth(), screen.pixelHeight());
    const WeightUnit unit = chartUnit(app_.settings);
    const std::vector<WeightEntry> history = weightHistoryFromJson(
        app_.settingsBox.find("tablaFechaPeso") ? *app_.settingsBox.find("tablaFechaPeso")
                                                : nlohmann::json());
    const double width = visibleWidth(screen);
    eng::Group& chart = eng::charts::newLineChart(
        view(), weightTable(history, unit, app_.tr("WEIGHT")),
        weightChartOptions(width, place.chartHeight, unit, app_.tr("DATE"), app_.tr("WEIGHT")));
    chart.setPosition(kChartLeftShare * width, kChartTop);
    keepTitleOnScreen(chart, screen.screenOriginX());

    eng::ButtonOptions great;
    great.label = app_.tr("Great!");
    great.font = "Bariol";
    great.fontSize = 24;
    great.labelColor = eng::Color::rgb255(0, 122, 255);
    great.defaultFile = "assets/blankBtnVerde.png";
    great.overFile = "assets/blankBtnVerdeDown.png";
    great.width = 100;
    great.height = 40;
    great.onRelease = [&app = app_](eng::Button&) {
        app.playSound(6);
        app.engine.scenes().hideOverlay();
    };
    view().add<eng::Button>(app_.widgets, great).setPosition(60, place.buttonRowY);

    if (fillMissingBmi(app_.settingsBox, app_.translations, app_.language) == FillBmiResult::saveFailed)
        std::fprintf(stderr, "forkgauge: the computed BMI could not be saved\n");
    slideInLines(place.buttonRowY);

    if (history.size() == 1) {
        eng::Text& keep = view().add<eng::Text>(app_.tr("Keep going"), "bariol", 14, 310, 40,
                                                eng::TextAlign::left, eng::Color::black());
        keep.setMinSize(10);
        keep.setPosition(screen.screenOriginX() + 5 + 155, screen.screenOriginY() + 5 + 20);
    }
}

void Grafico::slideInLines(double rowY) {
    const std::array<std::string, 3> lines =
        weightLines(app_.settings, app_.translations, app_.language, chartUnit(app_.settings));
    const double endLeft = kLinesStartLeft - kLinesSlide;
    const double room = visibleWidth(app_.engine.screen()) - endLeft - kRightMargin;
    for (size_t i = 0; i < lines.size(); ++i) {
        eng::Text& t =
            view().add<eng::Text>(lines[i], "Bariol", kLineSize, room, 0, eng::TextAlign::left, kLineColor);
        // Between its left edge and the screen's: set smaller, down to a floor, then shortened.
        t.setMaxWidth(room);
        t.setMinSize(kLineFloorSize);
        t.setAnchorFraction(0, 0);
        t.setPosition(kLinesStartLeft, rowY + kLineTops[i]);
        eng::Handle<eng::Text> h = eng::handleOf(t);
        // Owned by the overlay: closing it first leaves nothing to move.
        after(kLinesDelayMs, [this, h, endLeft] {
            if (eng::Text* line = h.get())
                transitionTo(*line, {.time = kLinesSlideMs, .easing = eng::Easing::outExpo, .x = endLeft});
        });
    }
}

}  // namespace fg
