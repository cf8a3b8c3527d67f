/*
 * Turns the text of a script into input events, steps of virtual time and checks on a running
 * engine. Control goes from runFile to run, which splits the text into lines, and on to line,
 * which parses one command and calls the gesture, wait or check it names. Gestures inject touches
 * through the backend and advance the clock and the engine together in step. The finger's state is
 * kept between lines, so press, move and release can be separate commands. The first result with a
 * non-zero exit code ends the run.
 */
#include "engine/script/ScriptRunner.h"

#include <chrono>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/display/Text.h"

namespace eng {

namespace {

// Splits at runs of whitespace, so repeated blanks give no empty words and a blank line gives an
// empty vector.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A finite number written out in full; nan, inf and values beyond kMaxNumber are refused, since
// turning them into whole milliseconds or points would be undefined.
constexpr double kMaxNumber = 1e12;
constexpr double kMaxDragMs = 60'000;  // a drag is a gesture: one frame a step
// The whole word must be consumed: "12px" stops at the p, so r.ptr differs from end and it is
// refused. On false, out may already have been overwritten, so callers must not use it.
bool number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out) && std::fabs(out) <= kMaxNumber;
}

// Everything after the command word, as written (texts may hold blanks).
std::string rest(const std::string& line, const std::string& command) {
    // The command is the line's first word, so the first match is the command itself even if the
    // text repeats it. "type  a b" yields "a b"; blanks inside and at the end are kept.
    size_t p = line.find(command) + command.size();
    while (p < line.size() && line[p] == ' ') ++p;
    return line.substr(p);
}

bool shownAll(const Node* n) {
    for (; n; n = n->parent()) {
        if (!n->isShown()) return false;
    }
    return true;
}

// Texts front first: the reverse of drawing order.
void collectTexts(const Node& n, std::vector<const Text*>& out) {
    if (!n.isShown()) return;
    if (n.kind() == Node::Kind::group) {
        const auto& g = static_cast<const Group&>(n);
        // The index is tested before it is decremented, so three children are visited as 2, 1, 0
        // and an empty group is passed over without the unsigned index wrapping.
        for (size_t i = g.numChildren(); i-- > 0;) collectTexts(g.child(i), out);
    } else if (n.kind() == Node::Kind::text || n.kind() == Node::Kind::embossedText) {
        out.push_back(static_cast<const Text*>(&n));
    }
}

}  // namespace

// The clock moves before the frame runs, so the frame already sees the new time.
void ScriptRunner::step(int64_t ms) {
    clock_.advance(ms);
    engine_.frame(0);
}

void ScriptRunner::wait(int64_t ms) {
    // A reply on its way (a network transfer) is let in within this wait, whatever the virtual
    // time: each frame first holds until it has come, up to a real-time limit for the wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The first minute runs frame by frame, as a person would wait. Beyond it, whenever nothing
    // moves, the clock jumps to the next timer or to the end, so a wait of years does not run
    // forever.
    int64_t framed = 0;
    while (ms > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        // The 20 seconds are shared by the whole wait, not granted to each frame. Once they are
        // used up, the remaining frames run without holding.
        if (left.count() > 0) engine_.mainQueue().awaitPromised(left);
        const Animator& a = engine_.animator();
        if (framed >= kFramedWaitMs && !a.animating() && !engine_.scenes().isTransitioning()) {
            const auto due = a.nextTimerDue();
            const int64_t untilDue = due ? std::max<int64_t>(*due - clock_.millis(), 0) : ms;
            // Rounded down to whole frames so that a jump stops short of the timer. With a timer
            // due in 1000 ms the jump is 992; the 8 ms left round to 0, so an ordinary frame
            // crosses the due time. An overdue timer also gives 0, and the loop still advances by
            // a frame.
            const int64_t jump = std::min(ms, untilDue) / kFrameMs * kFrameMs;
            if (jump > kFrameMs) {
                step(jump);
                ms -= jump;
                continue;
            }
        }
        // The last step may be shorter than a frame: wait 100 runs six steps of 16 ms and one of
        // 4.
        const int64_t d = std::min(ms, kFrameMs);
        step(d);
        ms -= d;
        framed += d;
    }
}

void ScriptRunner::touch(TouchPhase phase, Point content) {
    InputEvent e;
    e.type = InputEvent::Type::touch;
    e.phase = phase;
    // Scripts speak content coordinates while the event carries pixels, so the point is converted
    // with the letterbox in force at this moment.
    e.pixel = engine_.screen().contentToPixel(content);
    backend_.inject(e);
}

