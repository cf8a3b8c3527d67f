/*
 * Checks a named box of JSON values that lives in memory and is written to one file in a folder.
 * Most tests follow the same path: open, change values, save, then open the same name again and
 * compare, so what is checked is what reached the disk. Saves go through a sibling file ending in
 * ".saving", and several tests block or look for that file to provoke or detect an interrupted
 * write. The last test forks a writer and kills it at varying moments to show that a reader finds
 * a complete version.
 */
#include "engine/native/KeyValueBox.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"

namespace eng {
namespace {

using Value = KeyValueBox::Value;
namespace fs = std::filesystem;

// Binary mode and raw stream iterators keep every byte, blanks and zero bytes included, so the
// result can be compared exactly with what was written.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// JSON does not tell signed from unsigned whole numbers; every other distinction must survive.
std::string kindOf(const Value& v) {
    if (v.is_number_integer()) return "whole";
    return v.type_name();
}

// Opening is a pure read when there is no file: a missing file is a normal first start, so nothing
// is set aside, and the file appears only with a save.
TEST(KeyValueBox, aMissingFileOpensAnEmptyBoxAndCreatesNothing) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    EXPECT_TRUE(box.all().is_object());
    EXPECT_TRUE(box.all().empty());
    EXPECT_TRUE(box.setAside().empty());
    EXPECT_FALSE(fs::exists(dir / "settings"));
    EXPECT_EQ(box.path(), dir / "settings");
}

TEST(KeyValueBox, everyValueTypeSurvivesASaveAndReopen) {
    struct Case {
        const char* key;
        Value value;
    };
    // The "big" literal is not representable as a double and rounds to 9007199254740992. It has no
    // fraction, so the kind check below would notice if it were written as a whole number and read
    // back as one.
    const std::vector<Case> cases = {
        {"flagTrue", true},
        {"flagFalse", false},
        {"whole", 42},
        {"negative", -7},
        {"fraction", 72.35},
        {"tiny", 1e-9},
        {"big", 9007199254740993.0},
        {"empty", ""},
        {"text", "Café ünïcode ✓"},
        {"list", Value::array({1, "two", false, Value::array({3.5})})},
        {"emptyList", Value::array()},
        {"record", Value{{"name", "Ana"}, {"weight", 61.5}, {"goals", Value::array({"a", "b"})}}},
        {"dateRecord",
         Value{{"year", 2026}, {"month", 2}, {"day", 29}, {"hour", 23}, {"min", 59}, {"sec", 59}}},
        {"null", nullptr},
    };
    test::TempFolder dir;
    {
        // The inner block ends this box before the file is opened again, so the second box can get
        // its values from the disk alone.
        KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
        for (const auto& c : cases) box.set(c.key, c.value);
        ASSERT_TRUE(box.save());
    }
    KeyValueBox again = KeyValueBox::open(dir.path(), "settings");
    EXPECT_TRUE(again.setAside().empty());
    // Equal sizes here, together with each key being found below, mean that no key was lost and
    // none was added.
    EXPECT_EQ(again.all().size(), cases.size());
    for (const auto& c : cases) {
        const Value* v = again.find(c.key);
        ASSERT_NE(v, nullptr) << c.key;
        EXPECT_EQ(*v, c.value) << c.key;
        EXPECT_EQ(kindOf(*v), kindOf(c.value)) << c.key;
    }
}

TEST(KeyValueBox, anAbsentKeyIsNotFalse) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    box.set("neverRate", false);
    ASSERT_TRUE(box.save());
    KeyValueBox again = KeyValueBox::open(dir.path(), "settings");
    EXPECT_TRUE(again.has("neverRate"));
    EXPECT_FALSE(again.has("tipsEnabled"));
    EXPECT_EQ(again.find("tipsEnabled"), nullptr);
    // The default is the opposite of the stored value, so a false result can only come from the
    // box. For the absent key the same default comes back as true.
    EXPECT_FALSE(again.getBool("neverRate", true));
    EXPECT_TRUE(again.getBool("tipsEnabled", true));
    again.erase("neverRate");
    EXPECT_FALSE(again.has("neverRate"));
}

