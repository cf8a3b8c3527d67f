#include "app/main/StartUp.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/achievements/InitAchievements.h"
#include "app/core/App.h"
#include "app/core/Format.h"
#include "app/core/LanguageChoice.h"
#include "app/main/Scenes.h"
#include "app/store/DatabaseCopy.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/store/Tables.h"
#include "app/ui/Chrome.h"
#include "engine/core/OffCallersCpu.h"
#include "engine/native/DesktopMailComposer.h"
#include "engine/net/DeferredHttpClient.h"
#include "engine/net/OAuthTwitterClient.h"
#include "engine/runtime/Engine.h"
#include "engine/widgets/AlertDialog.h"
#include "engine/widgets/DrawnAlerts.h"
#include "engine/widgets/DrawnRatingPrompt.h"

namespace fg {

namespace {

namespace fs = std::filesystem;
constexpr const char* kDatabaseFile = "mydatabase.sqlite";
constexpr int64_t kPrepareSoundsMs = 300;
// The exit status of a run that could not start (its stores are missing or broken).
constexpr int kFatalExitCode = 3;

// Owns, in this order, the services and the app that uses them; the app goes first.
struct AppHost {
    std::shared_ptr<void> diaryJob;  // its thread is joined last
    eng::Services services;
    std::unique_ptr<App> app;
};

// A headless run differs from the desktop only in its window and its clock: it keeps the real
// network, so a script posts the report and asks Twitter at the configured addresses.
void useRealNetwork(eng::Services& s, eng::Engine& engine, const AppConfig& config) {
    auto http = std::make_unique<eng::DeferredHttpClient>(engine.mainQueue());
    auto twitter = std::make_unique<eng::OAuthTwitterClient>(*http, engine.clock(), config.twitterApiBase);
    twitter->setAccessToken(config.twitterUserToken, config.twitterUserTokenSecret);
    s.twitter.reset();  // it refers to the old HTTP client
    s.http = std::move(http);
    s.twitter = std::move(twitter);
}

eng::Services makeServices(eng::Engine& engine, const AppConfig& config) {
    const eng::EngineOptions& o = engine.options();
    if (o.headless) {
        eng::DeviceFacts facts;
        facts.interfaceLanguage = o.interfaceLanguage;
        facts.localeLanguage = o.localeLanguage;
        facts.documentsFolder = o.documentsDir;
        facts.resourcesFolder = o.resourcesDir;
        facts.temporaryFolder = fs::path(o.documentsDir) / "tmp";
        std::error_code ec;
        fs::create_directories(facts.temporaryFolder, ec);
        fs::permissions(facts.temporaryFolder, fs::perms::owner_all, ec);
        eng::Services s = eng::makeRecordingServices({facts}, engine.mainQueue());
        useRealNetwork(s, engine, config);
        // Mails are written into the outbox as on the desktop, but no mail program starts, so a
        // script can read what the user would send.
        s.mail = std::make_unique<eng::DesktopMailComposer>(facts.documentsFolder, engine.clock(), "");
        return s;
    }
    eng::DesktopServiceOptions d;
    d.device.interfaceLanguage = o.interfaceLanguage;
    d.device.localeLanguage = o.localeLanguage;
    d.device.documentsFolder = fs::path(o.documentsDir);
    d.device.resourcesFolder = fs::path(o.resourcesDir);
    d.requestQuit = [&engine] { engine.quit(); };
    d.twitterApiBase = config.twitterApiBase;
    eng::Services s = eng::makeDesktopServices(d, engine.mainQueue(), engine.clock());
    if (auto* twitter = dynamic_cast<eng::OAuthTwitterClient*>(s.twitter.get()))
        twitter->setAccessToken(config.twitterUserToken, config.twitterUserTokenSecret);
    return s;
}

// Nothing can work without the stores: say so plainly, and leave when the person has read it.
// The run ends in failure whichever way it ends.
void showFatal(App& app, const std::string& message) {
    std::fprintf(stderr, "forkgauge: %s\n", message.c_str());
    app.engine.fail(kFatalExitCode);
    app.services.alerts->show({"ForkGauge", message, {"OK"}},
                              [&app](std::optional<size_t>) { app.services.appExit->leave(); });
}

// The text of the fatal alert for a diary database that could not be made ready.
const char* fatalKey(DatabaseCopyResult::Status status) {
    using S = DatabaseCopyResult::Status;
    switch (status) {
        case S::shippedUnusable:
            return "Shipped database unusable";
        case S::cannotKeepAside:
            return "Damaged diary not moved";
        default:
            return "Diary cannot be opened";
    }
}

std::string withFile(std::string text, const std::string& name) {
    if (const size_t at = text.find("{file}"); at != std::string::npos)
        text.replace(at, 6, breakableFileName(name));
    return text;
}

// The diary database, made ready on a thread of its own while the engine is built and the boxes
// and the translation table are read: checked, a damaged one kept aside, the shipped copy where
// one is needed (checked first), then the app's own tables. Nothing else touches the file
// meanwhile; start-up takes it before any screen can read it.
struct DiaryReady {
    DatabaseCopyResult copy;
    std::shared_ptr<Db> db;
    bool tablesMade = false;
};

DiaryReady makeDiaryReady(const fs::path& resources, const fs::path& documents, int64_t now,
                          const eng::Clock& clock) {
    // A copy made now gets the app's tables before it is in place, unless the shipped file comes
    // with them all (as the build makes it): then it is only copied.
    const PrepareCopy prepare{
        [](const DatabaseVerdict& shipped) { return !dbFunctions::holdsAppSchema(shipped.objects); },
        [&clock](const fs::path& copy) { return dbFunctions::createAppTablesInCopy(copy, clock); }};
    DiaryReady r{
        ensureDatabaseCopy(resources / kDatabaseFile, documents / kDatabaseFile, now, prepare), {}, false};
    if (r.copy.ok()) r.db = dbFunctions::setUpDatabase(documents, kDatabaseFile, clock);
    // A copy prepared just now holds the app's tables already, as the same statements make them.
    if (r.db) r.tablesMade = r.copy.prepared || dbFunctions::createAppTables(*r.db);
    return r;
}

// That work, begun on a thread of its own; start-up does it itself when it needs the result and
// the thread has not begun yet (a busy machine may not have run it), and else waits for it.
class DiaryJob {
  public:
    DiaryJob(const fs::path& resources, const fs::path& documents, const eng::Clock& clock)
        : work_([resources, documents, now = clock.epochSeconds(), &clock] {
              return makeDiaryReady(resources, documents, now, clock);
          }) {
        try {
            thread_ = std::thread([this, off = eng::OffCallersCpu()] {
                off.stepAside();
                runOnce();
            });
        } catch (const std::system_error&) {
            // No thread to spare: take() does the work.
        }
    }
    DiaryJob(const DiaryJob&) = delete;
    DiaryJob& operator=(const DiaryJob&) = delete;
    ~DiaryJob() {
        if (thread_.joinable()) thread_.join();
    }
    DiaryReady take() {
        runOnce();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return result_.has_value(); });
        return std::move(*result_);
    }

