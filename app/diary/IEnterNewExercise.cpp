#include "app/diary/IEnterNewExercise.h"

#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/store/Tables.h"
#include "app/ui/Chrome.h"
#include "app/ui/EntryStore.h"
#include "app/ui/Patterns.h"
#include "app/ui/Routes.h"

namespace fg {

namespace {
constexpr double kColumns[] = {0.17, 0.39, 0.61, 0.83};
constexpr double kRows[] = {0.25, 0.38, 0.51, 0.64, 0.77, 0.90};
constexpr double kIconSize = 55;
constexpr double kHeaderSize = 24, kHeaderMinSize = 10;
// Between the title bar and the first row of icons.
constexpr double kHeaderTop = 61;
constexpr double kHeaderRoom = 480 * 0.25 - 55.0 / 2 - kHeaderTop;
const eng::Color kHeaderGreen = eng::Color::rgb255(159, 193, 110);
}  // namespace

std::string exerciseLabel(const std::string& name, double minutes) {
    return name + " " + formatShortest(minutes) + " min";
}

void IEnterNewExercise::create(const IEnterNewExerciseParams& params) {
    name_ = params.var1;
    fgs_ = params.var2;

    eng::Group& v = view();
    // The same words in every language.
    eng::Text& header = v.add<eng::Text>("Selecciona un icono para " + name_, "Bariol-Light", kHeaderSize,
                                         280, 0, eng::TextAlign::centre, kHeaderGreen);
    // A long name would run into the first row of icons: the text gets smaller until it fits.
    for (double size = kHeaderSize - 1; header.measured().height > kHeaderRoom && size >= kHeaderMinSize;
         --size)
        header.setFont("Bariol-Light", size);
    header.setAnchorFraction(0.5, 0);
    header.setPosition(160, kHeaderTop);

    for (size_t i = 0; i < 24; ++i) {
        const std::string base = std::string("assets/icons/exercise/") + kExerciseIcons[i];
        IconButtonOptions o;
        o.image = base + ".png";
        o.pressedImage = base + "On.png";
        o.width = o.height = kIconSize;
        o.box = boxes::wide;
        o.sound = 6;
        o.soundOnPress = true;
        o.onRelease = [this, icon = o.image] { pick(icon); };
        iconButton(app_, v, 320 * kColumns[i % 4], 480 * kRows[i / 4], o);
    }
}

void IEnterNewExercise::enter(const IEnterNewExerciseParams&) {
    showTabBar(app_, false);
    showBackButton(app_, true);
    // Set but not slid in, as on the exercise entry.
    setTitle(app_, "Select an icon");
}

void IEnterNewExercise::pick(const std::string& icon) {
    if (picked_) return;
    picked_ = true;
    const int64_t now = app_.engine.clock().epochSeconds();
    const std::string label = exerciseLabel(name_, app_.settings.number("exerciseMin", 0));

    SceneState& s = app_.sceneState;
    const bool trip = s.timeTravelActive.value_or(false);
    const bool stored = storeEntry(
        app_, kExerciseTable,
        [&] {
            return trip && s.timeTravelDate
                       ? dbFunctions::insertDataTimeTravel(kExerciseTable, label, fgs_, icon,
                                                           *s.timeTravelDate, *app_.db)
                       : dbFunctions::insertData(kExerciseTable, label, fgs_, icon, *app_.db);
        },
        [&] {
            addToFront(*recentList(app_.foodBox, kExerciseTable),
                       RecentItem{label, static_cast<double>(fgs_), icon, now});
        });
    if (!stored) {
        picked_ = false;
        tellEntryNotSaved(app_);
        return;
    }
    // The pick ends a trip to another day (one without a day stores the entry today).
    if (trip) s.timeTravelActive = false;

    // Every exercise entered here is followed by its tip, whatever the tips setting says.
    app_.gotoScene(kExerciseTip, eng::SceneEffect::slideLeft, 400, {.var1 = std::string(kExerciseTable)});
}

}  // namespace fg