TEST(KeyValueBox, typedGettersGiveTheDefaultForAbsentKeysAndOtherTypes) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    box.set("b", true);
    box.set("n", 3.5);
    box.set("s", "hi");
    box.set("list", Value::array({1}));
    // A stored null counts as another type: each getter returns its default, just as for an absent
    // key, though the key itself is there.
    box.set("nil", nullptr);
    struct Case {
        const char* key;
        bool asBool;
        double asNumber;
        std::string asString;
    };
    // Defaults used below: bool false, number -1, string "def".
    const std::vector<Case> cases = {
        {"b", true, -1, "def"},     {"n", false, 3.5, "def"},  {"s", false, -1, "hi"},
        {"list", false, -1, "def"}, {"nil", false, -1, "def"}, {"absent", false, -1, "def"},
    };
    // Each key is asked for as all three types, with no conversion between them. For "n" that
    // gives the default false, then the stored 3.5, then the default "def".
    for (const auto& c : cases) {
        EXPECT_EQ(box.getBool(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(box.getNumber(c.key, -1), c.asNumber) << c.key;
        EXPECT_EQ(box.getString(c.key, "def"), c.asString) << c.key;
    }
}

TEST(KeyValueBox, atCreatesANullValueThatCanBeFilledInPlace) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "foods");
    // Reading through at() inserts the key, unlike find(), so this line already adds "recent" with
    // a null value.
    EXPECT_TRUE(box.at("recent").is_null());
    // Appending to a null value turns it into a list, so the caller need not create the list
    // first. The second call to at() must return the same stored value and not reset it.
    box.at("recent").push_back("apple");
    box.at("recent").push_back("pear");
    ASSERT_TRUE(box.save());
    EXPECT_EQ(*KeyValueBox::open(dir.path(), "foods").find("recent"), Value::array({"apple", "pear"}));
}

TEST(KeyValueBox, destroyEmptiesTheBoxAndDeletesItsFile) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    box.set("sounds", true);
    ASSERT_TRUE(box.save());
    ASSERT_TRUE(fs::exists(box.path()));
    EXPECT_TRUE(box.destroy());
    EXPECT_FALSE(fs::exists(box.path()));
    EXPECT_FALSE(box.has("sounds"));
    EXPECT_TRUE(KeyValueBox::open(dir.path(), "settings").all().empty());
    // Deleting a box whose file is already gone is no failure.
    EXPECT_TRUE(box.destroy());
}

TEST(KeyValueBox, aSaveThatCannotWriteReportsFailureAndKeepsTheOldFile) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    box.set("v", 1);
    ASSERT_TRUE(box.save());
    // The raw bytes are kept, not the parsed value, so that even a partial rewrite of the file
    // would be noticed.
    const std::string before = readAll(box.path());
    // A folder where the temporary file must go makes the write fail, even for root.
    fs::create_directory(dir / "settings.saving");
    box.set("v", 2);
    // A failed save leaves the new value in memory. That is why the save after the obstacle is
    // removed can write 2 without setting it again.
    EXPECT_FALSE(box.save());
    EXPECT_EQ(readAll(box.path()), before);
    fs::remove(dir / "settings.saving");
    EXPECT_TRUE(box.save());
    EXPECT_EQ(KeyValueBox::open(dir.path(), "settings").getNumber("v", 0), 2);
}