  private:
    void runOnce() {
        if (begun_.exchange(true)) return;
        DiaryReady r = work_();
        std::lock_guard lock(mutex_);
        result_ = std::move(r);
        done_.notify_all();
    }

    std::function<DiaryReady()> work_;
    std::atomic<bool> begun_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::optional<DiaryReady> result_;
    std::thread thread_;  // last: it starts once the rest is made
};

// The translation table, read on a thread of its own while the engine is built. A start that
// wants another file than the one begun, or that could not have a thread, reads it itself.
class TranslationsJob {
  public:
    TranslationsJob() = default;
    explicit TranslationsJob(fs::path file) : file_(std::move(file)) {
        try {
            table_ = std::async(std::launch::async, [file = file_, off = eng::OffCallersCpu()] {
                off.stepAside();
                return Translations::load(file);
            });
        } catch (const std::system_error&) {
            // No thread to spare: take() reads it.
        }
    }
    // Throws as Translations::load throws.
    Translations take(const fs::path& file) {
        if (table_.valid() && file == file_) return table_.get();
        return Translations::load(file);
    }

  private:
    fs::path file_;
    std::future<Translations> table_;
};

std::shared_ptr<void> startWith(eng::Engine& engine, std::shared_ptr<DiaryJob> diary,
                                std::shared_ptr<TranslationsJob> translations);

}  // namespace

App* appOf(const std::shared_ptr<void>& host) {
    return host ? static_cast<AppHost*>(host.get())->app.get() : nullptr;
}

eng::StartUp beginForkGauge(const eng::EngineOptions& options, const eng::Clock& clock) {
    auto diary = std::make_shared<DiaryJob>(options.resourcesDir, options.documentsDir, clock);
    auto translations =
        std::make_shared<TranslationsJob>(fs::path(options.resourcesDir) / "translations.json");
    return [diary, translations](eng::Engine& engine) { return startWith(engine, diary, translations); };
}

std::shared_ptr<void> startForkGauge(eng::Engine& engine) {
    return startWith(engine,
                     std::make_shared<DiaryJob>(engine.options().resourcesDir, engine.options().documentsDir,
                                                engine.clock()),
                     std::make_shared<TranslationsJob>());
}

