#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/UrlOpener.h"

namespace eng {

enum class AppStore { googlePlay };

// What the modal shows; the engine's widgets draw it.
struct RatingPromptView {
    std::string title;
    std::string caption;
    std::vector<std::string> buttons;
};

// Draws the rating modal over everything and reports the button chosen (its index) or that the
// modal was dismissed without a choice (nullopt).
class RatingPromptPresenter {
  public:
    using Answer = std::function<void(std::optional<size_t> button)>;
    virtual ~RatingPromptPresenter() = default;
    virtual void present(const RatingPromptView& view, Answer answer) = 0;
};

// The app-rating prompt. ask() shows the modal once it has been asked `launchCount` times since
// the last reset() and not answered since. The listener hears a phase naming the answer: the
// first button is "rated" (and the store's page for the app opens), the second "later", the
// third "neverRate"; a dismissal is "dismissed".
class RatingPrompt {
  public:
    struct Config {
        std::string storeIdentifier;
        AppStore store = AppStore::googlePlay;
        int launchCount = 1;
        std::string title;
        std::string caption;
        std::vector<std::string> buttons;
        std::function<void(const std::string& phase)> listener;
    };

    RatingPrompt(Config config, RatingPromptPresenter& presenter, UrlOpener& urls);
    // Answers find the prompt through a pointer to it, so it stays where it was made.
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;

    void reset();
    // True when the modal was shown.
    bool ask();

    // The store's page for `identifier`; empty when the identifier is not a plain package name.
    static std::string storePage(AppStore store, const std::string& identifier);

  private:
    void answer(std::optional<size_t> button);

    Config config_;
    RatingPromptPresenter& presenter_;  // not owned
    UrlOpener& urls_;                   // not owned
    int asks_ = 0;
    bool answered_ = false;
    bool showing_ = false;
    // Lets an answer that comes after this prompt is gone find it gone.
    std::shared_ptr<RatingPrompt*> self_ = std::make_shared<RatingPrompt*>(this);
};

// A presenter for tests and headless runs: keeps what was shown and answers on command.
class RecordingRatingPresenter final : public RatingPromptPresenter {
  public:
    void present(const RatingPromptView& view, Answer answer) override {
        shown.push_back(view);
        pending_ = std::move(answer);
    }
    bool showing() const { return static_cast<bool>(pending_); }
    // Chooses a button (or dismisses with nullopt) on the modal now showing.
    void choose(std::optional<size_t> button) {
        Answer a = std::move(pending_);
        pending_ = nullptr;
        if (a) a(button);
    }

    std::vector<RatingPromptView> shown;

  private:
    Answer pending_;
};

}  // namespace eng