// A save in the background writes the values as they were when it was asked for, and a save
// asked for after it lands after it: the file ends with the later values, never the earlier.
TEST(KeyValueBox, aBackgroundSaveLandsBeforeAnyLaterSave) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    box.set("v", 1);
    box.saveInBackground();
    box.set("v", 2);  // not in the save under way
    EXPECT_TRUE(box.finishSaving());
    // The file holds 1, not 2: the values were captured when the background save was requested.
    EXPECT_EQ(KeyValueBox::open(dir.path(), "settings").getNumber("v", 0), 1);
    EXPECT_TRUE(box.finishSaving());  // nothing left to wait for
    // Repeated because a wrong order might show only now and then. In round 0 the background save
    // carries 10 and the direct save 100, so reading 10 would mean the older save landed last.
    for (int round = 0; round < 20; ++round) {
        box.set("v", 10 + round);
        box.saveInBackground();
        box.set("v", 100 + round);
        ASSERT_TRUE(box.save());
        EXPECT_EQ(KeyValueBox::open(dir.path(), "settings").getNumber("v", 0), 100 + round);
    }
    // Leaves a save under way on purpose, so that destroy() meets one that may not have finished.
    // If it did not wait, the file could reappear after the deletion.
    box.set("v", 7);
    box.saveInBackground();
    EXPECT_TRUE(box.destroy());  // waits for the save, then deletes the file it wrote
    EXPECT_FALSE(fs::exists(dir / "settings"));
}

TEST(KeyValueBox, aBackgroundSaveThatCannotWriteIsReportedWhenWaitedFor) {
    test::TempFolder dir;
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    box.set("v", 1);
    ASSERT_TRUE(box.save());
    fs::create_directory(dir / "settings.saving");
    box.set("v", 2);
    box.saveInBackground();
    // saveInBackground() gives no result of its own, so the failure comes out here, and the file
    // still holds the last value that was written in full.
    EXPECT_FALSE(box.finishSaving());
    EXPECT_EQ(KeyValueBox::open(dir.path(), "settings").getNumber("v", 0), 1);
}

TEST(KeyValueBox, anUnreadableFileIsKeptAsideAndTheBoxOpensEmpty) {
    // Valid JSON is not enough: "[1,2,3]" and "7" parse, but a box must be an object, so they are
    // set aside too. An empty file is also treated as damaged, unlike a missing one. The binary
    // row states its length because it starts with a zero byte.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", "{\"sounds\": tr"},
        {"not json", "hello"},
        {"a list, not a record", "[1,2,3]"},
        {"a bare number", "7"},
        {"empty file", ""},
        {"binary", std::string("\0\xff\xfe{", 4)},
        {"bad utf-8 inside a string", "{\"a\":\"\xc3\x28\"}"},
    };
    for (const auto& [what, text] : cases) {
        test::TempFolder dir;
        writeAll(dir / "settings", text);
        KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
        EXPECT_TRUE(box.all().empty()) << what;
        ASSERT_FALSE(box.setAside().empty()) << what;
        EXPECT_EQ(box.setAside().parent_path(), dir.path()) << what;
        EXPECT_EQ(readAll(box.setAside()), text) << what;
        // The damaged file was moved, not copied, so its old name is free for the next save.
        EXPECT_FALSE(fs::exists(dir / "settings")) << what;
        // Saving the fresh box never touches the kept file.
        box.set("sounds", true);
        ASSERT_TRUE(box.save()) << what;
        EXPECT_EQ(readAll(box.setAside()), text) << what;
    }
}

TEST(KeyValueBox, twoUnreadableFilesInARowAreBothKept) {
    test::TempFolder dir;
    writeAll(dir / "settings", "first broken");
    // The path is copied out before the temporary box ends, and each box reports only what its own
    // opening set aside.
    fs::path first = KeyValueBox::open(dir.path(), "settings").setAside();
    writeAll(dir / "settings", "second broken");
    fs::path second = KeyValueBox::open(dir.path(), "settings").setAside();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The second file needs a name of its own; reusing the first one would overwrite the earlier
    // data.
    EXPECT_NE(first, second);
    EXPECT_EQ(readAll(first), "first broken");
    EXPECT_EQ(readAll(second), "second broken");
}