// Takes two frames, 32 ms, so that press and lift fall in separate frames. It leaves pressed_ and
// finger_ alone.
void ScriptRunner::tap(Point content) {
    touch(TouchPhase::began, content);
    step(kFrameMs);
    touch(TouchPhase::ended, content);
    step(kFrameMs);
}

// The press and the release add a frame each to the moves: a drag of 160 ms takes 12 frames, 192
// ms in all.
void ScriptRunner::drag(Point from, Point to, int64_t ms) {
    press(from);
    moveTo(to, ms);
    release();
}

void ScriptRunner::press(Point content) {
    touch(TouchPhase::began, content);
    pressed_ = true;
    finger_ = content;
    step(kFrameMs);
}

void ScriptRunner::moveTo(Point to, int64_t ms) {
    // Copied because the loop overwrites finger_; interpolating from the moving value would bend
    // the spacing of the steps.
    const Point from = finger_;
    // Rounds down: 100 ms gives 6 moves in 96 ms. At least one move is made, so a time of 0 jumps
    // to the target in a single frame.
    const int64_t steps = std::max<int64_t>(1, ms / kFrameMs);
    for (int64_t i = 1; i <= steps; ++i) {
        const double k = double(i) / double(steps);
        finger_ = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
        touch(TouchPhase::moved, finger_);
        step(kFrameMs);
    }
}

void ScriptRunner::release(TouchPhase how) {
    // Lifts at the last position reached, which is why release needs no point.
    touch(how, finger_);
    pressed_ = false;
    step(kFrameMs);
}

const Text* ScriptRunner::findText(const std::string& needle) {
    std::vector<const Text*> texts;
    collectTexts(engine_.stage(), texts);
    const Letterbox& s = engine_.screen();
    const Bounds screen{s.screenOriginX(), s.screenOriginY(), s.screenWidth(), s.screenHeight()};
    for (const Text* t : texts) {
        // The match is a case-sensitive substring search. An empty needle would match every text,
        // so the commands that call this refuse one first.
        if (t->text().find(needle) == std::string::npos || !shownAll(t)) continue;
        const Bounds b = t->contentBounds();
        // Strict comparisons: a text that merely touches the screen's edge does not count, while
        // one that is partly on screen does.
        const bool onScreen = b.x < screen.x + screen.width && b.x + b.width > screen.x &&
                              b.y < screen.y + screen.height && b.y + b.height > screen.y;
        if (onScreen) return t;
    }
    return nullptr;
}

