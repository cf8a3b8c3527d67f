// Feeds arbitrary bytes to the key-value box's file reader. Whatever it accepts must survive a
// save and a reopen unchanged; nothing may crash, hang or leak.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/native/KeyValueBox.h"

namespace {

// The run's folder for box files; scripts/fuzz.sh points TMPDIR at a folder it removes afterwards.

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fg-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<eng::KeyValueBox::Value> parsed = eng::KeyValueBox::fromText(text);

    {
        std::ofstream out(folder() / "box", std::ios::binary | std::ios::trunc);
        out << text;
    }
    eng::KeyValueBox box = eng::KeyValueBox::open(folder(), "box");
    if (parsed.has_value() != box.setAside().empty()) std::abort();
    if (!box.setAside().empty()) {
        std::filesystem::remove(box.setAside());
        return 0;
    }
    if (box.all() != *parsed) std::abort();
    if (!box.save()) std::abort();
    eng::KeyValueBox again = eng::KeyValueBox::open(folder(), "box");
    if (!again.setAside().empty()) std::abort();
    // Invalid UTF-8 never gets this far (the reader refuses it), so the round trip is exact.
    if (again.all() != box.all()) std::abort();
    return 0;
}