TEST(KeyValueBox, aFileThatCannotBeReadIsKeptAside) {
    test::TempFolder dir;
    // A folder in the box's place cannot be read as a file, whoever runs the test.
    fs::create_directory(dir / "settings");
    writeAll(dir / "settings" / "inside", "keep me");
    KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
    EXPECT_TRUE(box.all().empty());
    ASSERT_FALSE(box.setAside().empty());
    // The folder was moved with its contents, so what was inside is found under the new name.
    EXPECT_EQ(readAll(box.setAside() / "inside"), "keep me");
    box.set("sounds", true);
    EXPECT_TRUE(box.save());
}

// The writer saves version after version of a large box; each version's payload is derived from
// its number, so a torn file is recognisable as well as an unparsable one.
std::string payloadFor(int version) {
    // Version 30 gives 20000 + 2 * 1000 = 22000 times the letter 'e', as 30 % 7 is 2 and 30 % 26
    // is 4. Neighbouring versions differ in both length and letter, so a mixture of two saves
    // cannot match.
    return std::string(20000 + version % 7 * 1000, static_cast<char>('a' + version % 26));
}

// Tells the parent through `ready` once its first save is done, then keeps saving.
[[noreturn]] void saveForever(const fs::path& dir, int ready) {
    // Runs in the forked child and must never return into the test framework. The exits use _exit
    // so that the child does not run the parent's exit handlers or flush its copied output
    // buffers.
    KeyValueBox box = KeyValueBox::open(dir, "settings");
    for (int version = 1;; ++version) {
        box.set("version", version);
        box.set("payload", payloadFor(version));
        if (!box.save()) ::_exit(3);
        if (version == 1 && ::write(ready, "s", 1) != 1) ::_exit(4);
    }
}

TEST(KeyValueBox, aWriterKilledMidSaveLeavesTheOldOrTheNewBox) {
    test::TempFolder dir;
    // A fixed seed gives the same delays, from 0 to 2999 microseconds, in each run; where in a
    // save the kill lands still depends on scheduling.
    std::mt19937 random(12345);
    int roundsWithTempFileLeft = 0;
    int lastVersionSeen = 0;
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(dir.path(), pipeFds[1]);
        char byte = 0;
        // Waits for the child's byte, which is sent after version 1 is saved. From then on a
        // complete box exists, so the checks below may demand a version of at least 1.
        const bool saved = ::read(pipeFds[0], &byte, 1) == 1;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // Somewhere in the saves that follow; the delays spread over several saves' length.
        ::usleep(random() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended through _exit after a failed save or write is not "signaled", so this
        // tells a planned kill from a writer that gave up.
        ASSERT_TRUE(saved && WIFSIGNALED(status)) << "the writer stopped by itself";

        fs::path temp = dir / "settings";
        // Appends to the file name itself, giving "settings.saving" beside the box; the / operator
        // would have made it a child of "settings".
        temp += ".saving";
        if (fs::exists(temp)) ++roundsWithTempFileLeft;
        KeyValueBox box = KeyValueBox::open(dir.path(), "settings");
        ASSERT_TRUE(box.setAside().empty()) << "round " << round << " left a broken box";
        // The default of -1 turns a missing or mistyped version into a failure on the next line.
        const int version = static_cast<int>(box.getNumber("version", -1));
        ASSERT_GE(version, 1);
        // Version and payload are set one after the other but saved together, so the pair must
        // agree whichever save was the last to complete.
        EXPECT_EQ(box.getString("payload", ""), payloadFor(version)) << "round " << round;
        lastVersionSeen = version;
    }
    EXPECT_GT(lastVersionSeen, 0);
    // Evidence that kills did land inside saves; without it the test would prove nothing.
    EXPECT_GT(roundsWithTempFileLeft, 0);
}

}  // namespace
}  // namespace eng