ScriptRunner::Result ScriptRunner::line(const std::string& text, bool& quit) {
    const auto w = words(text);
    if (w.empty() || w[0][0] == '#') return {};
    const std::string& cmd = w[0];
    auto bad = [](const std::string& why) { return Result{2, why}; };
    auto numbers = [&](size_t count, std::vector<double>& out) {
        // The command word is counted too, so "tap 10 20 30" has four words where three are due
        // and is refused, just like a missing number.
        if (w.size() != count + 1) return false;
        out.resize(count);
        for (size_t i = 0; i < count; ++i) {
            if (!number(w[i + 1], out[i])) return false;
        }
        return true;
    };
    std::vector<double> n;
    if (cmd == "tap") {
        if (!numbers(2, n)) return bad("tap needs X Y");
        tap({n[0], n[1]});
    } else if (cmd == "tap-text") {
        const std::string needle = rest(text, cmd);
        if (needle.empty()) return bad("tap-text needs a text");
        const Text* t = findText(needle);
        if (!t) return {1, "no visible text contains \"" + needle + "\""};
        tap(t->contentBounds().centre());
    } else if (cmd == "drag") {
        if (!numbers(5, n) || n[4] < 0 || n[4] > kMaxDragMs) return bad("drag needs X1 Y1 X2 Y2 MS");
        drag({n[0], n[1]}, {n[2], n[3]}, int64_t(n[4]));
    } else if (cmd == "press") {
        if (!numbers(2, n)) return bad("press needs X Y");
        if (pressed_) return bad("press: the finger is already down");
        press({n[0], n[1]});
    } else if (cmd == "move") {
        if (!numbers(3, n) || n[2] < 0) return bad("move needs X Y MS");
        if (!pressed_) return bad("move: no finger is down (press first)");
        moveTo({n[0], n[1]}, int64_t(n[2]));
    } else if (cmd == "release" || cmd == "cancel") {
        if (w.size() != 1) return bad(cmd + " takes nothing more");
        if (!pressed_) return bad(cmd + ": no finger is down (press first)");
        release(cmd == "release" ? TouchPhase::ended : TouchPhase::cancelled);
    } else if (cmd == "type") {
        if (!engine_.hasTextInput()) return bad("type: no text field has the focus");
        InputEvent e;
        e.type = InputEvent::Type::text;
        // Taken from the raw line rather than the split words, so the blanks between words
        // survive.
        e.text = rest(text, cmd);
        backend_.inject(e);
        step(kFrameMs);
    } else if (cmd == "key") {
        if (w.size() != 2) return bad("key needs back, volumeUp or volumeDown");
        Key k;
        if (w[1] == "back") {
            k = Key::back;
        } else if (w[1] == "volumeUp") {
            k = Key::volumeUp;
        } else if (w[1] == "volumeDown") {
            k = Key::volumeDown;
        } else {
            return bad("unknown key \"" + w[1] + "\" (back, volumeUp or volumeDown)");
        }
        // Down and up get a frame each, so a key press takes 32 ms.
        for (KeyPhase p : {KeyPhase::down, KeyPhase::up}) {
            InputEvent e;
            e.type = InputEvent::Type::key;
            e.key = {k, p};
            backend_.inject(e);
            step(kFrameMs);
        }
    } else if (cmd == "wait") {
        if (!numbers(1, n) || n[0] < 0) return bad("wait needs MS");
        wait(int64_t(n[0]));
    } else if (cmd == "shot") {
        const std::string file = rest(text, cmd);
        // ".png" alone has four characters and is refused, as the name needs at least one more.
        // The length test comes first because substr would throw if the subtraction wrapped on a
        // shorter name.
        if (file.size() < 5 || file.substr(file.size() - 4) != ".png") return bad("shot needs FILE.png");
        if (!engine_.renderNow().savePng(file)) return bad("cannot write " + file);
    } else if (cmd == "expect-text") {
        const std::string needle = rest(text, cmd);
        if (needle.empty()) return bad("expect-text needs a text");
        // Looks once, at the present state, without waiting. A script must put a wait before it if
        // the text is still on its way.
        if (!findText(needle))
            return {1, "expected a visible text containing \"" + needle + "\"; none shows"};
    } else if (cmd == "expect-scene") {
        if (w.size() != 2) return bad("expect-scene needs NAME");
        if (engine_.scenes().currentSceneName() != w[1])
            return {1, "expected scene \"" + w[1] + "\", but it is \"" + engine_.scenes().currentSceneName() +
                           "\""};
    } else if (cmd == "show-overlay") {
        // Opens a registered overlay over the current scene, for overlays whose own opener is
        // not on the road a journey takes.
        if (w.size() != 2) return bad("show-overlay needs NAME");
        if (!engine_.scenes().isOverlay(w[1])) return bad("no overlay is named \"" + w[1] + "\"");
        engine_.scenes().showOverlay(w[1]);
        // One frame lets the request be taken up; the overlay may still be sliding when the next
        // line runs.
        step(kFrameMs);
    } else if (cmd == "quit") {
        quit = true;
    } else {
        return bad("unknown command \"" + cmd + "\"");
    }
    return {};
}

ScriptRunner::Result ScriptRunner::run(const std::string& script) {
    std::istringstream in(script);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // an editor.
        ++number;
        // Files with CRLF endings leave a carriage return here. The split words would drop it, but
        // rest would keep it, and expect-text would then search for a text ending in it.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        bool quit = false;
        Result r = line(text, quit);
        if (r.exitCode != 0) {
            r.message = "script line " + std::to_string(number) + ": " + r.message;
            return r;
        }
        // If the app itself quits, the remaining lines are skipped and the run passes, just as
        // with the quit command.
        if (quit || engine_.quitting()) break;
    }
    return {};
}

ScriptRunner::Result ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {2, "cannot read script " + path};
    std::stringstream all;
    // An empty file inserts nothing and sets the fail state of the string stream, but str() still
    // returns an empty script, which passes.
    all << in.rdbuf();
    return run(all.str());
}

}  // namespace eng