namespace {

std::shared_ptr<void> startWith(eng::Engine& engine, std::shared_ptr<DiaryJob> diary,
                                std::shared_ptr<TranslationsJob> translations) {
    auto host = std::make_shared<AppHost>();
    host->diaryJob = diary;
    // The configuration comes first: the network services are made with its addresses.
    AppConfigResult config = loadAppConfig(engine.options().resourcesDir, engine.options().documentsDir);
    for (const std::string& problem : config.problems)
        std::fprintf(stderr, "forkgauge: %s\n", problem.c_str());
    host->services = makeServices(engine, config.config);
    host->app = std::make_unique<App>(engine, host->services);
    App& app = *host->app;
    app.config = std::move(config.config);
    eng::Services& services = host->services;
    // Alerts are drawn by the engine in both backends, above every scene.
    services.alerts = std::make_unique<eng::DrawnAlerts>(engine.scenes().stage(), app.widgets);
    // So is the rating prompt, where no presenter that records it was given (headless runs).
    if (!services.ratingPresenter)
        services.ratingPresenter =
            std::make_unique<eng::DrawnRatingPrompt>(engine.scenes().stage(), app.widgets);
    const fs::path documents = services.device->documentsFolder();
    const fs::path resources = services.device->resourcesFolder();

    // Boxes, scene state and the translation table.
    app.foodBox = eng::KeyValueBox::open(documents, "foods");
    app.settingsBox = eng::KeyValueBox::open(documents, "settings");
    app.sceneState = SceneState{};
    try {
        app.translations = translations->take(resources / "translations.json");
    } catch (const std::exception& e) {
        (void)diary->take();
        buildChrome(app);
        showFatal(app, e.what());
        return host;
    }

    // The language, chosen once from the device's. A first start's choice, its defaults and its
    // achievements go into one save of the settings. The boxes are written in the background while
    // the first screen is built, and waited for before it is drawn.
    const bool firstStart = !app.settingsBox.has("userFGS");
    const bool languageChosen =
        firstStart && setFirstRunLanguage(app.settingsBox, services.device->interfaceLanguage(),
                                          services.device->localeLanguage());
    app.language = firstRunLanguage(app.settingsBox, services.device->interfaceLanguage(),
                                    services.device->localeLanguage());
    if (fillRecentLists(app.foodBox)) app.foodBox.saveInBackground();
    const bool settingsAdded =
        firstStart && addMissingAchievements(app.settingsBox, app.translations, app.language,
                                             engine.clock().epochSeconds());
    if (languageChosen || settingsAdded) app.settingsBox.saveInBackground();
    auto reportSaves = [&app] {
        if (!app.foodBox.finishSaving())
            std::fprintf(stderr, "forkgauge: the recent lists could not be saved\n");
        if (!app.settingsBox.finishSaving())
            std::fprintf(stderr, "forkgauge: the first start's settings could not be saved\n");
    };
    app.sceneState.userFGS = app.settings.number("userFGS");

    // Volume and the button sounds.
    services.audio->setVolume(app.settings.number("volume"));
    std::array<eng::Audio::Sound, 7> sounds{};
    for (int i = 0; i < 7; ++i)
        sounds[static_cast<size_t>(i)] =
            services.audio->load(resources / ("btnSound" + std::to_string(i + 1) + ".wav"));
    app.setSoundsLoaded(sounds);
    // The sound device is opened and the sounds decoded once the first screen is up, off the
    // event thread, so that neither the first frame nor the first tap waits for them.
    engine.after(app.appOwner(), kPrepareSoundsMs, [&audio = *services.audio] { audio.prepare(); });

    DiaryReady ready = diary->take();
    const DatabaseCopyResult& copy = ready.copy;
    if (!copy.detail.empty()) std::fprintf(stderr, "forkgauge: diary database: %s\n", copy.detail.c_str());
    app.db = std::move(ready.db);
    if (!app.db) {
        buildChrome(app);
        showFatal(app, app.tr(fatalKey(copy.status)));
        reportSaves();
        return host;
    }
    if (!ready.tablesMade) std::fprintf(stderr, "forkgauge: the diary's tables could not be made\n");

    buildChrome(app);
    registerScenes(app);
    app.armNotifications();

    if (copy.status == DatabaseCopyResult::Status::replacedDamaged) {
        const std::string name = copy.keptAside.filename().string();
        std::fprintf(stderr, "forkgauge: the diary database was damaged and is kept as %s\n", name.c_str());
        services.alerts->show({app.tr("Could not read"), withFile(app.tr("Diary kept aside"), name), {"OK"}},
                              [](std::optional<size_t>) {});
    }
    // A box that could not be read was kept aside: the person hears so (and where it went) before
    // the app goes on as if it were new, rather than silently opening the first-run guide.
    for (const eng::KeyValueBox* box : {&app.settingsBox, &app.foodBox}) {
        if (box->setAside().empty()) continue;
        const std::string name = box->setAside().filename().string();
        const std::string text = withFile(app.tr("File kept aside"), name);
        std::fprintf(stderr, "forkgauge: %s was unreadable and is kept as %s\n", box->name().c_str(),
                     name.c_str());
        services.alerts->show({app.tr("Could not read"), text, {"OK"}}, [](std::optional<size_t>) {});
    }

    if (!app.settings.flag("disclaimer"))
        app.gotoScene("startGuide", eng::SceneEffect::none);
    else if (app.settings.number("userFGS") == 0)
        app.gotoScene("enterUserData", eng::SceneEffect::none);
    else
        app.gotoScene("homeView", eng::SceneEffect::none);
    reportSaves();
    return host;
}

}  // namespace

}  // namespace fg
